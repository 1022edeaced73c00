// Value formats of the declaration files: tables of writing and reading cases and round trips.

#include "store/FormatoXML.h"

#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <QDate>

#include <clocale>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

using namespace FormatoXML;

namespace {

struct CasoEscrita {
    double valor;
    const char* texto;
};

void PrintTo(const CasoEscrita& c, std::ostream* os) { *os << std::setprecision(17) << c.valor << " -> " << c.texto; }

} // namespace

class EscritaNumero : public ::testing::TestWithParam<CasoEscrita> {};

TEST_P(EscritaNumero, ShortestFormWithCommaAtFifteenDigits) {
    EXPECT_EQ(escreverNumero(GetParam().valor), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscritaNumero,
    ::testing::ValuesIn(std::vector<CasoEscrita>{
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {1234.5, "1234,5"},
        {1234.56, "1234,56"},
        {-1234.56, "-1234,56"},
        {0.1, "0,1"},
        {0.01, "0,01"},
        {100.0, "100"},
        {1000000.0, "1000000"},
        {0.5, "0,5"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},                 // 0.30000000000000004 rounded at 15 digits
        {99999999999.99, "99999999999,99"}, // the largest money value of the forms
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"}, // rounds to 16 integer digits
        {0.1 + 0.7, "0,8"},           // 0.7999999999999999: 16 digits, rounded at 15
        {1234567.8901234567, "1234567,89012346"},
        {-9007199254740993.0, "-9,00719925474099E15"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {-1.5e20, "-1,5E20"},
        {1.23456789012345e300, "1,23456789012345E300"},
        {0.00001, "0,00001"}, // not below 0,00001
        {0.000015, "0,000015"},
        {0.0000099, "9,9E-6"},
        {0.000001, "1E-6"},
        {-0.000001, "-1E-6"},
        {1.25e-10, "1,25E-10"},
        {5e-324, "4,94065645841247E-324"},
        // rounding the largest doubles at 15 digits would pass the largest double, which no
        // reader takes back: their digits are cut instead
        {std::numeric_limits<double>::max(), "1,79769313486231E308"},
        {-std::numeric_limits<double>::max(), "-1,79769313486231E308"},
        {1.7976931348623e308, "1,7976931348623E308"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    }));

namespace {
struct CasoLeitura {
    const char* texto;
    std::optional<double> valor;
};
void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << '"' << c.texto << '"'; }
} // namespace

class LeituraNumero : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraNumero, AcceptsTheWrittenFormsAndScientificNotationOnly) {
    const auto lido = lerNumero(GetParam().texto);
    ASSERT_EQ(lido.has_value(), GetParam().valor.has_value());
    if (lido) {
        EXPECT_EQ(*lido, *GetParam().valor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeituraNumero,
    ::testing::ValuesIn(std::vector<CasoLeitura>{
        {"0", 0.0},
        {"-0", 0.0},
        {"1234,5", 1234.5},
        {"1234,56", 1234.56},
        {"-1234,56", -1234.56},
        {"0,00001", 0.00001},
        {"1E-6", 0.000001},
        {"1e-6", 0.000001},
        {"1,5E20", 1.5e20},
        {"1,5E+20", 1.5e20},
        {"-2,25E-7", -2.25e-7},
        {"1E15", 1e15},
        {"1,50", 1.5}, // superfluous zeros are still the same number
        {"007", 7.0},
        // up to 15 significant digits a short path converts; more go through the general one, and
        // both give the correctly rounded double
        {"0,1", 0.1},
        {"99999999999,99", 99999999999.99},
        {"123456789012345", 123456789012345.0},
        {"0,000000000000000000000123", 1.23e-22},
        {"1234567890123456", 1234567890123456.0},
        {"0,30000000000000004", 0.30000000000000004},
        {"9007199254740993", 9007199254740992.0},
        // unreadable: thousands separators, the dot as decimal separator, blanks, signs, words
        {"1.234,56", std::nullopt},
        {"1234.56", std::nullopt},
        {"1.234", std::nullopt},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {",5", std::nullopt},
        {"5,", std::nullopt},
        {"1,2,3", std::nullopt},
        {"-", std::nullopt},
        {"E5", std::nullopt},
        {"1E", std::nullopt},
        {"1E+", std::nullopt},
        {"1,5E2,0", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"R$ 10,00", std::nullopt},
        {"1E400", std::nullopt}, // beyond a double
        {"--1", std::nullopt},
    }));

TEST(FormatoNumero, RoundTripOfManyValuesKeepsFifteenDigits) {
    std::mt19937_64 gerador(20030430);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> expoente(-30, 30);
    std::uniform_int_distribution<long long> centavos(-9999999999999LL, 9999999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const double x = i % 2 == 0 ? mantissa(gerador) * std::pow(10.0, expoente(gerador))
                                    : static_cast<double>(centavos(gerador)) / 100.0;
        const std::string texto = escreverNumero(x);
        SCOPED_TRACE(texto);
        const auto lido = lerNumero(texto);
        ASSERT_TRUE(lido.has_value());
        // Writing what was read gives the same text, and what was read is x at 15 digits.
        EXPECT_EQ(escreverNumero(*lido), texto);
        std::ostringstream quinze;
        quinze << std::setprecision(15) << x;
        EXPECT_EQ(*lido, std::stod(quinze.str()));
        if (i % 2 == 1) {
            EXPECT_EQ(*lido, x) << "an amount in cents comes back exactly";
        }
        EXPECT_EQ(texto.find('.'), std::string::npos);
    }
}

TEST(FormatoNumero, EveryWrittenNumberReadsBack) {
    // Found by fuzzing the value readers: the largest double came back as unreadable.
    for (const double x : {std::numeric_limits<double>::max(), std::nextafter(std::numeric_limits<double>::max(), 0.0),
                           -std::numeric_limits<double>::max(), 1.797693134862315e308, std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min()}) {
        const std::string texto = escreverNumero(x);
        SCOPED_TRACE(texto);
        const auto lido = lerNumero(texto);
        ASSERT_TRUE(lido.has_value());
        EXPECT_EQ(escreverNumero(*lido), texto);
    }
}

TEST(FormatoNumero, DoesNotDependOnTheProcessLocale) {
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        GTEST_SKIP() << "no locale with a comma as decimal separator installed";
    }
    EXPECT_EQ(escreverNumero(1234.5), "1234,5");
    EXPECT_EQ(lerNumero("1234,5"), 1234.5);
    EXPECT_EQ(lerNumero("1234.5"), std::nullopt);
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(FormatoNumero, QStringFormsAgree) {
    EXPECT_EQ(numeroParaTexto(-1234.5), QStringLiteral("-1234,5"));
    EXPECT_EQ(textoParaNumero(QStringLiteral("1,5E20")), 1.5e20);
    EXPECT_EQ(textoParaNumero(QStringLiteral("1.234,56")), std::nullopt);
}

// ---- I ----

TEST(FormatoInteiro, WritesAndReadsWholeNumbersOnly) {
    EXPECT_EQ(escreverInteiro(0), "0");
    EXPECT_EQ(escreverInteiro(-12), "-12");
    EXPECT_EQ(escreverInteiro(2147483647), "2147483647");
    const std::vector<std::pair<const char*, std::optional<int>>> casos = {
        {"0", 0},       {"12", 12},           {"-12", -12},           {"007", 7},
        {"2147483647", 2147483647},           {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},         {"", std::nullopt},     {"-", std::nullopt},
        {"1,0", std::nullopt},                {"1.0", std::nullopt},  {"1E2", std::nullopt},
        {" 1", std::nullopt},                 {"+1", std::nullopt},   {"abc", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(lerInteiro(texto), esperado);
    }
}

// ---- D ----

TEST(FormatoData, WritesDayMonthYearAndTheEmptyDateAsEmptyText) {
    EXPECT_EQ(escreverData(QDate(2002, 3, 7)), "07/03/2002");
    EXPECT_EQ(escreverData(QDate(1950, 12, 31)), "31/12/1950");
    EXPECT_EQ(escreverData(QDate()), "");
    EXPECT_EQ(escreverData(DataNula()), "");
}

TEST(FormatoData, UnreadableDatesAreEmpty) {
    const std::vector<std::pair<const char*, QDate>> casos = {
        {"07/03/2002", QDate(2002, 3, 7)},
        {"7/3/2002", QDate(2002, 3, 7)},
        {"29/02/2000", QDate(2000, 2, 29)},
        {"29/02/2002", QDate()},
        {"31/04/2002", QDate()},
        {"00/01/2002", QDate()},
        {"01/13/2002", QDate()},
        {"01/01/02", QDate()},
        {"2002-03-07", QDate()},
        {"07/03/2002 ", QDate()},
        {"07.03.2002", QDate()},
        {"", QDate()},
        {"__/__/____", QDate()},
        {"123/01/2002", QDate()},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        const auto lido = lerData(texto);
        EXPECT_EQ(lido.value_or(QDate()), esperado);
        if (lido) {
            EXPECT_EQ(lerData(escreverData(*lido)), lido) << "round trip";
        }
    }
}

// ---- B and SN ----

TEST(FormatoBooleano, TrueOnlyForExactlyTrue) {
    EXPECT_STREQ(escreverBooleano(true), "true");
    EXPECT_STREQ(escreverBooleano(false), "false");
    for (const char* t : {"True", "TRUE", "1", "S", " true", "true ", "", "yes"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(lerBooleano(t));
    }
    EXPECT_TRUE(lerBooleano("true"));
}

TEST(FormatoResposta, WrittenAsSNOrBlankAndReadIgnoringCase) {
    EXPECT_EQ(escreverResposta(RespostaSN::Sim), "S");
    EXPECT_EQ(escreverResposta(RespostaSN::Nao), "N");
    EXPECT_EQ(escreverResposta(RespostaSN::NaoRespondida), " ");
    const std::vector<std::pair<const char*, RespostaSN>> casos = {
        {"S", RespostaSN::Sim}, {"s", RespostaSN::Sim}, {"V", RespostaSN::Sim}, {"v", RespostaSN::Sim},
        {"N", RespostaSN::Nao}, {"n", RespostaSN::Nao}, {"F", RespostaSN::Nao}, {"f", RespostaSN::Nao},
        {" ", RespostaSN::NaoRespondida}, {"", RespostaSN::NaoRespondida},
        {"X", RespostaSN::NaoRespondida}, {"SIM", RespostaSN::NaoRespondida},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(lerResposta(texto), esperado);
    }
    for (RespostaSN r : {RespostaSN::Sim, RespostaSN::Nao, RespostaSN::NaoRespondida}) {
        EXPECT_EQ(lerResposta(escreverResposta(r)), r);
    }
}
