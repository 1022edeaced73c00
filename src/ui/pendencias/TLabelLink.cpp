#include "ui/pendencias/TLabelLink.h"

#include "ui/dialogos/FigurasZORB.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TLabelLink::TLabelLink(QString texto, int tipoIcone, std::optional<Pendencia> pendencia, QWidget* parent)
    : QWidget(parent), m_texto(std::move(texto)), m_tipoIcone(tipoIcone), m_pendencia(std::move(pendencia)) {
    setObjectName(QStringLiteral("TLabelLink"));
    setFixedHeight(kAltura);
    setCursor(clicavel() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover, clicavel());
    setToolTip(clicavel() ? m_texto : QString());
    setFocusPolicy(clicavel() ? Qt::StrongFocus : Qt::NoFocus);
}

QFont TLabelLink::fonteDaLinha() const {
    QFont fonte = font();
    if (!clicavel()) {
        fonte.setBold(true);
    } else if (m_sobre || hasFocus()) {
        fonte.setUnderline(true);
    }
    return fonte;
}

int TLabelLink::larguraNecessaria() const {
    return kXTexto + QFontMetrics(fonteDaLinha()).horizontalAdvance(m_texto) + 8;
}

void TLabelLink::paintEvent(QPaintEvent* /*evento*/) {
    QPainter p(this);
    if (m_tipoIcone >= 0) {
        const int lado = 16;
        const QPixmap icone = FigurasZORB::iconePendencia(m_tipoIcone).pixmap(lado, lado, isEnabled() ? QIcon::Normal
                                                                                                       : QIcon::Disabled);
        p.drawPixmap(kXIcone, (height() - lado) / 2, icone);
    }
    p.setFont(fonteDaLinha());
    QColor cor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    if (clicavel() && (m_sobre || hasFocus())) {
        cor = palette().color(QPalette::Link);
    }
    p.setPen(cor);
    p.drawText(QRect(kXTexto, 0, width() - kXTexto, height()), Qt::AlignLeft | Qt::AlignVCenter, m_texto);
}

void TLabelLink::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && clicavel() && rect().contains(evento->position().toPoint())) {
        emit clicado(*m_pendencia);
        return;
    }
    QWidget::mouseReleaseEvent(evento);
}

void TLabelLink::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (clicavel() && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space)) {
        emit clicado(*m_pendencia);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TLabelLink::focusInEvent(QFocusEvent* evento) {
    update();
    QWidget::focusInEvent(evento);
}

void TLabelLink::focusOutEvent(QFocusEvent* evento) {
    update();
    QWidget::focusOutEvent(evento);
}

void TLabelLink::enterEvent(QEnterEvent* evento) {
    if (clicavel()) {
        m_sobre = true;
        update();
    }
    QWidget::enterEvent(evento);
}

void TLabelLink::leaveEvent(QEvent* evento) {
    if (m_sobre) {
        m_sobre = false;
        update();
    }
    QWidget::leaveEvent(evento);
}
