#pragma once
// A declaration of the complete model, with itemised deductions.

#include "model/Declaracao.h"

// The "Imposto Pago" ficha of the complete model: the tax paid abroad and the complementary tax, data
// of the declaration itself.
struct FichaImpostoPago {
    static inline const QString Nome = QStringLiteral("Imposto Pago");

    struct Campo {
        static inline const QString ImpostoComplementar = QStringLiteral("01. Imposto Complementar");
        static inline const QString ImpostoPagoExterior = QStringLiteral("02. Imposto Pago no Exterior");
    };
};

// What each model gives for one declaration: its refund and its tax to pay.
struct ResultadoModelo {
    Moeda restituir = 0;
    Moeda pagar = 0;
    // The refund less the tax to pay: the larger, the better for the taxpayer.
    long double liquido() const { return static_cast<long double>(restituir) - pagar; }
};

struct ComparacaoModelos {
    ResultadoModelo completa;
    ResultadoModelo simplificada;
    // True only when the simplified model gives strictly more.
    bool simplificadaMaisFavoravel = false;
};

class DeclaracaoCompleta : public Declaracao {
public:
    using Declaracao::Declaracao;

    bool completa() const override { return true; }

    // Dependents and alimony beneficiaries with education expenses: 0 to 999 (EErroZorb otherwise,
    // and the count is kept).
    int instrucaoDependentes() const { return m_instrucaoDependentes; }
    void setInstrucaoDependentes(int quantidade);
    int instrucaoAlimentandos() const { return m_instrucaoAlimentandos; }
    void setInstrucaoAlimentandos(int quantidade);

    // Tax paid abroad as typed (the credit taken is limited by the computation), and the
    // complementary tax paid during the year.
    Moeda impostoPagoExterior() const { return m_impostoPagoExterior; }
    void setImpostoPagoExterior(Moeda valor) { m_impostoPagoExterior = valor; }
    Moeda impostoComplementar() const { return m_impostoComplementar; }
    void setImpostoComplementar(Moeda valor) { m_impostoComplementar = valor; }

    // EErroZorb "Imposto Pago no Exterior: " / "Imposto Complementar: " followed by the money check's message.
    static void validarImpostoPagoExterior(Moeda valor);
    static void validarImpostoComplementar(Moeda valor);

    // The check of the education counts against the dependents listed and the payments of education
    // (FichaDependentes::verificarInstrucao), as the declaration check runs it.
    void verificarInstrucao(ListaPendencias& lista) const;
    // The payments of education of dependents and alimony beneficiaries (code "02"); 0 when they sum
    // below zero.
    Moeda totalPagamentosInstrucao() const;

    // ---- The computation of the complete model. Nothing is kept: each line reads the fichas again,
    // and each is truncated to cents. ----

    // The holder's and the dependents' income from legal entities, the year's income from individuals
    // and from abroad, and the rural result when it is positive.
    Moeda totalRendimentosTributaveis() const override;
    // The year's income from individuals and from abroad, each truncated.
    Moeda rendimentosPF() const;
    Moeda rendimentosExterior() const;

    // The deductions, in the order they are added up.
    // Official social security: of the statements of legal entities and of the monthly income.
    Moeda deducaoPrevidenciaOficial() const;
    Moeda deducaoDependentes() const;
    // Education: code "02" up to the limit per dependent and alimony beneficiary declared with
    // education expenses, plus code "01" up to the limit of one person.
    Moeda deducaoInstrucao() const;
    // Medical expenses (codes "03" and "04") and court-ordered alimony (code "05"), without limit.
    Moeda deducaoMedicas() const;
    Moeda deducaoPensao() const;
    // Professional expenses: the year's livro caixa.
    Moeda deducaoLivroCaixa() const;
    // Private pension and FAPI (codes "06" and "07") within 12% of the taxable income.
    Moeda deducaoPrevidenciaPrivada() const;
    Moeda totalDeducoes() const override;

    // Incentive donations (codes "08", "09" and "10") within 6% of the tax of the table on the base.
    Moeda deducaoIncentivo() const;
    // The tax of the table on the base less the incentive deduction.
    Moeda impostoDevido() const override;

    // The credit for tax paid abroad. The tax the declaration would owe without its income from
    // abroad (the private pension limit taken again on the smaller income); the tax due beyond it is
    // the most that tax paid abroad can offset; the credit is the tax paid abroad within that limit.
    Moeda impostoSemExterior() const;
    Moeda limiteImpostoExterior() const;
    Moeda impostoPagoExteriorAceito() const;

    // The year's carnê-leão.
    Moeda carneLeao() const;
    // Tax withheld, the credit for tax paid abroad, the complementary tax and the carnê-leão.
    Moeda impostoPago() const override;

    // What the simplified model would give on the same data. Its taxable income is the complete one's
    // plus the previous years' rural losses (unless the arbitrated result is the smaller), its tax paid
    // the complete one's without the credit for tax paid abroad, which the simplified model does not
    // take.
    ComparacaoModelos compararModelos() const;

    // The exempt and the exclusively-taxed fichas, with the values carried into them.
    Moeda totalRendimentosIsentos() const override;
    Moeda totalTributacaoExclusiva() const override;

protected:
    void verificarPropria(EtapaPropria etapa, ListaPendencias& lista) override;

private:
    CadastroPagamentos& pagamentos() const;
    // The payments' totals by code, summed in one pass.
    TotaisPagamentos totaisPagamentos() const;

    int m_instrucaoDependentes = 0;
    int m_instrucaoAlimentandos = 0;
    Moeda m_impostoPagoExterior = 0;
    Moeda m_impostoComplementar = 0;
    mutable Guardado<TotaisPagamentos> m_totaisPagamentos;
};
