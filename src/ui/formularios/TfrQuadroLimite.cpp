/*
 * Builds the modal limit window: the rule, the sentence with the total and the limit, a framed
 * two-column table of the figures, and the closing note, stacked top to bottom above a centred OK
 * button. The constructor does all the work once. Each table row keeps its caption label and value
 * label in m_quadro, and quadro() later reads them back as text.
 */
#include "ui/formularios/TfrQuadroLimite.h"

#include "util/Formatador.h"
#include "util/TMsgErro.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every paragraph is plain text, so characters in the texts are never read as markup. It wraps
// within at least 460 pixels, and its object name lets the label be found by name.
QLabel* paragrafo(const QString& texto, const char* nome, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(true);
    rotulo->setMinimumWidth(460);
    return rotulo;
}

} // namespace

TfrQuadroLimite::TfrQuadroLimite(const QString& titulo, const QString& regra, Moeda total, Moeda limite,
                                 const QList<LinhaQuadro>& linhas, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(titulo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    lbRegra = paragrafo(regra, "lbRegra", this);
    // The sentence keeps the indentation of the paragraphs; the formatter trims the text it formats.
    lbDemonstrativo = paragrafo(
        QStringLiteral("     ") +
            TMsgErro::FmtMsgErr(Frase, {Formatador::formatarValor(total), Formatador::formatarValor(limite)}),
        "lbDemonstrativo", this);
    lbObservacao = paragrafo(Observacao, "lbObservacao", this);

    auto* tabela = new QFrame(this);
    tabela->setObjectName(QStringLiteral("quadro"));
    tabela->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grade = new QGridLayout(tabela);
    for (const LinhaQuadro& linha : linhas) {
        auto* rotulo = new QLabel(linha.rotulo, tabela);
        auto* valor = new QLabel(Formatador::formatarValor(linha.valor), tabela);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        valor->setMinimumWidth(120);
        // The row index is the number of rows placed so far, read before the append: the first
        // line goes to row 0, the second to row 1.
        const int n = static_cast<int>(m_quadro.size());
        grade->addWidget(rotulo, n, 0);
        grade->addWidget(valor, n, 1);
        m_quadro.append(qMakePair(rotulo, valor));
    }
    // Only the caption column stretches, so extra width goes to the captions and the values stay
    // at their 120-pixel minimum.
    grade->setColumnStretch(0, 1);

    btOK = new QPushButton(QStringLiteral("&OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btOK);
    botoes->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbRegra);
    layout->addWidget(lbDemonstrativo);
    layout->addWidget(tabela);
    layout->addWidget(lbObservacao);
    layout->addLayout(botoes);
    // With a fixed size, the dialog takes the size its layout asks for and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads the labels' current text at call time, in row order.
QList<QPair<QString, QString>> TfrQuadroLimite::quadro() const {
    QList<QPair<QString, QString>> linhas;
    for (const auto& [rotulo, valor] : m_quadro) {
        linhas.append(qMakePair(rotulo->text(), valor->text()));
    }
    return linhas;
}
