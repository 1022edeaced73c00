#pragma once
// The parts of a declaration a user can choose to print, as the print dialog shows them as boxes and
// the command-line tool takes them by name: the sections of each model, the summary, and the three
// statements. Each part switches one or more sections of the selection.

#include "reports/Demonstrativos.h"
#include "reports/SrVisible.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct QuadroImpressao {
    QString chave;   // the name the command-line tool takes
    QString legenda; // the box's caption
    std::vector<SecaoImpressa> secoes;
};

struct DemonstrativoEscolhido {
    QString chave;
    QString legenda;
    Demonstrativos::Tipo tipo;
};

namespace QuadrosImpressao {

// The boxes of the group "DECLARAÇÃO" of the model, in their order.
const std::vector<QuadroImpressao>& daDeclaracao(bool completa);
// The one box of the group "RESUMO".
const QuadroImpressao& resumo(bool completa);
// The statements, in the order of the group "DEMONSTRATIVOS" ("Renda variável", "Atividade rural
// (Brasil)", "Atividade rural (Exterior)").
const std::vector<DemonstrativoEscolhido>& demonstrativos();

// The selection that leaves out every part of the model not in `marcadas` (declaration and summary
// parts, by their keys).
SrVisible selecao(bool completa, const QStringList& marcadas);

// Every key the model knows (its parts, the summary, the statements).
QStringList chaves(bool completa);

} // namespace QuadrosImpressao
