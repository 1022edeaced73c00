// Fixed-width fields and records: formatting of every kind, the setters' checks, reading a line.

#include "delivery/TRegistroZORBTXT.h"
#include "util/Excecoes.h"
#include "util/HashAdaptor.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One formatting case: its name becomes the test's suffix, formato is the field spec, atribuir
// calls one setter, and esperado is the exact text of the field.
struct CasoFormato {
    const char* nome;
    const char16_t* formato;
    std::function<void(TCampoTXT&)> atribuir;
    const char16_t* esperado;
};

class FormatoCampo : public testing::TestWithParam<CasoFormato> {};

// Besides the text, the width is checked: every formatted field fills exactly tamanho()
// characters.
TEST_P(FormatoCampo, WritesTheFieldAtItsWidth) {
    const CasoFormato& caso = GetParam();
    // The spec is a type letter, a width and optional decimals: N13,2 is a 13-character number
    // whose last 2 digits are the decimals.
    TCampoTXT campo(QStringLiteral("CAMPO"), QStringView(caso.formato));
    caso.atribuir(campo);
    EXPECT_EQ(campo.textoFormatado(), QString::fromUtf16(caso.esperado));
    EXPECT_EQ(campo.textoFormatado().size(), campo.tamanho());
}

// Decimals are implied: 1234.5 at N13,2 becomes 123450, padded to 13. A negative number puts its
// sign first and shares the width. −0.001 rounds to zero and loses its sign. 10.006 rounds to
// 10.01, giving 1001. 12.25 at N10,1 gives 123. Dates are written day, month, year. In a C8 field,
// 1870-01-01 counts as empty and becomes blanks. An I1 indicator writes 1 from an integer and S
// from true. Text already formatted as a numeric field is taken as it stands.
INSTANTIATE_TEST_SUITE_P(
    Tipos, FormatoCampo,
    testing::Values(
        CasoFormato{"ZeroIsAllZeros", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(0); }, u"0000000000000"},
        CasoFormato{"CentsImplied", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(1234.5); }, u"0000000123450"},
        CasoFormato{"NegativeSignFirst", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(-0.5); }, u"-000000000050"},
        CasoFormato{"NegativeZeroHasNoSign", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(-0.001); },
                    u"0000000000000"},
        CasoFormato{"LargestThatFits", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(99999999999.99); },
                    u"9999999999999"},
        CasoFormato{"RoundedToTheFieldDecimals", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(10.006); },
                    u"0000000001001"},
        CasoFormato{"OneDecimal", u"N10,1", [](TCampoTXT& c) { c.atribuirDecimal(12.25); }, u"0000000123"},
        CasoFormato{"FourDecimals", u"N13,4", [](TCampoTXT& c) { c.atribuirDecimal(1.5); }, u"0000000015000"},
        CasoFormato{"Percentage", u"N5,2", [](TCampoTXT& c) { c.atribuirDecimal(100); }, u"10000"},
        CasoFormato{"Integer", u"N3", [](TCampoTXT& c) { c.atribuirInteiro(7); }, u"007"},
        CasoFormato{"TextTrimmedAndPadded", u"C6", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral(" ab ")); },
                    u"ab    "},
        CasoFormato{"DateInNumericField", u"N8", [](TCampoTXT& c) { c.atribuirData(QDate(1960, 3, 9)); },
                    u"09031960"},
        CasoFormato{"EmptyDateInNumericFieldIsZeros", u"N8", [](TCampoTXT& c) { c.atribuirData(DataNula()); },
                    u"00000000"},
        CasoFormato{"EmptyDateInTextFieldIsBlanks", u"C8", [](TCampoTXT& c) { c.atribuirData(QDate(1870, 1, 1)); },
                    u"        "},
        CasoFormato{"IndicatorFromInteger", u"I1", [](TCampoTXT& c) { c.atribuirInteiro(1); }, u"1"},
        CasoFormato{"IndicatorFromBoolean", u"I1", [](TCampoTXT& c) { c.atribuirLogico(true); }, u"S"},
        CasoFormato{"NumberFromBoolean", u"N1", [](TCampoTXT& c) { c.atribuirLogico(false); }, u"0"},
        CasoFormato{"ThirdStateIsBlank", u"I1", [](TCampoTXT& c) { c.atribuirTriestado(RespostaSN::NaoRespondida); },
                    u" "},
        CasoFormato{"NumericTextFromALine", u"N13,2", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("-000000000050")); },
                    u"-000000000050"}),
    [](const testing::TestParamInfo<CasoFormato>& info) { return std::string(info.param.nome); });

// mensagem is compared verbatim, so the differences in wording and accents between the messages
// matter.
struct CasoFalha {
    const char* nome;
    const char16_t* formato;
    std::function<void(TCampoTXT&)> atribuir;
    const char16_t* mensagem;
};

class FalhaCampo : public testing::TestWithParam<CasoFalha> {};

TEST_P(FalhaCampo, RefusesAndKeepsThePreviousValue) {
    const CasoFalha& caso = GetParam();
    TCampoTXT campo(QStringLiteral("CAMPO"), QStringView(caso.formato));
    // The field first gets a valid value, so the case's setter is the one that fails.
    campo.atribuirTexto(QStringLiteral("1"));
    try {
        caso.atribuir(campo);
        // Some failures show only when the field is written into a line.
        (void)campo.textoFormatado();
        // Reached only when neither the setter nor the formatting throws.
        FAIL() << "no failure";
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), QString::fromUtf16(caso.mensagem));
    }
}

// At N13,2, 100000000000 needs 12 integer digits plus 2 decimals, 14 in all, one more than 13. At
// N5,2, −123.45 needs five digits plus its sign. "-12345" is six characters in a five-wide field.
// 100 has three digits for N2. An indicator takes only 0 or 1. Five blanks in a numeric field are
// refused as blank rather than as not a number.
INSTANTIATE_TEST_SUITE_P(
    Limites, FalhaCampo,
    testing::Values(
        CasoFalha{"TwelveIntegerDigitsAndCents", u"N13,2", [](TCampoTXT& c) { c.atribuirDecimal(100000000000.0); },
                  u"Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        // The sign takes a place: a negative number that needs the whole width does not fit.
        CasoFalha{"NegativeNeedsThePlaceOfItsSign", u"N5,2", [](TCampoTXT& c) { c.atribuirDecimal(-123.45); },
                  u"Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
        CasoFalha{"NegativeTextThatFillsTheWidth", u"N5,2",
                  [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("-12345")); },
                  u"Erro atribuindo conteúdo (-12345) maior que o tamanho do campo (CAMPO)"},
        CasoFalha{"TextTooLong", u"C3", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("abcd")); },
                  u"Erro atribuindo conteúdo (abcd) maior que o tamanho do campo (CAMPO)"},
        CasoFalha{"IntegerTooLong", u"N2", [](TCampoTXT& c) { c.atribuirInteiro(100); },
                  u"Erro atribuindo campo inteiro com tamanho maior que o definido (CAMPO)"},
        CasoFalha{"IndicatorOtherThanZeroOrOne", u"I1", [](TCampoTXT& c) { c.atribuirInteiro(2); },
                  u"Erro atribuindo valor diferente de 0 e 1 para campo indicador (CAMPO)"},
        CasoFalha{"NotANumber", u"N5", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("12a")); },
                  u"Erro na atribuicao de \"12a\" ao campo CAMPO"},
        CasoFalha{"BlankNumber", u"N5", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("     ")); },
                  u"Campo CAMPO (numérico) em branco."},
        CasoFalha{"TooManyDecimals", u"N13,2", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("1,234")); },
                  u"Quantidade de decimais maior que o permitido no campo CAMPO"},
        CasoFalha{"IndicatorText", u"I1", [](TCampoTXT& c) { c.atribuirTexto(QStringLiteral("X")); },
                  u"Erro na atribuição de \"X\" ao campo CAMPO"}),
    [](const testing::TestParamInfo<CasoFalha>& info) { return std::string(info.param.nome); });

// An unknown type letter is refused, and so are more decimals (3) than the width (2). A lower-case
// letter is accepted and reported as upper case.
TEST(CampoTXT, SpecsAndGetters) {
    EXPECT_THROW(TCampoTXT(QStringLiteral("X"), u"Z5"), EInvalido);
    EXPECT_THROW(TCampoTXT(QStringLiteral("X"), u"N2,3"), EInvalido);
    const TCampoTXT minusculo(QStringLiteral("X"), u"n13,2");
    EXPECT_EQ(minusculo.tipo(), u'N');
    EXPECT_EQ(minusculo.decimais(), 2);

    TCampoTXT valor(QStringLiteral("V"), u"N13,2");
    // Read back from text, the last two digits are the cents: 123450 gives 1234.5.
    valor.atribuirTexto(QStringLiteral("0000000123450"));
    EXPECT_DOUBLE_EQ(valor.comoDecimal(), 1234.5);
    valor.atribuirDecimal(-7.25);
    EXPECT_DOUBLE_EQ(valor.comoDecimal(), -7.25);

    TCampoTXT data(QStringLiteral("D"), u"N8");
    data.atribuirTexto(QStringLiteral("31022002"));
    EXPECT_EQ(data.comoData(), DataNula()); // no such day
    data.atribuirTexto(QStringLiteral("28022002"));
    EXPECT_EQ(data.comoData(), QDate(2002, 2, 28));

    TCampoTXT indicador(QStringLiteral("I"), u"I1");
    indicador.atribuirInteiro(1);
    EXPECT_TRUE(indicador.comoLogico());
    indicador.atribuirLogico(false);
    EXPECT_FALSE(indicador.comoLogico());
    indicador.atribuirTriestado(RespostaSN::NaoRespondida);
    EXPECT_EQ(indicador.comoTriestado(), RespostaSN::NaoRespondida);
    // The unanswered third state has no boolean value, so comoLogico throws on it.
    EXPECT_THROW(indicador.comoLogico(), EInvalido);
}

// A zero number is not content, while 0,01 is.
TEST(CampoTXT, WhatCountsAsContent) {
    TCampoTXT numero(QStringLiteral("N"), u"N13,2");
    numero.atribuirDecimal(0);
    EXPECT_FALSE(numero.preenchido());
    numero.atribuirDecimal(0.01);
    EXPECT_TRUE(numero.preenchido());
    // With true as the third constructor argument, a non-zero value still does not count as
    // filled.
    TCampoTXT chave(QStringLiteral("K"), u"N2", true);
    chave.atribuirInteiro(5);
    EXPECT_FALSE(chave.preenchido());
    // The blank of an unanswered question counts.
    TCampoTXT resposta(QStringLiteral("R"), u"C1");
    EXPECT_FALSE(resposta.preenchido());
    resposta.atribuirTriestado(RespostaSN::NaoRespondida);
    EXPECT_TRUE(resposta.preenchido());
}

// Each character maps to exactly one: accented letters lose the accent, ª and º become A and O,
// and characters outside the kept set, such as the apostrophe and the tab, become spaces. So
// "ªº¢ÿŸ Ðß×…" of 20 characters gives AOCYY plus 15 spaces.
TEST(TextoParaTXT, UpperCaseWithoutAccentsSameLength) {
    EXPECT_EQ(textoParaTXT(QStringLiteral("Conceição D'Ávila")), QStringLiteral("CONCEICAO D AVILA"));
    EXPECT_EQ(textoParaTXT(QStringLiteral("ªº¢ÿŸ Ðß×\"=[\\]^`{~|\t")), QStringLiteral("AOCYY") + QString(15, u' '));
    EXPECT_EQ(textoParaTXT(QStringLiteral("a-b/c.d,e;f:g?h@i_j(k)l*m+n<o>p!q#r$s%t&u")),
              QStringLiteral("A-B/C.D,E;F:G?H@I_J(K)L*M+N<O>P!Q#R$S%T&U"));
}

// Record 25 takes 93 characters: the type (2), NR_CPF (11), cd_depend (2), NM_DEPEND (60) from
// index 15, DT_NASCIM (8) at index 75, and a 10-character control. Field names are found
// regardless of case.
TEST(RegistroTXT, LineAndReadingBack) {
    TRegistroZORBTXT registro(FamiliaTXT::Declaracao, QStringLiteral("25"));
    EXPECT_EQ(registro.tamanho(), 93);
    registro.campo(QStringLiteral("NR_CPF")).atribuirTexto(QStringLiteral("12345678909"));
    registro.campo(QStringLiteral("cd_depend")).atribuirTexto(QStringLiteral("21"));
    registro.campo(QStringLiteral("NM_DEPEND")).atribuirTexto(QStringLiteral("Ana"));
    registro.campo(QStringLiteral("DT_NASCIM")).atribuirData(QDate(1995, 12, 1));
    // The control covers the first 83 characters, so it is computed after every field is set.
    registro.calcularControle();
    const QString linha = registro.linha();
    ASSERT_EQ(linha.size(), 93);
    EXPECT_EQ(linha.left(17), QStringLiteral("251234567890921An"));
    EXPECT_EQ(linha.mid(75, 8), QStringLiteral("01121995"));
    // The control is taken over the first 83 characters as converted by textoParaTXT, not over the
    // raw text.
    EXPECT_EQ(linha.right(10), HashAdaptor::controleDe(textoParaTXT(linha.left(83))));

    TRegistroZORBTXT lido(FamiliaTXT::Declaracao, QStringLiteral("25"));
    // lerLinha only splits and checks the fields; the control is checked separately by
    // verificarControle.
    lido.lerLinha(linha);
    EXPECT_NO_THROW(lido.verificarControle());
    EXPECT_EQ(lido.campo(QStringLiteral("NM_DEPEND")).comoTexto(), QStringLiteral("Ana"));
    // Reading a line and writing it again gives back the same 93 characters.
    EXPECT_EQ(lido.linha(), linha);

    try {
        lido.lerLinha(linha.left(92));
        FAIL();
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Tamanho da linha (92) diferente do tamanho do registro 25 (93)."));
    }
    QString alterada = linha;
    // Index 20 lies inside NM_DEPEND. The line still reads without error, but the control no
    // longer matches.
    alterada[20] = u'X';
    lido.lerLinha(alterada);
    EXPECT_THROW(lido.verificarControle(), EInvalido);
    EXPECT_THROW((void)lido.campo(QStringLiteral("NAO_EXISTE")), EInvalido);
}

TEST(RegistroTXT, BlankNumberInALineIsRefused) {
    TRegistroZORBTXT registro(FamiliaTXT::Declaracao, QStringLiteral("25"));
    // The layout is 2 + 11 + 2 + 60 + 8 + 10 = 93. The blank name is accepted, but the eight
    // blanks in the numeric date field make lerLinha itself throw.
    QString linha = QStringLiteral("25") + QStringLiteral("12345678909") + QStringLiteral("21") +
                    QString(60, u' ') + QString(8, u' ') + QString(10, u'0');
    EXPECT_THROW(registro.lerLinha(linha), ENumericoNaoPreenchido);
}

} // namespace
