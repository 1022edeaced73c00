#include "model/CadastroConjuges.h"

Moeda CadastroConjuges::rendimentoLiquidoConjuge(const IdDeclaracao& id) {
    const auto conjuge = recuperar(id);
    return conjuge ? conjuge->rendimentoLiquidoConjuge() : 0;
}
