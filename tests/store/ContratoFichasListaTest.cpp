// What every list ficha keeps, run through the real XML store on a temporary data folder for each
// descriptor in FichasLista: the round trip of its items through its section, the blank items
// dropped at save, the store's guard texts made from the ficha's item names, the failed search by
// code and the registry check numbered in file order.
//
// A new list ficha adds its descriptor to FichasLista and its Amostra below; its own checks (the
// table of cases of verificarItem) go in its own test file.

#include "AmbienteRepositorio.h"

#include "model/CadastroLista.h"
#include "model/FalsosModelo.h"
#include "model/FichaBens.h"
#include "model/FichaDependentes.h"
#include "model/FichaDividas.h"
#include "model/FichaPagamentos.h"
#include "model/Ordenacao.h"
#include "store/SecoesXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// What the contract needs of a descriptor beyond the descriptor itself: the names its item takes in
// the store's texts, a code of the code table (falsos::TabelasFalsas) and, where the item is not a
// wealth item (code, description and two values), how to fill one and how to break its check.
template <class D> struct Amostra;

template <> struct Amostra<FichaBens> {
    static inline const QString Singular = u"Bem"_s;
    static inline const QString Plural = u"Bens"_s;
    static inline const QString CodigoValido = u"11"_s;
};

template <> struct Amostra<FichaDividas> {
    static inline const QString Singular = u"Divida"_s;
    static inline const QString Plural = u"Dividas"_s;
    static inline const QString CodigoValido = u"16"_s;
};

template <> struct Amostra<FichaDependentes> {
    static inline const QString Singular = u"Dependente"_s;
    static inline const QString Plural = u"Dependentes"_s;
    static void preencher(Dependente& d, int n) {
        d.setCodigo(u"21"_s);
        d.setCPF(u"1114447773%1"_s.arg(n % 10));
        d.setNome(u"Filha Número %1 da Silva"_s.arg(QChar(u'A' + n)));
        d.setDataNascimento(QDate(2000, 1, n));
    }
    static void estragar(Dependente& d) { d.setNome(QString()); }
};

// The inclusion text names the payments in the plural too.
template <> struct Amostra<FichaPagamentos> {
    static inline const QString Singular = u"Pagamentos"_s;
    static inline const QString Plural = u"Pagamentos"_s;
    static void preencher(Pagamento& p, int n) {
        p.setCodigo(u"%1"_s.arg(n % 10 + 1, 2, 10, QChar(u'0')));
        p.setNome(u"Beneficiário Número %1, com acentuação"_s.arg(n));
        p.setNIBeneficiario(u"11222333000181"_s);
        p.setValorPago(1000.25 * n);
        p.setValorDedutivel(n);
    }
    static void estragar(Pagamento& p) { p.setCodigo(QString()); }
};

// Item number n of a sample, every one different, each passing the ficha's check.
template <class D> std::shared_ptr<typename D::Item> preenchido(int n) {
    auto item = std::make_shared<typename D::Item>();
    if constexpr (requires { Amostra<D>::preencher(*item, n); }) {
        Amostra<D>::preencher(*item, n);
    } else {
        item->setCodigo(Amostra<D>::CodigoValido);
        item->setDiscriminacao(u"Item número %1, com acentuação"_s.arg(n));
        item->setValorAnoAnterior(1000.25 * n);
        item->setValorAnoAtual(2000.5 + n);
    }
    return item;
}

// The item with one check failing.
template <class D> std::shared_ptr<typename D::Item> comPendencia(int n) {
    auto item = preenchido<D>(n);
    if constexpr (requires { Amostra<D>::estragar(*item); }) {
        Amostra<D>::estragar(*item);
    } else {
        item->setCodigo(QString());
    }
    return item;
}

template <class D> class ContratoFichaLista : public Ambiente {
protected:
    using Item = typename D::Item;

    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
        rep = novoRepositorio();
        secao = SecoesXML::criarLista<D>(rep);
    }

    // The item elements of the ficha's section in the declaration file, by their local name.
    int elementosNaSecao() {
        pugi::xml_document d;
        const pugi::xml_node secaoNoArquivo =
            FerramentasXML::filho(raizDoArquivo(d, dec(CpfA)), linha.elementoSecao);
        EXPECT_TRUE(secaoNoArquivo) << linha.elementoSecao;
        int n = 0;
        for (const std::string& nome : nomesFilhos(secaoNoArquivo)) {
            EXPECT_EQ(nome, FerramentasXML::nomeLocal(linha.descritor->elemento()));
            ++n;
        }
        return n;
    }

    // The section as a store started anew on the same folder reads it, in file order.
    std::shared_ptr<Colecao<D>> relido() {
        rep.reset();
        secao.reset();
        rep = novoRepositorio();
        secao = SecoesXML::criarLista<D>(rep);
        return secao->recuperar(a, Ordenacao::Arquivo);
    }

    const ConfiguracaoListaXML<Item> linha = SecoesXML::lista<D>();
    const IdDeclaracao a = id(CpfA);
    std::shared_ptr<RepositorioZORBXML> rep;
    std::shared_ptr<RepositorioListaXML<D>> secao;
};

using FichasLista = ::testing::Types<FichaBens, FichaDividas, FichaDependentes, FichaPagamentos>;
TYPED_TEST_SUITE(ContratoFichaLista, FichasLista);

TYPED_TEST(ContratoFichaLista, ItemsSavedAreReadBackEqualInFileOrder) {
    std::vector<std::shared_ptr<typename TestFixture::Item>> itens;
    for (const int n : {3, 1, 2}) {
        itens.push_back(preenchido<TypeParam>(n));
        this->secao->incluir(this->a, itens.back());
    }
    this->secao->salvar(this->a);
    EXPECT_EQ(this->elementosNaSecao(), 3);

    const auto lidos = this->relido();
    ASSERT_EQ(lidos->quantidade(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(lidos->item(i), itens[i]) << "read by the new store, not kept";
        EXPECT_TRUE(this->linha.descritor->igual(*lidos->item(i), *itens[i]));
    }
    EXPECT_FALSE(this->linha.descritor->igual(*lidos->item(0), *lidos->item(1)));
}

TYPED_TEST(ContratoFichaLista, BlankItemsAreNotWrittenAndLeaveTheLists) {
    const auto branco = std::make_shared<typename TestFixture::Item>();
    ASSERT_TRUE(this->linha.vazio(*branco));
    ASSERT_FALSE(this->linha.vazio(*preenchido<TypeParam>(1)));
    const auto colecao = this->secao->recuperar(this->a, Ordenacao::Arquivo);
    this->secao->incluir(this->a, preenchido<TypeParam>(1));
    this->secao->incluir(this->a, branco);
    this->secao->incluir(this->a, preenchido<TypeParam>(2));
    this->secao->salvar(this->a);

    EXPECT_EQ(this->elementosNaSecao(), 2);
    EXPECT_EQ(colecao->quantidade(), 2);
    EXPECT_EQ(colecao->posicao(branco), -1);
    EXPECT_EQ(this->secao->ordemArquivo().size(), 2u);
    EXPECT_EQ(this->relido()->quantidade(), 2);
}

TYPED_TEST(ContratoFichaLista, GuardsRaiseTheTextsMadeFromTheItemNames) {
    const auto textos = TextosRepositorioLista::de(Amostra<TypeParam>::Singular, Amostra<TypeParam>::Plural);
    const auto item = preenchido<TypeParam>(1);
    // Nothing of the section is loaded yet.
    EXPECT_EQ(erroDe([&] { this->secao->excluir(this->a, item); }),
              u"Repositório XML - "_s + textos.excluirAntes);
    EXPECT_EQ(erroDe([&] { this->secao->atualizar(this->a); }),
              u"Repositório XML - "_s + textos.atualizarAntes);
    EXPECT_EQ(erroDe([&] { this->secao->salvar(this->a); }), u"Repositório XML - "_s + textos.salvarAntes);

    // The other texts of the row are the ones made from the same names.
    const auto& t = this->linha.textos;
    EXPECT_EQ(t.carregando, textos.carregando);
    EXPECT_EQ(t.mudarOrdenacao, textos.mudarOrdenacao);
    EXPECT_EQ(t.recuperando, textos.recuperando);
    EXPECT_EQ(t.incluir, textos.incluir);
    EXPECT_EQ(t.salvando, textos.salvando);
    this->secao->recuperar(this->a, Ordenacao::Arquivo);
    this->rep.reset();
    EXPECT_EQ(erroDe([&] { this->secao->incluir(this->a, item); }), u"Repositório XML - "_s + textos.incluir);
    EXPECT_EQ(erroDe([&] { this->secao->recuperar(this->a, Ordenacao::Arquivo); }),
              u"Repositório XML - "_s + textos.recuperando);
}

TYPED_TEST(ContratoFichaLista, FailedSearchByCodeRaisesTheFichaText) {
    EXPECT_EQ(this->secao->recuperar(this->a, Ordenacao::Arquivo)->procurar(u"999"_s), nullptr)
        << "an empty ficha finds nothing and raises nothing";
    const auto item = preenchido<TypeParam>(1);
    this->secao->incluir(this->a, item);
    this->secao->salvar(this->a);
    const auto lidos = this->relido();
    ASSERT_EQ(lidos->quantidade(), 1);
    EXPECT_TRUE(this->linha.descritor->igual(*lidos->procurar(item->codigo()), *item));
    try {
        lidos->procurar(u"999"_s);
        ADD_FAILURE() << "no Ezorb";
    } catch (const Ezorb& e) {
        EXPECT_EQ(e.mensagem(), QString(TypeParam::NaoEncontrado).arg(u"999"_s));
    }
}

TYPED_TEST(ContratoFichaLista, RegistryCheckNumbersItemsFromOneInFileOrder) {
    falsos::TabelasFalsas tabelas;
    // File order: right, failing, right, failing; by code the failing ones come first.
    const std::vector<std::shared_ptr<typename TestFixture::Item>> itens = {
        preenchido<TypeParam>(1), comPendencia<TypeParam>(2), preenchido<TypeParam>(3),
        comPendencia<TypeParam>(4)};
    for (const auto& item : itens) {
        this->secao->incluir(this->a, item);
    }
    this->secao->salvar(this->a);
    this->relido();
    this->secao->mudarOrdenacao(this->a, Ordenacao::Codigo);
    CadastroLista<TypeParam> cadastro(this->secao);

    ListaPendencias obtidas;
    cadastro.verificar(this->a, obtidas);

    ListaPendencias esperadas;
    for (int i = 0; i < static_cast<int>(itens.size()); ++i) {
        TypeParam::verificarItem(*itens[i], i + 1, esperadas);
    }
    EXPECT_EQ(falsos::descrever(obtidas), falsos::descrever(esperadas));
    ASSERT_FALSE(obtidas.empty());
    for (const Pendencia& p : obtidas) {
        EXPECT_EQ(p.ficha, TypeParam::Nome);
        EXPECT_TRUE(p.item == 2 || p.item == 4) << p.item;
    }
}

} // namespace
