#include "ui/fichas/TFichaLista.h"

#include "model/Ordenacao.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

ConfiguracaoLista ConfiguracaoLista::paraItens(const QString& nome, bool feminino) {
    const QString maiusculo = nome.left(1).toUpper() + nome.mid(1);
    const auto genero = [feminino](const char16_t* masculino, const char16_t* feminina) {
        return QString::fromUtf16(feminino ? feminina : masculino);
    };
    const QString artigo = genero(u"do ", u"da ");
    ConfiguracaoLista c;
    c.hints = {genero(u"Primeiro ", u"Primeira ") + nome, maiusculo + QStringLiteral(" anterior"),
               genero(u"Próximo ", u"Próxima ") + nome,   genero(u"Último ", u"Última ") + nome,
               genero(u"Novo ", u"Nova ") + nome,         QStringLiteral("Excluir ") + nome};
    c.perguntaExclusao = QStringLiteral("Deseja excluir ") + genero(u"este ", u"esta ") + nome + u'?';
    c.cabecalho = QStringLiteral("Dados ") + artigo + maiusculo + QStringLiteral(" de n° ");
    c.ordemCodigo = QStringLiteral("Código ") + artigo + maiusculo;
    c.rotuloPesquisaCodigo = QStringLiteral("código ") + artigo + nome + u':';
    return c;
}

TFichaLista::TFichaLista(QString titulo, ConfiguracaoLista configuracao, QWidget* parent)
    : TFichaComCampos(std::move(titulo), parent), m_configuracao(std::move(configuracao)),
      m_navegador(new TZORBNavigator(this)), m_cabecalho(new QLabel(m_configuracao.cabecalho, this)),
      m_numero(new QLabel(this)), m_areaRegistro(new QWidget(this)), m_areaTotais(new QWidget(this)) {
    auto* principal = new QVBoxLayout(this);

    // "Consulta/Atualização": the navigator, the ordering and the search.
    auto* consulta = new QFrame(this);
    consulta->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* linhaConsulta = new QGridLayout(consulta);
    linhaConsulta->addWidget(new QLabel(QStringLiteral("Consulta/Atualização"), consulta), 0, 0);
    m_navegador->setObjectName(QStringLiteral("navegador"));
    m_navegador->setVisibleButtons({TNavigateBtn::nbFirst, TNavigateBtn::nbPrior, TNavigateBtn::nbNext,
                                    TNavigateBtn::nbLast, TNavigateBtn::nbInsert, TNavigateBtn::nbDelete});
    m_navegador->setHints(m_configuracao.hints);
    m_navegador->setFixedWidth(6 * 26);
    linhaConsulta->addWidget(m_navegador, 1, 0);
    const QList<TNavigateBtn> botoes = {TNavigateBtn::nbFirst, TNavigateBtn::nbPrior, TNavigateBtn::nbNext,
                                        TNavigateBtn::nbLast, TNavigateBtn::nbInsert, TNavigateBtn::nbDelete};
    for (const TNavigateBtn b : botoes) {
        m_navegador->setAoClicar(b, [this, b](TZORBNavigator*) {
            // Only the protocol of each button: clicar() stores the focused field before.
            switch (b) {
            case TNavigateBtn::nbFirst: primeiro(); break;
            case TNavigateBtn::nbPrior: anterior(); break;
            case TNavigateBtn::nbNext: proximo(); break;
            case TNavigateBtn::nbLast: ultimo(); break;
            case TNavigateBtn::nbInsert: inserir(); break;
            case TNavigateBtn::nbDelete: excluir(); break;
            default: break;
            }
        });
    }
    // A click on a button stores the focused field first; the handlers above run only when it was
    // accepted. Deleting does not store the record's half-typed field: the record goes away.
    // The other buttons leave the record, which may refuse.
    m_navegador->setAntesDoClique([this](TNavigateBtn b) {
        return b == TNavigateBtn::nbDelete || (confirmarCampoAtual() && podeDeixarRegistro());
    });

    if (!m_configuracao.ordemCodigo.isEmpty()) {
        auto* ordem = new QWidget(consulta);
        auto* linhaOrdem = new QHBoxLayout(ordem);
        linhaOrdem->setContentsMargins(0, 0, 0, 0);
        m_ordemItem = new QRadioButton(QStringLiteral("N° do Item"), ordem);
        m_ordemItem->setObjectName(QStringLiteral("rbOrdemItem"));
        m_ordemCodigo = new QRadioButton(m_configuracao.ordemCodigo, ordem);
        m_ordemCodigo->setObjectName(QStringLiteral("rbOrdemCodigo"));
        auto* grupo = new QButtonGroup(ordem);
        grupo->addButton(m_ordemItem);
        grupo->addButton(m_ordemCodigo);
        m_ordemItem->setChecked(true);
        linhaOrdem->addWidget(m_ordemItem);
        linhaOrdem->addWidget(m_ordemCodigo);
        linhaConsulta->addWidget(ordem, 1, 1);

        auto* pesquisa = new QWidget(consulta);
        auto* linhaPesquisa = new QHBoxLayout(pesquisa);
        linhaPesquisa->setContentsMargins(0, 0, 0, 0);
        m_rotuloPesquisa = new QLabel(QStringLiteral("N° do Item:"), pesquisa);
        m_pesquisa = new QLineEdit(pesquisa);
        m_pesquisa->setObjectName(QStringLiteral("edPesquisa"));
        m_pesquisa->setValidator(nullptr);
        m_pesquisa->setFixedWidth(50);
        m_rotuloPesquisa->setBuddy(m_pesquisa);
        m_rotuloPesquisaCodigo = new QLabel(m_configuracao.rotuloPesquisaCodigo, pesquisa);
        m_pesquisaCodigo = new TCaixaCodigo(pesquisa);
        m_pesquisaCodigo->setObjectName(QStringLiteral("cbPesquisaCodigo"));
        m_pesquisaCodigo->setSomenteDigitos(true);
        m_rotuloPesquisaCodigo->setBuddy(m_pesquisaCodigo);
        linhaPesquisa->addWidget(m_rotuloPesquisa);
        linhaPesquisa->addWidget(m_pesquisa);
        linhaPesquisa->addWidget(m_rotuloPesquisaCodigo);
        linhaPesquisa->addWidget(m_pesquisaCodigo);
        linhaPesquisa->addStretch();
        linhaConsulta->addWidget(pesquisa, 1, 2);

        connect(m_ordemItem, &QRadioButton::clicked, this, [this] { ordenar(Ordenacao::Arquivo); });
        connect(m_ordemCodigo, &QRadioButton::clicked, this, [this] { ordenar(Ordenacao::Codigo); });
        connect(m_pesquisa, &QLineEdit::textEdited, this, [this](const QString& texto) {
            bool ok = false;
            const int n = texto.trimmed().toInt(&ok);
            if (ok) {
                irParaPosicao(n);
            }
        });
        connect(m_pesquisaCodigo, &TCaixaCodigo::codigoEscolhido, this,
                [this](const QString& codigo) { irParaCodigo(codigo); });
        m_pesquisa->installEventFilter(this);
        m_pesquisaCodigo->installEventFilter(this);
        mostrarOrdem(false);
    }
    linhaConsulta->setColumnStretch(2, 1);
    principal->addWidget(consulta);

    // The record: its heading with the item number, then its fields.
    auto* registro = new QFrame(this);
    registro->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* colunaRegistro = new QVBoxLayout(registro);
    auto* linhaCabecalho = new QHBoxLayout();
    QFont negrito = m_cabecalho->font();
    negrito.setBold(true);
    m_cabecalho->setFont(negrito);
    m_numero->setFont(negrito);
    m_numero->setObjectName(QStringLiteral("lbNumero"));
    linhaCabecalho->addWidget(m_cabecalho);
    linhaCabecalho->addWidget(m_numero);
    m_numero->setVisible(!cabecalhoFormatado());
    linhaCabecalho->addStretch();
    colunaRegistro->addLayout(linhaCabecalho);
    m_areaRegistro->setObjectName(QStringLiteral("areaRegistro"));
    colunaRegistro->addWidget(m_areaRegistro, 1);
    principal->addWidget(registro, 1);

    m_areaTotais->setObjectName(QStringLiteral("areaTotais"));
    principal->addWidget(m_areaTotais);
}

void TFichaLista::clicar(TNavigateBtn botao) { m_navegador->botao(botao)->click(); }

void TFichaLista::focarPrimeiroCampo() {
    if (m_primeiroCampo && m_primeiroCampo->isVisible() && m_primeiroCampo->isEnabled()) {
        m_primeiroCampo->setFocus(Qt::OtherFocusReason);
    }
}

void TFichaLista::definirUltimoCampo(QWidget* campo) {
    m_ultimoCampo = campo;
    if (campo != nullptr) {
        campo->installEventFilter(this);
    }
}

void TFichaLista::TeclaTab() {
    const QWidget* foco = QApplication::focusWidget();
    const bool naPesquisa = foco != nullptr && ((m_pesquisa != nullptr && foco == m_pesquisa) ||
                                                (m_pesquisaCodigo != nullptr && (foco == m_pesquisaCodigo ||
                                                                                 m_pesquisaCodigo->isAncestorOf(foco))));
    if (naPesquisa) {
        entradaRapida();
    }
}

void TFichaLista::entradaRapida() {
    if (!confirmarCampoAtual() || !podeDeixarRegistro()) {
        return;
    }
    if (temProximo()) {
        proximo();
    } else {
        inserir();
    }
    focarPrimeiroCampo();
}

void TFichaLista::mostrarPosicao(int posicao, int quantidade) {
    m_numero->setText(posicao > 0 ? QString::number(posicao) : QString());
    if (cabecalhoFormatado()) {
        m_cabecalho->setText(posicao > 0 ? TMsgErro::FmtMsgErr(m_configuracao.formatoCabecalho, {posicao})
                                         : QString());
    }
    if (m_pesquisa != nullptr) {
        const QSignalBlocker bloqueio(m_pesquisa);
        m_pesquisa->setMaxLength(static_cast<int>(QString::number(qMax(1, quantidade)).size()));
        m_pesquisa->setText(posicao > 0 ? QString::number(posicao) : QString());
    }
}

void TFichaLista::mostrarOrdem(bool porCodigo) {
    if (m_ordemItem == nullptr) {
        return;
    }
    {
        const QSignalBlocker a(m_ordemItem);
        const QSignalBlocker b(m_ordemCodigo);
        (porCodigo ? m_ordemCodigo : m_ordemItem)->setChecked(true);
    }
    m_cabecalho->setVisible(!porCodigo);
    m_numero->setVisible(!porCodigo && !cabecalhoFormatado());
    m_rotuloPesquisa->setVisible(!porCodigo);
    m_pesquisa->setVisible(!porCodigo);
    m_rotuloPesquisaCodigo->setVisible(porCodigo);
    m_pesquisaCodigo->setVisible(porCodigo);
}

bool TFichaLista::ordemPorItem() const { return m_ordemCodigo == nullptr || !m_ordemCodigo->isChecked(); }

bool TFichaLista::eventFilter(QObject* objeto, QEvent* evento) {
    // Tab in the search field or in the last data field: the next record, or a new one after the last
    // (fast entry). The last field's Tab is taken before the focus moves on.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Tab &&
        static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
        if (objeto == m_pesquisa || objeto == m_pesquisaCodigo) {
            TeclaTab();
            return true;
        }
        if (objeto != nullptr && objeto == m_ultimoCampo) {
            entradaRapida();
            return true;
        }
    }
    return TFichaComCampos::eventFilter(objeto, evento);
}
