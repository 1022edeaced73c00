#pragma once
// The program's main window: with no declaration open, the program's picture; with one open, the tree
// of its fichas on the left and the selected ficha on the right, with the pending-issue list below
// when the settings ask for it. Every command of the program is a menu item and, for the common ones,
// a tool button.

#include "base/IdDeclaracao.h"
#include "ui/impressao/TfrImpressao.h"
#include "ui/pendencias/IAlvoPendencia.h"
#include "ui/principal/AcoesPrincipal.h"
#include "ui/principal/NavegacaoArvore.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class FachadaZORB;
class QKeyEvent;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class RegistroFormularios;
class TFrameGenerico;
class TIni;
class TfmPendencia;

class TFMPrincipal : public QMainWindow, public IAlvoPendencia {
    Q_OBJECT
public:
    // How the window runs the declaration dialogs; tests put their own in place.
    struct DialogosDeclaracao {
        std::function<std::optional<IdDeclaracao>(QWidget*)> nova;
        std::function<std::optional<IdDeclaracao>(QWidget*)> abrir;
        std::function<void(QWidget*)> excluir;
    };

    // The forms come from the registry given (the program's registry by default).
    explicit TFMPrincipal(RegistroFormularios* registro = nullptr, QWidget* parent = nullptr);
    ~TFMPrincipal() override;

    void definirDialogos(DialogosDeclaracao dialogos) { m_dialogos = std::move(dialogos); }

    // Opens the declaration of the identity; with none, closes the open declaration.
    void SelecionarDeclaracao(const std::optional<IdDeclaracao>& id);
    // Closes the open declaration after a store failure, without storing anything more.
    void fecharAposErro();
    bool declaracaoAberta() const { return m_id.has_value(); }
    // The identity of the open declaration as the store now keeps it (a form that saved may have
    // changed it).
    std::optional<IdDeclaracao> declaracao();

    // A click on a pending issue: opens its ficha positioned at its field.
    void IrParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    // The first node with this text (a group heading leads to the first ficha after it).
    void IrParaFicha(const QString& texto);
    // What a mouse click on a tree node does (after storing the focused field).
    void clicarNo(QTreeWidgetItem* item);
    // The node of the ficha a pending issue names.
    QTreeWidgetItem* LocalizarFicha(const QString& titulo) const;

    void VerificarPendencias();
    void MostrarRelacaoFichas(int largura);
    void MostrarPainelPendencias(int altura);
    void AtualizarComandosCadastro();
    void AtualizarComandosDeclaracao();
    // Refresh when the window becomes active and after new, delete and restore.
    void atualizarAtivacao();
    // Another copy of the program was started.
    void trazerParaFrente();
    // The program ends at once, without asking (a corrupt table file).
    void encerrarSemPerguntar();

    // Screen check at start: hide the tree and warn (screen smaller than 800 x 600 or large fonts),
    // maximise (exactly 800 wide or 600 high, or large fonts).
    struct DecisaoTela {
        bool esconderArvore = false;
        bool avisar = false;
        bool maximizar = false;
    };
    static DecisaoTela avaliarTela(int largura, int altura, double pontosPorPolegada);

    // Access for the program and its tests.
    QTreeWidget* arvore() const { return m_arvore; }
    TFrameGenerico* fichaAtual() const;
    TFrameGenerico* fichaDoNo(const QTreeWidgetItem* item) const;
    QLabel* faixaTitulo() const { return m_faixaTitulo; }
    QWidget* areaFicha() const { return m_hostFicha; }
    QWidget* painelPendencias() const { return m_painelPendencias; }
    TfmPendencia* janelaPendencias() const { return m_janelaPendencias; }
    QMenu* menuFichas() const { return m_menuFichas; }
    QMenu* menuPreenchimento() const { return m_menuPreenchimento; }
    // The command with this object name (nullptr for none).
    QAction* acao(const QString& nome) const;
    QList<QTreeWidgetItem*> nosEmOrdem() const;
    // The menus of the navigation buttons, built as when their arrow is pressed.
    QList<QAction*> listaAnteriores();
    QList<QAction*> listaProximas();
    bool pendenciasNaJanela() const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void criarInterface();
    void criarAcoes();
    void criarMenus();
    void criarBarra();
    QAction* acao(AcaoPrincipal acao) const { return m_acoes[indiceAcao(acao)]; }
    // A command this version does not carry out stays disabled.
    void habilitar(AcaoPrincipal acao, bool habilitada);
    // Connects the command to what it does, run as a user command (see comando).
    void ligar(AcaoPrincipal acao, std::function<void()> executar);
    void ligarMarcacao(AcaoPrincipal acao, std::function<void(bool)> executar);

    // Runs a user command: the focused field is stored first (a refusal ends the command); an
    // exception goes to the program's handler.
    void comando(const std::function<void()>& acao);
    bool confirmarCampo();
    // "Para %s, é necessário fechar a atual. Deseja fechar?": false when the user keeps it open.
    bool exigeFechar(const QString& para);

    void novaDeclaracao();
    void abrirDeclaracao();
    void excluirDeclaracoes();
    void fichaAnterior();
    void proximaFicha();
    void alternarArvore(bool mostrar);
    void alternarPendenciasNaJanela(bool ativar);
    void mostrarSobre();

    void MontarArvoreFichas();
    void liberarFichas();
    // Selects the node (a group heading gives the first ficha after it) and activates its ficha;
    // with a pending issue, positioned at it.
    void selecionarNo(QTreeWidgetItem* item, const Pendencia* pendencia = nullptr);
    void ativarFicha(TFrameGenerico* ficha, const Pendencia* pendencia);
    // A form asked for the change of the declaration's model (run queued, after the form loaded).
    void mudarModeloPedido();
    // The change of model of the open declaration: its questions, then (busy) the declaration closed,
    // converted and opened again in the model it then has.
    void converterModelo();
    // "Gravar declaração para entrega": the writing dialog, the open declaration let go meanwhile.
    void gravarParaEntrega();
    // The print dialog in its mode, for the open declaration or, with none open, for declarations chosen.
    void imprimir(ModoImpressao modo);
    // The system's printer dialog: the printer chosen takes the place of the default for this session.
    void configurarImpressora();
    void reconstruirMenuFichas(QTreeWidgetItem* item);
    void atualizarNavegacao(QTreeWidgetItem* item);
    // Fills the menu with one item per node text, each going to its node.
    void preencherMenuDeFichas(QMenu* menu, const QStringList& textos);
    // The position of a tree item in tree order and back (NavegacaoArvore::kNenhum and nullptr for none).
    qsizetype posicao(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemNa(qsizetype posicao) const;
    void MostrarTituloFicha(const QString& titulo);
    void limparTituloFicha();
    void atualizarLegenda();
    void aoMudarControleAtivo();
    TfmPendencia* janelaDePendencias();
    void verificarTela();
    void aoTeclar(QKeyEvent* tecla, bool soltou, bool& consumir);

    RegistroFormularios* m_registro = nullptr;
    std::shared_ptr<TIni> m_ini;
    std::shared_ptr<FachadaZORB> m_fachada;
    std::optional<IdDeclaracao> m_id;
    DialogosDeclaracao m_dialogos;

    // The forms of the tree's nodes: registered forms are released through the registry, the
    // placeholders of fichas not available yet are owned here.
    struct FichaDoNo {
        QString classe;
        QPointer<TFrameGenerico> ficha;
        bool registrada = false;
    };
    QHash<const QTreeWidgetItem*, FichaDoNo> m_fichas;
    // The tree's items in tree order, their positions, and the moves between them.
    QList<QTreeWidgetItem*> m_itens;
    QHash<const QTreeWidgetItem*, qsizetype> m_posicoes;
    NavegacaoArvore m_navegacao;
    QPointer<TFrameGenerico> m_fichaAtual;
    QTreeWidgetItem* m_noAtual = nullptr;
    qsizetype m_paiMenuFichas = NavegacaoArvore::kNenhum;
    bool m_paiMenuFichasDefinido = false;

    QStackedWidget* m_paginas = nullptr;
    QWidget* m_fundo = nullptr;
    QSplitter* m_divisor = nullptr;
    QTreeWidget* m_arvore = nullptr;
    QWidget* m_painelDireito = nullptr;
    QLabel* m_faixaTitulo = nullptr;
    QSplitter* m_divisorPendencias = nullptr;
    QScrollArea* m_areaFicha = nullptr;
    QWidget* m_hostFicha = nullptr;
    QWidget* m_painelPendencias = nullptr;
    TfmPendencia* m_janelaPendencias = nullptr;

    QMenu* m_menuDeclaracao = nullptr;
    QMenu* m_menuPreenchimento = nullptr;
    QMenu* m_menuFichas = nullptr;
    QMenu* m_menuImprimir = nullptr;
    QMenu* m_menuAnterior = nullptr;
    QMenu* m_menuProximo = nullptr;
    QToolButton* m_botaoImprimir = nullptr;
    std::array<QAction*, kQuantidadeAcoes> m_acoes{};

    bool m_ganchoAtivo = false;
    bool m_verificando = false;
    bool m_encerrando = false;
    bool m_atualizandoAtivacao = false;
    QTimer* m_timerControleAtivo = nullptr;
};
