#pragma once
// The capital-gains statement rebuilt from the records "60" to "67" of a delivery file or backup
// copy: the inverse of FabricaGanhoCapital.

#include "delivery/LeituraRegistrosTXT.h"

class FachadaZORB;
class IdDeclaracao;

class RestauracaoGanhoCapital {
public:
    // The codes it reads.
    static const QStringList& codigos();

    explicit RestauracaoGanhoCapital(const LeituraRegistrosTXT::RegistrosLidos& registros);

    // Clears the statement, then puts back its totals (the first "67"), its real properties ("60"),
    // movable assets ("61") and share holdings ("62"), each part saved before the next. Each asset
    // is completed from the records of its item number: its sale "63" and instalments "66" (of its
    // kind too), its reductions "64" or acquisition costs "65". An item number given to two assets
    // of a kind leaves its records to the first of them.
    void restaurar(FachadaZORB& fachada, const IdDeclaracao& id) const;

private:
    const LeituraRegistrosTXT::RegistrosLidos& m_registros;
};
