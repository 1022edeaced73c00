#include "reports/SecoesDeclaracao.h"

#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"

namespace SecoesDeclaracao {
void rendPJTitularSimplificada(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDPJTITULARSIMPLIFICADA")); }
void rendPJDependentesSimplificada(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RENDPJDEPENDENTESSIMPLIFICADA")); }
void demaisRendimentos(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("DEMAISRENDIMENTOS")); }
void transportes(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("TRANSPORTES")); }
void resumoSimplificada(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("RESUMOSIMPLIFICADA")); }
} // namespace SecoesDeclaracao
