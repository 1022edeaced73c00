#pragma once
// The declaration rebuilt from its delivery file or backup copy: the inverse of
// FabricaDeclaracaoCentralTXT and FabricaGanhoCapital. Every field the builders write from a ficha
// goes back into that ficha field; what they compute (the tax, the totals, the carried values, the
// rural result lines, the paying source) is left to the model, which works it out again. Records
// "18", "20", "T9" and the receipt block are not read.

#include "delivery/LeituraRegistrosTXT.h"

class Declaracao;
class DocumentoAjusteTXT;
class FachadaZORB;

class RestauracaoDeclaracaoCentralTXT {
public:
    // Reads every record the restore uses, each line's control verified: a damaged line stops here,
    // before any ficha is touched.
    explicit RestauracaoDeclaracaoCentralTXT(const DocumentoAjusteTXT& documento);

    // Fills the declaration the facade holds open, ficha by ficha, each saved through its registry
    // before the next is filled: the taxpayer with the address and the answers ("16"), the spouse,
    // assets, debts, the dependents' income and the executor, the fichas of the declaration's model,
    // variable income, the rural activity of Brazil and abroad, and the capital-gains statement. A
    // list ficha is replaced whole by the items of its records; a monthly grid gets every month,
    // the months without a record emptied. A failure leaves the fichas filled before it saved.
    void restaurar(FachadaZORB& fachada, Declaracao& declaracao) const;

private:
    LeituraRegistrosTXT::RegistrosLidos m_registros;
};
