#pragma once
// The entry to the restore of a declaration from its delivery file or backup copy (family 1): the
// identity a file gives, then the declaration rebuilt from it.

#include "base/IdDeclaracao.h"
#include "delivery/DocumentoTXT.h"

#include <QString>

#include <memory>

class FachadaZORB;
class RepositorioDeclaracaoCentralTXT;

class ImportadorTXT {
public:
    explicit ImportadorTXT(FachadaZORB& fachada, DocumentoTXT::Progresso progresso = {});
    ~ImportadorTXT();
    ImportadorTXT(const ImportadorTXT&) = delete;
    ImportadorTXT& operator=(const ImportadorTXT&) = delete;

    // The identity the file's header gives (CPF, name, written flag, rectifying, model), read by a
    // repository of that file kept for the restore. EInvalido "CPF da Identificacao da Declaracao
    // inválido: " when its CPF cannot name a declaration.
    IdDeclaracao identificacao(const QString& caminho);
    // Rebuilds the declaration of the identity from the file (RepositorioDeclaracaoCentralTXT::
    // restaurar). The file last identified is not read again; another path is read by a repository
    // of its own. The repository is dropped afterwards, whatever the outcome.
    void restaurar(const QString& caminho, const IdDeclaracao& id);

private:
    FachadaZORB& m_fachada;
    DocumentoTXT::Progresso m_progresso;
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> m_repositorio;
};
