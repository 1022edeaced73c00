#include "ui/campos/TBevelLabel.h"

#include <QHBoxLayout>

TBevelLabel::TBevelLabel(QWidget* parent) : QFrame(parent), m_rotulo(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    QFont fonte = m_rotulo->font();
    fonte.setPointSize(10);
    m_rotulo->setFont(fonte);
    m_rotulo->setObjectName(QStringLiteral("BLabel"));
    m_rotulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_rotulo);
    setBorders(m_bordaLargura, m_bordaAltura);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TBevelLabel::setBorders(int largura, int altura) {
    m_bordaLargura = largura;
    m_bordaAltura = altura;
    layout()->setContentsMargins(largura, altura, largura, altura);
}

QSize TBevelLabel::minimumSizeHint() const {
    // Long descriptions are cut by the bevel rather than widening the form.
    return {24, qMax(24, m_rotulo->fontMetrics().height() + 2 * m_bordaAltura + 2 * frameWidth())};
}
