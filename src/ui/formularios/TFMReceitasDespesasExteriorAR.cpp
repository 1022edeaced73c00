/*
 * Builds the form for rural income and expenses abroad, one record per country, on the list base.
 * The record area has the country code box, revenue and expenses in the original currency, a
 * computed result label and a signed dollar result. The editable fields are bound to
 * ReceitaDespesaExteriorAR through a TVinculador over registro(). mostrarTotais refreshes the
 * record's result and the dollar total across countries from the facade.
 */
#include "ui/formularios/TFMReceitasDespesasExteriorAR.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Generic item configuration for "país", with its own deletion question and header.
ConfiguracaoLista configuracaoPaises() {
    ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("país"), false);
    c.perguntaExclusao = QStringLiteral("Deseja excluir os dados deste país?");
    c.cabecalho = QStringLiteral("Dados de Receita e Despesa no Exterior n° ");
    // The countries are walked in the order they were typed; there is no search.
    c.ordemCodigo.clear();
    c.rotuloPesquisaCodigo.clear();
    return c;
}

} // namespace

TFMReceitasDespesasExteriorAR::TFMReceitasDespesasExteriorAR(QWidget* parent)
    : TFichaListaDe(configuracaoPaises(), parent) {
    setObjectName(Classe);

    // The record.
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);
    const BlocoCodigo pais = montarPais(grade, area, 0, 0);
    cbPais = pais.codigo;
    lbDescricaoPais = pais.descricao;
    int linha = 1;
    // Each call puts its caption across columns 0 and 1 and the field in column 2, then advances
    // linha, so the call order below is the row order.
    const auto acrescentar = [&](const QString& legenda, QWidget* campo) {
        auto* rotulo = new QLabel(legenda, area);
        rotulo->setBuddy(campo);
        grade->addWidget(rotulo, linha, 0, 1, 2);
        grade->addWidget(campo, linha, 2);
        ++linha;
    };
    const auto valor = [&](const char* nome) {
        auto* campo = new QLineEdit(area);
        campo->setObjectName(QString::fromLatin1(nome));
        return campo;
    };
    edReceita = valor("edReceita");
    edDespesa = valor("edDespesa");
    // lbResultado is a computed label with no setter bound to it; only mostrarTotais writes it.
    lbResultado = novoTotal(area, QStringLiteral("lbResultado"));
    edResultadoDolar = valor("edResultadoDolar");
    acrescentar(QStringLiteral("Receita Bruta Anual - Moeda Original"), edReceita);
    acrescentar(QStringLiteral("Despesas de Custeio/Investimento - Moeda Original"), edDespesa);
    acrescentar(QStringLiteral("Resultado I - Moeda Original"), lbResultado);
    acrescentar(QStringLiteral("Resultado I - US$"), edResultadoDolar);
    grade->setColumnStretch(3, 1);
    // The stretch goes to the row after the last field, pushing the rows to the top.
    grade->setRowStretch(linha, 1);

    // Below the record: the result in dollars of every country.
    auto* totais = new QHBoxLayout(areaTotais());
    totais->setContentsMargins(0, 0, 0, 0);
    // The label and caption are parented to areaTotais(), which the QHBoxLayout above is installed
    // on.
    lbTotalResultadoDolar = novoTotal(areaTotais(), QStringLiteral("lbTotalResultadoDolar"));
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("Resultado I - US$"), areaTotais()));
    totais->addWidget(lbTotalResultadoDolar);

    // The fields of the record shown; the result in dollars may be a loss.
    using R = ReceitaDespesaExteriorAR;
    TVinculador<R> linhaPais(m_campos, [this] { return registro(); });
    // PaisInvalido is passed to pais, textoInvalido and mensagemErro alike.
    linhaPais.pais(cbPais, lbDescricaoPais, PaisInvalido, &R::codigoPais, &R::setCodigoPais)
        .textoInvalido(PaisInvalido)
        .validar([](const QString& codigo) { R::validarPais(codigo.toInt()); })
        .mensagemErro(PaisInvalido);
    linhaPais.moeda(edReceita, &R::receitaBrutaTotal, &R::setReceitaBrutaTotal);
    linhaPais.moeda(edDespesa, &R::despesaCusteioInvestimento, &R::setDespesaCusteioInvestimento);
    // Only the dollar result is bound with a sign; revenue and expenses are plain amounts.
    linhaPais.moedaComSinal(edResultadoDolar, &R::resultadoDolar, &R::setResultadoDolar);
    definirPrimeiroCampo(cbPais);
    definirUltimoCampo(edResultadoDolar);

    using Campo = FichaReceitasDespesasExteriorAR::Campo;
    acrescentarCamposPendencia({
        {Campo::Pais, cbPais},
        {Campo::Receita, edReceita},
        {Campo::Despesa, edDespesa},
        {Campo::ResultadoDolar, edResultadoDolar},
    });
}

void TFMReceitasDespesasExteriorAR::preencherTabelas() {
    // The country box is filled from the facade's country table; this assumes a facade is set.
    cbPais->preencher(*fachada()->recuperarTabela(TabelaCodigo::Paises), 40, 300);
}

void TFMReceitasDespesasExteriorAR::mostrarTotais() {
    // With no record shown the result label is emptied. The dollar total is written only when a
    // facade exists.
    const ReceitaDespesaExteriorAR* atual = registro();
    lbResultado->setText(atual != nullptr ? Formatador::formatarValor(atual->resultado()) : QString());
    if (fachada()) {
        // The total is taken from the registry across every country of the current declaration.
        lbTotalResultadoDolar->setText(Formatador::formatarValor(
            fachada()->receitasDespesasExteriorAR().totalResultadoDolar(idAtual())));
    }
}
