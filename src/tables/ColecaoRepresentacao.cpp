#include "tables/ColecaoRepresentacao.h"

#include "tables/ElementoTabela.h"

ColecaoRepresentacao::ColecaoRepresentacao(std::shared_ptr<const ListaElementosTabela> lista)
    : ColecaoElementosTabela(std::move(lista)) {}

std::shared_ptr<const Representacao> ColecaoRepresentacao::proximaRepresentacao() {
    return std::dynamic_pointer_cast<const Representacao>(proximo());
}
