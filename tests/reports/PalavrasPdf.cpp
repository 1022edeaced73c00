/*
 * Runs pdftotext -bbox on a PDF and turns each matched <word> element of its XML into a Palavra
 * holding the text and its left, top and right coordinates. intervalo walks from a given text
 * through the right-hand neighbours that seguinte finds, then measures the gap between the first
 * two words of the run.
 */
#include "PalavrasPdf.h"

#include "apoio/LeituraImpressos.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace apoio {

QList<Palavra> palavrasPdf(const QString& arquivo) {
    QProcess processo;
    processo.start(programa(u"pdftotext"_s), {u"-bbox"_s, arquivo, u"-"_s});
    // A timeout, a crash or a non-zero exit gives an empty list instead of a partial one.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        return {};
    }
    // The groups capture xMin, yMin, xMax and the text, in that order. yMax is matched but not
    // kept.
    static const QRegularExpression palavra(
        uR"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re"_s);
    QList<Palavra> saida;
    const QString xml = QString::fromUtf8(processo.readAllStandardOutput());
    for (auto it = palavra.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        saida.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble()});
    }
    return saida;
}

namespace {

// The word right after `palavra` on its line; null at the end of the line.
const Palavra* seguinte(const QList<Palavra>& palavras, const Palavra& palavra) {
    const Palavra* proxima = nullptr;
    for (const Palavra& p : palavras) {
        // Words count as on one line when their tops are within 1 point. The 0.1 tolerance admits
        // a word that touches the right edge. The smallest x0 wins, so after a word ending at 100,
        // candidates at 103 and 150 give 103.
        if (std::abs(p.y0 - palavra.y0) < 1.0 && p.x0 >= palavra.x1 - 0.1 &&
            (!proxima || p.x0 < proxima->x0)) {
            proxima = &p;
        }
    }
    return proxima;
}

} // namespace

double intervalo(const QList<Palavra>& palavras, const QStringList& seguidas) {
    for (const Palavra& primeira : palavras) {
        if (seguidas.size() < 2 || primeira.texto != seguidas.first()) {
            continue;
        }
        const Palavra* atual = &primeira;
        double gap = -1;
        // Only the first pair's gap is kept, and the later steps just confirm the run. For A
        // ending at 50 and B starting at 56, the result is 6.
        for (qsizetype j = 1; j < seguidas.size() && atual; ++j) {
            const Palavra* proxima = seguinte(palavras, *atual);
            if (!proxima || proxima->texto != seguidas[j]) {
                atual = nullptr;
            } else {
                if (j == 1) {
                    gap = proxima->x0 - atual->x1;
                }
                atual = proxima;
            }
        }
        if (atual) {
            return gap;
        }
    }
    ADD_FAILURE() << "words not found on one line: " << seguidas.join(u' ').toStdString();
    return -1;
}

} // namespace apoio
