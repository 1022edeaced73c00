#pragma once
// The statements printed after the declaration: the rural activity in Brazil and abroad, and the
// variable-income gains. Each is its own printout with the declaration's page header under its own
// name, and prints only when the declaration has what it shows.

#include <QString>

class MontagemRelatorio;
struct DadosImpressao;

namespace Demonstrativos {

enum class Tipo { RuralBrasil, RuralExterior, RendaVariavel };

// The statement's name in its page header ("ATIVIDADE RURAL - BRASIL", ...).
QString nomeImpresso(Tipo tipo);
// Its part of the print job's name ("Atividade Rural", "Renda Variável").
QString nomeDocumento(Tipo tipo);

// True when the declaration has what the statement shows (a rural property in Brazil, one abroad,
// variable-income data).
bool temDados(Tipo tipo, const DadosImpressao& d);

// Lays the statement out: its page header and its sections. Nothing when temDados is false.
void montar(Tipo tipo, MontagemRelatorio& m, const DadosImpressao& d);

} // namespace Demonstrativos
