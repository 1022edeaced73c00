#pragma once
// Controller of the assets ficha.

#include "model/CadastroBens.h"
#include "model/ControladorFicha.h"

class ControladorBens : public ControladorLista<CadastroBens, Bem> {
public:
    using ControladorLista::ControladorLista;

    Moeda totalAnoAnterior(const IdDeclaracao& id) { return cadastro().totalAnoAnterior(id); }
    Moeda totalAnoAtual(const IdDeclaracao& id) { return cadastro().totalAnoAtual(id); }
};
