#include "model/CadastroLista.h"

#include <gtest/gtest.h>

namespace {

struct Registro {
    QString cod;
    double valor = 0;
    QString codigo() const { return cod; }
    double getValor() const { return valor; }
};

// A ficha of its own: items numbered from 0, a check of the value.
struct FichaTeste {
    using Item = Registro;
    static inline const QString Nome = QStringLiteral("Teste");
    static constexpr int PrimeiroItem = 0;
    static void verificarItem(const Registro& item, int numero, ListaPendencias& lista) {
        Verificacao::executar(lista, numero, QStringLiteral("Valor"), Nome, [&] {
            if (item.valor < 0) {
                throw EErroZorb(QStringLiteral("Valor negativo"));
            }
        });
    }
};

// A section store in memory that records what it was asked.
class RepositorioMemoria : public IRepositorioLista<FichaTeste> {
public:
    std::shared_ptr<ColecaoT> colecao = std::make_shared<ColecaoT>();
    QStringList chamadas;

    std::shared_ptr<ColecaoT> recuperar(const IdDeclaracao&, int ordem) override {
        chamadas << QStringLiteral("recuperar %1").arg(ordem);
        return colecao;
    }
    bool podeAbrir(const IdDeclaracao&) override { return true; }
    void incluir(const IdDeclaracao&, Item i) override {
        chamadas << QStringLiteral("incluir");
        colecao->adicionar(std::move(i));
    }
    void excluir(const IdDeclaracao&, Item i) override {
        chamadas << QStringLiteral("excluir");
        colecao->remover(i);
    }
    void atualizar(const IdDeclaracao&) override { chamadas << QStringLiteral("atualizar"); }
    void salvar(const IdDeclaracao&) override { chamadas << QStringLiteral("salvar"); }
    void mudarOrdenacao(const IdDeclaracao&, int ordem) override {
        chamadas << QStringLiteral("mudarOrdenacao %1").arg(ordem);
    }
};

class CadastroTeste : public CadastroLista<FichaTeste> {
public:
    using CadastroLista::CadastroLista;
    Moeda total(const IdDeclaracao& id) { return somar(id, &Registro::getValor); }
};

} // namespace

TEST(CadastroLista, ForwardsTheProtocolAndChecksItemsNumberedFromTheDescriptorsFirst) {
    auto repo = std::make_shared<RepositorioMemoria>();
    auto cadastro = std::make_shared<CadastroTeste>(repo);
    CadastroTeste& controlador = *cadastro;
    const IdDeclaracao id(QStringLiteral("11111111111"));

    controlador.incluir(id, std::make_shared<Registro>(Registro{QStringLiteral("01"), 0.1}));
    controlador.incluir(id, std::make_shared<Registro>(Registro{QStringLiteral("02"), -5}));
    controlador.incluir(id, std::make_shared<Registro>(Registro{QStringLiteral("03"), 0.2}));
    controlador.atualizar(id);
    controlador.mudarOrdenacao(id, Ordenacao::Codigo);
    controlador.salvar(id);

    ListaPendencias lista;
    controlador.verificar(id, lista);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].item, 1);
    EXPECT_EQ(lista[0].ficha, FichaTeste::Nome);
    EXPECT_TRUE(lista[0].erro);
    // The check reads the file order.
    EXPECT_TRUE(repo->chamadas.contains(QStringLiteral("recuperar 0")));
    EXPECT_TRUE(repo->chamadas.contains(QStringLiteral("mudarOrdenacao 2")));
    EXPECT_TRUE(repo->chamadas.contains(QStringLiteral("atualizar")));
    EXPECT_TRUE(repo->chamadas.contains(QStringLiteral("salvar")));

    // A plain sum, not truncated: 0.1 + 0.2 - 5 in extended precision.
    EXPECT_DOUBLE_EQ(cadastro->total(id), static_cast<double>(static_cast<long double>(0.1) + -5.0L + static_cast<long double>(0.2)));
    controlador.excluir(id, controlador.recuperar(id, Ordenacao::Atual)->item(1));
    EXPECT_EQ(controlador.recuperar(id, Ordenacao::Atual)->quantidade(), 2);
}
