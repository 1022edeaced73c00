#pragma once
// A declaration of the simplified model, with a flat discount in place of the deductions. Its
// check, saving and loading walk only the fichas of both models and those of the simplified one, so
// no ficha of the complete model is checked, whatever the store still holds of it.

#include "model/Declaracao.h"

class DeclaracaoSimplificada : public Declaracao {
public:
    using Declaracao::Declaracao;

    bool completa() const override { return false; }
};
