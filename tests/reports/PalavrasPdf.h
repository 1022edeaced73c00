#pragma once
// The words of a printout with their positions on the page, for what its plain text cannot show:
// the extraction squeezes runs of blanks, the positions keep them.

#include <QList>
#include <QString>
#include <QStringList>

namespace apoio {

struct Palavra {
    QString texto;
    double x0 = 0; // left, top and right, in points
    double y0 = 0;
    double x1 = 0;
};

// Every word of the PDF in reading order (pdftotext -bbox); empty when the program fails.
QList<Palavra> palavrasPdf(const QString& arquivo);

// The gap, in points, between the first two of `seguidas`, words that follow each other from left to
// right on one line (the first such run); -1, and a test failure, when there is none.
double intervalo(const QList<Palavra>& palavras, const QStringList& seguidas);

} // namespace apoio
