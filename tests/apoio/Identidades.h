#pragma once
// The CPFs the tests use (all valid) and the identity of a declaration made from one.

#include "base/IdDeclaracao.h"

#include <QString>

namespace apoio {

inline const QString CpfA = QStringLiteral("11144477735");
inline const QString CpfB = QStringLiteral("52998224725");
inline const QString CpfMinima = QStringLiteral("12345678909");

// The identity of the declaration of that CPF; its identifier is the CPF as the identity keeps it
// (the eleven digits).
IdDeclaracao identidade(const QString& cpf, const QString& nome = QStringLiteral("Fulano de Tal"),
                        bool completa = true);

} // namespace apoio
