#pragma once
// One ficha of the declaration as the declaration walks them: its check, its saving and its loading.
// Every ficha registry is one.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"

class IFichaDeclaracao {
public:
    virtual ~IFichaDeclaracao() = default;
    // Appends the ficha's pending issues; only failures of another kind than a check's leave it.
    virtual void verificar(const IdDeclaracao& id, ListaPendencias& lista) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    // Fetches the ficha's data of the declaration once, so that it is held in memory.
    virtual void carregar(const IdDeclaracao& id) = 0;
};
