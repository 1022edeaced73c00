#pragma once
// The delivery file and the backup copy of one path: writes a declaration there, and reads such a
// file back once (its identity, its records, its checks).

#include "base/IdDeclaracao.h"
#include "delivery/DocumentoAjusteTXT.h"

#include <memory>

class Declaracao;
class FachadaZORB;

class RepositorioDeclaracaoCentralTXT {
public:
    RepositorioDeclaracaoCentralTXT(int familia, DocumentoTXT::Progresso progresso, QString caminho);

    // Writes the delivery file of the declaration: marked as written for delivery while it is built,
    // the mark kept (and stored with the declaration) only when the file was written. The declaration
    // is closed through the facade afterwards, also when a step fails; `id` then carries the mark.
    void gravarEntrega(FachadaZORB& fachada, IdDeclaracao& id);
    // Writes the backup copy of the open declaration: not normalised, hash 0, no receipt block.
    void gravarCopia(FachadaZORB& fachada, Declaracao& declaracao);
    // Rebuilds the declaration of the identity from the file (a delivery file or a backup copy): the
    // header checked against the identity (its control always), every record read and its control
    // verified, then the declaration opened (or created, of the file's model) and filled ficha by
    // ficha, each saved before the next. The declaration is closed through the facade afterwards,
    // also when a step fails (the fichas filled before it stay saved). EInvalido "CPF da
    // Identificacao da Declaracao inválido: " for an identifier that cannot name a declaration.
    void restaurar(FachadaZORB& fachada, const IdDeclaracao& id);

    // Reads the file once; later calls do nothing.
    void ler();
    // The identity the header gives (CPF, name, written flag, rectifying, model).
    IdDeclaracao identificacao();
    // Every line's control, the trailer's counts, the file hash and the receipt block, then the header
    // against the identity it gives.
    void verificarArquivo();
    // A receipt file (family 6) against the identity.
    void verificarRecibo(const IdDeclaracao& id);
    // The receipt of this delivery file, before it is printed: the ".REC" file beside it (or the first 8
    // characters of its name with ".REC" in its folder), whose signature must be this file's (EErroZorb
    // otherwise); else "CONTROL.BIN" in the folder, whose signature must equal this file's hash.
    // False when there is neither.
    bool reciboConfere();

    // The file hash of the lines read, and the header's NR_HASH.
    QString hashArquivo();
    QString nrHash();
    ListaRegistros registros(const QString& codigo);
    // True when the receipt data ("DR") has a tax to pay of 10,00 or more.
    bool temImpostoAPagar();

    const QString& caminho() const { return m_caminho; }
    DocumentoAjusteTXT& documento() { return *m_documento; }

private:
    std::unique_ptr<DocumentoAjusteTXT> m_documento;
    std::optional<IdDeclaracao> m_id;
    QString m_caminho;
    bool m_lido = false;
};
