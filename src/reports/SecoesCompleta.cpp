#include "reports/SecoesDeclaracao.h"

#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"

namespace SecoesDeclaracao {
void rendPJTitular(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDPJTITULAR")); }
void rendPJDependentes(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDPJDEPENDENTES")); }
void rendPFExterior(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDPFEXTERIOR")); }
void rendIsentos(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDISENTOS")); }
void rendTribExclusiva(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDTRIBEXCLUSIVA")); }
void impostoPago(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("IMPOSTOPAGO")); }
void dependentes(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("DEPENDENTES")); }
void pagamentos(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("PAGAMENTOS")); }
void resumoCompleta(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RESUMOCOMPLETA")); }
} // namespace SecoesDeclaracao
