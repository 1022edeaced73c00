#pragma once
// A declaration of the simplified model, with a flat discount in place of the deductions.

#include "model/Declaracao.h"

class DeclaracaoSimplificada : public Declaracao {
public:
    using Declaracao::Declaracao;

    // The registry of other income and tax paid joins here with its ficha.

protected:
    void verificarModelo(ListaPendencias& lista) override;
    void salvarModelo() override {}
    void carregarModelo() override {}
};
