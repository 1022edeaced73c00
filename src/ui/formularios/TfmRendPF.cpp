/*
 * Builds the monthly grid of income from individuals and abroad. colunas() gives each column a
 * caption, the getter and setter of the month record, the pendency field and an optional check.
 * The constructor passes them to the TFichaMensal base behind a "Mês" column, then adds an
 * explanation and the column groups above the grid.
 */
#include "ui/formularios/TfmRendPF.h"

#include <QLabel>

namespace {

using Mes = RendimentoPFExterior;
using Coluna = TFichaMensal<FichaRendPF>::Coluna;

// The group ranges in the constructor count these columns from 1, after the month column, so
// reordering them means updating those ranges too.
std::vector<Coluna> colunas() {
    using Campo = FichaRendPF::Campo;
    // Only the dependents column has a check: it passes the typed amount to
    // validarDeducaoDependentes and ignores the month.
    return {
        {QStringLiteral("Pessoa Física"), &Mes::rendPF, &Mes::setRendPF, Campo::RendPF, {}},
        {QStringLiteral("Exterior"), &Mes::rendExterior, &Mes::setRendExterior, Campo::RendExterior, {}},
        {QStringLiteral("Previdência Oficial"), &Mes::previdenciaOficial, &Mes::setPrevidenciaOficial,
         Campo::PrevidenciaOficial, {}},
        {QStringLiteral("Dependentes"), &Mes::deducaoDependentes, &Mes::setDeducaoDependentes, Campo::Dependentes,
         [](const Mes&, Moeda valor) { Mes::validarDeducaoDependentes(valor); }},
        {QStringLiteral("Pensão Alimentícia"), &Mes::pensaoAlimenticia, &Mes::setPensaoAlimenticia, Campo::Pensao, {}},
        {QStringLiteral("Livro Caixa"), &Mes::livroCaixa, &Mes::setLivroCaixa, Campo::LivroCaixa, {}},
        {QStringLiteral("Carnê-Leão Pago"), &Mes::carneLeao, &Mes::setCarneLeao, Campo::CarneLeao, {}},
    };
}

} // namespace

TfmRendPF::TfmRendPF(QWidget* parent) : TFichaMensal(QStringLiteral("Mês"), colunas(), parent) {
    setObjectName(Classe);
    QVBoxLayout* layout = montarLayout();
    auto* explicacao = new QLabel(
        QStringLiteral("Informe mês a mês todos os rendimentos recebidos de pessoas físicas e do exterior, "
                       "mesmo os inferiores ao limite mensal de isenção."),
        this);
    explicacao->setWordWrap(true);
    layout->addWidget(explicacao);
    // Groups by column index: 1–2 are the two incomes, 3–6 the four deductions, and 7 alone the
    // carnê-leão paid.
    grade()->definirGrupos({{QStringLiteral("Rendimentos"), 1, 2},
                            {QStringLiteral("Deduções"), 3, 6},
                            {QStringLiteral("Carnê-Leão"), 7, 7}});
    // Added last, with stretch 1, so the grid takes the spare height below the explanation.
    layout->addWidget(grade(), 1);
}
