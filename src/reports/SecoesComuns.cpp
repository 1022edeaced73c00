#include "reports/SecoesDeclaracao.h"

#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"

namespace SecoesDeclaracao {
void identificacao(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("IDENTIFICACAO")); }
void outrasInformacoes(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("OUTRASINFORMACOES")); }
void bens(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("BENS")); }
void dividas(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("DIVIDAS")); }
void espolio(MontagemRelatorio& m, const DadosImpressao&) { m.titulo(QStringLiteral("ESPOLIO")); }
LayoutConjuge layoutConjuge(const DadosImpressao&) { return LayoutConjuge::SemInformacoes; }
void conjuge(MontagemRelatorio& m, const DadosImpressao&, LayoutConjuge) { m.titulo(QStringLiteral("CONJUGE")); }
} // namespace SecoesDeclaracao
