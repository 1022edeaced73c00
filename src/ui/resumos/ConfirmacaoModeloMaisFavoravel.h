#pragma once
// The question of the comparison of models as the window puts it: the heading, the refund and the
// tax to pay of each model, and the question, in one confirmation dialog.

#include "fachada/Conversao.h"

#include <QString>

class ConfirmacaoModeloMaisFavoravel : public IConfirmacaoModelo {
public:
    bool transferirParaSimplificada(const ComparacaoModelos& comparacao) override;

    // The dialog's text.
    static QString texto(const ComparacaoModelos& comparacao);
};
