#pragma once
// How every ficha turns one check into a pending issue: a failure of the program's two severities
// becomes an issue and the check goes on; any other exception (a store or table failure, a fault)
// leaves the whole check, so that a failed check is never read as "no issues".

#include "check/Pendencia.h"
#include "util/Excecoes.h"

#include <utility>

namespace Verificacao {

// Runs one check; returns false when it added an issue.
template <class F>
bool executar(ListaPendencias& lista, int item, const QString& campo, const QString& ficha, F&& verificacao) {
    try {
        std::forward<F>(verificacao)();
        return true;
    } catch (const Ezorb& e) {
        lista.append(Pendencia(e, item, campo, ficha));
        return false;
    }
}

} // namespace Verificacao
