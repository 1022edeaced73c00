/*
 * Tests ArquivoTabela, which turns rows of text fields into fixed-width Windows-1252 records and
 * reads them back. montar pads or cuts each field to its width, ends each record with CRLF, and
 * closes with a trailer line made of the bytes 0x10 0x0C and a checksum. somarLinha adds a
 * record's unsigned byte values to a wrapping signed 32-bit sum, and textoChecksum formats that
 * sum. ler splits the bytes into lines, cuts fields by width and drops trailing blanks. It sets
 * valido when the final line is a trailer equal to the running sum of the record lines.
 */
#include "ArquivosTabelaTeste.h"

#include "tables/ArquivoTabela.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using teste::arquivo;
using teste::trailer;

namespace {

// There are two fields, of widths 2 and 5. A written record is 2 + 5 + 1 = 8 bytes, one trailing
// blank beyond the widths, as the expected bytes below show.
const QList<int> kLarguras{2, 5};

// Builds an expected row from Latin-1 literals.
QStringList linha(const char* codigo, const char* descricao) {
    return {QString::fromLatin1(codigo), QString::fromLatin1(descricao)};
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Writing

TEST(ArquivoTabelaMontar, WritesFixedWidthLinesAndTrailerByteExact) {
    // The first field is cut or padded to 2 and the second to 5, and every record gets one more
    // blank, so "01Abc   " is 8 bytes. The sum covers record bytes only, without line ends: 455 +
    // 611 = 1066, then 387, giving 1453.
    const QList<QStringList> linhas{
        linha("01", "Abc"),
        {QStringLiteral("2"), QStringLiteral("Descrição longa")},  // cut to its width
        {QStringLiteral("\x10\x0C"), QStringLiteral("a\r\nb")},     // control characters become blanks
    };
    // 1066 for the first two lines, 387 for the third.
    EXPECT_EQ(ArquivoTabela::montar(kLarguras, linhas),
              QByteArray("01Abc   \r\n2 Descr \r\n  a  b  \r\n\x10\x0C" "0000001453\r\n"));
}

TEST(ArquivoTabelaMontar, EncodesWindows1252AndPadsMissingFields) {
    const QList<QStringList> linhas{{QStringLiteral("01"), QStringLiteral("Ação")}, {QStringLiteral("9")}};
    // ç and ã are written as the single bytes E7 and E3 and counted as 231 and 227. The short row
    // pads its missing second field with blanks.
    const QByteArray esperado = QByteArray("01A\xE7\xE3o  \r\n9       \r\n") + trailer(795 + 57 + 7 * 32) + "\r\n";
    EXPECT_EQ(ArquivoTabela::montar(kLarguras, linhas), esperado);
}

TEST(ArquivoTabelaMontar, EmptyTableIsOnlyTheTrailerOfTenZeros) {
    // Zero rows still give the trailer line, with a sum of zero.
    EXPECT_EQ(ArquivoTabela::montar(kLarguras, {}), QByteArray("\x10\x0C" "0000000000\r\n"));
}

// ---------------------------------------------------------------------------------------------------
// Checksum

// The accumulator is a signed 32-bit integer that wraps around. Reaching the limit from 0 takes more than
// 8 MB of record bytes, so the cases start from a running sum close to it.
TEST(ArquivoTabelaChecksum, WrapsAsSigned32BitAndIsWrittenWithItsSign) {
    // The limits are held in qint64 so that kMax - 255 and the other starting points are computed
    // without overflow before the cast.
    constexpr qint64 kMax = std::numeric_limits<std::int32_t>::max();
    constexpr qint64 kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* nome;
        qint64 inicio;
        QByteArray linha;
        qint64 soma;
        QByteArray texto;
    } casos[] = {
        {"reaches_the_limit", kMax - 255, "\xFF", kMax, "2147483647"},
        {"one_past_the_limit_is_the_minimum", kMax - 254, "\xFF", kMin, "-2147483648"},
        // 8 * 255 = 2040 past the limit: 2039 above the minimum.
        {"wraps_within_a_line", kMax - 100, QByteArray(8, '\xFF'), kMin + 1939, "-2147481709"},
        {"negative_sum_keeps_ten_digits", -10, "\x05", -5, "-0000000005"},
        {"back_through_zero", -3, "\x05", 2, "0000000002"},
        {"empty_line_adds_nothing", kMin, "", kMin, "-2147483648"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Bytes are added unsigned: 0xFF adds 255, so kMax - 255 reaches kMax exactly, and kMax -
        // 100 plus 8 × 255 passes it by 1940.
        const std::int32_t soma = ArquivoTabela::somarLinha(static_cast<std::int32_t>(c.inicio), c.linha);
        EXPECT_EQ(soma, c.soma);
        // Non-negative sums are zero-padded to ten digits. Negative ones get a minus sign before
        // ten digits, so -5 becomes "-0000000005".
        EXPECT_EQ(ArquivoTabela::textoChecksum(soma), c.texto);
    }
}

// The reader accepts exactly the trailer that these functions give for its record lines.
TEST(ArquivoTabelaChecksum, ReaderComparesTheTrailerWithTheRunningSum) {
    const QByteArray a = "01Abc   ";
    const QByteArray b = "02Defgh ";
    const QByteArray texto =
        ArquivoTabela::textoChecksum(ArquivoTabela::somarLinha(ArquivoTabela::somarLinha(0, a), b));
    // For a small sum, the text is just the byte sum padded to ten digits.
    EXPECT_EQ(texto, QByteArray::number(teste::somaDe({a, b})).rightJustified(10, '0'));
    const QByteArray registros = a + "\r\n" + b + "\r\n";
    EXPECT_TRUE(ArquivoTabela::ler(registros + "\x10\x0C" + texto + "\r\n", kLarguras).valido);
    // The same magnitude with a sign is another sum.
    EXPECT_FALSE(ArquivoTabela::ler(registros + "\x10\x0C-" + texto + "\r\n", kLarguras).valido);
}

// ---------------------------------------------------------------------------------------------------
// Reading

struct CasoLeitura {
    const char* nome;
    QByteArray bytes;
    QList<QStringList> linhas;
    bool valido;
};

// gtest prints a failing parameter through this function, by case name rather than by its bytes.
void PrintTo(const CasoLeitura& caso, std::ostream* os) { *os << caso.nome; }

class ArquivoTabelaLer : public testing::TestWithParam<CasoLeitura> {};

TEST_P(ArquivoTabelaLer, ReadsRowsAndChecksTheTrailer) {
    const CasoLeitura& caso = GetParam();
    const ArquivoTabela::Leitura leitura = ArquivoTabela::ler(caso.bytes, kLarguras);
    EXPECT_EQ(leitura.valido, caso.valido);
    EXPECT_EQ(leitura.linhas, caso.linhas);
}

namespace {

const QList<QStringList> kDuas{linha("01", "Abc"), linha("02", "Defgh")};

// Every case checks both the rows and the validity. The trailer must be the last line, with
// exactly ten digits and nothing after them. Its sum counts the bytes actually present, so trimmed
// lines with a full-width sum fail. Rows still come out of invalid files. Lines split only at LF,
// and a CR right before the LF is dropped. An empty line is a row of null fields that adds nothing
// to the sum.
QList<CasoLeitura> casosLeitura() {
    const QByteArray a = "01Abc   ";
    const QByteArray b = "02Defgh ";
    const QByteArray certo = arquivo({a, b});
    return {
        {"full_width_lines", certo, kDuas, true},
        {"records_without_trailing_blanks", arquivo({"01Abc", "02Defgh"}), kDuas, true},
        {"checksum_of_full_width_lines_on_trimmed_lines",
         QByteArray("01Abc\r\n02Defgh\r\n") + trailer(teste::somaDe({a, b})) + "\r\n", kDuas, false},
        {"missing_trailer", a + "\r\n" + b + "\r\n", kDuas, false},
        {"trailer_followed_by_a_blank", a + "\r\n" + b + "\r\n" + trailer(teste::somaDe({a, b})) + " \r\n", kDuas,
         false},
        {"trailer_without_final_line_end", a + "\r\n" + b + "\r\n" + trailer(teste::somaDe({a, b})), kDuas, true},
        {"blank_line_after_trailer", certo + "\r\n", {kDuas[0], kDuas[1], {QString(), QString()}}, false},
        {"wrong_checksum", a + "\r\n" + b + "\r\n" + trailer(teste::somaDe({a, b}) + 1) + "\r\n", kDuas, false},
        {"checksum_with_nine_digits",
         a + "\r\n" + b + "\r\n\x10\x0C" + QByteArray::number(teste::somaDe({a, b})).rightJustified(9, '0') + "\r\n",
         kDuas, false},
        {"trailer_line_in_the_middle_is_skipped", arquivo({a, "\x10\x0C" "garbage", b}), kDuas, true},
        {"blank_line_is_a_record_adding_nothing", arquivo({a, "", b}), {kDuas[0], {QString(), QString()}, kDuas[1]},
         true},
        {"blank_line_before_trailer", arquivo({a, b, ""}), {kDuas[0], kDuas[1], {QString(), QString()}}, true},
        {"empty_file", QByteArray(), {}, false},
        {"only_a_line_end", QByteArray("\r\n"), {{QString(), QString()}}, false},
        {"only_trailer_of_ten_zeros", QByteArray("\x10\x0C" "0000000000\r\n"), {}, true},
        {"only_trailer_without_digits", QByteArray("\x10\x0C\r\n"), {}, false},
        {"lone_lf_line_ends", a + "\n" + b + "\n" + trailer(teste::somaDe({a, b})) + "\n", kDuas, true},
        // A lone CR is a byte of its line, counted and kept in its field.
        {"lone_cr_is_part_of_the_line", arquivo({"01Abc\r02Def"}), {linha("01", "Abc\r0")}, true},
        {"cr_only_file_has_no_trailer",
         QByteArray("01Abc\r") + trailer(teste::somaDe({"01Abc"})) + "\r", {linha("01", "Abc\r\x10")}, false},
        {"longer_line_is_cut_but_fully_counted", arquivo({"01Abcdefghij"}), {linha("01", "Abcde")}, true},
        {"short_line_leaves_later_fields_empty", arquivo({"7"}), {linha("7", "")}, true},
        {"leading_blanks_are_kept", arquivo({" 1  Ab  "}), {linha(" 1", "  Ab")}, true},
        {"one_control_byte_is_a_record", arquivo({"\x10"}), {linha("\x10", "")}, true},
        {"windows_1252_text",
         arquivo({"01A\xE7\xE3o\x80 "}),
         {{QStringLiteral("01"), QStringLiteral("Ação€")}},
         true},
        {"nul_bytes_are_kept", arquivo({QByteArray("0\0Ab\0", 5)}),
         {{QStringLiteral("0") + QChar(0), QStringLiteral("Ab") + QChar(0)}}, true},
    };
}

} // namespace

// Each instance is named after nome, so the names must stay distinct and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ArquivoTabelaLer, testing::ValuesIn(casosLeitura()),
                         [](const testing::TestParamInfo<CasoLeitura>& info) { return std::string(info.param.nome); });

TEST(ArquivoTabelaLerChecksum, TrimmedAndFullWidthLinesGiveDifferentChecksums) {
    // The same rows, but the checksum is over the bytes actually present.
    const QByteArray cheio = arquivo({"01Abc   ", "02Defgh "});
    const QByteArray aparado = arquivo({"01Abc", "02Defgh"});
    // The last 14 bytes are the trailer line: two marker bytes, ten digits and CRLF. They differ
    // because the full-width lines carry 4 more blanks, adding 128 to the sum.
    EXPECT_NE(cheio.right(14), aparado.right(14));
    // The rows are equal because trailing blanks are trimmed on reading.
    EXPECT_EQ(ArquivoTabela::ler(cheio, kLarguras).linhas, ArquivoTabela::ler(aparado, kLarguras).linhas);
}

// ---------------------------------------------------------------------------------------------------
// Round trip

TEST(ArquivoTabelaIdaEVolta, ReadsBackWhatWasWritten) {
    const QList<int> larguras{3, 25, 25, 40};
    const QList<QStringList> escritas{
        {QStringLiteral("076"), QStringLiteral("Brasília"), QStringLiteral("Brasil"), QStringLiteral("Embaixada")},
        {QStringLiteral("5"), QStringLiteral(" São Paulo  "), QString(), QStringLiteral("Consulado-Geral €")},
        {QStringLiteral("1234"), QString(25, QLatin1Char('x')) + QStringLiteral("yz"), QStringLiteral("País"),
         QString(41, QChar(0x00E9))},
        {QStringLiteral("ab"), QStringLiteral("漢字 ok")}, // no Windows-1252 byte: blanks
        {},
    };
    // Reading keeps leading blanks and trims trailing ones. "1234" is cut to "123", 27 characters
    // to 25 and 41 to 40, the two characters with no Windows-1252 byte become blanks, and missing
    // or empty fields read as null strings.
    const QList<QStringList> esperadas{
        {QStringLiteral("076"), QStringLiteral("Brasília"), QStringLiteral("Brasil"), QStringLiteral("Embaixada")},
        {QStringLiteral("5"), QStringLiteral(" São Paulo"), QString(), QStringLiteral("Consulado-Geral €")},
        {QStringLiteral("123"), QString(25, QLatin1Char('x')), QStringLiteral("País"), QString(40, QChar(0x00E9))},
        {QStringLiteral("ab"), QStringLiteral("   ok"), QString(), QString()},
        {QString(), QString(), QString(), QString()},
    };
    const QByteArray bytes = ArquivoTabela::montar(larguras, escritas);
    const ArquivoTabela::Leitura leitura = ArquivoTabela::ler(bytes, larguras);
    EXPECT_TRUE(leitura.valido);
    EXPECT_EQ(leitura.linhas, esperadas);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(ArquivoTabela::montar(larguras, leitura.linhas), bytes);
}

// ---------------------------------------------------------------------------------------------------
// Hostile input

// The fuzz target of the table reader goes through random input at length. Here a few small inputs,
// with line ends and trailer bytes made frequent, check the rows' shape and what the target does not:
// at most one row per line.
TEST(ArquivoTabelaLerHostil, RandomBytesGiveAtMostOneRowPerLine) {
    // A fixed seed makes every run draw the same inputs.
    QRandomGenerator gerador(20030430);
    const QList<int> larguras{2, 3, 140};
    for (int rodada = 0; rodada < 30; ++rodada) {
        // Lengths run from 0 to 999, and every byte is overwritten below.
        QByteArray bytes(gerador.bounded(1000), Qt::Uninitialized);
        for (char& c : bytes) {
            // Line ends and the trailer's control bytes are made frequent.
            const quint32 sorteio = gerador.bounded(20);
            // LF, CR, 0x10 and 0x0C each come up with a chance of 1 in 20, besides any random byte
            // that happens to equal one of them.
            c = sorteio == 0 ? '\n' : sorteio == 1 ? '\r' : sorteio == 2 ? '\x10' : sorteio == 3 ? '\x0C'
                                                                   : static_cast<char>(gerador.bounded(256));
        }
        SCOPED_TRACE(rodada);
        const ArquivoTabela::Leitura leitura = ArquivoTabela::ler(bytes, larguras);
        // Lines end only at LF, so n LF bytes give at most n + 1 rows.
        EXPECT_LE(leitura.linhas.size(), bytes.count('\n') + 1);
        for (const QStringList& campos : leitura.linhas) {
            // Each row has exactly one field per width, even when it comes from a short or empty
            // line.
            ASSERT_EQ(campos.size(), 3);
            for (qsizetype i = 0; i < 3; ++i) {
                EXPECT_LE(campos[i].size(), larguras[i]);
                // No field may end in a blank, since trailing blanks are trimmed.
                EXPECT_FALSE(campos[i].endsWith(QLatin1Char(' ')));
            }
        }
    }
}

TEST(ArquivoTabelaLerHostil, VeryLongLineWithoutLineEnd) {
    // 8 MiB with no line end make one line and no trailer.
    const QByteArray bytes(8 * 1024 * 1024, 'A');
    const ArquivoTabela::Leitura leitura = ArquivoTabela::ler(bytes, kLarguras);
    EXPECT_FALSE(leitura.valido);
    ASSERT_EQ(leitura.linhas.size(), 1);
    // Only the first 2 + 5 bytes become fields; the rest is counted but not kept.
    EXPECT_EQ(leitura.linhas[0], linha("AA", "AAAAA"));
}

TEST(ArquivoTabelaLerHostil, HugeTrailerLineIsRefused) {
    // A trailer marker is followed by 4 MiB of digits, far more than ten.
    const QByteArray bytes = QByteArray("\x10\x0C") + QByteArray(4 * 1024 * 1024, '0');
    const ArquivoTabela::Leitura leitura = ArquivoTabela::ler(bytes, kLarguras);
    EXPECT_FALSE(leitura.valido);
    // The trailer line gives no row, so a file that is only a refused trailer has no rows.
    EXPECT_TRUE(leitura.linhas.isEmpty());
}
