#pragma once
// Controller of the declaration lifecycle.

#include "core/CadastroDeclaracoes.h"

#include <memory>

class ControladorDeclaracao {
public:
    explicit ControladorDeclaracao(std::shared_ptr<CadastroDeclaracoes> cadastro) : m_cadastro(std::move(cadastro)) {}

    std::shared_ptr<Declaracao> recuperarDeclaracao(const IdDeclaracao& id) { return m_cadastro->recuperarDeclaracao(id); }
    void salvarDeclaracao(const IdDeclaracao& id) { m_cadastro->salvarDeclaracao(id); }
    bool existeDeclaracao(const IdDeclaracao& id) { return m_cadastro->existeDeclaracao(id); }
    void excluirDeclaracao(const IdDeclaracao& id) { m_cadastro->excluirDeclaracao(id); }
    void fecharDeclaracao() { m_cadastro->fecharDeclaracao(); }
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() { return m_cadastro->listarIdDeclaracoes(); }
    std::shared_ptr<IdDeclaracao> procurarIdDeclaracao(const QString& identificador) {
        return m_cadastro->procurarIdDeclaracao(identificador);
    }

private:
    std::shared_ptr<CadastroDeclaracoes> m_cadastro;
};
