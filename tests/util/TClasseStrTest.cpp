#include "util/Excecoes.h"
#include "util/TClasseStr.h"

#include "QStringGTest.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// truncarDuasCasas: 4-decimal rounding (17 significant digits), then the cut after the 2nd.

namespace {
struct CasoTruncar {
    double x;
    double esperado;
};

void PrintTo(const CasoTruncar& c, std::ostream* os) { *os << std::setprecision(17) << c.x; }
} // namespace

class TruncarDuasCasas : public ::testing::TestWithParam<CasoTruncar> {};

TEST_P(TruncarDuasCasas, RoundsAtFourthDecimalThenCuts) {
    const auto [x, esperado] = GetParam();
    const double r = TClasseStr::truncarDuasCasas(x);
    EXPECT_EQ(r, esperado);
    EXPECT_EQ(std::signbit(r), std::signbit(esperado)) << "zero carries no sign";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TruncarDuasCasas,
    ::testing::ValuesIn(std::vector<CasoTruncar>{
        {2.999999, 3.00},
        {2.99994, 2.99},
        {12.345678, 12.34},
        {0.999996, 1.00},
        {-7.129, -7.12},
        {-0.005, 0.0},
        {-0.0, 0.0},
        {-0.00004, 0.0},
        {0.0, 0.0},
        {1234.56, 1234.56},
        {0.1 + 0.2, 0.30},
        {1.005, 1.00},       // 1.00499999... in binary
        {2.99995, 3.00},     // 2.99995000000000011... rounds up at the 4th decimal
        {10.00995, 10.01},   // 10.0099499999999999: its 17 significant digits end in ...500
        {-10.00995, -10.01},
        {99999999999.99, 99999999999.99},
        {123456789.129, 123456789.12},
        {1e15, 1e15},
        {-1.0, -1.0},
        {0.01, 0.01},
        {0.009999, 0.01},
        {0.00994, 0.0},
    }));

TEST(TClasseStr, TruncarDuasCasasLeavesNonFiniteValuesAsTheyAre) {
    EXPECT_TRUE(std::isnan(TClasseStr::truncarDuasCasas(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(TClasseStr::truncarDuasCasas(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
}

TEST(TClasseStr, TextoFixoRoundsAtSignificantDigitsThenDecimalsHalfAwayFromZero) {
    struct Caso {
        double x;
        int significativos;
        int casas;
        QString esperado;
    };
    const std::vector<Caso> casos{
        {1234.5, 13, 2, u"1234,50"_s},
        {-1234.5, 13, 2, u"-1234,50"_s},
        {0.125, 13, 2, u"0,13"_s},   // an exact tie goes away from zero
        {-0.125, 13, 2, u"-0,13"_s},
        {2.675, 13, 2, u"2,68"_s},   // 2.67499999999999982 is 2.675000000000 at 13 digits
        {2.675, 17, 2, u"2,67"_s},   // ... and 2.6749999999999998 at 17
        {-0.001, 13, 2, u"0,00"_s},  // no "-0,00"
        {0.0, 17, 4, u"0,0000"_s},
        {12.345678, 17, 4, u"12,3457"_s},
        {123456789012.34, 13, 2, u"123456789012,30"_s},
        {1e15, 13, 2, u"1000000000000000,00"_s},
        {0.5, 13, 0, u"1"_s},
        {std::numeric_limits<double>::quiet_NaN(), 13, 2, u"0,00"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.x << " " << c.significativos << " "
                                          << c.casas);
        EXPECT_EQ(TClasseStr::textoFixo(c.x, c.significativos, c.casas), c.esperado);
    }
}

// ---------------------------------------------------------------------------------------------
// Blanks and masks

TEST(TClasseStr, BlanksAndMasks) {
    EXPECT_EQ(TClasseStr::removerBrancos(u"  A B  C "_s), u"ABC"_s);
    EXPECT_EQ(TClasseStr::compactarBrancos(u"  JOSE   DA  SILVA  "_s), u"JOSE DA SILVA"_s);
    EXPECT_EQ(TClasseStr::compactarBrancos(u"   "_s), QString());
    EXPECT_EQ(TClasseStr::removerMascara(u"123.456.789-09"_s), u"12345678909"_s);
    EXPECT_EQ(TClasseStr::removerMascara(u"11.222.333/0001-81"_s), u"11222333000181"_s);
    EXPECT_EQ(TClasseStr::removerMascara(u"1_/2_/2003"_s), u"122003"_s);
    EXPECT_EQ(TClasseStr::removerMascara(u"a b,c"_s), u"a b,c"_s);
    EXPECT_EQ(TClasseStr::removerCaractere(u"1;2;;3"_s, u';'), u"123"_s);
    EXPECT_EQ(TClasseStr::somenteDigitos(u" 11.222.333/0001-81 x"_s, 14), u"11222333000181"_s);
    EXPECT_EQ(TClasseStr::somenteDigitos(u"a1b2c3d4"_s, 3), u"123"_s);
    EXPECT_EQ(TClasseStr::somenteDigitos(u"١٢٣ abc"_s, 14), QString()) << "only the digits 0 to 9";
}

TEST(TClasseStr, FormatarCPFouCNPJFormatsByLengthWithoutRemovingAMask) {
    EXPECT_EQ(TClasseStr::formatarCPFouCNPJ(u"12345678909"_s), u"123.456.789-09"_s);
    EXPECT_EQ(TClasseStr::formatarCPFouCNPJ(u"11222333000181"_s), u"11.222.333/0001-81"_s);
    EXPECT_EQ(TClasseStr::formatarCPFouCNPJ(u"1234567890"_s), u"1234567890"_s);
    // 13 characters: left as typed, mask and all.
    EXPECT_EQ(TClasseStr::formatarCPFouCNPJ(u"123.456.789-0"_s), u"123.456.789-0"_s);
    EXPECT_EQ(TClasseStr::formatarCPFouCNPJ(QString()), QString());
}

// ---------------------------------------------------------------------------------------------
// Numeric texts

TEST(TClasseStr, FormatarNumerico) {
    struct Caso {
        QString texto;
        QChar c;
        int largura;
        QChar extra;
        QString esperado;
    };
    const std::vector<Caso> casos{
        {u"-12"_s, u',', 5, QChar(), u"-0012"_s},
        {u"123"_s, u',', 5, QChar(), u"00123"_s},
        {u"1234567"_s, u',', 5, QChar(), u"12345"_s},   // cut on the right
        {u"-12345"_s, u',', 3, QChar(), u"-12"_s},
        {u"12,5"_s, u',', 6, QChar(), u"0012,5"_s},
        {u"1.234,56"_s, u',', 8, QChar(), u"01234,56"_s},
        {u"1.234,56"_s, u',', 8, u'.', u"1.234,56"_s},
        {u"R$ 7"_s, u',', 3, QChar(), u"007"_s},
        {u"abc"_s, u',', 3, QChar(), u"000"_s},
        {QString(), u',', 4, QChar(), u"0000"_s},
        {u"-"_s, u',', 3, QChar(), u"-00"_s},
        {u"5-"_s, u',', 4, QChar(), u"-050"_s},
        {u"1-2-3"_s, u',', 6, QChar(), u"-10203"_s}, // no '-' left inside
        {u"12"_s, u',', 0, QChar(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " / " + std::to_string(c.largura));
        EXPECT_EQ(TClasseStr::formatarNumerico(c.texto, c.c, c.largura, c.extra), c.esperado);
    }
}

TEST(TClasseStr, ContemSomenteNumericoAndFiltrarNumerico) {
    EXPECT_TRUE(TClasseStr::contemSomenteNumerico(QString(), u','));
    EXPECT_TRUE(TClasseStr::contemSomenteNumerico(u"-123"_s));
    EXPECT_TRUE(TClasseStr::contemSomenteNumerico(u"12,3"_s, u','));
    EXPECT_FALSE(TClasseStr::contemSomenteNumerico(u"12,3"_s));
    EXPECT_FALSE(TClasseStr::contemSomenteNumerico(u"1.234,5"_s, u','));
    EXPECT_TRUE(TClasseStr::contemSomenteNumerico(u"1.234,5"_s, u',', u'.'));
    EXPECT_FALSE(TClasseStr::contemSomenteNumerico(u"12 3"_s, u','));
    // A null character is never taken for "any character".
    EXPECT_FALSE(TClasseStr::contemSomenteNumerico(QString(QChar(u'\0')) + u"1"_s));

    EXPECT_EQ(TClasseStr::filtrarNumerico(u"R$ -1.234,56x"_s, u','), u"-1234,56"_s);
    EXPECT_EQ(TClasseStr::filtrarNumerico(u"R$ -1.234,56x"_s, u',', u'.'), u"-1.234,56"_s);
    EXPECT_EQ(TClasseStr::filtrarNumerico(u"(61) 3333-4444"_s), u"613333-4444"_s);
}

TEST(TClasseStr, ConverterNumero) {
    struct Caso {
        QString texto;
        QChar c;
        long double esperado;
    };
    const std::vector<Caso> casos{
        {QString(), u',', 0.0L},
        {u"abc"_s, u',', 0.0L},
        {u"-"_s, u',', 0.0L},
        {u","_s, u',', 0.0L},
        {u"1.234,56"_s, u',', 1234.56L},
        {u"R$ -12,5"_s, u',', -12.5L},
        {u"1234.56"_s, u'.', 1234.56L},  // the companion files use '.'
        {u"1234.56"_s, u',', 123456.0L}, // the '.' is not the separator here
        {u"5,"_s, u',', 5.0L},
        {u",25"_s, u',', 0.25L},
        {u"007"_s, u',', 7.0L},
        {u"1,2,3"_s, u',', 0.0L},  // conversion fails
        {u"12-3"_s, u',', 0.0L},
        {u"--5"_s, u',', 0.0L},
        {u"1e5"_s, u',', 15.0L},   // the 'e' is dropped before converting
        {QString(5000, u'9'), u',', 0.0L}, // out of range
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.left(20).toStdString());
        EXPECT_EQ(TClasseStr::converterNumero(c.texto, c.c), c.esperado);
    }
}

TEST(TClasseStr, ConversionsIgnoreTheProcessLocale) {
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TClasseStr::converterNumero(u"1.234,56"_s, u','), 1234.56L);
    EXPECT_EQ(TClasseStr::textoFixo(1234.5, 13, 2), u"1234,50"_s);
    EXPECT_EQ(TClasseStr::truncarDuasCasas(12.345678), 12.34);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TClasseStr::converterNumero(u"1234.56"_s, u'.'), 1234.56L);
    EXPECT_EQ(TClasseStr::textoFixo(-0.5, 13, 2), u"-0,50"_s);
    QLocale::setDefault(anterior);
}

// ---------------------------------------------------------------------------------------------
// Separated fields

TEST(TClasseStr, ContarCamposAndExtrairCampo) {
    struct Caso {
        QString texto;
        int quantidade;
        std::vector<QString> campos;
    };
    const std::vector<Caso> casos{
        {QString(), 0, {}},
        {u"abc"_s, 1, {u"abc"_s}},
        {u"a;b;c"_s, 3, {u"a"_s, u"b"_s, u"c"_s}},
        {u";a;b"_s, 2, {u"a"_s, u"b"_s}},
        {u"a;;c"_s, 3, {u"a"_s, QString(), u"c"_s}},
        {u"a;b;"_s, 3, {u"a"_s, u"b"_s, QString()}},
        {u";"_s, 1, {QString()}},
        {u";;"_s, 2, {QString(), QString()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(TClasseStr::contarCampos(c.texto, u';'), c.quantidade);
        for (int n = 1; n <= c.quantidade; ++n) {
            EXPECT_EQ(TClasseStr::extrairCampo(c.texto, u';', n), c.campos[n - 1]) << "field " << n;
        }
        EXPECT_EQ(TClasseStr::extrairCampo(c.texto, u';', c.quantidade + 1), QString());
        EXPECT_EQ(TClasseStr::extrairCampo(c.texto, u';', 0), QString());
        EXPECT_EQ(TClasseStr::extrairCampo(c.texto, u';', -1), QString());
    }
}

// ---------------------------------------------------------------------------------------------
// somarBytes: Windows-1252 byte values, wrapping 32-bit sum

TEST(TClasseStr, SomarBytesSumsWindows1252Bytes) {
    EXPECT_EQ(TClasseStr::somarBytes(QString(), 17), 17);
    EXPECT_EQ(TClasseStr::somarBytes(u"ABC"_s, 0), 65 + 66 + 67);
    EXPECT_EQ(TClasseStr::somarBytes(u"ABC"_s, -198), 0);
    EXPECT_EQ(TClasseStr::somarBytes(u"é"_s, 0), 0xE9);      // one byte, not its two UTF-8 bytes
    EXPECT_EQ(TClasseStr::somarBytes(u"€"_s, 0), 0x80);
    EXPECT_EQ(TClasseStr::somarBytes(u"\u4E2D"_s, 0), 0x20); // not in the code page: a blank
    EXPECT_EQ(TClasseStr::somarBytes(QString(QChar(u'\u00FF')), 1), 256);
}

TEST(TClasseStr, SomarBytesWrapsAround) {
    EXPECT_EQ(TClasseStr::somarBytes(u"A"_s, INT32_MAX), INT32_MIN + 64);
    EXPECT_EQ(TClasseStr::somarBytes(u"\u00FF\u00FF"_s, INT32_MAX - 10), INT32_MIN + 499);
    // A long text keeps accumulating past the wrap.
    const QString longo(20'000'000, QChar(u'\u00FF'));
    const qint64 esperado = (qint64(20'000'000) * 255) % (qint64(1) << 32);
    EXPECT_EQ(TClasseStr::somarBytes(longo, 0), static_cast<qint32>(esperado - (qint64(1) << 32)));
}

// ---------------------------------------------------------------------------------------------
// normalizarData

TEST(TClasseStr, NormalizarDataAcceptedForms) {
    const std::vector<std::pair<QString, QString>> casos{
        {u"__/__/____"_s, u"__/__/____"_s},
        {u"01/02/03"_s, u"01/02/1903"_s},
        {u"01/02/02"_s, u"01/02/2002"_s},
        {u"01/02/00"_s, u"01/02/2000"_s},
        {u"01/02/2"_s, u"01/02/2002"_s},
        {u"01/02/99"_s, u"01/02/1999"_s},
        {u"1/2/03"_s, u"01/02/1903"_s},      // no leading zeros: still day 1, month 2
        {u"5/11/2002"_s, u"05/11/2002"_s},
        {u"1_/2_/03__"_s, u"01/02/1903"_s},  // the mask's '_' removed
        {u"05/11/2002"_s, u"05/11/2002"_s},
        {u" 05/11/2002 "_s, u"05/11/2002"_s},
        {u"29/02/00"_s, u"29/02/2000"_s},
        {u"29/02/2000"_s, u"29/02/2000"_s},
        {u"31/12/1870"_s, u"31/12/1870"_s},
        {u"01/02/0150"_s, u"01/02/0150"_s},  // a 3-digit year keeps its leading zero
        {u"01/02/150"_s, u"01/02/0150"_s},
        {u"01/02/0002"_s, u"01/02/2002"_s},
        {u"31/12/9999"_s, u"31/12/9999"_s},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(TClasseStr::normalizarData(texto), esperado);
    }
}

TEST(TClasseStr, NormalizarDataRefusesWhatIsNoDate) {
    const std::vector<QString> casos{
        QString(),       u"abc"_s,         u"01/02"_s,       u"01/02/2003/4"_s, u"01-02-2003"_s,
        u"29/02/03"_s,   u"29/02/1900"_s,  u"32/01/2002"_s,  u"00/01/2002"_s,   u"01/13/2002"_s,
        u"01/00/2002"_s, u"01/02/20035"_s, u"001/02/2003"_s, u"a1/02/2003"_s,   u"01/02/-3"_s,
        u"//"_s,         u"__/__/__"_s,    u"1 2/02/2002"_s,
    };
    for (const QString& texto : casos) {
        SCOPED_TRACE(texto.toStdString());
        try {
            TClasseStr::normalizarData(texto);
            ADD_FAILURE() << "accepted";
        } catch (const EDataInvalida& e) {
            EXPECT_EQ(e.mensagem(), u"Data inválida"_s);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Voter number padding and yes/no answers

TEST(TClasseStr, CompletarZeros13) {
    EXPECT_EQ(TClasseStr::completarZeros13(u"43568701007"_s), u"0043568701007"_s);
    EXPECT_EQ(TClasseStr::completarZeros13(u" 123 "_s), u"0000000000123"_s);
    EXPECT_EQ(TClasseStr::completarZeros13(u"1234567890123"_s), u"1234567890123"_s);
    EXPECT_EQ(TClasseStr::completarZeros13(u"12345678901234"_s), u"12345678901234"_s);
    EXPECT_EQ(TClasseStr::completarZeros13(u"0"_s), QString());
    EXPECT_EQ(TClasseStr::completarZeros13(QString()), QString());
    EXPECT_EQ(TClasseStr::completarZeros13(u"   "_s), QString());
    EXPECT_EQ(TClasseStr::completarZeros13(u"0000000000000"_s), QString());
}

TEST(TClasseStr, RespostaSNConversions) {
    EXPECT_EQ(TClasseStr::respostaParaTexto(RespostaSN::Nao), u"N"_s);
    EXPECT_EQ(TClasseStr::respostaParaTexto(RespostaSN::Sim), u"S"_s);
    EXPECT_EQ(TClasseStr::respostaParaTexto(RespostaSN::NaoRespondida), u" "_s);

    const std::vector<std::pair<QString, RespostaSN>> leituras{
        {u"N"_s, RespostaSN::Nao},  {u"n"_s, RespostaSN::Nao},  {u"F"_s, RespostaSN::Nao},
        {u"f"_s, RespostaSN::Nao},  {u"S"_s, RespostaSN::Sim},  {u"s"_s, RespostaSN::Sim},
        {u"V"_s, RespostaSN::Sim},  {u"v"_s, RespostaSN::Sim},  {u" "_s, RespostaSN::NaoRespondida},
        {QString(), RespostaSN::NaoRespondida}, {u"X"_s, RespostaSN::NaoRespondida},
        {u"SN"_s, RespostaSN::NaoRespondida},   {u"Sim"_s, RespostaSN::NaoRespondida},
    };
    for (const auto& [texto, esperado] : leituras) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(TClasseStr::textoParaResposta(texto), esperado);
    }
    for (RespostaSN r : {RespostaSN::Nao, RespostaSN::Sim, RespostaSN::NaoRespondida}) {
        EXPECT_EQ(TClasseStr::textoParaResposta(TClasseStr::respostaParaTexto(r)), r);
        EXPECT_EQ(TClasseStr::indiceParaResposta(TClasseStr::respostaParaIndice(r)), r);
    }

    EXPECT_EQ(TClasseStr::indiceParaResposta(0), RespostaSN::Sim);
    EXPECT_EQ(TClasseStr::indiceParaResposta(1), RespostaSN::Nao);
    EXPECT_EQ(TClasseStr::indiceParaResposta(-1), RespostaSN::NaoRespondida);
    EXPECT_EQ(TClasseStr::indiceParaResposta(2), RespostaSN::NaoRespondida);
    EXPECT_EQ(TClasseStr::respostaParaIndice(RespostaSN::Sim), 0);
    EXPECT_EQ(TClasseStr::respostaParaIndice(RespostaSN::Nao), 1);
    EXPECT_EQ(TClasseStr::respostaParaIndice(RespostaSN::NaoRespondida), -1);
}
