#pragma once
// The plain DARF of one quota: one A4 page with two identical copies of the form, the first at the
// top, the second 137 mm from the top edge, a cut line between them at 123 mm.

#include "reports/DadosDarf.h"

class QPainter;

class DarfSimples {
public:
    DarfSimples() = delete;

    static constexpr double TopoPrimeiraViaMm = 10.0;
    static constexpr double TopoSegundaViaMm = 137.0;
    static constexpr double LinhaCorteMm = 123.0;

    // Draws the page on a painter whose device is an A4 page (a PDF writer or a printer). The
    // painter's transform is set to millimetres from the paper's edge and left so. False, with
    // nothing drawn, when the painter is not active.
    static bool desenhar(QPainter& pintor, const DadosDarf& dados);
};
