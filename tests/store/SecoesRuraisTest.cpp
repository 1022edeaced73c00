// The two rural sections of the declaration file: a hand-written file read field by field into
// the section it lies in (herd rows exactly as written, whatever their order), what the store writes
// for both sections read back equal by a new store, a file without the rural sections getting them
// whole in their places, and the result registry of the bundle reading both sections.

#include "AmbienteRepositorio.h"

#include "model/Ordenacao.h"
#include "store/CadastrosXML.h"
#include "store/SecoesXML.h"

#include <gtest/gtest.h>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// SetUp creates the declaration. A test may overwrite the file and then call reler, which builds
// the bundle of all stores over a new repository.
class SecoesRurais : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
    }

    // Uses the same layout as the other section tests, written through the escrever helper: CpfA
    // in both %1 places and the sections after IdDeclaracao.
    void escreverDEC(const QString& secoes) {
        escrever(dec(CpfA), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<Declaracao xmlns=\"http://outro.exemplo/declaracao\">"
                                           "<IdDeclaracao IDDeclaracao=\"%1\" CPF=\"%1\" Nome=\"Maria Exemplo\" "
                                           "Gerada=\"false\" Retificadora=\" \" Completa=\"true\"/>%2</Declaracao>")
                                .arg(CpfA, secoes)
                                .toUtf8());
    }

    // The bundle of a store started anew.
    CadastrosDeclaracao& reler() {
        // Replacing rep and cadastros drops the previous stores, so the bundle reads the file as
        // it is now.
        rep = novoRepositorio();
        cadastros = CadastrosXML::criar(rep);
        // The returned reference is to the member itself. A reference taken earlier therefore also
        // sees the new bundle after the next reler.
        return cadastros;
    }

    const IdDeclaracao a = id(CpfA, true);
    std::shared_ptr<RepositorioZORBXML> rep;
    // reler fills this. The stores take a bool that is false for the Brazil section and true for
    // the exterior one.
    CadastrosDeclaracao cadastros;
};

TEST_F(SecoesRurais, HandWrittenSectionsAreReadIntoTheSectionTheyLieIn) {
    // The rows carry Pais attributes that contradict their section, and one herd row sells more
    // than it holds. The reading must take the section from where each row lies and keep the
    // numbers as given.
    escreverDEC(QStringLiteral(
        "<RendImpostoPago/>"
        "<ATIVIDADERURAL_BRASIL>"
        "<IdsAR><IdAR Pais=\"Exterior\" Codigo=\"10\" NomeImovel=\"Fazenda\" LocalizacaoImovel=\"Goiás\" Area=\"12,5\" "
        "Participacao=\"100\" CondicaoExploracao=\"1\" NumeroTVL=\"12345679\"/></IdsAR>"
        // Sales larger than what came in: the row is read exactly as written.
        "<RebanhosAR><RebanhoAR Pais=\"\" Codigo=\"2\" Vendas=\"50\" EstoqueInicial=\"10\" Nascidos=\"3\"/></RebanhosAR>"
        "<RDsAR><RDAR Mes=\"4\" ReceitaBrutaMensal=\"1000,5\" DespesaCusteioInvestimento=\"200\"/></RDsAR>"
        "<ResultadoAR PrejuizoExercicioAnterior=\"300\" OpcaoArbitramento=\"7\"/>"
        "</ATIVIDADERURAL_BRASIL>"
        "<ATIVIDADERURAL_EXTERIOR>"
        "<BensAR><BemAR Pais=\"Brasil\" PaisBem=\"249\" Discriminacao=\"Trator\" Codigo=\"16\" ValorAnoAtual=\"9000\"/>"
        "</BensAR>"
        "<DividasAR><DividaAR Discriminacao=\"Banco\" ContraidaAnoAnterior=\"1\" ContraidaAnoAtual=\"2\" "
        "PagaAnoAtual=\"3\"/></DividasAR>"
        "<RDsAR><RDAR CodigoPais=\"249\" ReceitaBrutaTotal=\"10\" DespesaCusteioInvestimento=\"20\" "
        "ResultadoDolar=\"-5,5\"/></RDsAR>"
        "</ATIVIDADERURAL_EXTERIOR>"));
    CadastrosDeclaracao& c = reler();

    // false selects ATIVIDADERURAL_BRASIL.
    const auto imoveis = c.identificacaoAR->recuperar(a, false, Ordenacao::Arquivo);
    ASSERT_EQ(imoveis->quantidade(), 1);
    const IdentificacaoAR& imovel = *imoveis->primeiro();
    EXPECT_EQ(imovel.pais(), u"Brasil"_s) << "the section decides, not the attribute";
    EXPECT_EQ(imovel.nomeImovel(), u"Fazenda"_s);
    EXPECT_EQ(imovel.localizacaoImovel(), u"Goiás"_s);
    EXPECT_EQ(imovel.area(), 12.5);
    EXPECT_EQ(imovel.numeroTVL(), u"12345679"_s);
    // The exterior section has no IdsAR, so its list reads empty.
    EXPECT_TRUE(c.identificacaoAR->recuperar(a, true, Ordenacao::Arquivo)->vazia());

    const auto rebanho = c.rebanhoAR->recuperar(a, false, Ordenacao::Arquivo);
    ASSERT_EQ(rebanho->quantidade(), 5) << "always the five species";
    // The row with code 2 is at index 1, whatever its place in the file.
    const RebanhoAR& suinos = *rebanho->item(1);
    EXPECT_EQ(suinos.codigo(), 2);
    EXPECT_EQ(suinos.vendas(), 50);
    EXPECT_EQ(suinos.estoqueInicial(), 10);
    EXPECT_EQ(suinos.nascidos(), 3);
    // The final stock is derived: 10 initial + 3 born − 50 sold gives −37, which is kept negative.
    EXPECT_EQ(suinos.estoqueFinal(), -37);
    // A row absent from the file still exists and takes its section's country.
    EXPECT_EQ(rebanho->item(0)->pais(), u"Brasil"_s);
    // The exterior herd is absent from the file but still gives rows marked Exterior.
    EXPECT_EQ(c.rebanhoAR->exterior().linha(a, 5)->pais(), u"Exterior"_s);

    // A single RDAR for month 4 still gives twelve monthly rows.
    EXPECT_EQ(c.receitasDespesasAR->recuperar(a, Ordenacao::Arquivo)->quantidade(), 12);
    // "1000,5" is read with its decimal comma.
    EXPECT_EQ(c.receitasDespesasAR->linha(a, 4)->receitaBrutaMensal(), 1000.5);
    EXPECT_EQ(c.resultadoAR->brasil().recuperar(a)->prejuizoExercicioAnterior(), 300);
    EXPECT_EQ(c.resultadoAR->brasil().recuperar(a)->pais(), u"Brasil"_s);
    EXPECT_EQ(c.resultadoAR->exterior().recuperar(a)->pais(), u"Exterior"_s) << "a missing element reads blank";

    // true selects the exterior section. The Pais="Brasil" attribute gives way to the section,
    // while PaisBem is read as written.
    const auto bens = c.bensAR->recuperar(a, true, Ordenacao::Arquivo);
    ASSERT_EQ(bens->quantidade(), 1);
    EXPECT_EQ(bens->primeiro()->pais(), u"Exterior"_s);
    EXPECT_EQ(bens->primeiro()->paisBem(), 249);
    EXPECT_EQ(bens->primeiro()->valorAnoAtual(), 9000);
    EXPECT_EQ(c.dividasAR->exterior().recuperar(a, Ordenacao::Arquivo)->primeiro()->pagaAnoAtual(), 3);
    // The exterior results sum to the single row's −5,5.
    EXPECT_EQ(c.receitasDespesasExteriorAR->totalResultadoDolar(a), -5.5);
    // Brazil: 1000,50 − 200 = 800,50 after a loss of 300: 500,50 against 200,10 arbitrated.
    EXPECT_DOUBLE_EQ(c.resultadoAR->brasil().resultadoTributavel(a), 200.1);
}

TEST_F(SecoesRurais, WhatTheStoreWritesForBothSectionsIsReadBackEqual) {
    CadastrosDeclaracao& c = reler();
    // Each step runs once for the Brazil section and once for the exterior one, and each section
    // is saved on its own.
    for (const bool exterior : {false, true}) {
        // novoItem from the section's list makes the item that incluir then adds to that same
        // section.
        auto imovel = c.identificacaoAR->secao(exterior).novoItem();
        imovel->setCodigo(exterior ? u"13"_s : u"10"_s);
        imovel->setNomeImovel(exterior ? u"Estância"_s : u"Sítio"_s);
        imovel->setParticipacao(50.25);
        c.identificacaoAR->incluir(a, exterior, imovel);
        c.identificacaoAR->salvar(a, exterior);
        auto bem = c.bensAR->secao(exterior).novoItem();
        bem->setCodigo(u"11"_s);
        bem->setDiscriminacao(u"Galpão"_s);
        c.bensAR->incluir(a, exterior, bem);
        c.bensAR->incluir(a, exterior, c.bensAR->secao(exterior).novoItem()); // blank: not written
        c.bensAR->salvar(a, exterior);
        // The herd row is changed in place, and atualizar and salvar then write the section.
        c.rebanhoAR->secao(exterior).linha(a, 1)->setEstoqueInicial(exterior ? 7 : 100);
        c.rebanhoAR->atualizar(a, exterior);
        c.rebanhoAR->salvar(a, exterior);
        c.resultadoAR->secao(exterior).recuperar(a)->setOpcaoArbitramento(exterior ? 11 : 0);
        c.resultadoAR->salvar(a, exterior);
    }
    // This monthly store takes no section flag, so it is saved once after the loop.
    c.receitasDespesasAR->linha(a, 12)->setDespesaCusteioInvestimento(45.67);
    c.receitasDespesasAR->atualizar(a);
    c.receitasDespesasAR->salvar(a);

    pugi::xml_document doc;
    const pugi::xml_node raiz = raizDoArquivo(doc, dec(CpfA));
    const auto nomes = nomesFilhos(raiz);
    // This guards the index below: with fewer than two names, nomes.size() - 2 would wrap around.
    ASSERT_GE(nomes.size(), 2U);
    // The rural sections are the last two children, Brazil before exterior.
    EXPECT_EQ(nomes[nomes.size() - 2], "ATIVIDADERURAL_BRASIL");
    EXPECT_EQ(nomes.back(), "ATIVIDADERURAL_EXTERIOR");
    // All six groups are written in this order, including DividasAR and RDsAR, which the test
    // never set for the exterior section.
    EXPECT_EQ(nomesFilhos(FerramentasXML::filho(raiz, "ATIVIDADERURAL_EXTERIOR")),
              (std::vector<std::string>{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"}));
    // The exterior section's rows are written with Pais="Exterior".
    EXPECT_STREQ(FerramentasXML::filho(FerramentasXML::filho(FerramentasXML::filho(raiz, "ATIVIDADERURAL_EXTERIOR"),
                                                             "IdsAR"),
                                       "IdAR")
                     .attribute("Pais")
                     .value(),
                 "Exterior");

    // c and lidos both refer to the cadastros member, now rebuilt over a new repository.
    CadastrosDeclaracao& lidos = reler();
    for (const bool exterior : {false, true}) {
        const auto imoveis = lidos.identificacaoAR->recuperar(a, exterior, Ordenacao::Arquivo);
        // Streaming exterior into the message names the failing section.
        ASSERT_EQ(imoveis->quantidade(), 1) << exterior;
        EXPECT_EQ(imoveis->primeiro()->nomeImovel(), exterior ? u"Estância"_s : u"Sítio"_s);
        EXPECT_EQ(imoveis->primeiro()->participacao(), 50.25);
        // There is one item because the blank bem was not written.
        EXPECT_EQ(lidos.bensAR->recuperar(a, exterior, Ordenacao::Arquivo)->quantidade(), 1) << exterior;
        EXPECT_EQ(lidos.rebanhoAR->secao(exterior).linha(a, 1)->estoqueInicial(), exterior ? 7 : 100);
        EXPECT_EQ(lidos.resultadoAR->secao(exterior).recuperar(a)->opcaoArbitramento(), exterior ? 11 : 0);
    }
    // Only December's expense was set, so the total is 45.67.
    EXPECT_EQ(lidos.receitasDespesasAR->totalDespesas(a), 45.67);
}

TEST_F(SecoesRurais, FileWithoutRuralSectionsGetsThemWholeInTheirPlaces) {
    // The unknown Outro element must be kept. The rural sections go in before it, after
    // RendImpostoPago.
    escreverDEC(QStringLiteral("<Procurador/><RendImpostoPago/><Outro/>"));
    CadastrosDeclaracao& c = reler();
    // Only an exterior debt is written, yet both rural sections are created complete.
    auto divida = c.dividasAR->exterior().novoItem();
    divida->setDiscriminacao(u"Cooperativa"_s);
    c.dividasAR->incluir(a, true, divida);
    c.dividasAR->salvar(a, true);
    // The Brazil herd reads its five rows even though nothing was set there.
    EXPECT_EQ(c.rebanhoAR->recuperar(a, false, Ordenacao::Arquivo)->quantidade(), 5);

    pugi::xml_document doc;
    const pugi::xml_node raiz = raizDoArquivo(doc, dec(CpfA));
    EXPECT_EQ(nomesFilhos(raiz), (std::vector<std::string>{"IdDeclaracao", "Procurador", "RendImpostoPago",
                                                           "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR", "Outro"}));
    const pugi::xml_node brasil = FerramentasXML::filho(raiz, "ATIVIDADERURAL_BRASIL");
    // The Brazil section is written with its twelve monthly rows and its five herd rows.
    EXPECT_EQ(nomesFilhos(FerramentasXML::filho(brasil, "RDsAR")), std::vector<std::string>(12, "RDAR"));
    EXPECT_EQ(nomesFilhos(FerramentasXML::filho(brasil, "RebanhosAR")), std::vector<std::string>(5, "RebanhoAR"));
    // reler rebuilds the bundle again, so the debt is read back from the file.
    EXPECT_EQ(reler().dividasAR->recuperar(a, true, Ordenacao::Arquivo)->primeiro()->discriminacao(),
              u"Cooperativa"_s);
}

TEST_F(SecoesRurais, StoreTextsNameTheSection) {
    // listaAR takes the same section flag: true gives the exterior texts and false the Brazil
    // ones.
    const auto bens = SecoesXML::listaAR<FichaBensAR>(true).textos;
    EXPECT_EQ(bens.incluir, u"Erro ao Incluir Bem Rural Exterior no repositório"_s);
    EXPECT_EQ(bens.excluirAntes, u"Excluir Bens Rurais Exterior antes de Recuperar Bens Rurais Exterior"_s);
    const auto imoveis = SecoesXML::listaAR<FichaIdentificacaoAR>(false).textos;
    EXPECT_EQ(imoveis.salvando, u"Erro salvando Identificação de Imóveis Rurais Brasil"_s);
    EXPECT_EQ(imoveis.atualizarAntes,
              u"Atualizar Identificação de Imóvel Rural Brasil antes de Recuperar Identificação de Imóvel Rural Brasil"_s);
    EXPECT_EQ(SecoesXML::listaAR<FichaDividasAR>(false).textos.carregando,
              u"Erro carregando cache local de Dividas Rurais Brasil"_s);
}

} // namespace
