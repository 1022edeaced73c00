/*
 * Runs a print call into a uniquely named PDF in the given folder, then reads back its text and
 * counts its pages. The page count comes from the form feeds that separate pages in the extracted
 * text.
 */
#include "ImpressoEmTexto.h"

#include "apoio/LeituraImpressos.h"
#include "reports/SaidaImpressao.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace apoio {

Impresso imprimirEmPdf(const QString& pasta, const std::function<bool(SaidaImpressao&)>& imprimir) {
    Impresso saida;
    // A UUID in the name keeps printouts sharing one folder from overwriting each other.
    saida.arquivo = pasta + QStringLiteral("/impresso-") + QUuid::createUuid().toString(QUuid::Id128) +
                    QStringLiteral(".pdf");
    SaidaPdf pdf(saida.arquivo);
    const bool impresso = imprimir(pdf);
    // The PDF is always finished first, even when the print call failed. The result holds only if
    // both succeeded and the file exists.
    saida.impresso = pdf.concluir() && impresso && QFile::exists(saida.arquivo);
    if (saida.impresso) {
        saida.texto = textoPdf(saida.arquivo);
        saida.paginas = static_cast<int>(saida.texto.count(u'\f'));
        // A last page with text but no trailing form feed counts too: "a\fb" gives 1 + 1 = 2
        // pages.
        if (!saida.texto.endsWith(u'\f') && !saida.texto.trimmed().isEmpty()) {
            ++saida.paginas;
        }
    }
    return saida;
}

QString compacto(const QString& texto) {
    // Only spaces and tabs are joined, so line breaks stay and tests can match a whole line ending
    // in "\n".
    static const QRegularExpression brancos(QStringLiteral("[ \\t]+"));
    QString s = texto;
    s.replace(brancos, QStringLiteral(" "));
    return s;
}

} // namespace apoio
