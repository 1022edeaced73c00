#pragma once
// What the statements share among their source files: the layout of each statement, the test of
// whether the declaration has what it shows, the months' names and the reading of values that may
// raise (a value the declaration cannot give is left out, logged, and the statement goes on).

#include "reports/TextosImpressos.h"
#include "util/Tipos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class MontagemRelatorio;
struct DadosImpressao;

namespace Demonstrativos::Internos {

// The rural activity of one section (Brazil, abroad).
bool temImovelRural(const DadosImpressao& d, bool exterior);
void montarAtividadeRural(MontagemRelatorio& m, const DadosImpressao& d, bool exterior);

// The variable-income gains, month by month.
bool temRendaVariavel(const DadosImpressao& d);
void montarRendaVariavel(MontagemRelatorio& m, const DadosImpressao& d);

// "JANEIRO" to "DEZEMBRO"; an empty text outside 1..12.
QString nomeMes(int mes);

using TextosImpressos::lidoOu;
using TextosImpressos::valorLido;

} // namespace Demonstrativos::Internos
