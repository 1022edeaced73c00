#pragma once
// Registry of whole declarations: their lifecycle over the declaration store.

#include "store/IRepositorioDeclaracao.h"

#include <memory>

class CadastroDeclaracoes {
public:
    explicit CadastroDeclaracoes(std::shared_ptr<IRepositorioDeclaracao> repositorio)
        : m_repositorio(std::move(repositorio)) {}

    std::shared_ptr<Declaracao> recuperarDeclaracao(const IdDeclaracao& id) { return m_repositorio->recuperarDeclaracao(id); }
    void salvarDeclaracao(const IdDeclaracao& id) { m_repositorio->salvarDeclaracao(id); }
    bool existeDeclaracao(const IdDeclaracao& id) { return m_repositorio->existeDeclaracao(id); }
    void excluirDeclaracao(const IdDeclaracao& id) { m_repositorio->excluirDeclaracao(id); }
    void fecharDeclaracao() { m_repositorio->fecharDeclaracao(); }
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() { return m_repositorio->listarIdDeclaracoes(); }
    std::shared_ptr<IdDeclaracao> procurarIdDeclaracao(const QString& identificador) {
        return m_repositorio->procurarIdDeclaracao(identificador);
    }

private:
    std::shared_ptr<IRepositorioDeclaracao> m_repositorio;
};
