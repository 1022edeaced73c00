#pragma once
// The debts of a declaration, in the order the store gives them.

#include "core/Colecao.h"
#include "model/Divida.h"
#include "util/Excecoes.h"

class ColecaoDividas : public Colecao<Divida> {
public:
    using Colecao<Divida>::Colecao;

protected:
    // A non-empty collection without the code: Ezorb "Divida com código X não encontrada.".
    Item naoEncontrado(const QString& codigo) const override {
        throw Ezorb(QStringLiteral("Divida com código ") + codigo + QStringLiteral(" não encontrada."));
    }
};
