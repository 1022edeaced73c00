#pragma once
// The simplified model's "Demais Rendimentos e Imposto Pago": in a few totals, what the complete
// model keeps in separate fichas (income from individuals and abroad, carnê-leão, exempt and
// exclusively-taxed income, 13th salaries), with the dependents' exempt and exclusively-taxed income
// listed by dependent.

#include "model/RendimentoDependente.h"
#include "util/Tipos.h"

class RendImpostoPago {
public:
    // Taxable income received from individuals and from abroad.
    Moeda rendTribPFImpPago() const { return m_rendTribPF; }
    void setRendTribPFImpPago(Moeda valor) { m_rendTribPF = valor; }
    // Carnê-leão and complementary tax paid.
    Moeda impComplementarPFImpPago() const { return m_impComplementar; }
    void setImpComplementarPFImpPago(Moeda valor) { m_impComplementar = valor; }
    // Exempt and non-taxable income of the holder.
    Moeda rendTribIsenNTribPFImpPago() const { return m_rendIsentos; }
    void setRendTribIsenNTribPFImpPago(Moeda valor) { m_rendIsentos = valor; }
    // Income taxed exclusively at source of the holder, except the 13th salary.
    Moeda rendTribExclPFImpPago() const { return m_rendExclusivos; }
    void setRendTribExclPFImpPago(Moeda valor) { m_rendExclusivos = valor; }
    Moeda rendTribExcl13Titular() const { return m_decimoTerceiroTitular; }
    void setRendTribExcl13Titular(Moeda valor) { m_decimoTerceiroTitular = valor; }
    Moeda rendTribExcl13Dependentes() const { return m_decimoTerceiroDependentes; }
    void setRendTribExcl13Dependentes(Moeda valor) { m_decimoTerceiroDependentes = valor; }

    const RendimentosDependentes& isentosDependente() const { return m_isentosDependente; }
    void setIsentosDependente(RendimentosDependentes lista) { m_isentosDependente = std::move(lista); }
    const RendimentosDependentes& exclusivosDependente() const { return m_exclusivosDependente; }
    void setExclusivosDependente(RendimentosDependentes lista) { m_exclusivosDependente = std::move(lista); }

    // Derived values (plain sums).
    Moeda rendExclusivosTitular() const;
    Moeda rendExclusivosDependentes() const;
    Moeda rendIsentosDependentes() const;

    bool operator==(const RendImpostoPago&) const = default;

private:
    Moeda m_rendTribPF = 0;
    Moeda m_impComplementar = 0;
    Moeda m_rendIsentos = 0;
    Moeda m_rendExclusivos = 0;
    Moeda m_decimoTerceiroTitular = 0;
    Moeda m_decimoTerceiroDependentes = 0;
    RendimentosDependentes m_isentosDependente;
    RendimentosDependentes m_exclusivosDependente;
};
