#include "ui/fichas/TFichaRegistro.h"

void TFichaRegistro::Carregar(const IdDeclaracao& id) {
    lerRegistro(id);
    m_campos.carregar();
    aoCarregar();
    SetAlterado(true);
}

void TFichaRegistro::CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    Carregar(id);
    posicionarPendencia(pendencia);
}
