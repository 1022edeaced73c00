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

// ---- The progressive table of the annual adjustment ----
// Upper limit of the exempt bracket, in reais of base of calculation.
inline constexpr Moeda LimiteFaixaIsenta = 12696.00;
// Upper limit of the 15% bracket, in reais of base of calculation.
inline constexpr Moeda LimiteFaixaIntermediaria = 25380.00;
// Rate of the 15% bracket (a fraction of the base) and its deduction, in reais.
inline constexpr double AliquotaFaixaIntermediaria = 0.15;
inline constexpr Moeda ParcelaDeduzirFaixaIntermediaria = 1904.40;
// Rate of the 27.5% bracket (a fraction of the base) and its deduction, in reais.
inline constexpr double AliquotaFaixaSuperior = 0.275;
inline constexpr Moeda ParcelaDeduzirFaixaSuperior = 5076.90;

// ---- Limits of the deductions of the complete model ----
// Education expenses, in reais per person (the taxpayer; each dependent or alimony beneficiary
// declared with education expenses).
inline constexpr Moeda LimiteInstrucaoPorPessoa = 1998.00;
// Private pension and FAPI together: a fraction of the taxable income (12%).
inline constexpr double FracaoLimitePrevidenciaPrivada = 0.12;
// Incentive donations together: a fraction of the tax of the table (6%).
inline constexpr double FracaoLimiteIncentivo = 0.06;
// The tolerance of the private pension and incentive limits, in reais: an amount that exceeds its
// limit by no more than this keeps its own value.
inline constexpr Moeda ToleranciaLimite = 0.001;

// ---- The simplified model ----
// The discount: a fraction of the taxable income (20%), at most the cap, in reais.
inline constexpr double FracaoDescontoSimplificado = 0.20;
inline constexpr Moeda LimiteDescontoSimplificado = 9400.00;

// ---- The balance to pay ----
// It may be split in up to six instalments (quotas) of at least 50,00 reais each.
inline constexpr int MaximoQuotas = 6;
inline constexpr Moeda ValorMinimoQuota = 50.00;
// No DARF collects less than this, in reais.
inline constexpr Moeda ValorMinimoDARF = 10.00;
// A balance to pay of at least this, in reais, may be scheduled for payment over the Internet.
inline constexpr Moeda ValorMinimoAgendamento = 10.00;

// An amount under a limit compared with the tolerance: the amount itself when it exceeds the limit
// by at most ToleranciaLimite, else the limit.
inline constexpr long double limitado(long double valor, long double limite) {
    return valor - limite <= ToleranciaLimite ? valor : limite;
}
// The rate of the tax on the monthly gains of the variable-income statement, both kinds of operation.
inline constexpr long double AliquotaRendaVariavel = 0.20L;


// ---- The rural activity ----
// The arbitrated rural result in Brazil: a fraction of the gross revenue (20%).
inline constexpr long double FracaoArbitramentoRural = 0.2L;
// Reais per US dollar, for the result of the rural activity abroad.
inline constexpr long double CotacaoDolar = 3.5325L;

} // namespace ConstantesAno
