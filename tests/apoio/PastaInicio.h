#pragma once
// The start folder of a run: the settings file, the shipped code tables and the data folder.

#include <QString>

namespace apoio {

// Copies the shipped code tables into <pasta>/TabelasBase, replacing any there. std::runtime_error
// when one cannot be copied.
void copiarTabelas(const QString& pasta);

// Makes the start folder as scripts/preparar-pasta does: ZORB2003.INI, TabelasBase/ with the shipped
// tables, an empty Dados/. std::runtime_error when it cannot.
void prepararPasta(const QString& pasta);

} // namespace apoio
