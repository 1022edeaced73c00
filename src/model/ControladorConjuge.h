#pragma once
// Controller of the spouse ficha.

#include "model/CadastroConjuges.h"
#include "model/ControladorFicha.h"

class ControladorConjuge : public ControladorEntidade<CadastroConjuges, Conjuge> {
public:
    using ControladorEntidade::ControladorEntidade;

    Moeda rendimentoLiquidoConjuge(const IdDeclaracao& id) { return cadastro().rendimentoLiquidoConjuge(id); }
};
