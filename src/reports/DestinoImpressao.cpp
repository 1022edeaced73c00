/*
 * Builds the destinations a report is painted on: a PDF writer on a device or a file, or a
 * printer. Every destination is set to A4 portrait with the same margins and a document name. The
 * chosen printer is kept as one process-wide name. impressoraEmUso falls back to the system
 * default when that name is empty or no longer matches an installed printer. The description, the
 * availability test and impressoraPadrao all go through that fallback, so choosing a printer only
 * stores the name, and the name is checked each time it is used.
 */
#include "reports/DestinoImpressao.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

// The same margin on all four sides serves both the PDF page layout and the printers.
const QMarginsF Margens(DestinoImpressao::MargemMm, DestinoImpressao::MargemMm, DestinoImpressao::MargemMm,
                        DestinoImpressao::MargemMm);

} // namespace

QString DestinoImpressao::nomeDocumento(const QStringList& partes) {
    // Parts are joined with a hyphen, e.g. {"A", "B"} gives "A-B"; an empty list gives an empty
    // name.
    return partes.join(u'-');
}

namespace {

void configurarPdf(QPdfWriter& escritor, const QString& nome) {
    escritor.setResolution(DestinoImpressao::ResolucaoPdf);
    escritor.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margens, QPageLayout::Millimeter));
    escritor.setTitle(nome);
    escritor.setCreator(u"ZORB2003"_s);
}

} // namespace

std::unique_ptr<QPdfWriter> DestinoImpressao::pdf(QIODevice& destino, const QString& nome) {
    // The writer is built on `destino` without owning it, so the device must outlive the returned
    // writer.
    auto escritor = std::make_unique<QPdfWriter>(&destino);
    configurarPdf(*escritor, nome);
    return escritor;
}

std::unique_ptr<QPdfWriter> DestinoImpressao::pdf(const QString& arquivo, const QString& nome) {
    auto escritor = std::make_unique<QPdfWriter>(arquivo);
    configurarPdf(*escritor, nome);
    return escritor;
}

namespace {

QString& escolhida() {
    // The function-local static holds one name for the whole process; it stays empty until
    // escolherImpressora is called.
    static QString nome;
    return nome;
}

// The printer prints go to: the one chosen while it is still installed, else the system's default.
QPrinterInfo impressoraEmUso() {
    if (!escolhida().isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(escolhida());
        if (!info.isNull()) {
            return info;
        }
    }
    return QPrinterInfo::defaultPrinter();
}

} // namespace

void DestinoImpressao::escolherImpressora(const QString& nome) { escolhida() = nome; }

QString DestinoImpressao::impressoraEscolhida() { return escolhida(); }

QString DestinoImpressao::descricaoImpressora() {
    const QPrinterInfo info = impressoraEmUso();
    // The printer's system name is used when it has no description; with no printer at all, both
    // are empty.
    return info.description().isEmpty() ? info.printerName() : info.description();
}

bool DestinoImpressao::haImpressoraPadrao() {
    return !impressoraEmUso().isNull();
}

std::unique_ptr<QPrinter> DestinoImpressao::impressoraPadrao(const QString& nome) {
    const QPrinterInfo padrao = impressoraEmUso();
    if (padrao.isNull()) {
        return nullptr;
    }
    // HighResolution makes the printer use its full device resolution, which DesenhoMm then scales
    // to millimetres.
    auto impressora = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    configurarImpressora(*impressora, nome);
    return impressora;
}

void DestinoImpressao::configurarImpressora(QPrinter& impressora, const QString& nome) {
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageOrientation(QPageLayout::Portrait);
    // A printer may keep wider margins than these; the report still lays out from the paper's edge.
    impressora.setPageMargins(Margens, QPageLayout::Millimeter);
    impressora.setDocName(nome);
    impressora.setCreator(u"ZORB2003"_s);
}
