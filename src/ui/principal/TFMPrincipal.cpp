#include "ui/principal/TFMPrincipal.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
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
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

constexpr int kLarguraArvore = 169;
constexpr int kAlturaPendencias = 140;
const QColor kCorFundo(255, 255, 179);

const QString kEscondeArvore = QStringLiteral(
    "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da barra "
    "de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%lCancelar ou, "
    "após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.");

const QString kAvisoTela = QStringLiteral(
    "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou maior e "
    "fontes pequenas.  Caso queira preencher a declaração de ajuste anual do ZORB2003 com monitor 640 x 480 pixels, "
    "siga rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração (recomendável), no Menu "
    "Iniciar do Windows, selecione Configurações>Painel de controle>Vídeo. Clique na guia Configurações e selecione "
    "a área da tela para 800 por 600 pixels ou superior e para fontes pequenas. ");

// The panel of the closed state: the program's picture centred on a light yellow background.
class PainelFundo : public QWidget {
public:
    explicit PainelFundo(QWidget* parent) : QWidget(parent), m_figura(FigurasZORB::figuraPrincipal()) {
        setObjectName(QStringLiteral("PainelFundo"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kCorFundo);
        const QSize tamanho = m_figura.deviceIndependentSize().toSize();
        p.drawPixmap(qRound((width() - tamanho.width()) / 2.0), qRound((height() - tamanho.height()) / 2.0), m_figura);
    }

private:
    QPixmap m_figura;
};

// The hourglass while something runs; the previous cursor comes back also on an exception.
class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// Sets a flag for the lifetime of the object and puts back its previous value.
class Marcador {
public:
    Marcador(bool& flag, bool valor) : m_flag(flag), m_antes(flag) { m_flag = valor; }
    ~Marcador() { m_flag = m_antes; }
    Marcador(const Marcador&) = delete;
    Marcador& operator=(const Marcador&) = delete;

private:
    bool& m_flag;
    bool m_antes;
};

QIcon iconePadrao(QStyle* estilo, const QString& tema, QStyle::StandardPixmap padrao) {
    return QIcon::fromTheme(tema, estilo->standardIcon(padrao));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TFMPrincipal::TFMPrincipal(RegistroFormularios* registro, QWidget* parent)
    : QMainWindow(parent), m_registro(registro != nullptr ? registro : &RegistroFormularios::instancia()) {
    setObjectName(QStringLiteral("TFMPrincipal"));
    m_ini = TIni::obter();
    m_fachada = FabricaZORB::obterFachada();
    setWindowTitle(QStringLiteral("ZORB 2003"));
    setWindowIcon(FigurasZORB::iconePrograma());
    FormatosRegionais::aplicar();

    m_dialogos.nova = [](QWidget* pai) { return TfmNovaDeclaracao::executar(pai); };
    m_dialogos.abrir = [](QWidget* pai) { return TfmAbrirDeclaracao::executar(pai); };
    m_dialogos.excluir = [](QWidget* pai) { TfrExcluir::executar(pai); };

    criarInterface();
    criarAcoes();
    criarMenus();
    criarBarra();

    m_timerControleAtivo = new QTimer(this);
    m_timerControleAtivo->setSingleShot(true);
    m_timerControleAtivo->setInterval(0);
    connect(m_timerControleAtivo, &QTimer::timeout, this, &TFMPrincipal::aoMudarControleAtivo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (m_ganchoAtivo && agora != nullptr && agora->window() == this) {
            m_timerControleAtivo->start();
        }
    });

    AtualizarComandosCadastro();
    AtualizarComandosDeclaracao();
    verificarTela();
    MostrarPainelPendencias(-1);
    acao(QStringLiteral("miMostrarPendencia"))->setChecked(m_ini->PendenciasNaJanela());

    qApp->installEventFilter(this);
    resize(800, 600);
}

TFMPrincipal::~TFMPrincipal() {
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    m_ganchoAtivo = false;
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

    m_fundo = new PainelFundo(m_paginas);
    m_paginas->addWidget(m_fundo);

    m_divisor = new QSplitter(Qt::Horizontal, m_paginas);
    m_divisor->setObjectName(QStringLiteral("divisor"));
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
    connect(m_arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clicarNo(item); });

    auto* moldura = new QFrame(m_divisor);
    moldura->setObjectName(QStringLiteral("painelDireito"));
    m_painelDireito = moldura;
    auto* layoutDireito = new QVBoxLayout(moldura);
    layoutDireito->setContentsMargins(0, 0, 0, 0);
    layoutDireito->setSpacing(0);

    m_faixaTitulo = new QLabel(moldura);
    m_faixaTitulo->setObjectName(QStringLiteral("lbTitulo"));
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

    m_areaFicha = new QScrollArea(m_divisorPendencias);
    m_areaFicha->setObjectName(QStringLiteral("areaFicha"));
    m_areaFicha->setWidgetResizable(true);
    m_areaFicha->setFrameShape(QFrame::NoFrame);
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
    m_painelPendencias->resize(m_painelPendencias->width(), kAlturaPendencias);
    m_divisorPendencias->setStretchFactor(0, 1);
    m_divisorPendencias->setStretchFactor(1, 0);

    m_divisor->setStretchFactor(0, 0);
    m_divisor->setStretchFactor(1, 1);
    m_divisor->setSizes({kLarguraArvore, 800 - kLarguraArvore});
}

QAction* TFMPrincipal::novaAcao(const QString& nome, const QString& texto, const QKeySequence& atalho,
                                const QString& dica, bool disponivel) {
    auto* a = new QAction(texto, this);
    a->setObjectName(nome);
    if (!atalho.isEmpty()) {
        a->setShortcut(atalho);
    }
    if (!dica.isEmpty()) {
        a->setToolTip(dica);
    }
    if (disponivel) {
        m_disponiveis.insert(a);
    } else {
        a->setEnabled(false);
        a->setStatusTip(QStringLiteral("Função ainda não disponível nesta versão."));
    }
    m_acoes.insert(nome, a);
    return a;
}

QAction* TFMPrincipal::acao(const QString& nome) const { return m_acoes.value(nome); }

TFrameGenerico* TFMPrincipal::fichaAtual() const { return m_fichaAtual.data(); }

void TFMPrincipal::habilitar(QAction* a, bool habilitada) {
    if (a != nullptr) {
        a->setEnabled(habilitada && m_disponiveis.contains(a));
    }
}

void TFMPrincipal::criarAcoes() {
    // "&Declaração"
    connect(novaAcao(QStringLiteral("miNova"), QStringLiteral("&Nova..."), QKeySequence(Qt::CTRL | Qt::Key_N),
                     QStringLiteral("Nova"), true),
            &QAction::triggered, this, [this] { comando([this] { novaDeclaracao(); }); });
    connect(novaAcao(QStringLiteral("miAbrir"), QStringLiteral("&Abrir..."), QKeySequence(Qt::CTRL | Qt::Key_A),
                     QStringLiteral("Abrir"), true),
            &QAction::triggered, this, [this] { comando([this] { abrirDeclaracao(); }); });
    connect(novaAcao(QStringLiteral("miFechar"), QStringLiteral("&Fechar..."), QKeySequence(), QStringLiteral("Fechar"),
                     true),
            &QAction::triggered, this, [this] { comando([this] { SelecionarDeclaracao(std::nullopt); }); });
    connect(novaAcao(QStringLiteral("miExcluir"), QStringLiteral("&Excluir..."), QKeySequence(), QString(), true),
            &QAction::triggered, this, [this] { comando([this] { excluirDeclaracoes(); }); });
    novaAcao(QStringLiteral("miConfigurarImpr"), QStringLiteral("&Configurar impressora ..."));
    novaAcao(QStringLiteral("miImprimir"), QStringLiteral("&Imprimir ..."), QKeySequence(), QStringLiteral("Imprimir"));
    novaAcao(QStringLiteral("miPrintDeclaracao"), QStringLiteral("&Declaração"), QKeySequence(Qt::CTRL | Qt::Key_P));
    novaAcao(QStringLiteral("miPrintRecibo"), QStringLiteral("Reci&bo"));
    novaAcao(QStringLiteral("miPrintDarf"), QStringLiteral("Dar&f"));
    novaAcao(QStringLiteral("miPrintDarfBarras"), QStringLiteral("Darf com código de barras"));
    novaAcao(QStringLiteral("miImportarExercAnterior"), QStringLiteral("Importar dados da declaração de 2002"),
             QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(novaAcao(QStringLiteral("miPendencias"), QStringLiteral("&Verificar pendências ..."), QKeySequence(),
                     QStringLiteral("Verificar pendências (F5)"), true),
            &QAction::triggered, this, [this] { comando([this] { VerificarPendencias(); }); });
    novaAcao(QStringLiteral("miPreparar"), QStringLiteral("&Gravar declaração para entrega à TVL..."),
             QKeySequence(Qt::CTRL | Qt::Key_G), QStringLiteral("Gravar declaração para entrega à TVL"));
    novaAcao(QStringLiteral("MiInternet"), QStringLiteral("&Transmitir via Internet"), QKeySequence(Qt::CTRL | Qt::Key_I),
             QStringLiteral("Transmitir via Internet"));
    connect(novaAcao(QStringLiteral("Sairdoprograma1"), QStringLiteral("&Sair do programa"),
                     QKeySequence(Qt::ALT | Qt::Key_F4), QString(), true),
            &QAction::triggered, this, [this] { close(); });

    // "&Preenchimento": the items that go to a node.
    const struct {
        const char16_t* nome;
        const char16_t* texto;
        const char16_t* no;
    } irPara[] = {
        {u"miCompleta", u"Declaração &Completa", u"Identificação do Contribuinte"},
        {u"miSimplificada", u"Declaração &Simplificada", u"Identificação do Contribuinte"},
        {u"miResumo", u"Resumo da &Declaração", u"Resumo da Declaração"},
        {u"miRuralBrasil", u"Propriedades no &Brasil", u"Brasil"},
        {u"miRuralExterior", u"Propriedades no &Exterior", u"Exterior"},
        {u"miGC", u"&Ganhos de Capital", u"Ganhos de Capital"},
        {u"miGCME", u"Ganhos de Capital - Moeda &Estrangeira", u"Moeda Estrangeira"},
        {u"MiRendaVar", u"Renda &Variável", u"Renda Variável"},
    };
    for (const auto& item : irPara) {
        const QString no = QString::fromUtf16(item.no);
        connect(novaAcao(QString::fromUtf16(item.nome), QString::fromUtf16(item.texto), QKeySequence(), QString(), true),
                &QAction::triggered, this, [this, no] { comando([this, no] { IrParaFicha(no); }); });
    }
    novaAcao(QStringLiteral("ComprovantedeRendimentos1"),
             QStringLiteral("&Preencher via assistente Comprovante de Rendimentos"));
    novaAcao(QStringLiteral("miCarneLeao"), QStringLiteral("Importar dados de Carnê-&Leão 2002"));
    novaAcao(QStringLiteral("miImportarGC"), QStringLiteral("&Importar dados de Dadoda da Zuvizir 2002"));
    novaAcao(QStringLiteral("miImportarME"),
             QStringLiteral("Importar dados de Ganhos de Capital &Rovoz Ozizuvododi 2002"));

    // "Ferramen&tas"
    novaAcao(QStringLiteral("miConverter"), QStringLiteral("Converter declaração para Simplificada"));
    novaAcao(QStringLiteral("miCalculadora"), QStringLiteral("&Calculadora"), QKeySequence(),
             QStringLiteral("Calculadora"));
    novaAcao(QStringLiteral("miGravar"), QStringLiteral("&Gravar ..."), QKeySequence(Qt::CTRL | Qt::Key_B),
             QStringLiteral("Gravar cópia de segurança"));
    novaAcao(QStringLiteral("miRestaurar"), QStringLiteral("&Restaurar..."), QKeySequence(Qt::CTRL | Qt::Key_T),
             QStringLiteral("Restaurar cópia de segurança"));
    QAction* arvore = novaAcao(QStringLiteral("miMostrarTreeView"), QStringLiteral("Mostrar relação de fichas"),
                               QKeySequence(), QStringLiteral("Mostrar relação de fichas"), true);
    arvore->setCheckable(true);
    arvore->setChecked(true);
    connect(arvore, &QAction::triggered, this,
            [this](bool mostrar) { comando([this, mostrar] { alternarArvore(mostrar); }); });
    QAction* pendencias = novaAcao(QStringLiteral("miMostrarPendencia"), QStringLiteral("Mostrar pendências nesta janela"),
                                   QKeySequence(), QStringLiteral("Mostrar pendências nesta janela"), true);
    pendencias->setCheckable(true);
    pendencias->setVisible(false);
    connect(pendencias, &QAction::triggered, this,
            [this](bool ativar) { comando([this, ativar] { alternarPendenciasNaJanela(ativar); }); });

    // "&Ajuda"
    novaAcao(QStringLiteral("miHelpConteudo"), QStringLiteral("&Conteúdo"));
    novaAcao(QStringLiteral("Tutorial1"), QStringLiteral("&Tutorial"), QKeySequence(), QStringLiteral("Tutorial"));
    novaAcao(QStringLiteral("miHelpInstrucoes"), QStringLiteral("&Instruções de preenchimento"));
    novaAcao(QStringLiteral("Comofazerpara2"), QStringLiteral("Como &fazer para"));
    novaAcao(QStringLiteral("Perguntasmaisfreq1"), QStringLiteral("Perguntas mais &freqüentes"));
    novaAcao(QStringLiteral("Buscaporpalavrachave1"), QStringLiteral("&Busca por palavra-chave"), QKeySequence(),
             QStringLiteral("Busca por palavra chave"));
    novaAcao(QStringLiteral("miImprimirInstrucoes"), QStringLiteral("Instruções de preenchimento"));
    novaAcao(QStringLiteral("miImprimirComoFazer"), QStringLiteral("Como fazer para"));
    novaAcao(QStringLiteral("miImprimirPerguntas"),
             QStringLiteral("Perguntas mais freqüentes sobre o programa ZORB2003"));
    novaAcao(QStringLiteral("miImprimirTodo"), QStringLiteral("Todo o ajuda"))->setVisible(false);
    novaAcao(QStringLiteral("miOutros"), QStringLiteral("&Programas de ZORB disponibilizados pela TVL"));
    novaAcao(QStringLiteral("N80abisdeimpostoderenda1"), QStringLiteral("&80 anos de imposto de renda"), QKeySequence(),
             QStringLiteral("80 anos Imposto de Renda"));
    connect(novaAcao(QStringLiteral("miSobre"), QStringLiteral("Sobre o ZORB2003"), QKeySequence(), QString(), true),
            &QAction::triggered, this, [this] { comando([this] { mostrarSobre(); }); });
    novaAcao(QStringLiteral("tbAjuda"), QStringLiteral("Ajuda"), QKeySequence(), QStringLiteral("Ajuda"));

    // Navigation buttons.
    connect(novaAcao(QStringLiteral("tbAnterior"), QStringLiteral("Ficha anterior"), QKeySequence(),
                     QStringLiteral("Ficha anterior"), true),
            &QAction::triggered, this, [this] { comando([this] { fichaAnterior(); }); });
    connect(novaAcao(QStringLiteral("tbProximo"), QStringLiteral("Próxima ficha"), QKeySequence(),
                     QStringLiteral("Próxima ficha"), true),
            &QAction::triggered, this, [this] { comando([this] { proximaFicha(); }); });

    QStyle* estilo = style();
    acao(QStringLiteral("miNova"))->setIcon(iconePadrao(estilo, QStringLiteral("document-new"), QStyle::SP_FileIcon));
    acao(QStringLiteral("miAbrir"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    acao(QStringLiteral("miFechar"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("document-close"), QStyle::SP_DialogCloseButton));
    acao(QStringLiteral("tbAnterior"))->setIcon(iconePadrao(estilo, QStringLiteral("go-previous"), QStyle::SP_ArrowBack));
    acao(QStringLiteral("tbProximo"))->setIcon(iconePadrao(estilo, QStringLiteral("go-next"), QStyle::SP_ArrowForward));
    arvore->setIcon(iconePadrao(estilo, QStringLiteral("view-list-tree"), QStyle::SP_FileDialogListView));
    pendencias->setIcon(iconePadrao(estilo, QStringLiteral("view-split-top-bottom"), QStyle::SP_FileDialogInfoView));
    acao(QStringLiteral("miPendencias"))->setIcon(FigurasZORB::iconePendencia(0));
    acao(QStringLiteral("miImprimir"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("document-print"), QStyle::SP_FileDialogContentsView));
    acao(QStringLiteral("miPreparar"))->setIcon(iconePadrao(estilo, QStringLiteral("media-floppy"), QStyle::SP_DriveFDIcon));
    acao(QStringLiteral("MiInternet"))->setIcon(iconePadrao(estilo, QStringLiteral("network-transmit"), QStyle::SP_DriveNetIcon));
    acao(QStringLiteral("miGravar"))->setIcon(iconePadrao(estilo, QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    acao(QStringLiteral("miRestaurar"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("document-revert"), QStyle::SP_BrowserReload));
    acao(QStringLiteral("miCalculadora"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("accessories-calculator"), QStyle::SP_ComputerIcon));
    acao(QStringLiteral("Buscaporpalavrachave1"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("edit-find"), QStyle::SP_FileDialogDetailedView));
    acao(QStringLiteral("Tutorial1"))->setIcon(iconePadrao(estilo, QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay));
    acao(QStringLiteral("N80abisdeimpostoderenda1"))
        ->setIcon(iconePadrao(estilo, QStringLiteral("help-about"), QStyle::SP_MessageBoxInformation));
    acao(QStringLiteral("tbAjuda"))->setIcon(iconePadrao(estilo, QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton));
}

void TFMPrincipal::criarMenus() {
    QMenuBar* barra = menuBar();

    m_menuDeclaracao = barra->addMenu(QStringLiteral("&Declaração"));
    m_menuDeclaracao->setObjectName(QStringLiteral("miDeclaracao"));
    m_menuDeclaracao->addAction(acao(QStringLiteral("miNova")));
    m_menuDeclaracao->addAction(acao(QStringLiteral("miAbrir")));
    m_menuDeclaracao->addAction(acao(QStringLiteral("miFechar")));
    m_menuDeclaracao->addAction(acao(QStringLiteral("miExcluir")));
    m_menuDeclaracao->addSeparator();
    m_menuDeclaracao->addAction(acao(QStringLiteral("miConfigurarImpr")));
    m_menuImprimir = new QMenu(QStringLiteral("&Imprimir ..."), this);
    m_menuImprimir->setObjectName(QStringLiteral("menuImprimir"));
    for (const char16_t* nome : {u"miPrintDeclaracao", u"miPrintRecibo", u"miPrintDarf", u"miPrintDarfBarras"}) {
        m_menuImprimir->addAction(acao(QString::fromUtf16(nome)));
    }
    QAction* imprimir = acao(QStringLiteral("miImprimir"));
    imprimir->setMenu(m_menuImprimir);
    m_menuDeclaracao->addAction(imprimir);
    m_menuDeclaracao->addSeparator();
    m_menuDeclaracao->addAction(acao(QStringLiteral("miImportarExercAnterior")));
    m_menuDeclaracao->addAction(acao(QStringLiteral("miPendencias")));
    m_menuDeclaracao->addAction(acao(QStringLiteral("miPreparar")));
    m_menuDeclaracao->addAction(acao(QStringLiteral("MiInternet")));
    m_menuDeclaracao->addSeparator();
    m_menuDeclaracao->addAction(acao(QStringLiteral("Sairdoprograma1")));

    m_menuPreenchimento = barra->addMenu(QStringLiteral("&Preenchimento"));
    m_menuPreenchimento->setObjectName(QStringLiteral("miPreenchimento"));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miCompleta")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miSimplificada")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miResumo")));
    m_menuPreenchimento->addSeparator();
    m_menuPreenchimento->addAction(acao(QStringLiteral("ComprovantedeRendimentos1")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miCarneLeao")));
    m_menuPreenchimento->addSeparator();
    QMenu* rural = m_menuPreenchimento->addMenu(QStringLiteral("Atividade &Rural"));
    rural->setObjectName(QStringLiteral("miRural"));
    rural->addAction(acao(QStringLiteral("miRuralBrasil")));
    rural->addAction(acao(QStringLiteral("miRuralExterior")));
    m_menuPreenchimento->addSeparator();
    m_menuPreenchimento->addAction(acao(QStringLiteral("miImportarGC")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miGC")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miImportarME")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("miGCME")));
    m_menuPreenchimento->addAction(acao(QStringLiteral("MiRendaVar")));

    m_menuFichas = barra->addMenu(QStringLiteral("&Fichas"));
    m_menuFichas->setObjectName(QStringLiteral("miFichas"));

    QMenu* ferramentas = barra->addMenu(QStringLiteral("Ferramen&tas"));
    ferramentas->setObjectName(QStringLiteral("miFerramentas"));
    ferramentas->addAction(acao(QStringLiteral("miConverter")));
    ferramentas->addSeparator();
    ferramentas->addAction(acao(QStringLiteral("miCalculadora")));
    QMenu* seguranca = ferramentas->addMenu(QStringLiteral("Có&pia de segurança "));
    seguranca->setObjectName(QStringLiteral("miSeguranca"));
    seguranca->addAction(acao(QStringLiteral("miGravar")));
    seguranca->addAction(acao(QStringLiteral("miRestaurar")));
    ferramentas->addSeparator();
    ferramentas->addAction(acao(QStringLiteral("miMostrarTreeView")));
    ferramentas->addAction(acao(QStringLiteral("miMostrarPendencia")));

    QMenu* ajuda = barra->addMenu(QStringLiteral("&Ajuda"));
    ajuda->setObjectName(QStringLiteral("miAjuda"));
    ajuda->addAction(acao(QStringLiteral("miHelpConteudo")));
    ajuda->addAction(acao(QStringLiteral("Tutorial1")));
    ajuda->addAction(acao(QStringLiteral("miHelpInstrucoes")));
    ajuda->addAction(acao(QStringLiteral("Comofazerpara2")));
    ajuda->addAction(acao(QStringLiteral("Perguntasmaisfreq1")));
    ajuda->addAction(acao(QStringLiteral("Buscaporpalavrachave1")));
    QMenu* imprimirAjuda = ajuda->addMenu(QStringLiteral("Imprimir o ajuda"));
    imprimirAjuda->setObjectName(QStringLiteral("miImprimirAjuda"));
    imprimirAjuda->addAction(acao(QStringLiteral("miImprimirInstrucoes")));
    imprimirAjuda->addAction(acao(QStringLiteral("miImprimirComoFazer")));
    imprimirAjuda->addAction(acao(QStringLiteral("miImprimirPerguntas")));
    imprimirAjuda->addAction(acao(QStringLiteral("miImprimirTodo")));
    ajuda->addSeparator();
    ajuda->addAction(acao(QStringLiteral("miOutros")));
    ajuda->addAction(acao(QStringLiteral("N80abisdeimpostoderenda1")));
    ajuda->addSeparator();
    ajuda->addAction(acao(QStringLiteral("miSobre")));

    m_menuAnterior = new QMenu(this);
    m_menuAnterior->setObjectName(QStringLiteral("menuAnterior"));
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

    barra->addAction(acao(QStringLiteral("miNova")));
    barra->addAction(acao(QStringLiteral("miAbrir")));
    barra->addAction(acao(QStringLiteral("miFechar")));
    barra->addAction(acao(QStringLiteral("tbAnterior")));
    barra->addAction(acao(QStringLiteral("tbProximo")));
    for (const auto& [nome, menu] : {std::pair{QStringLiteral("tbAnterior"), m_menuAnterior},
                                     std::pair{QStringLiteral("tbProximo"), m_menuProximo}}) {
        if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao(nome)))) {
            botao->setObjectName(nome);
            botao->setMenu(menu);
            botao->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    barra->addAction(acao(QStringLiteral("miMostrarTreeView")));
    barra->addAction(acao(QStringLiteral("miMostrarPendencia")));
    barra->addSeparator();
    barra->addAction(acao(QStringLiteral("miPendencias")));
    barra->addAction(acao(QStringLiteral("miImprimir")));
    if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao(QStringLiteral("miImprimir"))))) {
        botao->setObjectName(QStringLiteral("tbImprimir"));
        botao->setPopupMode(QToolButton::InstantPopup);
        m_botaoImprimir = botao;
    }
    barra->addAction(acao(QStringLiteral("miPreparar")));
    barra->addAction(acao(QStringLiteral("MiInternet")));
    barra->addSeparator();
    barra->addAction(acao(QStringLiteral("miGravar")));
    barra->addAction(acao(QStringLiteral("miRestaurar")));
    barra->addAction(acao(QStringLiteral("miCalculadora")));
    barra->addSeparator();
    barra->addAction(acao(QStringLiteral("Buscaporpalavrachave1")));
    barra->addAction(acao(QStringLiteral("Tutorial1")));
    barra->addAction(acao(QStringLiteral("N80abisdeimpostoderenda1")));
    barra->addAction(acao(QStringLiteral("tbAjuda")));
}

// ---------------------------------------------------------------------------------------------
// Screen check

TFMPrincipal::DecisaoTela TFMPrincipal::avaliarTela(int largura, int altura, double pontosPorPolegada) {
    DecisaoTela d;
    const bool fontesGrandes = pontosPorPolegada > 96.0;
    if (largura < 800 || altura < 600 || fontesGrandes) {
        d.esconderArvore = true;
        d.avisar = true;
        d.maximizar = true;
    }
    if (largura == 800 || altura == 600 || fontesGrandes) {
        d.maximizar = true;
    }
    return d;
}

void TFMPrincipal::verificarTela() {
    const QScreen* tela = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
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
    try {
        if (!confirmarCampo()) {
            return;
        }
        acao();
    } catch (...) {
        TratadorExcecoes::tratar(std::current_exception());
    }
}

bool TFMPrincipal::confirmarCampo() {
    if (m_id && m_fichaAtual && !m_fichaAtual->Desativado()) {
        return m_fichaAtual->confirmarCampoAtual();
    }
    return true;
}

bool TFMPrincipal::exigeFechar(const QString& para) {
    if (!m_id) {
        return true;
    }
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
    const std::optional<IdDeclaracao> id = m_dialogos.nova ? m_dialogos.nova(this) : std::nullopt;
    if (id) {
        SelecionarDeclaracao(id);
    }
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
    atualizarAtivacao();
}

void TFMPrincipal::mostrarSobre() {
    TfmSobre sobre(this);
    sobre.exec();
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

std::optional<IdDeclaracao> TFMPrincipal::declaracao() {
    if (m_id) {
        // The store keeps the identity a form saved last; the index has it once it was stored.
        if (const auto aberta = m_fachada->recuperarDeclaracao(*m_id)) {
            m_id = aberta->id();
        }
    }
    return m_id;
}

void TFMPrincipal::SelecionarDeclaracao(const std::optional<IdDeclaracao>& id) {
    if (id) {
        if (m_id) {
            SelecionarDeclaracao(std::nullopt);
        }
        m_ganchoAtivo = false;
        m_id = *id;
        TClasseStr::registrarLog(QStringLiteral("Abrindo declaração ") + m_id->cpfFormatado());
        try {
            CursorEspera espera;
            m_fachada->recuperarDeclaracao(*m_id);
            declaracao();
            MontarArvoreFichas();
            AtualizarComandosDeclaracao();
            MostrarPainelPendencias(-1);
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
            throw;
        }
        m_ganchoAtivo = true;
        return;
    }

    if (m_id) {
        TClasseStr::registrarLog(QStringLiteral("Fechando declaração ") + m_id->cpfFormatado());
    }
    m_ganchoAtivo = false;
    CursorEspera espera;
    if (m_id) {
        // Leaving the focused field stores its value first.
        m_arvore->setFocus();
    }
    m_id.reset();
    TFrameGenerico* atual = m_fichaAtual;
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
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
        if (!m_id) {
            return;
        }
        if (m_fichaAtual) {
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
    liberarFichas();
    const bool completa = m_id ? m_id->completa() : true;
    QList<QTreeWidgetItem*> pais;
    QTreeWidgetItem* raiz = nullptr;
    QTreeWidgetItem* resumo = nullptr;
    for (const NoArvoreFichas& no : ArvoreFichas::nos(completa)) {
        pais.resize(no.nivel);
        QTreeWidgetItem* item = no.nivel == 0 ? new QTreeWidgetItem(m_arvore, {no.texto})
                                              : new QTreeWidgetItem(pais.last(), {no.texto});
        pais.append(item);
        if (raiz == nullptr) {
            raiz = item;
        }
        if (no.nivel == 0 && no.texto == u"Resumo da Declaração") {
            resumo = item;
        }
        if (no.classe.isEmpty()) {
            continue;
        }
        FichaDoNo ficha;
        ficha.classe = no.classe;
        ficha.ficha = m_registro->obter(no.classe);
        ficha.registrada = ficha.ficha != nullptr;
        if (!ficha.registrada) {
            // Without a parent until its first activation places it in the ficha area's layout.
            ficha.ficha = new TfmFichaIndisponivel(no.texto);
        }
        m_fichas.insert(item, ficha);
    }
    if (raiz != nullptr) {
        raiz->setExpanded(true);
        m_arvore->setCurrentItem(raiz);
    }
    if (resumo != nullptr) {
        resumo->setExpanded(true);
    }
}

void TFMPrincipal::liberarFichas() {
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    m_paiMenuFichas = nullptr;
    m_paiMenuFichasDefinido = false;
    const auto fichas = m_fichas;
    m_fichas.clear();
    for (const FichaDoNo& f : fichas) {
        if (f.registrada) {
            m_registro->liberar(f.classe);
        } else if (f.ficha) {
            delete f.ficha.data();
        }
    }
    m_arvore->clear();
}

// ---------------------------------------------------------------------------------------------
// Tree navigation

QList<QTreeWidgetItem*> TFMPrincipal::nosEmOrdem() const {
    QList<QTreeWidgetItem*> nos;
    for (QTreeWidgetItemIterator it(m_arvore); *it != nullptr; ++it) {
        nos.append(*it);
    }
    return nos;
}

QTreeWidgetItem* TFMPrincipal::proximoNo(QTreeWidgetItem* item) const {
    QTreeWidgetItemIterator it(item);
    ++it;
    return *it;
}

QTreeWidgetItem* TFMPrincipal::noAnterior(QTreeWidgetItem* item) const {
    QTreeWidgetItemIterator it(item);
    --it;
    return *it;
}

TFrameGenerico* TFMPrincipal::fichaDoNo(const QTreeWidgetItem* item) const {
    const auto f = m_fichas.constFind(item);
    return f == m_fichas.constEnd() ? nullptr : f->ficha.data();
}

QTreeWidgetItem* TFMPrincipal::primeiraFichaAPartirDe(QTreeWidgetItem* item) const {
    while (item != nullptr && fichaDoNo(item) == nullptr) {
        item = proximoNo(item);
    }
    return item;
}

void TFMPrincipal::clicarNo(QTreeWidgetItem* item) {
    comando([this, item] {
        if (m_id) {
            selecionarNo(item);
        }
    });
    // A refused field keeps its ficha: the tree shows that ficha's node again.
    if (m_noAtual != nullptr && m_arvore->currentItem() != m_noAtual) {
        const QSignalBlocker bloqueio(m_arvore);
        m_arvore->setCurrentItem(m_noAtual);
    }
}

void TFMPrincipal::IrParaFicha(const QString& texto) {
    for (QTreeWidgetItem* item : nosEmOrdem()) {
        if (item->text(0) == texto) {
            selecionarNo(item);
            return;
        }
    }
}

void TFMPrincipal::selecionarNo(QTreeWidgetItem* item, const Pendencia* pendencia) {
    item = primeiraFichaAPartirDe(item);
    if (item == nullptr || !m_id) {
        return;
    }
    TFrameGenerico* ficha = fichaDoNo(item);
    {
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
    reconstruirMenuFichas(item);
    atualizarNavegacao(item);
    ativarFicha(ficha, pendencia);
}

void TFMPrincipal::ativarFicha(TFrameGenerico* ficha, const Pendencia* pendencia) {
    MostrarTituloFicha(ficha->Titulo());
    const std::optional<IdDeclaracao> id = declaracao();
    if (!id) {
        return;
    }
    atualizarLegenda();
    bool ativada = false;
    if (pendencia != nullptr) {
        try {
            ficha->AtivarPendencia(m_hostFicha, *id, *pendencia);
            ativada = true;
        } catch (const Excecao& e) {
            // A field the form does not know: the form is shown as on a plain click.
            TratadorExcecoes::mostrarNaoTratada(e.mensagem());
        }
    }
    if (!ativada || ficha->isHidden()) {
        ficha->Ativar(m_hostFicha, *id);
    }
    MostrarTituloFicha(ficha->Titulo());
    connect(ficha, &TFrameGenerico::controleAtivoMudou, m_timerControleAtivo, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
}

void TFMPrincipal::reconstruirMenuFichas(QTreeWidgetItem* item) {
    QTreeWidgetItem* pai = item->parent();
    if (!m_paiMenuFichasDefinido || pai != m_paiMenuFichas) {
        m_paiMenuFichas = pai;
        m_paiMenuFichasDefinido = true;
        m_menuFichas->clear();
        if (pai != nullptr) {
            for (int i = 0; i < pai->childCount(); ++i) {
                const QString texto = pai->child(i)->text(0);
                QAction* a = m_menuFichas->addAction(QString(texto).replace(u'&', QStringLiteral("&&")));
                connect(a, &QAction::triggered, this, [this, texto] { comando([this, texto] { IrParaFicha(texto); }); });
            }
        }
    }
    m_menuFichas->menuAction()->setVisible(pai != nullptr);
}

void TFMPrincipal::atualizarNavegacao(QTreeWidgetItem* item) {
    QAction* anterior = acao(QStringLiteral("tbAnterior"));
    QAction* proximo = acao(QStringLiteral("tbProximo"));
    habilitar(anterior, true);
    habilitar(proximo, true);
    const QList<QTreeWidgetItem*> nos = nosEmOrdem();
    const qsizetype posicao = nos.indexOf(item);
    if (posicao == 1) {
        habilitar(anterior, false);
    } else if (posicao == nos.size() - 1) {
        habilitar(proximo, false);
    }
}

void TFMPrincipal::fichaAnterior() {
    if (!m_id || m_noAtual == nullptr) {
        return;
    }
    QTreeWidgetItem* primeiro = m_arvore->topLevelItem(0);
    QTreeWidgetItem* no = noAnterior(m_noAtual);
    while (no != nullptr && fichaDoNo(no) == nullptr && no != primeiro) {
        no = noAnterior(no);
    }
    if (no != nullptr && no != primeiro) {
        selecionarNo(no);
    }
}

void TFMPrincipal::proximaFicha() {
    if (!m_id || m_noAtual == nullptr) {
        return;
    }
    QTreeWidgetItem* no = proximoNo(m_noAtual);
    while (no != nullptr && fichaDoNo(no) == nullptr && proximoNo(no) != nullptr) {
        no = proximoNo(no);
    }
    if (no != nullptr && fichaDoNo(no) != nullptr) {
        selecionarNo(no);
    }
}

QList<QAction*> TFMPrincipal::listaAnteriores() {
    m_menuAnterior->clear();
    for (QTreeWidgetItem* no = m_noAtual; no != nullptr; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int indice = pai != nullptr ? pai->indexOfChild(no) : m_arvore->indexOfTopLevelItem(no);
        for (int i = indice - 1; i >= 0; --i) {
            const QString texto = (pai != nullptr ? pai->child(i) : m_arvore->topLevelItem(i))->text(0);
            QAction* a = m_menuAnterior->addAction(QString(texto).replace(u'&', QStringLiteral("&&")));
            connect(a, &QAction::triggered, this, [this, texto] { comando([this, texto] { IrParaFicha(texto); }); });
        }
    }
    return m_menuAnterior->actions();
}

QList<QAction*> TFMPrincipal::listaProximas() {
    m_menuProximo->clear();
    for (QTreeWidgetItem* no = m_noAtual; no != nullptr; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int indice = pai != nullptr ? pai->indexOfChild(no) : m_arvore->indexOfTopLevelItem(no);
        const int total = pai != nullptr ? pai->childCount() : m_arvore->topLevelItemCount();
        for (int i = indice + 1; i < total; ++i) {
            const QString texto = (pai != nullptr ? pai->child(i) : m_arvore->topLevelItem(i))->text(0);
            QAction* a = m_menuProximo->addAction(QString(texto).replace(u'&', QStringLiteral("&&")));
            connect(a, &QAction::triggered, this, [this, texto] { comando([this, texto] { IrParaFicha(texto); }); });
        }
    }
    return m_menuProximo->actions();
}

QTreeWidgetItem* TFMPrincipal::LocalizarFicha(const QString& titulo) const {
    const bool peloFormulario = titulo == u"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior" ||
                                (!titulo.contains(u"Exterior") && !titulo.contains(u"Brasil"));
    for (QTreeWidgetItem* item : nosEmOrdem()) {
        if (peloFormulario) {
            const TFrameGenerico* ficha = fichaDoNo(item);
            if (ficha != nullptr && ficha->Titulo() == titulo) {
                return item;
            }
        } else if (item->text(0) == titulo) {
            return item;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Title strip and window state

void TFMPrincipal::MostrarTituloFicha(const QString& titulo) {
    m_faixaTitulo->setText(titulo);
    m_faixaTitulo->setAutoFillBackground(true);
    QPalette paleta = m_faixaTitulo->palette();
    paleta.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    m_faixaTitulo->setPalette(paleta);
    m_faixaTitulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_faixaTitulo->setLineWidth(1);
    if (auto* moldura = qobject_cast<QFrame*>(m_painelDireito)) {
        moldura->setFrameStyle(QFrame::Box | QFrame::Plain);
        moldura->setLineWidth(1);
    }
}

void TFMPrincipal::limparTituloFicha() {
    m_faixaTitulo->setText(QString());
    m_faixaTitulo->setAutoFillBackground(false);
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
    setWindowTitle(QStringLiteral("ZORB2003 ") + m_id->cpfFormatado() + u' ' + m_id->nome());
}

void TFMPrincipal::AtualizarComandosDeclaracao() {
    const bool aberta = m_id.has_value();
    m_paginas->setCurrentWidget(aberta ? static_cast<QWidget*>(m_divisor) : m_fundo);
    m_menuPreenchimento->menuAction()->setVisible(aberta);
    for (const char16_t* nome : {u"miFechar", u"miPendencias", u"tbAnterior", u"tbProximo", u"miMostrarTreeView",
                                 u"miConverter"}) {
        habilitar(QString::fromUtf16(nome), aberta);
    }
    if (aberta) {
        const bool completa = m_id->completa();
        acao(QStringLiteral("miCompleta"))->setVisible(completa);
        acao(QStringLiteral("miSimplificada"))->setVisible(!completa);
        habilitar(QStringLiteral("miCarneLeao"), completa);
        acao(QStringLiteral("miConverter"))
            ->setText(completa ? QStringLiteral("Converter declaração para Simplificada")
                               : QStringLiteral("Converter declaração  para Completa"));
        atualizarLegenda();
        m_menuFichas->menuAction()->setVisible(true);
    } else {
        habilitar(QStringLiteral("miCarneLeao"), false);
        atualizarLegenda();
        limparTituloFicha();
        m_menuFichas->clear();
        m_menuFichas->menuAction()->setVisible(false);
        m_paiMenuFichasDefinido = false;
    }
}

void TFMPrincipal::AtualizarComandosCadastro() {
    const auto ids = m_fachada->listarIdDeclaracoes();
    const bool alguma = ids && ids->quantidade() > 0;
    for (const char16_t* nome : {u"miAbrir", u"miExcluir", u"miGravar", u"miPrintDeclaracao", u"miPrintDarf",
                                 u"miPreparar"}) {
        habilitar(QString::fromUtf16(nome), alguma);
    }
    if (alguma) {
        habilitar(QStringLiteral("miImprimir"), true);
    }
}

void TFMPrincipal::atualizarAtivacao() {
    if (m_atualizandoAtivacao) {
        return;
    }
    const Marcador marca(m_atualizandoAtivacao, true);
    if (m_id && m_fichaAtual && fichaDoNo(m_noAtual) != nullptr) {
        m_fichaAtual->Atualizar();
    }
    AtualizarComandosCadastro();
}

void TFMPrincipal::trazerParaFrente() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void TFMPrincipal::encerrarSemPerguntar() {
    m_encerrando = true;
    QTimer::singleShot(0, this, [this] {
        close();
        QCoreApplication::exit(1);
    });
}

// ---------------------------------------------------------------------------------------------
// Tree and pending-issue panel toggles

void TFMPrincipal::MostrarRelacaoFichas(int largura) {
    QAction* a = acao(QStringLiteral("miMostrarTreeView"));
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
        m_divisor->setSizes({largura, qMax(total - largura, 1)});
    }
}

void TFMPrincipal::alternarArvore(bool mostrar) {
    if (mostrar) {
        MostrarRelacaoFichas(0);
        return;
    }
    if (TMsgErro::ConfirmarOkCancelar(kEscondeArvore) != BotaoDialogo::Ok) {
        acao(QStringLiteral("miMostrarTreeView"))->setChecked(true);
        return;
    }
    MostrarRelacaoFichas(-1);
}

void TFMPrincipal::MostrarPainelPendencias(int altura) {
    if (altura < 0) {
        m_painelPendencias->hide();
        return;
    }
    m_painelPendencias->show();
    const QList<int> tamanhos = m_divisorPendencias->sizes();
    const int total = tamanhos.value(0) + tamanhos.value(1);
    const int h = altura > 0 ? altura : (tamanhos.value(1) > 0 ? tamanhos.value(1) : kAlturaPendencias);
    if (total > h) {
        m_divisorPendencias->setSizes({total - h, h});
    }
}

bool TFMPrincipal::pendenciasNaJanela() const { return acao(QStringLiteral("miMostrarPendencia"))->isChecked(); }

void TFMPrincipal::alternarPendenciasNaJanela(bool ativar) {
    acao(QStringLiteral("miMostrarPendencia"))->setChecked(ativar);
    if (ativar) {
        VerificarPendencias();
        return;
    }
    MostrarPainelPendencias(-1);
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
    if (m_janelaPendencias == nullptr) {
        m_janelaPendencias = new TfmPendencia(this);
    }
    return m_janelaPendencias;
}

void TFMPrincipal::VerificarPendencias() {
    if (!m_id) {
        return;
    }
    const Marcador gancho(m_ganchoAtivo, false);
    const Marcador verificando(m_verificando, true);
    CursorEspera espera;
    const std::optional<IdDeclaracao> id = declaracao();
    TfmPendencia* janela = janelaDePendencias();
    janela->Verificar(*id);
    TClasseStr::registrarLog(QStringLiteral("Verificando pendências de ") + id->cpfFormatado());
    if (pendenciasNaJanela()) {
        MostrarPainelPendencias(0);
        if (TPanelLink* painel = janela->MostrarLista(*id, this, true)) {
            if (painel->parentWidget() != m_painelPendencias) {
                m_painelPendencias->layout()->addWidget(painel);
            }
            painel->show();
        }
    } else {
        janela->MostrarLista(*id, this, false);
    }
    if (m_fichaAtual && !m_fichaAtual->Desativado()) {
        m_fichaAtual->Atualizar();
    }
}

void TFMPrincipal::IrParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    const Marcador gancho(m_ganchoAtivo, false);
    try {
        if (m_id) {
            if (!confirmarCampo()) {
                return;
            }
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
        QTreeWidgetItem* item = LocalizarFicha(pendencia.ficha);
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
    if (!m_ganchoAtivo || m_verificando || !m_id || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    if (foco != nullptr) {
        TClasseStr::registrarLog(foco->objectName());
    }
    TPanelLink* painel = m_janelaPendencias != nullptr ? m_janelaPendencias->painel() : nullptr;
    const TFrameGenerico* doNo = fichaDoNo(m_noAtual);
    if (painel == nullptr || painel->parentWidget() != m_painelPendencias || doNo == nullptr ||
        !pendenciasNaJanela() || foco == nullptr) {
        return;
    }
    try {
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
        try {
            SelecionarDeclaracao(std::nullopt);
        } catch (...) {
            if (!m_encerrando) {
                TratadorExcecoes::tratar(std::current_exception());
            }
        }
    }
    if (m_janelaPendencias != nullptr) {
        m_janelaPendencias->close();
    }
    m_ini.reset();
    evento->accept();
}

void TFMPrincipal::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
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
        FormatosRegionais::aplicar();
    }
}

bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::FocusIn && objeto == m_arvore && m_arvore->currentItem() != nullptr) {
        TClasseStr::registrarLog(QStringLiteral("OnEnter do tree-view - Item selecionado: ") +
                                 m_arvore->currentItem()->text(0));
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) {
        return QMainWindow::eventFilter(objeto, evento);
    }
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (widget == nullptr || widget->window() != this || QApplication::activeModalWidget() != nullptr) {
        return QMainWindow::eventFilter(objeto, evento);
    }
    // A key goes through the filter once for each widget it travels to: only the first is handled.
    QWidget* foco = QApplication::focusWidget();
    if (widget != (foco != nullptr ? foco : static_cast<QWidget*>(this))) {
        return QMainWindow::eventFilter(objeto, evento);
    }
    bool consumir = false;
    aoTeclar(static_cast<QKeyEvent*>(evento), tipo == QEvent::KeyRelease, consumir);
    return consumir || QMainWindow::eventFilter(objeto, evento);
}

void TFMPrincipal::aoTeclar(QKeyEvent* tecla, bool soltou, bool& consumir) {
    const int codigo = tecla->key();
    const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;

    if (codigo == Qt::Key_F5 && modificadores == Qt::NoModifier) {
        consumir = true;
        if (soltou && !tecla->isAutoRepeat()) {
            comando([this] { VerificarPendencias(); });
        }
        return;
    }
    if (soltou) {
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    if ((codigo == Qt::Key_Return || codigo == Qt::Key_Enter) && modificadores == Qt::NoModifier) {
        if (qobject_cast<QAbstractItemView*>(foco) == nullptr) {
            consumir = true;
            focusNextPrevChild(true);
        }
        return;
    }
    if (codigo == Qt::Key_Tab && modificadores == Qt::NoModifier) {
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
        default:
            return;
        }
        consumir = true;
        try {
            gancho();
        } catch (...) {
            TratadorExcecoes::tratar(std::current_exception());
        }
    }
}
