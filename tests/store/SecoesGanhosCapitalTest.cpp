// The capital-gains statement's file: a hand-written statement read into its three sections and
// its totals, the totals carried into the exempt and exclusively-taxed income, what the store writes
// read back by a new store with the sections in their order, and limpar emptying items and totals.

#include "AmbienteRepositorio.h"

#include "model/Ordenacao.h"
#include "store/CadastrosXML.h"
#include "store/SecoesXML.h"

#include <gtest/gtest.h>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// reler opens a fresh repository and the full bundle of registries, so each call reads the files
// as they are on disk.
class SecoesGanhosCapital : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
    }

    // Replaces CpfA's capital-gains file with a root element holding conteudo.
    void escreverGC(const QString& conteudo) {
        escrever(gc(CpfA), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<GanhosCapital xmlns=\"http://outro.exemplo/ganhos\">%1</GanhosCapital>")
                               .arg(conteudo)
                               .toUtf8());
    }

    // Returns a reference to the member, which is reassigned on each call. A reference from an
    // earlier call therefore sees the newest bundle.
    CadastrosDeclaracao& reler() {
        rep = novoRepositorio();
        cadastros = CadastrosXML::criar(rep);
        return cadastros;
    }

    const IdDeclaracao a = id(CpfA, true);
    std::shared_ptr<RepositorioZORBXML> rep;
    CadastrosDeclaracao cadastros;
};

// The statement has totals in TransportesTolv, one real-estate item with one reduction, an empty
// BensMoveis, and two participations, the second with only its item number.
const QString kEstatuto = QStringLiteral(
    "<TransportesTolv TotalExclusivo=\"3000\" TotalPequenoValor=\"500\" TotalUnicoImovel=\"5000\" "
    "TotalReducao=\"1000\" TotalImpostoPago=\"450\"/>"
    "<BensImoveis><Bem NumeroItem=\"1\" DescricaoBem=\"Casa\" Alienacao=\"150000\" IndUnicoImovel=\"true\">"
    "<ColecaoReducao><Reducao Ano=\"1985\" Reducao=\"1000\"/></ColecaoReducao></Bem></BensImoveis>"
    "<BensMoveis/>"
    "<BensParticipacao><PS NumeroItem=\"2\" NomeSociedade=\"Agro SA\"/><PS NumeroItem=\"3\"/></BensParticipacao>");

TEST_F(SecoesGanhosCapital, HandWrittenStatementIsReadAndItsTotalsAreCarried) {
    escreverGC(kEstatuto);
    CadastrosDeclaracao& c = reler();
    const auto imoveis = c.ganhosCapital->imoveis().recuperar(a, Ordenacao::Arquivo);
    ASSERT_EQ(imoveis->quantidade(), 1);
    EXPECT_EQ(imoveis->primeiro()->descricaoBem, u"Casa"_s);
    EXPECT_TRUE(imoveis->primeiro()->indUnicoImovel);
    ASSERT_EQ(imoveis->primeiro()->colecaoReducao.size(), 1U);
    // An empty BensMoveis element reads as an empty list.
    EXPECT_TRUE(c.ganhosCapital->moveis().recuperar(a, Ordenacao::Arquivo)->vazia());
    EXPECT_EQ(c.ganhosCapital->participacoes().recuperar(a, Ordenacao::Arquivo)->quantidade(), 2);
    EXPECT_TRUE(c.ganhosCapital->possuiDados(a));

    const TransportesGanhoCapital t = c.ganhosCapital->transportesGanhoCapital(a);
    // Each total is read from the attribute of the same name in TransportesTolv.
    EXPECT_EQ(t, (TransportesGanhoCapital{.totalExclusivo = 3000, .totalPequenoValor = 500,
                                          .totalUnicoImovel = 5000, .totalReducao = 1000, .totalImpostoPago = 450}));
    // The exempt gains: the sole real estate, the reduction and the small-value goods.
    EXPECT_EQ(c.rendIsentos->ganhosCapitalTransportados(a).total(), 6500);
    // The exclusively taxed gain is TotalExclusivo, 3000, as written, with TotalImpostoPago not
    // subtracted.
    EXPECT_EQ(c.rendTribExclusiva->ganhoCapital(a), 3000);
}

TEST_F(SecoesGanhosCapital, EmptyStatementHasNoDataAndZeroTotals) {
    // Without escreverGC, no section has items and every total equals a default
    // TransportesGanhoCapital.
    CadastrosDeclaracao& c = reler();
    EXPECT_FALSE(c.ganhosCapital->possuiDados(a));
    EXPECT_EQ(c.ganhosCapital->transportesGanhoCapital(a), TransportesGanhoCapital());
}

TEST_F(SecoesGanhosCapital, WrittenSectionsAreReadBackInTheirOrder) {
    CadastrosDeclaracao& c = reler();
    // Only a few fields are set on each item; the others keep their defaults, and the final
    // equality covers all of them.
    auto movel = std::make_shared<BemMovelGanhoCapital>();
    movel->numeroItem = 1;
    movel->descricaoBem = u"Trator"_s;
    c.ganhosCapital->moveis().incluir(a, movel);
    c.ganhosCapital->moveis().salvar(a);
    auto imovel = std::make_shared<BemImovelGanhoCapital>();
    imovel->numeroItem = 2;
    imovel->enderecoUF = u"SP"_s;
    c.ganhosCapital->imoveis().incluir(a, imovel);
    c.ganhosCapital->imoveis().salvar(a);
    // Only totalExclusivo is set; the other totals keep their defaults.
    c.ganhosCapital->atualizarTransportes(a, TransportesGanhoCapital{.totalExclusivo = 12.5});

    pugi::xml_document doc;
    const pugi::xml_node raiz = raizDoArquivo(doc, gc(CpfA));
    // BensImoveis precedes BensMoveis although the movable item was saved first. BensParticipacao
    // is absent because that section was never saved.
    EXPECT_EQ(nomesFilhos(raiz), (std::vector<std::string>{"TransportesTolv", "BensImoveis", "BensMoveis"}));

    // lidos is the same member as c, now holding a new bundle read from disk.
    CadastrosDeclaracao& lidos = reler();
    EXPECT_EQ(*lidos.ganhosCapital->moveis().recuperar(a, Ordenacao::Arquivo)->primeiro(), *movel);
    EXPECT_EQ(*lidos.ganhosCapital->imoveis().recuperar(a, Ordenacao::Arquivo)->primeiro(), *imovel);
    EXPECT_EQ(lidos.ganhosCapital->transportesGanhoCapital(a).totalExclusivo, 12.5);
}

TEST_F(SecoesGanhosCapital, LimparEmptiesTheItemsAndTheTotals) {
    escreverGC(kEstatuto);
    // limpar runs on one bundle, and the second reler checks that the emptying reached the file.
    reler().ganhosCapital->limpar(a);
    CadastrosDeclaracao& c = reler();
    EXPECT_FALSE(c.ganhosCapital->possuiDados(a));
    EXPECT_EQ(c.ganhosCapital->transportesGanhoCapital(a), TransportesGanhoCapital());
    // With the totals zeroed, the exempt income carried from the statement is 0 as well.
    EXPECT_EQ(c.rendIsentos->ganhosCapitalTransportados(a).total(), 0);
}

} // namespace

namespace {

// Reuses the capital-gains fixture and its reler, adding a writer for the exchange-variation file.
class SecoesVariacaoCambial : public SecoesGanhosCapital {
protected:
    void escreverVC(const QString& conteudo) {
        escrever(vc(CpfA), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<VariacaoCambial xmlns=\"http://outro.exemplo/vc\">%1</VariacaoCambial>")
                               .arg(conteudo)
                               .toUtf8());
    }
};

TEST_F(SecoesVariacaoCambial, HandWrittenStatementIsReadAndItsTotalsAreCarried) {
    // The file has TransportesVC totals, one MISTAS item with a nested ApuracaoReal, and one
    // ESPECIES item with one cost entry using a decimal comma.
    escreverVC(QStringLiteral(
        "<TransportesVC IsentoBens=\"700\" ImpostoBens=\"15\" ExclusivoBens=\"2000\" ImpostoEspecie=\"30\" "
        "ExclusivoEspecie=\"400\"/>"
        "<MISTAS><Variacao NumeroItem=\"2\"><ApuracaoReal NumeroItem=\"5\"/></Variacao></MISTAS>"
        "<ESPECIES><Variacao NumeroItem=\"1\" NomeMoeda=\"Euro\"><ColecaoCAE><CustoAlienacao NumeroItem=\"1\" "
        "QuantidadeAlienada=\"100,5\"/></ColecaoCAE></Variacao></ESPECIES>"));
    CadastrosDeclaracao& c = reler();
    EXPECT_TRUE(c.variacaoCambial->possuiDados(a));
    const auto mistas = c.variacaoCambial->mistas().recuperar(a, Ordenacao::Arquivo);
    ASSERT_EQ(mistas->quantidade(), 1);
    EXPECT_EQ(mistas->primeiro()->numeroItem, 2);
    // The nested ApuracaoReal child fills the item's apuracaoReal member.
    EXPECT_EQ(mistas->primeiro()->apuracaoReal.numeroItem, 5);
    const auto especies = c.variacaoCambial->especies().recuperar(a, Ordenacao::Arquivo);
    ASSERT_EQ(especies->quantidade(), 1);
    // "100,5" reads as 100.5.
    EXPECT_EQ(especies->primeiro()->colecaoCAE.at(0).quantidadeAlienada, 100.5);
    EXPECT_EQ(c.variacaoCambial->transportesVariacaoCambial(a).exclusivoEspecie, 400);
    // ExclusivoBens, 2000, and ExclusivoEspecie, 400, become the two foreign-currency gains of the
    // exclusively taxed income.
    EXPECT_EQ(c.rendTribExclusiva->ganhoMoedaEstrangeiraBens(a), 2000);
    EXPECT_EQ(c.rendTribExclusiva->ganhoMoedaEstrangeiraEspecie(a), 400);

    // limpar runs on c, then reler refills the same member, so limpo and c name the same object.
    c.variacaoCambial->limpar(a);
    CadastrosDeclaracao& limpo = reler();
    EXPECT_FALSE(limpo.variacaoCambial->possuiDados(a));
    EXPECT_EQ(limpo.variacaoCambial->transportesVariacaoCambial(a), TransportesVariacaoCambial());
    pugi::xml_document doc;
    // After limpar the file holds all five sections, including REAIS and ESTRANGEIRAS, which the
    // hand-written file lacked, and its totals read back as defaults.
    EXPECT_EQ(nomesFilhos(raizDoArquivo(doc, vc(CpfA))),
              (std::vector<std::string>{"TransportesVC", "MISTAS", "ESPECIES", "REAIS", "ESTRANGEIRAS"}));
}

} // namespace
