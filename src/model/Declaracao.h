#pragma once
// The open declaration: its answers to the mandatory questions, the number of instalments, the bank
// account, the identity and the registries of its fichas, through which the checks reach them.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"
#include "model/CadastrosDeclaracao.h"
#include "model/InformacoesBancarias.h"
#include "util/Excecoes.h"
#include "util/Tipos.h"

#include <QString>

#include <memory>

class Declaracao {
public:
    // The identity is the store's; it must not be null.
    explicit Declaracao(std::shared_ptr<IdDeclaracao> id);
    virtual ~Declaracao() = default;
    Declaracao(const Declaracao&) = delete;
    Declaracao& operator=(const Declaracao&) = delete;

    IdDeclaracao& id() const { return *m_id; }
    const std::shared_ptr<IdDeclaracao>& idDeclaracao() const { return m_id; }

    // "Esta declaração é em conjunto".
    RespostaSN declaracaoConjunta() const { return m_declaracaoConjunta; }
    void setDeclaracaoConjunta(RespostaSN resposta) { m_declaracaoConjunta = resposta; }
    // "O atual endereço é diferente do constante na última declaração".
    RespostaSN mudancaEndereco() const { return m_mudancaEndereco; }
    void setMudancaEndereco(RespostaSN resposta) { m_mudancaEndereco = resposta; }
    // "Esta declaração é retificadora" is the identity's retificadora.

    // The number of instalments the taxpayer chose.
    int numeroQuotas() const { return m_numeroQuotas; }
    void setNumeroQuotas(int quotas) { m_numeroQuotas = quotas; }

    // The receipt number of the delivered declaration this one rectifies.
    const QString& numeroReciboDeclaracaoAnterior() const { return m_numeroReciboDeclaracaoAnterior; }
    void setNumeroReciboDeclaracaoAnterior(const QString& numero) { m_numeroReciboDeclaracaoAnterior = numero; }

    InformacoesBancarias& informacoesBancarias() { return m_informacoesBancarias; }
    const InformacoesBancarias& informacoesBancarias() const { return m_informacoesBancarias; }

    void definirCadastros(CadastrosDeclaracao cadastros) { m_cadastros = std::move(cadastros); }
    const CadastrosDeclaracao& cadastros() const { return m_cadastros; }

    // The receipt number of the rectified declaration: EAvisoZorb "Nº do recibo da declaração anterior
    // é obrigatório" when it is blank, "Nº do recibo da declaração anterior inválido" when it is not a
    // valid receipt number.
    static void validarNumeroReciboDeclaracaoAnterior(const QString& numero);

    // Appends the pending issues of the whole declaration, in the order of CadastrosDeclaracao: the
    // fichas every declaration has and those of its model, with the declaration's own checks among
    // them. A problem of the data is an issue; only failures of another kind (a store, a missing
    // registry) leave the check.
    void verificar(ListaPendencias& lista);
    // Every ficha of the declaration's model saved through its registry, and every one fetched once.
    void salvarTudo();
    void carregarTudo();

    // True for a declaration of the complete model.
    virtual bool completa() const = 0;

    // The tax of the progressive table on a base of calculation: 0 up to the upper limit of the exempt
    // bracket (and for a negative base), else the base times its bracket's rate less the bracket's
    // deduction, truncated to cents.
    static Moeda impostoTabela(Moeda base);

    // The wealth totals of the assets and debts fichas.
    Moeda totalBensAnoAnterior() const;
    Moeda totalBensAnoAtual() const;
    Moeda totalDividasAnoAnterior() const;
    Moeda totalDividasAnoAtual() const;

protected:
    // One of the declaration's own checks; a model adds its own.
    virtual void verificarPropria(EtapaPropria etapa, ListaPendencias& lista);

private:
    // Calls fazer(registro) for every registry of this declaration's model, in check order; with
    // propria, also propria(etapa) for its own checks.
    template <class Ficha, class Propria> void percorrer(Ficha&& fazer, Propria&& propria) const;

    void verificarIdentificacao(ListaPendencias& lista) const;
    void verificarPerguntas(ListaPendencias& lista) const;

    std::shared_ptr<IdDeclaracao> m_id;
    RespostaSN m_declaracaoConjunta = RespostaSN::NaoRespondida;
    RespostaSN m_mudancaEndereco = RespostaSN::NaoRespondida;
    int m_numeroQuotas = 1;
    QString m_numeroReciboDeclaracaoAnterior;
    InformacoesBancarias m_informacoesBancarias;
    CadastrosDeclaracao m_cadastros;
};
