/*
 * Builds the groups of controls that fichas repeat on a grid: a code drop-down with its
 * description, the country code, the discrimination memo, the totals row, a Sim/Não question, a
 * numbered line, and a line whose amount is filled from a window. Each builder creates its widgets
 * under the given area, or under the grid's parent widget, gives them object names, places them at
 * the given row and columns, and returns the pointers in a small struct.
 * montarCodigoEDiscriminacao puts montarCodigo on row 0 and montarDiscriminacao from row 1. The
 * window line pairs a button with an event filter, so the read-only amount opens the same window.
 */
#include "ui/formularios/BlocosFicha.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Opens a line's window from its amount: a click, or a key that types something.
class AberturaPeloCampo : public QObject {
public:
    // The filter is created as a child of the field, so it is deleted with the field.
    AberturaPeloCampo(QLineEdit* campo, std::function<void()> abrir)
        : QObject(campo), m_campo(campo), m_abrir(std::move(abrir)) {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Only events of its own field count. A disabled field opens nothing, so a greyed line
        // never opens the window.
        if (objeto != m_campo || !m_campo->isEnabled()) {
            return false;
        }
        bool abrir = evento->type() == QEvent::MouseButtonRelease;
        // A key opens the window only when it produces text. Tab and Shift+Tab are excluded so
        // focus can still leave the field, and arrows or a lone Shift give empty text and pass
        // through. For example, "5" opens the window and Tab does not.
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            abrir = tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab && !tecla->text().isEmpty();
        }
        if (abrir) {
            m_abrir();
        }
        // Returning true consumes the opening click or key, so the field never acts on it. Every
        // other event goes on to the field.
        return abrir;
    }

private:
    QLineEdit* m_campo;
    std::function<void()> m_abrir;
};

} // namespace

BlocoCodigo montarCodigo(QGridLayout* grade, QWidget* area, int linha, int colunas) {
    BlocoCodigo b;
    b.codigo = new TCaixaCodigo(area);
    b.codigo->setObjectName(QStringLiteral("cbCodigo"));
    b.codigo->setSomenteDigitos(true);
    b.descricao = new TBevelLabel(area);
    b.descricao->setObjectName(QStringLiteral("lbDescricaoCodigo"));
    b.rotulo = new QLabel(QStringLiteral("Código:"), area);
    b.rotulo->setBuddy(b.codigo);
    grade->addWidget(b.rotulo, linha, 0);
    grade->addWidget(b.codigo, linha, 1);
    // The description spans colunas - 2 columns from column 2. With colunas 5 it covers columns 2
    // to 4, the right edge of a five-column grid.
    grade->addWidget(b.descricao, linha, 2, 1, colunas - 2);
    return b;
}

BlocoCodigo montarPais(QGridLayout* grade, QWidget* area, int linha, int coluna) {
    BlocoCodigo b;
    b.codigo = new TCaixaCodigo(area);
    b.codigo->setObjectName(QStringLiteral("cbPais"));
    b.codigo->setTamanhoCodigo(3);
    b.codigo->setSomenteDigitos(true);
    b.descricao = new TBevelLabel(area);
    b.descricao->setObjectName(QStringLiteral("lbDescricaoPais"));
    b.rotulo = new QLabel(QStringLiteral("País:"), area);
    b.rotulo->setBuddy(b.codigo);
    grade->addWidget(b.rotulo, linha, coluna);
    grade->addWidget(b.codigo, linha, coluna + 1);
    grade->addWidget(b.descricao, linha, coluna + 2);
    return b;
}

BlocoCodigoDiscriminacao montarCodigoEDiscriminacao(QGridLayout* grade, QWidget* area, int colunas) {
    BlocoCodigoDiscriminacao b;
    // Only the drop-down and the description go into the result. The "Código:" label stays in the
    // grid, owned by the area.
    const BlocoCodigo codigo = montarCodigo(grade, area, 0, colunas);
    b.codigo = codigo.codigo;
    b.descricao = codigo.descricao;

    // Row 1 holds the "Discriminação" caption and row 2 the memo.
    b.discriminacao = montarDiscriminacao(grade, area, 1, colunas);
    return b;
}

QPlainTextEdit* montarDiscriminacao(QGridLayout* grade, QWidget* area, int linha, int colunas) {
    auto* discriminacao = new QPlainTextEdit(area);
    discriminacao->setObjectName(QStringLiteral("mmDiscriminacao"));
    auto* rotulo = new QLabel(QStringLiteral("Discriminação"), area);
    rotulo->setBuddy(discriminacao);
    grade->addWidget(rotulo, linha, 0, 1, colunas);
    grade->addWidget(discriminacao, linha + 1, 0, 1, colunas);
    return discriminacao;
}

TBevelLabel* novoTotal(QWidget* area, const QString& nome) {
    auto* total = new TBevelLabel(area);
    total->setObjectName(nome);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return total;
}

BlocoTotais montarTotais(QWidget* areaTotais) {
    BlocoTotais t;
    // The layout is set on areaTotais itself with no margins. The closing stretch keeps the
    // caption and the two totals packed to the left.
    auto* totais = new QHBoxLayout(areaTotais);
    totais->setContentsMargins(0, 0, 0, 0);
    t.anterior = novoTotal(areaTotais, QStringLiteral("lbTotalAnterior"));
    t.atual = novoTotal(areaTotais, QStringLiteral("lbTotalAtual"));
    totais->addWidget(new QLabel(QStringLiteral("Totais (R$)"), areaTotais));
    totais->addWidget(t.anterior);
    totais->addWidget(t.atual);
    totais->addStretch();
    return t;
}

BlocoPergunta montarPergunta(QGridLayout* grade, int linha, const QString& texto, const char* nome) {
    // The grid must already be set on a widget, because that widget becomes the parent of the new
    // controls.
    QWidget* pai = grade->parentWidget();
    BlocoPergunta p;
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setWordWrap(true);
    p.botoes = new QWidget(pai);
    // All three names derive from nome. For nome "Exemplo" they are rgExemplo, rbExemploSim and
    // rbExemploNao.
    p.botoes->setObjectName(QStringLiteral("rg") + QString::fromLatin1(nome));
    auto* linhaBotoes = new QHBoxLayout(p.botoes);
    linhaBotoes->setContentsMargins(0, 0, 0, 0);
    p.sim = new QRadioButton(QStringLiteral("Sim"), p.botoes);
    p.sim->setObjectName(QStringLiteral("rb") + QString::fromLatin1(nome) + QStringLiteral("Sim"));
    p.nao = new QRadioButton(QStringLiteral("Não"), p.botoes);
    p.nao->setObjectName(QStringLiteral("rb") + QString::fromLatin1(nome) + QStringLiteral("Nao"));
    linhaBotoes->addWidget(p.sim);
    linhaBotoes->addWidget(p.nao);
    grade->addWidget(rotulo, linha, 0);
    grade->addWidget(p.botoes, linha, 1);
    return p;
}

QPushButton* montarLinhaJanela(QGridLayout* grade, int linha, int coluna, QLineEdit* campo, const char* nomeBotao,
                               std::function<void()> abrir) {
    auto* botao = new QPushButton(QStringLiteral("Informar..."), grade->parentWidget());
    botao->setObjectName(QString::fromLatin1(nomeBotao));
    // The button is reached by Tab but takes no focus on a click.
    botao->setFocusPolicy(Qt::TabFocus);
    grade->addWidget(botao, linha, coluna);
    campo->setReadOnly(true);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // connect copies abrir before it is moved into the filter below. Reversing the two lines would
    // leave the button with an empty function. The connection uses the button as its context, so
    // it ends with the button.
    QObject::connect(botao, &QPushButton::clicked, botao, abrir);
    new AberturaPeloCampo(campo, std::move(abrir));
    return botao;
}

LinhaNumerada montarLinhaNumerada(QGridLayout* grade, int linha, const QString& numero, const QString& legenda,
                                  QWidget* campo) {
    // As in montarPergunta, the grid must already belong to a widget.
    QWidget* pai = grade->parentWidget();
    auto* rotuloNumero = new QLabel(numero, pai);
    rotuloNumero->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* rotulo = new QLabel(legenda, pai);
    rotulo->setWordWrap(true);
    rotulo->setBuddy(campo);
    grade->addWidget(rotuloNumero, linha, 0);
    grade->addWidget(rotulo, linha, 1);
    grade->addWidget(campo, linha, 2);
    return {rotuloNumero, rotulo};
}
