#pragma once
// The values a simplified declaration carries from its statements (rural activity, capital gains,
// foreign currency, variable income): the taxable rural result, the exempt parts and the
// exclusively-taxed gains, each on its numbered line, with the two subtotals that enter the
// declaration's exempt and exclusively-taxed totals. A complete declaration carries the same values
// into its exempt and exclusively-taxed fichas instead.

#include "base/IdDeclaracao.h"
#include "model/Transportes.h"
#include "util/Tipos.h"

#include <QString>

#include <utility>
#include <vector>

struct CalculosTransporte {
    // The declaration the lines are of.
    IdDeclaracao id;

    Moeda tributavelAtividadeRural = 0;  // 01. the taxable rural result when positive, else 0
    Moeda isentoAtividadeRural = 0;      // 02. the non-taxable rural result of Brazil and abroad
    Moeda isentoGanhosCapital = 0;       // 03. sole real estate + reduction + small-value goods
    Moeda isentoMoedaEstrangeira = 0;    // 04. exempt gains on assets in foreign currency
    Moeda subtotalIsentos = 0;           // 02 + 03 + 04
    Moeda exclusivoGanhosCapital = 0;    // 05. capital gains taxed exclusively
    Moeda exclusivoMoedaEstrangeira = 0; // 06. gains on assets acquired in foreign currency
    Moeda exclusivoMoedaEspecie = 0;     // 07. gains on currency sold in cash
    Moeda exclusivoRendaVariavel = 0;    // 08. variable-income gains carried to exclusive taxation
    Moeda subtotalExclusivos = 0;        // 05 + 06 + 07 + 08

    // Every line worked out for `id` from the statements' links.
    void calcular(const OrigensTransportes& origens);

    // The lines in the order the ficha shows them, each with its field name.
    std::vector<std::pair<QString, Moeda>> linhas() const;
};
