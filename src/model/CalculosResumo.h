#pragma once
// The summaries of the two models: every line of one computation of the tax, copied once from the
// declaration for the summary screens, the printouts and the command-line tool. Each is filled only
// from a declaration of its own model.

#include "base/IdDeclaracao.h"
#include "util/Tipos.h"

#include <QString>

#include <utility>
#include <vector>

class DeclaracaoCompleta;
class DeclaracaoSimplificada;

// A summary's lines in the order the summary shows them, each with its field name.
using LinhasResumo = std::vector<std::pair<QString, Moeda>>;

struct CalculosResumoCompleta {
    // The declaration the lines are of.
    IdDeclaracao id;

    // Taxable income.
    Moeda rendimentosPJTitular = 0;
    Moeda rendimentosPJDependentes = 0;
    Moeda rendimentosPF = 0;
    Moeda rendimentosExterior = 0;
    Moeda resultadoAtividadeRural = 0; // 0 when negative
    Moeda totalRendimentosResumo = 0;
    // Deductions.
    Moeda deducaoPrevidenciaOficial = 0;
    Moeda deducaoPrevidenciaPrivada = 0;
    Moeda deducaoDependentes = 0;
    Moeda deducaoInstrucao = 0;
    Moeda deducaoMedicas = 0;
    Moeda deducaoPensao = 0;
    Moeda deducaoLivroCaixa = 0;
    Moeda totalDeducoesResumo = 0;
    // Tax due.
    Moeda baseCalculo = 0;
    Moeda impostoTabelaResumo = 0;
    Moeda deducaoIncentivo = 0;
    Moeda impostoDevidoResumo = 0;
    // Tax paid.
    Moeda impostoRetidoTitular = 0;
    Moeda impostoRetidoDependentes = 0;
    Moeda carneLeao = 0;
    Moeda impostoComplementarResumo = 0;
    Moeda impostoPagoExteriorAceito = 0;
    Moeda totalImpostoPago = 0;
    // The balance, and the tax on foreign currency sold in cash.
    Moeda impostoAPagar = 0;
    Moeda impostoARestituir = 0;
    Moeda impostoMoedaEspecie = 0;
    // Other information.
    Moeda bensAnterior = 0;
    Moeda bensAtual = 0;
    Moeda dividasAnterior = 0;
    Moeda dividasAtual = 0;
    Moeda informacaoConjuge = 0;
    Moeda totalIsentos = 0;
    Moeda totalExclusivos = 0;
    Moeda impostoPagoGanhosCapital = 0;
    Moeda impostoPagoMoedaEstrangeira = 0;
    Moeda impostoPagoRendaVariavel = 0;

    // Every line worked out from the declaration (whose identity becomes id).
    void preencher(const DeclaracaoCompleta& declaracao);
    LinhasResumo linhas() const;
};

struct CalculosResumoSimples;
class Conjuge;

// The spouse ficha filled from the spouse's own declaration: from a complete one the answer "Não"
// to its simplified model, the base of calculation, the total tax paid, the exempt and the
// exclusively-taxed income and no carnê-leão; from a simplified one the answer "Sim", the base, the
// tax withheld, the exempt and the exclusively-taxed income and the carnê-leão and complementary tax.
void preencherConjuge(Conjuge& conjuge, const CalculosResumoCompleta& completa);
void preencherConjuge(Conjuge& conjuge, const CalculosResumoSimples& simples);

struct CalculosResumoSimples {
    IdDeclaracao id;

    Moeda rendimentosPJTitular = 0;
    Moeda rendimentosPJDependentes = 0;
    Moeda rendimentosPFExterior = 0;
    Moeda resultadoAtividadeRural = 0; // 0 when negative
    Moeda totalRendimentosResumo = 0;
    Moeda descontoSimplificado = 0;
    Moeda baseCalculo = 0;
    Moeda impostoDevidoResumo = 0;
    Moeda impostoRetidoTitular = 0;
    Moeda impostoRetidoDependentes = 0;
    Moeda carneLeaoComplementar = 0;
    Moeda impostoAPagar = 0;
    Moeda impostoARestituir = 0;
    Moeda impostoMoedaEspecie = 0;
    Moeda totalIsentos = 0;
    Moeda totalExclusivos = 0;

    void preencher(const DeclaracaoSimplificada& declaracao);
    LinhasResumo linhas() const;
};
