// Entity mappings: the written attributes, round trips (write, read, write gives the same XML) and
// the reading of bad or missing values field by field.

#include "store/FabricasXML.h"

#include "model/DeclaracaoSimplificada.h"
#include "store/FerramentasXML.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Namespace for the root built by FerramentasXML::iniciarDocumento and for every descriptor write.
constexpr const char* kNs = "http://www.tvl.gov.br/declaracao";

// format_raw prints with no indentation or newlines, so whole elements can be compared as exact
// strings.
std::string xml(const pugi::xml_node& no) {
    std::ostringstream s;
    no.print(s, "", pugi::format_raw);
    return s.str();
}

// The entity written under a fresh root.
template <class T>
std::string escrito(const DescritorXML<T>& d, const T& entidade) {
    // The document is local; the function returns the text, not a node, so nothing refers to the
    // document after it is gone.
    pugi::xml_document doc;
    pugi::xml_node raiz = FerramentasXML::iniciarDocumento(doc, "R", kNs);
    return xml(d.escrever(entidade, raiz, kNs));
}

// Writes the entity, reads it into a fresh one, writes that: both texts must be equal.
template <class T, class Fresca>
std::string idaEVolta(const DescritorXML<T>& d, const T& entidade, Fresca fresca) {
    // Returns the first written text so callers can also compare it with an exact expected string.
    pugi::xml_document doc;
    pugi::xml_node raiz = FerramentasXML::iniciarDocumento(doc, "R", kNs);
    const pugi::xml_node el = d.escrever(entidade, raiz, kNs);
    // fresca builds the empty target, e.g. novo<Contribuinte>, so a type whose constructor needs
    // arguments can also be tested.
    auto lida = fresca();
    d.ler(*lida, el);
    const std::string primeiro = xml(el);
    // Writing the read entity again must give byte-identical XML; a field that is read differently
    // from how it is written changes the text.
    EXPECT_EQ(escrito(d, *lida), primeiro);
    // Also compares through the descriptor's igual, which catches mismatches the text comparison
    // alone does not show.
    EXPECT_TRUE(d.igual(*lida, entidade));
    return primeiro;
}

template <class T>
std::shared_ptr<T> novo() {
    return std::make_shared<T>();
}

// Parses a hand-written element whose values the entity cannot produce, such as bad numbers or odd
// flag spellings.
pugi::xml_node elemento(pugi::xml_document& doc, const char* texto) {
    EXPECT_TRUE(doc.load_string(texto));
    return doc.document_element();
}

} // namespace

TEST(FabricasXML, IdDeclaracaoAttributesAndRoundTrip) {
    IdDeclaracao id(QStringLiteral("12345678909"));
    // Written back as "12345678909": the CPF attribute holds digits only.
    id.setCPF(QStringLiteral("123.456.789-09"));
    id.setNome(QStringLiteral("José da Silva"));
    id.setGerada(true);
    id.setRetificadora(RespostaSN::Nao);
    id.setCompleta(false);
    // Booleans are written as "true"/"false" and RespostaSN::Nao as "N".
    EXPECT_EQ(idaEVolta(FabricasXML::idDeclaracao(), id, novo<IdDeclaracao>),
              "<IdDeclaracao IDDeclaracao=\"12345678909\" CPF=\"12345678909\" Nome=\"José da Silva\" "
              "Gerada=\"true\" Retificadora=\"N\" Completa=\"false\"/>");
    // An unanswered yes/no is written as a single space.
    id.setRetificadora(RespostaSN::NaoRespondida);
    EXPECT_NE(idaEVolta(FabricasXML::idDeclaracao(), id, novo<IdDeclaracao>).find("Retificadora=\" \""),
              std::string::npos);
}

TEST(FabricasXML, IdDeclaracaoReadingRules) {
    pugi::xml_document doc;
    // "True" with a capital T is not true; "v" answers yes; a missing IDDeclaracao gives no identity.
    auto id = FabricasXML::lerIdDeclaracao(elemento(
        doc, "<IdDeclaracao IDDeclaracao='1' Gerada='True' Completa='true' Retificadora='v'/>"));
    ASSERT_TRUE(id);
    EXPECT_FALSE(id->gerada());
    EXPECT_TRUE(id->completa());
    EXPECT_EQ(id->retificadora(), RespostaSN::Sim);
    EXPECT_EQ(id->nome(), QString()) << "a missing attribute is an empty text";

    // An unknown answer such as 'x' reads as not answered.
    id = FabricasXML::lerIdDeclaracao(elemento(doc, "<IdDeclaracao IDDeclaracao='1' Retificadora='x'/>"));
    EXPECT_EQ(id->retificadora(), RespostaSN::NaoRespondida);
    EXPECT_FALSE(id->completa()) << "a missing flag is not exactly \"true\"";

    // Without IDDeclaracao the result is empty even though other attributes are present.
    EXPECT_FALSE(FabricasXML::lerIdDeclaracao(elemento(doc, "<IdDeclaracao CPF='12345678909'/>")));
    // A null node also gives an empty result.
    EXPECT_FALSE(FabricasXML::lerIdDeclaracao(pugi::xml_node()));
}

TEST(FabricasXML, DadosDeclaracaoOfBothModels) {
    auto id = std::make_shared<IdDeclaracao>(QStringLiteral("12345678909"));
    DeclaracaoCompleta completa(id);
    completa.setDeclaracaoConjunta(RespostaSN::Sim);
    completa.setMudancaEndereco(RespostaSN::Nao);
    completa.setNumeroQuotas(6);
    completa.setNumeroReciboDeclaracaoAnterior(QStringLiteral("1234567890"));
    completa.informacoesBancarias().setCodigoBanco(QStringLiteral("001"));
    completa.informacoesBancarias().setCodigoAgencia(QStringLiteral("1234"));
    completa.informacoesBancarias().setDVAgencia(QStringLiteral("5"));
    completa.informacoesBancarias().setContaCorrente(QStringLiteral("987654"));
    completa.informacoesBancarias().setDVContaCorrente(QStringLiteral("X"));
    completa.setInstrucaoDependentes(2);
    completa.setInstrucaoAlimentandos(1);
    completa.setImpostoPagoExterior(1234.5);
    completa.setImpostoComplementar(0.01);

    pugi::xml_document doc;
    pugi::xml_node raiz = FerramentasXML::iniciarDocumento(doc, "R", kNs);
    // Amounts use a decimal comma with no trailing zeros: 1234.5 gives "1234,5" and 0.01 gives
    // "0,01".
    const pugi::xml_node el = FabricasXML::escreverDadosDeclaracao(completa, raiz, kNs);
    const std::string esperado =
        "<DadosDeclaracao DeclaracaoConjunta=\"S\" MudancaEndereco=\"N\" NumeroQuotas=\"6\" "
        "NumeroReciboDeclaracaoAnterior=\"1234567890\">"
        "<InformacoesBancarias CodigoBanco=\"001\" CodigoAgencia=\"1234\" DVAgencia=\"5\" ContaCorrente=\"987654\" "
        "DVContaCorrente=\"X\"/>"
        "<Completa InstrucaoDependentes=\"2\" InstrucaoAlimentandos=\"1\" ImpostoPagoExterior=\"1234,5\" "
        "ImpostoComplementar=\"0,01\"/></DadosDeclaracao>";
    EXPECT_EQ(xml(el), esperado);

    DeclaracaoCompleta lida(id);
    // Read into a second complete model and written again; the text must match the expected string
    // exactly.
    FabricasXML::lerDadosDeclaracao(lida, el);
    pugi::xml_document doc2;
    pugi::xml_node raiz2 = FerramentasXML::iniciarDocumento(doc2, "R", kNs);
    EXPECT_EQ(xml(FabricasXML::escreverDadosDeclaracao(lida, raiz2, kNs)), esperado);

    // The simplified model writes no Completa child and ignores one when reading.
    DeclaracaoSimplificada simplificada(id);
    // The same element, which contains a Completa child, is read into the simplified model; the
    // shared fields are still filled.
    FabricasXML::lerDadosDeclaracao(simplificada, el);
    EXPECT_EQ(simplificada.numeroQuotas(), 6);
    EXPECT_EQ(simplificada.informacoesBancarias(), completa.informacoesBancarias());
    const std::string s = xml(FabricasXML::escreverDadosDeclaracao(simplificada, raiz2, kNs));
    EXPECT_EQ(s.find("Completa"), std::string::npos);
}

TEST(FabricasXML, ContribuinteWithTableRowsAddressAndSpouse) {
    Contribuinte c;
    // 29 February 1960 is a real date because 1960 is a leap year, so it is written as
    // "29/02/1960".
    c.setDataNascimento(QDate(1960, 2, 29));
    c.setTituloEleitoral(QStringLiteral("0012345678901"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QStringLiteral("Empregado de empresa")));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QStringLiteral("Engenheiro")));
    Endereco& e = c.endereco();
    e.setTipoEndereco(Endereco::Brasil);
    e.setLogradouro(QStringLiteral("Rua das Acácias"));
    e.setNumero(QStringLiteral("12"));
    e.setComplemento(QStringLiteral("apto 3"));
    e.setBairro(QStringLiteral("Centro"));
    e.setCEP(QStringLiteral("70000000"));
    e.setCidade(QStringLiteral("Brasília"));
    e.setDDDFone(QStringLiteral("061"));
    e.setNumeroFone(QStringLiteral("33334444"));
    e.setDDDFax(QStringLiteral("061"));
    e.setNumeroFax(QStringLiteral("33335555"));
    e.setEmail(QStringLiteral("jose@exemplo.org"));
    e.setUF(ElementoTabela(QStringLiteral("DF"), QStringLiteral("Distrito Federal")));
    Conjuge& cj = *c.conjuge();
    cj.setCPF(QStringLiteral("11144477735"));
    cj.setBaseCalculo(25000.75);
    cj.setImpostoRetidoFonte(1500);
    cj.setCarneLeao(10.1);
    cj.setRendIsentos(0.5);
    // 99999999999.99 is still written in plain decimal form, unlike the 1E20 of the debt below.
    cj.setRendTribExclusiva(99999999999.99);
    cj.setBensComunsInformados(RespostaSN::Sim);
    cj.setEhSimplificada(RespostaSN::Nao);

    // The address writes ContactarViaEmail, CodigoExterior and TipoEndereco even though they were
    // not set, with TipoEndereco last.
    const std::string texto = idaEVolta(FabricasXML::contribuinte(), c, novo<Contribuinte>);
    EXPECT_EQ(texto,
              "<Contribuinte DataNascimento=\"29/02/1960\" TituloEleitoral=\"0012345678901\">"
              "<NaturezaOcupacao Codigo=\"11\" Descricao=\"Empregado de empresa\"/>"
              "<OcupacaoPrincipal Codigo=\"212\" Descricao=\"Engenheiro\"/>"
              "<Endereco Logradouro=\"Rua das Acácias\" Numero=\"12\" Complemento=\"apto 3\" Bairro=\"Centro\" "
              "CEP=\"70000000\" Cidade=\"Brasília\" DDDFone=\"061\" NumeroFone=\"33334444\" DDDFax=\"061\" "
              "NumeroFax=\"33335555\" Email=\"jose@exemplo.org\" ContactarViaEmail=\"false\" CodigoExterior=\"\" "
              "TipoEndereco=\"0\"><UF Codigo=\"DF\" Descricao=\"Distrito Federal\"/></Endereco>"
              "<Conjuge CPF=\"11144477735\" BaseCalculo=\"25000,75\" ImpostoRetidoFonte=\"1500\" CarneLeao=\"10,1\" "
              "RendIsentos=\"0,5\" RendTribExclusiva=\"99999999999,99\" BensComunsInformados=\"S\" "
              "EhSimplificada=\"N\"/></Contribuinte>");

    // An empty taxpayer: the empty date is an empty text, the rows are empty.
    EXPECT_EQ(idaEVolta(FabricasXML::contribuinte(), Contribuinte(), novo<Contribuinte>)
                  .find("<Contribuinte DataNascimento=\"\" TituloEleitoral=\"\"><NaturezaOcupacao Codigo=\"\" "
                        "Descricao=\"\"/>"),
              0u);
}

TEST(FabricasXML, AddressAbroadKeepsItsLongCepWhateverTheAttributeOrder) {
    // TipoEndereco is written last but read first: the 13-character CEP of an address abroad survives.
    Endereco e;
    e.setTipoEndereco(Endereco::Exterior);
    e.setCEP(QStringLiteral("SW1A 1AA-1234"));
    e.setCodigoExterior(QStringLiteral("123"));
    idaEVolta(FabricasXML::endereco(), e, novo<Endereco>);

    pugi::xml_document doc;
    Endereco lido;
    // With TipoEndereco 1 all 13 characters of the CEP are kept.
    FabricasXML::endereco().ler(lido, elemento(doc, "<Endereco CEP='1234567890123' TipoEndereco='1'/>"));
    EXPECT_EQ(lido.cep(), QStringLiteral("1234567890123"));
    // The same CEP with TipoEndereco 0 keeps only its first 8 characters, "12345678"; reusing lido
    // shows the second read overwrites the first.
    FabricasXML::endereco().ler(lido, elemento(doc, "<Endereco CEP='1234567890123' TipoEndereco='0'/>"));
    EXPECT_EQ(lido.cep(), QStringLiteral("12345678"));
}

TEST(FabricasXML, BemAndDividaAttributesAndRoundTrip) {
    Bem b;
    b.setDiscriminacao(QStringLiteral("Apartamento na Rua X, 100"));
    b.setCodigo(QStringLiteral("11"));
    b.setLocalizacao(Bem::Exterior);
    b.setCodigoPais(249);
    b.setValorAnoAnterior(150000);
    // Very small values are written in exponent form: -0.000001 gives "-1E-6".
    b.setValorAnoAtual(-0.000001);
    EXPECT_EQ(idaEVolta(FabricasXML::bem(), b, novo<Bem>),
              "<Bem Discriminacao=\"Apartamento na Rua X, 100\" Codigo=\"11\" Localizacao=\"1\" CodigoPais=\"249\" "
              "ValorAnoAnterior=\"150000\" ValorAnoAtual=\"-1E-6\"/>");

    Divida d;
    d.setDiscriminacao(QStringLiteral("Banco Y, financiamento"));
    d.setCodigo(QStringLiteral("13"));
    // Very large values are also written in exponent form: 1e20 gives "1E20", while 12.34 gives
    // "12,34".
    d.setValorAnoAnterior(1e20);
    d.setValorAnoAtual(12.34);
    EXPECT_EQ(idaEVolta(FabricasXML::divida(), d, novo<Divida>),
              "<Divida Discriminacao=\"Banco Y, financiamento\" Codigo=\"13\" ValorAnoAnterior=\"1E20\" "
              "ValorAnoAtual=\"12,34\"/>");
}

TEST(FabricasXML, PagamentoAttributesInOrderAndRoundTrip) {
    Pagamento p(QStringLiteral("11144477735"));
    // & and the double quotes must come out escaped as &amp; and &quot;.
    p.setNome(QStringLiteral("Clínica & Filhos \"Saúde\""));
    p.setCodigo(QStringLiteral("03"));
    p.setNIBeneficiario(QStringLiteral("11.222.333/0001-81"));
    p.setValorPago(1234.5);
    p.setValorDedutivel(0.25);
    // The constructor's argument has no attribute here, and NIBeneficiario is written with digits
    // only.
    EXPECT_EQ(idaEVolta(FabricasXML::pagamento(), p, novo<Pagamento>),
              "<Pagamento Nome=\"Clínica &amp; Filhos &quot;Saúde&quot;\" Codigo=\"03\" NIBeneficiario=\"11222333000181\" "
              "ValorPago=\"1234,5\" ValorDedutivel=\"0,25\"/>");
}

TEST(FabricasXML, BadValuesAreReadFieldByField) {
    pugi::xml_document doc;
    Bem b;
    b.setLocalizacao(Bem::Exterior); // stays: "x" is not an integer
    FabricasXML::bem().ler(b, elemento(doc, "<Bem Codigo='21' Localizacao='x' CodigoPais='1,5' "
                                            "ValorAnoAnterior='1.234,56' ValorAnoAtual='1234,56'/>"));
    EXPECT_EQ(b.codigo(), QStringLiteral("21"));
    EXPECT_EQ(b.localizacao(), Bem::Exterior);
    // '1,5' is not an integer, so CodigoPais reads as 0.
    EXPECT_EQ(b.codigoPais(), 0);
    EXPECT_EQ(b.valorAnoAnterior(), 0.0) << "a thousands separator makes the value unreadable";
    EXPECT_EQ(b.valorAnoAtual(), 1234.56) << "the next value is still read";
    // Discriminacao is absent, so it reads as an empty text.
    EXPECT_EQ(b.discriminacao(), QString());

    Contribuinte c;
    // 31/02/1960 does not exist as a date, while TituloEleitoral and CarneLeao beside it are
    // valid.
    FabricasXML::contribuinte().ler(c, elemento(doc, "<Contribuinte DataNascimento='31/02/1960' TituloEleitoral='9'>"
                                                     "<Conjuge BaseCalculo='abc' CarneLeao='5'/></Contribuinte>"));
    EXPECT_EQ(c.dataNascimento(), DataNula()) << "an unreadable date is empty";
    EXPECT_EQ(c.tituloEleitoral(), QStringLiteral("9"));
    // 'abc' reads as 0.0, while CarneLeao='5' in the same element still reads as 5.0.
    EXPECT_EQ(c.conjuge()->baseCalculo(), 0.0);
    EXPECT_EQ(c.conjuge()->carneLeao(), 5.0);
    EXPECT_EQ(c.endereco().logradouro(), QString()) << "a missing child leaves a blank record";
}

TEST(FabricasXML, DateKeptAsTextIsWrittenOnlyWhenItIsADate) {
    struct ComData {
        QString data;
    };
    // Element name ComData; the date is kept as a QString and the mapping decides which texts
    // count as dates.
    DescritorXML<ComData> d("ComData");
    d.dataTexto("Data", &ComData::data, [](ComData& c, const QString& t) { c.data = t; });
    // Each case pairs a stored text with the attribute expected: real dates are written as stored,
    // placeholders, impossible dates and empty text are written as empty.
    const std::vector<std::pair<QString, std::string>> casos = {
        {QStringLiteral("07/03/2002"), "07/03/2002"},
        {QStringLiteral("7/3/2002"), "7/3/2002"},
        {QStringLiteral("__/__/____"), ""},
        {QStringLiteral("31/02/2002"), ""},
        {QString(), ""},
    };
    for (const auto& [valor, atributo] : casos) {
        SCOPED_TRACE(valor.toStdString());
        pugi::xml_document doc;
        pugi::xml_node raiz = FerramentasXML::iniciarDocumento(doc, "R", kNs);
        const pugi::xml_node el = d.escrever(ComData{valor}, raiz, kNs);
        EXPECT_EQ(std::string(el.attribute("Data").value()), atributo);
        // Starts at "x" so the test shows that an empty attribute clears the field instead of
        // leaving the old value.
        ComData lido{QStringLiteral("x")};
        d.ler(lido, el);
        // A written date reads back padded: both "07/03/2002" and "7/3/2002" give "07/03/2002"; an
        // empty attribute gives an empty text.
        EXPECT_EQ(lido.data, atributo.empty() ? QString() : QStringLiteral("07/03/2002"));
    }
}
