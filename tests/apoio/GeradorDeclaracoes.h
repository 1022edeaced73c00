#pragma once
// Declarations for the benchmarks and the tests, made through the facade so that every file is the
// program's own: a start folder (settings file, shipped code tables, data folder), then
// declarations with as many assets and debts as asked.

#include "base/IdDeclaracao.h"

#include <QString>

class Contribuinte;
class FachadaZORB;

namespace GeradorDeclaracoes {

// A valid CPF (eleven digits with both check digits) made from a sequence number.
QString cpf(int numero);

// The facade of the run over that start folder (the one of another folder is dropped first).
FachadaZORB& fachadaEm(const QString& pasta);

// The identity of the declaration number `numero`: complete model, a name of its own.
IdDeclaracao identidade(int numero);

// The taxpayer's voter card, birth date and address (street, city, postal code) filled in.
void preencherContribuinte(Contribuinte& contribuinte);

// A voter registration number that passes its check digits.
QString tituloValido();

// Everything a new declaration lacks for a check without pending issues (the answers to the questions,
// the taxpayer's birth date, occupation, nature of occupation and address in SP), with the voter
// registration number given (empty leaves the warning of a blank one); saved and closed.
void preencherSemPendencias(FachadaZORB& fachada, IdDeclaracao& id, const QString& titulo);

// Creates the declaration with `bens` assets, `dividas` debts and `rendimentos` statements of income
// from legal entities of the holder (and a quarter as many of the dependents, with the twelve months
// of income from individuals and two dependents when there are any), and saves every ficha, as a
// user typing them in would; the declaration is left closed.
IdDeclaracao gerar(FachadaZORB& fachada, int numero, int bens, int dividas, int rendimentos = 0);

// As gerar with n assets, n debts and n statements, then n dependents and n payments (of every
// deductible code in turn): a declaration with n items in every list the tax reads.
IdDeclaracao gerarCheia(FachadaZORB& fachada, int numero, int n);

// Creates the declaration and saves it, as the new-declaration steps do, without filling any ficha.
IdDeclaracao criar(FachadaZORB& fachada, int numero);

// Copies a declaration made by the program under the identity of declaration `numero`: its three
// files with the identity element of the declaration file written anew by the store's own mapping.
// The index is left to the store, which takes the copy in at its next start.
void copiar(const QString& pastaDados, const IdDeclaracao& modelo, int numero);

} // namespace GeradorDeclaracoes
