#include "reports/DesenhoMm.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double MmPorPolegada = 25.4;
constexpr double PontosPorPolegada = 72.0;
// Room above and below the glyphs of one line.
constexpr double EntrelinhaMm = 0.6;

QPen caneta(double espessura) {
    QPen pen(Qt::black);
    pen.setWidthF(espessura);
    return pen;
}

QFont fonteDo(const QPainter& pintor, const DesenhoMm::Estilo& estilo) {
    return DesenhoMm::fonte(pintor, estilo.pontos, estilo.monoespacado, estilo.negrito);
}

// Metrics of a font in the painter's units (millimetres): the font is sized for the device and the
// transform scales dots to millimetres, so the device's metrics come out in millimetres.
QFontMetricsF metricas(const QPainter& pintor, const QFont& f) {
    return QFontMetricsF(f, pintor.device());
}

} // namespace

namespace DesenhoMm {

bool usarMilimetros(QPainter& pintor) {
    QPaintDevice* dispositivo = pintor.device();
    if (!pintor.isActive() || dispositivo == nullptr || dispositivo->logicalDpiX() <= 0 ||
        dispositivo->logicalDpiY() <= 0) {
        return false;
    }
    const double pontosPorMmX = dispositivo->logicalDpiX() / MmPorPolegada;
    const double pontosPorMmY = dispositivo->logicalDpiY() / MmPorPolegada;
    QTransform transformacao;
    transformacao.scale(pontosPorMmX, pontosPorMmY);
    // A page device paints from the top left corner of its printable area (the margins, unless it
    // prints the full page): move back to the paper's edge.
    if (auto* pagina = dynamic_cast<QPagedPaintDevice*>(dispositivo)) {
        const QPointF inicio = pagina->pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
        transformacao.translate(-inicio.x(), -inicio.y());
    }
    pintor.setWorldTransform(transformacao);
    return true;
}

QFont fonte(const QPainter& pintor, double pontos, bool monoespacada, bool negrito) {
    QFont f;
    if (monoespacada) {
        f.setFamilies({u"DejaVu Sans Mono"_s, u"Liberation Mono"_s, u"Courier New"_s, u"monospace"_s});
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setFamilies({u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Arial"_s, u"sans-serif"_s});
        f.setStyleHint(QFont::SansSerif);
    }
    f.setBold(negrito);
    // The painter turns points into device dots by the device's resolution, and then its transform
    // scales again by dots per millimetre: give the size that comes out at `pontos` on paper.
    const int dpi = pintor.device() != nullptr ? pintor.device()->logicalDpiY() : 0;
    const double fator = dpi > 0 ? MmPorPolegada / dpi : MmPorPolegada / PontosPorPolegada;
    f.setPointSizeF(pontos * fator);
    f.setKerning(false);
    // No ligatures: the text of a PDF stays the letters typed ("fi", not one "ﬁ" glyph), so it can be
    // searched and copied.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

double alturaLinha(const QPainter& pintor, const Estilo& estilo) {
    return metricas(pintor, fonteDo(pintor, estilo)).height() + EntrelinhaMm;
}

void texto(QPainter& pintor, const QRectF& caixa, const QString& texto, const Estilo& estilo,
           Qt::Alignment alinhamento) {
    if ((alinhamento & Qt::AlignVertical_Mask) == 0) {
        alinhamento |= Qt::AlignVCenter;
    }
    pintor.save();
    pintor.setFont(fonteDo(pintor, estilo));
    pintor.setPen(Qt::black);
    pintor.setClipRect(caixa, Qt::IntersectClip);
    pintor.drawText(caixa, static_cast<int>(alinhamento | Qt::TextSingleLine), texto);
    pintor.restore();
}

double alturaMultilinha(const QPainter& pintor, double largura, const QString& texto, const Estilo& estilo) {
    const QFontMetricsF m = metricas(pintor, fonteDo(pintor, estilo));
    const double umaLinha = m.height() + EntrelinhaMm;
    if (texto.isEmpty() || largura <= 0) {
        return umaLinha;
    }
    const QRectF ocupado =
        m.boundingRect(QRectF(0, 0, largura, 1.0e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    return std::max(umaLinha, ocupado.height() + EntrelinhaMm);
}

void textoMultilinha(QPainter& pintor, const QRectF& caixa, const QString& texto, const Estilo& estilo,
                     Qt::Alignment alinhamento) {
    pintor.save();
    pintor.setFont(fonteDo(pintor, estilo));
    pintor.setPen(Qt::black);
    const QRectF area = caixa.adjusted(0, EntrelinhaMm / 2, 0, 0);
    pintor.drawText(
        area, static_cast<int>((alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap),
        texto);
    pintor.restore();
}

void linhaHorizontal(QPainter& pintor, double x1, double x2, double y, double espessura) {
    pintor.save();
    pintor.setPen(caneta(espessura));
    pintor.drawLine(QPointF(x1, y), QPointF(x2, y));
    pintor.restore();
}

void moldura(QPainter& pintor, const QRectF& caixa, double espessura) {
    pintor.save();
    pintor.setPen(caneta(espessura));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(caixa);
    pintor.restore();
}

} // namespace DesenhoMm
