#pragma once
// The fichas kept month by month (income from individuals and abroad, variable income, rural income
// and expenses): always twelve rows, months 1 to 12 in order, whatever the file held.

#include "base/Colecao.h"
#include "model/ConstantesAno.h"

#include <array>
#include <memory>
#include <vector>

namespace TabelaMensal {

// The rows as read, made into the twelve months in order: the first row read for a month is kept,
// a missing month is a new row with every value zero, a row of another month or a second row of
// the same month is dropped (the grid could never show it). A fixed table of another number of rows
// keyed 1..Linhas (the five species of a herd) is completed the same way.
template <class T, int Linhas = ConstantesAno::MesesAno>
std::vector<std::shared_ptr<T>> completar(std::vector<std::shared_ptr<T>> lidas) {
    std::array<std::shared_ptr<T>, Linhas> meses{};
    for (auto& linha : lidas) {
        const int mes = linha ? linha->mes() : 0;
        if (mes >= 1 && mes <= Linhas && !meses[mes - 1]) {
            meses[mes - 1] = std::move(linha);
        }
    }
    std::vector<std::shared_ptr<T>> saida;
    saida.reserve(meses.size());
    for (int mes = 1; mes <= Linhas; ++mes) {
        auto& linha = meses[mes - 1];
        if (!linha) {
            linha = std::make_shared<T>();
            linha->setMes(mes);
        }
        saida.push_back(std::move(linha));
    }
    return saida;
}

// The row of the month; none when the collection has no such row.
template <class D> auto linhaDoMes(const Colecao<D>& colecao, int mes) {
    for (const auto& linha : colecao) {
        if (linha->mes() == mes) {
            return linha;
        }
    }
    return typename Colecao<D>::Item();
}

} // namespace TabelaMensal
