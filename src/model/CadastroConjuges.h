#pragma once
// Registry of the spouse ficha. The spouse record is part of the taxpayer's; its CPF is checked with
// the taxpayer ficha.

#include "model/CadastroEntidade.h"
#include "model/Conjuge.h"

class CadastroConjuges : public CadastroEntidade<Conjuge> {
public:
    using CadastroEntidade<Conjuge>::CadastroEntidade;

    // The spouse's net income (Conjuge::rendimentoLiquidoConjuge); 0 when the store has no record.
    Moeda rendimentoLiquidoConjuge(const IdDeclaracao& id);
};
