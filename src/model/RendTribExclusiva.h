#pragma once
// The complete model's "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva" as the taxpayer types
// it: the income from financial investments, other income with its description, and the
// exclusively-taxed income of each dependent. The 13th salaries and the gains other statements carry
// into the ficha are read by its registry, never stored here.
//
// The amounts are kept as given: the ficha's check reports a negative one or one with more than two
// decimals.

#include "model/RendimentoDependente.h"
#include "util/Tipos.h"

#include <QString>

class RendTribExclusiva {
public:
    // The longest description of the other income; a longer one is cut.
    static constexpr int TamanhoDescricao = 60;

    Moeda rendAplicacoesFinanceiras() const { return m_aplicacoes; }
    void setRendAplicacoesFinanceiras(Moeda valor) { m_aplicacoes = valor; }
    Moeda outros() const { return m_outros; }
    void setOutros(Moeda valor) { m_outros = valor; }
    const QString& descricaoOutros() const { return m_descricao; }
    void setDescricaoOutros(const QString& descricao) { m_descricao = descricao.left(TamanhoDescricao); }

    const RendimentosDependentes& exclusivosDependente() const { return m_dependentes; }
    void setExclusivosDependente(RendimentosDependentes lista) { m_dependentes = std::move(lista); }

    // The listed income of the dependents (a plain sum; their 13th salaries are not listed here).
    Moeda rendimentosDependentes() const { return totalRendimentosDependentes(m_dependentes); }

    bool operator==(const RendTribExclusiva&) const = default;

private:
    Moeda m_aplicacoes = 0;
    Moeda m_outros = 0;
    QString m_descricao;
    RendimentosDependentes m_dependentes;
};
