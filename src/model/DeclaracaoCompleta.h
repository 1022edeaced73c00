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

protected:
    void verificarPropria(EtapaPropria etapa, ListaPendencias& lista) override;
    // The payments of education (code "02"), for the check of the education counts; zero until the
    // payments ficha joins the declaration.
    virtual Moeda totalPagamentosInstrucao() const { return 0; }

private:
    int m_instrucaoDependentes = 0;
    int m_instrucaoAlimentandos = 0;
    Moeda m_impostoPagoExterior = 0;
    Moeda m_impostoComplementar = 0;
};
