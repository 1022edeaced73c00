#pragma once
// Registry of the spouse ficha.

#include "model/CadastroEntidade.h"
#include "model/FichaConjuge.h"

class CadastroConjuges : public CadastroEntidade<FichaConjuge> {
public:
    using CadastroEntidade::CadastroEntidade;

    // The spouse's net income (Conjuge::rendimentoLiquidoConjuge); 0 when the store has no record.
    Moeda rendimentoLiquidoConjuge(const IdDeclaracao& id);
};
