#include "reports/DestinoImpressao.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

const QMarginsF Margens(DestinoImpressao::MargemMm, DestinoImpressao::MargemMm, DestinoImpressao::MargemMm,
                        DestinoImpressao::MargemMm);

} // namespace

QString DestinoImpressao::nomeDocumento(const QStringList& partes) {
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
    auto escritor = std::make_unique<QPdfWriter>(&destino);
    configurarPdf(*escritor, nome);
    return escritor;
}

std::unique_ptr<QPdfWriter> DestinoImpressao::pdf(const QString& arquivo, const QString& nome) {
    auto escritor = std::make_unique<QPdfWriter>(arquivo);
    configurarPdf(*escritor, nome);
    return escritor;
}

bool DestinoImpressao::haImpressoraPadrao() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<QPrinter> DestinoImpressao::impressoraPadrao(const QString& nome) {
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) {
        return nullptr;
    }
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
