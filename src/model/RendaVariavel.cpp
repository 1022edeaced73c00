/*
 * Checks a month's values of either sign and tells whether the month holds anything the statement
 * counts.
 */
#include "model/RendaVariavel.h"

#include "model/ValidacaoCampo.h"

void RendaVariavel::validarValor(Moeda valor) { ValidacaoCampo::validarValor(valor); }

bool RendaVariavel::preenchido() const {
    // A carried-in negative result counts only in January; in any other month a stored one is
    // ignored.
    const bool carregado = m_mes == 1 && (m_resultNegOpComuns != 0 || m_resultNegOpDayTrade != 0);
    return m_irFonteDayTradeMes != 0 || m_impostoPago != 0 || carregado || m_gcComuns.preenchido() ||
           m_gcDayTrade.preenchido();
}
