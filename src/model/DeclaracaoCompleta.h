#pragma once
// A declaration of the complete model, with itemised deductions.

#include "model/Declaracao.h"

class DeclaracaoCompleta : public Declaracao {
public:
    static inline const QString FichaImpostoPago = QStringLiteral("Imposto Pago");

    using Declaracao::Declaracao;

    // Dependents and alimony beneficiaries with education expenses.
    int instrucaoDependentes() const { return m_instrucaoDependentes; }
    void setInstrucaoDependentes(int quantidade) { m_instrucaoDependentes = quantidade; }
    int instrucaoAlimentandos() const { return m_instrucaoAlimentandos; }
    void setInstrucaoAlimentandos(int quantidade) { m_instrucaoAlimentandos = quantidade; }

    // Tax paid abroad as typed (the credit taken is limited by the computation), and the
    // complementary tax paid during the year.
    Moeda impostoPagoExterior() const { return m_impostoPagoExterior; }
    void setImpostoPagoExterior(Moeda valor) { m_impostoPagoExterior = valor; }
    Moeda impostoComplementar() const { return m_impostoComplementar; }
    void setImpostoComplementar(Moeda valor) { m_impostoComplementar = valor; }

    // EErroZorb "Imposto Pago no Exterior: " / "Imposto Complementar: " followed by the money check's message.
    static void validarImpostoPagoExterior(Moeda valor);
    static void validarImpostoComplementar(Moeda valor);

    // The registries of the complete model's own fichas (dependents, income from individuals and
    // abroad, payments and donations, exempt income, exclusively-taxed income) join here with them.

protected:
    void verificarModelo(ListaPendencias& lista) override;
    void salvarModelo() override {}
    void carregarModelo() override {}

private:
    int m_instrucaoDependentes = 0;
    int m_instrucaoAlimentandos = 0;
    Moeda m_impostoPagoExterior = 0;
    Moeda m_impostoComplementar = 0;
};
