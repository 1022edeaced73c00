#pragma once
// The control file "CONTROL.BIN" the transmission program writes with a receipt on a diskette: one
// line whose first 64 characters are scrambled with a one-byte key, closed by the control of those
// characters as stored. Its ASSINATURA is the file hash of the declaration received.

#include "delivery/DocumentoTXT.h"

#include <QByteArray>

class DocumentoControlBin : public DocumentoTXT {
public:
    explicit DocumentoControlBin(QString caminho);

    // Reads the file at the path (EErroZorb on every failure, nothing repaired).
    void ler();
    // The same from the file's bytes.
    void lerConteudo(const QByteArray& bytes);

    // True when the signature read equals the text (the declaration's NR_HASH).
    bool assinaturaConfere(const QString& texto) const;
    const TRegistroZORBTXT& registro() const { return m_registro; }

    // The line of a control file for the plain fields (the transmission stand-in writes it).
    static QByteArray gerar(const QString& receptor, const QString& lote, const QString& data, const QString& hora,
                            const QString& assinatura);

private:
    TRegistroZORBTXT m_registro;
};
