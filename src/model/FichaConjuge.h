#pragma once
// The "Informações do Cônjuge" ficha. The spouse record is part of the taxpayer's; its CPF is checked
// with the taxpayer ficha, so the ficha has no check of its own.

#include "model/Conjuge.h"

#include <QString>

struct FichaConjuge {
    using Item = Conjuge;

    static inline const QString Nome = QStringLiteral("Informações do Cônjuge");
};
