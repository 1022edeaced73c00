#pragma once
// The records "60" to "67" of the capital-gains statement, sorted as the delivery file carries them.

#include "delivery/TRegistroZORBTXT.h"

class FachadaZORB;
class IdDeclaracao;

class FabricaGanhoCapital {
public:
    FabricaGanhoCapital(FachadaZORB& fachada, const IdDeclaracao& id);

    // None when the declaration has no capital-gains data.
    ListaRegistros registros();

private:
    FachadaZORB& m_fachada;
    const IdDeclaracao& m_id;
};
