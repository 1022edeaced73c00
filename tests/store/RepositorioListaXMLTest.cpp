// The list section stores, through the assets and debts stores: the live view, sort orders,
// inclusion, exclusion, saving, blank items, unknown elements, the guards and the cost.

#include "AmbienteRepositorio.h"

#include "store/SecoesXML.h"

#include "util/GravacaoSegura.h"


#include <algorithm>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

class RepositorioListaXMLTest : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        copiarFixture(QStringLiteral("minima"), dados());
        rep = novoRepositorio();
        bens = SecoesXML::criarLista<FichaBens>(rep);
        dividas = SecoesXML::criarLista<FichaDividas>(rep);
    }

    static std::shared_ptr<Bem> bem(const QString& codigo, const QString& discriminacao = QStringLiteral("item"),
                                    double valor = 0) {
        auto b = std::make_shared<Bem>();
        b->setCodigo(codigo);
        b->setDiscriminacao(discriminacao);
        b->setValorAnoAtual(valor);
        return b;
    }

    static QStringList discriminacoes(const Colecao<FichaBens>& c) {
        QStringList r;
        for (const auto& b : c) {
            r.append(b->discriminacao());
        }
        return r;
    }

    // The Bem elements of the declaration file, in order.
    QStringList bensNoArquivo(const QString& cpf = CpfMinima) {
        pugi::xml_document d;
        QStringList r;
        const pugi::xml_node secao = FerramentasXML::filho(raizDoArquivo(d, dec(cpf)), "Bens");
        for (pugi::xml_node n = secao.first_child(); n; n = n.next_sibling()) {
            r.append(QString::fromUtf8(n.name()) + u':' + FerramentasXML::texto(n, "Discriminacao"));
        }
        return r;
    }

    const IdDeclaracao minima = id(CpfMinima);
    std::shared_ptr<RepositorioZORBXML> rep;
    std::shared_ptr<RepositorioListaXML<FichaBens>> bens;
    std::shared_ptr<RepositorioListaXML<FichaDividas>> dividas;
};

} // namespace

TEST_F(RepositorioListaXMLTest, ReadsTheSectionInFileOrderIgnoringOtherElements) {
    const auto c = bens->recuperar(minima, Ordenacao::Arquivo);
    ASSERT_EQ(c->quantidade(), 3);
    EXPECT_EQ(discriminacoes(*c), (QStringList{u"Casa"_s, u"Carro"_s, u"Sem código"_s}));
    const Bem& casa = *c->item(0);
    EXPECT_EQ(casa.codigo(), u"11"_s);
    EXPECT_EQ(casa.valorAnoAnterior(), 0.0) << "\"1.500,00\" is unreadable";
    EXPECT_EQ(casa.valorAnoAtual(), 80000.0);
    EXPECT_EQ(c->item(1)->valorAnoAtual(), 18000.5);
    const Bem& semCodigo = *c->item(2);
    EXPECT_EQ(semCodigo.localizacao(), Bem::Exterior);
    EXPECT_EQ(semCodigo.codigoPais(), 249);
    EXPECT_EQ(semCodigo.valorAnoAtual(), 1e-6);

    const auto d = dividas->recuperar(minima, Ordenacao::Arquivo);
    ASSERT_EQ(d->quantidade(), 1);
    EXPECT_EQ(d->primeiro()->discriminacao(), u"Banco"_s);
    EXPECT_EQ(d->primeiro()->valorAnoAtual(), 250.25);
}

TEST_F(RepositorioListaXMLTest, TheViewIsOneLiveCollection) {
    const auto c = bens->recuperar(minima, Ordenacao::Arquivo);
    auto novo = bem(u"21"_s, u"Novo"_s);
    bens->incluir(minima, novo);
    EXPECT_EQ(c->ultimo(), novo) << "the form holding the collection sees the inclusion";
    EXPECT_EQ(bens->recuperar(minima, Ordenacao::Atual), c);
    bens->excluir(minima, novo);
    EXPECT_EQ(c->quantidade(), 3);
    bens->salvar(minima);

    // Reloaded for another declaration and back: still the same object, with the new content.
    criarDeclaracao(id(CpfA));
    EXPECT_EQ(bens->recuperar(id(CpfA), Ordenacao::Arquivo), c);
    EXPECT_EQ(c->quantidade(), 0);
    EXPECT_EQ(bens->recuperar(minima, Ordenacao::Arquivo), c);
    EXPECT_EQ(c->quantidade(), 3);
}

TEST_F(RepositorioListaXMLTest, SortOrders) {
    const auto c = bens->recuperar(minima, Ordenacao::Codigo);
    // Codes 11, 2 and empty come back as empty, 2, 11: compared as integers, a non-number as 0.
    EXPECT_EQ(discriminacoes(*c), (QStringList{u"Sem código"_s, u"Carro"_s, u"Casa"_s}));
    EXPECT_EQ(bens->ordemVigente(), Ordenacao::Codigo);

    bens->incluir(minima, bem(u"5"_s, u"Cinco"_s));
    bens->incluir(minima, bem(u"x"_s, u"Letra"_s));
    EXPECT_EQ(discriminacoes(*c), (QStringList{u"Sem código"_s, u"Letra"_s, u"Carro"_s, u"Cinco"_s, u"Casa"_s}))
        << "an inclusion keeps the order in force";
    bens->recuperar(minima, Ordenacao::Atual);
    EXPECT_EQ(discriminacoes(*c).first(), u"Sem código"_s) << "order 1 keeps the order in force";

    bens->mudarOrdenacao(minima, Ordenacao::Arquivo);
    EXPECT_EQ(discriminacoes(*c), (QStringList{u"Casa"_s, u"Carro"_s, u"Sem código"_s, u"Cinco"_s, u"Letra"_s}));
    c->item(0)->setCodigo(u"99"_s); // edited in place
    bens->mudarOrdenacao(minima, Ordenacao::Codigo);
    EXPECT_EQ(discriminacoes(*c).last(), u"Casa"_s);
}

TEST_F(RepositorioListaXMLTest, OrderChangeOfADeclarationNotHeldLoadsIt) {
    criarDeclaracao(id(CpfA));
    bens->recuperar(id(CpfA), Ordenacao::Arquivo);
    bens->mudarOrdenacao(minima, Ordenacao::Codigo);
    EXPECT_TRUE(rep->detem(minima, u"Bens"_s));
    EXPECT_EQ(discriminacoes(*bens->recuperar(minima, Ordenacao::Atual)).first(), u"Sem código"_s);
}

TEST_F(RepositorioListaXMLTest, InclusionGoesIntoTheDocumentAndExclusionWaitsForSalvar) {
    const auto c = bens->recuperar(minima, Ordenacao::Arquivo);
    bens->incluir(minima, bem(u"31"_s, u"Incluído"_s));
    const pugi::xml_node secao = FerramentasXML::filho(rep->documentoDeclaracao().document_element(), "Bens");
    EXPECT_EQ(FerramentasXML::texto(secao.last_child(), "Discriminacao"), u"Incluído"_s);
    EXPECT_TRUE(bens->alterado());

    const QStringList antes = bensNoArquivo();
    bens->excluir(minima, c->item(0));
    EXPECT_EQ(c->quantidade(), 3);
    rep->gravarArquivoDeclaracao(); // any write of the document: the excluded element is still there
    EXPECT_TRUE(bensNoArquivo().contains(u"Bem:Casa"_s));
    bens->salvar(minima);
    EXPECT_FALSE(bensNoArquivo().contains(u"Bem:Casa"_s));
    EXPECT_FALSE(bens->alterado());
    EXPECT_EQ(bensNoArquivo(), (QStringList{u"Bem:Carro"_s, u"Bem:Sem código"_s, u"Bem:Incluído"_s}));
}

TEST_F(RepositorioListaXMLTest, UnknownElementInsideTheSectionDisappearsAtTheNextSave) {
    bens->recuperar(minima, Ordenacao::Arquivo);
    ASSERT_TRUE(bensNoArquivo().contains(u"Veiculo:"_s));
    bens->salvar(minima);
    EXPECT_EQ(bensNoArquivo(), (QStringList{u"Bem:Casa"_s, u"Bem:Carro"_s, u"Bem:Sem código"_s}));
}

TEST_F(RepositorioListaXMLTest, BlankItemsAreDroppedOnSave) {
    const auto c = bens->recuperar(minima, Ordenacao::Arquivo);
    auto branco = std::make_shared<Bem>();
    auto soLocalizacao = std::make_shared<Bem>();
    soLocalizacao->setLocalizacao(Bem::Exterior); // not one of the fields that make an asset
    auto soPais = std::make_shared<Bem>();
    soPais->setCodigoPais(105);
    for (const auto& b : {branco, soLocalizacao, soPais}) {
        bens->incluir(minima, b);
    }
    auto dividaBranca = std::make_shared<Divida>();
    dividas->incluir(minima, dividaBranca);

    bens->salvar(minima);
    dividas->salvar(minima);
    EXPECT_EQ(bensNoArquivo().size(), 4) << "three of the fixture and the one with a country";
    EXPECT_EQ(c->quantidade(), 4);
    EXPECT_EQ(c->posicao(branco), -1) << "the next recuperar no longer returns it";
    EXPECT_EQ(bens->recuperar(minima, Ordenacao::Arquivo)->posicao(soPais), 3);
    EXPECT_EQ(dividas->recuperar(minima, Ordenacao::Arquivo)->quantidade(), 1);
    const auto vazio = SecoesXML::lista<FichaBens>().vazio;
    EXPECT_TRUE(vazio(Bem()));
    Bem soExterior;
    soExterior.setLocalizacao(Bem::Exterior);
    EXPECT_TRUE(vazio(soExterior)) << "the location alone does not make an asset";
    EXPECT_FALSE(vazio(*bem(QString(), QString(), 0.01)));
}

TEST_F(RepositorioListaXMLTest, SaveRoundTripGivesTheSameFile) {
    bens->recuperar(minima, Ordenacao::Arquivo);
    dividas->recuperar(minima, Ordenacao::Arquivo);
    bens->salvar(minima);
    dividas->salvar(minima);
    const QByteArray primeiro = ler(dec(CpfMinima));
    rep->fecharDeclaracao();
    bens->recuperar(minima, Ordenacao::Arquivo);
    dividas->recuperar(minima, Ordenacao::Arquivo);
    bens->salvar(minima);
    dividas->salvar(minima);
    EXPECT_EQ(ler(dec(CpfMinima)), primeiro);
    // The file was written with another namespace: the new section lies in the store's own.
    EXPECT_TRUE(primeiro.contains("<Bens xmlns=\"http://www.tvl.gov.br/declaracao\">"));
}

TEST_F(RepositorioListaXMLTest, SavesAfterEditsWriteWhatAWholeRewriteWrites) {
    // Items this store wrote and that did not change are kept as they are written; the file must
    // be the one a save of every item from scratch gives.
    for (const QString& cpf : {CpfMinima, CpfA}) {
        SCOPED_TRACE(cpf.toStdString());
        const IdDeclaracao d = id(cpf);
        if (cpf == CpfA) {
            criarDeclaracao(d);
        }
        auto c = bens->recuperar(d, Ordenacao::Arquivo);
        const auto primeiro = bem(u"12"_s, u"primeiro incluído"_s, 1);
        const auto segundo = bem(u"13"_s, u"segundo incluído"_s, 2);
        const auto apagado = bem(u"14"_s, u"a ser apagado"_s, 5);
        const auto terceiro = bem(u"21"_s, u"terceiro incluído"_s, 3);
        bens->incluir(d, primeiro);
        bens->incluir(d, apagado);
        bens->incluir(d, segundo);
        bens->salvar(d);
        segundo->setValorAnoAtual(123.45);
        bens->atualizar(d);
        bens->excluir(d, c->item(0));
        bens->incluir(d, terceiro);
        bens->salvar(d);
        terceiro->setDiscriminacao(u"terceiro, mudado"_s);
        *apagado = Bem(); // blank: dropped
        bens->incluir(d, bem(u"31"_s, u"quarto incluído"_s, 4));
        bens->atualizar(d);
        bens->salvar(d);
        const QByteArray aosPoucos = ler(dec(cpf));

        rep->fecharDeclaracao();
        bens->recuperar(d, Ordenacao::Arquivo);
        bens->atualizar(d);
        bens->salvar(d);
        EXPECT_EQ(ler(dec(cpf)), aosPoucos);
        EXPECT_EQ(bensNoArquivo(cpf).size(), bens->recuperar(d, Ordenacao::Arquivo)->quantidade());
        EXPECT_TRUE(aosPoucos.contains("terceiro, mudado"));
        EXPECT_TRUE(aosPoucos.contains("ValorAnoAtual=\"123,45\""));
    }
}

TEST_F(RepositorioListaXMLTest, MissingSectionIsCreatedAfterItsAnchor) {
    criarDeclaracao(id(CpfA));
    QByteArray texto = ler(dec(CpfA));
    texto.replace("<Bens />", "");
    texto.replace("<Dividas />", "");
    escrever(dec(CpfA), texto);
    bens->incluir(id(CpfA), bem(u"11"_s));
    dividas->recuperar(id(CpfA), Ordenacao::Arquivo);
    bens->salvar(id(CpfA));
    pugi::xml_document d;
    const auto nomes = nomesFilhos(raizDoArquivo(d, dec(CpfA)));
    const auto pos = [&](const char* n) { return std::find(nomes.begin(), nomes.end(), n) - nomes.begin(); };
    EXPECT_EQ(pos("Bens"), pos("Pagamentos") + 1);
    EXPECT_EQ(pos("Dividas"), pos("Bens") + 1);
}

TEST_F(RepositorioListaXMLTest, GuardsRefuseADeclarationTheSectionDoesNotHold) {
    criarDeclaracao(id(CpfA));
    auto b = bem(u"11"_s);
    EXPECT_EQ(erroDe([&] { bens->excluir(minima, b); }), u"Repositório XML - Excluir Bens antes de Recuperar Bens"_s);
    EXPECT_EQ(erroDe([&] { bens->atualizar(minima); }), u"Repositório XML - Atualizar Bens antes de Recuperar Bens"_s);
    EXPECT_EQ(erroDe([&] { bens->salvar(minima); }), u"Repositório XML - Salvar Bens antes de Recuperar Bens"_s);
    EXPECT_EQ(erroDe([&] { dividas->salvar(minima); }), u"Repositório XML - Salvar Dividas antes de Recuperar Dividas"_s);
    EXPECT_EQ(erroDe([&] { dividas->atualizar(minima); }),
              u"Repositório XML - Atualizar Dividas antes de Recuperar Dividas"_s);
    EXPECT_EQ(erroDe([&] { dividas->excluir(minima, nullptr); }),
              u"Repositório XML - Excluir Dividas antes de Recuperar Dividas"_s);

    // Held for the fixture; then another section store opens A: the assets cache no longer counts.
    bens->recuperar(minima, Ordenacao::Arquivo);
    bens->atualizar(minima);
    dividas->recuperar(id(CpfA), Ordenacao::Arquivo);
    const auto arquivoA = ler(dec(CpfA));
    EXPECT_EQ(erroDe([&] { bens->salvar(minima); }), u"Repositório XML - Salvar Bens antes de Recuperar Bens"_s);
    EXPECT_EQ(erroDe([&] { bens->salvar(id(CpfA)); }), u"Repositório XML - Salvar Bens antes de Recuperar Bens"_s);
    EXPECT_EQ(ler(dec(CpfA)), arquivoA) << "the fixture's assets never reach A";
}

TEST_F(RepositorioListaXMLTest, ChangesAreSavedWhenTheStoresClose) {
    bens->recuperar(minima, Ordenacao::Arquivo);
    bens->excluir(minima, bens->recuperar(minima, Ordenacao::Atual)->item(0));
    dividas->incluir(minima, std::make_shared<Divida>(Divida()));
    dividas->recuperar(minima, Ordenacao::Atual)->ultimo()->setDiscriminacao(u"Nova"_s);
    dividas->atualizar(minima);

    // The main store goes first: it asks the section stores still alive to save.
    rep.reset();
    EXPECT_FALSE(bensNoArquivo().contains(u"Bem:Casa"_s));
    EXPECT_TRUE(ler(dec(CpfMinima)).contains("Discriminacao=\"Nova\""));

    // A section store that goes first saves through the main store.
    rep = novoRepositorio();
    auto outro = SecoesXML::criarLista<FichaBens>(rep);
    outro->incluir(minima, bem(u"41"_s, u"Ao fechar"_s));
    outro.reset();
    EXPECT_TRUE(bensNoArquivo().contains(u"Bem:Ao fechar"_s));
}

TEST_F(RepositorioListaXMLTest, StoreUsedAfterTheMainStoreIsGoneRaisesItsTexts) {
    bens->recuperar(minima, Ordenacao::Arquivo);
    rep.reset();
    EXPECT_EQ(erroDe([&] { bens->recuperar(minima, Ordenacao::Arquivo); }),
              u"Repositório XML - Erro recuperando cache local de Bens"_s);
    EXPECT_EQ(erroDe([&] { bens->incluir(minima, bem(u"1"_s)); }), u"Repositório XML - Erro ao Incluir Bem no repositório"_s);
    EXPECT_EQ(erroDe([&] { bens->salvar(minima); }), u"Repositório XML - Salvar Bens antes de Recuperar Bens"_s);
    EXPECT_FALSE(bens->podeAbrir(minima));
}

// ---- 10,000 items ----
// Their speed is measured by the benchmarks; here only that a large ficha goes through whole.

TEST_F(RepositorioListaXMLTest, TenThousandItemsAreSortedSavedAndReadBack) {
    constexpr int N = 10000;
    criarDeclaracao(id(CpfA));
    const IdDeclaracao a = id(CpfA);
    bens->recuperar(a, Ordenacao::Arquivo);
    for (int i = 0; i < N; ++i) {
        bens->incluir(a, bem(QString::number(i % 97), u"Bem número "_s + QString::number(i), i * 1.25));
    }
    bens->mudarOrdenacao(a, Ordenacao::Codigo);
    bens->salvar(a);

    rep->fecharDeclaracao();
    const auto emOrdem = bens->recuperar(a, Ordenacao::Codigo);
    ASSERT_EQ(emOrdem->quantidade(), N);
    for (int i = 1; i < N; ++i) {
        ASSERT_LE(emOrdem->item(i - 1)->codigo().toInt(), emOrdem->item(i)->codigo().toInt()) << i;
    }
    const auto noArquivo = bens->recuperar(a, Ordenacao::Arquivo);
    EXPECT_EQ(noArquivo->item(N - 1)->discriminacao(), u"Bem número "_s + QString::number(N - 1));
    EXPECT_DOUBLE_EQ(noArquivo->item(N - 1)->valorAnoAtual(), (N - 1) * 1.25);
}
