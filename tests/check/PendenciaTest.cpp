#include "check/Pendencia.h"
#include "check/Verificacao.h"
#include "util/Excecoes.h"

#include <gtest/gtest.h>

TEST(Pendencia, SeverityFollowsTheExceptionClass) {
    const Pendencia erro(EErroZorb(QStringLiteral("e")), 2, QStringLiteral("Campo"), QStringLiteral("Ficha"));
    EXPECT_TRUE(erro.erro);
    EXPECT_EQ(erro.mensagem, QStringLiteral("e"));
    EXPECT_EQ(erro.item, 2);
    EXPECT_EQ(erro.campo, QStringLiteral("Campo"));
    EXPECT_EQ(erro.ficha, QStringLiteral("Ficha"));
    EXPECT_FALSE(Pendencia(EAvisoZorb(QStringLiteral("a")), 0, {}, {}).erro);
    // An exception of the base severity class is not an error.
    EXPECT_FALSE(Pendencia(Ezorb(QStringLiteral("z")), 0, {}, {}).erro);
    EXPECT_EQ(Pendencia(true, 1, QStringLiteral("m"), QStringLiteral("c"), QStringLiteral("f")),
              Pendencia(EErroZorb(QStringLiteral("m")), 1, QStringLiteral("c"), QStringLiteral("f")));
}

TEST(Pendencia, ClassificationOfAList) {
    const Pendencia aviso(false, 0, {}, {}, {});
    const Pendencia erro(true, 0, {}, {}, {});
    struct Caso {
        ListaPendencias lista;
        int esperado;
    } casos[] = {
        {{}, 0}, {{aviso}, 1}, {{aviso, aviso}, 1}, {{erro}, 2}, {{aviso, erro, aviso}, 2},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(classificarPendencias(c.lista), c.esperado);
    }
}

TEST(Verificacao, ProgramFailuresBecomeIssuesOthersLeaveTheCheck) {
    ListaPendencias lista;
    EXPECT_TRUE(Verificacao::executar(lista, 1, QStringLiteral("c"), QStringLiteral("f"), [] {}));
    EXPECT_FALSE(Verificacao::executar(lista, 1, QStringLiteral("c"), QStringLiteral("f"),
                                       [] { throw EAvisoZorb(QStringLiteral("aviso")); }));
    EXPECT_FALSE(Verificacao::executar(lista, 3, QStringLiteral("c"), QStringLiteral("f"),
                                       [] { throw EErroZorb(QStringLiteral("erro")); }));
    ASSERT_EQ(lista.size(), 2);
    EXPECT_FALSE(lista[0].erro);
    EXPECT_TRUE(lista[1].erro);
    EXPECT_EQ(lista[1].item, 3);
    // A store failure is not "no issues": it leaves the check.
    EXPECT_THROW(Verificacao::executar(lista, 1, {}, {}, [] { throw ERepositorioXMLError(QStringLiteral("x")); }),
                 ERepositorioXMLError);
    EXPECT_THROW(Verificacao::executar(lista, 1, {}, {}, [] { throw ECpfInvalido(QStringLiteral("x")); }),
                 ECpfInvalido);
    EXPECT_EQ(lista.size(), 2);
}
