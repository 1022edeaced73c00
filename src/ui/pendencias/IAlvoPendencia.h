#pragma once
// What a pending-issue list calls when the user clicks an issue: the main window opens the ficha of
// the issue and puts the cursor on its field.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"

class IAlvoPendencia {
public:
    virtual ~IAlvoPendencia() = default;
    virtual void IrParaPendencia(const IdDeclaracao& id, const Pendencia& pendencia) = 0;
};
