#pragma once
// Where a printout goes: a PDF file or the default printer, both set up the same way (A4, margins of
// 6.35 mm, high resolution, the job's document name), so a report paints on either without knowing.

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QPdfWriter;
class QPrinter;

class DestinoImpressao {
public:
    DestinoImpressao() = delete;

    static constexpr int ResolucaoPdf = 600;
    static constexpr double MargemMm = 6.35;

    // The job's document name: its parts joined with hyphens (the formatted CPF, the printout's name,
    // the program's name).
    static QString nomeDocumento(const QStringList& partes);

    // A PDF writer for `arquivo`, A4 at ResolucaoPdf dots per inch, titled `nome`. Whether the file
    // can be written is known only when painting starts (the report's imprimir() then returns false).
    static std::unique_ptr<QPdfWriter> pdf(const QString& arquivo, const QString& nome);
    // The same into a device (a buffer whose bytes are then written through the safe write).
    static std::unique_ptr<QPdfWriter> pdf(QIODevice& destino, const QString& nome);

    // True when the system has a default printer (or the user chose one).
    static bool haImpressoraPadrao();

    // The printer the user chose in "Configurar impressora" for this session, used in place of the
    // system's default; an empty name goes back to the default.
    static void escolherImpressora(const QString& nome);
    static QString impressoraEscolhida();
    // What the user knows the printer in use by (its description, else its name); empty with none.
    static QString descricaoImpressora();

    // The printer chosen (else the system's default), set up by configurarImpressora; none when there
    // is no such printer, so the caller can offer a PDF file instead.
    static std::unique_ptr<QPrinter> impressoraPadrao(const QString& nome);

    // High resolution, A4, the margins, the document name: what every printout asks of a printer.
    static void configurarImpressora(QPrinter& impressora, const QString& nome);
};
