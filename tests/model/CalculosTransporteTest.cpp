// The values a simplified declaration carries from its statements: each line from its source, the
// rural result only when positive, and the two subtotals exact to the cent.
#include "FalsosModelo.h"

#include "model/CalculosTransporte.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using falsos::OrigensFixas;

struct CasoTransporte {
    const char* nome;
    Moeda ruralTributavel;
    Moeda ruralNaoTributavel;
    TransportesGanhoCapital ganhos;
    TransportesVariacaoCambial cambial;
    Moeda rendaVariavel;
    // Expected lines 01, 03, subtotal of the exempt values, subtotal of the exclusively-taxed ones.
    Moeda tributavel;
    Moeda isentoGanhos;
    Moeda subtotalIsentos;
    Moeda subtotalExclusivos;
};

class Transporte : public ::testing::TestWithParam<CasoTransporte> {};

TEST_P(Transporte, LinesComeFromTheStatementsAndAddUp) {
    const CasoTransporte& c = GetParam();
    auto origens = std::make_shared<OrigensFixas>();
    origens->ruralTributavel = c.ruralTributavel;
    origens->ruralNaoTributavel = c.ruralNaoTributavel;
    origens->ganhoCapital = c.ganhos;
    origens->variacaoCambial = c.cambial;
    origens->rendaVariavelExclusiva = c.rendaVariavel;

    CalculosTransporte t;
    t.calcular(OrigensFixas::ligar(origens));
    EXPECT_EQ(t.tributavelAtividadeRural, c.tributavel);
    EXPECT_EQ(t.isentoAtividadeRural, c.ruralNaoTributavel);
    EXPECT_EQ(t.isentoGanhosCapital, c.isentoGanhos);
    EXPECT_EQ(t.isentoMoedaEstrangeira, c.cambial.isentoBens);
    EXPECT_EQ(t.subtotalIsentos, c.subtotalIsentos);
    EXPECT_EQ(t.exclusivoGanhosCapital, c.ganhos.totalExclusivo);
    EXPECT_EQ(t.exclusivoMoedaEstrangeira, c.cambial.exclusivoBens);
    EXPECT_EQ(t.exclusivoMoedaEspecie, c.cambial.exclusivoEspecie);
    EXPECT_EQ(t.exclusivoRendaVariavel, c.rendaVariavel);
    EXPECT_EQ(t.subtotalExclusivos, c.subtotalExclusivos);
    ASSERT_EQ(t.linhas().size(), 10U);
    EXPECT_EQ(t.linhas().front().first, QStringLiteral("tributavelAtividadeRural"));
    EXPECT_EQ(t.linhas().back().second, c.subtotalExclusivos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Transporte,
    ::testing::Values(
        CasoTransporte{"nothing carried", 0, 0, {}, {}, 0, 0, 0, 0, 0},
        // Sole real estate 5000, reduction 1000, small value 500: 6500,00 exempt; 3000,00 exclusive.
        CasoTransporte{"capital gains",
                       0,
                       0,
                       {.totalExclusivo = 3000,
                        .totalPequenoValor = 500,
                        .totalUnicoImovel = 5000,
                        .totalReducao = 1000},
                       {},
                       0,
                       0,
                       6500,
                       6500,
                       3000},
        CasoTransporte{
            "every source, cents that float sums get wrong",
            1234.56,
            0.1,
            {.totalExclusivo = 0.1, .totalPequenoValor = 0.1, .totalUnicoImovel = 0.2, .totalReducao = 0},
            {.isentoBens = 0.3,
             .impostoBens = 9,
             .exclusivoBens = 0.2,
             .impostoEspecie = 9,
             .exclusivoEspecie = 0.3},
            0.7,
            1234.56,
            0.3,
            0.7,
            1.3},
        CasoTransporte{"a rural loss carries 0", -500, 250, {}, {}, 0, 0, 0, 250, 0}),
    [](const auto& info) {
        std::string nome = info.param.nome;
        for (char& ch : nome) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return nome;
    });

} // namespace
