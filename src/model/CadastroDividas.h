#pragma once
// Registry of the "Dívidas e Ônus Reais" ficha: the collection protocol, the totals and the ficha check.

#include "model/CadastroLista.h"
#include "model/ColecaoDividas.h"
#include "model/Divida.h"

// The section store of the debts, as the registry sees it.
using IRepositorioDividas = IRepositorioLista<Divida, ColecaoDividas>;

class CadastroDividas : public CadastroLista<Divida, ColecaoDividas> {
public:
    static inline const QString Ficha = QStringLiteral("Dívidas e Ônus Reais");

    using CadastroLista::CadastroLista;

    // Plain sums of the amounts owed on 31/12 of the previous and of the current year; 0 without items.
    Moeda totalAnoAnterior(const IdDeclaracao& id) { return somar(id, &Divida::valorAnoAnterior); }
    Moeda totalAnoAtual(const IdDeclaracao& id) { return somar(id, &Divida::valorAnoAtual); }

    // The checks of one debt, in order, as issues of the given item number.
    static void verificarDivida(const Divida& divida, int numero, ListaPendencias& lista);

protected:
    void verificarItem(const Divida& divida, int numero, ListaPendencias& lista) override {
        verificarDivida(divida, numero, lista);
    }
};
