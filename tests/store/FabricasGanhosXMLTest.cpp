// The mapping of the capital-gains statement's file: a hand-written asset of each kind read field
// by field with its nested lists, written back with the attributes in their order and read back
// equal, and the whole-number quantity of the acquisition costs.

#include "store/FabricasGanhosXML.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Namespace URI set as xmlns on the test root and passed to every write, so written elements sit
// in the same namespace as their parent.
const char* const kNs = "http://exemplo/ganhos";

// Parses the literal and returns its root element; a parse failure is reported through
// EXPECT_TRUE, and the test goes on with the returned node.
pugi::xml_node carregar(pugi::xml_document& doc, const char* texto) {
    EXPECT_TRUE(doc.load_string(texto));
    return doc.document_element();
}

// Collects attribute names in document order, which is the order the writer appended them, so
// tests can check positions as well as counts.
std::vector<std::string> atributos(const pugi::xml_node& no) {
    std::vector<std::string> nomes;
    for (const pugi::xml_attribute a : no.attributes()) {
        nomes.emplace_back(a.name());
    }
    return nomes;
}

// Written by the descriptor into a fresh document and read back.
template <class T> T idaEVolta(const DescritorXML<T>& d, const T& original, pugi::xml_document& doc) {
    // The root only gives the descriptor a parent to append to; the written element becomes its
    // first child, which the tests reach with first_child().
    pugi::xml_node raiz = doc.append_child("GanhosCapital");
    raiz.append_attribute("xmlns").set_value(kNs);
    const pugi::xml_node el = d.escrever(original, raiz, kNs);
    // Default-constructed, so a field the descriptor writes but does not read back keeps its
    // default and breaks the equality the callers check.
    T lido;
    d.ler(lido, el);
    return lido;
}

TEST(FabricasGanhosXML, RealEstateReadFieldByFieldWithItsReductionsAndInstalments) {
    pugi::xml_document doc;
    const pugi::xml_node el = carregar(
        doc, "<Bem CustoPermuta='10,5' EnderecoLogradouro='Rua A' EnderecoUF='GO' IndUnicoImovel='true' "
             "IndReducaoUnica='x' Resultado3='7' DataAquisicao='10/03/1990' DescricaoOperacao='Venda' "
             "CGCCPFAdquirente='11144477735' NomeAdquirente='Maria' IndAlienacaoPrazo='true' "
             "DataAlienacao='05/06/2002' Alienacao='150000' Custo='80000' Resultado1='70000' GanhoCapital='50000' "
             "ImpostoDevido='7500' Isento='0' Exclusivo='50000' ImpostoPago='7500' DescricaoBem='Casa' "
             "NumeroItem='3' Resultado2='50000'>"
             "<ColecaoReducao><Reducao PercentualReducao='40' Reducao='20000' Ano='1985' Parcela='1' "
             "CoeficienteCusto='1' PassivelReducao='50000'/></ColecaoReducao>"
             "<ColecaoCPGC><CPGC MesRecebimento='6' Recebido='50000' PercentDiferimento='33,33' "
             "GanhoCapital='16665' ImpostoDevido='2499,75' ImpostoPago='2499,75'/>"
             "<CPGC MesRecebimento='7' Recebido='100000'/></ColecaoCPGC></Bem>");
    // The input gives 23 attributes out of order, two nested lists and one malformed flag, so a
    // single read covers decimal commas, dates, flags and lists.
    BemImovelGanhoCapital bem;
    FabricasXML::bemImovelGanho().ler(bem, el);
    // Decimals use a comma: '10,5' is read as 10.5.
    EXPECT_EQ(bem.custoPermuta, 10.5);
    EXPECT_EQ(bem.enderecoLogradouro, u"Rua A"_s);
    EXPECT_EQ(bem.enderecoUF, u"GO"_s);
    EXPECT_TRUE(bem.indUnicoImovel);
    EXPECT_FALSE(bem.indReducaoUnica) << "true only for exactly \"true\"";
    EXPECT_EQ(bem.resultado3, 7);
    // Dates are day/month/year: '10/03/1990' becomes 10 March 1990.
    EXPECT_EQ(bem.dataAquisicao, QDate(1990, 3, 10));
    EXPECT_EQ(bem.descricaoOperacao, u"Venda"_s);
    EXPECT_EQ(bem.cgcCpfAdquirente, u"11144477735"_s);
    EXPECT_TRUE(bem.indAlienacaoPrazo);
    EXPECT_EQ(bem.dataAlienacao, QDate(2002, 6, 5));
    EXPECT_EQ(bem.alienacao, 150000);
    EXPECT_EQ(bem.exclusivo, 50000);
    EXPECT_EQ(bem.numeroItem, 3);
    EXPECT_EQ(bem.descricaoBem, u"Casa"_s);
    ASSERT_EQ(bem.colecaoReducao.size(), 1U);
    EXPECT_EQ(bem.colecaoReducao[0].ano, u"1985"_s);
    EXPECT_EQ(bem.colecaoReducao[0].reducao, 20000);
    ASSERT_EQ(bem.colecaoCPGC.size(), 2U);
    EXPECT_EQ(bem.colecaoCPGC[0].percentDiferimento, 33.33);
    EXPECT_EQ(bem.colecaoCPGC[1].mesRecebimento, 7);
    // The second CPGC has no ImpostoPago attribute, so the field keeps its default of 0.
    EXPECT_EQ(bem.colecaoCPGC[1].impostoPago, 0);

    pugi::xml_document saida;
    // Equality after write and read means every field read above, including both lists, also
    // survives being written.
    EXPECT_EQ(idaEVolta(FabricasXML::bemImovelGanho(), bem, saida), bem);
    const pugi::xml_node escrito = saida.document_element().first_child();
    const std::vector<std::string> nomes = atributos(escrito);
    // 41 attributes for 23 given, so the writer also emits the fields the input left out.
    ASSERT_EQ(nomes.size(), 41U);
    EXPECT_EQ(nomes.front(), "CustoPermuta");
    // Resultado3 came sixth in the input but is written at index 16, so the written order is the
    // descriptor's own and not the order of the source.
    EXPECT_EQ(nomes[16], "Resultado3");
    EXPECT_EQ(nomes[17], "DataAquisicao");
    EXPECT_EQ(nomes.back(), "Resultado2");
    // The nested lists are written as child elements after the attributes, ColecaoReducao first
    // and ColecaoCPGC last.
    EXPECT_STREQ(escrito.first_child().name(), "ColecaoReducao");
    EXPECT_STREQ(escrito.last_child().name(), "ColecaoCPGC");
}

TEST(FabricasGanhosXML, SharesWithTheirWorksheetAndWholeQuantities) {
    pugi::xml_document doc;
    const pugi::xml_node el = carregar(
        doc, "<PS CNPJSociedade='11222333000181' NomeSociedade='Agro SA' SiglaUF='MT' IndFichaCusto='true' "
             "Alienacao='9000' NumeroItem='1'>"
             "<ColecaoPACGC><PAC NumeroItem='1' CodigoEspecie='2' DataAquisicao='01/02/1999' QuantidadeEntrada='100' "
             "Saldo='5000'/></ColecaoPACGC>"
             "<ColecaoCAGC><CAPS CodigoEspecie='2' DescricaoEspecie='Ações ordinárias' QuantidadeAlienada='10' "
             "ValorPonderado='50' ValorCusto='500'/><CAPS QuantidadeAlienada='2,5'/></ColecaoCAGC></PS>");
    // The input has the acquisition sheet (ColecaoPACGC) and the cost list (ColecaoCAGC) but no
    // ColecaoCPGC.
    BemParticipacaoSocietariaGanhoCapital ps;
    FabricasXML::participacaoGanho().ler(ps, el);
    EXPECT_EQ(ps.cnpjSociedade, u"11222333000181"_s);
    EXPECT_TRUE(ps.indFichaCusto);
    EXPECT_EQ(ps.alienacao, 9000);
    ASSERT_EQ(ps.colecaoPACGC.size(), 1U);
    EXPECT_EQ(ps.colecaoPACGC[0].dataAquisicao, QDate(1999, 2, 1));
    EXPECT_EQ(ps.colecaoPACGC[0].saldo, 5000);
    ASSERT_EQ(ps.colecaoCAGC.size(), 2U);
    // '10' has no decimals, so it is read as the whole number 10.
    EXPECT_EQ(ps.colecaoCAGC[0].quantidadeAlienada, 10);
    EXPECT_EQ(ps.colecaoCAGC[0].descricaoEspecie, u"Ações ordinárias"_s);
    EXPECT_EQ(ps.colecaoCAGC[1].quantidadeAlienada, 0) << "a quantity with decimals reads as 0";
    // An absent collection element leaves its list empty instead of causing an error.
    EXPECT_TRUE(ps.colecaoCPGC.empty());

    pugi::xml_document saida;
    // The second CAPS already holds 0 after reading, so the round trip compares 0 with 0 and the
    // lost '2,5' goes unnoticed here.
    EXPECT_EQ(idaEVolta(FabricasXML::participacaoGanho(), ps, saida), ps);
    const pugi::xml_node escrito = saida.document_element().first_child();
    EXPECT_STREQ(escrito.name(), "PS");
    // A whole quantity is written without a decimal part: "10", not "10,0".
    EXPECT_STREQ(escrito.child("ColecaoCAGC").first_child().attribute("QuantidadeAlienada").value(), "10");
}

TEST(FabricasGanhosXML, MovableGoodsAndTheTotals) {
    BemMovelGanhoCapital movel;
    movel.numeroItem = 2;
    movel.descricaoBem = u"Trator"_s;
    movel.dataAquisicao = QDate(2000, 1, 1);
    // 1234.56 checks that a fractional amount survives the round trip for this kind of asset.
    movel.isento = 1234.56;
    movel.colecaoCPGC.push_back(CalculoPrazoGanhoCapital{.mesRecebimento = 1, .recebido = 10});
    pugi::xml_document doc;
    EXPECT_EQ(idaEVolta(FabricasXML::bemMovelGanho(), movel, doc), movel);
    // For movable goods DataAquisicao comes first, even though numeroItem is set as well.
    EXPECT_EQ(atributos(doc.document_element().first_child()).front(), "DataAquisicao");

    // Distinct values in each total, so a total written or read under another's name breaks the
    // equality.
    TransportesGanhoCapital t{.totalExclusivo = 3000, .totalPequenoValor = 500, .totalUnicoImovel = 5000,
                              .totalReducao = 1000, .totalImpostoPago = 450};
    pugi::xml_document doc2;
    EXPECT_EQ(idaEVolta(FabricasXML::transportesTolv(), t, doc2), t);
    // The five totals are written in exactly this order and with no other attributes.
    EXPECT_EQ(atributos(doc2.document_element().first_child()),
              (std::vector<std::string>{"TotalExclusivo", "TotalPequenoValor", "TotalUnicoImovel", "TotalReducao",
                                        "TotalImpostoPago"}));
}

} // namespace

namespace {

TEST(FabricasVariacaoXML, MixedOperationKeepsTheNumbersOfItsAssessments) {
    pugi::xml_document doc;
    const pugi::xml_node el = carregar(
        doc, "<Variacao NumeroItem='4'>"
             "<IdentificacaoVC NomeAdquirente='Ana' DataAlienacao='10/10/2002' IndicadorPrestacao='true'/>"
             "<ApuracaoReal NumeroItem='7' Alienacao='1000' IndFichaAjuste='true'>"
             "<ColecaoPrazoVCReal><PRAZOVC NumeroOrdem='1' RecebidoParcela='500'/></ColecaoPrazoVCReal></ApuracaoReal>"
             "<ApuracaoEstrangeira NumeroItem='8' CotacaoVista='3,5325'>"
             "<ColecaoPrazoVCE><PRAZOVC NumeroOrdem='2' CotacaoDolar='3,6'/></ColecaoPrazoVCE></ApuracaoEstrangeira>"
             "<ColecaoICM><ICMVC Data='01/11/2002' Imposto1='10' Imposto2='20' ImpostoConsolidado='30'/></ColecaoICM>"
             "</Variacao>");
    // Outer NumeroItem 4, real assessment 7 and foreign assessment 8, so a number taken from the
    // wrong element shows up as a mismatch.
    VariacaoCambialMista m;
    FabricasXML::variacaoMista().ler(m, el);
    EXPECT_EQ(m.numeroItem, 4);
    EXPECT_EQ(m.identificacao.nomeAdquirente, u"Ana"_s);
    EXPECT_TRUE(m.identificacao.indicadorPrestacao);
    // The real assessment keeps its own item number, 7, not the outer 4.
    EXPECT_EQ(m.apuracaoReal.numeroItem, 7);
    EXPECT_EQ(m.apuracaoReal.alienacao, 1000);
    ASSERT_EQ(m.apuracaoReal.colecaoPrazoVCReal.size(), 1U);
    EXPECT_EQ(m.apuracaoReal.colecaoPrazoVCReal[0].recebidoParcela, 500);
    EXPECT_EQ(m.apuracaoEstrangeira.numeroItem, 8);
    ASSERT_EQ(m.apuracaoEstrangeira.colecaoPrazoVCE.size(), 1U);
    // The foreign rate '3,6' is read with a decimal comma as 3.6.
    EXPECT_EQ(m.apuracaoEstrangeira.colecaoPrazoVCE[0].cotacaoDolar, 3.6);
    ASSERT_EQ(m.colecaoICM.size(), 1U);
    // '01/11/2002' is day first: 1 November 2002.
    EXPECT_EQ(m.colecaoICM[0].data, QDate(2002, 11, 1));

    pugi::xml_document saida;
    // The round trip covers the identification, both assessments with their lists, and the ICM
    // list together.
    EXPECT_EQ(idaEVolta(FabricasXML::variacaoMista(), m, saida), m);
}

TEST(FabricasVariacaoXML, ReaisForeignCashAndTotalsGoAndComeBack) {
    VariacaoCambialReais reais;
    reais.numeroItem = 1;
    reais.ganhoCapital4 = 12.34;
    reais.dataUltimaParcela = QDate(2002, 12, 20);
    reais.identificacao.descricaoBem = u"Ações no exterior"_s;
    // Only numeroOrdem and impostoPagoParcela are set; the parcel's date stays unset so its
    // absence can be checked below.
    reais.colecaoPrazoVCReal.push_back(PrazoVC{.numeroOrdem = 1, .impostoPagoParcela = 5});
    pugi::xml_document d1;
    EXPECT_EQ(idaEVolta(FabricasXML::variacaoReais(), reais, d1), reais);
    const pugi::xml_node r = d1.document_element().first_child();
    // In this element the instalment list is written before the identification, which comes last.
    EXPECT_STREQ(r.first_child().name(), "ColecaoPrazoVCReal");
    EXPECT_STREQ(r.last_child().name(), "IdentificacaoVC");
    // A date is written only when there is one: the set one is there, the unset ones are left out.
    EXPECT_STREQ(r.attribute("DataUltimaParcela").value(), "20/12/2002");
    EXPECT_FALSE(r.last_child().attribute("DataAquisicao"));
    EXPECT_FALSE(r.last_child().attribute("DataAlienacao"));
    EXPECT_FALSE(r.first_child().first_child().attribute("DataRecebimentoParcela"));
    // A number attribute is written even when dates beside it are left out, so only unset dates
    // are skipped.
    EXPECT_TRUE(r.first_child().first_child().attribute("NumeroOrdem"));

    VariacaoCambialMEstrangeira estrangeira;
    estrangeira.cotacaoVista = 3.5;
    // Starts from a default-constructed foreign parcel and sets one field, so the remaining
    // defaults must round trip too.
    estrangeira.colecaoPrazoVCE.push_back(PrazoVCEstrangeira{});
    estrangeira.colecaoPrazoVCE[0].ganhoCapital1Real = 99;
    pugi::xml_document d2;
    EXPECT_EQ(idaEVolta(FabricasXML::variacaoEstrangeira(), estrangeira, d2), estrangeira);

    Especie especie;
    especie.nomeMoeda = u"Dólar"_s;
    // The alienated quantity 250.5 keeps its fraction in this list.
    especie.colecaoCAE.push_back(CustoAlienacaoEspecie{.numeroItem = 1, .quantidadeAlienada = 250.5});
    pugi::xml_document d3;
    EXPECT_EQ(idaEVolta(FabricasXML::variacaoEspecie(), especie, d3), especie);

    // Values 1 to 5 keep the five totals apart, so a swap of two fields fails the equality.
    TransportesVariacaoCambial t{.isentoBens = 1, .impostoBens = 2, .exclusivoBens = 3, .impostoEspecie = 4,
                                 .exclusivoEspecie = 5};
    pugi::xml_document d4;
    EXPECT_EQ(idaEVolta(FabricasXML::transportesVC(), t, d4), t);
    // The written order matches the declared order of the fields.
    EXPECT_EQ(atributos(d4.document_element().first_child()),
              (std::vector<std::string>{"IsentoBens", "ImpostoBens", "ExclusivoBens", "ImpostoEspecie",
                                        "ExclusivoEspecie"}));
}

} // namespace
