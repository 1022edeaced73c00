#pragma once
// The store of whole declarations, as the declaration registry sees it.

#include "base/ColecaoIdDeclaracoes.h"
#include "base/IdDeclaracao.h"
#include "model/Declaracao.h"

#include <QString>

#include <memory>

class IRepositorioDeclaracao {
public:
    virtual ~IRepositorioDeclaracao() = default;

    // Writes the open declaration's data and identity, and the identity into the index.
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    // True when the declaration's file exists, readable or not.
    virtual bool existeDeclaracao(const IdDeclaracao& id) = 0;
    // The declaration, read from its files, or created with its files when it has none.
    virtual std::shared_ptr<Declaracao> recuperarDeclaracao(const IdDeclaracao& id) = 0;
    // The identities of the index, in index order.
    virtual std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() = 0;
    // The first identity of the index with exactly this identifier; none when there is none.
    virtual std::shared_ptr<IdDeclaracao> procurarIdDeclaracao(const QString& identificador) = 0;
    virtual void fecharDeclaracao() = 0;
    // Closes the open declaration, removes it from the index and deletes its files and folder.
    virtual void excluirDeclaracao(const IdDeclaracao& id) = 0;

    // The registries handed to every Declaracao the store builds, set once by the factory.
    virtual void definirCadastros(CadastrosDeclaracao cadastros) = 0;
};
