#include "util/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) {
        todos.append(static_cast<char>(b));
    }
    const QString texto = Cp1252::decodificar(todos);
    ASSERT_EQ(texto.size(), 256);
    EXPECT_EQ(Cp1252::codificar(texto), todos);
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(Cp1252::codificar(QStringLiteral("São João")), QByteArray("S\xE3o Jo\xE3o"));
    EXPECT_EQ(Cp1252::codificar(QString(QChar(0x20AC))), QByteArray("\x80"));
    EXPECT_EQ(Cp1252::decodificar(QByteArray("\x93\x94")), QStringLiteral("\u201C\u201D"));
}

TEST(Cp1252, UnrepresentableBecomesBlank) {
    EXPECT_EQ(Cp1252::codificar(QStringLiteral("a\u4E2Db\u0101")), QByteArray("a b "));
    EXPECT_FALSE(Cp1252::representavel(QChar(0x0101)));
    EXPECT_TRUE(Cp1252::representavel(QChar(0x0152)));
}
