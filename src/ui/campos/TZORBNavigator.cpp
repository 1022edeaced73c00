#include "ui/campos/TZORBNavigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionFocusRect>
#include <QToolButton>

namespace {

const char* const kNomesGlifos[TZORBNavigator::QuantidadeBotoes] = {
    "DBN_FIRST", "DBN_PRIOR", "DBN_NEXT",  "DBN_LAST",   "DBN_INSERT",
    "DBN_DELETE", "DBN_EDIT", "DBN_POST", "DBN_CANCEL", "DBN_REFRESH"};

// The glyph of a button, drawn rather than loaded: triangles and bars for the moves, signs for the
// others.
QPixmap glifo(TNavigateBtn botao, const QColor& cor) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(cor, 2));
    g.setBrush(cor);
    const auto triangulo = [&](bool esquerda, qreal x) {
        QPainterPath t;
        if (esquerda) {
            t.moveTo(x + 6, 3);
            t.lineTo(x, 8);
            t.lineTo(x + 6, 13);
        } else {
            t.moveTo(x, 3);
            t.lineTo(x + 6, 8);
            t.lineTo(x, 13);
        }
        t.closeSubpath();
        g.drawPath(t);
    };
    switch (botao) {
    case TNavigateBtn::nbFirst:
        g.drawLine(QPointF(4, 3), QPointF(4, 13));
        triangulo(true, 6);
        break;
    case TNavigateBtn::nbPrior: triangulo(true, 5); break;
    case TNavigateBtn::nbNext: triangulo(false, 5); break;
    case TNavigateBtn::nbLast:
        triangulo(false, 4);
        g.drawLine(QPointF(12, 3), QPointF(12, 13));
        break;
    case TNavigateBtn::nbInsert:
        g.drawLine(QPointF(8, 3), QPointF(8, 13));
        g.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case TNavigateBtn::nbDelete: g.drawLine(QPointF(3, 8), QPointF(13, 8)); break;
    case TNavigateBtn::nbEdit: g.drawLine(QPointF(4, 12), QPointF(12, 4)); break;
    case TNavigateBtn::nbPost:
        g.setBrush(Qt::NoBrush);
        g.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
        break;
    case TNavigateBtn::nbCancel:
        g.drawLine(QPointF(4, 4), QPointF(12, 12));
        g.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case TNavigateBtn::nbRefresh:
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 300 * 16);
        break;
    }
    return p;
}

// A button that shows the navigator's focus mark: a dotted rectangle 3 pixels inside its edge.
class BotaoNavegador : public QToolButton {
public:
    using QToolButton::QToolButton;
    bool marcado = false;

protected:
    void paintEvent(QPaintEvent* evento) override {
        QToolButton::paintEvent(evento);
        if (marcado) {
            QPainter g(this);
            QStyleOptionFocusRect opcao;
            opcao.initFrom(this);
            opcao.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opcao, &g, this);
        }
    }
};

} // namespace

TZORBNavigator::TZORBNavigator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TZORBNavigator"));
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        auto* b = new BotaoNavegador(this);
        const auto qual = static_cast<TNavigateBtn>(i);
        b->setObjectName(QString::fromLatin1(kNomesGlifos[i]));
        QIcon icone;
        icone.addPixmap(glifo(qual, palette().color(QPalette::Active, QPalette::ButtonText)), QIcon::Normal);
        icone.addPixmap(glifo(qual, palette().color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
        b->setIcon(icone);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(20, 18);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, qual] { cliqueDoUsuario(qual); });
        layout->addWidget(b);
        m_botoes[i] = b;
        m_hints << QString();
    }
}

QSize TZORBNavigator::minimumSizeHint() const {
    const int visiveis = qMax(1, static_cast<int>(VisibleButtons().size()));
    return {visiveis * 20, 18};
}

QList<TNavigateBtn> TZORBNavigator::VisibleButtons() const {
    QList<TNavigateBtn> r;
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        if (!m_botoes[i]->isHidden()) {
            r << static_cast<TNavigateBtn>(i);
        }
    }
    return r;
}

void TZORBNavigator::setVisibleButtons(const QList<TNavigateBtn>& botoes) {
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        m_botoes[i]->setHidden(!botoes.contains(static_cast<TNavigateBtn>(i)));
    }
    if (!botoes.isEmpty() && !botoes.contains(m_marcado)) {
        marcar(botoes.first());
    }
    updateGeometry();
}

void TZORBNavigator::setFlat(bool flat) {
    m_flat = flat;
    for (auto* b : m_botoes) {
        b->setAutoRaise(flat);
    }
}

void TZORBNavigator::setHints(const QStringList& hints) {
    m_hints = hints;
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        m_botoes[i]->setToolTip(i < hints.size() ? hints[i] : QString());
    }
}

void TZORBNavigator::setAoClicar(TNavigateBtn botao, ENavClick tratador) {
    m_tratadores[static_cast<int>(botao)] = std::move(tratador);
}

void TZORBNavigator::clicar(TNavigateBtn botao) {
    // A copy: the handler may replace itself while it runs.
    const ENavClick tratador = m_tratadores[static_cast<int>(botao)];
    if (tratador) {
        tratador(this);
    }
    emit clicado(botao);
}

void TZORBNavigator::cliqueDoUsuario(TNavigateBtn botao) {
    if (m_antesDoClique && !m_antesDoClique(botao)) {
        return;
    }
    clicar(botao);
}

void TZORBNavigator::marcar(TNavigateBtn botao) {
    m_marcado = botao;
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        auto* b = static_cast<BotaoNavegador*>(m_botoes[i]);
        b->marcado = hasFocus() && i == static_cast<int>(botao);
        b->update();
    }
}

void TZORBNavigator::moverMarca(int passo) {
    const QList<TNavigateBtn> visiveis = VisibleButtons();
    if (visiveis.isEmpty()) {
        return;
    }
    qsizetype i = visiveis.indexOf(m_marcado);
    if (i < 0) {
        i = 0;
    } else {
        i = qBound<qsizetype>(0, i + passo, visiveis.size() - 1);
    }
    marcar(visiveis[i]);
}

void TZORBNavigator::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Left: moverMarca(-1); return;
    case Qt::Key_Right: moverMarca(+1); return;
    case Qt::Key_Space:
        if (auto* b = botao(m_marcado); b->isEnabled() && !b->isHidden()) {
            b->click();
        }
        return;
    default: QWidget::keyPressEvent(evento);
    }
}

void TZORBNavigator::focusInEvent(QFocusEvent* evento) {
    QWidget::focusInEvent(evento);
    moverMarca(0);
}

void TZORBNavigator::focusOutEvent(QFocusEvent* evento) {
    QWidget::focusOutEvent(evento);
    marcar(m_marcado);
}

void TZORBNavigator::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::EnabledChange) {
        for (auto* b : m_botoes) {
            b->setEnabled(isEnabled());
        }
    }
    QWidget::changeEvent(evento);
}

bool TZORBNavigator::eventFilter(QObject* objeto, QEvent* evento) {
    // The panel is laid out again whenever a button is shown or hidden.
    if (evento->type() == QEvent::ShowToParent || evento->type() == QEvent::HideToParent) {
        updateGeometry();
    }
    return QWidget::eventFilter(objeto, evento);
}
