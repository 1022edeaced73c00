#include "reports/ListasImpressas.h"

#include "base/IdDeclaracao.h"
#include "reports/MontagemRelatorio.h"

namespace ListasImpressas {
void montarDeclaracoes(MontagemRelatorio&, const QList<IdDeclaracao>&) {}
QString nomeDocumentoDeclaracoes() { return {}; }
void montarPendencias(MontagemRelatorio&, const QString&, const ListaPendencias&) {}
QString nomeDocumentoPendencias(const QString&) { return {}; }
} // namespace ListasImpressas
