#pragma once
// Controller of the debts ficha.

#include "model/CadastroDividas.h"
#include "model/ControladorFicha.h"

class ControladorDividas : public ControladorLista<CadastroDividas, Divida> {
public:
    using ControladorLista::ControladorLista;

    Moeda totalAnoAnterior(const IdDeclaracao& id) { return cadastro().totalAnoAnterior(id); }
    Moeda totalAnoAtual(const IdDeclaracao& id) { return cadastro().totalAnoAtual(id); }
};
