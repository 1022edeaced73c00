#pragma once
// A printout made into a PDF file of a temporary folder and read back: its text (pdftotext -layout)
// and its page count, for the tests of every report.

#include <QString>

#include <functional>

class SaidaImpressao;

namespace apoio {

struct Impresso {
    bool impresso = false; // what the print call returned, and the file was written
    QString texto;         // every page's text
    int paginas = 0;
    QString arquivo;       // the PDF, kept for a look while the test object lives
};

// Runs `imprimir` into a PDF output and reads the result. The file lives in `pasta`.
Impresso imprimirEmPdf(const QString& pasta, const std::function<bool(SaidaImpressao&)>& imprimir);

// Text squeezed for matching: runs of blanks made one blank, so a test can look for "TOTAL 1.234,56"
// whatever the columns' spacing.
QString compacto(const QString& texto);

} // namespace apoio
