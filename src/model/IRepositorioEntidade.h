#pragma once
// The section store of a single-record ficha, as its registry sees it. The XML store implements it.

#include "core/IdDeclaracao.h"

#include <memory>

template <class T>
class IRepositorioEntidade {
public:
    virtual ~IRepositorioEntidade() = default;
    // The ficha's entity of the declaration, loaded when needed.
    virtual std::shared_ptr<T> recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};
