#pragma once
// The index of stored declarations, in index order. Items are found by their identifier.

#include "base/Colecao.h"
#include "base/IdDeclaracao.h"

class ColecaoIdDeclaracoes : public Colecao<IdDeclaracao> {
public:
    using Colecao<IdDeclaracao>::Colecao;

    // Walking by identifier: an item that is not in the index has neither next nor previous.
    Item proximo(const Item& atual) const { return item(posicaoPorIdentificador(atual) + 1, atual); }
    Item anterior(const Item& atual) const { return item(posicaoPorIdentificador(atual) - 1, atual); }
    bool temProximo(const Item& atual) const { return proximo(atual) != nullptr; }
    bool temAnterior(const Item& atual) const { return anterior(atual) != nullptr; }

protected:
    QString codigoDe(const IdDeclaracao& id) const override { return id.identificador(); }

private:
    int posicaoPorIdentificador(const Item& atual) const {
        if (!atual) {
            return -1;
        }
        for (int i = 0; i < quantidade(); ++i) {
            if (Colecao::item(i)->identificador() == atual->identificador()) {
                return i;
            }
        }
        return -1;
    }
    Item item(int indice, const Item& atual) const {
        return posicaoPorIdentificador(atual) < 0 ? Item() : Colecao::item(indice);
    }
};
