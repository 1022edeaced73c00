/*
 * Tests the 44-digit DARF barcode and its typed line against a modulo 10 written separately here.
 * The suites cover known check digits, each field read back at its position for several amounts,
 * dates and CPFs, a golden code worked by hand, and the refusals with their messages. Expected
 * codes are rebuilt from the layout and the local check digit, not taken from the class under
 * test. The parameterised suites read plain structs through GetParam, and the refusal suite names
 * each case from its description.
 */
#include "reports/CodigoBarrasDarf.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"
#include "util/Tipos.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The banks' modulo 10, written apart from the program's: the doubled digits come from a table.
int dvModulo10(const std::string& digitos) {
    // The table replaces 2 * d and the sum of its digits: d = 7 gives 14, then 1 + 4 = 5, which is
    // the entry at index 7.
    static constexpr int dobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9}; // digit sum of 2 * d
    int soma = 0;
    bool dobrar = true;
    // The walk starts at the rightmost digit, which is doubled, and then alternates. For "123": 3
    // doubled is 6, 2 stays 2, 1 doubled is 2, the sum is 10, so the check digit is 0.
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        const int d = *it - '0';
        soma += dobrar ? dobro[d] : d;
        dobrar = !dobrar;
    }
    // A sum that is a multiple of 10 gives 0, not 10. A sum of 37 gives 10 - 7 = 3.
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// ---------------------------------------------------------------------------------------------
// Modulo 10

struct CasoModulo10 {
    const char* digitos;
    int dv;
};

class Modulo10 : public ::testing::TestWithParam<CasoModulo10> {};

TEST_P(Modulo10, KnownCheckDigits) {
    const CasoModulo10& caso = GetParam();
    // The class takes a QString and the local helper a std::string; both must give the tabled
    // digit.
    EXPECT_EQ(CodigoBarrasDarf::modulo10(QString::fromLatin1(caso.digitos)), caso.dv) << caso.digitos;
    EXPECT_EQ(dvModulo10(caso.digitos), caso.dv) << caso.digitos;
}

INSTANTIATE_TEST_SUITE_P(Casos, Modulo10,
                         ::testing::ValuesIn(std::vector<CasoModulo10>{
                             {"01230067896", 3}, // 6*2=12 -> 1+2, ..., sum 37
                             {"5", 9},           // 10 -> 1+0
                             {"9", 1},           // 18 -> 1+8
                             {"8", 3},           // 16 -> 1+6
                             {"19", 0},          // 9*2=18 -> 9, plus 1: sum 10
                             {"123", 0},         // 6 + 2 + 2
                             {"0000", 0},
                             {"85630000001", 0},
                         }));

TEST(Modulo10, RefusesNonDigits) {
    // Any non-digit, letter or blank, is answered with -1 rather than an exception.
    EXPECT_EQ(CodigoBarrasDarf::modulo10(u"12a4"), -1);
    EXPECT_EQ(CodigoBarrasDarf::modulo10(u"12 4"), -1);
}

// ---------------------------------------------------------------------------------------------
// The 44 digits

struct CasoCodigo {
    qint64 centavos;
    QDate vencimento;
    const char* cpf;
};

class CodigoDarf : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoDarf, FieldsAtTheirPositionsAndCheckDigit) {
    const CasoCodigo& caso = GetParam();
    const CodigoBarrasDarf codigo(caso.centavos, caso.vencimento, QString::fromLatin1(caso.cpf));
    const QString& d = codigo.digitos();
    ASSERT_EQ(d.size(), 44);

    // The amount in cents is padded with zeros to 11 places: 12345 becomes 00000012345.
    const std::string valor = QString::number(caso.centavos).rightJustified(11, u'0').toStdString();
    const std::string data = caso.vencimento.toString(u"yyyyMMdd"_s).toStdString();
    // Everything but position 4, built here from the layout, then the general digit put in its place.
    std::string semDv = "856" + valor + "0064" + "0211" + data + caso.cpf + "00";
    // 3 + 11 + 4 + 4 + 8 + 11 + 2 = 43 digits, one short of the code, which leaves room for the
    // general check digit.
    ASSERT_EQ(semDv.size(), 43u);
    std::string esperado = semDv;
    // Index 3 is the fourth position, and its digit is the modulo 10 of the other 43 digits.
    esperado.insert(3, 1, static_cast<char>('0' + dvModulo10(semDv)));
    EXPECT_EQ(d.toStdString(), esperado);

    // The same fields read back by position (1-based positions in the comments).
    EXPECT_EQ(d.mid(0, 3), u"856"_s);                                             // 1-3
    // The amount field is compared as a number, so its leading zeros do not matter.
    EXPECT_EQ(d.mid(4, 11).toLongLong(), caso.centavos);                          // 5-15
    EXPECT_EQ(d.mid(15, 4), u"0064"_s);                                           // 16-19
    EXPECT_EQ(d.mid(19, 4), u"0211"_s);                                           // 20-23
    EXPECT_EQ(QDate::fromString(d.mid(23, 8), u"yyyyMMdd"_s), caso.vencimento);  // 24-31
    EXPECT_EQ(d.mid(31, 11), QString::fromLatin1(caso.cpf));                      // 32-42
    EXPECT_EQ(d.mid(42), u"00"_s);                                                // 43-44
    const QString outros = d.left(3) + d.mid(4);
    // The check digit is recomputed through the class itself from the 43 digits around it.
    EXPECT_EQ(d.at(3).digitValue(), CodigoBarrasDarf::modulo10(outros));
}

INSTANTIATE_TEST_SUITE_P(Casos, CodigoDarf,
                         ::testing::ValuesIn(std::vector<CasoCodigo>{
                             {12345, QDate(2003, 4, 30), "12345678909"},
                             {1, QDate(2003, 12, 31), "00000000191"},
                             {99'999'999'999LL, QDate(2004, 1, 30), "98765432100"},
                             {100, QDate(2003, 5, 30), "11144477735"},
                             {4'567'890, QDate(2003, 7, 31), "52998224725"},
                         }));

TEST(CodigoDarf, GoldenCode) {
    // Worked out by hand from the layout: R$ 123,45 due 30/04/2003, CPF 123.456.789-09.
    const CodigoBarrasDarf codigo(12345, QDate(2003, 4, 30), u"12345678909"_s);
    // The code reads as 856, check digit 3, amount 00000012345, 0064, 0211, date 20030430, the CPF
    // and 00.
    EXPECT_EQ(codigo.digitos(), u"85630000001234500640211200304301234567890900"_s);
    // The 44 digits are cut into four blocks of 11, each followed by a hyphen and its own
    // modulo-10 digit, with single blanks between blocks. The first block, 85630000001, gives 0,
    // as in the Modulo10 table.
    EXPECT_EQ(codigo.linhaDigitavel(), u"85630000001-0 23450064021-9 12003043012-4 34567890900-2"_s);
}

TEST(CodigoDarf, TypedLineBlocksCarryTheirCheckDigits) {
    for (const qint64 centavos : {1LL, 12345LL, 987'654'321LL, 99'999'999'999LL}) {
        const CodigoBarrasDarf codigo(centavos, QDate(2003, 6, 30), u"52998224725"_s);
        const QString linha = codigo.linhaDigitavel();
        // The pattern is static, so it is compiled once for all four amounts. Groups 1, 3, 5 and 7
        // are the blocks; groups 2, 4, 6 and 8 are their check digits.
        static const QRegularExpression formato(u"^(\\d{11})-(\\d) (\\d{11})-(\\d) (\\d{11})-(\\d) (\\d{11})-(\\d)$"_s);
        const QRegularExpressionMatch m = formato.match(linha);
        ASSERT_TRUE(m.hasMatch()) << linha.toStdString();
        QString juntos;
        for (int bloco = 0; bloco < 4; ++bloco) {
            const std::string onze = m.captured(1 + 2 * bloco).toStdString();
            EXPECT_EQ(m.captured(2 + 2 * bloco).toInt(), dvModulo10(onze)) << linha.toStdString();
            juntos += m.captured(1 + 2 * bloco);
        }
        // The four blocks joined without their check digits must equal the barcode's digits.
        EXPECT_EQ(juntos, codigo.digitos());
    }
}

// ---------------------------------------------------------------------------------------------
// Refusals

struct CasoRecusa {
    const char* nome;
    qint64 centavos;
    QDate vencimento;
    QString cpf;
    const char* trecho; // a word of the message
};

class RecusaDarf : public ::testing::TestWithParam<CasoRecusa> {};

TEST_P(RecusaDarf, RaisesInvalidWithMessage) {
    const CasoRecusa& caso = GetParam();
    try {
        // Any construction that returns counts as a failure, and FAIL() reports the code that was
        // produced.
        const CodigoBarrasDarf codigo(caso.centavos, caso.vencimento, caso.cpf);
        FAIL() << caso.nome << ": accepted as " << codigo.digitos().toStdString();
    } catch (const EInvalido& e) {
        // Only one word of the message is checked, so the wording around it can change.
        EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(caso.trecho))) << caso.nome << ": " << e.what();
    }
}

// A valid date and a valid CPF are shared by the cases, each of which breaks one other field.
const QDate vencimentoValido(2003, 4, 30);
const QString cpfValido = u"12345678909"_s;

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDarf,
    ::testing::ValuesIn(std::vector<CasoRecusa>{
        {"zero", 0, vencimentoValido, cpfValido, "valor"},
        {"negative", -1, vencimentoValido, cpfValido, "valor"},
        {"twelve digits", 100'000'000'000LL, vencimentoValido, cpfValido, "valor"},
        {"null date", 12345, QDate(), cpfValido, "vencimento"},
        {"empty date", 12345, DataNula(), cpfValido, "vencimento"},
        {"five-digit year", 12345, QDate(10000, 1, 1), cpfValido, "vencimento"},
        {"cpf of 10 digits", 12345, vencimentoValido, u"1234567890"_s, "CPF"},
        {"cpf of 12 digits", 12345, vencimentoValido, u"123456789090"_s, "CPF"},
        {"cpf with mask", 12345, vencimentoValido, u"123.456.789-09"_s, "CPF"},
        {"cpf with letter", 12345, vencimentoValido, u"1234567890X"_s, "CPF"},
        {"cpf empty", 12345, vencimentoValido, QString(), "CPF"},
    }),
    [](const ::testing::TestParamInfo<CasoRecusa>& info) {
        // Test names may hold only letters, digits and underscores, so "cpf of 10 digits" becomes
        // cpf_of_10_digits.
        std::string nome = info.param.nome;
        for (char& c : nome) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return nome;
    });

} // namespace
