/*
 * Implements the four read-only foreign-currency views and their notice. Each descrever builds an
 * Item from one imported operation: an identification page first, then the assessment pages. The
 * reais view adds the adjustment page. The mixed view shows both assessments, the adjustment in
 * reais and a consolidated tax page. The cash view lists each sale, then the currency's total gain
 * and tax. The helpers in the unnamed namespace are shared, so every view that uses them shows the
 * same labels, columns and number formats: money through moeda and exchange rates with four
 * decimals.
 */
#include "ui/formularios/VisoesVariacaoCambial.h"

#include "ui/dialogos/JanelasModais.h"

using namespace visao;

TFmAvisoAbreGCME::TFmAvisoAbreGCME(QWidget* parent) : TfrAviso(Legenda, Cabecalho, Texto, parent) {
    setObjectName(QStringLiteral("TFmAvisoAbreGCME"));
}

// Shows the notice through JanelasModais::exibir as a dialog on the stack, parented to the view.
template <class D> void TVisaoVariacaoCambial<D>::mostrarAviso() {
    TFmAvisoAbreGCME aviso(this);
    JanelasModais::exibir(aviso);
}

namespace {

// One help number shared by the four views.
constexpr int AjudaMoedaEstrangeira = 10503;

// The list caption shared by the three operation views; the cash view passes its own.
const QString RelacaoBens = QStringLiteral("Relação de bens, direitos ou aplicações financeiras");

Valor valor(const QString& legenda, const QString& texto) {
    return {legenda, texto};
}

// A rate of exchange keeps its four decimals.
QString cotacao(double v) {
    return decimal(v, 4);
}

// The first page of the three operation views. It sets no aplica, and its question on instalment
// sale is answered from indicadorPrestacao.
Pagina identificacao(const IdentificacaoVC& id) {
    Pagina p(QStringLiteral("Identificação"));
    p.valores = {titulo(QStringLiteral("Adquirente")),
                 valor(QStringLiteral("Nome"), id.nomeAdquirente),
                 valor(QStringLiteral("CPF/CNPJ"), documento(id.numeroAdquirente)),
                 titulo(QStringLiteral("Bem, direito ou aplicação financeira")),
                 valor(QStringLiteral("Especificação"), id.descricaoBem),
                 valor(QStringLiteral("Endereço do imóvel"), id.enderecoBem),
                 valor(QStringLiteral("Descrição da operação"), id.descricaoOperacao),
                 valor(QStringLiteral("Data de Aquisição"), dataTexto(id.dataAquisicao)),
                 valor(QStringLiteral("Data de Alienação"), dataTexto(id.dataAlienacao))};
    p.perguntas = {{QStringLiteral("A alienação foi a prestação?"), id.indicadorPrestacao}};
    return p;
}

// Eight column headers, one per value that parcela returns, in the same order; the
// foreign-currency grid appends two more.
const QStringList ColunasParcelas = {
    QStringLiteral("Data do recebimento, liquidação ou resgate"),
    QStringLiteral("Valor da parcela recebida"),
    QStringLiteral("Custo de aquisição ou valor original"),
    QStringLiteral("Ganho de Capital 1"),
    QStringLiteral("Valor da redução"),
    QStringLiteral("Ganho de Capital 2"),
    QStringLiteral("Imposto devido"),
    QStringLiteral("Imposto pago"),
};

// Must return exactly the eight values of ColunasParcelas, in their order; the foreign-currency
// rows rely on this when they add their two columns after.
QStringList parcela(const PrazoVC& p) {
    return {dataTexto(p.dataRecebimentoParcela), moeda(p.recebidoParcela),   moeda(p.custoParcela),
            moeda(p.ganhoCapital1Parcela),       moeda(p.reducaoParcela),    moeda(p.ganhoCapital2Parcela),
            moeda(p.impostoDevidoParcela),       moeda(p.impostoPagoParcela)};
}

// The reduction, the second gain and the tax of an assessment, after its first gain.
std::vector<Valor> reducaoEImposto(const ApuracaoVC& a) {
    return {valor(QStringLiteral("Valor da Redução"), moeda(a.totalReducao)),
            valor(QStringLiteral("Ganho de capital 2"), moeda(a.ganhoCapital2)),
            valor(QStringLiteral("Imposto devido"), moeda(a.totalImpostoDevido)),
            valor(QStringLiteral("Imposto pago"), moeda(a.totalImpostoPago))};
}

// The assessment in reais with its instalments.
Pagina apuracaoReais(const ApuracaoVCReal& a, const QString& aba) {
    // The tab caption comes from the caller so the mixed view can use its own labels. aplica is
    // left to the caller, and only the mixed view sets it.
    Pagina p(aba);
    p.valores = {valor(QStringLiteral("Custo de Aquisição ou Valor Original"), moeda(a.aquisicao)),
                 valor(QStringLiteral("Valor da Alienação, Liquidação ou Resgate"), moeda(a.alienacao)),
                 valor(QStringLiteral("Ganho de capital 1"), moeda(a.ganhoCapital1))};
    const auto resto = reducaoEImposto(a);
    p.valores.insert(p.valores.end(), resto.begin(), resto.end());
    Grade parcelas{ColunasParcelas};
    for (const PrazoVC& prazo : a.colecaoPrazoVCReal) {
        parcelas.linhas.append(parcela(prazo));
    }
    p.grades.push_back(std::move(parcelas));
    return p;
}

// The adjustment of an assessment in reais once its instalments are received.
Pagina ajusteReais(const ApuracaoVCReal& a, const QString& aba) {
    Pagina p(aba);
    p.valores = {
        valor(QStringLiteral("Data da última parcela"), dataTexto(a.dataUltimaParcela)),
        valor(QStringLiteral("Valor total da alienação"), moeda(a.totalRecebidoParcelas)),
        valor(QStringLiteral("Custo total de aquisição"), moeda(a.totalCustoParcelas)),
        valor(QStringLiteral("Ganho de Capital 3"), moeda(a.ganhoCapital3)),
        valor(QStringLiteral("Valor total da redução"), moeda(a.reducaoAjuste)),
        valor(QStringLiteral("Ganho de Capital 4"), moeda(a.ganhoCapital4)),
        valor(QStringLiteral("Imposto total devido"), moeda(a.impostoAjuste)),
        valor(QStringLiteral("Imposto devido relativo às parcelas anteriores"), moeda(a.totalImpostoDevido)),
        valor(QStringLiteral("Saldo de imposto devido"), moeda(a.saldoImpostoAjuste)),
        valor(QStringLiteral("Imposto pago relativo ao ajuste"), moeda(a.impostoPagoAjuste))};
    p.perguntas = {{QStringLiteral("A última parcela foi recebida?"), a.indUltimaParcela}};
    // The page applies on its indicator, on the last-instalment answer, or on what temDados
    // reports for the built page, which is why this check comes last.
    p.aplica = a.indFichaAjuste || a.indUltimaParcela || temDados(p);
    return p;
}

// The assessment of income in foreign currency: the values in dollars, the rate and the gain in
// reais, with its instalments.
Pagina apuracaoEstrangeira(const ApuracaoVCEstrangeira& a, const QString& aba) {
    Pagina p(aba);
    p.valores = {valor(QStringLiteral("Custo de Aquisição ou Valor Original (US$)"), moeda(a.aquisicao)),
                 valor(QStringLiteral("Valor da Alienação, Liquidação ou Resgate (US$)"), moeda(a.alienacao)),
                 valor(QStringLiteral("Ganho de capital 1 (US$)"), moeda(a.ganhoCapital1)),
                 valor(QStringLiteral("Cotação US$ / R$"), cotacao(a.cotacaoVista)),
                 valor(QStringLiteral("Ganho de capital 1 (R$)"), moeda(a.ganhoCapital1Reais))};
    const auto resto = reducaoEImposto(a);
    p.valores.insert(p.valores.end(), resto.begin(), resto.end());
    Grade parcelas{ColunasParcelas};
    // The two extra headers match the exchange rate and the gain in reais appended to each row
    // below, so each row has ten values.
    parcelas.colunas << QStringLiteral("Cotação US$ / R$") << QStringLiteral("Ganho de Capital 1 (R$)");
    for (const PrazoVCEstrangeira& prazo : a.colecaoPrazoVCE) {
        // parcela supplies the eight shared values, then the row's own exchange rate and its gain
        // in reais are streamed on.
        parcelas.linhas.append(parcela(prazo)
                               << cotacao(prazo.cotacaoDolar) << moeda(prazo.ganhoCapital1Real));
    }
    p.grades.push_back(std::move(parcelas));
    return p;
}

} // namespace

// ---- income in reais ----

TfmVarCambialAlienacaoReais::TfmVarCambialAlienacaoReais(QWidget* parent)
    : TVisaoVariacaoCambial(FichaVariacaoReais::Nome, RelacaoBens, AjudaMoedaEstrangeira, parent) {
    setObjectName(Classe);
}

Item TfmVarCambialAlienacaoReais::descrever(const VariacaoCambialReais& operacao) const {
    Item i(operacao.numeroItem, operacao.identificacao.descricaoBem);
    i.paginas = {identificacao(operacao.identificacao), apuracaoReais(operacao, QStringLiteral("Apuração")),
                 ajusteReais(operacao, QStringLiteral("Ajuste"))};
    return i;
}

// ---- income in foreign currency ----

TfmVarCambialAlienacaoMoedaEstrangeira::TfmVarCambialAlienacaoMoedaEstrangeira(QWidget* parent)
    : TVisaoVariacaoCambial(FichaVariacaoEstrangeira::Nome, RelacaoBens, AjudaMoedaEstrangeira, parent) {
    setObjectName(Classe);
}

Item TfmVarCambialAlienacaoMoedaEstrangeira::descrever(const VariacaoCambialMEstrangeira& operacao) const {
    Item i(operacao.numeroItem, operacao.identificacao.descricaoBem);
    // The foreign-currency view has no adjustment page.
    i.paginas = {identificacao(operacao.identificacao),
                 apuracaoEstrangeira(operacao, QStringLiteral("Apuração"))};
    return i;
}

// ---- income in both ----

TfmVarCambialAmbasMoedas::TfmVarCambialAmbasMoedas(QWidget* parent)
    : TVisaoVariacaoCambial(FichaVariacaoMista::Nome, RelacaoBens, AjudaMoedaEstrangeira, parent) {
    setObjectName(Classe);
}

Item TfmVarCambialAmbasMoedas::descrever(const VariacaoCambialMista& operacao) const {
    Item i(operacao.numeroItem, operacao.identificacao.descricaoBem);
    i.paginas.push_back(identificacao(operacao.identificacao));
    // In the mixed view, each assessment page's aplica is set from temDados alone.
    Pagina reais = apuracaoReais(operacao.apuracaoReal, QStringLiteral("Apuração-Reais"));
    reais.aplica = temDados(reais);
    i.paginas.push_back(std::move(reais));
    i.paginas.push_back(ajusteReais(operacao.apuracaoReal, QStringLiteral("Ajuste-Reais")));
    Pagina estrangeira =
        apuracaoEstrangeira(operacao.apuracaoEstrangeira, QStringLiteral("Apuração-M. estrang."));
    estrangeira.aplica = temDados(estrangeira);
    i.paginas.push_back(std::move(estrangeira));

    // The tax of both assessments, date by date, and its totals.
    Pagina consolidado(QStringLiteral("Imp. consolidado"));
    Grade datas{{QStringLiteral("\rData"), QStringLiteral("\rImp. devido 1(R$)(A)"),
                 QStringLiteral("\rImp. devido 2(R$)(B)"),
                 QStringLiteral("Imp. consolidado devido (C=A+B)")}};
    // The totals are summed as double across the rows, one sum per column. Example: rows of 10.00
    // and 5.50 in column A give an Imposto devido 1 of 15.50.
    double imposto1 = 0;
    double imposto2 = 0;
    double total = 0;
    for (const ImpostoConsolidadoMistoVC& icm : operacao.colecaoICM) {
        datas.linhas.append(
            {dataTexto(icm.data), moeda(icm.imposto1), moeda(icm.imposto2), moeda(icm.impostoConsolidado)});
        imposto1 += icm.imposto1;
        imposto2 += icm.imposto2;
        total += icm.impostoConsolidado;
    }
    consolidado.valores = {valor(QStringLiteral("Imposto devido 1"), moeda(imposto1)),
                           valor(QStringLiteral("Imposto devido 2"), moeda(imposto2)),
                           valor(QStringLiteral("Imposto consolidado devido"), moeda(total))};
    consolidado.grades.push_back(std::move(datas));
    // The page applies only when there is at least one date row; with none, the three totals are
    // zero.
    consolidado.aplica = !operacao.colecaoICM.empty();
    i.paginas.push_back(std::move(consolidado));
    return i;
}

// ---- currency in cash ----

TfmVarCambialAlienacaoEspecie::TfmVarCambialAlienacaoEspecie(QWidget* parent)
    : TVisaoVariacaoCambial(FichaVariacaoEspecie::Nome, QStringLiteral("Relação de moedas alienadas"),
                            AjudaMoedaEstrangeira, parent) {
    setObjectName(Classe);
}

Item TfmVarCambialAlienacaoEspecie::descrever(const Especie& especie) const {
    // The currency's name serves as the list description, and the identification page holds the
    // country and the currency.
    Item i(especie.numeroItem, especie.nomeMoeda);
    Pagina vendas(QStringLiteral("Identificação"));
    vendas.valores = {valor(QStringLiteral("País"), especie.nomePais),
                      valor(QStringLiteral("Moeda"), especie.nomeMoeda)};
    // Each sale of the currency, one at a time.
    for (const CustoAlienacaoEspecie& c : especie.colecaoCAE) {
        // Each sale becomes a separate record that starts with its buyer title. These records go
        // in registros rather than valores, which hold only the country and the currency.
        vendas.registros.push_back(
            {titulo(QStringLiteral("Adquirente")), valor(QStringLiteral("Nome"), c.nomeAdquirente),
             valor(QStringLiteral("CPF/CNPJ"), documento(c.adquirente)),
             valor(QStringLiteral("Data de Alienação"), dataTexto(c.dataAlienacao)),
             valor(QStringLiteral("Valor de Alienação (R$)"), moeda(c.alienacao)),
             valor(QStringLiteral("Quant. da moeda alienada"), decimal(c.quantidadeAlienada, 2)),
             valor(QStringLiteral("Custo médio (R$)"), moeda(c.custo)),
             valor(QStringLiteral("Custo total de aquisição (R$)"), moeda(c.custoTotal)),
             valor(QStringLiteral("Ganho de capital (R$)"), moeda(c.ganhoCapital))});
    }
    i.paginas.push_back(std::move(vendas));
    // The total gain and tax for the currency, read from the record rather than summed from the
    // sales.
    Pagina apuracao(QStringLiteral("Apuração"));
    apuracao.valores = {valor(QStringLiteral("Ganho de capital "), moeda(especie.ganhoCapital)),
                        valor(QStringLiteral("Imposto devido "), moeda(especie.imposto))};
    i.paginas.push_back(std::move(apuracao));
    return i;
}
