// The variable-income section of the declaration file: always the twelve months, a file written by
// hand read field by field (the markets of each kind in their own child element), what the store
// writes read back equal with the attributes in their order, the section created in its place, and
// the store's texts.

#include "AmbienteRepositorio.h"

#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "store/CadastrosXML.h"
#include "store/SecoesXML.h"

#include <gtest/gtest.h>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// Each test starts from the declaration of CpfA created in SetUp. A test may overwrite that file
// through escreverDEC and then read it through relido.
class SecaoRendaVariavel : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
    }

    // The declaration file with these sections after its identity.
    void escreverDEC(const QString& secoes) {
        escrever(dec(CpfA), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<Declaracao xmlns=\"http://outro.exemplo/declaracao\">"
                                           "<IdDeclaracao IDDeclaracao=\"%1\" CPF=\"%1\" Nome=\"Maria Exemplo\" "
                                           "Gerada=\"false\" Retificadora=\" \" Completa=\"false\"/>%2</Declaracao>")
                                .arg(CpfA, secoes)
                                .toUtf8());
    }

    // The section read by a store started anew.
    std::shared_ptr<Colecao<FichaRendaVariavel>> relido() {
        // A new repository and section replace any earlier ones, so nothing read before is reused.
        // secao is kept so a test can change and save through the same store that read.
        rep = novoRepositorio();
        secao = SecoesXML::criarLista<FichaRendaVariavel>(rep);
        return secao->recuperar(a, Ordenacao::Arquivo);
    }

    // Returns the attribute names in document order, used to check the order in which the store
    // writes them.
    static std::vector<std::string> atributos(const pugi::xml_node& no) {
        std::vector<std::string> nomes;
        for (const pugi::xml_attribute at : no.attributes()) {
            nomes.emplace_back(at.name());
        }
        return nomes;
    }

    const IdDeclaracao a = id(CpfA, false);
    std::shared_ptr<RepositorioZORBXML> rep;
    std::shared_ptr<RepositorioListaXML<FichaRendaVariavel>> secao;
};

// These are the thirteen market attribute names, in the order expected in both GCComuns and
// GCDayTrade.
const std::vector<std::string> kMercados = {
    "MercVistaAcoes",     "MercVistaOuro",     "MercVistaOuroFora", "MercOpcoesAcoes",  "MercOpcoesOuro",
    "MercOpcoesForaBolsa", "MercOpcoesOutros", "MercFuturoDolarEUA", "MercFuturoIndices", "MercFuturoJuros",
    "MercFuturoOutros",   "MercTermoAcoesOuro", "MercTermoOutros"};

TEST_F(SecaoRendaVariavel, NewDeclarationHoldsTwelveEmptyMonths) {
    // Even with no RendaVariaveis written by hand, the list holds one entry per month.
    const auto meses = relido();
    ASSERT_EQ(meses->quantidade(), 12);
    for (int m = 1; m <= 12; ++m) {
        // item(m - 1) holds month m. RendaVariavel(m) is the empty entry for that month.
        EXPECT_EQ(*meses->item(m - 1), RendaVariavel(m)) << m;
    }
}

TEST_F(SecaoRendaVariavel, HandWrittenFileIsReadFieldByFieldIntoTwelveMonths) {
    // The rows cover month 3 twice, month 1 with its carried-over fields, a month 13, and an
    // element named Outro with Mes 2. Rows come out of order, and Inventariante precedes the
    // section.
    escreverDEC(QStringLiteral(
        "<Inventariante/>"
        "<RendaVariaveis>"
        "<RendaVariavel Mes=\"3\" IRFonteDayTradeMes=\"12,5\" ImpostoPago=\"400\">"
        "<GCDayTrade MercFuturoJuros=\"-1234,56\" MercTermoOutros=\"1E-6\"/>"
        "<GCComuns MercVistaAcoes=\"3000\" MercVistaOuroFora=\"1.000\"/></RendaVariavel>"
        "<RendaVariavel Mes=\"1\" IRFonteDayTradeAnteriorJaneiro=\"20\" ResultNegAteMesAnteriorOpComuns=\"-500\" "
        "ResultNegAteMesAnteriorOpDayTrade=\"7,25\"/>"
        "<RendaVariavel Mes=\"3\" ImpostoPago=\"99\"/>"
        "<RendaVariavel Mes=\"13\" ImpostoPago=\"98\"/>"
        "<Outro Mes=\"2\" ImpostoPago=\"97\"/>"
        "</RendaVariaveis>"));
    const auto meses = relido();
    ASSERT_EQ(meses->quantidade(), 12);

    const RendaVariavel& janeiro = *meses->item(0);
    EXPECT_EQ(janeiro.mes(), 1);
    EXPECT_EQ(janeiro.irFonteDayTradeAnteriorJaneiro(), 20);
    EXPECT_EQ(janeiro.resultNegAteMesAnteriorOpComuns(), -500);
    EXPECT_EQ(janeiro.resultNegAteMesAnteriorOpDayTrade(), 7.25);
    // January has no GCComuns child, so all its common-operation markets are zero.
    EXPECT_FALSE(janeiro.gcComuns().preenchido()) << "no child element: every market zero";

    const RendaVariavel& marco = *meses->item(2);
    EXPECT_EQ(marco.mes(), 3);
    EXPECT_EQ(marco.irFonteDayTradeMes(), 12.5);
    // Month 3 appears twice: 400 from the first row wins over 99 from the later one.
    EXPECT_EQ(marco.impostoPago(), 400) << "the first row of a month is kept";
    EXPECT_EQ(marco.gcComuns().valor(Mercado::MercVistaAcoes), 3000);
    // "1.000" reads as 0, the same as the paid value in the payments section.
    EXPECT_EQ(marco.gcComuns().valor(Mercado::MercVistaOuroFora), 0) << "a thousands dot makes it unreadable";
    EXPECT_EQ(marco.gcDayTrade().valor(Mercado::MercFuturoJuros), -1234.56);
    // Exponent notation "1E-6" is read as a number.
    EXPECT_EQ(marco.gcDayTrade().valor(Mercado::MercTermoOutros), 1e-6);
    // A market left out of GCDayTrade reads as 0.
    EXPECT_EQ(marco.gcDayTrade().valor(Mercado::MercVistaAcoes), 0);

    // Month 13 and the Outro element with Mes 2 are both dropped, so February stays empty.
    EXPECT_EQ(*meses->item(1), RendaVariavel(2)) << "neither another element nor month 13 reaches February";
    EXPECT_EQ(*meses->item(11), RendaVariavel(12));
}

TEST_F(SecaoRendaVariavel, WhatTheStoreWritesIsReadBackEqualWithTheAttributesInOrder) {
    // The months are edited in place through references into the list held by secao.
    auto meses = relido();
    RendaVariavel& janeiro = *meses->item(0);
    janeiro.setResultNegAteMesAnteriorOpComuns(-1000);
    janeiro.setResultNegAteMesAnteriorOpDayTrade(250.5);
    janeiro.setIRFonteDayTradeAnteriorJaneiro(20);
    RendaVariavel& junho = *meses->item(5);
    junho.setIRFonteDayTradeMes(30.01);
    junho.setImpostoPago(400);
    int n = 1;
    // Every market gets a distinct value. The nth market gets n * 100.25 in common operations and
    // -n * 0.5 in day trade, so the first market gets 100.25 and -0.5.
    for (const DadosMercado& m : Mercados) {
        junho.gcComuns().setValor(m.mercado, n * 100.25);
        junho.gcDayTrade().setValor(m.mercado, -n * 0.5);
        ++n;
    }
    // Copies are taken before saving, to compare with what a new store reads back.
    const RendaVariavel janeiroEsperado = janeiro;
    const RendaVariavel junhoEsperado = junho;
    // The edits made through the references are handed to the store with atualizar; salvar then
    // writes the file.
    secao->atualizar(a);
    secao->salvar(a);

    pugi::xml_document doc;
    const pugi::xml_node raiz = raizDoArquivo(doc, dec(CpfA));
    const auto nomes = nomesFilhos(raiz);
    const auto posicao = [&](const char* nome) { return std::find(nomes.begin(), nomes.end(), nome) - nomes.begin(); };
    // The section is placed right after Inventariante in the file criarDeclaracao wrote.
    EXPECT_EQ(posicao("RendaVariaveis"), posicao("Inventariante") + 1);
    const pugi::xml_node secaoNoArquivo = FerramentasXML::filho(raiz, "RendaVariaveis");
    // All twelve months are written, including the ten that were never touched.
    EXPECT_EQ(nomesFilhos(secaoNoArquivo), std::vector<std::string>(12, "RendaVariavel"));
    // Five next_sibling steps from the first child reach the sixth RendaVariavel, June.
    const pugi::xml_node sexto = secaoNoArquivo.first_child().next_sibling().next_sibling().next_sibling()
                                     .next_sibling().next_sibling();
    // The six scalar attributes come in a fixed order with Mes first. June's carried-over fields
    // are written even though they are zero.
    EXPECT_EQ(atributos(sexto), (std::vector<std::string>{"Mes", "IRFonteDayTradeMes", "IRFonteDayTradeAnteriorJaneiro",
                                                          "ImpostoPago", "ResultNegAteMesAnteriorOpComuns",
                                                          "ResultNegAteMesAnteriorOpDayTrade"}));
    EXPECT_STREQ(sexto.attribute("Mes").value(), "6");
    // Numbers are written with the decimal comma, so 30.01 becomes "30,01".
    EXPECT_STREQ(sexto.attribute("IRFonteDayTradeMes").value(), "30,01");
    // GCComuns is written before GCDayTrade, the reverse of the hand-written March row that the
    // reader also accepted.
    EXPECT_EQ(nomesFilhos(sexto), (std::vector<std::string>{"GCComuns", "GCDayTrade"}));
    EXPECT_EQ(atributos(FerramentasXML::filho(sexto, "GCComuns")), kMercados);
    EXPECT_EQ(atributos(FerramentasXML::filho(sexto, "GCDayTrade")), kMercados);
    // The first market in day trade got -1 * 0.5.
    EXPECT_STREQ(FerramentasXML::filho(sexto, "GCDayTrade").attribute("MercVistaAcoes").value(), "-0,5");

    const auto lidos = relido();
    // Different pointers show that the values come from the file, not from the earlier store's
    // list.
    EXPECT_NE(lidos->item(0), meses->item(0)) << "read by the new store, not kept";
    EXPECT_EQ(*lidos->item(0), janeiroEsperado);
    EXPECT_EQ(*lidos->item(5), junhoEsperado);
}

TEST_F(SecaoRendaVariavel, MissingSectionIsCreatedAfterTheEstateExecutor) {
    // There is no RendaVariaveis here; Dividas, Inventariante and Procurador give the neighbours
    // for its placement.
    escreverDEC(QStringLiteral("<Dividas/><Inventariante/><Procurador/>"));
    auto meses = relido();
    ASSERT_EQ(meses->quantidade(), 12);
    // Only December is changed, and salvar is called without atualizar. The reread at the end
    // shows the change still reached the file.
    meses->item(11)->setImpostoPago(1);
    secao->salvar(a);
    pugi::xml_document doc;
    const pugi::xml_node raiz = raizDoArquivo(doc, dec(CpfA));
    // (the rural sections a file lacks are created with it, at the end when RendImpostoPago is absent)
    EXPECT_EQ(nomesFilhos(raiz), (std::vector<std::string>{"IdDeclaracao", "Dividas", "Inventariante",
                                                           "RendaVariaveis", "Procurador", "ATIVIDADERURAL_BRASIL",
                                                           "ATIVIDADERURAL_EXTERIOR"}));
    EXPECT_EQ(relido()->item(11)->impostoPago(), 1);
}

// The bundle of the program's registries links the declaration's carried values to this section.
TEST_F(SecaoRendaVariavel, DeclarationReadsTheYearThroughItsLink) {
    // Only months 2 and 5 are written; the other ten stay empty.
    escreverDEC(QStringLiteral(
        "<RendaVariaveis>"
        "<RendaVariavel Mes=\"2\" ImpostoPago=\"100\"><GCComuns MercVistaAcoes=\"3000\"/></RendaVariavel>"
        "<RendaVariavel Mes=\"5\" ImpostoPago=\"50,5\" IRFonteDayTradeMes=\"10\"/>"
        "</RendaVariaveis>"));
    rep = novoRepositorio();
    // CadastrosXML::criar opens the stores of all registries. origens.rendaVariavel is the link
    // through which the declaration reads this section.
    const CadastrosDeclaracao cadastros = CadastrosXML::criar(rep);
    ASSERT_TRUE(cadastros.origens.rendaVariavel);
    // The tax paid is summed over the months: 100 + 50.5 = 150.5, including the value written with
    // a decimal comma.
    EXPECT_EQ(cadastros.origens.rendaVariavel->totalImpostoPago(a), 150.5);
    // February's 3000 in MercVistaAcoes, minus the 150.5 tax paid, minus May's 10 of
    // IRFonteDayTradeMes, gives 2839.5.
    EXPECT_EQ(cadastros.origens.rendaVariavel->ganhoLiquidoTributacaoExclusiva(a), 3000 - 150.5 - 10);
}

TEST_F(SecaoRendaVariavel, StoreTextsNameTheVariableIncome) {
    const auto& t = SecoesXML::lista<FichaRendaVariavel>().textos;
    EXPECT_EQ(t.carregando, u"Erro carregando cache local de Renda Variável"_s);
    EXPECT_EQ(t.recuperando, u"Erro recuperando cache local de Renda Variável"_s);
    EXPECT_EQ(t.salvando, u"Erro salvando Renda Variável"_s);
    EXPECT_EQ(t.salvarAntes, u"Salvar Renda Variável antes de Recuperar Renda Variável"_s);

    rep = novoRepositorio();
    secao = SecoesXML::criarLista<FichaRendaVariavel>(rep);
    // salvar before any recuperar fails with the salvarAntes text.
    EXPECT_EQ(erroDe([&] { secao->salvar(a); }),
              u"Repositório XML - Salvar Renda Variável antes de Recuperar Renda Variável"_s);
    secao->recuperar(a, Ordenacao::Arquivo);
    // Dropping the test's reference to the repository makes the later recuperar fail with the
    // recuperando text, as the expectation shows.
    rep.reset();
    EXPECT_EQ(erroDe([&] { secao->recuperar(a, Ordenacao::Arquivo); }),
              u"Repositório XML - Erro recuperando cache local de Renda Variável"_s);
}

} // namespace
