#pragma once
// The section store of a single-record ficha, as its registry sees it. D is the ficha's descriptor;
// the XML store implements it.

#include "base/IdDeclaracao.h"

#include <memory>

template <class D> class IRepositorioEntidade {
public:
    using T = typename D::Item;

    virtual ~IRepositorioEntidade() = default;
    // The ficha's entity of the declaration, loaded when needed.
    virtual std::shared_ptr<T> recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};
