/*
 * Sets up the ficha of rural revenue and expenses as a month-by-month grid with a total row, plus
 * an Importar button that is not available. Pending issues naming the month itself are handled
 * here.
 */
#include "ui/formularios/TfmReceitasDespesasAR.h"

#include "ui/dialogos/BotoesIndisponiveis.h"
#include "util/TMsgErro.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

using Mes = ReceitaDespesaAR;
using Coluna = TFichaMensal<FichaReceitasDespesasAR>::Coluna;

// Neither column has a validator, so any amount is accepted. Each column names its own pending
// field.
std::vector<Coluna> colunas() {
    using Campo = FichaReceitasDespesasAR::Campo;
    return {
        {QStringLiteral("Receita Bruta Mensal"), &Mes::receitaBrutaMensal, &Mes::setReceitaBrutaMensal,
         Campo::Receitas, {}},
        {QStringLiteral("Despesas de Custeio/Investimento"), &Mes::despesaCusteioInvestimento,
         &Mes::setDespesaCusteioInvestimento, Campo::Despesas, {}},
    };
}

} // namespace

TfmReceitasDespesasAR::TfmReceitasDespesasAR(QWidget* parent)
    : TFichaMensal(TGradeMensal::meses(QStringLiteral("Mês"), QStringLiteral("Total")), colunas(), parent) {
    setObjectName(Classe);
    QVBoxLayout* layout = montarLayout();
    layout->addWidget(grade(), 1);
    // The import of the rural statement from its own program comes in a later version.
    btImportar = botaoIndisponivel(QStringLiteral("&Importar"), Indisponivel::Importacao, this);
    btImportar->setObjectName(QStringLiteral("btImportar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btImportar);
    layout->addLayout(botoes);
}

// Example: an issue on Campo::Mes for item 4 loads the ficha and places the cursor on row 4 at the
// first column. It then shows the error with the ficha's title appended. Any other field goes to
// the usual handling.
void TfmReceitasDespesasAR::CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    if (pendencia.campo != FichaReceitasDespesasAR::Campo::Mes) {
        TFichaMensal::CarregarPendencia(id, pendencia);
        return;
    }
    Carregar(id);
    posicionarLinha(pendencia.item, grade()->primeiraColuna());
    TMsgErro::MostrarDialogo(MesInvalido + Titulo(), u"Erro", 0, BotaoDialogo::Ok, TipoDialogo::Erro);
}
