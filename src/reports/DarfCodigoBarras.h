#pragma once
// The DARF with barcode, drawn from the 17 texts the program hands over (see
// DadosDarf::textosCodigoBarras): one copy of the form, and below it the typed line and the
// Interleaved 2 of 5 barcode of the collection code, computed here from the value, the due date and
// the CPF of the texts.
//
//   1 name              7 due date           13 value (principal)
//   2 telephone         8 "Quota n"          14 due date
//   3 period            9 program name       15 reference number
//   4, 5, 6 unused     10 value (total)      16 tax code
//                      11 fine, 12 interest  17 CPF, formatted

#include <QStringList>

class QPainter;

class DarfCodigoBarras {
public:
    DarfCodigoBarras() = delete;

    static constexpr double TopoViaMm = 10.0;
    // Space between the frame and the typed line, and between the typed line and the bars.
    static constexpr double EspacoLinhaDigitavelMm = 6.0;
    static constexpr double AlturaLinhaDigitavelMm = 6.0;

    // Draws the form on a painter whose device is an A4 page; its transform is set to millimetres
    // from the paper's edge. False (what it drew may stay on the page) when the painter is not
    // active, the texts are not 17, the value (text 13), the due date (text 7) or the CPF (text 17)
    // does not parse or cannot make a collection code, or the barcode cannot be drawn.
    static bool imprimir(QPainter& pintor, const QStringList& textos);
};
