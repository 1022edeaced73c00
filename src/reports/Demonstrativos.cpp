#include "reports/Demonstrativos.h"

#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"

namespace Demonstrativos {
QString nomeImpresso(Tipo) { return {}; }
QString nomeDocumento(Tipo) { return {}; }
bool temDados(Tipo, const DadosImpressao&) { return false; }
void montar(Tipo, MontagemRelatorio&, const DadosImpressao&) {}
} // namespace Demonstrativos
