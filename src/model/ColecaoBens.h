#pragma once
// The assets of a declaration, in the order the store gives them.

#include "core/Colecao.h"
#include "model/Bem.h"
#include "util/Excecoes.h"

class ColecaoBens : public Colecao<Bem> {
public:
    using Colecao<Bem>::Colecao;

protected:
    // A non-empty collection without the code: Ezorb "Bem com código X não encontrado.".
    Item naoEncontrado(const QString& codigo) const override {
        throw Ezorb(QStringLiteral("Bem com código ") + codigo + QStringLiteral(" não encontrado."));
    }
};
