#pragma once
// Where the printouts of one print command go. A command prints one or more documents (the
// declaration, then each statement; or the DARF of each quota); each document is painted page after
// page on one painter. On the default printer every document is a print job of its own, under its
// document name; into a PDF file the documents follow each other in one file, written only when the
// last one is done, through the safe write (so a failure leaves an earlier file whole).
//
// The printouts never ask which: they paint on the pages they are given.

#include <QString>

#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

// The pages of one document: the painter, active on the device, set to millimetres from the paper's
// edge. The device's first page is there when the painter starts; each page after it is asked for.
class FolhasImpressao {
public:
    FolhasImpressao(QPainter& pintor, QPagedPaintDevice& dispositivo);

    QPainter& pintor() { return m_pintor; }
    QPagedPaintDevice& dispositivo() { return m_dispositivo; }

    // Starts the next page: the first call takes the page that is already there. False when the
    // device refuses a new page.
    bool novaPagina();
    // Pages started so far.
    int paginas() const { return m_paginas; }

private:
    QPainter& m_pintor;
    QPagedPaintDevice& m_dispositivo;
    int m_paginas = 0;
};

class SaidaImpressao {
public:
    virtual ~SaidaImpressao() = default;

    // Starts a document named `nome` (the print job's name); null when it cannot start (the printer
    // refuses the job). Every document started must be ended by terminar before the next one.
    virtual FolhasImpressao* iniciar(const QString& nome) = 0;
    // Ends the document started last. False when it failed (the job was refused or cut short).
    virtual bool terminar() = 0;
    // Ends the print command: the PDF file is written. False when it could not be; `erro` then says
    // why. Nothing is written when no document was printed.
    virtual bool concluir() = 0;

    // Why the last step failed, for the user.
    const QString& erro() const { return m_erro; }
    // Documents ended successfully so far.
    int documentos() const { return m_documentos; }

protected:
    void definirErro(const QString& erro) { m_erro = erro; }
    void contarDocumento() { ++m_documentos; }

private:
    QString m_erro;
    int m_documentos = 0;
};

// Every document into one PDF file at `caminho`, written when the command is concluded.
class SaidaPdf : public SaidaImpressao {
public:
    explicit SaidaPdf(QString caminho);
    ~SaidaPdf() override;

    FolhasImpressao* iniciar(const QString& nome) override;
    bool terminar() override;
    bool concluir() override;

    const QString& caminho() const { return m_caminho; }

private:
    QString m_caminho;
    std::unique_ptr<QBuffer> m_memoria;
    std::unique_ptr<QPdfWriter> m_escritor;
    std::unique_ptr<QPainter> m_pintor;
    std::unique_ptr<FolhasImpressao> m_folhas;
    bool m_falhou = false;
};

// Each document a job of its own on the system's default printer.
class SaidaImpressora : public SaidaImpressao {
public:
    SaidaImpressora();
    ~SaidaImpressora() override;

    FolhasImpressao* iniciar(const QString& nome) override;
    bool terminar() override;
    bool concluir() override;

private:
    std::unique_ptr<QPrinter> m_impressora;
    std::unique_ptr<QPainter> m_pintor;
    std::unique_ptr<FolhasImpressao> m_folhas;
};
