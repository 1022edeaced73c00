#pragma once
// What the taxpayer gives of the result of one section of the rural activity: the losses of previous
// years to offset, what was received in the year for goods to be delivered later, the advances
// received up to the previous year for goods delivered in the year and (abroad) the arbitrated
// result. The lines of the result are computed from these and the income and expenses, never kept.

#include "util/Tipos.h"

#include <QString>

class ResultadoAR {
public:
    Moeda prejuizoExercicioAnterior() const { return m_prejuizo; }
    void setPrejuizoExercicioAnterior(Moeda valor) { m_prejuizo = valor; }
    Moeda valorAdiantamentoAteAnoAnterior() const { return m_adiantamento; }
    void setValorAdiantamentoAteAnoAnterior(Moeda valor) { m_adiantamento = valor; }
    Moeda receitaRecebidaAnoAtualVendaEntregaFutura() const { return m_entregaFutura; }
    void setReceitaRecebidaAnoAtualVendaEntregaFutura(Moeda valor) { m_entregaFutura = valor; }
    Moeda opcaoArbitramento() const { return m_arbitramento; }
    void setOpcaoArbitramento(Moeda valor) { m_arbitramento = valor; }
    const QString& pais() const { return m_pais; }
    void setPais(const QString& pais) { m_pais = pais; }

    bool operator==(const ResultadoAR&) const = default;

private:
    Moeda m_prejuizo = 0;
    Moeda m_adiantamento = 0;
    Moeda m_entregaFutura = 0;
    Moeda m_arbitramento = 0;
    QString m_pais;
};
