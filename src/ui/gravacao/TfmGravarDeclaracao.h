#pragma once
// "Gravaçao de Declaração": the declaration to write, the place to write it (the program's own folder
// "GRAVADAS", then every removable medium mounted), and the writing flow with its questions as
// dialogs.

#include "base/IdDeclaracao.h"
#include "delivery/FluxoGravacao.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QButtonGroup;
class QGridLayout;
class QPushButton;
class TfrListaIdDeclaracoes;

// A place a delivery file can be written to.
struct LocalGravacao {
    QString rotulo;
    QString pasta;
    // The program's own folder (made when missing, its message shown).
    bool padrao = false;
    // A diskette drive: it must hold a formatted, empty diskette.
    bool disquete = false;
};

// The choice the warning dialog of the pending issues gives.
class TfmPendenciasGravacao : public QDialog {
    Q_OBJECT
public:
    enum Resultado { Cancelar = 0, Gravar = 1, Corrigir = 2 };
    explicit TfmPendenciasGravacao(QWidget* parent = nullptr);

    QPushButton* btCorrigir = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
};

class TfmGravarDeclaracao : public QDialog, private IEtapasGravacao {
    Q_OBJECT
public:
    static const QString DisqueteVazio;
    static const QString DisqueteComArquivos;

    explicit TfmGravarDeclaracao(QWidget* parent = nullptr);

    // The places offered: the program's own folder first, then every removable medium mounted.
    static QList<LocalGravacao> locais();
    // Sets the places offered (the tests give their own), the first chosen.
    void definirLocais(const QList<LocalGravacao>& locais);

    // "Gravar": the flow for the declaration and the place chosen. The path written, or none.
    std::optional<QString> gravar();

    // The declaration whose pending issues the user asked to see (the dialog is then closed).
    const std::optional<IdDeclaracao>& abrirPendencias() const { return m_abrirPendencias; }

    TfrListaIdDeclaracoes* lista = nullptr;
    QButtonGroup* unidades = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btAjuda = nullptr;

private:
    bool gravarNovamente(const IdDeclaracao& id) override;
    IConfirmacaoModelo& confirmacaoModelo() override;
    void modeloVerificado(const IdDeclaracao& id) override;
    bool dadosRestituicao(const std::shared_ptr<Declaracao>& declaracao) override;
    void quotasImposto(const std::shared_ptr<Declaracao>& declaracao) override;
    bool pendencias(const IdDeclaracao& id, const ListaPendencias& lista, int classificacao) override;
    void pastaPadrao(const QString& pasta) override;
    void gravada(const IdDeclaracao& id, const QString& caminho) override;

    // The diskette must be there and empty; false (after telling why) when it is not.
    bool disqueteAceito(const LocalGravacao& local) const;
    void reselecionar(const IdDeclaracao& id);

    QGridLayout* m_gradeUnidades = nullptr;
    QList<LocalGravacao> m_locais;
    std::optional<IdDeclaracao> m_abrirPendencias;
};
