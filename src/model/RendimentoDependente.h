#pragma once
// One amount received by one dependent: the exempt or the exclusively-taxed income of a dependent,
// listed by the dependent's CPF in the fichas of exempt and exclusively-taxed income and in the
// simplified model's other income.

#include "check/Pendencia.h"
#include "util/Tipos.h"

#include <QString>

#include <vector>

class RendimentoDependente {
public:
    RendimentoDependente() = default;
    RendimentoDependente(QString cpf, Moeda rendimento) : m_cpf(std::move(cpf)), m_rendimento(rendimento) {}

    // The dependent's CPF, digits.
    const QString& cpf() const { return m_cpf; }
    void setCPF(const QString& cpf) { m_cpf = cpf; }

    Moeda rendimento() const { return m_rendimento; }
    void setRendimento(Moeda valor) { m_rendimento = valor; }

    bool operator==(const RendimentoDependente&) const = default;

private:
    QString m_cpf;
    Moeda m_rendimento = 0;
};

using RendimentosDependentes = std::vector<RendimentoDependente>;

// The total of a list of dependents' income (a plain sum).
Moeda totalRendimentosDependentes(const RendimentosDependentes& lista);

// Whether the message of a dependent's CPF issue names the list after it.
enum class RotuloNaMensagem { Nao, Sim };

// The check of a list of dependents' income, entries numbered from 0: each CPF with the CPF check,
// a failure being an error whose message is the check's with " do dependente" after its first
// "CPF" (followed by " em " and the list's label when asked), on the list's label as the field.
void verificarRendimentosDependentes(const RendimentosDependentes& lista, const QString& rotulo,
                                     const QString& ficha, ListaPendencias& pendencias,
                                     RotuloNaMensagem comRotulo = RotuloNaMensagem::Sim);
