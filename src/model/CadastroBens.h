#pragma once
// Registry of the "Bens e Direitos" ficha: the collection protocol, the totals and the ficha check.

#include "model/Bem.h"
#include "model/CadastroLista.h"
#include "model/ColecaoBens.h"

// The section store of the assets, as the registry sees it.
using IRepositorioBens = IRepositorioLista<Bem, ColecaoBens>;

class CadastroBens : public CadastroLista<Bem, ColecaoBens> {
public:
    static inline const QString Ficha = QStringLiteral("Bens e Direitos");

    using CadastroLista::CadastroLista;

    // Plain sums of the values on 31/12 of the previous and of the current year; 0 without items.
    Moeda totalAnoAnterior(const IdDeclaracao& id) { return somar(id, &Bem::valorAnoAnterior); }
    Moeda totalAnoAtual(const IdDeclaracao& id) { return somar(id, &Bem::valorAnoAtual); }

    // The checks of one asset, in order, as issues of the given item number.
    static void verificarBem(const Bem& bem, int numero, ListaPendencias& lista);

protected:
    void verificarItem(const Bem& bem, int numero, ListaPendencias& lista) override {
        verificarBem(bem, numero, lista);
    }
};
