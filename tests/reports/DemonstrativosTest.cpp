// The statements printed after the declaration, through the facade into PDF and read back as text:
// the rural activity in Brazil and abroad, and the variable-income gains month by month. Every
// computed value is compared with the model's own value.

#include "AmbienteImpressos.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/TextosImpressos.h"

#include "ImpressoEmTexto.h"
#include "apoio/Identidades.h"
#include "apoio/LeituraImpressos.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/FichaRendaVariavel.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/FichasAR.h"
#include "util/QStringGTest.h"
#include "util/TClasseStr.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Tipo = Demonstrativos::Tipo;
using TextosImpressos::valor;

// Fetches one row of a monthly registry by its key: a month, or a row number for the herd. A
// missing row is reported, and the empty result is returned as it is.
template <class Cadastro> auto linhaDe(Cadastro& cadastro, const IdDeclaracao& id, int chave) {
    // The registry is recovered in file order for this declaration before the row is looked up.
    auto linha = TabelaMensal::linhaDoMes(*cadastro.recuperar(id, Ordenacao::Arquivo), chave);
    EXPECT_TRUE(linha) << chave;
    return linha;
}

class Demonstrativo : public AmbienteImpressos {
protected:
    void SetUp() override {
        AmbienteImpressos::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Each test starts from a newly opened and saved declaration of CpfA; the facade f and the
        // folder come from AmbienteImpressos.
        id = apoio::identidade(apoio::CpfA, u"JOSÉ DA CONCEIÇÃO"_s, true);
        f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
    }

    // The statement printed into a PDF; `resultado` is what the print call answered.
    apoio::Impresso imprimir(Tipo tipo) {
        // resultado is overwritten on every call, so each check reads it right after the imprimir
        // it follows.
        return apoio::imprimirEmPdf(m_pasta.path(), [&](SaidaImpressao& saida) {
            resultado = ImpressaoDeclaracao::imprimirDemonstrativo(saida, *f, id, tipo);
            // Only Impresso tells imprimirEmPdf that a page was produced; SemDados and failures
            // both count as not printed.
            return resultado == ImpressaoDeclaracao::Resultado::Impresso;
        });
    }

    // A property of the section.
    void imovel(bool exterior, const QString& nome, const QString& local) {
        // secao(true) is the list of properties abroad, and secao(false) the list in Brazil.
        auto& imoveis = f->identificacaoAR().secao(exterior);
        auto i = imoveis.novoItem();
        // Brazil gets code 10, 1234.5 ha, 100% and condition 1, printed as "10 100,00 1 ...
        // 1.234,50". Abroad gets code 11, 80 ha, 50% and condition 2.
        i->setCodigo(exterior ? u"11"_s : u"10"_s);
        i->setNomeImovel(nome);
        i->setLocalizacaoImovel(local);
        i->setArea(exterior ? 80 : 1234.5);
        i->setParticipacao(exterior ? 50 : 100);
        i->setCondicaoExploracao(exterior ? u"2"_s : u"1"_s);
        // Only properties in Brazil get a TVL number; the statement abroad must not show that
        // column.
        if (!exterior) {
            i->setNumeroTVL(u"12345679"_s);
        }
        imoveis.incluir(id, i);
        imoveis.salvar(id);
    }

    // One country's line abroad holds revenue and expense in its own currency and the result
    // already in dollars.
    void pais(int codigo, Moeda receita, Moeda despesa, Moeda dolar) {
        auto p = std::make_shared<ReceitaDespesaExteriorAR>();
        p->setCodigoPais(codigo);
        p->setReceitaBrutaTotal(receita);
        p->setDespesaCusteioInvestimento(despesa);
        p->setResultadoDolar(dolar);
        f->receitasDespesasExteriorAR().incluir(id, p);
        f->receitasDespesasExteriorAR().salvar(id);
    }

    IdDeclaracao id;
    // It starts as Falhou, so reading it before any print never shows a success.
    ImpressaoDeclaracao::Resultado resultado = ImpressaoDeclaracao::Resultado::Falhou;
};

// The printout's text, blanks squeezed.
QString textoDe(const apoio::Impresso& impresso) { return apoio::compacto(impresso.texto); }

// The document name the print job gave the PDF (its title, as pdfinfo reads it); empty without pdfinfo.
QString titulo(const QString& pdf) {
    // Without pdfinfo the title is empty, and the callers check for the program before comparing.
    const QString pdfinfo = apoio::programa(u"pdfinfo"_s);
    if (pdfinfo.isEmpty()) {
        return {};
    }
    QProcess processo;
    processo.start(pdfinfo, {pdf});
    // The output is read only after pdfinfo has finished.
    processo.waitForFinished();
    // MultilineOption lets ^ and $ match at every line, which picks the Title line out of
    // pdfinfo's report.
    static const QRegularExpression linha(u"^Title:\\s*(.*)$"_s, QRegularExpression::MultilineOption);
    return linha.match(QString::fromUtf8(processo.readAllStandardOutput())).captured(1).trimmed();
}

// Each text, in this order, in `texto`.
void emOrdem(const QString& texto, const QStringList& partes) {
    qsizetype desde = 0;
    for (const QString& parte : partes) {
        // Each search starts after the previous match, so the parts must appear in the given order
        // and cannot share text.
        const qsizetype onde = texto.indexOf(parte, desde);
        // A failed ASSERT returns from emOrdem only; the test continues with its next checks.
        ASSERT_GE(onde, 0) << "missing, or out of order: " << parte.toStdString() << "\n"
                           << texto.toStdString();
        desde = onde + parte.size();
    }
}

// ---- Rural activity ----

TEST_F(Demonstrativo, PropertiesOnlyInBrazilPrintTheBrazilStatementAndNotTheOneAbroad) {
    imovel(false, u"Fazenda Boa Vista"_s, u"Estrada Velha, km 12"_s);
    // February gets 10.000,00 of revenue and June 30.000,00, each with 1.200,40 of expenses.
    for (const int mes : {2, 6}) {
        auto linha = linhaDe(f->receitasDespesasAR(), id, mes);
        linha->setReceitaBrutaMensal(5000.0 * mes);
        linha->setDespesaCusteioInvestimento(1200.4);
    }
    // atualizar is called before salvar, the same order each registry below keeps.
    f->receitasDespesasAR().atualizar(id);
    f->receitasDespesasAR().salvar(id);
    auto& resultadoBrasil = f->resultadoAR().brasil();
    auto r = resultadoBrasil.recuperar(id);
    // These values are set so that the result lines show more than zeros.
    r->setPrejuizoExercicioAnterior(100);
    r->setReceitaRecebidaAnoAtualVendaEntregaFutura(50);
    r->setValorAdiantamentoAteAnoAnterior(30);
    resultadoBrasil.salvar(id);
    auto& rebanho = f->rebanhoAR().brasil();
    // Row 1 of the herd is the first species printed, Bovinos e Bufalinos.
    auto bovinos = linhaDe(rebanho, id, 1);
    // The closing stock is 1200 + 10 + 20 - 5 - 30 = 1195, checked as 1.195,00 below.
    bovinos->setEstoqueInicial(1200);
    bovinos->setAquisicoes(10);
    bovinos->setNascidos(20);
    bovinos->setConsumosPerdas(5);
    bovinos->setVendas(30);
    rebanho.atualizar(id);
    rebanho.salvar(id);
    auto& bens = f->bensAR().brasil();
    auto bem = bens.novoItem();
    bem->setCodigo(u"12"_s);
    bem->setDiscriminacao(u"Galpão de máquinas"_s);
    bem->setValorAnoAtual(45000.9);
    bens.incluir(id, bem);
    bens.salvar(id);
    auto& dividas = f->dividasAR().brasil();
    auto divida = dividas.novoItem();
    divida->setDiscriminacao(u"Custeio agrícola"_s);
    divida->setContraidaAnoAnterior(1000);
    divida->setContraidaAnoAtual(2500);
    divida->setPagaAnoAtual(300.3);
    dividas.incluir(id, divida);
    dividas.salvar(id);

    const apoio::Impresso impresso = imprimir(Tipo::RuralBrasil);
    // resultado is cast to int in the message, so a failed print shows which result came back.
    ASSERT_TRUE(impresso.impresso) << static_cast<int>(resultado);
    EXPECT_EQ(resultado, ImpressaoDeclaracao::Resultado::Impresso);
    const QString texto = textoDe(impresso);
    if (!apoio::programa(u"pdfinfo"_s).isEmpty()) {
        // The title is the formatted CPF, the statement's name and the exercise label.
        EXPECT_EQ(titulo(impresso.arquivo), u"111.444.777-35-Atividade Rural-ZORB2003"_s);
    }

    emOrdem(texto, {u"IMPOSTO DE RENDA - PESSOA FÍSICA"_s, u"ATIVIDADE RURAL - BRASIL"_s, u"EXERCÍCIO 2003"_s,
                    u"Ano-Calendário 2002"_s, u"NOME: JOSÉ DA CONCEIÇÃO"_s, u"CPF: 111.444.777-35"_s});
    // The sections in their order.
    emOrdem(texto, {u"DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO"_s, u"RECEITAS E DESPESAS"_s,
                    u"APURAÇÃO DO RESULTADO"_s, u"MOVIMENTAÇÃO DO REBANHO (quantidade de animais)"_s,
                    u"BENS DA ATIVIDADE RURAL"_s, u"DÍVIDAS VINCULADAS À ATIVIDADE RURAL"_s});

    // The property, with its TVL number.
    emOrdem(texto, {u"CÓDIGO"_s, u"PARTICIPAÇÃO(%)"_s, u"COND. EXPLORAÇÃO"_s,
                    u"NOME E LOCALIZAÇÃO DO IMÓVEL"_s, u"ÁREA (ha)"_s, u"Nº na T.V.L."_s});
    // The property row reads code, share, condition, name, area and TVL number; its location is
    // checked on its own.
    EXPECT_TRUE(texto.contains(u"10 100,00 1 Fazenda Boa Vista 1.234,50 12345679"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Estrada Velha, km 12"_s));

    // The twelve months, then the registry's totals.
    emOrdem(texto, {u"MÊS"_s, u"RECEITA BRUTA MENSAL"_s, u"DESPESAS DE CUSTEIO/INVESTIMENTO"_s});
    QStringList meses;
    for (const QString& mes :
         {u"JANEIRO"_s, u"FEVEREIRO"_s, u"MARÇO"_s, u"ABRIL"_s, u"MAIO"_s, u"JUNHO"_s, u"JULHO"_s,
          u"AGOSTO"_s, u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s, u"DEZEMBRO"_s}) {
        // The month number is the count of rows built so far plus one, so JANEIRO reads month 1
        // and DEZEMBRO month 12.
        const auto linha = f->receitasDespesasAR().linha(id, static_cast<int>(meses.size()) + 1);
        meses << mes + u' ' + valor(linha->receitaBrutaMensal()) + u' ' +
                     valor(linha->despesaCusteioInvestimento());
    }
    // This anchors the formatting: 5000.0 * 2 = 10.000,00, with 1.200,40 of expenses.
    EXPECT_EQ(meses[1], u"FEVEREIRO 10.000,00 1.200,40"_s);
    emOrdem(texto, meses);
    // The total row must come after December and carry the registry's own totals.
    emOrdem(texto, {meses.last(), u"TOTAL "_s + valor(f->receitasDespesasAR().totalReceitas(id)) + u' ' +
                                      valor(f->receitasDespesasAR().totalDespesas(id))});

    // The result lines, each the model's.
    emOrdem(
        texto,
        {u"APURAÇÃO DO RESULTADO TRIBUTÁVEL"_s,
         u"Receita bruta total "_s + valor(resultadoBrasil.receitaBruta(id)),
         u"Despesas de custeio e investimento "_s + valor(resultadoBrasil.despesas(id)),
         u"Resultado I "_s + valor(resultadoBrasil.resultadoI(id)),
         u"Prejuízo de exercício anterior "_s + valor(resultadoBrasil.prejuizoExercicioAnterior(id)),
         u"Resultado após compensação do prejuízo "_s + valor(resultadoBrasil.resultadoAposCompensacao(id)),
         u"Opção pelo arbitramento sobre a receita bruta "_s + valor(resultadoBrasil.arbitramento(id)),
         u"RESULTADO TRIBUTÁVEL "_s + valor(resultadoBrasil.resultadoTributavel(id)),
         u"INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"_s,
         u"Prejuízo a compensar "_s + valor(resultadoBrasil.prejuizoACompensar(id)),
         u"Receita recebida em 2002 por conta de venda para entrega futura "_s +
             valor(resultadoBrasil.receitaEntregaFutura(id)),
         u"APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"_s,
         u"Valor do adiantamento até 2001 referente a produtos entregues em 2002 "_s +
             valor(resultadoBrasil.adiantamento(id)),
         u"RESULTADO NÃO-TRIBUTÁVEL "_s + valor(resultadoBrasil.resultadoNaoTributavel(id))});
    // A zero here would let the result lines pass without testing any computation.
    EXPECT_NE(resultadoBrasil.resultadoTributavel(id), 0.0) << "the fixture must give a result to print";

    // The herd: the five species, the closing stock the model's.
    // Its headings on two lines.
    emOrdem(texto, {u"ESPÉCIE ESTOQUE AQUISIÇÕES NASCIDOS CONSUMO E VENDAS ESTOQUE"_s,
                    u"INICIAL NO ANO NO ANO PERDAS NO ANO FINAL"_s});
    const auto linhaBovinos = rebanho.linha(id, 1);
    // Bovines show the values set above and the model's closing stock; the other species follow
    // with zeros.
    emOrdem(texto, {u"Bovinos e Bufalinos 1.200,00 10,00 20,00 5,00 30,00 "_s +
                        TextosImpressos::decimal(linhaBovinos->estoqueFinal()),
                    u"Suínos 0,00 0,00 0,00 0,00 0,00 0,00"_s, u"Caprinos e Ovinos"_s,
                    u"Asininos, Equinos e Muares"_s, u"Outros 0,00"_s});
    EXPECT_EQ(TextosImpressos::decimal(linhaBovinos->estoqueFinal()), u"1.195,00"_s);

    // The asset and the debt.
    EXPECT_TRUE(texto.contains(u"12 Galpão de máquinas 45.000,90"_s)) << texto.toStdString();
    emOrdem(texto, {u"DÍVIDAS VINCULADAS À ATIVIDADE RURAL"_s, u"(Valores em Reais)"_s, u"DISCRIMINAÇÃO"_s,
                    u"CONTRAÍDAS"_s, u"EFETIVAMENTE PAGAS"_s, u"ATÉ 2001"_s, u"EM 2002"_s, u"EM 2002"_s,
                    u"Custeio agrícola 1.000,00 2.500,00 300,30"_s});
    // With every section filled, the empty-section text must not appear.
    EXPECT_FALSE(texto.contains(TextosImpressos::SemInformacoes));
    EXPECT_GE(impresso.paginas, 1);
    // The footer counts pages against the total that the print job reported.
    EXPECT_TRUE(texto.contains(u"Página 1 de "_s + QString::number(impresso.paginas))) << texto.toStdString();

    // Nothing abroad: that statement prints nothing.
    const apoio::Impresso exterior = imprimir(Tipo::RuralExterior);
    EXPECT_EQ(resultado, ImpressaoDeclaracao::Resultado::SemDados);
    EXPECT_FALSE(exterior.impresso);
}

TEST_F(Demonstrativo, AbroadWithoutCountriesPrintsSemInformacoesAndTheResultBelow) {
    // There is a property abroad only, so the statement abroad prints with empty sections.
    imovel(true, u"Estancia"_s, u"Montevideo"_s);

    const apoio::Impresso impresso = imprimir(Tipo::RuralExterior);
    ASSERT_TRUE(impresso.impresso) << static_cast<int>(resultado);
    const QString texto = textoDe(impresso);
    emOrdem(texto, {u"ATIVIDADE RURAL - EXTERIOR"_s, u"DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO"_s,
                    u"11 50,00 2 Estancia 80,00"_s, u"RECEITAS E DESPESAS"_s, u"Sem Informações"_s,
                    u"APURAÇÃO DO RESULTADO"_s, u"Resultado I - US$ 0,00"_s, u"Resultado I - R$ 0,00"_s,
                    u"RESULTADO NÃO-TRIBUTÁVEL 0,00"_s, u"MOVIMENTAÇÃO DO REBANHO (quantidade de animais)"_s,
                    u"BENS DA ATIVIDADE RURAL"_s, u"Sem informações"_s,
                    u"DIVIDAS VINCULADAS À ATIVIDADE RURAL"_s, u"Sem informações"_s});
    // Abroad: no TVL number, no revenue lines in reais, no empty amount columns.
    EXPECT_FALSE(texto.contains(u"T.V.L."_s));
    EXPECT_FALSE(texto.contains(u"Receita bruta total"_s));
    EXPECT_FALSE(texto.contains(u"MOEDA ORIGINAL"_s));
    EXPECT_FALSE(texto.contains(u"DÍVIDAS"_s)) << "the empty debts keep their title without the accent";

    // There is no property in Brazil, so that statement has nothing to print.
    EXPECT_EQ(imprimir(Tipo::RuralBrasil).impresso, false);
    EXPECT_EQ(resultado, ImpressaoDeclaracao::Resultado::SemDados);
}

TEST_F(Demonstrativo, AbroadCountriesTheirNamesAndTheResultInReais) {
    imovel(true, u"Estancia"_s, u"Montevideo"_s);
    // Country 249: 5000 - 2000 = 3000 in its currency and 1200 in dollars. Country 63: 100 - 300 =
    // -200, also -200 in dollars.
    pais(249, 5000, 2000, 1200);
    pais(63, 100, 300, -200);
    auto& bens = f->bensAR().exterior();
    auto bem = bens.novoItem();
    bem->setCodigo(u"13"_s);
    // The asset's country code is printed together with the country name from the table.
    bem->setPaisBem(845);
    bem->setDiscriminacao(u"Trator"_s);
    bem->setValorAnoAtual(9000);
    bens.incluir(id, bem);
    bens.salvar(id);
    auto& resultadoExterior = f->resultadoAR().exterior();

    const apoio::Impresso impresso = imprimir(Tipo::RuralExterior);
    ASSERT_TRUE(impresso.impresso) << static_cast<int>(resultado);
    const QString texto = textoDe(impresso);
    for (const QString& titulo : {u"DO PAÍS"_s, u"NOME DO PAÍS"_s, u"RECEITA BRUTA"_s, u"CUSTEIO/INVESTIM."_s,
                                  u"MOEDA ORIGINAL"_s, u"RESULTADO I"_s, u"US$"_s}) {
        EXPECT_TRUE(texto.contains(titulo)) << titulo.toStdString();
    }
    // Each country: its name from the countries table, the result in its currency computed here.
    emOrdem(texto, {u"249 Estados Unidos 5.000,00 2.000,00 3.000,00 1.200,00"_s,
                    u"063 Argentina 100,00 300,00 -200,00 -200,00"_s,
                    u"TOTAL 5.100,00 2.300,00 2.800,00 1.000,00"_s});
    // This is an ASSERT because the conversion checked below is worked from this 1000.
    ASSERT_EQ(f->receitasDespesasExteriorAR().totalResultadoDolar(id), 1000.0);
    // 1.000,00 dollars at 3,5325.
    emOrdem(texto,
            {u"Resultado I - US$ 1.000,00"_s, u"Resultado I - R$ 3.532,50"_s,
             u"Prejuízo de exercício anterior "_s + valor(resultadoExterior.prejuizoExercicioAnterior(id)),
             u"RESULTADO TRIBUTÁVEL "_s + valor(resultadoExterior.resultadoTributavel(id))});
    EXPECT_FALSE(texto.contains(u"Resultado I 3.532,50"_s)) << "abroad the line in reais alone is left out";
    EXPECT_EQ(valor(resultadoExterior.resultadoTributavel(id)), u"3.532,50"_s);
    // The asset abroad names its country.
    EXPECT_TRUE(texto.contains(u"13 845 Uruguai Trator 9.000,00"_s)) << texto.toStdString();
    // With countries given, no section abroad falls back to Sem Informações.
    EXPECT_FALSE(texto.contains(u"Sem Informações"_s));
}

// ---- Variable income ----

TEST_F(Demonstrativo, NoVariableIncomeDataPrintsNothing) {
    // There is a property in Brazil but no variable-income data.
    imovel(false, u"Fazenda"_s, QString());
    const apoio::Impresso impresso = imprimir(Tipo::RendaVariavel);
    EXPECT_EQ(resultado, ImpressaoDeclaracao::Resultado::SemDados);
    EXPECT_FALSE(impresso.impresso);
    // No file, or only an empty one, is left behind.
    EXPECT_FALSE(QFile::exists(impresso.arquivo) && QFile(impresso.arquivo).size() > 0);
}

TEST_F(Demonstrativo, VariableIncomeMonthBlocksWithTheModelsComputations) {
    CadastroRendaVariavel& renda = f->rendaVariavel();
    auto janeiro = linhaDe(renda, id, 1);
    // Market values start at 10 and rise by 1,25 per market, and day-trade takes minus half of
    // each. The first market gets 10 and -5, the second 11,25 and -5,625.
    double v = 10;
    for (const DadosMercado& dados : Mercados) {
        janeiro->gcComuns().setValor(dados.mercado, v);
        janeiro->gcDayTrade().setValor(dados.mercado, -v / 2);
        v += 1.25;
    }
    // January gets day-trade withholding, tax paid, and negative results carried from before, for
    // both kinds of operation.
    janeiro->setIRFonteDayTradeMes(3.5);
    janeiro->setImpostoPago(20);
    janeiro->setResultNegAteMesAnteriorOpComuns(-150);
    janeiro->setResultNegAteMesAnteriorOpDayTrade(-75);
    janeiro->setIRFonteDayTradeAnteriorJaneiro(4);
    // Withheld in a month without tax: carried on to July.
    linhaDe(renda, id, 3)->setIRFonteDayTradeMes(6);
    auto julho = linhaDe(renda, id, 7);
    // July gets gains in two markets, 12,50 withheld and 750,00 paid.
    julho->gcComuns().setValor(Mercado::MercOpcoesAcoes, 5000.33);
    julho->gcDayTrade().setValor(Mercado::MercFuturoIndices, 1234.57);
    julho->setIRFonteDayTradeMes(12.5);
    julho->setImpostoPago(750);
    // The registry is updated and saved before printing, as for the rural registries.
    renda.atualizar(id);
    renda.salvar(id);

    const apoio::Impresso impresso = imprimir(Tipo::RendaVariavel);
    ASSERT_TRUE(impresso.impresso) << static_cast<int>(resultado);
    const QString texto = textoDe(impresso);
    emOrdem(texto, {u"RESUMO DE APURAÇÃO DE GANHOS - RENDA VARIÁVEL"_s, u"NOME: JOSÉ DA CONCEIÇÃO"_s});
    if (!apoio::programa(u"pdfinfo"_s).isEmpty()) {
        EXPECT_EQ(titulo(impresso.arquivo), u"111.444.777-35-Renda Variável-ZORB2003"_s);
    }

    // One block per month, in order.
    QStringList titulos;
    for (const QString& mes :
         {u"JANEIRO"_s, u"FEVEREIRO"_s, u"MARÇO"_s, u"ABRIL"_s, u"MAIO"_s, u"JUNHO"_s, u"JULHO"_s,
          u"AGOSTO"_s, u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s, u"DEZEMBRO"_s}) {
        titulos << u"GANHOS LÍQUIDOS OU PERDAS - "_s + mes;
    }
    emOrdem(texto, titulos);
    // Exactly twelve titles, so no month is printed twice.
    EXPECT_EQ(texto.count(u"GANHOS LÍQUIDOS OU PERDAS - "_s), 12);

    // The labels are in the order of Mercados, and they are matched to it by index below.
    const QStringList mercados = {u"Mercado à vista - Ações"_s,
                                  u"Mercado à vista - Ouro"_s,
                                  u"Mercado à vista - Ouro ativo financeiro fora de bolsa"_s,
                                  u"Mercado de opções - Ações"_s,
                                  u"Mercado de opções - Ouro"_s,
                                  u"Mercado de opções - Fora de bolsa"_s,
                                  u"Mercado de opções - Outros"_s,
                                  u"Mercado futuro - Dolar dos EUA"_s,
                                  u"Mercado futuro - Índices"_s,
                                  u"Mercado futuro - Juros"_s,
                                  u"Mercado futuro - Outros"_s,
                                  u"Mercado a termo - Ações/Ouro"_s,
                                  u"Meracdo a termo - Outros"_s};
    // Both lists must have the same count, because the labels are paired with Mercados by index.
    ASSERT_EQ(mercados.size(), static_cast<qsizetype>(QuantidadeMercados));

    // The block of a month: the thirteen markets with the month's values, the kinds' lines and the
    // consolidation, each computed value the registry's, cut to the cent as the form shows it.
    const auto bloco = [&](int mes) {
        // A month's block runs from its title to the next month's title, or to the end of the text
        // for December.
        const qsizetype inicio = texto.indexOf(titulos[mes - 1]);
        const qsizetype fim = mes < 12 ? texto.indexOf(titulos[mes]) : texto.size();
        return texto.mid(inicio, fim - inicio);
    };
    // Computed values are cut to two decimals, not rounded, before formatting. Entered values go
    // through valor as they are.
    const auto calculado = [](Moeda v) { return valor(TClasseStr::truncarDuasCasas(v)); };
    for (const int mes : {1, 7}) {
        SCOPED_TRACE(mes);
        const auto rv = linhaDe(renda, id, mes);
        const QString b = bloco(mes);
        QStringList linhas = {u"(Valores em Reais)"_s,
                              u"TIPO DE MERCADO/ATIVO OPERAÇÕES COMUNS OPERAÇÕES DAY-TRADE"_s};
        for (std::size_t i = 0; i < QuantidadeMercados; ++i) {
            // Each market row holds the entered common and day-trade values for that month.
            linhas << mercados[static_cast<qsizetype>(i)] + u' ' +
                          valor(rv->gcComuns().valor(Mercados[i].mercado)) + u' ' +
                          valor(rv->gcDayTrade().valor(Mercados[i].mercado));
        }
        // Takes one of the registry's per-type computations as a member pointer. It prints the
        // label, then the common-operations value, then the day-trade value.
        const auto porTipo = [&](const QString& rotulo, Moeda (CadastroRendaVariavel::*calculo)(
                                                            const IdDeclaracao&, int, TipoOperacao)) {
            return rotulo + u' ' + calculado((renda.*calculo)(id, mes, TipoOperacao::Comuns)) + u' ' +
                   calculado((renda.*calculo)(id, mes, TipoOperacao::DayTrade));
        };
        linhas << porTipo(u"RESULTADO LÍQUIDO DO MÊS"_s, &CadastroRendaVariavel::resultadoLiquido)
               << porTipo(u"Resultado negativo até o mês anterior"_s,
                          &CadastroRendaVariavel::resultadoNegativoAnterior)
               << porTipo(u"BASE DE CÁLCULO DO IMPOSTO"_s, &CadastroRendaVariavel::baseCalculo)
               << porTipo(u"Prejuízo a compensar"_s, &CadastroRendaVariavel::prejuizoACompensarMes)
               << u"Alíquota do imposto 20% 20%"_s
               << porTipo(u"IMPOSTO DEVIDO"_s, &CadastroRendaVariavel::impostoDevido)
               << u"CONSOLIDAÇÃO DO MÊS"_s
               << u"Total do imposto devido "_s + calculado(renda.totalImpostoDevido(id, mes))
               << u"IR fonte de day-trade do mês "_s + valor(rv->irFonteDayTradeMes())
               << u"IR fonte de day-trade dos meses anteriores "_s +
                      calculado(renda.irFonteMesesAnteriores(id, mes))
               << u"IR fonte de day-trade a compensar "_s + calculado(renda.irFonteACompensar(id, mes))
               << u"Imposto a pagar "_s + calculado(renda.impostoAPagar(id, mes))
               << u"Imposto pago "_s + valor(rv->impostoPago());
        // The lines only need to appear in order inside the month's block; other text in the block
        // does not matter.
        emOrdem(b, linhas);
    }
    // The fixture gives the lines something to show: a loss carried from January, tax and withholding
    // carried in July.
    EXPECT_NE(renda.prejuizoACompensarMes(id, 1, TipoOperacao::DayTrade), 0.0);
    EXPECT_NE(renda.baseCalculo(id, 1, TipoOperacao::Comuns), 0.0);
    EXPECT_NE(renda.impostoDevido(id, 7, TipoOperacao::Comuns), 0.0);
    // The 6,00 withheld in March feeds July's withholding from previous months.
    EXPECT_NE(renda.irFonteMesesAnteriores(id, 7), 0.0);
}

} // namespace
