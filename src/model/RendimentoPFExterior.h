#pragma once
// One month of taxable income received from individuals and from abroad, with the deductions the
// monthly carnê-leão used and the carnê-leão paid.

#include "util/Tipos.h"

class RendimentoPFExterior {
public:
    RendimentoPFExterior() = default;
    explicit RendimentoPFExterior(int mes) : m_mes(mes) {}

    // 1 to 12.
    int mes() const { return m_mes; }
    void setMes(int mes) { m_mes = mes; }

    Moeda rendPF() const { return m_rendPF; }
    void setRendPF(Moeda valor) { m_rendPF = valor; }
    Moeda rendExterior() const { return m_rendExterior; }
    void setRendExterior(Moeda valor) { m_rendExterior = valor; }
    Moeda previdenciaOficial() const { return m_previdenciaOficial; }
    void setPrevidenciaOficial(Moeda valor) { m_previdenciaOficial = valor; }
    // A whole multiple of the monthly deduction per dependent.
    Moeda deducaoDependentes() const { return m_deducaoDependentes; }
    void setDeducaoDependentes(Moeda valor) { m_deducaoDependentes = valor; }
    Moeda pensaoAlimenticia() const { return m_pensaoAlimenticia; }
    void setPensaoAlimenticia(Moeda valor) { m_pensaoAlimenticia = valor; }
    // Professional expenses booked (livro caixa).
    Moeda livroCaixa() const { return m_livroCaixa; }
    void setLivroCaixa(Moeda valor) { m_livroCaixa = valor; }
    Moeda carneLeao() const { return m_carneLeao; }
    void setCarneLeao(Moeda valor) { m_carneLeao = valor; }

    // EErroZorb "O valor mensal para cada dependente é R$106,00. Corrija o valor informado." unless the
    // value is a whole number of reais that is a multiple of the monthly deduction per dependent.
    static void validarDeducaoDependentes(Moeda valor);

    // Some value of the month is not zero.
    bool preenchido() const;

    bool operator==(const RendimentoPFExterior&) const = default;

private:
    int m_mes = 0;
    Moeda m_rendPF = 0;
    Moeda m_rendExterior = 0;
    Moeda m_previdenciaOficial = 0;
    Moeda m_deducaoDependentes = 0;
    Moeda m_pensaoAlimenticia = 0;
    Moeda m_livroCaixa = 0;
    Moeda m_carneLeao = 0;
};
