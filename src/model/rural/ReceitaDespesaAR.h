#pragma once
// The rural income and expenses: in Brazil one row per month in reais; abroad one row per country in
// that country's currency, with the row's result converted to US dollars.

#include "util/Tipos.h"

class ReceitaDespesaAR {
public:
    ReceitaDespesaAR() = default;
    explicit ReceitaDespesaAR(int mes) : m_mes(mes) {}

    // 1 to 12.
    int mes() const { return m_mes; }
    void setMes(int mes) { m_mes = mes; }
    Moeda receitaBrutaMensal() const { return m_receita; }
    void setReceitaBrutaMensal(Moeda valor) { m_receita = valor; }
    Moeda despesaCusteioInvestimento() const { return m_despesa; }
    void setDespesaCusteioInvestimento(Moeda valor) { m_despesa = valor; }

    // EErroZorb "Mês inválido" for a month above 12 or below 0.
    static void validarMes(int mes);

    bool operator==(const ReceitaDespesaAR&) const = default;

private:
    int m_mes = 0;
    Moeda m_receita = 0;
    Moeda m_despesa = 0;
};

class ReceitaDespesaExteriorAR {
public:
    // The country: its "Paises" code as a number.
    int codigoPais() const { return m_codigoPais; }
    void setCodigoPais(int pais) { m_codigoPais = pais; }
    Moeda receitaBrutaTotal() const { return m_receita; }
    void setReceitaBrutaTotal(Moeda valor) { m_receita = valor; }
    Moeda despesaCusteioInvestimento() const { return m_despesa; }
    void setDespesaCusteioInvestimento(Moeda valor) { m_despesa = valor; }
    // "Resultado I - US$": may be negative.
    Moeda resultadoDolar() const { return m_resultadoDolar; }
    void setResultadoDolar(Moeda valor) { m_resultadoDolar = valor; }

    // The row's result in the country's currency.
    Moeda resultado() const;

    bool vazio() const { return m_codigoPais == 0 && m_receita == 0 && m_despesa == 0 && m_resultadoDolar == 0; }

    // EErroZorb "Código inválido de país" when the number, left-padded with "0" to three digits, is
    // not in "Paises".
    static void validarPais(int pais);

    bool operator==(const ReceitaDespesaExteriorAR&) const = default;

private:
    int m_codigoPais = 0;
    Moeda m_receita = 0;
    Moeda m_despesa = 0;
    Moeda m_resultadoDolar = 0;
};
