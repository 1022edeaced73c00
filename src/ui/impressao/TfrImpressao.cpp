/*
 * Runs the print dialog for declarations and Darfs as a stack of pages: the contributor list, the
 * parts of a declaration, the Darf quotas, and a notice shown while printing. executar builds the
 * dialog and shows it only when iniciar succeeds; a declaration given at construction, or a single
 * one picked from the list, moves to the parts or quotas page, while several picked are printed at
 * once by imprimirVarias. Every print takes an output from criarSaida, prints through
 * ImpressaoDeclaracao and ends in terminar, which closes the dialog on success or returns to a
 * page for another try. m_aberta tells fecharDeclaracaoEscolhida whether the declaration was
 * opened only for printing.
 */
#include "ui/impressao/TfrImpressao.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "reports/DadosDarf.h"
#include "reports/DestinoImpressao.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/QuadrosImpressao.h"
#include "reports/SaidaImpressao.h"
#include "reports/SrVisible.h"
#include "ui/dialogos/BotoesIndisponiveis.h"
#include "ui/dialogos/CursorEspera.h"
#include "ui/dialogos/JanelasModais.h"
#include "ui/dialogos/TfrListaIdDeclaracoes.h"
#include "ui/impressao/EscolhaSaida.h"
#include "ui/principal/TratadorExcecoes.h"
#include "util/CatalogoMensagens.h"
#include "util/TMsgErro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Shown once by iniciar, before anything else, when the mode is DarfCodigoBarras.
const QString TfrImpressao::AvisoCodigoBarras =
    u"O Darf com código de barras somente poderá ser impresso para pagamento da primeira quota ou quota única. "
    u"Este Darf somente poderá ser utilizado para pagamento dentro do prazo legal.\r"
    u"ATENÇÃO : Para a impressão do Darf é necessário que o \"driver\" de impressão configurado seja EXATAMENTE o "
    u"da impressora em uso."_s;
// Shown in Darf mode only when more than one quota is printable; imprimirVarias shows it at most
// once per run.
const QString TfrImpressao::AvisoSelic =
    u"O pagamento da 1ª quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas demais "
    u"quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2003 até o mês "
    u"anterior ao do pgto e 1% no mês do pgto."_s;
const QString TfrImpressao::SelecioneContribuintes = u"Selecione os contribuintes cujos dados deseja imprimir !"_s;
const QString TfrImpressao::SelecioneOQueImprimir = u"Selecione o que deseja imprimir"_s;
const QString TfrImpressao::FimImpressao = u"Fim da impressão."_s;
const QString TfrImpressao::NaoExisteDarf = u"Não existe Darf a ser impresso"_s;
const QString TfrImpressao::FalhaCodigoBarras = u"Não foi possivel imprimir o Darf com código de barras"_s;

namespace {

// Legend i labels cbQuotas[i]; criarPaginaQuotas indexes this array up to cbQuotas.size().
const char16_t* const LegendasQuotas[] = {u"Primeira quota ou quota única", u"Segunda quota", u"Terceira quota",
                                           u"Quarta quota",                  u"Quinta quota",  u"Sexta quota"};

FachadaZORB& fachada() { return *FabricaZORB::obterFachada(); }

// The dialog's messages are shown as they are written, with the dialog's help context.
void mostrar(const QString& texto, TipoDialogo tipo, int contexto) {
    TMsgErro::MostrarDialogo(texto, {}, contexto, BotaoDialogo::Ok, tipo);
}

// A "Marcar/desmarcar" box: checks every enabled box of its group, or unchecks every box of it.
void ligarMarcarTodos(QCheckBox* marcar, const std::function<QList<QCheckBox*>()>& caixas) {
    QObject::connect(marcar, &QCheckBox::toggled, marcar, [caixas](bool marcado) {
        for (QCheckBox* caixa : caixas()) {
            if (!marcado || caixa->isEnabled()) {
                caixa->setChecked(marcado);
            }
        }
    });
}

QLabel* titulo(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    return rotulo;
}

} // namespace

TfrImpressao::TfrImpressao(ModoImpressao modo, std::optional<IdDeclaracao> id, QWidget* parent)
    : QDialog(parent), m_modo(modo), m_id(std::move(id)), m_aberta(m_id.has_value()) {
    setObjectName(u"TfrImpressao"_s);
    setWindowTitle(u"ZORB2003 Impressão"_s);
    setModal(true);

    lbTopo = new QLabel(this);
    lbTopo->setObjectName(u"lbTopo"_s);
    lbTopo->setText(u"Selecione os contribuintes cujos dados deseja imprimir."_s);

    paginas = new QStackedWidget(this);
    paginas->setObjectName(u"paginas"_s);
    pgLista = criarPaginaLista();
    pgDeclaracao = criarPaginaDeclaracao();
    pgQuotas = criarPaginaQuotas();
    pgImprimindo = criarPaginaImprimindo();
    // Page order only matters for the notice page inside the parts page; these pages are always
    // chosen by pointer.
    for (QWidget* p : {pgLista, pgDeclaracao, pgQuotas, pgImprimindo}) {
        paginas->addWidget(p);
    }

    btOk = new QPushButton(u"&OK"_s, this);
    btOk->setObjectName(u"btOk"_s);
    btImprimir = new QPushButton(u"&Imprimir"_s, this);
    btImprimir->setObjectName(u"btImprimir"_s);
    btCancelar = new QPushButton(u"&Cancelar"_s, this);
    btCancelar->setObjectName(u"btCancelar"_s);
    btAjuda = botaoIndisponivel(u"&Ajuda"_s, Indisponivel::Ajuda, this);
    btAjuda->setObjectName(u"btAjuda"_s);
    // OK confirms the list; Imprimir prints whatever page is current.
    connect(btOk, &QPushButton::clicked, this, &TfrImpressao::confirmarLista);
    connect(btImprimir, &QPushButton::clicked, this, &TfrImpressao::imprimir);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btOk, btImprimir, btCancelar, btAjuda}) {
        botoes->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbTopo);
    layout->addWidget(paginas, 1);
    layout->addWidget(criarDestino());
    layout->addLayout(botoes);

    // Imprimir stays hidden until fixarIdentidade swaps it in for OK.
    btImprimir->setVisible(false);
    btOk->setDefault(true);
    paginas->setCurrentWidget(pgLista);
    resize(560, 480);
}

TfrImpressao::~TfrImpressao() = default;

int TfrImpressao::contextoAjuda() const {
    // DarfCodigoBarras shares the Darf help context.
    return m_modo == ModoImpressao::Declaracao ? ContextoDeclaracao : ContextoDarf;
}

QWidget* TfrImpressao::criarPaginaLista() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName(u"pgLista"_s);
    lista = new TfrListaIdDeclaracoes(TfrListaIdDeclaracoes::Selecao::Multipla, true, pagina);
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lista);
    // Activating a row confirms the list as OK does.
    connect(lista, &TfrListaIdDeclaracoes::linhaAtivada, this, &TfrImpressao::confirmarLista);
    return pagina;
}

QWidget* TfrImpressao::criarPaginaDeclaracao() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName(u"pgDeclaracao"_s);
    rbToda = new QRadioButton(u"Toda a declaração"_s, pagina);
    rbToda->setObjectName(u"rbToda"_s);
    rbPartes = new QRadioButton(u"Partes da declaração"_s, pagina);
    rbPartes->setObjectName(u"rbPartes"_s);
    rbToda->setChecked(true);
    auto* grupo = new QButtonGroup(pagina);
    grupo->addButton(rbToda);
    grupo->addButton(rbPartes);

    // Below the choice: the notice for the whole declaration, the parts for parts of it.
    auto* conteudo = new QStackedWidget(pagina);
    auto* aviso = new QLabel(u"Atenção: A impressão dos Demonstrativos de Ganho de Capital e de Moeda Estrangeira "
                             u"pode ser obtida nos respectivos programas"_s,
                             pagina);
    aviso->setWordWrap(true);
    aviso->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    conteudo->addWidget(aviso);

    pgPartes = new QWidget(pagina);
    pgPartes->setObjectName(u"pgPartes"_s);
    gbDeclaracao = new QGroupBox(u"DECLARAÇÃO"_s, pgPartes);
    cbMarcarDeclaracao = new QCheckBox(u"Marcar/desmarcar todos os quadros"_s, gbDeclaracao);
    cbMarcarDeclaracao->setObjectName(u"cbMarcarDeclaracao"_s);
    // The lambda reads quadrosDeclaracao when the box toggles, so it follows each rebuild.
    ligarMarcarTodos(cbMarcarDeclaracao, [this] { return quadrosDeclaracao; });

    auto* gbResumo = new QGroupBox(u"RESUMO"_s, pgPartes);
    cbResumo = new QCheckBox(u"Resumo"_s, gbResumo);
    cbResumo->setObjectName(u"cbResumo"_s);
    auto* layoutResumo = new QVBoxLayout(gbResumo);
    layoutResumo->addWidget(cbResumo);

    auto* gbDemonstrativos = new QGroupBox(u"DEMONSTRATIVOS"_s, pgPartes);
    for (const DemonstrativoEscolhido& d : QuadrosImpressao::demonstrativos()) {
        auto* caixa = new QCheckBox(d.legenda, gbDemonstrativos);
        caixa->setObjectName(u"cb_"_s + d.chave);
        (d.tipo == Demonstrativos::Tipo::RendaVariavel ? cbRendaVariavel
         : d.tipo == Demonstrativos::Tipo::RuralBrasil ? cbRuralBrasil
                                                       : cbRuralExterior) = caixa;
    }
    cbMarcarDemonstrativos = new QCheckBox(u"Marcar/desmarcar todos"_s, gbDemonstrativos);
    cbMarcarDemonstrativos->setObjectName(u"cbMarcarDemonstrativos"_s);
    ligarMarcarTodos(cbMarcarDemonstrativos,
                     [this] { return QList<QCheckBox*>{cbRendaVariavel, cbRuralBrasil, cbRuralExterior}; });
    auto* layoutDemonstrativos = new QVBoxLayout(gbDemonstrativos);
    for (QCheckBox* c : {cbRendaVariavel, cbRuralBrasil, cbRuralExterior, cbMarcarDemonstrativos}) {
        layoutDemonstrativos->addWidget(c);
    }
    layoutDemonstrativos->addStretch();

    auto* direita = new QVBoxLayout;
    direita->addWidget(gbResumo);
    direita->addWidget(gbDemonstrativos, 1);
    auto* layoutPartes = new QHBoxLayout(pgPartes);
    layoutPartes->setContentsMargins(0, 0, 0, 0);
    layoutPartes->addWidget(gbDeclaracao, 3);
    layoutPartes->addLayout(direita, 2);
    conteudo->addWidget(pgPartes);

    connect(rbPartes, &QRadioButton::toggled, conteudo,
            [conteudo, this](bool partes) { conteudo->setCurrentWidget(partes ? pgPartes : conteudo->widget(0)); });

    auto* escolha = new QGroupBox(u"SELEÇÃO DE IMPRESSÃO"_s, pagina);
    auto* layoutEscolha = new QVBoxLayout(escolha);
    layoutEscolha->addWidget(new QLabel(u"Selecione o que você deseja imprimir:"_s, escolha));
    auto* radios = new QHBoxLayout;
    radios->addWidget(rbToda);
    radios->addWidget(rbPartes);
    radios->addStretch();
    layoutEscolha->addLayout(radios);

    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(escolha);
    layout->addWidget(conteudo, 1);
    return pagina;
}

// Rebuilds the declaration's boxes for the complete or simplified form. The old boxes and layout
// are deleted first; deleting a layout leaves its widgets, so cbMarcarDeclaracao survives and is
// added to the new layout. m_completa is kept for selecao.
void TfrImpressao::montarQuadros(bool completa) {
    qDeleteAll(quadrosDeclaracao);
    quadrosDeclaracao.clear();
    delete gbDeclaracao->layout();
    m_completa = completa;
    auto* layout = new QVBoxLayout(gbDeclaracao);
    for (const QuadroImpressao& parte : QuadrosImpressao::daDeclaracao(completa)) {
        auto* caixa = new QCheckBox(parte.legenda, gbDeclaracao);
        caixa->setObjectName(u"cb_"_s + parte.chave);
        caixa->setProperty("chave", parte.chave);
        quadrosDeclaracao << caixa;
        layout->addWidget(caixa);
    }
    layout->addWidget(cbMarcarDeclaracao);
    layout->addStretch();
    // Tab goes down the boxes as they are shown: the parts, then the summary and the statements.
    QList<QWidget*> ordem{rbPartes};
    ordem.append(QList<QWidget*>(quadrosDeclaracao.begin(), quadrosDeclaracao.end()));
    ordem << cbMarcarDeclaracao << cbResumo << cbRendaVariavel << cbRuralBrasil << cbRuralExterior
          << cbMarcarDemonstrativos;
    // Each widget is chained to the one after it, starting from rbPartes.
    for (qsizetype i = 1; i < ordem.size(); ++i) {
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    }
}

QWidget* TfrImpressao::criarPaginaQuotas() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName(u"pgQuotas"_s);
    auto* grupo = new QGroupBox(u"IMPRESSÃO DE DARF"_s, pagina);
    auto* layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addWidget(new QLabel(u"Selecione as quotas a serem impressas:"_s, grupo));
    cbTodasQuotas = new QCheckBox(u"Todas as quotas"_s, grupo);
    cbTodasQuotas->setObjectName(u"cbTodasQuotas"_s);
    layoutGrupo->addWidget(cbTodasQuotas);
    for (std::size_t i = 0; i < cbQuotas.size(); ++i) {
        cbQuotas[i] = new QCheckBox(QString::fromUtf16(LegendasQuotas[i]), grupo);
        // Names are numbered from 1: cbQuota1 for index 0.
        cbQuotas[i]->setObjectName(u"cbQuota%1"_s.arg(i + 1));
        layoutGrupo->addWidget(cbQuotas[i]);
    }
    layoutGrupo->addStretch();
    ligarMarcarTodos(cbTodasQuotas, [this] { return QList<QCheckBox*>(cbQuotas.begin(), cbQuotas.end()); });
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grupo);
    return pagina;
}

QWidget* TfrImpressao::criarPaginaImprimindo() {
    auto* pagina = new QWidget(this);
    pagina->setObjectName(u"pgImprimindo"_s);
    auto* rotulo = titulo(u"Imprimindo..."_s, pagina);
    rotulo->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(rotulo);
    return pagina;
}

QWidget* TfrImpressao::criarDestino() {
    auto* grupo = new QGroupBox(u"Destino da impressão"_s, this);
    // Without a default printer the printer option is disabled, PDF is checked and the explanation
    // is shown.
    const bool haImpressora = DestinoImpressao::haImpressoraPadrao();
    rbImpressora = new QRadioButton(haImpressora ? u"Impressora padrão (%1)"_s.arg(DestinoImpressao::descricaoImpressora())
                                                 : u"Impressora padrão"_s,
                                    grupo);
    rbImpressora->setObjectName(u"rbImpressora"_s);
    rbPdf = new QRadioButton(u"Arquivo PDF"_s, grupo);
    rbPdf->setObjectName(u"rbPdf"_s);
    auto* botoes = new QButtonGroup(grupo);
    botoes->addButton(rbImpressora);
    botoes->addButton(rbPdf);
    lbSemImpressora = new QLabel(
        u"Não há impressora instalada neste computador: a impressão será gravada em um arquivo PDF."_s, grupo);
    lbSemImpressora->setObjectName(u"lbSemImpressora"_s);
    lbSemImpressora->setWordWrap(true);
    rbImpressora->setEnabled(haImpressora);
    (haImpressora ? rbImpressora : rbPdf)->setChecked(true);
    lbSemImpressora->setVisible(!haImpressora);
    auto* layout = new QGridLayout(grupo);
    layout->addWidget(rbImpressora, 0, 0);
    layout->addWidget(rbPdf, 0, 1);
    layout->addWidget(lbSemImpressora, 1, 0, 1, 2);
    return grupo;
}

// ---- Steps ----

void TfrImpressao::executar(QWidget* pai, ModoImpressao modo, const std::optional<IdDeclaracao>& id) {
    // The dialog lives on the stack for the call; a false from iniciar means it already told the
    // user or closed, so it is not shown.
    TfrImpressao dialogo(modo, id, pai);
    if (dialogo.iniciar()) {
        JanelasModais::exibir(dialogo);
    }
}

// With an id the dialog goes straight to its page; otherwise the list is loaded. Any exception
// goes to TratadorExcecoes and returns false, so executar does not show the dialog.
bool TfrImpressao::iniciar() {
    try {
        if (m_modo == ModoImpressao::DarfCodigoBarras) {
            mostrar(AvisoCodigoBarras, TipoDialogo::Aviso, contextoAjuda());
        }
        if (m_id) {
            return fixarIdentidade(*m_id);
        }
        lista->carregar();
        paginas->setCurrentWidget(pgLista);
        lista->lista()->setFocus();
        return true;
    } catch (...) {
        TratadorExcecoes::tratar(std::current_exception());
        return false;
    }
}

// Swaps OK for an enabled, default Imprimir. Declaration mode builds the boxes for the form
// id.completa() tells and always succeeds; the Darf modes return mostrarQuotas, whose false means
// no Darf exists.
bool TfrImpressao::fixarIdentidade(const IdDeclaracao& id) {
    m_id = id;
    lbTopo->setText(u"CPF selecionado: "_s + id.cpfFormatado());
    btOk->setVisible(false);
    btImprimir->setVisible(true);
    btImprimir->setEnabled(true);
    btImprimir->setDefault(true);
    if (m_modo == ModoImpressao::Declaracao) {
        montarQuadros(id.completa());
        rbToda->setChecked(true);
        paginas->setCurrentWidget(pgDeclaracao);
        rbToda->setFocus();
        return true;
    }
    return mostrarQuotas();
}

int TfrImpressao::quotasAImprimir(const Declaracao& declaracao) const {
    // A negative count is taken as 0, and the barcode mode caps it at 1. Example: 3 quotas give 3
    // in Darf mode and 1 in barcode mode.
    const int n = std::max(declaracao.numeroQuotasEfetivo(), 0);
    // The barcode form is for the first or single quota only.
    return m_modo == ModoImpressao::DarfCodigoBarras ? std::min(n, 1) : n;
}

bool TfrImpressao::mostrarQuotas() {
    // The declaration is read only for its quota count and closed at once when opened here.
    m_quotas = quotasAImprimir(*fachada().recuperarDeclaracao(*m_id));
    fecharDeclaracaoEscolhida();
    for (std::size_t i = 0; i < cbQuotas.size(); ++i) {
        cbQuotas[i]->setChecked(false);
        // The first m_quotas boxes are enabled, or all of them when there are at least as many
        // quotas as boxes. Example: 2 quotas enable boxes 1 and 2 only.
        cbQuotas[i]->setEnabled(m_quotas >= static_cast<int>(cbQuotas.size()) || static_cast<int>(i) < m_quotas);
    }
    cbTodasQuotas->setChecked(false);
    cbTodasQuotas->setEnabled(m_quotas > 0);
    paginas->setCurrentWidget(pgQuotas);
    // With no quota the dialog closes itself and iniciar or confirmarLista receives false.
    if (m_quotas == 0) {
        btImprimir->setEnabled(false);
        mostrar(NaoExisteDarf, TipoDialogo::Informacao, contextoAjuda());
        done(QDialog::Rejected);
        return false;
    }
    cbQuotas[0]->setFocus();
    if (m_modo == ModoImpressao::Darf && m_quotas > 1) {
        TMsgErro::MostrarDialogo(AvisoSelic, {}, ContextoDarf, BotaoDialogo::Ok | BotaoDialogo::Ajuda,
                                 TipoDialogo::Aviso);
    }
    return true;
}

// No selection warns and keeps the page; one selection moves to its page, closing the dialog when
// there is nothing to print; several are printed at once. An exception closes a declaration opened
// here, is handled, and rejects the dialog.
void TfrImpressao::confirmarLista() {
    try {
        const QList<IdDeclaracao> selecionadas = lista->selecionadas();
        if (selecionadas.isEmpty()) {
            mostrar(SelecioneContribuintes, TipoDialogo::Aviso, contextoAjuda());
            return;
        }
        if (selecionadas.size() == 1) {
            if (!fixarIdentidade(selecionadas.front())) {
                done(QDialog::Rejected);
            }
            return;
        }
        imprimirVarias(selecionadas);
    } catch (...) {
        fecharDeclaracaoEscolhida();
        TratadorExcecoes::tratar(std::current_exception());
        done(QDialog::Rejected);
    }
}

void TfrImpressao::imprimir() {
    // Nothing to print before a declaration is fixed; the list page and the printing page do
    // nothing either.
    if (!m_id) {
        return;
    }
    QWidget* pagina = paginas->currentWidget();
    try {
        if (pagina == pgQuotas) {
            imprimirDarf();
        } else if (pagina == pgDeclaracao) {
            imprimirDeclaracao();
        }
    } catch (...) {
        fecharDeclaracaoEscolhida();
        // The page is restored because the print may already have switched to the printing notice.
        paginas->setCurrentWidget(pagina);
        TratadorExcecoes::tratar(std::current_exception());
        done(QDialog::Rejected);
    }
}

// Collects the chave of each checked part plus the summary's chave for the current form, and lets
// QuadrosImpressao turn them into the parts to show.
SrVisible TfrImpressao::selecao() const {
    QStringList marcadas;
    for (const QCheckBox* caixa : quadrosDeclaracao) {
        if (caixa->isChecked()) {
            marcadas << caixa->property("chave").toString();
        }
    }
    if (cbResumo->isChecked()) {
        marcadas << QuadrosImpressao::resumo(m_completa).chave;
    }
    return QuadrosImpressao::selecao(m_completa, marcadas);
}

void TfrImpressao::imprimirDeclaracao() {
    FachadaZORB& f = fachada();
    if (rbToda->isChecked()) {
        // The whole declaration prints in one call; a cancelled PDF choice leaves the page
        // unchanged and prints nothing.
        const std::unique_ptr<SaidaImpressao> saida = criarSaida(ImpressaoDeclaracao::nomeDocumento(*m_id));
        if (!saida) {
            return;
        }
        mostrarImprimindo();
        CursorEspera espera;
        const bool impresso = ImpressaoDeclaracao::imprimirTudo(*saida, f, *m_id);
        fecharDeclaracaoEscolhida();
        terminar(*saida, impresso);
        return;
    }
    // Checked parts and the summary are counted together; demonstratives are gathered apart, in
    // the fixed order rural Brazil, rural abroad, variable income, whatever their order on screen.
    int marcados = 0;
    for (const QCheckBox* caixa : quadrosDeclaracao) {
        marcados += caixa->isChecked() ? 1 : 0;
    }
    marcados += cbResumo->isChecked() ? 1 : 0;
    QList<Demonstrativos::Tipo> demonstrativos;
    for (const auto& [caixa, tipo] : {std::pair{cbRuralBrasil, Demonstrativos::Tipo::RuralBrasil},
                                      std::pair{cbRuralExterior, Demonstrativos::Tipo::RuralExterior},
                                      std::pair{cbRendaVariavel, Demonstrativos::Tipo::RendaVariavel}}) {
        if (caixa->isChecked()) {
            demonstrativos << tipo;
        }
    }
    if (marcados == 0 && demonstrativos.isEmpty()) {
        mostrar(SelecioneOQueImprimir, TipoDialogo::Aviso, contextoAjuda());
        return;
    }
    const SrVisible partes = selecao();
    const std::unique_ptr<SaidaImpressao> saida = criarSaida(ImpressaoDeclaracao::nomeDocumento(*m_id));
    if (!saida) {
        return;
    }
    mostrarImprimindo();
    CursorEspera espera;
    // With no part checked only the demonstratives print. The first Falhou stops the loop; any
    // other result counts as printed.
    bool impresso = marcados == 0 || ImpressaoDeclaracao::imprimirDeclaracao(*saida, f, *m_id, &partes);
    for (const Demonstrativos::Tipo tipo : demonstrativos) {
        if (!impresso) {
            break;
        }
        impresso = ImpressaoDeclaracao::imprimirDemonstrativo(*saida, f, *m_id, tipo) !=
                   ImpressaoDeclaracao::Resultado::Falhou;
    }
    fecharDeclaracaoEscolhida();
    terminar(*saida, impresso);
}

void TfrImpressao::imprimirDarf() {
    FachadaZORB& f = fachada();
    const auto declaracao = f.recuperarDeclaracao(*m_id);
    // The minimum is checked before the quotas are read, so a declaration below it asks nothing
    // more.
    const bool permitido = declaracao->quotaPermiteDARF();
    if (!permitido) {
        fecharDeclaracaoEscolhida();
        mostrar(CatalogoMensagens::DARFMinimo.toString(), TipoDialogo::Informacao, contextoAjuda());
        return;
    }
    QList<int> escolhidas;
    // Only quotas up to m_quotas and within the box array are read, so a checked box beyond the
    // printable count is ignored.
    for (int q = 1; q <= m_quotas && q <= static_cast<int>(cbQuotas.size()); ++q) {
        if (cbQuotas[static_cast<std::size_t>(q - 1)]->isChecked()) {
            escolhidas << q;
        }
    }
    if (escolhidas.isEmpty()) {
        fecharDeclaracaoEscolhida();
        mostrar(SelecioneOQueImprimir, TipoDialogo::Aviso, contextoAjuda());
        return;
    }
    // Every quota is taken before anything prints, so a refusal prints nothing.
    std::vector<DadosDarf> darfs;
    for (const int q : escolhidas) {
        darfs.push_back(DadosDarf::daDeclaracao(f, *m_id, q));
    }
    fecharDeclaracaoEscolhida();
    // The document is named after the first chosen Darf.
    const std::unique_ptr<SaidaImpressao> saida = criarSaida(darfs.front().nomeDocumento());
    if (!saida) {
        return;
    }
    mostrarImprimindo();
    CursorEspera espera;
    if (m_modo == ModoImpressao::DarfCodigoBarras) {
        // Only the first Darf is printed; in this mode m_quotas is at most 1, so that is the first
        // quota.
        const bool impresso = ImpressaoDeclaracao::imprimirDarfCodigoBarras(*saida, darfs.front());
        if (!impresso) {
            // A failed barcode print concludes the output directly instead of through terminar,
            // then returns to the quotas page.
            saida->concluir();
            mostrar(FalhaCodigoBarras, TipoDialogo::Erro, contextoAjuda());
            paginas->setCurrentWidget(pgQuotas);
            return;
        }
        terminar(*saida, impresso);
        return;
    }
    terminar(*saida, ImpressaoDeclaracao::imprimirDarfs(*saida, darfs));
}

// Prints every selected declaration into one output. Declaration mode prints each whole; Darf
// modes print all printable quotas of each, skipping without a word those with none and with a
// message those below the minimum. A failed barcode print rejects the dialog; any other failure
// stops the loop and is reported by terminar.
void TfrImpressao::imprimirVarias(const QList<IdDeclaracao>& ids) {
    FachadaZORB& f = fachada();
    const QString sugestao = m_modo == ModoImpressao::Declaracao ? u"Declarações-ZORB2003"_s : u"Darf-ZORB2003"_s;
    const std::unique_ptr<SaidaImpressao> saida = criarSaida(sugestao);
    if (!saida) {
        return;
    }
    mostrarImprimindo();
    CursorEspera espera;
    bool impresso = true;
    bool selicMostrado = false;
    for (const IdDeclaracao& id : ids) {
        if (m_modo == ModoImpressao::Declaracao) {
            impresso = ImpressaoDeclaracao::imprimirTudo(*saida, f, id);
        } else {
            const auto declaracao = f.recuperarDeclaracao(id);
            const int n = quotasAImprimir(*declaracao);
            if (n <= 0) {
                continue;
            }
            // The minimum applies to each declaration: one below it is skipped, and the user told which.
            if (!declaracao->quotaPermiteDARF()) {
                mostrar(u"CPF "_s + id.cpfFormatado() + u": "_s +
                                            CatalogoMensagens::DARFMinimo.toString(), TipoDialogo::Informacao, contextoAjuda());
                continue;
            }
            if (m_modo == ModoImpressao::Darf && n > 1 && !selicMostrado) {
                selicMostrado = true;
                TMsgErro::MostrarDialogo(AvisoSelic, {}, ContextoDarf,
                                         BotaoDialogo::Ok | BotaoDialogo::Ajuda, TipoDialogo::Aviso);
            }
            std::vector<DadosDarf> darfs;
            for (int q = 1; q <= n; ++q) {
                darfs.push_back(DadosDarf::daDeclaracao(f, id, q));
            }
            if (m_modo == ModoImpressao::DarfCodigoBarras) {
                impresso = ImpressaoDeclaracao::imprimirDarfCodigoBarras(*saida, darfs.front());
                if (!impresso) {
                    f.fecharDeclaracao();
                    saida->concluir();
                    mostrar(FalhaCodigoBarras, TipoDialogo::Erro, contextoAjuda());
                    done(QDialog::Rejected);
                    return;
                }
            } else {
                impresso = ImpressaoDeclaracao::imprimirDarfs(*saida, darfs);
            }
        }
        if (!impresso) {
            break;
        }
    }
    // The facade is closed once after the loop, whatever m_aberta says.
    f.fecharDeclaracao();
    terminar(*saida, impresso);
}

// Disables every button but Ajuda so no second print starts; repaint draws the notice at once, as
// printing keeps the event loop busy.
void TfrImpressao::mostrarImprimindo() {
    paginas->setCurrentWidget(pgImprimindo);
    for (QPushButton* b : {btOk, btImprimir, btCancelar}) {
        b->setEnabled(false);
    }
    repaint();
}

std::unique_ptr<SaidaImpressao> TfrImpressao::criarSaida(const QString& sugestao) {
    // A cancelled PDF name gives null, which every caller takes as giving up quietly.
    if (rbPdf->isChecked()) {
        if (const std::optional<QString> arquivo = EscolhaSaida::escolherPdf(this, sugestao)) {
            return std::make_unique<SaidaPdf>(*arquivo);
        }
        return nullptr;
    }
    return std::make_unique<SaidaImpressora>();
}

// Buttons come back on either way. Success shows the end message and accepts the dialog; failure
// returns to the page for the mode, or to the list when no single declaration was fixed.
void TfrImpressao::terminar(SaidaImpressao& saida, bool impresso) {
    for (QPushButton* b : {btOk, btImprimir, btCancelar}) {
        b->setEnabled(true);
    }
    if (EscolhaSaida::concluir(saida, impresso)) {
        mostrar(FimImpressao, TipoDialogo::Informacao, contextoAjuda());
        done(QDialog::Accepted);
        return;
    }
    // Nothing lost: the user may choose another output and print again.
    paginas->setCurrentWidget(m_modo == ModoImpressao::Declaracao ? pgDeclaracao : pgQuotas);
    if (!m_id) {
        paginas->setCurrentWidget(pgLista);
    }
}

void TfrImpressao::fecharDeclaracaoEscolhida() {
    // The window's open declaration stays open; one opened here only to print is let go.
    if (!m_aberta) {
        fachada().fecharDeclaracao();
    }
}
