#pragma once
// What the print dialog and the command-line tool print, each into a print output (the default
// printer or a PDF file): the declaration (whole or the sections selected), its statements, the
// DARFs, and the two lists. The declaration is opened through the facade and left open for the caller.

#include "check/Pendencia.h"
#include "reports/Demonstrativos.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class DadosDarf;
class FachadaZORB;
class IdDeclaracao;
class MontagemRelatorio;
class SaidaImpressao;
class SrVisible;
struct DadosImpressao;

namespace ImpressaoDeclaracao {

// The statements in the order they print after the declaration.
inline constexpr Demonstrativos::Tipo OrdemDemonstrativos[] = {
    Demonstrativos::Tipo::RuralBrasil, Demonstrativos::Tipo::RuralExterior, Demonstrativos::Tipo::RendaVariavel};

// Lays out the declaration report: the sections of its model, those the selection switched off left
// out (none: every section), each list section in its empty variant when its list is empty.
void montar(MontagemRelatorio& m, const DadosImpressao& d, const SrVisible* selecao);
// "###.###.###-##-Declaração-ZORB2003".
QString nomeDocumento(const IdDeclaracao& id);

// One banded printout as one document of `saida`. False when the output failed.
bool imprimirRelatorio(SaidaImpressao& saida, const QString& nome,
                       const std::function<void(MontagemRelatorio&)>& montar);

// The declaration report of `id`.
bool imprimirDeclaracao(SaidaImpressao& saida, FachadaZORB& fachada, const IdDeclaracao& id,
                        const SrVisible* selecao);

enum class Resultado { Impresso, SemDados, Falhou };
// One statement; SemDados, with nothing printed, when the declaration does not have it.
Resultado imprimirDemonstrativo(SaidaImpressao& saida, FachadaZORB& fachada, const IdDeclaracao& id,
                                Demonstrativos::Tipo tipo);

// The whole declaration: the report with every section, then each statement the declaration has.
bool imprimirTudo(SaidaImpressao& saida, FachadaZORB& fachada, const IdDeclaracao& id);

// The plain DARF of each quota given, one page each, each its own document.
bool imprimirDarfs(SaidaImpressao& saida, const std::vector<DadosDarf>& darfs);
// The DARF with barcode; false when the form cannot be printed.
bool imprimirDarfCodigoBarras(SaidaImpressao& saida, const DadosDarf& darf);

bool imprimirListaDeclaracoes(SaidaImpressao& saida, const QList<IdDeclaracao>& declaracoes);
bool imprimirPendencias(SaidaImpressao& saida, const QString& cpfFormatado, const ListaPendencias& pendencias);

} // namespace ImpressaoDeclaracao
