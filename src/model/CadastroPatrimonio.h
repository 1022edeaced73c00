#pragma once
// Registry of a list ficha of the wealth statement (assets, debts): every item holds its situation
// on 31/12 of the previous and of the current year, and the ficha shows both totals.

#include "model/CadastroLista.h"

template <class D> class CadastroPatrimonio : public CadastroLista<D> {
public:
    using CadastroLista<D>::CadastroLista;
    using T = typename CadastroLista<D>::T;

    // Plain sums of the values on 31/12 of the previous and of the current year; 0 without items.
    Moeda totalAnoAnterior(const IdDeclaracao& id) { return this->somar(id, &T::valorAnoAnterior); }
    Moeda totalAnoAtual(const IdDeclaracao& id) { return this->somar(id, &T::valorAnoAtual); }
};
