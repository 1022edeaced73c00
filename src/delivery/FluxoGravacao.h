#pragma once
// Writing a declaration for delivery, step by step in its order: the question when it was written
// before, the comparison of models, the balance (the refund's account or the quotas), the pending
// issues, the folder, the writing, the closing message. What the user is asked or told at a step
// goes through IEtapasGravacao: the window answers with its dialogs, the command-line tool from its
// options, the tests by script.

#include "check/Pendencia.h"

#include <QString>

#include <memory>
#include <optional>

class Declaracao;
class FachadaZORB;
class IConfirmacaoModelo;
class IdDeclaracao;

class IEtapasGravacao {
public:
    virtual ~IEtapasGravacao() = default;

    // The declaration was written before: write it again?
    virtual bool gravarNovamente(const IdDeclaracao& id) = 0;
    // Asks whether a complete declaration goes over to the simplified model, when that gives more.
    virtual IConfirmacaoModelo& confirmacaoModelo() = 0;
    // After the comparison (the declaration may have another model now).
    virtual void modeloVerificado(const IdDeclaracao& /*id*/) {}
    // A refund into an account the taxpayer gives: true when it was given, false refuses the writing.
    virtual bool dadosRestituicao(const std::shared_ptr<Declaracao>& declaracao) = 0;
    // Tax to pay: the number of quotas (never refuses).
    virtual void quotasImposto(const std::shared_ptr<Declaracao>& declaracao) = 0;
    // The declaration has pending issues (classification 1 warnings only, 2 blocking errors): true
    // goes on with the writing (never asked with blocking errors to go on: the answer is ignored).
    virtual bool pendencias(const IdDeclaracao& id, const ListaPendencias& lista, int classificacao) = 0;
    // The file goes into the program's own folder.
    virtual void pastaPadrao(const QString& pasta) = 0;
    // The file was written.
    virtual void gravada(const IdDeclaracao& id, const QString& caminho) = 0;
};

class FluxoGravacao {
public:
    // The messages of the flow.
    static const QString JaGravada;
    static const QString ErrosImpeditivos;
    static const QString PendenciasNaoImpedem;
    static const QString PastaGravacao;
    static const QString Concluida;
    static const QString DicaEntrega;

    FluxoGravacao(FachadaZORB& fachada, IEtapasGravacao& etapas);

    // Runs every step for the declaration into the folder (`padrao`: the program's own folder, made
    // when missing). The path written, or none when a step refused; failures of the writing raise
    // (nothing is then written, the previous file whole). `id` comes back as the declaration now is.
    std::optional<QString> gravar(const std::shared_ptr<IdDeclaracao>& id, const QString& pasta, bool padrao);

    // The program's own folder for delivery files: "GRAVADAS" in the start folder.
    static QString pastaGravadas();

private:
    FachadaZORB& m_fachada;
    IEtapasGravacao& m_etapas;
};
