// The rural-activity statement: the lines of the result of each section, the rural result of the
// declaration that combines both, the loss test, and the checks of every rural ficha with their exact
// texts and order.

#include "FalsosModelo.h"

#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/FichasAR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

// Every case uses the same CPF, identifier and name and changes only completa. SemReceitaCompleta
// and SemReceitaSimplificada differ in nothing else, and their loss to carry is 5000 against 0.
IdDeclaracao identidade(bool completa) {
    IdDeclaracao id;
    id.setCPF(u"52998224725"_s);
    id.setIdentificador(u"52998224725"_s);
    id.setNome(u"Maria da Silva"_s);
    id.setCompleta(completa);
    return id;
}

// Tests write months, countries and section results into memoria, then read the computed lines
// through apuracao, the rural-result registry taken from cadastros.
class AtividadeRural : public ::testing::Test {
protected:
    // Months are numbered from 1: the parameterized test passes i + 1, and others use 3 and 12.
    // Setters on the returned line change the data the computations read.
    ReceitaDespesaAR& mes(int m) {
        return *TabelaMensal::linhaDoMes(*memoria.receitasDespesasAR->colecao, m);
    }
    // Appends one foreign country line with code 249, which AForeignLossInDollarsIsValid shows the
    // checks accept. The dollar result is stored as given and is not revenue less expenses. (700,
    // 200, 150.5) and (300, 100, -50.25) give a section result of 100.25 dollars, not 700.
    void pais(Moeda receita, Moeda despesa, Moeda dolar) {
        auto r = std::make_shared<ReceitaDespesaExteriorAR>();
        r->setCodigoPais(249);
        r->setReceitaBrutaTotal(receita);
        r->setDespesaCusteioInvestimento(despesa);
        r->setResultadoDolar(dolar);
        memoria.receitasDespesasExteriorAR->colecao->adicionar(r);
    }
    // Index 0 is the Brazil section and 1 the section abroad, the same order the per-section
    // arrays of memoria use in the other tests.
    ResultadoAR& resultado(bool exterior) { return *memoria.resultadoAR[exterior ? 1 : 0]->entidade; }

    // Declaration order is initialization order. cadastros is built from memoria and apuracao from
    // cadastros, so these fields must keep this order.
    TabelasFalsas tabelas;
    CadastrosMemoria memoria;
    CadastrosDeclaracao cadastros = memoria.cadastros();
    CadastroResultadoAR& apuracao = *cadastros.resultadoAR;
};

// ---- the lines of one section ----

struct Linhas {
    // Field order follows the getters read in ComputesEveryLineOfTheResult: Resultado I, the
    // result after the previous loss, the arbitrated value, the taxable result, the loss to carry
    // and the non-taxable result.
    double r1, r2, arb, rt, pc, rnt;
};

struct CasoSecao {
    const char* nome;
    bool exterior;
    bool completa;
    std::vector<std::pair<Moeda, Moeda>> meses; // Brazil: revenue and expenses, month by month
    Moeda dolar;                                // abroad: the countries' result in dollars
    Moeda prejuizo, entregaFutura, adiantamento, arbitramento;
    Linhas esperado;
};

class LinhasDaSecao : public AtividadeRural, public ::testing::WithParamInterface<CasoSecao> {};

// Abroad, R1 is the dollar result times 3,5325, so -1000 gives -3532,5. ARB is the value set, not
// a share of revenue. With 10000 dollars and 5000 arbitrated, RT is 5000 and RNT is 35325 - 5000 =
// 30325. With nothing arbitrated and a previous loss of 500, RT is R2 = 3032,5 and RNT is the 500
// between R1 and RT.
TEST_P(LinhasDaSecao, ComputesEveryLineOfTheResult) {
    const CasoSecao& c = GetParam();
    for (std::size_t i = 0; i < c.meses.size(); ++i) {
        mes(static_cast<int>(i) + 1).setReceitaBrutaMensal(c.meses[i].first);
        mes(static_cast<int>(i) + 1).setDespesaCusteioInvestimento(c.meses[i].second);
    }
    // Only the cases abroad add a country, so the Brazil cases run with an empty foreign list.
    if (c.dolar != 0) {
        pais(0, 0, c.dolar);
    }
    ResultadoAR& r = resultado(c.exterior);
    r.setPrejuizoExercicioAnterior(c.prejuizo);
    r.setReceitaRecebidaAnoAtualVendaEntregaFutura(c.entregaFutura);
    r.setValorAdiantamentoAteAnoAnterior(c.adiantamento);
    r.setOpcaoArbitramento(c.arbitramento);
    const IdDeclaracao id = identidade(c.completa);
    CadastroResultadoSecaoAR& s = apuracao.secao(c.exterior);
    const Linhas obtido{s.resultadoI(id),           s.resultadoAposCompensacao(id), s.arbitramento(id),
                        s.resultadoTributavel(id), s.prejuizoACompensar(id),     s.resultadoNaoTributavel(id)};
    EXPECT_DOUBLE_EQ(obtido.r1, c.esperado.r1) << "R1";
    EXPECT_DOUBLE_EQ(obtido.r2, c.esperado.r2) << "R2";
    EXPECT_DOUBLE_EQ(obtido.arb, c.esperado.arb) << "ARB";
    EXPECT_DOUBLE_EQ(obtido.rt, c.esperado.rt) << "RT";
    EXPECT_DOUBLE_EQ(obtido.pc, c.esperado.pc) << "PC";
    EXPECT_DOUBLE_EQ(obtido.rnt, c.esperado.rnt) << "RNT";
    // A zero line is a true zero, never a negative one that would print "-0,00".
    for (double v : {obtido.r1, obtido.r2, obtido.rt, obtido.pc, obtido.rnt}) {
        EXPECT_FALSE(v == 0 && std::signbit(v));
    }
}

// GanhoBrasilArbitramentoMenor has revenue 100000 and expenses 60000, so R1 and R2 are 40000. ARB
// is 20% of revenue, 20000, RT takes the smaller 20000 and RNT the remaining 20000. With
// entregaFutura 5000 and adiantamento 1000, RNT becomes 20000 + 5000 - 1000 = 24000; an
// adiantamento of 50000 would make it negative, so it stays 0. In PerdaComPrejuizoAnterior, R1 of
// -5000 less the previous 2000 gives an R2 and RT of -7000, carried as a PC of 7000.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasDaSecao,
    ::testing::Values(
        CasoSecao{"GanhoBrasilArbitramentoMenor", false, true, {{60000, 30000}, {40000, 30000}}, 0, 0, 0, 0, 0,
                  {40000, 40000, 20000, 20000, 0, 20000}},
        CasoSecao{"ResultadoMenorQueArbitramento", false, true, {{100000, 90000}}, 0, 0, 0, 0, 0,
                  {10000, 10000, 20000, 10000, 0, 0}},
        CasoSecao{"PerdaComPrejuizoAnterior", false, true, {{10000, 15000}}, 0, 2000, 0, 0, 0,
                  {-5000, -7000, 2000, -7000, 7000, 0}},
        CasoSecao{"SemReceitaCompleta", false, true, {{0, 5000}}, 0, 0, 0, 0, 0, {-5000, -5000, 0, -5000, 5000, 0}},
        CasoSecao{"SemReceitaSimplificada", false, false, {{0, 5000}}, 0, 0, 0, 0, 0,
                  {-5000, -5000, 0, -5000, 0, 0}},
        // 0,30 of revenue against 0,10 + 0,20 of expenses is exactly nothing: no phantom loss.
        CasoSecao{"CentavosSemRuido", false, true, {{0.30, 0.10}, {0, 0.20}}, 0, 0, 0, 0, 0, {0, 0, 0.06, 0, 0, 0}},
        CasoSecao{"EntregaFuturaEAdiantamento", false, true, {{100000, 60000}}, 0, 0, 5000, 1000, 0,
                  {40000, 40000, 20000, 20000, 0, 24000}},
        CasoSecao{"AdiantamentoGrandeNaoNegativa", false, true, {{100000, 60000}}, 0, 0, 0, 50000, 0,
                  {40000, 40000, 20000, 20000, 0, 0}},
        CasoSecao{"PerdaNoExteriorEmDolares", true, true, {}, -1000, 0, 0, 0, 0,
                  {-3532.5, -3532.5, 0, -3532.5, 3532.5, 0}},
        CasoSecao{"GanhoNoExteriorComArbitramento", true, true, {}, 10000, 0, 0, 0, 5000,
                  {35325, 35325, 5000, 5000, 0, 30325}},
        CasoSecao{"GanhoNoExteriorSemArbitramento", true, true, {}, 1000, 500, 0, 0, 0,
                  {3532.5, 3032.5, 0, 3032.5, 0, 500}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Brazil sums the months: revenue 1000,10 + 2000,20 = 3000,30, and R1 = 3000,30 - 500,05 =
// 2500,25. Abroad sums each country's revenue, expenses and dollar result separately, giving 1000,
// 300 and 150,5 - 50,25 = 100,25. Its R1 is those dollars times 3,5325.
TEST_F(AtividadeRural, BrazilLinesComeFromTheMonthsAndAbroadFromTheCountries) {
    const IdDeclaracao id = identidade(true);
    mes(3).setReceitaBrutaMensal(1000.10);
    mes(12).setReceitaBrutaMensal(2000.20);
    mes(12).setDespesaCusteioInvestimento(500.05);
    pais(700, 200, 150.5);
    pais(300, 100, -50.25);
    EXPECT_DOUBLE_EQ(apuracao.brasil().receitaBruta(id), 3000.30);
    EXPECT_DOUBLE_EQ(apuracao.brasil().despesas(id), 500.05);
    EXPECT_DOUBLE_EQ(apuracao.brasil().resultadoI(id), 2500.25);
    EXPECT_DOUBLE_EQ(apuracao.exterior().receitaBruta(id), 1000);
    EXPECT_DOUBLE_EQ(apuracao.exterior().despesas(id), 300);
    EXPECT_DOUBLE_EQ(apuracao.exterior().resultadoDolar(id), 100.25);
    EXPECT_DOUBLE_EQ(apuracao.exterior().resultadoI(id), 100.25 * 3.5325);
    // The arbitrated value abroad is the one given, never 20% of the revenue in another currency.
    EXPECT_DOUBLE_EQ(apuracao.exterior().arbitramento(id), 0);

    const auto brasil = apuracao.brasil().apuracao(id);
    ASSERT_EQ(brasil.size(), 11U);
    EXPECT_EQ(brasil[0].numero, u"01"_s);
    EXPECT_EQ(brasil[2].legenda, u"Resultado I"_s);
    EXPECT_EQ(brasil[10].numero, u"11"_s);
    EXPECT_EQ(brasil[10].legenda, u"Resultado Não-Tributável"_s);
    const auto exterior = apuracao.exterior().apuracao(id);
    ASSERT_EQ(exterior.size(), 10U);
    EXPECT_EQ(exterior[1].legenda, u"Resultado I - R$ (Linha 01 Multiplicada por 3,5325)"_s);
    EXPECT_DOUBLE_EQ(exterior[0].valor, 100.25);
    EXPECT_EQ(exterior[6].legenda, u"Prejuízo a Compensar - R$"_s);
}

// ---- the rural result of the declaration ----

struct CasoCombinado {
    const char* nome;
    std::pair<Moeda, Moeda> brasil; // revenue, expenses (one month)
    Moeda dolar, arbitramentoExterior;
    Moeda tributavel;
};

class ResultadoCombinado : public AtividadeRural, public ::testing::WithParamInterface<CasoCombinado> {};

// Each section's taxable result is worked out alone. Two gains or two losses are added, but a loss
// is not set against a gain: Brazil at -1000 and abroad at 3000 arbitrated give 3000. In
// TruncadoNosCentavos, rounding 1,236375 would give 1,24, so 1,23 proves truncation.
TEST_P(ResultadoCombinado, NeverSetsALossOnOneSideAgainstAGainOnTheOther) {
    const CasoCombinado& c = GetParam();
    mes(1).setReceitaBrutaMensal(c.brasil.first);
    mes(1).setDespesaCusteioInvestimento(c.brasil.second);
    pais(0, 0, c.dolar);
    resultado(true).setOpcaoArbitramento(c.arbitramentoExterior);
    EXPECT_DOUBLE_EQ(apuracao.resultadoTributavelAR(identidade(true)), c.tributavel);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResultadoCombinado,
    ::testing::Values(
        // Brazil 20000,00 arbitrated, abroad −3532,50: the foreign loss does not reduce the gain.
        CasoCombinado{"GanhoBrasilPerdaExterior", {100000, 60000}, -1000, 0, 20000},
        CasoCombinado{"PerdaBrasilGanhoExterior", {0, 1000}, 1000, 3000, 3000},
        CasoCombinado{"DuasPerdasSomam", {0, 1000}, -1000, 0, -4532.5},
        CasoCombinado{"DoisGanhosSomam", {100000, 60000}, 1000, 3000, 23000},
        // 0,35 dollar gives 1,236375 reais: the sum is truncated to the cent.
        CasoCombinado{"TruncadoNosCentavos", {0, 0}, 0.35, 0, 1.23}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AtividadeRural, NonTaxableResultOfBothSectionsReachesTheExemptIncome) {
    const IdDeclaracao id = identidade(true);
    mes(1).setReceitaBrutaMensal(100000);
    mes(1).setDespesaCusteioInvestimento(60000);
    pais(0, 0, 1000);
    resultado(true).setOpcaoArbitramento(500);
    // Brazil gives 40000 less the arbitrated 20000 = 20000. Abroad, 1000 dollars are 3532,5 reais,
    // and with 500 arbitrated the untaxed part is 3032,5. The exempt-income registry reports the
    // same total.
    EXPECT_DOUBLE_EQ(apuracao.resultadoNaoTributavelAR(id), 20000 + 3032.5);
    EXPECT_DOUBLE_EQ(cadastros.rendIsentos->parcelaIsentaRural(id), 23032.5);
}

TEST_F(AtividadeRural, RuralLossIsALossToCarryOrAPreviousLossInEitherSection) {
    const IdDeclaracao id = identidade(true);
    EXPECT_FALSE(apuracao.temPrejuizoRural(id));
    // A single cent of previous loss, in the section abroad and with no other data, already
    // counts.
    resultado(true).setPrejuizoExercicioAnterior(0.01);
    EXPECT_TRUE(apuracao.temPrejuizoRural(id));
    resultado(true).setPrejuizoExercicioAnterior(0);
    // With that cleared, 10 of expenses and no revenue make Brazil's Resultado I -10, a loss of
    // the year.
    mes(1).setDespesaCusteioInvestimento(10);
    EXPECT_TRUE(apuracao.temPrejuizoRural(id));
    // A simplified declaration carries no loss, but the loss of the year is not there to test.
    EXPECT_FALSE(apuracao.temPrejuizoRural(identidade(false)));
}

// ---- checks ----

TEST(RebanhoAR, ClosingStockAndTheRefusalOfAValueThatMakesItNegative) {
    // Closing stock is 100 + 10 + 20 - 5 - 30 = 95. Selling 125 uses 5 + 125 = 130, exactly the
    // 130 available, and passes, while 126 fails. validarQuantidade leaves vendas at 30. An
    // opening stock of 4 fails because 4 + 10 + 20 = 34 is below 5 + 30 = 35.
    RebanhoAR r(1);
    r.setEstoqueInicial(100);
    r.setAquisicoes(10);
    r.setNascidos(20);
    r.setConsumosPerdas(5);
    r.setVendas(30);
    EXPECT_DOUBLE_EQ(r.estoqueFinal(), 95);
    EXPECT_EQ(resultadoDe([&] { r.validarQuantidade(RebanhoAR::Quantidade::Vendas, 125); }), aceito);
    EXPECT_EQ(resultadoDe([&] { r.validarQuantidade(RebanhoAR::Quantidade::Vendas, 126); }),
              falha<EErroZorb>(u"O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais "
                               u"aquisições mais nascimentos"_s));
    EXPECT_DOUBLE_EQ(r.vendas(), 30);
    EXPECT_EQ(resultadoDe([&] { r.validarQuantidade(RebanhoAR::Quantidade::EstoqueInicial, 4); }).classe,
              std::type_index(typeid(EErroZorb)));
}

struct CasoTVL {
    const char* numero;
    bool valido;
};

class NumeroTVL : public ::testing::TestWithParam<CasoTVL> {};

// An invalid number is raised as a warning (EAvisoZorb), not an error.
TEST_P(NumeroTVL, EightDigitsWithTheirCheckDigit) {
    const Resultado r = resultadoDe([] { IdentificacaoAR::validarNumeroTVL(QString::fromUtf8(GetParam().numero)); });
    EXPECT_EQ(r, GetParam().valido ? aceito : falha<EAvisoZorb>(u"Número do imóvel na TVL inválido."_s));
}

// Spaces around the number are accepted; nine digits, letters or an empty string fail. "00000000"
// has a weighted sum of 0 and a remainder of 0, and 11 - 0 is taken as 0, its last digit.
// "10000000" sums to 8, so its digit would have to be 3.
INSTANTIATE_TEST_SUITE_P(Casos, NumeroTVL,
                         ::testing::Values(CasoTVL{"12345679", true}, CasoTVL{"12345678", false},
                                           CasoTVL{" 12345679 ", true}, CasoTVL{"00000000", true},
                                           // 11 less a remainder of 1 or 0 is taken as 0.
                                           CasoTVL{"10000000", false}, CasoTVL{"1234567X", false},
                                           CasoTVL{"ABCDEFGH", false}, CasoTVL{"", false}, CasoTVL{"123456790", false}));

// Weights run from 8 down to 2 over the seven digits, and the check digit is 11 less the
// remainder.
TEST(NumeroTVL, CheckDigitOfTheExample) {
    // 8+14+18+20+20+18+14 = 112, 112 mod 11 = 2: the digit is 9.
    EXPECT_EQ(IdentificacaoAR::digitoTVL(u"1234567"), 9);
}

struct CasoGrupo {
    const char* codigo;
    Resultado nome, localizacao, area;
};

class GruposDeAtividade : public ::testing::TestWithParam<CasoGrupo> {};

// The name is given as spaces only, the location as a null string and the area as 0, so each call
// sees a missing value.
TEST_P(GruposDeAtividade, MissingNameLocationAndAreaByActivity) {
    const QString codigo = QString::fromUtf8(GetParam().codigo);
    EXPECT_EQ(resultadoDe([&] { IdentificacaoAR::validarNome(u"  "_s, codigo); }), GetParam().nome);
    EXPECT_EQ(resultadoDe([&] { IdentificacaoAR::validarLocalizacao(QString(), codigo); }), GetParam().localizacao);
    EXPECT_EQ(resultadoDe([&] { IdentificacaoAR::validarArea(0, codigo); }), GetParam().area);
}

const QString kNome = u"Nome do imóvel não informado."_s;
const QString kLocal = u"Localização do imóvel não informada."_s;
const QString kArea = u"Área do imóvel não informada."_s;

// Codes 10 and 12 make each missing value an error, 13 and 99 make it a warning, and 15 warns only
// for the name. Codes outside the groups, such as the empty string, "1" and "*", accept all three.
INSTANTIATE_TEST_SUITE_P(
    Casos, GruposDeAtividade,
    ::testing::Values(
        CasoGrupo{"10", falha<EErroZorb>(kNome), falha<EErroZorb>(kLocal), falha<EErroZorb>(kArea)},
        CasoGrupo{"12", falha<EErroZorb>(kNome), falha<EErroZorb>(kLocal), falha<EErroZorb>(kArea)},
        CasoGrupo{"13", falha<EAvisoZorb>(kNome), falha<EAvisoZorb>(kLocal), falha<EAvisoZorb>(kArea)},
        CasoGrupo{"15", falha<EAvisoZorb>(kNome), aceito, aceito},
        CasoGrupo{"99", falha<EAvisoZorb>(kNome), falha<EAvisoZorb>(kLocal), falha<EAvisoZorb>(kArea)},
        // Exact membership: neither an empty code nor a part of a code is in a group.
        CasoGrupo{"", aceito, aceito, aceito}, CasoGrupo{"1", aceito, aceito, aceito},
        CasoGrupo{"*", aceito, aceito, aceito}),
    [](const auto& info) {
        // gtest parameter names must be non-empty and use only letters, digits and underscores, so
        // the empty code and "*" get word names.
        const std::string c = info.param.codigo;
        return c.empty() ? std::string("vazio") : c == "*" ? std::string("asterisco") : "codigo" + c;
    });

TEST(IdentificacaoAR, ParticipationAgainstTheConditionOfExploitation) {
    TabelasFalsas tabelas;
    const QString unico = u"Para proprietário único ou posseiro, o percentual de participação é sempre 100%."_s;
    const QString parceria = u"Para condomínio ou parceria, o percentual de participação não pode ser de 100%."_s;
    // Condition 1 takes only exactly 100 and condition 2 anything but 100. Conditions 3 and 4 are
    // accepted here with 50 and 100, and 8 is refused as a condition.
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCondicao(u"1"_s, 100); }), aceito);
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCondicao(u"1"_s, 99.99); }), falha<EErroZorb>(unico));
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCondicao(u"2"_s, 100); }), falha<EErroZorb>(parceria));
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCondicao(u"3"_s, 50); }), aceito);
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCondicao(u"4"_s, 100); }), aceito);
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCondicao(u"8"_s, 100); }),
              falha<EErroZorb>(u"Condição da Exploração inválida."_s));
    // Participation above 100 is an error, and so is a negative one, which is checked here by
    // exception type only.
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarParticipacao(100.01); }),
              falha<EErroZorb>(u"Percentual de participação não pode ser maior que 100,00."_s));
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarParticipacao(-1); }).classe, std::type_index(typeid(EErroZorb)));
    // A blank code asks for the code first, and "16" is refused as an invalid activity code.
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCodigo(u" "_s); }),
              falha<EErroZorb>(u"Informe primeiramente o código da atividade."_s));
    EXPECT_EQ(resultadoDe([] { IdentificacaoAR::validarCodigo(u"16"_s); }),
              falha<EErroZorb>(u"Código da Atividade Rural inválido."_s));
}

// Every rural ficha with one faulty item in each section, checked as the declaration checks them.
TEST_F(AtividadeRural, ChecksEveryRuralFichaInOrderWithItsTexts) {
    // Each section gets the same data. That is a property of code 10 with no name and 99,99 %
    // under condition 1, an asset with country 7 and value -1, a debt paid -5, sales of 1 in the
    // herd line at index 2, and an advance of -2.
    for (int s = 0; s < 2; ++s) {
        auto imovel = std::make_shared<IdentificacaoAR>();
        imovel->setCodigo(u"10"_s);
        imovel->setLocalizacaoImovel(u"Sítio"_s);
        imovel->setArea(10);
        imovel->setParticipacao(99.99);
        imovel->setCondicaoExploracao(u"1"_s);
        imovel->setNumeroTVL(u"12345678"_s);
        memoria.identificacaoAR[s]->colecao->adicionar(imovel);
        auto bem = std::make_shared<BemAR>();
        bem->setCodigo(u"11"_s);
        bem->setPaisBem(7);
        bem->setValorAnoAtual(-1);
        memoria.bensAR[s]->colecao->adicionar(bem);
        auto divida = std::make_shared<DividaAR>();
        divida->setDiscriminacao(u"Banco"_s);
        divida->setPagaAnoAtual(-5);
        memoria.dividasAR[s]->colecao->adicionar(divida);
        memoria.rebanhoAR[s]->colecao->item(2)->setVendas(1);
        memoria.resultadoAR[s]->entidade->setValorAdiantamentoAteAnoAnterior(-2);
    }
    // Adds one negative month in Brazil and one country with negative revenue and a dollar result
    // too big for its field. That country is switched to code 7 after it is added.
    mes(2).setDespesaCusteioInvestimento(-3);
    pais(-4, 0, -123456789012345.0);
    memoria.receitasDespesasExteriorAR->colecao->item(0)->setCodigoPais(7);

    // The rural fichas are the steps before the declaration's first own check.
    ListaPendencias lista;
    // Steps are visited in declaration order. Verification stops at the first step that is not an
    // IFichaDeclaracao, so the declaration's own checks and any later fichas are left out.
    bool rurais = true;
    cadastros.percorrer([&](auto&& etapa, ModeloFicha) {
        // if constexpr keeps the verificar call from being instantiated for step types that are
        // not IFichaDeclaracao.
        if constexpr (std::is_base_of_v<IFichaDeclaracao, std::remove_cvref_t<decltype(etapa)>>) {
            if (rurais) {
                etapa.verificar(identidade(true), lista);
            }
        } else {
            rurais = false;
        }
    });
    const QString negativo = u"Valor negativo"_s;
    // The order follows the steps, with Brazil before abroad in each. Only Brazil gets the TVL
    // warning and only abroad gets the asset's country error, though both sections hold the same
    // data. The herd issue is on item 3 for index 2, and the single result entity reports item 0.
    EXPECT_EQ(descrever(lista),
              (QStringList{
                  u"ERRO|Dados e Identificação do Imóvel Explorado - Brasil|1|Nome do Imóvel|"_s + kNome,
                  u"ERRO|Dados e Identificação do Imóvel Explorado - Brasil|1|Condição de Exploração|Para proprietário "
                  u"único ou posseiro, o percentual de participação é sempre 100%."_s,
                  u"AVISO|Dados e Identificação do Imóvel Explorado - Brasil|1|Número do Imóvel na TVL|Número do imóvel "
                  u"na TVL inválido."_s,
                  u"ERRO|Dados e Identificação do Imóvel Explorado - Exterior|1|Nome do Imóvel|"_s + kNome,
                  u"ERRO|Dados e Identificação do Imóvel Explorado - Exterior|1|Condição de Exploração|Para "
                  u"proprietário único ou posseiro, o percentual de participação é sempre 100%."_s,
                  u"ERRO|Receitas e Despesas - Brasil|2|Despesas|"_s + negativo,
                  u"ERRO|Receitas e Despesas - Exterior|1|Pais|Código inválido de país"_s,
                  u"ERRO|Receitas e Despesas - Exterior|1|Receita bruta anual - moeda estrangeira|"_s + negativo,
                  u"ERRO|Receitas e Despesas - Exterior|1|Resultado I - US$|Valor informado excede o tamanho do campo"_s,
                  u"ERRO|Apuração do Resultado - Brasil|0|Valor do Adiantamento até 2001 Referente a Produtos Entregues "
                  u"em 2002 (Linha 9 do Demonstrativo de Atividade Rural do Exercício de 2002)|"_s + negativo,
                  u"ERRO|Apuração do Resultado - Exterior|0|Valor do Adiantamento até 2001 Referente a Produtos "
                  u"Entregues em 2002 (Linha 9 do Demonstrativo de Atividade Rural do Exercício de 2002)|"_s + negativo,
                  u"ERRO|Movimentação do Rebanho - Brasil|3|Estoque Inicial|O total de consumo/perdas mais vendas não "
                  u"pode ser maior que o estoque inicial mais aquisições mais nascimentos"_s,
                  u"ERRO|Movimentação do Rebanho - Exterior|3|Estoque Inicial|O total de consumo/perdas mais vendas não "
                  u"pode ser maior que o estoque inicial mais aquisições mais nascimentos"_s,
                  u"ERRO|Bens da Atividade Rural - Brasil|1|Descricao do Bem|Preencha o campo de discriminação com "
                  u"descrição, data e valor de aquisição e de venda, quando for o caso."_s,
                  u"ERRO|Bens da Atividade Rural - Brasil|1|Valor do Bem|"_s + negativo,
                  u"ERRO|Bens da Atividade Rural - Exterior|1|Pais do Bem|Código de país inválido"_s,
                  u"ERRO|Bens da Atividade Rural - Exterior|1|Descricao do Bem|Preencha o campo de discriminação com "
                  u"descrição, data e valor de aquisição e de venda, quando for o caso."_s,
                  u"ERRO|Bens da Atividade Rural - Exterior|1|Valor do Bem|"_s + negativo,
                  u"ERRO|Dívidas Vinculadas à Atividade Rural - Brasil|1|Efetivamente Pagas em  2002 R$:|"_s + negativo,
                  u"ERRO|Dívidas Vinculadas à Atividade Rural - Exterior|1|Efetivamente Pagas em  2002 R$:|"_s + negativo,
              }));
}

TEST_F(AtividadeRural, AForeignLossInDollarsIsValid) {
    // Revenue below expenses and a negative dollar result raise nothing abroad, unlike the
    // negative revenue and the oversized dollar value in the previous test.
    pais(100, 200, -1000.5);
    ListaPendencias lista;
    cadastros.receitasDespesasExteriorAR->verificar(identidade(true), lista);
    EXPECT_TRUE(lista.isEmpty()) << descrever(lista).join(u'\n').toStdString();
}

TEST_F(AtividadeRural, APropertyIsFoundByItsActivityCode) {
    auto imovel = std::make_shared<IdentificacaoAR>();
    imovel->setCodigo(u"11"_s);
    memoria.identificacaoAR[0]->colecao->adicionar(imovel);
    // The false argument picks the Brazil section, where the property was added.
    const auto colecao = cadastros.identificacaoAR->recuperar(identidade(true), false, Ordenacao::Arquivo);
    EXPECT_EQ(colecao->procurar(u"11"_s), imovel);
    // Asking a non-empty collection for an absent code raises, with the code in the message.
    EXPECT_EQ(resultadoDe([&] { colecao->procurar(u"12"_s); }).mensagem, u"Não foi informado imóvel com código 12"_s);
    // The section abroad has none, and an empty collection finds nothing without an error.
    EXPECT_EQ(cadastros.identificacaoAR->recuperar(identidade(true), true, Ordenacao::Arquivo)->procurar(u"11"_s),
              nullptr);
}

} // namespace
