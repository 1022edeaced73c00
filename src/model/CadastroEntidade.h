#pragma once
// Registry of a single-record ficha: its entity and its saving, forwarded to the section store.

#include "check/Verificacao.h"
#include "model/IRepositorioEntidade.h"

#include <memory>

template <class T>
class CadastroEntidade {
public:
    explicit CadastroEntidade(std::shared_ptr<IRepositorioEntidade<T>> repositorio)
        : m_repositorio(std::move(repositorio)) {}
    virtual ~CadastroEntidade() = default;

    std::shared_ptr<T> recuperar(const IdDeclaracao& id) { return m_repositorio->recuperar(id); }
    void salvar(const IdDeclaracao& id) { m_repositorio->salvar(id); }

    virtual void verificar(const IdDeclaracao& /*id*/, ListaPendencias& /*lista*/) {}

protected:
    IRepositorioEntidade<T>& repositorio() { return *m_repositorio; }

private:
    std::shared_ptr<IRepositorioEntidade<T>> m_repositorio;
};
