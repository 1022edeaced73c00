#pragma once
// Large declarations for the benchmarks, made through the facade so that every file is the
// program's own: a start folder (settings file, shipped code tables, data folder), then
// declarations with as many assets and debts as asked.

#include "core/IdDeclaracao.h"

#include <QString>

class FachadaZORB;

namespace GeradorDeclaracoes {

// A valid CPF (eleven digits with both check digits) made from a sequence number.
QString cpf(int numero);

// Makes the start folder: ZORB2003.INI, TabelasBase/ with the shipped tables, an empty Dados/.
void prepararPasta(const QString& pasta);

// The facade of the run over that start folder (the one of another folder is dropped first).
FachadaZORB& fachadaEm(const QString& pasta);

// The identity of the declaration number `numero`: complete model, a name of its own.
IdDeclaracao identidade(int numero);

// Creates the declaration with `bens` assets and `dividas` debts and saves every ficha, as a user
// typing them in would; the declaration is left closed.
IdDeclaracao gerar(FachadaZORB& fachada, int numero, int bens, int dividas);

} // namespace GeradorDeclaracoes
