#pragma once
// The constants of calendar year 2002 (exercise 2003), each with its unit. The computation of the tax
// and the checks of the fichas refer to them by name; a new year changes this header.

#include "util/Tipos.h"

namespace ConstantesAno {

// Months of the calendar year, and so the rows of every month-by-month ficha.
inline constexpr int MesesAno = 12;

// Deduction per dependent per month, in reais: the monthly carnê-leão takes whole multiples of it.
inline constexpr Moeda DeducaoMensalDependente = 106.00;
// Deduction per dependent in the annual adjustment, in reais (twelve months).
inline constexpr Moeda DeducaoAnualDependente = DeducaoMensalDependente * MesesAno;

// The largest number of dependents or alimony beneficiaries with education expenses a declaration
// can state (the delivery file keeps three digits).
inline constexpr int MaximoQuantidadeInstrucao = 999;

// The rate of the tax on the monthly gains of the variable-income statement, both kinds of operation.
inline constexpr long double AliquotaRendaVariavel = 0.20L;

} // namespace ConstantesAno
