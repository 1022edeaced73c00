// The taxpayer and spouse stores: one spouse record shared by both fichas, saving, guards and the
// blank record kept after a failed load.

#include "AmbienteRepositorio.h"

#include "store/RepositorioConjugeXML.h"
#include "store/RepositorioContribuinteXML.h"

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

class RepositorioContribuinteXMLTest : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        rep = novoRepositorio();
        contribuintes = std::make_shared<RepositorioContribuinteXML>(rep);
        conjuges = std::make_shared<RepositorioConjugeXML>(rep, contribuintes);
    }

    pugi::xml_node contribuinteNoArquivo(pugi::xml_document& d, const QString& cpf) {
        return FerramentasXML::filho(raizDoArquivo(d, dec(cpf)), "Contribuinte");
    }

    std::shared_ptr<RepositorioZORBXML> rep;
    std::shared_ptr<RepositorioContribuinteXML> contribuintes;
    std::shared_ptr<RepositorioConjugeXML> conjuges;
};

} // namespace

TEST_F(RepositorioContribuinteXMLTest, HandWrittenTaxpayerIsReadFieldByField) {
    copiarFixture(QStringLiteral("minima"), dados());
    const auto c = contribuintes->recuperar(id(CpfMinima));
    EXPECT_EQ(c->dataNascimento(), QDate(1970, 8, 15));
    EXPECT_EQ(c->tituloEleitoral(), u"123456789012"_s);
    EXPECT_EQ(c->naturezaOcupacao().codigo(), u"11"_s);
    EXPECT_EQ(c->naturezaOcupacao().descricao(), u"Servidor"_s);
    EXPECT_EQ(c->ocupacaoPrincipal().codigo(), u"301"_s);
    EXPECT_EQ(c->ocupacaoPrincipal().descricao(), u"Professor"_s);
    const Endereco& e = c->endereco();
    EXPECT_EQ(e.logradouro(), u"Av. Central"_s);
    EXPECT_EQ(e.numero(), u"100"_s);
    EXPECT_EQ(e.bairro(), u"Norte"_s);
    EXPECT_EQ(e.cep(), u"12345678"_s);
    EXPECT_EQ(e.cidade(), u"Palmas"_s);
    EXPECT_EQ(e.dddFone(), u"63"_s);
    EXPECT_EQ(e.numeroFone(), u"32221111"_s);
    EXPECT_EQ(e.tipoEndereco(), Endereco::Brasil);
    EXPECT_EQ(e.uf().codigo(), u"TO"_s);
    EXPECT_EQ(e.uf().descricao(), u"Tocantins"_s);
    const Conjuge& cj = *c->conjuge();
    EXPECT_EQ(cj.cpf(), u"11144477735"_s);
    EXPECT_EQ(cj.baseCalculo(), 1000.5);
    EXPECT_EQ(cj.bensComunsInformados(), RespostaSN::Nao);
    EXPECT_EQ(cj.ehSimplificada(), RespostaSN::NaoRespondida);
    EXPECT_TRUE(contribuintes->existe(id(CpfMinima)));
    EXPECT_EQ(conjuges->recuperar(id(CpfMinima)), c->conjuge()) << "one spouse record for both fichas";
}

TEST_F(RepositorioContribuinteXMLTest, NewDeclarationHasABlankTaxpayerThatIsSavedAndReadBack) {
    const IdDeclaracao a = id(CpfA);
    rep->recuperarDeclaracao(a);
    EXPECT_TRUE(contribuintes->existe(a));
    auto c = contribuintes->recuperar(a);
    EXPECT_EQ(c->dataNascimento(), DataNula());
    c->setDataNascimento(QDate(1980, 1, 2));
    c->setNaturezaOcupacao(ElementoTabela(u"12"_s, u"Autônomo"_s));
    c->endereco().setTipoEndereco(Endereco::Exterior);
    c->endereco().setCEP(u"ABCDEFGHIJKLM"_s);
    c->endereco().setUF(ElementoTabela(u"EX"_s, u"Exterior"_s));
    c->conjuge()->setCarneLeao(12.5);
    contribuintes->salvar(a);

    rep->fecharDeclaracao();
    const auto relido = contribuintes->recuperar(a);
    EXPECT_NE(relido, c) << "a fresh record read from the file";
    EXPECT_EQ(relido->dataNascimento(), QDate(1980, 1, 2));
    EXPECT_EQ(relido->naturezaOcupacao().descricao(), u"Autônomo"_s);
    EXPECT_EQ(relido->endereco().cep(), u"ABCDEFGHIJKLM"_s);
    EXPECT_EQ(relido->endereco().uf().codigo(), u"EX"_s);
    EXPECT_EQ(relido->conjuge()->carneLeao(), 12.5);
    EXPECT_EQ(contribuintes->recuperar(a), relido) << "served from the cache while held";
}

TEST_F(RepositorioContribuinteXMLTest, SpouseStoreWritesOnlyTheSpouseChild) {
    const IdDeclaracao a = id(CpfA);
    rep->recuperarDeclaracao(a);
    auto c = contribuintes->recuperar(a);
    c->setTituloEleitoral(u"999"_s); // edited, not saved
    auto cj = conjuges->recuperar(a);
    cj->setCPF(u"52998224725"_s);
    cj->setBensComunsInformados(RespostaSN::Sim);
    conjuges->salvar(a);

    pugi::xml_document d;
    const pugi::xml_node el = contribuinteNoArquivo(d, CpfA);
    EXPECT_STREQ(el.child("Conjuge").attribute("CPF").value(), "52998224725");
    EXPECT_STREQ(el.child("Conjuge").attribute("BensComunsInformados").value(), "S");
    EXPECT_STREQ(el.attribute("TituloEleitoral").value(), "") << "the taxpayer's own fields wait for its salvar";
    EXPECT_EQ(nomesFilhos(el), (std::vector<std::string>{"NaturezaOcupacao", "OcupacaoPrincipal", "Endereco", "Conjuge"}));
}

TEST_F(RepositorioContribuinteXMLTest, MissingTaxpayerSectionReadsBlankAndIsCreatedAfterTheIdentity) {
    criarDeclaracao(id(CpfA));
    QByteArray texto = ler(dec(CpfA));
    const int inicio = texto.indexOf("<Contribuinte");
    const int fim = texto.indexOf("</Contribuinte>") + int(qstrlen("</Contribuinte>"));
    texto.remove(inicio, fim - inicio);
    escrever(dec(CpfA), texto);

    EXPECT_FALSE(contribuintes->existe(id(CpfA)));
    auto cj = conjuges->recuperar(id(CpfA));
    EXPECT_EQ(cj->cpf(), QString());
    EXPECT_FALSE(contribuintes->existe(id(CpfA))) << "reading does not create it";
    cj->setCPF(u"11144477735"_s);
    conjuges->salvar(id(CpfA)); // no taxpayer element yet: the whole taxpayer is written
    EXPECT_TRUE(contribuintes->existe(id(CpfA)));
    pugi::xml_document d;
    const auto nomes = nomesFilhos(raizDoArquivo(d, dec(CpfA)));
    EXPECT_EQ(nomes[1], "IdDeclaracao");
    EXPECT_EQ(nomes[2], "Contribuinte");
    EXPECT_STREQ(contribuinteNoArquivo(d, CpfA).child("Conjuge").attribute("CPF").value(), "11144477735");
}

TEST_F(RepositorioContribuinteXMLTest, GuardsAndFailedLoads) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    EXPECT_EQ(erroDe([&] { contribuintes->salvar(id(CpfA)); }),
              u"Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte"_s);
    EXPECT_EQ(erroDe([&] { conjuges->salvar(id(CpfA)); }), u"Repositório XML - Erro salvando repositório Conjuge!"_s);
    contribuintes->recuperar(id(CpfA));
    rep->recuperarDeclaracao(id(CpfB));
    EXPECT_EQ(erroDe([&] { contribuintes->salvar(id(CpfA)); }),
              u"Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte"_s)
        << "A's record never reaches B's file";
    EXPECT_EQ(erroDe([&] { conjuges->salvar(id(CpfB)); }), u"Repositório XML - Erro salvando repositório Conjuge!"_s);

    // A file that cannot be read: the error, then a blank record in place of the old one.
    const auto antes = ler(dec(CpfA));
    escrever(gc(CpfA), "<GanhosCapital>");
    rep->fecharDeclaracao();
    const QString corrompido =
        u"Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : 1 Coluna : 15"_s;
    EXPECT_EQ(erroDe([&] { contribuintes->recuperar(id(CpfA)); }), corrompido);
    ASSERT_TRUE(contribuintes->entidade());
    EXPECT_EQ(contribuintes->entidade()->tituloEleitoral(), QString());
    EXPECT_EQ(erroDe([&] { conjuges->recuperar(id(CpfA)); }), corrompido) << "the store's own text is kept";
    EXPECT_EQ(erroDe([&] { contribuintes->existe(id(CpfA)); }), corrompido);
    EXPECT_EQ(ler(dec(CpfA)), antes);
}
