#pragma once
// Registry of a single-record ficha: its entity and its saving, forwarded to the section store, and
// the descriptor's check of the entity (a declaration without the record is checked as an empty one,
// never as one without issues).

#include "check/Verificacao.h"
#include "model/IFichaDeclaracao.h"
#include "model/IRepositorioEntidade.h"

#include <memory>

template <class D> class CadastroEntidade : public IFichaDeclaracao {
public:
    using Descritor = D;
    using T = typename D::Item;
    using Repositorio = IRepositorioEntidade<D>;

    explicit CadastroEntidade(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio)) {}

    std::shared_ptr<T> recuperar(const IdDeclaracao& id) { return m_repositorio->recuperar(id); }
    void salvar(const IdDeclaracao& id) override { m_repositorio->salvar(id); }
    void carregar(const IdDeclaracao& id) override { recuperar(id); }

    void verificar(const IdDeclaracao& id, ListaPendencias& lista) override {
        if constexpr (requires(const T& e) { D::verificar(e, lista); }) {
            const auto entidade = recuperar(id);
            D::verificar(entidade ? *entidade : T(), lista);
        }
    }

protected:
    Repositorio& repositorio() { return *m_repositorio; }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};
