#pragma once
// One month of the variable-income statement: the gains and losses of the common and of the
// day-trade operations by market, the tax withheld on day-trade and the tax paid in the month, and,
// read in January only, what the previous year carried in (the negative results of each kind and the
// day-trade withholding not yet offset).

#include "model/GanhosLiquidosPerdas.h"
#include "util/Tipos.h"

#include <cstddef>

// The two kinds of operation, each with its own results, losses carried and tax.
enum class TipoOperacao { Comuns, DayTrade };

inline constexpr TipoOperacao TiposOperacao[] = {TipoOperacao::Comuns, TipoOperacao::DayTrade};

// 0 for the common operations, 1 for day-trade: the place of a kind wherever both sit side by side.
constexpr std::size_t indiceTipo(TipoOperacao tipo) { return tipo == TipoOperacao::Comuns ? 0 : 1; }

class RendaVariavel {
public:
    RendaVariavel() = default;
    explicit RendaVariavel(int mes) : m_mes(mes) {}

    // 1 to 12.
    int mes() const { return m_mes; }
    void setMes(int mes) { m_mes = mes; }

    GanhosLiquidosPerdas& gcComuns() { return m_gcComuns; }
    const GanhosLiquidosPerdas& gcComuns() const { return m_gcComuns; }
    GanhosLiquidosPerdas& gcDayTrade() { return m_gcDayTrade; }
    const GanhosLiquidosPerdas& gcDayTrade() const { return m_gcDayTrade; }
    GanhosLiquidosPerdas& ganhos(TipoOperacao tipo) { return tipo == TipoOperacao::Comuns ? m_gcComuns : m_gcDayTrade; }
    const GanhosLiquidosPerdas& ganhos(TipoOperacao tipo) const {
        return tipo == TipoOperacao::Comuns ? m_gcComuns : m_gcDayTrade;
    }

    Moeda irFonteDayTradeMes() const { return m_irFonteDayTradeMes; }
    void setIRFonteDayTradeMes(Moeda valor) { m_irFonteDayTradeMes = valor; }
    // Read in January only.
    Moeda irFonteDayTradeAnteriorJaneiro() const { return m_irFonteDayTradeAnteriorJaneiro; }
    void setIRFonteDayTradeAnteriorJaneiro(Moeda valor) { m_irFonteDayTradeAnteriorJaneiro = valor; }
    Moeda impostoPago() const { return m_impostoPago; }
    void setImpostoPago(Moeda valor) { m_impostoPago = valor; }

    // The negative result carried into the month, read in January only: typed as a loss, with or
    // without its minus sign.
    Moeda resultNegAteMesAnteriorOpComuns() const { return m_resultNegOpComuns; }
    void setResultNegAteMesAnteriorOpComuns(Moeda valor) { m_resultNegOpComuns = valor; }
    Moeda resultNegAteMesAnteriorOpDayTrade() const { return m_resultNegOpDayTrade; }
    void setResultNegAteMesAnteriorOpDayTrade(Moeda valor) { m_resultNegOpDayTrade = valor; }
    Moeda resultNegAteMesAnterior(TipoOperacao tipo) const {
        return tipo == TipoOperacao::Comuns ? m_resultNegOpComuns : m_resultNegOpDayTrade;
    }
    void setResultNegAteMesAnterior(TipoOperacao tipo, Moeda valor) {
        (tipo == TipoOperacao::Comuns ? m_resultNegOpComuns : m_resultNegOpDayTrade) = valor;
    }

    // The check of every value of the month, whatever its sign: EErroZorb "Valor informado excede o
    // tamanho do campo" or "Parte fracionária com mais de dois dígitos".
    static void validarValor(Moeda valor);

    // The month holds something the statement counts: a withholding or a tax paid of the month, a
    // market value, or in January a negative result carried in.
    bool preenchido() const;

    bool operator==(const RendaVariavel&) const = default;

private:
    int m_mes = 0;
    GanhosLiquidosPerdas m_gcComuns;
    GanhosLiquidosPerdas m_gcDayTrade;
    Moeda m_irFonteDayTradeMes = 0;
    Moeda m_irFonteDayTradeAnteriorJaneiro = 0;
    Moeda m_impostoPago = 0;
    Moeda m_resultNegOpComuns = 0;
    Moeda m_resultNegOpDayTrade = 0;
};
