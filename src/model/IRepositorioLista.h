#pragma once
// The section store of a list ficha, as its registry sees it. The XML store implements it.
// C is the ficha's collection (a Colecao<T> or a class derived from it, such as one whose find by
// code fails loudly); the store builds its collections of that class.

#include "core/Colecao.h"
#include "core/IdDeclaracao.h"

#include <memory>

template <class T, class C = Colecao<T>>
class IRepositorioLista {
public:
    using Item = std::shared_ptr<T>;
    using ColecaoT = C;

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
