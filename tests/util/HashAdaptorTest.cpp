#include "util/HashAdaptor.h"

#include "util/Cp1252.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

std::uint32_t crcZlib(const QByteArray& bytes, uLong estado = 0) {
    return static_cast<std::uint32_t>(
        ::crc32(estado, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
}

} // namespace

TEST(HashAdaptor, ControlIsTheStandardCrcInTenDigits) {
    // The check value of CRC-32 over "123456789".
    EXPECT_EQ(HashAdaptor::controleDe(QStringLiteral("123456789")), QStringLiteral("3421780262"));
    // Small values keep their leading zeros; the empty text is 0.
    EXPECT_EQ(HashAdaptor::controleDe(QString()), QStringLiteral("0000000000"));
    EXPECT_EQ(HashAdaptor::dezDigitos(42), QStringLiteral("0000000042"));
    // Above 2^31 the value stays unsigned.
    EXPECT_EQ(HashAdaptor::dezDigitos(0xFFFFFFFFu), QStringLiteral("4294967295"));
}

TEST(HashAdaptor, TextIsHashedAsItsWindows1252Bytes) {
    const QString texto = QStringLiteral("JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(HashAdaptor::crc32(texto, 0), crcZlib(Cp1252::codificar(texto)));
    EXPECT_NE(HashAdaptor::crc32(texto, 0), crcZlib(texto.toUtf8()));
}

TEST(HashAdaptor, ChainingContinuesOverTheNextText) {
    const QStringList partes = {QStringLiteral("16123"), QStringLiteral("27ABC"), QStringLiteral("T9000")};
    EXPECT_EQ(HashAdaptor::encadear(partes, 0), crcZlib(partes.join(QString()).toLatin1()));
    const std::uint32_t inicio = 123456789;
    EXPECT_EQ(HashAdaptor::encadear(partes, inicio), crcZlib(partes.join(QString()).toLatin1(), inicio));
}

TEST(HashAdaptor, SignatureBelongsToOneDeclarationAndMoment) {
    const QString ni = QStringLiteral("00012345678909");
    const QString hash = QStringLiteral("0123456789");
    const QString assinatura = HashAdaptor::assinaturaDe(ni, hash, 5, 4, 2003, 9, 8, 7);
    EXPECT_EQ(assinatura, HashAdaptor::controleDe(QStringLiteral("000123456789090123456789050420030908") +
                                                  QStringLiteral("07")));
    EXPECT_TRUE(HashAdaptor::va5(assinatura, ni, hash, 5, 4, 2003, 9, 8, 7));
    EXPECT_FALSE(HashAdaptor::va5(assinatura, ni, QStringLiteral("0123456788"), 5, 4, 2003, 9, 8, 7));
    EXPECT_FALSE(HashAdaptor::va5(assinatura, ni, hash, 5, 4, 2003, 9, 8, 8));
}
