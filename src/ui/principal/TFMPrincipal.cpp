#include "ui/principal/TFMPrincipal.h"
#include "ui/dialogos/CursorEspera.h"
#include "ui/dialogos/JanelasModais.h"
#include "ui/gravacao/TfmGravarDeclaracao.h"
#include "reports/DestinoImpressao.h"
#include "ui/impressao/EscolhaSaida.h"

#include "fachada/FabricaZORB.h"
#include "fachada/Conversao.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "ui/calculadora/TfrmCalculadora.h"
#include "ui/dialogos/FigurasZORB.h"
#include "ui/dialogos/TfmAbrirDeclaracao.h"
#include "ui/dialogos/TfmNovaDeclaracao.h"
#include "ui/dialogos/TfrExcluir.h"
#include "ui/fichas/RegistroFormularios.h"
#include "ui/fichas/TFrameGenerico.h"
#include "ui/pendencias/TPanelLink.h"
#include "ui/pendencias/TfmPendencia.h"
#include "ui/principal/ArvoreFichas.h"
#include "ui/principal/FormatosRegionais.h"
#include "ui/principal/TfmFichaIndisponivel.h"
#include "ui/principal/TfmSobre.h"
#include "ui/principal/TratadorExcecoes.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/TIni.h"
#include "util/TMsgErro.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <span>
#include <utility>

namespace {

// Width in pixels the tree gets on creation and when verificarTela keeps it shown; the initial
// splitter sizes give the right side the rest of 800, that is 631.
constexpr int kLarguraArvore = 169;
// Height the docked pending-issue panel gets when it is shown and the splitter gives it no height
// yet.
constexpr int kAlturaPendencias = 140;
const QColor kCorFundo(255, 255, 179);

// Passed as it stands to TMsgErro::ConfirmarOkCancelar by alternarArvore before the tree is
// hidden; the %l markers are left to TMsgErro.
const QString kEscondeArvore = QStringLiteral(
    "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da barra "
    "de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%lCancelar ou, "
    "após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.");

// Formatted by TMsgErro::FmtMsgErr with the program name for %s and shown by verificarTela when
// avaliarTela asks for the warning.
const QString kAvisoTela = QStringLiteral(
    "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou maior e "
    "fontes pequenas.  Caso queira preencher a declaração de ajuste anual do ZORB2003 com monitor 640 x 480 pixels, "
    "siga rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração (recomendável), no Menu "
    "Iniciar do Windows, selecione Configurações>Painel de controle>Vídeo. Clique na guia Configurações e selecione "
    "a área da tela para 800 por 600 pixels ou superior e para fontes pequenas. ");

// The panel of the closed state: the program's picture centred on a light yellow background.
class PainelFundo : public QWidget {
public:
    // The picture is fetched once, when the panel is created, and repainted from this copy.
    explicit PainelFundo(QWidget* parent) : QWidget(parent), m_figura(FigurasZORB::figuraPrincipal()) {
        setObjectName(QStringLiteral("PainelFundo"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kCorFundo);
        // The device-independent size divides out the pixmap's pixel ratio, so the centring works
        // in logical pixels: a 400x300 pixmap at ratio 2 in an 800x600 panel is 200x150 and is
        // drawn at (300, 225).
        const QSize tamanho = m_figura.deviceIndependentSize().toSize();
        p.drawPixmap(qRound((width() - tamanho.width()) / 2.0), qRound((height() - tamanho.height()) / 2.0), m_figura);
    }

private:
    QPixmap m_figura;
};

// Sets a flag for the lifetime of the object and puts back its previous value.
class Marcador {
public:
    // The previous value is read before the flag is overwritten, so nested markers on the same
    // flag put the values back in reverse order.
    Marcador(bool& flag, bool valor) : m_flag(flag), m_antes(flag) { m_flag = valor; }
    ~Marcador() { m_flag = m_antes; }
    // Copies are forbidden: two objects would each put the old value back when destroyed.
    Marcador(const Marcador&) = delete;
    Marcador& operator=(const Marcador&) = delete;

private:
    bool& m_flag;
    bool m_antes;
};

using A = AcaoPrincipal;

// An entry of a menu: a command, a separator, or a submenu with its object name, caption and entries.
// A submenu may hang from a command, which then stands for it in the menu and on the tool bar.
struct ItemMenu {
    enum class Tipo { Comando, Separador, Submenu };
    // Which of the three kinds the entry is; only the fields of that kind are read.
    Tipo tipo = Tipo::Comando;
    AcaoPrincipal acao = A::Nova;
    // True when the submenu hangs from the command acao instead of being a plain submenu of the
    // enclosing menu.
    bool doComando = false;
    // Object name and caption of a submenu, as UTF-16 literals with static storage.
    const char16_t* nome = nullptr;
    const char16_t* texto = nullptr;
    // Array and length of a submenu's entries, read together through entradas.
    const ItemMenu* itens = nullptr;
    std::size_t quantidade = 0;

    std::span<const ItemMenu> entradas() const { return {itens, quantidade}; }
};

// A command entry; the other fields keep their defaults.
constexpr ItemMenu item(AcaoPrincipal acao) {
    return ItemMenu{.acao = acao};
}

// A separator entry; acao keeps its default and is never read for it.
constexpr ItemMenu kSeparador{.tipo = ItemMenu::Tipo::Separador};

// The count is deduced from the array, so quantidade always matches the array handed in.
template <std::size_t N>
constexpr ItemMenu submenu(const char16_t* nome, const char16_t* texto, const ItemMenu (&itens)[N]) {
    return ItemMenu{
        .tipo = ItemMenu::Tipo::Submenu, .nome = nome, .texto = texto, .itens = itens, .quantidade = N};
}

// Builds the submenu entry and then marks it as belonging to the command, whose action will carry
// the menu.
template <std::size_t N>
constexpr ItemMenu menuDoComando(AcaoPrincipal acao, const char16_t* nome, const char16_t* texto,
                                 const ItemMenu (&itens)[N]) {
    ItemMenu m = submenu(nome, texto, itens);
    m.acao = acao;
    m.doComando = true;
    return m;
}

// Entries of the menu that hangs from the Imprimir command; criarMenus reads that menu back from
// the action.
constexpr ItemMenu kMenuImprimir[] = {item(A::ImprimirDeclaracao), item(A::ImprimirRecibo),
                                      item(A::ImprimirDarf), item(A::ImprimirDarfBarras)};

// The "Declaração" menu; the Imprimir command appears in it with this table's submenu attached.
constexpr ItemMenu kMenuDeclaracao[] = {
    item(A::Nova),
    item(A::Abrir),
    item(A::Fechar),
    item(A::Excluir),
    kSeparador,
    item(A::ConfigurarImpressora),
    menuDoComando(A::Imprimir, u"menuImprimir", u"&Imprimir ...", kMenuImprimir),
    kSeparador,
    item(A::ImportarExercicioAnterior),
    item(A::VerificarPendencias),
    item(A::GravarParaEntrega),
    item(A::TransmitirInternet),
    kSeparador,
    item(A::Sair),
};

constexpr ItemMenu kMenuRural[] = {item(A::IrRuralBrasil), item(A::IrRuralExterior)};

constexpr ItemMenu kMenuPreenchimento[] = {
    item(A::IrCompleta),
    item(A::IrSimplificada),
    item(A::IrResumo),
    kSeparador,
    item(A::ComprovanteRendimentos),
    item(A::ImportarCarneLeao),
    kSeparador,
    submenu(u"miRural", u"Atividade &Rural", kMenuRural),
    kSeparador,
    item(A::ImportarGanhosCapital),
    item(A::IrGanhosCapital),
    item(A::ImportarMoedaEstrangeira),
    item(A::IrGanhosCapitalMoedaEstrangeira),
    item(A::IrRendaVariavel),
};

constexpr ItemMenu kMenuSeguranca[] = {item(A::GravarCopia), item(A::RestaurarCopia)};

constexpr ItemMenu kMenuFerramentas[] = {
    item(A::Converter),
    kSeparador,
    item(A::Calculadora),
    submenu(u"miSeguranca", u"Có&pia de segurança ", kMenuSeguranca),
    kSeparador,
    item(A::MostrarArvore),
    item(A::MostrarPendencias),
};

constexpr ItemMenu kMenuImprimirAjuda[] = {item(A::ImprimirInstrucoes), item(A::ImprimirComoFazer),
                                           item(A::ImprimirPerguntas), item(A::ImprimirTodoAjuda)};

constexpr ItemMenu kMenuAjuda[] = {
    item(A::AjudaConteudo),
    item(A::Tutorial),
    item(A::AjudaInstrucoes),
    item(A::ComoFazer),
    item(A::PerguntasFrequentes),
    item(A::BuscaPalavraChave),
    submenu(u"miImprimirAjuda", u"Imprimir o ajuda", kMenuImprimirAjuda),
    kSeparador,
    item(A::OutrosProgramas),
    item(A::OitentaAnos),
    kSeparador,
    item(A::Sobre),
};

// Tool bar entries: criarBarra adds each entry that is not a separator as a command, so only
// command and separator entries belong here.
constexpr ItemMenu kBarraFerramentas[] = {
    item(A::Nova),
    item(A::Abrir),
    item(A::Fechar),
    item(A::FichaAnterior),
    item(A::ProximaFicha),
    item(A::MostrarArvore),
    item(A::MostrarPendencias),
    kSeparador,
    item(A::VerificarPendencias),
    item(A::Imprimir),
    item(A::GravarParaEntrega),
    item(A::TransmitirInternet),
    kSeparador,
    item(A::GravarCopia),
    item(A::RestaurarCopia),
    item(A::Calculadora),
    kSeparador,
    item(A::BuscaPalavraChave),
    item(A::Tutorial),
    item(A::OitentaAnos),
    item(A::Ajuda),
};

// The "Preenchimento" commands that go to a node of the tree.
constexpr std::pair<AcaoPrincipal, const char16_t*> kIrPara[] = {
    {A::IrCompleta, u"Identificação do Contribuinte"},
    {A::IrSimplificada, u"Identificação do Contribuinte"},
    {A::IrResumo, u"Resumo da Declaração"},
    {A::IrRuralBrasil, u"Brasil"},
    {A::IrRuralExterior, u"Exterior"},
    {A::IrGanhosCapital, u"Ganhos de Capital"},
    {A::IrGanhosCapitalMoedaEstrangeira, u"Moeda Estrangeira"},
    {A::IrRendaVariavel, u"Renda Variável"},
};

// Adds the entries to the menu; the menus that hang from a command belong to the window.
void preencherMenu(QMenu* menu, std::span<const ItemMenu> itens, QWidget* janela,
                   const std::function<QAction*(AcaoPrincipal)>& acao) {
    // Walks the entries in order, so the menu shows them as the table lists them.
    for (const ItemMenu& i : itens) {
        switch (i.tipo) {
        case ItemMenu::Tipo::Comando:
            menu->addAction(acao(i.acao));
            break;
        case ItemMenu::Tipo::Separador:
            menu->addSeparator();
            break;
        case ItemMenu::Tipo::Submenu: {
            QMenu* sub = nullptr;
            // A submenu of a command is parented to the window, not to the enclosing menu, and set
            // as the action's menu, so the same menu also drops from the action's tool bar button.
            if (i.doComando) {
                sub = new QMenu(QString::fromUtf16(i.texto), janela);
                acao(i.acao)->setMenu(sub);
            } else {
                // A plain submenu is created and owned by the enclosing menu.
                sub = menu->addMenu(QString::fromUtf16(i.texto));
            }
            sub->setObjectName(QString::fromUtf16(i.nome));
            // Recursion fills submenus of any depth with the same rules.
            preencherMenu(sub, i.entradas(), janela, acao);
            // The command is added after its submenu is filled; it stands in the menu where the
            // submenu entry was listed.
            if (i.doComando) {
                menu->addAction(acao(i.acao));
            }
            break;
        }
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TFMPrincipal::TFMPrincipal(RegistroFormularios* registro, QWidget* parent)
    : QMainWindow(parent), m_registro(registro != nullptr ? registro : &RegistroFormularios::instancia()) {
    setObjectName(QStringLiteral("TFMPrincipal"));
    // The settings and the facade are obtained before anything else, since the command updates at
    // the end of the constructor read the store through m_fachada.
    m_ini = TIni::obter();
    m_fachada = FabricaZORB::obterFachada();
    setWindowTitle(QStringLiteral("ZORB 2003"));
    setWindowIcon(FigurasZORB::iconePrograma());
    FormatosRegionais::aplicar();

    // Default dialog hooks; the callers treat an empty hook as a cancelled dialog.
    m_dialogos.nova = [](QWidget* pai) { return TfmNovaDeclaracao::executar(pai); };
    m_dialogos.abrir = [](QWidget* pai) { return TfmAbrirDeclaracao::executar(pai); };
    m_dialogos.excluir = [](QWidget* pai) { TfrExcluir::executar(pai); };

    // Order matters: the widgets come first, the actions before the menus and the tool bar that
    // look them up, and the menus before the tool bar, which attaches the navigation lists created
    // in criarMenus.
    criarInterface();
    criarAcoes();
    criarMenus();
    criarBarra();

    // A single-shot timer with zero interval folds every focus change of one event-loop pass into
    // one call of aoMudarControleAtivo.
    m_timerControleAtivo = new QTimer(this);
    m_timerControleAtivo->setSingleShot(true);
    m_timerControleAtivo->setInterval(0);
    connect(m_timerControleAtivo, &QTimer::timeout, this, &TFMPrincipal::aoMudarControleAtivo);
    // Only focus moves into this window count, and only while the hook is on, which is while a
    // declaration is open and no check is running.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (m_ganchoAtivo && agora != nullptr && agora->window() == this) {
            m_timerControleAtivo->start();
        }
    });

    // With no declaration yet, this shows the background page and disables the declaration
    // commands.
    AtualizarComandosCadastro();
    AtualizarComandosDeclaracao();
    // May hide the tree, maximize the window and show the screen warning.
    verificarTela();
    MostrarPainelPendencias(-1);
    // setChecked does not emit triggered, so restoring the docked-panel setting does not run a
    // check here.
    acao(A::MostrarPendencias)->setChecked(m_ini->PendenciasNaJanela());

    // Installed on the application so key events to any widget of the window reach eventFilter.
    qApp->installEventFilter(this);
    resize(800, 600);
}

TFMPrincipal::~TFMPrincipal() {
    // The filter and the focus connection go first, so no event or focus change reaches a window
    // being destroyed.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    m_ganchoAtivo = false;
    // An open declaration is closed; if closing throws, the forms are at least released, and no
    // exception leaves the destructor.
    if (m_id) {
        try {
            SelecionarDeclaracao(std::nullopt);
        } catch (...) {
            liberarFichas();
        }
    }
}

void TFMPrincipal::criarInterface() {
    m_paginas = new QStackedWidget(this);
    m_paginas->setObjectName(QStringLiteral("paginas"));
    setCentralWidget(m_paginas);

    // Page of the closed state; AtualizarComandosDeclaracao switches between it and the splitter
    // page.
    m_fundo = new PainelFundo(m_paginas);
    m_paginas->addWidget(m_fundo);

    m_divisor = new QSplitter(Qt::Horizontal, m_paginas);
    m_divisor->setObjectName(QStringLiteral("divisor"));
    // Neither the tree nor the right panel can be dragged down to nothing.
    m_divisor->setChildrenCollapsible(false);
    m_paginas->addWidget(m_divisor);

    m_arvore = new QTreeWidget(m_divisor);
    m_arvore->setObjectName(QStringLiteral("tvFichas"));
    m_arvore->setHeaderHidden(true);
    m_arvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_arvore->setMouseTracking(true); // hot-tracking
    m_arvore->setSelectionMode(QAbstractItemView::SingleSelection);
    m_arvore->setMinimumWidth(60);
    // Long titles are not cut: the tree scrolls sideways.
    m_arvore->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_arvore->header()->setStretchLastSection(false);
    m_arvore->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The selection stays visible when the tree loses the focus.
    QPalette paleta = m_arvore->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    m_arvore->setPalette(paleta);
    // Only mouse clicks select a ficha: moving the current item with the keyboard does not change
    // the ficha shown.
    connect(m_arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clicarNo(item); });

    auto* moldura = new QFrame(m_divisor);
    moldura->setObjectName(QStringLiteral("painelDireito"));
    m_painelDireito = moldura;
    auto* layoutDireito = new QVBoxLayout(moldura);
    layoutDireito->setContentsMargins(0, 0, 0, 0);
    layoutDireito->setSpacing(0);

    m_faixaTitulo = new QLabel(moldura);
    m_faixaTitulo->setObjectName(QStringLiteral("lbTitulo"));
    // The strip has a fixed height, so the ficha area gets all the remaining height.
    m_faixaTitulo->setFixedHeight(21);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(16);
    fonte.setBold(true);
    m_faixaTitulo->setFont(fonte);
    m_faixaTitulo->setIndent(6);
    layoutDireito->addWidget(m_faixaTitulo);

    m_divisorPendencias = new QSplitter(Qt::Vertical, moldura);
    m_divisorPendencias->setObjectName(QStringLiteral("divisorPendencias"));
    m_divisorPendencias->setChildrenCollapsible(false);
    layoutDireito->addWidget(m_divisorPendencias, 1);

    // A resizable scroll area keeps the host at the viewport's size and scrolls when the ficha
    // needs more; the fichas are placed in the host's layout when activated.
    m_areaFicha = new QScrollArea(m_divisorPendencias);
    m_areaFicha->setObjectName(QStringLiteral("areaFicha"));
    m_areaFicha->setWidgetResizable(true);
    m_areaFicha->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget makes the scroll area its owner.
    m_hostFicha = new QWidget;
    m_hostFicha->setObjectName(QStringLiteral("hostFicha"));
    auto* layoutHost = new QVBoxLayout(m_hostFicha);
    layoutHost->setContentsMargins(0, 0, 0, 0);
    m_areaFicha->setWidget(m_hostFicha);

    m_painelPendencias = new QWidget(m_divisorPendencias);
    m_painelPendencias->setObjectName(QStringLiteral("painelPendencias"));
    m_painelPendencias->setAutoFillBackground(true);
    QPalette branco = m_painelPendencias->palette();
    branco.setColor(QPalette::Window, Qt::white);
    m_painelPendencias->setPalette(branco);
    auto* layoutPendencias = new QVBoxLayout(m_painelPendencias);
    layoutPendencias->setContentsMargins(0, 0, 0, 0);
    // Only an initial size; MostrarPainelPendencias sets the actual height through the splitter.
    m_painelPendencias->resize(m_painelPendencias->width(), kAlturaPendencias);
    // When the window grows, the extra height goes to the ficha area and the pending-issue panel
    // keeps its height.
    m_divisorPendencias->setStretchFactor(0, 1);
    m_divisorPendencias->setStretchFactor(1, 0);

    // Likewise the tree keeps its width and the right panel takes the extra width.
    m_divisor->setStretchFactor(0, 0);
    m_divisor->setStretchFactor(1, 1);
    m_divisor->setSizes({kLarguraArvore, 800 - kLarguraArvore});
}

// Linear search of the action definitions by object name; nullptr when no definition has the name.
QAction* TFMPrincipal::acao(const QString& nome) const {
    for (const DefinicaoAcao& d : AcoesPrincipal::todas()) {
        if (nome == d.nome) {
            return acao(d.acao);
        }
    }
    return nullptr;
}

TFrameGenerico* TFMPrincipal::fichaAtual() const {
    return m_fichaAtual.data();
}

void TFMPrincipal::habilitar(AcaoPrincipal a, bool habilitada) {
    // An action its definition marks unavailable stays disabled whatever the caller asks.
    acao(a)->setEnabled(habilitada && AcoesPrincipal::definicao(a).disponivel);
}

void TFMPrincipal::ligar(AcaoPrincipal a, std::function<void()> executar) {
    // Every command connected here runs through comando, so the field check and the exception
    // handling apply to it.
    connect(acao(a), &QAction::triggered, this,
            [this, executar = std::move(executar)] { comando(executar); });
}

void TFMPrincipal::ligarMarcacao(AcaoPrincipal a, std::function<void(bool)> executar) {
    // The checked state comes from the signal; the inner lambda refers to executar by reference,
    // which holds because comando runs it before returning.
    connect(acao(a), &QAction::triggered, this, [this, executar = std::move(executar)](bool marcada) {
        comando([&executar, marcada] { executar(marcada); });
    });
}

void TFMPrincipal::criarAcoes() {
    QStyle* estilo = style();
    for (const DefinicaoAcao& d : AcoesPrincipal::todas()) {
        auto* a = new QAction(QString::fromUtf16(d.texto), this);
        a->setObjectName(QString::fromUtf16(d.nome));
        // A combined value of zero means the definition has no shortcut.
        if (d.atalho.toCombined() != 0) {
            a->setShortcut(QKeySequence(d.atalho));
        }
        if (d.dica != nullptr) {
            a->setToolTip(QString::fromUtf16(d.dica));
        }
        // An unavailable command is disabled from the start and explains itself in the status bar.
        if (!d.disponivel) {
            a->setEnabled(false);
            a->setStatusTip(QString::fromUtf16(AcoesPrincipal::kIndisponivel));
        }
        if (d.marcavel) {
            a->setCheckable(true);
            a->setChecked(d.marcada);
        }
        if (!d.visivel) {
            a->setVisible(false);
        }
        // An icon function of the definition wins; otherwise a theme icon is used with the style's
        // standard icon when the theme has none.
        if (d.figura != nullptr) {
            a->setIcon(d.figura());
        } else if (d.tema != nullptr) {
            a->setIcon(QIcon::fromTheme(QString::fromUtf16(d.tema), estilo->standardIcon(d.padrao)));
        }
        // Stored at the action's index, where acao(AcaoPrincipal) finds it.
        m_acoes[indiceAcao(d.acao)] = a;
    }

    ligar(A::Nova, [this] { novaDeclaracao(); });
    ligar(A::Abrir, [this] { abrirDeclaracao(); });
    ligar(A::Fechar, [this] { SelecionarDeclaracao(std::nullopt); });
    ligar(A::Excluir, [this] { excluirDeclaracoes(); });
    ligar(A::VerificarPendencias, [this] { VerificarPendencias(); });
    ligar(A::Converter, [this] { converterModelo(); });
    ligar(A::GravarParaEntrega, [this] { gravarParaEntrega(); });
    ligar(A::ConfigurarImpressora, [this] { configurarImpressora(); });
    ligar(A::ImprimirDeclaracao, [this] { imprimir(ModoImpressao::Declaracao); });
    ligar(A::ImprimirDarf, [this] { imprimir(ModoImpressao::Darf); });
    ligar(A::ImprimirDarfBarras, [this] { imprimir(ModoImpressao::DarfCodigoBarras); });
    // Sair only calls close(): the question and the closing of the declaration happen in
    // closeEvent.
    connect(acao(A::Sair), &QAction::triggered, this, [this] { close(); });
    // Each "go to" command keeps its own node text and runs IrParaFicha with it.
    for (const auto& [a, no] : kIrPara) {
        ligar(a, [this, texto = QString::fromUtf16(no)] { IrParaFicha(texto); });
    }
    // The tree and pending-issue toggles receive the new checked state.
    ligarMarcacao(A::MostrarArvore, [this](bool mostrar) { alternarArvore(mostrar); });
    ligarMarcacao(A::MostrarPendencias, [this](bool ativar) { alternarPendenciasNaJanela(ativar); });
    ligar(A::Calculadora, [this] { TfrmCalculadora::exibir(this); });
    ligar(A::Sobre, [this] { mostrarSobre(); });
    ligar(A::FichaAnterior, [this] { fichaAnterior(); });
    ligar(A::ProximaFicha, [this] { proximaFicha(); });
}

void TFMPrincipal::criarMenus() {
    QMenuBar* barra = menuBar();
    const auto acaoDe = [this](AcaoPrincipal a) { return acao(a); };
    const auto menuDaBarra = [&](const char16_t* nome, const char16_t* texto,
                                 std::span<const ItemMenu> itens) {
        QMenu* menu = barra->addMenu(QString::fromUtf16(texto));
        menu->setObjectName(QString::fromUtf16(nome));
        preencherMenu(menu, itens, this, acaoDe);
        return menu;
    };
    m_menuDeclaracao = menuDaBarra(u"miDeclaracao", u"&Declaração", kMenuDeclaracao);
    // The print menu was created by preencherMenu for the Imprimir command, so it is read back
    // from the action.
    m_menuImprimir = acao(A::Imprimir)->menu();
    m_menuPreenchimento = menuDaBarra(u"miPreenchimento", u"&Preenchimento", kMenuPreenchimento);
    // Filled with the siblings of the ficha shown.
    m_menuFichas = menuDaBarra(u"miFichas", u"&Fichas", {});
    menuDaBarra(u"miFerramentas", u"Ferramen&tas", kMenuFerramentas);
    menuDaBarra(u"miAjuda", u"&Ajuda", kMenuAjuda);

    m_menuAnterior = new QMenu(this);
    m_menuAnterior->setObjectName(QStringLiteral("menuAnterior"));
    // The lists are built again each time the drop-down opens, for the node current at that
    // moment.
    connect(m_menuAnterior, &QMenu::aboutToShow, this, [this] { listaAnteriores(); });
    m_menuProximo = new QMenu(this);
    m_menuProximo->setObjectName(QStringLiteral("menuProximo"));
    connect(m_menuProximo, &QMenu::aboutToShow, this, [this] { listaProximas(); });
}

void TFMPrincipal::criarBarra() {
    QToolBar* barra = addToolBar(QStringLiteral("Barra de ferramentas"));
    barra->setObjectName(QStringLiteral("barraFerramentas"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(24, 24));
    barra->setFixedHeight(40);
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra->setContextMenuPolicy(Qt::PreventContextMenu);

    // Commands and separators in table order.
    for (const ItemMenu& i : kBarraFerramentas) {
        if (i.tipo == ItemMenu::Tipo::Separador) {
            barra->addSeparator();
        } else {
            barra->addAction(acao(i.acao));
        }
    }
    // The navigation buttons drop the lists of the fichas before and after; the print button its menu.
    for (const auto& [a, menu] :
         {std::pair{A::FichaAnterior, m_menuAnterior}, std::pair{A::ProximaFicha, m_menuProximo}}) {
        // widgetForAction gives the button the tool bar made for the action; the cast skips
        // anything that is not a tool button.
        if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao(a)))) {
            botao->setObjectName(acao(a)->objectName());
            botao->setMenu(menu);
            // With MenuButtonPopup a click on the button runs the command and the arrow drops the
            // list.
            botao->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao(A::Imprimir)))) {
        botao->setObjectName(QStringLiteral("tbImprimir"));
        // With InstantPopup a click opens the action's print menu instead of running Imprimir.
        botao->setPopupMode(QToolButton::InstantPopup);
        m_botaoImprimir = botao;
    }
}

// ---------------------------------------------------------------------------------------------
// Screen check

TFMPrincipal::DecisaoTela TFMPrincipal::avaliarTela(int largura, int altura, double pontosPorPolegada) {
    // Examples: 640x480 at 96 dpi hides the tree, warns and maximizes; 800x600 at 96 dpi only
    // maximizes; 1024x768 at 96 dpi does nothing; any size above 96 dpi does all three.
    DecisaoTela d;
    // More than 96 logical dots per inch counts as large fonts.
    const bool fontesGrandes = pontosPorPolegada > 96.0;
    if (largura < 800 || altura < 600 || fontesGrandes) {
        d.esconderArvore = true;
        d.avisar = true;
        d.maximizar = true;
    }
    // A screen exactly 800 wide or 600 tall is maximized without the warning or the hidden tree.
    if (largura == 800 || altura == 600 || fontesGrandes) {
        d.maximizar = true;
    }
    return d;
}

void TFMPrincipal::verificarTela() {
    // The window's screen can be null before it is shown, so the primary screen is used then.
    const QScreen* tela = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the tree is shown at its default width and nothing else is decided.
    if (tela == nullptr) {
        MostrarRelacaoFichas(kLarguraArvore);
        return;
    }
    const QSize tamanho = tela->size();
    const DecisaoTela d = avaliarTela(tamanho.width(), tamanho.height(), tela->logicalDotsPerInch());
    if (d.esconderArvore) {
        MostrarRelacaoFichas(-1);
    } else {
        MostrarRelacaoFichas(kLarguraArvore);
    }
    if (d.maximizar) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    if (d.avisar) {
        TMsgErro::MostrarDialogo(TMsgErro::FmtMsgErr(kAvisoTela, {QStringLiteral("ZORB2003")}), u"ZORB2003", 15505,
                                 BotaoDialogo::Ok | BotaoDialogo::Ajuda, TipoDialogo::Informacao);
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFMPrincipal::comando(const std::function<void()>& acao) {
    // Every menu, tool bar and key command passes here, so no exception of any type leaves the Qt
    // slot that called it.
    try {
        // A field the ficha refuses cancels the command without further message from here.
        if (!confirmarCampo()) {
            return;
        }
        acao();
    } catch (...) {
        TratadorExcecoes::tratar(std::current_exception());
    }
}

bool TFMPrincipal::confirmarCampo() {
    // Only an active ficha of an open declaration is asked; in any other case the command goes on.
    if (m_id && m_fichaAtual && !m_fichaAtual->Desativado()) {
        return m_fichaAtual->confirmarCampoAtual();
    }
    return true;
}

bool TFMPrincipal::exigeFechar(const QString& para) {
    // With nothing open there is nothing to close and no question.
    if (!m_id) {
        return true;
    }
    // Any answer but "Sim" leaves the declaration open and cancels the caller's action; an
    // exception from closing goes to the caller.
    if (TMsgErro::Confirmar(u"Para %s, é necessário fechar a atual. Deseja fechar?", {para}) != BotaoDialogo::Sim) {
        return false;
    }
    SelecionarDeclaracao(std::nullopt);
    return true;
}

void TFMPrincipal::novaDeclaracao() {
    if (!exigeFechar(QStringLiteral("criar uma nova declaração"))) {
        return;
    }
    // A missing hook or a cancelled dialog gives no identity, and the window stays closed.
    const std::optional<IdDeclaracao> id = m_dialogos.nova ? m_dialogos.nova(this) : std::nullopt;
    if (id) {
        SelecionarDeclaracao(id);
    }
    // The dialog may have added a declaration, so the commands that depend on the stored list are
    // updated, also after a cancel.
    atualizarAtivacao();
}

void TFMPrincipal::abrirDeclaracao() {
    if (!exigeFechar(QStringLiteral("abrir uma declaração"))) {
        return;
    }
    const std::optional<IdDeclaracao> id = m_dialogos.abrir ? m_dialogos.abrir(this) : std::nullopt;
    if (id) {
        SelecionarDeclaracao(id);
    }
}

void TFMPrincipal::excluirDeclaracoes() {
    if (!exigeFechar(QStringLiteral("excluir uma declaração"))) {
        return;
    }
    if (m_dialogos.excluir) {
        m_dialogos.excluir(this);
    }
    // The deletions change the stored list, so the commands that depend on it are updated.
    atualizarAtivacao();
}

void TFMPrincipal::mostrarSobre() {
    TfmSobre sobre(this);
    sobre.exec();
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

std::optional<IdDeclaracao> TFMPrincipal::declaracao() {
    // Returns the identity of the open declaration, refreshed from the store, or nothing when none
    // is open.
    if (m_id) {
        // The store keeps the identity a form saved last; the index has it once it was stored.
        if (const auto aberta = m_fachada->recuperarDeclaracao(*m_id)) {
            // The open identity is replaced by the one the store returns for it.
            m_id = aberta->id();
        }
    }
    return m_id;
}

void TFMPrincipal::SelecionarDeclaracao(const std::optional<IdDeclaracao>& id) {
    // With an identity it opens that declaration; without one it closes the open one.
    if (id) {
        // An open declaration is closed first, so at most one is ever open.
        if (m_id) {
            SelecionarDeclaracao(std::nullopt);
        }
        // The focus hook stays off while the tree is built and the first ficha loads; it is turned
        // on again only when opening succeeded.
        m_ganchoAtivo = false;
        m_id = *id;
        TClasseStr::registrarLog(QStringLiteral("Abrindo declaração ") + m_id->cpfFormatado());
        try {
            CursorEspera espera;
            // The facade loads the declaration; declaracao then takes the identity the store holds
            // for it.
            m_fachada->recuperarDeclaracao(*m_id);
            declaracao();
            MontarArvoreFichas();
            AtualizarComandosDeclaracao();
            MostrarPainelPendencias(-1);
            // The first node in tree order is the root heading, so the second node is selected;
            // selecionarNo moves on to the first ficha at or after it, and a one-node tree selects
            // nothing.
            const QList<QTreeWidgetItem*> nos = nosEmOrdem();
            if (nos.size() > 1) {
                selecionarNo(nos[1]);
            }
        } catch (...) {
            // A declaration that cannot be opened leaves the window closed.
            m_id.reset();
            m_fichaAtual = nullptr;
            liberarFichas();
            AtualizarComandosDeclaracao();
            m_fachada->fecharDeclaracao();
            // The exception goes on after the window was put back in the closed state; the hook
            // stays off.
            throw;
        }
        m_ganchoAtivo = true;
        return;
    }

    if (m_id) {
        TClasseStr::registrarLog(QStringLiteral("Fechando declaração ") + m_id->cpfFormatado());
    }
    // Off for good when closing, as nothing is open afterwards.
    m_ganchoAtivo = false;
    CursorEspera espera;
    if (m_id) {
        // Leaving the focused field stores its value first.
        m_arvore->setFocus();
    }
    // The identity and the pointers are cleared before the form is deactivated, so anything
    // Desativar triggers finds no open declaration.
    m_id.reset();
    TFrameGenerico* atual = m_fichaAtual;
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    // An exception from Desativar is kept until the forms are released, the commands updated and
    // the facade closed, then rethrown: the window ends closed either way.
    std::exception_ptr falha;
    if (atual != nullptr && !atual->Desativado()) {
        try {
            atual->Desativar();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    liberarFichas();
    AtualizarComandosDeclaracao();
    m_fachada->fecharDeclaracao();
    if (falha) {
        std::rethrow_exception(falha);
    }
}

void TFMPrincipal::fecharAposErro() {
    // Deferred: the failing form may still be on the way out of its own handler.
    QTimer::singleShot(0, this, [this] {
        // The declaration may already have been closed by the time the deferred call runs; then
        // nothing is done.
        if (!m_id) {
            return;
        }
        if (m_fichaAtual) {
            // The form is marked as holding no change before the close deactivates it.
            m_fichaAtual->SetAlterado(false);
        }
        try {
            SelecionarDeclaracao(std::nullopt);
        } catch (const std::exception& e) {
            TClasseStr::registrarLog(QStringLiteral("EXCEÇÃO ---> ") + QString::fromUtf8(e.what()));
            m_id.reset();
            m_fichaAtual = nullptr;
            liberarFichas();
            AtualizarComandosDeclaracao();
            m_fachada->fecharDeclaracao();
        }
    });
}

void TFMPrincipal::MontarArvoreFichas() {
    // The previous tree and its forms are released before the new tree is built.
    liberarFichas();
    // The model of the declaration picks the tree; with no declaration the complete tree is built.
    const bool completa = m_id ? m_id->completa() : true;
    // pais[k] is the last item made at level k: resizing to the node's level drops the deeper
    // ones, so pais.last() is the parent. For levels 0, 1, 2, 1: the third node hangs from the
    // second, and the fourth, after resizing to one entry, from the first.
    QList<QTreeWidgetItem*> pais;
    QTreeWidgetItem* raiz = nullptr;
    QTreeWidgetItem* resumo = nullptr;
    const QList<NoArvoreFichas> nos = ArvoreFichas::nos(completa);
    for (const NoArvoreFichas& no : nos) {
        // Nodes must come depth first, each level at most one deeper than the one before.
        pais.resize(no.nivel);
        QTreeWidgetItem* item = no.nivel == 0 ? new QTreeWidgetItem(m_arvore, {no.texto})
                                              : new QTreeWidgetItem(pais.last(), {no.texto});
        pais.append(item);
        // The index in m_itens is the node's position in ArvoreFichas::nos order, the positions
        // NavegacaoArvore works with.
        m_posicoes.insert(item, m_itens.size());
        m_itens.append(item);
        if (raiz == nullptr) {
            raiz = item;
        }
        // The summary heading is expanded as well as the root.
        if (no.nivel == 0 && no.texto == u"Resumo da Declaração") {
            resumo = item;
        }
        // A node without a form class is a heading: it gets no ficha, and navigation skips it.
        if (no.classe.isEmpty()) {
            continue;
        }
        FichaDoNo ficha;
        ficha.classe = no.classe;
        // The registry gives the form for the class; registrada records whether the registry owns
        // it, which decides between releasing and deleting in liberarFichas.
        ficha.ficha = m_registro->obter(no.classe);
        ficha.registrada = ficha.ficha != nullptr;
        if (!ficha.registrada) {
            // Without a parent until its first activation places it in the ficha area's layout.
            ficha.ficha = new TfmFichaIndisponivel(no.texto);
        }
        m_fichas.insert(item, ficha);
    }
    // The callbacks look the forms up in m_fichas, so a node has a ficha only when a form was set
    // for it, and the title offered is that form's own.
    m_navegacao = NavegacaoArvore(
        nos, [this](qsizetype p) { return fichaDoNo(itemNa(p)) != nullptr; },
        [this](qsizetype p) {
            const TFrameGenerico* ficha = fichaDoNo(itemNa(p));
            return ficha != nullptr ? ficha->Titulo() : QString();
        });
    // The root is expanded and made current, but no ficha is activated here.
    if (raiz != nullptr) {
        raiz->setExpanded(true);
        m_arvore->setCurrentItem(raiz);
    }
    if (resumo != nullptr) {
        resumo->setExpanded(true);
    }
}

void TFMPrincipal::liberarFichas() {
    // Clears every piece of tree state, including the cached parent of the "Fichas" menu, so the
    // next selection rebuilds that menu.
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    m_paiMenuFichas = NavegacaoArvore::kNenhum;
    m_paiMenuFichasDefinido = false;
    // The navigation is replaced by an empty one, so its callbacks no longer reach the items
    // cleared next.
    m_navegacao = NavegacaoArvore();
    m_itens.clear();
    m_posicoes.clear();
    // m_fichas is emptied before any form is released or deleted, so lookups made during that step
    // find no ficha.
    const auto fichas = m_fichas;
    m_fichas.clear();
    for (const FichaDoNo& f : fichas) {
        // Registry forms go back by class, one call for each node that named the class;
        // placeholders are deleted, unless the pointer is already null.
        if (f.registrada) {
            m_registro->liberar(f.classe);
        } else if (f.ficha) {
            delete f.ficha.data();
        }
    }
    // Clearing the tree deletes all its items.
    m_arvore->clear();
}

// ---------------------------------------------------------------------------------------------
// Tree navigation

QList<QTreeWidgetItem*> TFMPrincipal::nosEmOrdem() const {
    // A copy of the items in tree order.
    return m_itens;
}

qsizetype TFMPrincipal::posicao(const QTreeWidgetItem* item) const {
    // kNenhum for a null item or one not in the current tree.
    return m_posicoes.value(item, NavegacaoArvore::kNenhum);
}

QTreeWidgetItem* TFMPrincipal::itemNa(qsizetype posicao) const {
    // value() gives nullptr for any index out of range, kNenhum included, so a navigation result
    // of kNenhum becomes a null item.
    return m_itens.value(posicao, nullptr);
}

TFrameGenerico* TFMPrincipal::fichaDoNo(const QTreeWidgetItem* item) const {
    // nullptr for a heading or an item not in the current tree.
    const auto f = m_fichas.constFind(item);
    return f == m_fichas.constEnd() ? nullptr : f->ficha.data();
}

void TFMPrincipal::clicarNo(QTreeWidgetItem* item) {
    // With no declaration open a click changes nothing.
    comando([this, item] {
        if (m_id) {
            selecionarNo(item);
        }
    });
    // A refused field keeps its ficha: the tree shows that ficha's node again.
    if (m_noAtual != nullptr && m_arvore->currentItem() != m_noAtual) {
        // Blocked so that putting the current item back sends no tree signal.
        const QSignalBlocker bloqueio(m_arvore);
        m_arvore->setCurrentItem(m_noAtual);
    }
}

void TFMPrincipal::IrParaFicha(const QString& texto) {
    // A text with no node gives a null item and nothing happens.
    if (QTreeWidgetItem* item = itemNa(m_navegacao.IrParaFicha(texto))) {
        selecionarNo(item);
    }
}

void TFMPrincipal::selecionarNo(QTreeWidgetItem* item, const Pendencia* pendencia) {
    // The node moves to the first ficha at or after it, so clicking a heading opens the first
    // ficha that follows it.
    item = itemNa(m_navegacao.primeiraFichaAPartirDe(posicao(item)));
    // No ficha at or after the node, or no declaration open: nothing changes.
    if (item == nullptr || !m_id) {
        return;
    }
    // The ficha shown may refuse to be left (a record it still questions): it stays, node included.
    if (m_fichaAtual && !m_fichaAtual->Desativado() && !m_fichaAtual->podeSair()) {
        return;
    }
    // Not null: the node was chosen because the navigation's callback found a form for it.
    TFrameGenerico* ficha = fichaDoNo(item);
    {
        // Signals are blocked while the tree follows the selection, and the item is scrolled into
        // view.
        const QSignalBlocker bloqueio(m_arvore);
        m_arvore->setCurrentItem(item);
        m_arvore->scrollToItem(item);
    }
    // The ficha shown is left first (storing a pending change), also when the same form serves the
    // new node: it is loaded again for that node.
    if (m_fichaAtual && !m_fichaAtual->Desativado()) {
        m_fichaAtual->Desativar();
    }
    m_fichaAtual = ficha;
    m_noAtual = item;
    // The parent node's text tells the form where it is; a top-level node gives an empty text.
    ficha->DefinirLocalizacao(item->parent() != nullptr ? item->parent()->text(0) : QString());
    // The "Fichas" menu and the buttons are updated before the form is loaded.
    reconstruirMenuFichas(item);
    atualizarNavegacao(item);
    ativarFicha(ficha, pendencia);
}

// Reached through a queued connection, after the form's own loading ended; comando adds the field
// check and the error handling.
void TFMPrincipal::mudarModeloPedido() { comando([this] { converterModelo(); }); }

void TFMPrincipal::converterModelo() {
    if (!m_id) {
        return;
    }
    // Shared so the conversion can change the identity, which is then used to open the declaration
    // again.
    auto id = std::make_shared<IdDeclaracao>(*m_id);
    Conversao conversao(*m_fachada);
    // A conversion that is not allowed leaves everything as it is.
    if (!conversao.conversaoPermitida(id)) {
        return;
    }
    CursorEspera espera;
    // The forms let go of the declaration (storing what they hold) before the store changes it.
    SelecionarDeclaracao(std::nullopt);
    // A failure is kept while the declaration is opened again, then rethrown.
    std::exception_ptr falha;
    try {
        conversao.converterDeclaracao(id);
    } catch (...) {
        falha = std::current_exception();
    }
    // Opened again in the model it has now (the same one when the change was cancelled or failed).
    SelecionarDeclaracao(*id);
    if (falha) {
        std::rethrow_exception(falha);
    }
}

void TFMPrincipal::gravarParaEntrega() {
    // The forms store what they hold and let go of the declaration: the flow opens, changes and closes it.
    const std::optional<QString> aberta = m_id ? std::optional<QString>(m_id->identificador()) : std::nullopt;
    SelecionarDeclaracao(std::nullopt);
    std::optional<IdDeclaracao> pendencias;
    {
        // The dialog is in its own scope and is destroyed before anything is opened again.
        TfmGravarDeclaracao dialogo(this);
        JanelasModais::exibir(dialogo);
        // The declaration whose pending issues the user chose to see from the dialog, if any.
        pendencias = dialogo.abrirPendencias();
    }
    // Opened again as the index has it now (its model may have changed, it may be written).
    const auto reabrir = [this](const QString& identificador) {
        // A declaration no longer in the index is not opened, and the window stays closed.
        if (const auto id = m_fachada->procurarIdDeclaracao(identificador)) {
            SelecionarDeclaracao(*id);
        }
    };
    // The declaration with pending issues to see wins over the one open before, and its issues are
    // checked at once.
    if (pendencias) {
        reabrir(pendencias->identificador());
        VerificarPendencias();
    } else if (aberta) {
        reabrir(*aberta);
    }
}

void TFMPrincipal::imprimir(ModoImpressao modo) {
    // The identity is refreshed first; with nothing open the print dialog gets no declaration.
    TfrImpressao::executar(this, modo, declaracao());
}

void TFMPrincipal::configurarImpressora() {
    // Neither a default printer nor any installed one: only the message is shown.
    if (!DestinoImpressao::haImpressoraPadrao() && QPrinterInfo::availablePrinters().isEmpty()) {
        TMsgErro::MostrarInformacao(EscolhaSaida::NenhumaImpressora);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    // A printer chosen before is preselected in the dialog.
    if (const QString escolhida = DestinoImpressao::impressoraEscolhida(); !escolhida.isEmpty()) {
        impressora.setPrinterName(escolhida);
    }
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(QStringLiteral("Configurar impressora"));
    // With no option flags the dialog offers none of its optional parts, such as page range or
    // printing to a file.
    dialogo.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    if (dialogo.exec() == QDialog::Accepted) {
        // Only an accepted dialog stores the printer name.
        DestinoImpressao::escolherImpressora(impressora.printerName());
    }
}

void TFMPrincipal::ativarFicha(TFrameGenerico* ficha, const Pendencia* pendencia) {
    // The title is shown before loading and again after it, so a title the form sets while loading
    // is the one that stays.
    MostrarTituloFicha(ficha->Titulo());
    const std::optional<IdDeclaracao> id = declaracao();
    // With nothing open only the title changes.
    if (!id) {
        return;
    }
    atualizarLegenda();
    // The change of model a form asks for runs after the form has finished loading: the form is never
    // closed or released from inside its own Carregar. Connected before the form loads, since loading
    // is where it asks.
    connect(ficha, &TFrameGenerico::mudancaModeloPedida, this, &TFMPrincipal::mudarModeloPedido,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    bool ativada = false;
    // A pending issue makes the form load at the issue's field.
    if (pendencia != nullptr) {
        try {
            ficha->AtivarPendencia(m_hostFicha, *id, *pendencia);
            ativada = true;
        } catch (const Excecao& e) {
            // A field the form does not know: the form is shown as on a plain click.
            TratadorExcecoes::mostrarNaoTratada(e.mensagem());
        }
    }
    // The form is loaded the plain way when there was no issue, when the issue failed, or when the
    // form is still hidden after AtivarPendencia.
    if (!ativada || ficha->isHidden()) {
        ficha->Ativar(m_hostFicha, *id);
    }
    MostrarTituloFicha(ficha->Titulo());
    // A change of the active control inside the form starts the same zero timer as a focus change;
    // UniqueConnection keeps repeated activations from stacking.
    connect(ficha, &TFrameGenerico::controleAtivoMudou, m_timerControleAtivo, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
}

void TFMPrincipal::preencherMenuDeFichas(QMenu* menu, const QStringList& textos) {
    // The entries are built anew each time.
    menu->clear();
    for (const QString& texto : textos) {
        // An ampersand is doubled in the caption so it shows as itself instead of marking a
        // shortcut letter; the action keeps the plain text for IrParaFicha.
        QAction* a = menu->addAction(QString(texto).replace(u'&', QStringLiteral("&&")));
        connect(a, &QAction::triggered, this,
                [this, texto] { comando([this, texto] { IrParaFicha(texto); }); });
    }
}

void TFMPrincipal::reconstruirMenuFichas(QTreeWidgetItem* item) {
    const qsizetype no = posicao(item);
    const qsizetype pai = m_navegacao.pai(no);
    // Rebuilt only when the parent changes, so moving among siblings keeps the same menu; the flag
    // separates a menu not built yet from one built for top-level nodes.
    if (!m_paiMenuFichasDefinido || pai != m_paiMenuFichas) {
        m_paiMenuFichas = pai;
        m_paiMenuFichasDefinido = true;
        preencherMenuDeFichas(m_menuFichas, m_navegacao.menuFichas(no));
    }
    // Top-level nodes have no parent, and the menu is hidden for them.
    m_menuFichas->menuAction()->setVisible(pai != NavegacaoArvore::kNenhum);
}

void TFMPrincipal::atualizarNavegacao(QTreeWidgetItem* item) {
    const NavegacaoArvore::Botoes botoes = m_navegacao.botoes(posicao(item));
    habilitar(A::FichaAnterior, botoes.anterior);
    habilitar(A::ProximaFicha, botoes.proximo);
}

void TFMPrincipal::fichaAnterior() {
    // With nothing open or no node shown, the button does nothing; kNenhum from the navigation
    // leaves the ficha where it is.
    if (!m_id || m_noAtual == nullptr) {
        return;
    }
    if (QTreeWidgetItem* no = itemNa(m_navegacao.fichaAnterior(posicao(m_noAtual)))) {
        selecionarNo(no);
    }
}

void TFMPrincipal::proximaFicha() {
    if (!m_id || m_noAtual == nullptr) {
        return;
    }
    if (QTreeWidgetItem* no = itemNa(m_navegacao.proximaFicha(posicao(m_noAtual)))) {
        selecionarNo(no);
    }
}

QList<QAction*> TFMPrincipal::listaAnteriores() {
    // Runs on aboutToShow; the returned actions are those of the menu just filled.
    preencherMenuDeFichas(m_menuAnterior, m_navegacao.listaAnteriores(posicao(m_noAtual)));
    return m_menuAnterior->actions();
}

QList<QAction*> TFMPrincipal::listaProximas() {
    preencherMenuDeFichas(m_menuProximo, m_navegacao.listaProximas(posicao(m_noAtual)));
    return m_menuProximo->actions();
}

QTreeWidgetItem* TFMPrincipal::LocalizarFicha(const QString& titulo) const {
    // A name the tree does not know gives nullptr.
    return itemNa(m_navegacao.LocalizarFicha(titulo));
}

// ---------------------------------------------------------------------------------------------
// Title strip and window state

void TFMPrincipal::MostrarTituloFicha(const QString& titulo) {
    m_faixaTitulo->setText(titulo);
    m_faixaTitulo->setAutoFillBackground(true);
    QPalette paleta = m_faixaTitulo->palette();
    // The strip takes the highlight colours of the window's active palette, so it looks the same
    // whether or not the window is active.
    paleta.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    m_faixaTitulo->setPalette(paleta);
    m_faixaTitulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_faixaTitulo->setLineWidth(1);
    // The right panel is framed while a ficha title is shown; limparTituloFicha undoes each of
    // these settings.
    if (auto* moldura = qobject_cast<QFrame*>(m_painelDireito)) {
        moldura->setFrameStyle(QFrame::Box | QFrame::Plain);
        moldura->setLineWidth(1);
    }
}

void TFMPrincipal::limparTituloFicha() {
    m_faixaTitulo->setText(QString());
    m_faixaTitulo->setAutoFillBackground(false);
    // A default palette drops the highlight colours set by MostrarTituloFicha.
    m_faixaTitulo->setPalette(QPalette());
    m_faixaTitulo->setFrameStyle(QFrame::NoFrame);
    if (auto* moldura = qobject_cast<QFrame*>(m_painelDireito)) {
        moldura->setFrameStyle(QFrame::NoFrame);
    }
}

void TFMPrincipal::atualizarLegenda() {
    if (!m_id) {
        setWindowTitle(QStringLiteral("ZORB2003"));
        return;
    }
    // The caption names the open declaration by its formatted CPF and name.
    setWindowTitle(QStringLiteral("ZORB2003 ") + m_id->cpfFormatado() + u' ' + m_id->nome());
}

void TFMPrincipal::AtualizarComandosDeclaracao() {
    const bool aberta = m_id.has_value();
    // The open state alone chooses the page: the tree and ficha splitter when open, the background
    // otherwise.
    m_paginas->setCurrentWidget(aberta ? static_cast<QWidget*>(m_divisor) : m_fundo);
    m_menuPreenchimento->menuAction()->setVisible(aberta);
    // These six commands follow the open state only.
    for (const AcaoPrincipal a : {A::Fechar, A::VerificarPendencias, A::FichaAnterior, A::ProximaFicha,
                                  A::MostrarArvore, A::Converter}) {
        habilitar(a, aberta);
    }
    if (aberta) {
        const bool completa = m_id->completa();
        // Only the "go to" command of the declaration's own model is visible.
        acao(A::IrCompleta)->setVisible(completa);
        acao(A::IrSimplificada)->setVisible(!completa);
        habilitar(A::ImportarCarneLeao, completa);
        // The caption of Converter names the model it converts to.
        acao(A::Converter)
            ->setText(completa ? QStringLiteral("Converter declaração para Simplificada")
                               : QStringLiteral("Converter declaração  para Completa"));
        atualizarLegenda();
        m_menuFichas->menuAction()->setVisible(true);
    } else {
        // Closed: the title strip is cleared and the "Fichas" menu emptied, hidden and marked
        // unbuilt, so the next selection rebuilds it.
        habilitar(A::ImportarCarneLeao, false);
        atualizarLegenda();
        limparTituloFicha();
        m_menuFichas->clear();
        m_menuFichas->menuAction()->setVisible(false);
        m_paiMenuFichasDefinido = false;
    }
}

void TFMPrincipal::AtualizarComandosCadastro() {
    const auto ids = m_fachada->listarIdDeclaracoes();
    // No list from the facade, or an empty one, counts as no declaration.
    const bool alguma = ids && ids->quantidade() > 0;
    for (const AcaoPrincipal a : {A::Abrir, A::Excluir, A::GravarCopia, A::ImprimirDeclaracao,
                                  A::ImprimirDarf, A::GravarParaEntrega}) {
        habilitar(a, alguma);
    }
    // Imprimir is turned on when declarations exist but is not turned off here when none do.
    if (alguma) {
        habilitar(A::Imprimir, true);
    }
}

void TFMPrincipal::atualizarAtivacao() {
    // A call made while one is running returns at once; the marker clears the flag even when an
    // exception leaves.
    if (m_atualizandoAtivacao) {
        return;
    }
    const Marcador marca(m_atualizandoAtivacao, true);
    // The form is refreshed only when the current node still has a form in this tree.
    if (m_id && m_fichaAtual && fichaDoNo(m_noAtual) != nullptr) {
        m_fichaAtual->Atualizar();
    }
    AtualizarComandosCadastro();
}

void TFMPrincipal::trazerParaFrente() {
    // A minimized window is restored before it is raised and activated.
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void TFMPrincipal::encerrarSemPerguntar() {
    // The flag makes closeEvent skip the question and the error display; the close and the exit
    // with code 1 run on the next event-loop pass.
    m_encerrando = true;
    QTimer::singleShot(0, this, [this] {
        close();
        QCoreApplication::exit(1);
    });
}

// ---------------------------------------------------------------------------------------------
// Tree and pending-issue panel toggles

void TFMPrincipal::MostrarRelacaoFichas(int largura) {
    QAction* a = acao(A::MostrarArvore);
    // A negative width hides the tree, zero shows it at its current width, and a positive width
    // also sets it: with sizes 169 and 631 and a width of 200, the splitter becomes 200 and 600.
    if (largura < 0) {
        m_arvore->hide();
        a->setChecked(false);
        return;
    }
    m_arvore->show();
    a->setChecked(true);
    if (largura > 0) {
        QList<int> tamanhos = m_divisor->sizes();
        const int total = tamanhos.value(0) + tamanhos.value(1);
        // The right pane keeps at least one pixel.
        m_divisor->setSizes({largura, qMax(total - largura, 1)});
    }
}

void TFMPrincipal::alternarArvore(bool mostrar) {
    if (mostrar) {
        MostrarRelacaoFichas(0);
        return;
    }
    // A cancel puts the check mark back, since the click that led here removed it.
    if (TMsgErro::ConfirmarOkCancelar(kEscondeArvore) != BotaoDialogo::Ok) {
        acao(A::MostrarArvore)->setChecked(true);
        return;
    }
    MostrarRelacaoFichas(-1);
}

void TFMPrincipal::MostrarPainelPendencias(int altura) {
    // A negative height hides the panel; zero keeps the panel's current height, or
    // kAlturaPendencias when it has none; a positive value sets that height.
    if (altura < 0) {
        m_painelPendencias->hide();
        return;
    }
    m_painelPendencias->show();
    const QList<int> tamanhos = m_divisorPendencias->sizes();
    const int total = tamanhos.value(0) + tamanhos.value(1);
    const int h = altura > 0 ? altura : (tamanhos.value(1) > 0 ? tamanhos.value(1) : kAlturaPendencias);
    // With a total of 500 and no current height the splitter becomes 360 and 140; when the total
    // is not larger than the height, as before any layout, the sizes are left as they are.
    if (total > h) {
        m_divisorPendencias->setSizes({total - h, h});
    }
}

bool TFMPrincipal::pendenciasNaJanela() const {
    // The check mark of the action is the setting itself.
    return acao(A::MostrarPendencias)->isChecked();
}

void TFMPrincipal::alternarPendenciasNaJanela(bool ativar) {
    acao(A::MostrarPendencias)->setChecked(ativar);
    // Turning it on runs a check, which docks and shows the list.
    if (ativar) {
        VerificarPendencias();
        return;
    }
    MostrarPainelPendencias(-1);
    // Turning it off hides the docked panel, collapses the list in the separate window and
    // refreshes the shown form.
    if (m_janelaPendencias != nullptr) {
        m_janelaPendencias->recolherLista();
    }
    if (m_fichaAtual && !m_fichaAtual->Desativado()) {
        m_fichaAtual->Atualizar();
    }
}

// ---------------------------------------------------------------------------------------------
// Pending issues

TfmPendencia* TFMPrincipal::janelaDePendencias() {
    // Created on first use, with this window as parent, and kept for later checks.
    if (m_janelaPendencias == nullptr) {
        m_janelaPendencias = new TfmPendencia(this);
    }
    return m_janelaPendencias;
}

void TFMPrincipal::VerificarPendencias() {
    if (!m_id) {
        return;
    }
    // For the whole check the focus hook is off and the checking flag on, so focus moves caused by
    // the check do not start another; both markers restore the values on any exit.
    const Marcador gancho(m_ganchoAtivo, false);
    const Marcador verificando(m_verificando, true);
    CursorEspera espera;
    // m_id is set at this point, so the identity is present.
    const std::optional<IdDeclaracao> id = declaracao();
    TfmPendencia* janela = janelaDePendencias();
    janela->Verificar(*id);
    TClasseStr::registrarLog(QStringLiteral("Verificando pendências de ") + id->cpfFormatado());
    // Docked mode: the panel is shown at its usual height and the list panel is placed in its
    // layout the first time, which reparents it.
    if (pendenciasNaJanela()) {
        MostrarPainelPendencias(0);
        if (TPanelLink* painel = janela->MostrarLista(*id, this, true)) {
            if (painel->parentWidget() != m_painelPendencias) {
                m_painelPendencias->layout()->addWidget(painel);
            }
            painel->show();
        }
    } else {
        // Otherwise the list is shown in the separate window and the returned panel is not used.
        janela->MostrarLista(*id, this, false);
    }
    // The shown form refreshes after the check.
    if (m_fichaAtual && !m_fichaAtual->Desativado()) {
        m_fichaAtual->Atualizar();
    }
}

void TFMPrincipal::IrParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    // The hook stays off while the declaration is switched and the ficha is selected.
    const Marcador gancho(m_ganchoAtivo, false);
    try {
        if (m_id) {
            // A field the ficha refuses keeps the user where they are.
            if (!confirmarCampo()) {
                return;
            }
            // A different declaration is closed first; the same one stays open.
            if (m_id->identificador() != id.identificador()) {
                SelecionarDeclaracao(std::nullopt);
            }
        }
        if (!m_id) {
            // Only a declaration still in the index is opened: one deleted meanwhile is not recreated.
            const auto doIndice = m_fachada->procurarIdDeclaracao(id.identificador());
            if (!doIndice) {
                return;
            }
            SelecionarDeclaracao(*doIndice);
        }
        // The issue names the ficha by title, or by node text for the rural fichas.
        QTreeWidgetItem* item = LocalizarFicha(pendencia.ficha);
        // A name with no node, or a node without a form, is ignored.
        if (item != nullptr && fichaDoNo(item) != nullptr) {
            // The click came from the pending-issue window: the cursor goes to this window's field.
            activateWindow();
            raise();
            selecionarNo(item, &pendencia);
        }
    } catch (...) {
        TratadorExcecoes::tratar(std::current_exception());
    }
}

void TFMPrincipal::aoMudarControleAtivo() {
    // Nothing happens while the hook is off, during a check, with nothing open, or while a modal
    // dialog is up.
    if (!m_ganchoAtivo || m_verificando || !m_id || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    if (foco != nullptr) {
        // The object name of the focused widget is logged at each change.
        TClasseStr::registrarLog(foco->objectName());
    }
    TPanelLink* painel = m_janelaPendencias != nullptr ? m_janelaPendencias->painel() : nullptr;
    const TFrameGenerico* doNo = fichaDoNo(m_noAtual);
    // The recheck is done only when the list panel is docked in this window, docked mode is on,
    // the current node has a form and some widget has the focus.
    if (painel == nullptr || painel->parentWidget() != m_painelPendencias || doNo == nullptr ||
        !pendenciasNaJanela() || foco == nullptr) {
        return;
    }
    try {
        // The issues are checked again when the shown form's title differs from that of the node's
        // form, or when the docked list has a group under the node form's title.
        if ((m_fichaAtual && m_fichaAtual->Titulo() != doNo->Titulo()) || painel->temGrupo(doNo->Titulo())) {
            VerificarPendencias();
        }
    } catch (...) {
        TratadorExcecoes::tratar(std::current_exception());
    }
}

// ---------------------------------------------------------------------------------------------
// Window events

void TFMPrincipal::closeEvent(QCloseEvent* evento) {
    // With a declaration open and the exit not forced, the question runs through comando: a
    // refused field leaves continuar false and the close is cancelled.
    if (m_id) {
        if (!m_encerrando) {
            bool continuar = false;
            comando([this, &continuar] {
                continuar = TMsgErro::Confirmar(u"Deseja sair do programa?") == BotaoDialogo::Sim;
            });
            if (!continuar) {
                evento->ignore();
                return;
            }
        }
        // Closing goes on even when closing the declaration fails; the error is shown only when
        // the exit was not forced.
        try {
            SelecionarDeclaracao(std::nullopt);
        } catch (...) {
            if (!m_encerrando) {
                TratadorExcecoes::tratar(std::current_exception());
            }
        }
    }
    // The pending-issue window closes with the main window.
    if (m_janelaPendencias != nullptr) {
        m_janelaPendencias->close();
    }
    // The window drops its hold on the settings object before accepting the close.
    m_ini.reset();
    evento->accept();
}

void TFMPrincipal::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // The refresh runs after the activation has finished and is skipped while a modal dialog is
    // up.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activeModalWidget() == nullptr) {
                try {
                    atualizarAtivacao();
                } catch (...) {
                    TratadorExcecoes::tratar(std::current_exception());
                }
            }
        });
    } else if (evento->type() == QEvent::LocaleChange) {
        // A change of locale applies the regional formats again.
        FormatosRegionais::aplicar();
    }
}

bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // Each time the tree gets the focus, its current item's text is logged.
    if (tipo == QEvent::FocusIn && objeto == m_arvore && m_arvore->currentItem() != nullptr) {
        TClasseStr::registrarLog(QStringLiteral("OnEnter do tree-view - Item selecionado: ") +
                                 m_arvore->currentItem()->text(0));
    }
    // Other events pass on unchanged.
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) {
        return QMainWindow::eventFilter(objeto, evento);
    }
    auto* widget = qobject_cast<QWidget*>(objeto);
    // Keys for other windows, and all keys while a modal dialog is up, pass on.
    if (widget == nullptr || widget->window() != this || QApplication::activeModalWidget() != nullptr) {
        return QMainWindow::eventFilter(objeto, evento);
    }
    // A key goes through the filter once for each widget it travels to: only the first is handled.
    QWidget* foco = QApplication::focusWidget();
    // With no focus widget the window itself counts as the key's first target.
    if (widget != (foco != nullptr ? foco : static_cast<QWidget*>(this))) {
        return QMainWindow::eventFilter(objeto, evento);
    }
    bool consumir = false;
    aoTeclar(static_cast<QKeyEvent*>(evento), tipo == QEvent::KeyRelease, consumir);
    // A key handled by aoTeclar is eaten; any other goes on to the base filter.
    return consumir || QMainWindow::eventFilter(objeto, evento);
}

void TFMPrincipal::aoTeclar(QKeyEvent* tecla, bool soltou, bool& consumir) {
    const int codigo = tecla->key();
    // The keypad flag is removed, so keypad Enter counts as a plain Enter.
    const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;

    // F5 is eaten on press and release, and the check runs only on a release that is not
    // auto-repeat, so once per press.
    if (codigo == Qt::Key_F5 && modificadores == Qt::NoModifier) {
        consumir = true;
        if (soltou && !tecla->isAutoRepeat()) {
            comando([this] { VerificarPendencias(); });
        }
        return;
    }
    // The other keys act on the press only.
    if (soltou) {
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    if ((codigo == Qt::Key_Return || codigo == Qt::Key_Enter) && modificadores == Qt::NoModifier) {
        // In a list, a tree or a grid, or in the editor of one of its cells, Enter is the view's own.
        bool emVisaoDeItens = false;
        for (QWidget* w = foco; w != nullptr && !emVisaoDeItens; w = w->parentWidget()) {
            emVisaoDeItens = qobject_cast<QAbstractItemView*>(w) != nullptr;
        }
        // Elsewhere Enter moves the focus to the next widget in tab order, like Tab.
        if (!emVisaoDeItens) {
            consumir = true;
            focusNextPrevChild(true);
        }
        return;
    }
    if (codigo == Qt::Key_Tab && modificadores == Qt::NoModifier) {
        // Tab is not eaten; the form's TeclaTab runs after the focus has moved, and the conditions
        // are checked again at that time.
        QTimer::singleShot(0, this, [this] {
            if (m_id && m_fichaAtual && !m_fichaAtual->Desativado() && fichaDoNo(m_noAtual) != nullptr) {
                try {
                    m_fichaAtual->TeclaTab();
                } catch (...) {
                    TratadorExcecoes::tratar(std::current_exception());
                }
            }
        });
        return;
    }
    // The Ctrl keys go to the form only with Control alone held, a declaration open and a node
    // with a form.
    if (modificadores == Qt::ControlModifier && m_id && m_fichaAtual && !m_fichaAtual->Desativado() &&
        fichaDoNo(m_noAtual) != nullptr) {
        TFrameGenerico* ficha = m_fichaAtual;
        std::function<void()> gancho;
        switch (codigo) {
        case Qt::Key_Delete:
            gancho = [ficha] { ficha->CtrlDelete(); };
            break;
        case Qt::Key_Home:
            gancho = [ficha] { ficha->CtrlHome(); };
            break;
        case Qt::Key_End:
            gancho = [ficha] { ficha->CtrlEnd(); };
            break;
        case Qt::Key_Up:
            gancho = [ficha] { ficha->CtrlAcima(); };
            break;
        case Qt::Key_Down:
            gancho = [ficha] { ficha->CtrlAbaixo(); };
            break;
        // Other Ctrl keys are neither eaten nor sent to the form.
        default:
            return;
        }
        // The key is eaten even when the form's handler throws; the exception goes to
        // TratadorExcecoes.
        consumir = true;
        try {
            gancho();
        } catch (...) {
            TratadorExcecoes::tratar(std::current_exception());
        }
    }
}
