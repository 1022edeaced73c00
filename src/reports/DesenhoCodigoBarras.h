#pragma once
// Draws a string of digits as an Interleaved 2 of 5 barcode (the bars of the DARF's collection
// code), encoded by zint and painted as rectangles with QPainter, so the same call serves a
// QPdfWriter, a QPrinter or a QImage.
//
// The bars keep their printed size whatever the device: the narrow bar is LarguraBarraFinaMm wide
// (rounded to whole device dots, so a 300-dpi rendering has bars of exactly 3 dots), the wide bar
// three times that, and the bars AlturaMm high. A quiet zone of ZonaSilenciosaModulos narrow bars
// is left blank on either side inside the given rectangle; the bars start at its top left. Where
// the rectangle is too small, the bars shrink to fit it (down to one device dot per narrow bar).

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

class DesenhoCodigoBarras {
public:
    DesenhoCodigoBarras() = delete;

    static constexpr double LarguraBarraFinaMm = 0.254;
    static constexpr double AlturaMm = 13.0;
    static constexpr int ZonaSilenciosaModulos = 10;

    // The space the barcode of `digitos` takes at its full size, quiet zones included; an empty size
    // when zint cannot encode the text.
    static QSizeF tamanhoMm(const QString& digitos);

    // Paints the barcode of `digitos` into `area` (in the painter's coordinates, which may be scaled
    // and moved but not rotated). False, with nothing painted, when zint refuses the text (empty, not
    // digits, too long) or the area cannot hold one device dot per narrow bar.
    static bool desenhar(QPainter& pintor, const QRectF& area, const QString& digitos);
};
