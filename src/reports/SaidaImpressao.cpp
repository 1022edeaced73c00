/*
 * Two print outputs that each receive a sequence of documents. FolhasImpressao pairs a painter
 * with a device and asks for a new page before every page but the first. SaidaPdf paints all
 * documents into one PDF in memory through a single painter, and writes the file only in concluir.
 * SaidaImpressora opens a print job per document in iniciar and closes it in terminar. The calls
 * go iniciar, printing on the returned pages, terminar for each document, then concluir; failures
 * are kept with definirErro.
 */
#include "reports/SaidaImpressao.h"

#include "reports/DesenhoMm.h"
#include "reports/DestinoImpressao.h"
#include "util/Excecoes.h"
#include "util/GravacaoSegura.h"

#include <QBuffer>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

using namespace Qt::StringLiterals;

FolhasImpressao::FolhasImpressao(QPainter& pintor, QPagedPaintDevice& dispositivo)
    : m_pintor(pintor), m_dispositivo(dispositivo) {}

// Counting pages across calls means a later document sharing the same painter starts on a page of
// its own.
bool FolhasImpressao::novaPagina() {
    if (m_paginas > 0 && !m_dispositivo.newPage()) {
        return false;
    }
    ++m_paginas;
    return true;
}

// ---- PDF ----

SaidaPdf::SaidaPdf(QString caminho) : m_caminho(std::move(caminho)) {}

// The pages object holds references to the painter, so it is dropped before the painter ends.
SaidaPdf::~SaidaPdf() {
    m_folhas.reset();
    if (m_pintor && m_pintor->isActive()) {
        m_pintor->end();
    }
}

// After one failure every later call returns null, and no file is written.
FolhasImpressao* SaidaPdf::iniciar(const QString& nome) {
    if (m_falhou) {
        return nullptr;
    }
    if (!m_escritor) {
        // The first document opens the file's only painter and names the file.
        m_memoria = std::make_unique<QBuffer>();
        m_memoria->open(QIODevice::WriteOnly);
        m_escritor = DestinoImpressao::pdf(*m_memoria, nome);
        m_pintor = std::make_unique<QPainter>();
        if (!m_pintor->begin(m_escritor.get()) || !DesenhoMm::usarMilimetros(*m_pintor)) {
            m_falhou = true;
            definirErro(u"Não foi possível gerar o arquivo PDF."_s);
            return nullptr;
        }
        m_folhas = std::make_unique<FolhasImpressao>(*m_pintor, *m_escritor);
    }
    return m_folhas.get();
}

// A document is counted only when pages exist and nothing failed.
bool SaidaPdf::terminar() {
    if (m_falhou || !m_folhas) {
        return false;
    }
    contarDocumento();
    return true;
}

// When no document was ever started, nothing is written and the result reflects only an earlier
// failure.
bool SaidaPdf::concluir() {
    if (!m_pintor) {
        return !m_falhou;
    }
    m_folhas.reset();
    // Ending the painter finishes the PDF in the buffer. The buffer is kept after the writer is
    // released so its bytes can still be read; the file is touched only after this succeeds.
    const bool pintado = m_pintor->isActive() && m_pintor->end();
    m_pintor.reset();
    m_escritor.reset();
    if (m_falhou || !pintado) {
        definirErro(u"Não foi possível gerar o arquivo PDF."_s);
        return false;
    }
    try {
        GravacaoSegura::gravar(m_caminho, m_memoria->data(), false);
    } catch (const Excecao& e) {
        definirErro(e.mensagem());
        return false;
    }
    return true;
}

// ---- Default printer ----

SaidaImpressora::SaidaImpressora() = default;

SaidaImpressora::~SaidaImpressora() {
    m_folhas.reset();
    if (m_pintor && m_pintor->isActive()) {
        m_pintor->end();
    }
}

// Each document gets its own printer and painter, so each is a separate print job.
FolhasImpressao* SaidaImpressora::iniciar(const QString& nome) {
    m_impressora = DestinoImpressao::impressoraPadrao(nome);
    if (!m_impressora) {
        definirErro(u"Não há impressora padrão instalada."_s);
        return nullptr;
    }
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(m_impressora.get()) || !DesenhoMm::usarMilimetros(*m_pintor)) {
        definirErro(u"A impressora recusou o trabalho de impressão."_s);
        m_pintor.reset();
        m_impressora.reset();
        return nullptr;
    }
    m_folhas = std::make_unique<FolhasImpressao>(*m_pintor, *m_impressora);
    return m_folhas.get();
}

bool SaidaImpressora::terminar() {
    if (!m_pintor) {
        return false;
    }
    m_folhas.reset();
    // The job counts as done only if ending succeeds and the printer reports neither an error nor
    // an abort.
    const bool ok = m_pintor->end() && m_impressora->printerState() != QPrinter::Error &&
                    m_impressora->printerState() != QPrinter::Aborted;
    m_pintor.reset();
    m_impressora.reset();
    if (!ok) {
        definirErro(u"A impressora recusou o trabalho de impressão."_s);
        return false;
    }
    contarDocumento();
    return true;
}

// Jobs were already closed in terminar, so the outcome is just whether any error was recorded.
bool SaidaImpressora::concluir() { return erro().isEmpty(); }
