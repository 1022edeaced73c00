#pragma once
// Registry of a list ficha of the wealth statement (assets, debts): every item holds its situation
// on 31/12 of the previous and of the current year, and the ficha shows both totals.

#include "model/CadastroLista.h"

template <class D> class CadastroPatrimonio : public CadastroLista<D> {
public:
    using CadastroLista<D>::CadastroLista;
    using T = typename CadastroLista<D>::T;

    // Plain sums of the values on 31/12 of the previous and of the current year; 0 without items.
    struct Totais {
        Moeda anoAnterior = 0;
        Moeda anoAtual = 0;
    };
    // Both in one pass.
    Totais totais(const IdDeclaracao& id) {
        long double anterior = 0;
        long double atual = 0;
        for (const auto& item : *this->recuperar(id, Ordenacao::Atual)) {
            anterior += item->valorAnoAnterior();
            atual += item->valorAnoAtual();
        }
        return {static_cast<Moeda>(anterior), static_cast<Moeda>(atual)};
    }
    Moeda totalAnoAnterior(const IdDeclaracao& id) { return totais(id).anoAnterior; }
    Moeda totalAnoAtual(const IdDeclaracao& id) { return totais(id).anoAtual; }
};
