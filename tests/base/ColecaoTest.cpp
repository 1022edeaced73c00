#include "base/Colecao.h"
#include "base/ColecaoIdDeclaracoes.h"

#include <gtest/gtest.h>

namespace {

struct Coisa {
    QString cod;
    QString codigo() const { return cod; }
};

std::shared_ptr<Coisa> coisa(const char* c) {
    return std::make_shared<Coisa>(Coisa{QString::fromUtf8(c)});
}

class ColecaoQueFalha : public Colecao<Coisa> {
protected:
    Item naoEncontrado(const QString& codigo) const override {
        throw std::runtime_error(codigo.toStdString());
    }
};

} // namespace

TEST(Colecao, WalksBothWaysAndStopsAtTheEnds) {
    Colecao<Coisa> c;
    EXPECT_EQ(c.primeiro(), nullptr);
    EXPECT_EQ(c.ultimo(), nullptr);
    auto a = coisa("01"), b = coisa("02"), d = coisa("03");
    c.adicionar(a);
    c.adicionar(b);
    c.adicionar(d);
    EXPECT_EQ(c.primeiro(), a);
    EXPECT_EQ(c.ultimo(), d);
    EXPECT_EQ(c.proximo(a), b);
    EXPECT_EQ(c.anterior(b), a);
    EXPECT_EQ(c.proximo(d), nullptr);
    EXPECT_EQ(c.anterior(a), nullptr);
    EXPECT_TRUE(c.temProximo(b));
    EXPECT_FALSE(c.temProximo(d));
    EXPECT_FALSE(c.temAnterior(a));
    EXPECT_EQ(c.quantidade(), 3);
    EXPECT_EQ(c.posicao(d), 2);
    EXPECT_EQ(c.item(1), b);
    EXPECT_EQ(c.item(3), nullptr);
    EXPECT_EQ(c.item(-1), nullptr);

    // An item that is not in the collection has neither neighbour.
    auto fora = coisa("02");
    EXPECT_EQ(c.posicao(fora), -1);
    EXPECT_EQ(c.proximo(fora), nullptr);
    EXPECT_EQ(c.anterior(fora), nullptr);

    EXPECT_TRUE(c.remover(b));
    EXPECT_EQ(c.proximo(a), d);
    EXPECT_FALSE(c.remover(b));
}

TEST(Colecao, FindsByExactCode) {
    Colecao<Coisa> c;
    EXPECT_EQ(c.procurar(QStringLiteral("01")), nullptr);
    auto a = coisa("01"), b = coisa("1");
    c.adicionar(a);
    c.adicionar(b);
    EXPECT_EQ(c.procurar(QStringLiteral("1")), b);
    EXPECT_EQ(c.procurar(QStringLiteral("01")), a);
    EXPECT_EQ(c.procurar(QStringLiteral("01 ")), nullptr);

    ColecaoQueFalha f;
    EXPECT_EQ(f.procurar(QStringLiteral("x")), nullptr); // empty: none, no failure
    f.adicionar(a);
    EXPECT_THROW(f.procurar(QStringLiteral("99")), std::runtime_error);
}

TEST(ColecaoIdDeclaracoes, WalksByIdentifier) {
    ColecaoIdDeclaracoes indice;
    for (const char* cpf : {"11111111111", "22222222222", "33333333333"}) {
        indice.adicionar(std::make_shared<IdDeclaracao>(QString::fromUtf8(cpf)));
    }
    // A copy of an identity walks like the one in the index.
    auto copia = std::make_shared<IdDeclaracao>(QStringLiteral("22222222222"));
    EXPECT_EQ(indice.proximo(copia)->identificador(), QStringLiteral("33333333333"));
    EXPECT_EQ(indice.anterior(copia)->identificador(), QStringLiteral("11111111111"));
    EXPECT_EQ(indice.proximo(indice.ultimo()), nullptr);
    EXPECT_EQ(indice.anterior(indice.primeiro()), nullptr);
    auto ausente = std::make_shared<IdDeclaracao>(QStringLiteral("44444444444"));
    EXPECT_EQ(indice.proximo(ausente), nullptr);
    EXPECT_EQ(indice.anterior(ausente), nullptr);
    EXPECT_FALSE(indice.temProximo(ausente));
    EXPECT_EQ(indice.procurar(QStringLiteral("33333333333")), indice.ultimo());
}
