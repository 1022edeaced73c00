#pragma once
// The records "70" to "78" of the foreign-currency statement, sorted as the delivery file carries them.

#include "delivery/TRegistroZORBTXT.h"

class FachadaZORB;
class IdDeclaracao;

class FabricaGravacaoVCambial {
public:
    FabricaGravacaoVCambial(FachadaZORB& fachada, const IdDeclaracao& id);

    // None when the four collections of the statement are all empty.
    ListaRegistros registros();

private:
    FachadaZORB& m_fachada;
    const IdDeclaracao& m_id;
};
