// The variable-income statement: what each month works out to along the chain of months, the year's
// values carried into the declaration, when the ficha counts as filled, and the checks of each month
// with the exact field names the form finds its fields by.

#include "FalsosModelo.h"

#include "model/FichaRendaVariavel.h"
#include "model/TabelaMensal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

IdDeclaracao identidade() {
    IdDeclaracao id;
    id.setCPF(u"52998224725"_s);
    id.setIdentificador(u"52998224725"_s);
    id.setNome(u"Maria da Silva"_s);
    id.setCompleta(true);
    return id;
}

class RendaVariavelTest : public ::testing::Test {
public:
    // The stored row of the month.
    RendaVariavel& mes(int m) { return *TabelaMensal::linhaDoMes(*memoria.rendaVariavel->colecao, m); }

protected:

    // Each test gets a fresh store, so months typed in one case never reach another; it is
    // declared first because cadastros is built from it.
    CadastrosMemoria memoria;
    // renda and the declaration's link in origens both read the collections of memoria through
    // this, so it must come after memoria and before renda.
    CadastrosDeclaracao cadastros = memoria.cadastros();
    CadastroRendaVariavel& renda = *cadastros.rendaVariavel;
    // The same identity is passed to every computed value, so a case's months and its reads always
    // concern one declaration.
    const IdDeclaracao id = identidade();
};

// What a case types into the months.
using Preencher = std::function<void(RendaVariavelTest&)>;

// ---- one kind of operation in one month ----

struct Operacao {
    // The five values the cadastro works out for one month and one kind of operation, read
    // together so a single comparison shows the whole chain.
    Moeda resultado = 0;
    Moeda negativoAnterior = 0;
    Moeda base = 0;
    Moeda prejuizo = 0;
    Moeda imposto = 0;

    // Equal to a hundredth of a cent: the values are computed, not typed.
    bool operator==(const Operacao& o) const {
        // Absolute difference, so a value computed as 399.9999999 still equals the expected 400.
        const auto perto = [](Moeda a, Moeda b) { return std::fabs(a - b) < 1e-6; };
        return perto(resultado, o.resultado) && perto(negativoAnterior, o.negativoAnterior) && perto(base, o.base) &&
               perto(prejuizo, o.prejuizo) && perto(imposto, o.imposto);
    }
};

// Found by argument-dependent lookup in this namespace, so a failing EXPECT_EQ prints the five
// values by letter instead of raw bytes.
void PrintTo(const Operacao& o, std::ostream* os) {
    *os << "{R " << o.resultado << ", N " << o.negativoAnterior << ", B " << o.base << ", P " << o.prejuizo
        << ", imposto " << o.imposto << '}';
}

// nome becomes the test name, preencher types the months, and mes with tipo pick which month and
// kind of operation is read back.
struct CasoOperacao {
    const char* nome;
    Preencher preencher;
    int mes;
    TipoOperacao tipo;
    Operacao esperado;
};

class ApuracaoOperacao : public RendaVariavelTest, public ::testing::WithParamInterface<CasoOperacao> {};

TEST_P(ApuracaoOperacao, MonthWorksOutAlongTheChain) {
    const CasoOperacao& c = GetParam();
    c.preencher(*this);
    // The five values are read after preencher has run, each for the same month and kind, so a
    // month later than the typed ones still sees what the chain carried into it.
    const Operacao obtido{renda.resultadoLiquido(id, c.mes, c.tipo), renda.resultadoNegativoAnterior(id, c.mes, c.tipo),
                          renda.baseCalculo(id, c.mes, c.tipo), renda.prejuizoACompensarMes(id, c.mes, c.tipo),
                          renda.impostoDevido(id, c.mes, c.tipo)};
    EXPECT_EQ(obtido, c.esperado);
}

using enum Mercado;
// Short names for the two kinds so the case table stays on one line each.
constexpr TipoOperacao kComuns = TipoOperacao::Comuns;
constexpr TipoOperacao kDayTrade = TipoOperacao::DayTrade;

// January: a loss of 1 000,00 on common operations; February: a gain of 3 000,00 spread over two
// markets.
void exemplo(RendaVariavelTest& t) {
    // Common result of January is -1 000,00, which becomes the loss carried into February.
    t.mes(1).gcComuns().setValor(MercVistaAcoes, -1000);
    // The two February markets add up: 3 500,00 - 500,00 = 3 000,00 net.
    t.mes(2).gcComuns().setValor(MercVistaAcoes, 3500);
    t.mes(2).gcComuns().setValor(MercOpcoesOutros, -500);
}

// A loss of 500,00 carried into January, typed with the given sign, then the January result.
Preencher carregado(Moeda perda, Moeda resultado, TipoOperacao tipo = kComuns) {
    // Captures by value, since the returned function runs after this call has returned.
    return [=](RendaVariavelTest& t) {
        // The carried loss is read only in January, and either sign stands for the same loss.
        t.mes(1).setResultNegAteMesAnterior(tipo, perda);
        // Any market would do: the January result of the kind is the sum of its markets.
        t.mes(1).ganhos(tipo).setValor(MercFuturoIndices, resultado);
    };
}

// Worked chain of exemplo: January -1 000 leaves prejuizo 1 000; February 3 000 less that 1 000
// gives base 2 000 and tax 400, a fifth of it, leaving nothing for March; day-trade never sees
// common losses. With a carried 500 typed as 500 or -500, negativoAnterior echoes the sign typed
// but the arithmetic treats both as a loss: 300 - 500 leaves prejuizo 200, 800 - 500 gives base
// 300 and tax 60. A day-trade loss of 200 on top gives 700, which February reads as a positive
// 700. Months 0 and 13 read as all zeros.
INSTANTIATE_TEST_SUITE_P(
    Casos, ApuracaoOperacao,
    ::testing::Values(
        CasoOperacao{"JanuaryLossIsCarried", exemplo, 1, kComuns, {-1000, 0, 0, 1000, 0}},
        CasoOperacao{"FebruaryGainConsumesTheLoss", exemplo, 2, kComuns, {3000, 1000, 2000, 0, 400}},
        CasoOperacao{"NothingLeftToCarryInMarch", exemplo, 3, kComuns, {0, 0, 0, 0, 0}},
        CasoOperacao{"DayTradeUntouchedByCommonOperations", exemplo, 2, kDayTrade, {0, 0, 0, 0, 0}},
        CasoOperacao{"CarriedLossTypedPositiveAboveTheGain", carregado(500, 300), 1, kComuns, {300, 500, 0, 200, 0}},
        CasoOperacao{"CarriedLossTypedNegativeAboveTheGain", carregado(-500, 300), 1, kComuns, {300, -500, 0, 200, 0}},
        CasoOperacao{"CarriedLossTypedPositiveBelowTheGain", carregado(500, 800), 1, kComuns, {800, 500, 300, 0, 60}},
        CasoOperacao{"CarriedLossTypedNegativeBelowTheGain", carregado(-500, 800), 1, kComuns, {800, -500, 300, 0, 60}},
        CasoOperacao{"CarriedLossTypedNegativeGrowsWithALoss", carregado(-500, -200, kDayTrade), 1, kDayTrade,
                     {-200, -500, 0, 700, 0}},
        CasoOperacao{"CarriedLossReachesFebruaryAsAPositiveLoss", carregado(-500, -200, kDayTrade), 2, kDayTrade,
                     {0, 700, 0, 700, 0}},
        CasoOperacao{"NoMonthZero", exemplo, 0, kComuns, {}},
        CasoOperacao{"NoMonthThirteen", carregado(-500, -200), 13, kComuns, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the consolidation of a month: the day-trade withholding against the tax due ----

struct Consolidacao {
    // The month's tax due of both kinds, the withholding carried in, what is left to carry out and
    // what remains to pay.
    Moeda total = 0;
    Moeda irAnteriores = 0;
    Moeda irACompensar = 0;
    Moeda aPagar = 0;

    bool operator==(const Consolidacao& o) const {
        const auto perto = [](Moeda a, Moeda b) { return std::fabs(a - b) < 1e-6; };
        return perto(total, o.total) && perto(irAnteriores, o.irAnteriores) && perto(irACompensar, o.irACompensar) &&
               perto(aPagar, o.aPagar);
    }
};

// Lets gtest print the four values by name when the comparison fails.
void PrintTo(const Consolidacao& c, std::ostream* os) {
    *os << "{total " << c.total << ", anteriores " << c.irAnteriores << ", a compensar " << c.irACompensar
        << ", a pagar " << c.aPagar << '}';
}

struct CasoConsolidacao {
    const char* nome;
    Moeda retidoJaneiro;   // withheld on day-trade in January
    Moeda retidoAnterior;  // withholding of earlier periods carried into January
    // The month read back; January holds all the typed withholding, so later months show only what
    // was carried.
    int mes;
    Consolidacao esperado;
};

class ConsolidacaoMes : public RendaVariavelTest, public ::testing::WithParamInterface<CasoConsolidacao> {};

// January: a day-trade gain of 500,00 (tax 100,00) and a common gain of 250,00 (tax 50,00), February
// nothing, March a day-trade gain of 1 000,00 (tax 200,00).
TEST_P(ConsolidacaoMes, WithholdingIsOffsetAndCarried) {
    const CasoConsolidacao& c = GetParam();
    // Day-trade gain 500,00 and common gain 250,00 give January a total tax of 100 + 50 = 150.
    mes(1).gcDayTrade().setValor(MercFuturoDolarEUA, 500);
    mes(1).gcComuns().setValor(MercVistaOuro, 250);
    // Withholding on day-trade in the month and from earlier periods are set apart, since the
    // cases vary them independently.
    mes(1).setIRFonteDayTradeMes(c.retidoJaneiro);
    mes(1).setIRFonteDayTradeAnteriorJaneiro(c.retidoAnterior);
    // February stays empty so the carried withholding is seen passing through a month with no tax.
    mes(3).gcDayTrade().setValor(MercTermoOutros, 1000);
    const Consolidacao obtido{renda.totalImpostoDevido(id, c.mes), renda.irFonteMesesAnteriores(id, c.mes),
                              renda.irFonteACompensar(id, c.mes), renda.impostoAPagar(id, c.mes)};
    EXPECT_EQ(obtido, c.esperado);
}

// Worked: 150 tax against 30 + 20 withheld leaves 100 to pay and nothing to carry; 250 + 20 - 150
// = 120 is carried, reaches February whole because February owes nothing, and in March offsets 200
// tax down to 80 to pay; with 30 + 20 all of it is used in January, so February gets nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsolidacaoMes,
    ::testing::Values(
        CasoConsolidacao{"WithholdingShortOfTheTax", 30, 20, 1, {150, 20, 0, 100}},
        CasoConsolidacao{"WithholdingAboveTheTaxIsCarried", 150, 20, 1, {150, 20, 20, 0}},
        CasoConsolidacao{"WithholdingCarriedIsEverythingNotUsed", 250, 20, 1, {150, 20, 120, 0}},
        CasoConsolidacao{"CarriedWithholdingReachesFebruary", 250, 20, 2, {0, 120, 120, 0}},
        CasoConsolidacao{"CarriedWithholdingOffsetsMarch", 250, 20, 3, {200, 120, 0, 80}},
        CasoConsolidacao{"NothingCarriedAfterTheTaxAteIt", 30, 20, 2, {0, 0, 0, 0}},
        CasoConsolidacao{"NoMonthThirteen", 250, 20, 13, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The day-trade case of the statement's instructions, by its formula: tax 100,00, 150,00 withheld in
// the month and 20,00 from earlier months leave 70,00 to carry (150 + 20 - 100), not 50,00.
TEST_F(RendaVariavelTest, DayTradeWithholdingCarriesWhatTheFormulaLeaves) {
    // Only day-trade here, so the month's tax is the 100,00 of this 500,00 gain alone.
    mes(1).gcDayTrade().setValor(MercVistaAcoes, 500);
    mes(1).setIRFonteDayTradeMes(150);
    mes(1).setIRFonteDayTradeAnteriorJaneiro(20);
    EXPECT_DOUBLE_EQ(renda.totalImpostoDevido(id, 1), 100);
    EXPECT_DOUBLE_EQ(renda.impostoAPagar(id, 1), 0);
    EXPECT_DOUBLE_EQ(renda.irFonteACompensar(id, 1), 70);
    // The 70,00 left in January is what February reads as withholding of earlier months.
    EXPECT_DOUBLE_EQ(renda.irFonteMesesAnteriores(id, 2), 70);
}

// ---- the year ----

struct CasoAno {
    // nome names the case; the two values are typed into March and April, and esperado is the
    // year's net gain.
    const char* nome;
    Moeda impostoPagoMarco;
    Moeda retidoAbril;
    Moeda esperado;
};

class GanhoAno : public RendaVariavelTest, public ::testing::WithParamInterface<CasoAno> {};

// Bases: February 2 000,00 (common) and April 500,00 (day-trade); 2 500,00 in all.
TEST_P(GanhoAno, NetGainIsTheBasesLessTaxPaidAndWithheldNeverBelowZero) {
    const CasoAno& c = GetParam();
    // The January loss makes February's base 3 000 - 1 000 = 2 000; with April's 500 that is 2
    // 500.
    mes(1).gcComuns().setValor(MercVistaAcoes, -1000);
    mes(2).gcComuns().setValor(MercVistaAcoes, 3000);
    mes(4).gcDayTrade().setValor(MercFuturoJuros, 500);
    // Tax paid sits in March, a month other than the bases, since the year's value subtracts the
    // total of all months.
    mes(3).setImpostoPago(c.impostoPagoMarco);
    mes(4).setIRFonteDayTradeMes(c.retidoAbril);
    // EXPECT_NEAR because the gain is computed from several sums.
    EXPECT_NEAR(renda.ganhoLiquidoTributacaoExclusiva(id), c.esperado, 1e-6);
    // what the declaration reads through its link
    EXPECT_NEAR(cadastros.origens.rendaVariavel->ganhoLiquidoTributacaoExclusiva(id), c.esperado, 1e-6);
    // The year's tax paid is the plain sum even when negative (-400 in one case), while the net
    // gain ignores that negative value.
    EXPECT_DOUBLE_EQ(cadastros.origens.rendaVariavel->totalImpostoPago(id), c.impostoPagoMarco);
    // Same for withholding: -30 stays in the total but is not subtracted from the gain.
    EXPECT_DOUBLE_EQ(renda.totalIRFonteDayTrade(id), c.retidoAbril);
}

// Worked: 2 500 - 400 - 30 = 2 070; a negative paid or withheld value leaves 2 500; 2 500 - 2 400
// - 200 would be -100 and is held at 0.
INSTANTIATE_TEST_SUITE_P(Casos, GanhoAno,
                         ::testing::Values(CasoAno{"TaxPaidAndWithheldComeOff", 400, 30, 2070},
                                           CasoAno{"NegativeTaxPaidAddsNothing", -400, 0, 2500},
                                           CasoAno{"NegativeWithholdingAddsNothing", 0, -30, 2500},
                                           CasoAno{"NeverBelowZero", 2400, 200, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RendaVariavelTest, YearTotalsAreSumsOfTheMonths) {
    // Values with cents in months 1, 12, 6 and 7 show every month of the year counts: 10.10 + 0.20
    // = 10.30 and 5.05 + 1 = 6.05.
    mes(1).setImpostoPago(10.10);
    mes(12).setImpostoPago(0.20);
    mes(6).setIRFonteDayTradeMes(5.05);
    mes(7).setIRFonteDayTradeMes(1);
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so a sum that lands one bit away from 10.30
    // still passes.
    EXPECT_DOUBLE_EQ(renda.totalImpostoPago(id), 10.30);
    EXPECT_DOUBLE_EQ(renda.totalIRFonteDayTrade(id), 6.05);
}

// ---- when the ficha counts as filled ----

struct CasoPreenchida {
    const char* nome;
    Preencher preencher;
    bool preenchida;
};

// Each case types at most one value, so the flag is shown to follow from that value alone.
class FichaPreenchida : public RendaVariavelTest, public ::testing::WithParamInterface<CasoPreenchida> {};

TEST_P(FichaPreenchida, SomeCountedValueIsNotZero) {
    GetParam().preencher(*this);
    // The fixture is fresh for each case, so false means nothing typed counts.
    EXPECT_EQ(renda.fichaPreenchida(id), GetParam().preenchida);
}

// Counted: day-trade withholding of any month, tax paid, the carried negative result of January
// only, and any nonzero market value of either sign. Not counted: a carried negative result typed
// in a month other than January, and withholding of earlier periods on its own.
INSTANTIATE_TEST_SUITE_P(
    Casos, FichaPreenchida,
    ::testing::Values(
        CasoPreenchida{"Nothing", [](RendaVariavelTest&) {}, false},
        CasoPreenchida{"WithholdingOfAMonth", [](RendaVariavelTest& t) { t.mes(5).setIRFonteDayTradeMes(1); }, true},
        CasoPreenchida{"TaxPaid", [](RendaVariavelTest& t) { t.mes(12).setImpostoPago(0.01); }, true},
        CasoPreenchida{"NegativeResultCarriedIntoJanuary",
                       [](RendaVariavelTest& t) { t.mes(1).setResultNegAteMesAnteriorOpDayTrade(-10); }, true},
        CasoPreenchida{"NegativeResultOfAnotherMonthIsNeverRead",
                       [](RendaVariavelTest& t) { t.mes(3).setResultNegAteMesAnteriorOpComuns(10); }, false},
        CasoPreenchida{"OnlyWithholdingOfEarlierPeriods",
                       [](RendaVariavelTest& t) { t.mes(1).setIRFonteDayTradeAnteriorJaneiro(10); }, false},
        CasoPreenchida{"ALossOnAMarket",
                       [](RendaVariavelTest& t) { t.mes(8).gcDayTrade().setValor(MercTermoOutros, -0.01); }, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the checks of each month ----

TEST_F(RendaVariavelTest, EveryValueOfJanuaryIsCheckedUnderItsOwnName) {
    // Three decimal places, so every field typed with it must raise the same fractional-part
    // error.
    const Moeda tresCasas = 0.005;
    mes(1).setIRFonteDayTradeMes(tresCasas);
    mes(1).setImpostoPago(tresCasas);
    for (const TipoOperacao tipo : TiposOperacao) {
        // Typed negative: the sign does not spare the carried result from the check.
        mes(1).setResultNegAteMesAnterior(tipo, -tresCasas);
        // Every market of both kinds, so the expected list shows the check reaches all of them.
        for (const DadosMercado& m : Mercados) {
            mes(1).ganhos(tipo).setValor(m.mercado, tresCasas);
        }
    }
    ListaPendencias lista;
    // The expected order puts both carried results before any market, although the loop types each
    // kind's carried result next to its markets, so the order comes from verificar, not from the
    // typing.
    renda.verificar(id, lista);
    QStringList campos;
    for (const Pendencia& p : lista) {
        EXPECT_TRUE(p.erro);
        EXPECT_EQ(p.item, 1);
        EXPECT_EQ(p.mensagem, u"Parte fracionária com mais de dois dígitos"_s);
        // The carried results report under their own fichas, so ficha and campo are joined to tell
        // them apart.
        campos << p.ficha + u'|' + p.campo;
    }
    const QString rv = u"Demonstrativo de Renda Variável|"_s;
    EXPECT_EQ(campos, QStringList({
                          rv + u"IR Fonte de Day-Trade no Mês"_s,
                          rv + u"Imposto Pago"_s,
                          u"Operações Comuns|Operações Comuns - Resultado Negativo até Mês Anterior"_s,
                          u"Operações Day-Trade|Operações Day-Trade - Resultado Negativo até Mês Anterior"_s,
                          rv + u"Operações Comuns - Mercado à Vista - Ações"_s,
                          rv + u"Operações Comuns - Mercado à Vista - Ouro"_s,
                          rv + u"Operações Comuns - Mercado à vista - Ouro At. Fin. Fora Bolsa"_s,
                          rv + u"Operações Comuns - Mercado de Opções - Ações"_s,
                          rv + u"Operações Comuns - Mercado de Opções - Ouro"_s,
                          rv + u"Operações Comuns - Mercado de Opções - Fora de bolsa"_s,
                          rv + u"Operações Comuns - Mercado de Opções - Outros"_s,
                          rv + u"Operações Comuns - Mercado Futuro - Dólar dos EUA"_s,
                          rv + u"Operações Comuns - Mercado Futuro - Índices"_s,
                          rv + u"Operações Comuns - Mercado Futuro - Juros"_s,
                          rv + u"Operações Comuns - Mercado Futuro - Outros"_s,
                          rv + u"Operações Comuns - Mercado a Termo - Ações/Ouro"_s,
                          rv + u"Operações Comuns - Mercado a Termo - Outros"_s,
                          rv + u"Operações Day-Trade - Mercado à Vista - Ações"_s,
                          rv + u"Operações Day-Trade - Mercado à Vista - Ouro"_s,
                          rv + u"Operações Day-Trade - Mercado à vista - Ouro At. Fin. Fora Bolsa"_s,
                          rv + u"Operações Day-Trade - Mercado de Opções - Ações"_s,
                          rv + u"Operações Day-Trade - Mercado de Opções - Ouro"_s,
                          rv + u"Operações Day-Trade - Mercado de Opções - Fora de bolsa"_s,
                          rv + u"Operações Day-Trade - Mercado de Opções - Outros"_s,
                          rv + u"Operações Day-Trade - Mercado Futuro - Dólar dos EUA"_s,
                          rv + u"Operações Day-Trade - Mercado Futuro - Índices"_s,
                          rv + u"Operações Day-Trade - Mercado Futuro - Juros"_s,
                          rv + u"Operações Day-Trade - Mercado Futuro - Outros"_s,
                          rv + u"Operações Day-Trade - Mercado a Termo - Ações/Ouro"_s,
                          rv + u"Operações Day-Trade - Mercado a Termo - Outros"_s,
                      }));
}

TEST_F(RendaVariavelTest, IssuesCarryTheirMonthAndNegativeValuesPass) {
    // 1.005 has three decimal places and is flagged; -1 234,56 has two and passes despite the
    // sign.
    mes(3).gcDayTrade().setValor(MercFuturoJuros, 1.005);
    mes(3).gcComuns().setValor(MercVistaAcoes, -1234.56);
    // 1e11 is beyond the field's size; the expected list shows it in month 7.
    mes(7).setIRFonteDayTradeMes(1e11);
    // A negative tax paid raises nothing in this check.
    mes(9).setImpostoPago(-10);
    // never read outside January, so never an issue there
    mes(5).setResultNegAteMesAnteriorOpComuns(0.001);
    ListaPendencias lista;
    renda.verificar(id, lista);
    // Each issue carries its month as the item number, and the list comes in month order.
    EXPECT_EQ(descrever(lista),
              QStringList({
                  u"ERRO|Demonstrativo de Renda Variável|3|Operações Day-Trade - Mercado Futuro - Juros|"
                  u"Parte fracionária com mais de dois dígitos"_s,
                  u"ERRO|Demonstrativo de Renda Variável|7|IR Fonte de Day-Trade no Mês|"
                  u"Valor informado excede o tamanho do campo"_s,
              }));
}

TEST(RendaVariavel, ValueCheckTakesEitherSign) {
    // The size limit is on the magnitude: -99 999 999 999,99 passes while -1e11 fails, and -0.001
    // fails on its fraction alone.
    EXPECT_EQ(resultadoDe([] { RendaVariavel::validarValor(-99999999999.99); }), aceito);
    EXPECT_EQ(resultadoDe([] { RendaVariavel::validarValor(-0.001); }),
              falha<EErroZorb>(u"Parte fracionária com mais de dois dígitos"_s));
    EXPECT_EQ(resultadoDe([] { RendaVariavel::validarValor(-1e11); }),
              falha<EErroZorb>(u"Valor informado excede o tamanho do campo"_s));
}

} // namespace
