#include "ui/fichas/TVisaoDemonstrativo.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TZORBNavigator.h"
#include "ui/dialogos/BotoesIndisponiveis.h"
#include "util/Formatador.h"
#include "util/Tipos.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace visao {

QString moeda(double valor) {
    return Formatador::formatarValor(valor);
}

QString decimal(double valor, int casas) {
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil.toString(valor, 'f', casas);
}

QString dataTexto(const QDate& d) {
    if (!d.isValid() || d <= DataNula()) {
        return {};
    }
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString documento(const QString& cpfOuCnpj) {
    return Formatador::formatarCPFouCNPJ(cpfOuCnpj);
}

QString mes(int numero) {
    static const char16_t* const nomes[] = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                            u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                            u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};
    if (numero < 1 || numero > 12) {
        return QString::number(numero);
    }
    return QString::fromUtf16(nomes[numero - 1]);
}

namespace {
bool preenchido(const Valor& v) {
    if (v.titulo || v.texto.isEmpty()) {
        return false;
    }
    // A zero amount, rate or quantity is no data.
    for (const QChar c : v.texto) {
        if (c.isDigit() && c != u'0') {
            return true;
        }
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}
} // namespace

bool temDados(const Pagina& pagina) {
    for (const Valor& v : pagina.valores) {
        if (preenchido(v)) {
            return true;
        }
    }
    for (const Grade& g : pagina.grades) {
        if (!g.linhas.isEmpty()) {
            return true;
        }
    }
    return !pagina.registros.empty();
}

} // namespace visao

namespace {

// The values in two columns of captions and bevels, headings across both.
void acrescentarValores(QGridLayout* grade, int& linha, const std::vector<visao::Valor>& valores,
                        QWidget* pai, std::vector<TBevelLabel*>* rotulos = nullptr) {
    for (const visao::Valor& v : valores) {
        if (v.titulo) {
            auto* titulo = new QLabel(v.legenda, pai);
            QFont negrito = titulo->font();
            negrito.setBold(true);
            titulo->setFont(negrito);
            grade->addWidget(titulo, linha++, 0, 1, 2);
            continue;
        }
        auto* legenda = new QLabel(v.legenda, pai);
        auto* valor = new TBevelLabel(pai);
        valor->setText(v.texto);
        valor->setObjectName(QStringLiteral("lbValor"));
        valor->BLabel()->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valor->setMinimumWidth(220);
        legenda->setBuddy(valor);
        grade->addWidget(legenda, linha, 0);
        grade->addWidget(valor, linha++, 1);
        if (rotulos != nullptr) {
            rotulos->push_back(valor);
        }
    }
}

// A grid of read-only cells; a heading's "\r" breaks its line.
QTableWidget* criarGrade(const visao::Grade& g, QWidget* pai) {
    auto* tabela =
        new QTableWidget(static_cast<int>(g.linhas.size()), static_cast<int>(g.colunas.size()), pai);
    tabela->setObjectName(QStringLiteral("grGrade"));
    QStringList cabecalhos;
    for (const QString& c : g.colunas) {
        cabecalhos.append(QString(c).replace(u'\r', u'\n'));
    }
    tabela->setHorizontalHeaderLabels(cabecalhos);
    tabela->verticalHeader()->hide();
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionMode(QAbstractItemView::NoSelection);
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int l = 0; l < g.linhas.size(); ++l) {
        for (int c = 0; c < g.linhas[l].size() && c < g.colunas.size(); ++c) {
            auto* celula = new QTableWidgetItem(g.linhas[l][c]);
            celula->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                            : Qt::AlignRight | Qt::AlignVCenter);
            tabela->setItem(l, c, celula);
        }
    }
    tabela->setMinimumHeight(60 + 24 * std::min<int>(static_cast<int>(g.linhas.size()), 6));
    return tabela;
}

} // namespace

TVisaoDemonstrativo::TVisaoDemonstrativo(const QString& titulo, const QString& legendaLista,
                                         int contextoAjuda, QWidget* parent)
    : TFrameGenerico(titulo, parent), m_contextoAjuda(contextoAjuda) {
    pcPaginas = new QStackedWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));

    // The list.
    tsRelacao = new QWidget(pcPaginas);
    tsRelacao->setObjectName(QStringLiteral("Relacao"));
    lvItens = new QTreeWidget(tsRelacao);
    lvItens->setObjectName(QStringLiteral("lvItens"));
    lvItens->setColumnCount(2);
    lvItens->setHeaderLabels({QStringLiteral("Item"), legendaLista});
    lvItens->setRootIsDecorated(false);
    lvItens->setAllColumnsShowFocus(true);
    lvItens->header()->setStretchLastSection(true);
    lvItens->setColumnWidth(0, 60);
    lvItens->installEventFilter(this);
    btImportar = botaoIndisponivel(QStringLiteral("&Importar"), Indisponivel::Importacao, tsRelacao);
    btImportar->setObjectName(QStringLiteral("btImportar"));
    btAbrir = new QPushButton(QStringLiteral("&Abrir ..."), tsRelacao);
    btAbrir->setObjectName(QStringLiteral("btAbrir"));
    btAbrir->setEnabled(false);
    btAjuda = botaoIndisponivel(QStringLiteral("&Ajuda"), Indisponivel::Ajuda, tsRelacao);
    btAjuda->setObjectName(QStringLiteral("btAjuda"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btImportar);
    botoes->addWidget(btAbrir);
    botoes->addWidget(btAjuda);
    auto* layoutRelacao = new QVBoxLayout(tsRelacao);
    layoutRelacao->addWidget(lvItens, 1);
    layoutRelacao->addLayout(botoes);
    pcPaginas->addWidget(tsRelacao);

    // One item.
    tsBem = new QWidget(pcPaginas);
    tsBem->setObjectName(QStringLiteral("Bem"));
    lbNumero = new QLabel(tsBem);
    lbNumero->setObjectName(QStringLiteral("lbNumero"));
    lbDescricao = new QLabel(tsBem);
    lbDescricao->setObjectName(QStringLiteral("lbDescricao"));
    lbDescricao->setWordWrap(true);
    QFont negrito = lbNumero->font();
    negrito.setBold(true);
    lbNumero->setFont(negrito);
    lbDescricao->setFont(negrito);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(lbNumero);
    cabecalho->addWidget(lbDescricao, 1);
    tcPaginasItem = new QTabWidget(tsBem);
    tcPaginasItem->setObjectName(QStringLiteral("tcPaginasItem"));
    // The tab shown is in bold; those that do not apply are greyed by the style.
    tcPaginasItem->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    btSair = new QPushButton(QStringLiteral("&Sair"), tsBem);
    btSair->setObjectName(QStringLiteral("btSair"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(btSair);
    auto* layoutBem = new QVBoxLayout(tsBem);
    layoutBem->addLayout(cabecalho);
    layoutBem->addWidget(tcPaginasItem, 1);
    layoutBem->addLayout(rodape);
    pcPaginas->addWidget(tsBem);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcPaginas);

    connect(btAbrir, &QPushButton::clicked, this, &TVisaoDemonstrativo::abrirSelecionado);
    connect(lvItens, &QTreeWidget::itemDoubleClicked, this, [this] { abrirSelecionado(); });
    connect(btSair, &QPushButton::clicked, this, &TVisaoDemonstrativo::voltarParaLista);
    setControleInicial(lvItens);
}

void TVisaoDemonstrativo::Carregar(const IdDeclaracao& id) {
    mostrarAviso();
    m_itens = lerItens(id);
    lvItens->clear();
    for (const visao::Item& item : m_itens) {
        auto* linha = new QTreeWidgetItem(lvItens);
        linha->setText(0, QStringLiteral("%1").arg(item.numero, 2, 10, QLatin1Char('0')));
        linha->setText(1, item.descricao);
    }
    if (lvItens->topLevelItemCount() > 0) {
        lvItens->setCurrentItem(lvItens->topLevelItem(0));
    }
    btAbrir->setEnabled(!m_itens.empty());
    voltarParaLista();
}

void TVisaoDemonstrativo::abrirSelecionado() {
    const int linha = lvItens->indexOfTopLevelItem(lvItens->currentItem());
    if (linha < 0 || linha >= static_cast<int>(m_itens.size())) {
        return;
    }
    mostrarItem(m_itens[static_cast<std::size_t>(linha)]);
}

void TVisaoDemonstrativo::voltarParaLista() {
    pcPaginas->setCurrentWidget(tsRelacao);
    if (!isHidden()) {
        lvItens->setFocus();
    }
}

bool TVisaoDemonstrativo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lvItens && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            abrirSelecionado();
            return true;
        }
    }
    return TFrameGenerico::eventFilter(objeto, evento);
}

void TVisaoDemonstrativo::mostrarItem(const visao::Item& item) {
    lbNumero->setText(QStringLiteral("%1").arg(item.numero, 2, 10, QLatin1Char('0')));
    lbDescricao->setText(item.descricao);
    while (tcPaginasItem->count() > 0) {
        QWidget* pagina = tcPaginasItem->widget(0);
        tcPaginasItem->removeTab(0);
        pagina->deleteLater();
    }
    int primeira = -1;
    for (const visao::Pagina& pagina : item.paginas) {
        const int indice = tcPaginasItem->addTab(criarPagina(pagina), pagina.aba);
        tcPaginasItem->setTabEnabled(indice, pagina.aplica);
        if (pagina.aplica && primeira < 0) {
            primeira = indice;
        }
    }
    if (primeira >= 0) {
        tcPaginasItem->setCurrentIndex(primeira);
    }
    pcPaginas->setCurrentWidget(tsBem);
    btSair->setFocus();
}

QWidget* TVisaoDemonstrativo::criarPagina(const visao::Pagina& pagina) {
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);

    auto* valores = new QGridLayout;
    valores->setColumnStretch(1, 1);
    int linha = 0;
    acrescentarValores(valores, linha, pagina.valores, conteudo);
    layout->addLayout(valores);

    for (const visao::Pergunta& p : pagina.perguntas) {
        auto* grupo = new QGroupBox(p.texto, conteudo);
        grupo->setObjectName(QStringLiteral("gbPergunta"));
        auto* sim = new QRadioButton(QStringLiteral("Sim"), grupo);
        auto* nao = new QRadioButton(QStringLiteral("Não"), grupo);
        sim->setObjectName(QStringLiteral("rbSim"));
        nao->setObjectName(QStringLiteral("rbNao"));
        sim->setChecked(p.resposta);
        nao->setChecked(!p.resposta);
        // The answer is the imported one: a click puts it back.
        const bool resposta = p.resposta;
        for (QRadioButton* botao : {sim, nao}) {
            connect(botao, &QRadioButton::clicked, grupo, [sim, nao, resposta] {
                sim->setChecked(resposta);
                nao->setChecked(!resposta);
            });
        }
        auto* l = new QHBoxLayout(grupo);
        l->addWidget(sim);
        l->addWidget(nao);
        l->addStretch(1);
        layout->addWidget(grupo);
    }

    if (!pagina.registros.empty()) {
        auto* quadro = new QWidget(conteudo);
        auto* gradeRegistro = new QGridLayout(quadro);
        gradeRegistro->setColumnStretch(1, 1);
        int l = 0;
        auto rotulos = std::make_shared<std::vector<TBevelLabel*>>();
        acrescentarValores(gradeRegistro, l, pagina.registros.front(), quadro, rotulos.get());
        auto* navegador = new TZORBNavigator(conteudo);
        navegador->setObjectName(QStringLiteral("nvRegistros"));
        navegador->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        navegador->setVisibleButtons(
            {TNavigateBtn::nbFirst, TNavigateBtn::nbPrior, TNavigateBtn::nbNext, TNavigateBtn::nbLast});
        navegador->setHints({QStringLiteral("primeiro"), QStringLiteral("anterior"),
                             QStringLiteral("posterior"), QStringLiteral("último")});
        auto atual = std::make_shared<int>(0);
        const auto registros = pagina.registros;
        auto mostrar = [rotulos, registros, atual, navegador](int indice) {
            const int ultimo = static_cast<int>(registros.size()) - 1;
            *atual = std::clamp(indice, 0, ultimo);
            std::size_t r = 0;
            for (const visao::Valor& v : registros[static_cast<std::size_t>(*atual)]) {
                if (!v.titulo && r < rotulos->size()) {
                    (*rotulos)[r++]->setText(v.texto);
                }
            }
            navegador->botao(TNavigateBtn::nbFirst)->setEnabled(*atual > 0);
            navegador->botao(TNavigateBtn::nbPrior)->setEnabled(*atual > 0);
            navegador->botao(TNavigateBtn::nbNext)->setEnabled(*atual < ultimo);
            navegador->botao(TNavigateBtn::nbLast)->setEnabled(*atual < ultimo);
        };
        const int ultimo = static_cast<int>(registros.size()) - 1;
        navegador->setAoClicar(TNavigateBtn::nbFirst, [mostrar](TZORBNavigator*) { mostrar(0); });
        navegador->setAoClicar(TNavigateBtn::nbPrior,
                               [mostrar, atual](TZORBNavigator*) { mostrar(*atual - 1); });
        navegador->setAoClicar(TNavigateBtn::nbNext,
                               [mostrar, atual](TZORBNavigator*) { mostrar(*atual + 1); });
        navegador->setAoClicar(TNavigateBtn::nbLast, [mostrar, ultimo](TZORBNavigator*) { mostrar(ultimo); });
        mostrar(0);
        layout->addWidget(quadro);
        auto* linhaNavegador = new QHBoxLayout;
        linhaNavegador->addWidget(navegador);
        linhaNavegador->addStretch(1);
        layout->addLayout(linhaNavegador);
    }

    for (const visao::Grade& g : pagina.grades) {
        layout->addWidget(criarGrade(g, conteudo), 1);
    }
    // Without a grid to take the height, the values stay at the top.
    layout->addStretch(pagina.grades.empty() ? 1 : 0);
    rolagem->setWidget(conteudo);
    return rolagem;
}
