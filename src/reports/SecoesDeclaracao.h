#pragma once
// The sections of the printed declaration, one function each: the section's title and content, or its
// empty variant when its list is empty. The report decides which sections print and in which order.

class MontagemRelatorio;
struct DadosImpressao;

namespace SecoesDeclaracao {

// Both models.
void identificacao(MontagemRelatorio& m, const DadosImpressao& d);
void outrasInformacoes(MontagemRelatorio& m, const DadosImpressao& d);
void bens(MontagemRelatorio& m, const DadosImpressao& d);
void dividas(MontagemRelatorio& m, const DadosImpressao& d);
void espolio(MontagemRelatorio& m, const DadosImpressao& d);

// The spouse: which layout the declaration's spouse information asks for.
enum class LayoutConjuge { SemInformacoes, Completa, Simplificada };
LayoutConjuge layoutConjuge(const DadosImpressao& d);
void conjuge(MontagemRelatorio& m, const DadosImpressao& d, LayoutConjuge layout);

// Complete model.
void rendPJTitular(MontagemRelatorio& m, const DadosImpressao& d);
void rendPJDependentes(MontagemRelatorio& m, const DadosImpressao& d);
void rendPFExterior(MontagemRelatorio& m, const DadosImpressao& d);
void rendIsentos(MontagemRelatorio& m, const DadosImpressao& d);
void rendTribExclusiva(MontagemRelatorio& m, const DadosImpressao& d);
void impostoPago(MontagemRelatorio& m, const DadosImpressao& d);
void dependentes(MontagemRelatorio& m, const DadosImpressao& d);
void pagamentos(MontagemRelatorio& m, const DadosImpressao& d);
void resumoCompleta(MontagemRelatorio& m, const DadosImpressao& d);

// Simplified model.
void rendPJTitularSimplificada(MontagemRelatorio& m, const DadosImpressao& d);
void rendPJDependentesSimplificada(MontagemRelatorio& m, const DadosImpressao& d);
void demaisRendimentos(MontagemRelatorio& m, const DadosImpressao& d);
void transportes(MontagemRelatorio& m, const DadosImpressao& d);
void resumoSimplificada(MontagemRelatorio& m, const DadosImpressao& d);

} // namespace SecoesDeclaracao
