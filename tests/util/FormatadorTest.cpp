#include "util/Cp1252.h"
#include "util/Formatador.h"

#include "QStringGTest.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// CPF and CNPJ display forms

TEST(Formatador, FormatarCPF) {
    const std::vector<std::pair<QString, QString>> casos{
        {u"12345678909"_s, u"123.456.789-09"_s},
        {u"123.456.789-09"_s, u"123.456.789-09"_s}, // typed with its mask: the same text back
        {u"123456789-09"_s, u"123.456.789-09"_s},
        {u"123_456_789_09"_s, u"123.456.789-09"_s},
        {u"123456"_s, u"123.456"_s},                 // typed in part: the separators reached so far
        {u"1234567890"_s, u"123.456.789-0"_s},
        {u"123"_s, u"123"_s},
        {QString(), QString()},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(Formatador::formatarCPF(texto), esperado);
    }
}

TEST(Formatador, FormatarCNPJ) {
    const std::vector<std::pair<QString, QString>> casos{
        {u"11222333000181"_s, u"11.222.333/0001-81"_s},
        {u"11.222.333/0001-81"_s, u"11.222.333/0001-81"_s},
        {u"11222333"_s, u"11.222.333"_s},
        {u"112223330001"_s, u"11.222.333/0001"_s},
        {u"12"_s, u"12"_s},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(Formatador::formatarCNPJ(texto), esperado);
    }
}

TEST(Formatador, FormatarCPFouCNPJRemovesTheMaskThenChoosesByLength) {
    EXPECT_EQ(Formatador::formatarCPFouCNPJ(u"12345678909"_s), u"123.456.789-09"_s);
    EXPECT_EQ(Formatador::formatarCPFouCNPJ(u"123.456.789-09"_s), u"123.456.789-09"_s);
    EXPECT_EQ(Formatador::formatarCPFouCNPJ(u"11222333000181"_s), u"11.222.333/0001-81"_s);
    EXPECT_EQ(Formatador::formatarCPFouCNPJ(u"11.222.333/0001-81"_s), u"11.222.333/0001-81"_s);
    EXPECT_EQ(Formatador::formatarCPFouCNPJ(u"123.456.789-0"_s), u"1234567890"_s);
    EXPECT_EQ(Formatador::formatarCPFouCNPJ(QString()), QString());
}

// ---------------------------------------------------------------------------------------------
// Money

namespace {
struct CasoValor {
    double x;
    QString esperado;
};

void PrintTo(const CasoValor& c, std::ostream* os) { *os << std::setprecision(17) << c.x; }
} // namespace

class FormatarValor : public ::testing::TestWithParam<CasoValor> {};

TEST_P(FormatarValor, ThousandsDotsDecimalCommaTwoDecimals) {
    EXPECT_EQ(Formatador::formatarValor(GetParam().x), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatarValor,
    ::testing::ValuesIn(std::vector<CasoValor>{
        {1234567.89, u"1.234.567,89"_s},
        {0.0, u"0,00"_s},
        {-0.0, u"0,00"_s},
        {-0.001, u"0,00"_s},
        {0.5, u"0,50"_s},
        {-0.5, u"-0,50"_s},
        {12.3, u"12,30"_s},
        {100.0, u"100,00"_s},
        {999.99, u"999,99"_s},
        {999.999, u"1.000,00"_s},
        {1000.0, u"1.000,00"_s},
        {-1234.5, u"-1.234,50"_s},
        {123456.0, u"123.456,00"_s},
        {-123456.78, u"-123.456,78"_s},
        {1234567890.12, u"1.234.567.890,12"_s},
        {99999999999.99, u"99.999.999.999,99"_s},
        {0.1 + 0.2, u"0,30"_s},
        {0.125, u"0,13"_s},
        {std::numeric_limits<double>::quiet_NaN(), u"0,00"_s},
    }));

TEST(Formatador, FormatarValorIgnoresTheProcessLocale) {
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Formatador::formatarValor(1234567.89), u"1.234.567,89"_s);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Formatador::formatarValor(-1234.5), u"-1.234,50"_s);
    QLocale::setDefault(anterior);
}

TEST(Formatador, LimparValor) {
    const std::vector<std::pair<QString, QString>> casos{
        {u"1.234,56"_s, u"1234,56"_s},
        {u"R$ 10"_s, u"10"_s},
        {u" 7,5 "_s, u"7,5"_s},
        {u",5"_s, u",5"_s},
        {u"-3,00"_s, u"3,00"_s}, // only digits and commas are kept
        {QString(), u"0,00"_s},
        {u"abc"_s, u"0,00"_s},
        {u","_s, u"0,00"_s},
        {u"1,2,3"_s, u"0,00"_s},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(Formatador::limparValor(texto), esperado);
    }
}

// ---------------------------------------------------------------------------------------------
// normalizarTexto

TEST(Formatador, NormalizarTextoExamples) {
    const std::vector<std::pair<QString, QString>> casos{
        {u"São João d'Ávila"_s, u"SAO JOAO D AVILA"_s},
        {u"açúcar"_s, u"ACUCAR"_s},
        {u"Conceição do Araguaia"_s, u"CONCEICAO DO ARAGUAIA"_s},
        {u"ÀÁÂÃÄÅÆàáâãäåæª"_s, u"AAAAAAAAAAAAAAA"_s},
        {u"ÈÉÊËèéêë"_s, u"EEEEEEEE"_s},
        {u"ÌÍÎÏìíîï"_s, u"IIIIIIII"_s},
        {u"ÒÓÔÕÖòóôõöº"_s, u"OOOOOOOOOOO"_s},
        {u"ÙÚÛÜùúûü"_s, u"UUUUUUUU"_s},
        {u"ÇçÑñ¢"_s, u"CCNNC"_s},
        {u"ŸÝýÿ"_s, u"YYYY"_s},
        {u" !#$%&()*+,-./0123456789:;<>?@_"_s, u" !#$%&()*+,-./0123456789:;<>?@_"_s},
        {u"ABCXYZabcxyz"_s, u"ABCXYZABCXYZ"_s},
        {u"\"'=[\\]^`{|}~"_s, u"            "_s},
        {u"a\tb\r\nc\u007F"_s, u"A B  C "_s},
        {u"ØøßÐðÞþ×÷"_s, u"         "_s},
        {u"ŠšŒœŽž€…“”"_s, u"          "_s},
        {u"\u00A0¡£¤¥§¨©«¬\u00AD®¯°±²³´µ¶·¸¹»¼½¾¿"_s, QString(28, u' ')},
        {u"\u4E2D\u0101"_s, u"  "_s},  // outside Windows-1252
        {u"\U0001F600"_s, u"  "_s},   // two UTF-16 units, two blanks
        {QString(), QString()},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(Formatador::normalizarTexto(texto), esperado);
    }
}

TEST(Formatador, NormalizarTextoOnlyEverYieldsTheDeliveryFileSet) {
    auto permitido = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u' ' || u == u'!' || (u >= u'#' && u <= u'&') || (u >= u'(' && u <= u'<') ||
               (u >= u'>' && u <= u'Z') || u == u'_';
    };
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QString entrada{QChar(char16_t(u))};
        const QString saida = Formatador::normalizarTexto(entrada);
        ASSERT_EQ(saida.size(), 1) << std::hex << unsigned(u);
        ASSERT_TRUE(permitido(saida[0])) << std::hex << unsigned(u);
        if (permitido(QChar(char16_t(u)))) {
            ASSERT_EQ(saida, entrada) << std::hex << unsigned(u);
        }
        if (!Cp1252::representavel(QChar(char16_t(u)))) {
            ASSERT_EQ(saida, u" "_s) << std::hex << unsigned(u);
        }
    }
}
