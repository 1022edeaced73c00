#pragma once
// The iterator over the diplomatic representations.

#include "tables/ColecaoElementosTabela.h"

class Representacao;

class ColecaoRepresentacao : public ColecaoElementosTabela {
public:
    explicit ColecaoRepresentacao(std::shared_ptr<const ListaElementosTabela> lista);

    // As proximo, with the representation's own fields; nullptr past the end or for a row that is not a
    // representation.
    std::shared_ptr<const Representacao> proximaRepresentacao();
};
