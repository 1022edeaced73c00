#include "base/IdDeclaracao.h"
#include "util/Excecoes.h"

#include <gtest/gtest.h>

TEST(IdDeclaracao, NewIdentityDefaults) {
    IdDeclaracao id;
    EXPECT_TRUE(id.identificador().isEmpty());
    EXPECT_FALSE(id.gerada());
    EXPECT_EQ(id.retificadora(), RespostaSN::NaoRespondida);
}

TEST(IdDeclaracao, CpfKeepsOnlyDigitsAtMostEleven) {
    IdDeclaracao id;
    id.setCPF(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(id.cpf(), QStringLiteral("12345678909"));
    EXPECT_EQ(id.cpfFormatado(), QStringLiteral("123.456.789-09"));
    id.setCPF(QStringLiteral("1234567890912345"));
    EXPECT_EQ(id.cpf(), QStringLiteral("12345678909"));
    id.setCPF(QStringLiteral("12-34"));
    EXPECT_EQ(id.cpf(), QStringLiteral("1234"));
    EXPECT_EQ(id.cpfFormatado(), QStringLiteral("1234"));
}

TEST(IdDeclaracao, ValidatorFailuresBecomeErrors) {
    EXPECT_NO_THROW(IdDeclaracao::validarCPF(QStringLiteral("11111111111")));
    try {
        IdDeclaracao::validarCPF(QStringLiteral("12345678900"));
        FAIL();
    } catch (const EErroZorb& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Número de inscrição no CPF inválido"));
    }
    try {
        IdDeclaracao::validarNome(QStringLiteral("A SILVA"));
        FAIL();
    } catch (const EErroZorb& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Primeira parte do nome tem somente um caracter"));
    }
    EXPECT_NO_THROW(IdDeclaracao::validarNome(QStringLiteral("JOSE DA SILVA")));
}

TEST(IdDeclaracao, OnlyElevenDigitsNameAFolder) {
    for (const char* bom : {"12345678909", "00000000000"}) {
        EXPECT_TRUE(IdDeclaracao::identificadorSeguro(QString::fromUtf8(bom))) << bom;
    }
    for (const char* ruim :
         {"", "1234567890", "123456789012", "../../etc/x", "1234567890a", "12345678909/"}) {
        EXPECT_FALSE(IdDeclaracao::identificadorSeguro(QString::fromUtf8(ruim))) << ruim;
    }
}
