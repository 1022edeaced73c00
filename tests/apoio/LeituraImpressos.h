#pragma once
// Reading back what a printout wrote, with the outside programs of poppler-utils and zbar-tools.
// Each gives an empty result when its program is missing or fails; tests skip on a missing program.

#include <QString>

namespace apoio {

// The full path of a program on the PATH; empty when it is not installed.
QString programa(const QString& nome);

// The text of pages `primeira` to `ultima` of a PDF (all when 0), as `pdftotext -layout` gives it.
QString textoPdf(const QString& arquivo, int primeira = 0, int ultima = 0);

// One page of a PDF rendered by pdftoppm as a PNG at `dpi` (gray when asked): the PNG's path.
QString paginaPng(const QString& pdf, const QString& pngSemExtensao, int dpi, int pagina = 1, bool cinza = false);

// What zbarimg reads from a picture, trimmed; empty when it reads nothing.
QString lerCodigoBarras(const QString& imagem);

} // namespace apoio
