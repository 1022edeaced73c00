#include "reports/DesenhoCodigoBarras.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <zint.h>

#include <cmath>
#include <memory>

namespace {

constexpr double MmPorPolegada = 25.4;

struct ApagarSimbolo {
    void operator()(zint_symbol* simbolo) const { ZBarcode_Delete(simbolo); }
};
using Simbolo = std::unique_ptr<zint_symbol, ApagarSimbolo>;

// The symbol encoded by zint with its vector output, or null when zint refuses the text.
Simbolo codificar(const QString& digitos) {
    if (digitos.isEmpty()) {
        return nullptr;
    }
    Simbolo simbolo(ZBarcode_Create());
    if (!simbolo) {
        return nullptr;
    }
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->option_2 = 0;                            // no check digit added by zint: ours are in the data
    simbolo->show_hrt = 0;                            // the digits are printed apart, as the typed line
    simbolo->output_options = BARCODE_NO_QUIET_ZONES; // our own quiet zone, in the caller's area
    simbolo->warn_level = WARN_FAIL_ALL;
    const QByteArray dados = digitos.toLatin1();
    if (ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
                        static_cast<int>(dados.size())) >= ZINT_ERROR) {
        return nullptr;
    }
    if (ZBarcode_Buffer_Vector(simbolo.get(), 0) >= ZINT_ERROR || !simbolo->vector || simbolo->width <= 0 ||
        simbolo->vector->width <= 0 || simbolo->vector->height <= 0) {
        return nullptr;
    }
    return simbolo;
}

} // namespace

QSizeF DesenhoCodigoBarras::tamanhoMm(const QString& digitos) {
    const Simbolo simbolo = codificar(digitos);
    if (!simbolo) {
        return {};
    }
    return {(simbolo->width + 2 * ZonaSilenciosaModulos) * LarguraBarraFinaMm, AlturaMm};
}

bool DesenhoCodigoBarras::desenhar(QPainter& pintor, const QRectF& area, const QString& digitos) {
    if (!pintor.isActive() || !pintor.device() || area.isEmpty()) {
        return false;
    }
    const Simbolo simbolo = codificar(digitos);
    if (!simbolo) {
        return false;
    }

    // Work in device dots, so every bar edge falls on a whole dot.
    const QRectF alvo = pintor.worldTransform().mapRect(area);
    const double pontosPorMmX = pintor.device()->logicalDpiX() / MmPorPolegada;
    const double pontosPorMmY = pintor.device()->logicalDpiY() / MmPorPolegada;
    const int modulosTotais = simbolo->width + 2 * ZonaSilenciosaModulos;

    double modulo = std::max(1.0, std::round(LarguraBarraFinaMm * pontosPorMmX));
    if (modulo * modulosTotais > alvo.width()) {
        modulo = std::floor(alvo.width() / modulosTotais);
    }
    const double altura = std::min(std::round(AlturaMm * pontosPorMmY), std::floor(alvo.height()));
    if (modulo < 1.0 || altura < 1.0) {
        return false;
    }

    // zint's vector units: its width spans the symbol's modules, its height the bars.
    const zint_vector& vetor = *simbolo->vector;
    const double escalaX = modulo * simbolo->width / vetor.width;
    const double escalaY = altura / vetor.height;
    const double x0 = std::round(alvo.left()) + modulo * ZonaSilenciosaModulos;
    const double y0 = std::round(alvo.top());

    pintor.save();
    pintor.setWorldTransform(QTransform());
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Qt::NoPen);
    for (const zint_vector_rect* r = vetor.rectangles; r; r = r->next) {
        // Every rectangle of a linear symbol is a bar in the foreground colour.
        const QRectF barra(x0 + std::round(r->x * escalaX), y0 + std::round(r->y * escalaY),
                           std::round(r->width * escalaX), std::round(r->height * escalaY));
        pintor.fillRect(barra, Qt::black);
    }
    pintor.restore();
    return true;
}
