#pragma once
// "ZORB2003 Impressão": what to print of one or more declarations. Opened by the window for the
// declaration, the DARF or the DARF with barcode, either for the open declaration or, when none is
// open, first letting the user choose declarations from the list. Its pages (switched by the dialog,
// no tabs): the list, the whole declaration or parts of it, the DARF quotas, and "Imprimindo...".
// Beside them the user chooses the default printer or a PDF file.

#include "base/IdDeclaracao.h"
#include "reports/SrVisible.h"

#include <QDialog>
#include <QList>

#include <array>
#include <memory>
#include <optional>

class Declaracao;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class SaidaImpressao;
class TfrListaIdDeclaracoes;

enum class ModoImpressao { Declaracao, Darf, DarfCodigoBarras };

class TfrImpressao : public QDialog {
    Q_OBJECT
public:
    static constexpr int ContextoDeclaracao = 15513;
    static constexpr int ContextoDarf = 15522;
    static const QString AvisoCodigoBarras;
    static const QString AvisoSelic;
    static const QString SelecioneContribuintes;
    static const QString SelecioneOQueImprimir;
    static const QString FimImpressao;
    static const QString NaoExisteDarf;
    static const QString FalhaCodigoBarras;

    // `id`: the open declaration; none lets the user choose declarations first.
    TfrImpressao(ModoImpressao modo, std::optional<IdDeclaracao> id, QWidget* parent = nullptr);
    ~TfrImpressao() override;

    // The window's entry: the notices and the first page, then the dialog while it has something to do.
    static void executar(QWidget* pai, ModoImpressao modo, const std::optional<IdDeclaracao>& id);

    // The notices shown before the dialog and its first page. False when the dialog has already ended
    // (nothing to print).
    bool iniciar();

    ModoImpressao modo() const { return m_modo; }
    int contextoAjuda() const;
    // The identity whose data is printed, once fixed.
    const std::optional<IdDeclaracao>& identidade() const { return m_id; }
    // The quota count of the DARF page.
    int quotas() const { return m_quotas; }
    // The selection the parts page gives.
    SrVisible selecao() const;

    // "&OK" on the list page.
    void confirmarLista();
    // "&Imprimir".
    void imprimir();

    // Widgets, named for the tests.
    QLabel* lbTopo = nullptr;
    QStackedWidget* paginas = nullptr;
    QWidget* pgLista = nullptr;
    QWidget* pgDeclaracao = nullptr;
    QWidget* pgPartes = nullptr;
    QWidget* pgQuotas = nullptr;
    QWidget* pgImprimindo = nullptr;
    TfrListaIdDeclaracoes* lista = nullptr;
    QRadioButton* rbToda = nullptr;
    QRadioButton* rbPartes = nullptr;
    QGroupBox* gbDeclaracao = nullptr;
    QList<QCheckBox*> quadrosDeclaracao;
    QCheckBox* cbMarcarDeclaracao = nullptr;
    QCheckBox* cbResumo = nullptr;
    QCheckBox* cbRendaVariavel = nullptr;
    QCheckBox* cbRuralBrasil = nullptr;
    QCheckBox* cbRuralExterior = nullptr;
    QCheckBox* cbMarcarDemonstrativos = nullptr;
    QCheckBox* cbTodasQuotas = nullptr;
    std::array<QCheckBox*, 6> cbQuotas{};
    QRadioButton* rbImpressora = nullptr;
    QRadioButton* rbPdf = nullptr;
    QLabel* lbSemImpressora = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btAjuda = nullptr;

private:
    QWidget* criarPaginaLista();
    QWidget* criarPaginaDeclaracao();
    QWidget* criarPaginaQuotas();
    QWidget* criarPaginaImprimindo();
    QWidget* criarDestino();

    // The identity is fixed: the top line, the buttons and the page of the mode.
    bool fixarIdentidade(const IdDeclaracao& id);
    // The parts of the declaration's model, as check boxes.
    void montarQuadros(bool completa);
    // The quotas the mode prints of the declaration: its effective count, at most 1 with the barcode.
    int quotasAImprimir(const Declaracao& declaracao) const;
    bool mostrarQuotas();
    void imprimirVarias(const QList<IdDeclaracao>& ids);
    void imprimirDeclaracao();
    void imprimirDarf();
    void mostrarImprimindo();
    // The output the user chose (printer, or a PDF file asked now); null when the user gave up.
    std::unique_ptr<SaidaImpressao> criarSaida(const QString& sugestao);
    // "Fim da impressão." when everything printed, else the error; then the dialog closes.
    void terminar(SaidaImpressao& saida, bool impresso);
    void fecharDeclaracaoEscolhida();

    ModoImpressao m_modo;
    std::optional<IdDeclaracao> m_id;
    bool m_aberta = false; // the declaration is the window's open one
    int m_quotas = 0;
    bool m_completa = true; // the model whose parts the boxes show
};
