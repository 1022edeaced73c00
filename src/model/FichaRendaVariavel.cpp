/*
 * Checks the monthly variable-income rows and works out each month's tax from them. verificarItem
 * checks every value of one month, plus January's carried-in negative results. apurarAno walks
 * January to December, carrying each operation kind's loss and any unused withholding into the
 * next month. Each per-month accessor of CadastroRendaVariavel reruns that whole walk on the
 * stored months and picks one field, so every call costs a full year's computation.
 * ganhoLiquidoTributacaoExclusiva adds up the monthly bases and subtracts the year's tax paid and
 * withholding.
 */
#include "model/FichaRendaVariavel.h"

#include "check/Verificacao.h"
#include "model/ConstantesAno.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"

#include <algorithm>
#include <array>
#include <cmath>

QString FichaRendaVariavel::nomeTipo(TipoOperacao tipo) {
    // Any kind other than Comuns gets the day-trade name.
    return tipo == TipoOperacao::Comuns ? QStringLiteral("Operações Comuns") : QStringLiteral("Operações Day-Trade");
}

QString FichaRendaVariavel::Campo::resultadoNegativo(TipoOperacao tipo) {
    return nomeTipo(tipo) + QStringLiteral(" - Resultado Negativo até Mês Anterior");
}

QString FichaRendaVariavel::Campo::mercado(TipoOperacao tipo, Mercado mercado) {
    // Indexes Mercados by the enum's underlying value, so each mercado's value must be its
    // position in that table.
    return nomeTipo(tipo) + QStringLiteral(" - ") + Mercados[static_cast<std::size_t>(mercado)].nomePendencia();
}

void FichaRendaVariavel::verificarItem(const RendaVariavel& mes, int numero, ListaPendencias& lista) {
    const auto executar = [&](Moeda valor, const QString& campo, const QString& ficha) {
        Verificacao::executar(lista, numero, campo, ficha, [valor] { RendaVariavel::validarValor(valor); });
    };
    executar(mes.irFonteDayTradeMes(), Campo::IRFonteDayTradeMes, Nome);
    executar(mes.impostoPago(), Campo::ImpostoPago, Nome);
    // Only January's carried-in results are checked, because later months take that value from the
    // previous month's computation. These issues go under the operation kind's name instead of
    // Nome.
    if (mes.mes() == 1) {
        for (const TipoOperacao tipo : TiposOperacao) {
            executar(mes.resultNegAteMesAnterior(tipo), Campo::resultadoNegativo(tipo), nomeTipo(tipo));
        }
    }
    for (const TipoOperacao tipo : TiposOperacao) {
        for (const DadosMercado& m : Mercados) {
            executar(mes.ganhos(tipo).valor(m.mercado), Campo::mercado(tipo, m.mercado), Nome);
        }
    }
}

namespace {

// What one month works out to, each kind of operation in its own column.
struct ApuracaoMes {
    // Every array is indexed by indiceTipo of the operation kind.
    std::array<long double, 2> resultado{};
    std::array<long double, 2> negativoAnterior{};
    std::array<long double, 2> base{};
    // The loss left over to carry into the next month.
    std::array<long double, 2> prejuizo{};
    std::array<long double, 2> imposto{};
    long double totalImposto = 0;
    long double irFonteAnteriores = 0;
    // Withholding left over to offset the next month's tax.
    long double irFonteACompensar = 0;
    long double impostoAPagar = 0;
};

// The twelve months in turn, each taking the loss and the withholding the month before left to
// carry. A month the collection lacks counts as a month with every value zero.
std::array<ApuracaoMes, ConstantesAno::MesesAno> apurarAno(const ColecaoRendaVariavel& meses) {
    // Month m is held at ano[m - 1].
    std::array<ApuracaoMes, ConstantesAno::MesesAno> ano{};
    // This only gives January's predecessor reference something to bind to; January reads its
    // typed values instead.
    const ApuracaoMes nada;
    for (int mes = 1; mes <= ConstantesAno::MesesAno; ++mes) {
        const ApuracaoMes& anterior = mes == 1 ? nada : ano[mes - 2];
        const auto linha = TabelaMensal::linhaDoMes(meses, mes);
        const RendaVariavel vazio(mes);
        // A month with no stored row is computed from a blank RendaVariavel of that month.
        const RendaVariavel& m = linha ? *linha : vazio;
        ApuracaoMes& a = ano[mes - 1];
        for (const TipoOperacao tipo : TiposOperacao) {
            const std::size_t i = indiceTipo(tipo);
            a.resultado[i] = m.ganhos(tipo).resultado();
            // January takes the typed loss; each later month takes the previous month's leftover
            // loss.
            a.negativoAnterior[i] = mes == 1 ? m.resultNegAteMesAnterior(tipo) : anterior.prejuizo[i];
            // A loss carried in is a loss whatever sign it was typed with.
            const long double perda = std::fabs(a.negativoAnterior[i]);
            // Result 1000 with loss 300 gives base 700 and no loss to carry. Result 200 with loss
            // 500 gives base 0 and 300 carried forward.
            a.base[i] = std::max(a.resultado[i] - perda, 0.0L);
            a.prejuizo[i] = std::max(perda - a.resultado[i], 0.0L);
            // Both kinds use the same rate, ConstantesAno::AliquotaRendaVariavel.
            a.imposto[i] = a.base[i] * ConstantesAno::AliquotaRendaVariavel;
            a.totalImposto += a.imposto[i];
        }
        // January takes the typed withholding from before January; each later month takes the
        // previous month's leftover.
        a.irFonteAnteriores = mes == 1 ? m.irFonteDayTradeAnteriorJaneiro() : anterior.irFonteACompensar;
        const long double retido = static_cast<long double>(m.irFonteDayTradeMes()) + a.irFonteAnteriores;
        // Tax 150 against 40 withheld this month and 20 carried in leaves 90 to pay and nothing to
        // carry. Tax 30 against 50 leaves 20 to carry and nothing to pay.
        a.irFonteACompensar = std::max(retido - a.totalImposto, 0.0L);
        a.impostoAPagar = std::max(a.totalImposto - retido, 0.0L);
    }
    return ano;
}

// One value of a month's computation, recomputed from the stored months; 0 outside January to
// December.
template <class F> Moeda doMes(CadastroRendaVariavel& cadastro, const IdDeclaracao& id, int mes, F valor) {
    // A month outside 1 to 12 returns 0 without reading the stored rows.
    if (mes < 1 || mes > ConstantesAno::MesesAno) {
        return 0;
    }
    return static_cast<Moeda>(valor(apurarAno(*cadastro.recuperar(id, Ordenacao::Atual))[mes - 1]));
}

} // namespace

Moeda CadastroRendaVariavel::resultadoLiquido(const IdDeclaracao& id, int mes, TipoOperacao tipo) {
    return doMes(*this, id, mes, [tipo](const ApuracaoMes& a) { return a.resultado[indiceTipo(tipo)]; });
}
Moeda CadastroRendaVariavel::resultadoNegativoAnterior(const IdDeclaracao& id, int mes, TipoOperacao tipo) {
    return doMes(*this, id, mes, [tipo](const ApuracaoMes& a) { return a.negativoAnterior[indiceTipo(tipo)]; });
}
Moeda CadastroRendaVariavel::baseCalculo(const IdDeclaracao& id, int mes, TipoOperacao tipo) {
    return doMes(*this, id, mes, [tipo](const ApuracaoMes& a) { return a.base[indiceTipo(tipo)]; });
}
Moeda CadastroRendaVariavel::prejuizoACompensarMes(const IdDeclaracao& id, int mes, TipoOperacao tipo) {
    return doMes(*this, id, mes, [tipo](const ApuracaoMes& a) { return a.prejuizo[indiceTipo(tipo)]; });
}
Moeda CadastroRendaVariavel::impostoDevido(const IdDeclaracao& id, int mes, TipoOperacao tipo) {
    return doMes(*this, id, mes, [tipo](const ApuracaoMes& a) { return a.imposto[indiceTipo(tipo)]; });
}
Moeda CadastroRendaVariavel::totalImpostoDevido(const IdDeclaracao& id, int mes) {
    return doMes(*this, id, mes, [](const ApuracaoMes& a) { return a.totalImposto; });
}
Moeda CadastroRendaVariavel::irFonteMesesAnteriores(const IdDeclaracao& id, int mes) {
    return doMes(*this, id, mes, [](const ApuracaoMes& a) { return a.irFonteAnteriores; });
}
Moeda CadastroRendaVariavel::irFonteACompensar(const IdDeclaracao& id, int mes) {
    return doMes(*this, id, mes, [](const ApuracaoMes& a) { return a.irFonteACompensar; });
}
Moeda CadastroRendaVariavel::impostoAPagar(const IdDeclaracao& id, int mes) {
    return doMes(*this, id, mes, [](const ApuracaoMes& a) { return a.impostoAPagar; });
}

// Plain sum over the stored months.
Moeda CadastroRendaVariavel::totalImpostoPago(const IdDeclaracao& id) { return somar(id, &RendaVariavel::impostoPago); }

Moeda CadastroRendaVariavel::totalIRFonteDayTrade(const IdDeclaracao& id) {
    return somar(id, &RendaVariavel::irFonteDayTradeMes);
}

Moeda CadastroRendaVariavel::ganhoLiquidoTributacaoExclusiva(const IdDeclaracao& id) {
    long double bases = 0;
    for (const ApuracaoMes& a : apurarAno(*recuperar(id, Ordenacao::Atual))) {
        bases += a.base[0] + a.base[1];
    }
    const long double impostoPago = totalImpostoPago(id);
    const long double irFonte = totalIRFonteDayTrade(id);
    // Negative totals of tax paid or withholding subtract nothing, and the gain is floored at 0.
    // Bases of 2000, tax paid 300 and withholding 100 give 1600.
    const long double ganho = bases - std::max(impostoPago, 0.0L) - std::max(irFonte, 0.0L);
    return static_cast<Moeda>(std::max(ganho, 0.0L));
}

bool CadastroRendaVariavel::fichaPreenchida(const IdDeclaracao& id) {
    // Stops at the first filled month. An empty list gives false.
    for (const auto& mes : *recuperar(id, Ordenacao::Atual)) {
        if (mes->preenchido()) {
            return true;
        }
    }
    return false;
}
