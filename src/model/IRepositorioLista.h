#pragma once
// The section store of a list ficha, as its registry sees it. D is the ficha's descriptor; the store
// hands out the ficha's collection (Colecao<D>, whose search by code fails with the descriptor's
// text). The XML store implements it.

#include "base/Colecao.h"
#include "base/IdDeclaracao.h"

#include <memory>

// A new, blank item of ficha D for the declaration: the descriptor's novoItem(id) or novoItem() when it
// has one (a payment knows its declarant, a statement its holder kind), else a fresh entity.
template <class D> std::shared_ptr<typename Colecao<D>::T> novoItemDaFicha(const IdDeclaracao& id) {
    if constexpr (requires { D::novoItem(id); }) {
        return D::novoItem(id);
    } else if constexpr (requires { D::novoItem(); }) {
        return D::novoItem();
    } else {
        return std::make_shared<typename Colecao<D>::T>();
    }
}

template <class D> class IRepositorioLista {
public:
    using ColecaoT = Colecao<D>;
    using T = typename ColecaoT::T;
    using Item = std::shared_ptr<T>;

    virtual ~IRepositorioLista() = default;

    // The ficha's collection sorted by the order (Ordenacao), loaded for the declaration when needed.
    virtual std::shared_ptr<ColecaoT> recuperar(const IdDeclaracao& id, int ordem) = 0;
    // True when the declaration's files can be opened.
    virtual bool podeAbrir(const IdDeclaracao& id) = 0;
    virtual void incluir(const IdDeclaracao& id, Item item) = 0;
    virtual void excluir(const IdDeclaracao& id, Item item) = 0;
    // The item was edited in place.
    virtual void atualizar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    virtual void mudarOrdenacao(const IdDeclaracao& id, int ordem) = 0;
};
