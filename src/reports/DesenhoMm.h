#pragma once
// Drawing in millimetres, shared by every printout: the painter set to millimetres from the paper's
// edge, fonts sized in printed points for the painter's device, and the few pieces every section of a
// report draws (a text in a box, a text wrapped over several lines and its height, a line, a frame).
// All rectangles and lengths are in millimetres.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace DesenhoMm {

// Sets the painter's transform to millimetres with the origin at the top left corner of the paper
// (whatever margins the page device keeps), from the device's resolution. False when the painter is
// not active on a device.
bool usarMilimetros(QPainter& pintor);

// A font of `pontos` printed points for a painter working in millimetres on its device.
QFont fonte(const QPainter& pintor, double pontos, bool monoespacada, bool negrito);

// How a text is written: size in points, bold, fixed pitch.
struct Estilo {
    double pontos = 9.0;
    bool negrito = false;
    bool monoespacado = false;
};

// The height of one line of text in that style.
double alturaLinha(const QPainter& pintor, const Estilo& estilo);

// One line of text in `caixa`, aligned as asked (vertically centred unless the alignment says
// otherwise); what does not fit is cut at the box's edge.
void texto(QPainter& pintor, const QRectF& caixa, const QString& texto, const Estilo& estilo,
           Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);

// The height a text takes when wrapped at word boundaries (and at its own line breaks) to `largura`;
// one line's height for an empty text, so a blank value still keeps its line.
double alturaMultilinha(const QPainter& pintor, double largura, const QString& texto, const Estilo& estilo);

// The text wrapped to the width of `caixa`, from its top.
void textoMultilinha(QPainter& pintor, const QRectF& caixa, const QString& texto, const Estilo& estilo,
                     Qt::Alignment alinhamento = Qt::AlignLeft);

// A horizontal line from `x1` to `x2` at `y`.
void linhaHorizontal(QPainter& pintor, double x1, double x2, double y, double espessura = 0.2);

// A frame around `caixa`, not filled.
void moldura(QPainter& pintor, const QRectF& caixa, double espessura = 0.3);

} // namespace DesenhoMm
