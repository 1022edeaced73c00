#pragma once
// The records of the delivery file built from the open declaration: the header "ZO", the records "16"
// to "56" and the receipt block "HR", "DR", "R9". Each record's fields are filled from the fichas and
// the tax of the declaration's model; the layouts come from LayoutsTXT.

#include "delivery/TRegistroZORBTXT.h"

#include <QString>

class Declaracao;
class FachadaZORB;

class FabricaDeclaracaoCentralTXT {
public:
    // The declaration must be the one the facade holds open.
    FabricaDeclaracaoCentralTXT(FachadaZORB& fachada, Declaracao& declaracao);

    // The records of one code, in the order they are written: one, one per item, one per month, or
    // none (a code that does not belong to the declaration's model). Records written only when filled
    // carry somenteSePreenchido. "R9" comes with NR_HASH 0: the document fills it.
    ListaRegistros registros(const QString& codigo);

private:
    FachadaZORB& m_fachada;
    Declaracao& m_declaracao;
};
