#pragma once
// A declaration of the simplified model, with a flat discount in place of the deductions. Its
// check, saving and loading walk only the fichas of both models and those of the simplified one, so
// no ficha of the complete model is checked, whatever the store still holds of it.

#include "model/Declaracao.h"

#include <optional>

class DeclaracaoSimplificada : public Declaracao {
public:
    using Declaracao::Declaracao;

    bool completa() const override { return false; }

    // The holder's and the dependents' income from legal entities, the rural result when positive, and
    // the income from individuals and abroad of "Demais Rendimentos e Imposto Pago".
    Moeda totalRendimentosTributaveis() const override;
    // The income from individuals and abroad of "Demais Rendimentos e Imposto Pago" (0 without it).
    Moeda rendimentosPFExterior() const;
    // The discount: 20% of the taxable income, truncated, at most the cap.
    Moeda totalDeducoes() const override;
    static Moeda descontoSimplificado(Moeda rendimentosTributaveis);
    // The tax of the table on the base; there is no incentive deduction.
    Moeda impostoDevido() const override;
    // The carnê-leão and complementary tax of "Demais Rendimentos e Imposto Pago" (0 without it).
    Moeda carneLeaoComplementar() const;
    // The tax withheld and the carnê-leão and complementary tax.
    Moeda impostoPago() const override;
    // The holder's and the dependents' exempt and exclusively-taxed income of "Demais Rendimentos e
    // Imposto Pago", each with the values carried from the statements.
    Moeda totalRendimentosIsentos() const override;
    Moeda totalTributacaoExclusiva() const override;

private:
    std::optional<RendImpostoPago> demaisRendimentos() const;
};
