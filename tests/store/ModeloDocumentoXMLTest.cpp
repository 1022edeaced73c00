// The list-store template with a ficha's own configuration (a section inside the rural section, the
// default blank rule), and the creation of missing rural sections.

#include "AmbienteRepositorio.h"

#include "model/FichaDividas.h"
#include "store/FabricasXML.h"
#include "store/ModeloDocumentoXML.h"
#include "store/RepositorioListaXML.h"

#include <algorithm>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

constexpr const char* kNs = "http://www.tvl.gov.br/declaracao";

std::vector<std::string> nomesDe(const char* texto, bool brasil, bool exterior) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(texto));
    pugi::xml_node raiz = d.document_element();
    if (brasil) {
        ModeloDocumentoXML::secaoRural(raiz, true, kNs);
    }
    if (exterior) {
        ModeloDocumentoXML::secaoRural(raiz, false, kNs);
    }
    return nomesFilhos(raiz);
}

} // namespace

TEST(ModeloDocumentoXML, MissingRuralSectionsGoAfterTheirAnchors) {
    EXPECT_EQ(nomesDe("<D><RendImpostoPago/><X/></D>", true, true),
              (std::vector<std::string>{"RendImpostoPago", "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR", "X"}));
    EXPECT_EQ(nomesDe("<D><X/></D>", true, false), (std::vector<std::string>{"X", "ATIVIDADERURAL_BRASIL"}));
    EXPECT_EQ(nomesDe("<D><ATIVIDADERURAL_BRASIL/><X/></D>", false, true),
              (std::vector<std::string>{"ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR", "X"}));
    EXPECT_EQ(nomesDe("<D><X/></D>", false, true), (std::vector<std::string>{"X", "ATIVIDADERURAL_EXTERIOR"}));
    // An existing section is used as it is.
    pugi::xml_document d;
    d.load_string("<D><ATIVIDADERURAL_BRASIL><IdsAR/></ATIVIDADERURAL_BRASIL></D>");
    EXPECT_EQ(nomesFilhos(ModeloDocumentoXML::secaoRural(d.document_element(), true, kNs)),
              (std::vector<std::string>{"IdsAR"}));
}

class SecaoConfigurada : public Ambiente {};

TEST_F(SecaoConfigurada, TemplateServesASectionInsideTheRuralSectionWithTheDefaultBlankRule) {
    criarDeclaracao(id(CpfA));
    // An existing file without its rural sections.
    QByteArray texto = ler(dec(CpfA));
    texto.truncate(texto.indexOf("  <ATIVIDADERURAL_BRASIL>"));
    texto.append("</Declaracao>\n");
    escrever(dec(CpfA), texto);

    auto rep = novoRepositorio();
    using Repositorio = RepositorioListaXML<FichaDividas>;
    Repositorio::Configuracao c;
    c.secao = u"DividasAR Brasil"_s;
    c.elementoSecao = "DividasAR";
    c.ancora = "BensAR";
    c.descritor = &FabricasXML::divida();
    c.omitirVazios = true; // blank: every field as a fresh entity has it
    c.pai = [](pugi::xml_document& d, const char* ns) {
        return ModeloDocumentoXML::secaoRural(d.document_element(), true, ns);
    };
    c.textos.salvarAntes = u"Salvar Dividas Rurais Brasil antes de Recuperar Dividas Rurais Brasil"_s;
    auto dividasAR = std::make_shared<Repositorio>(rep, c);

    auto d = std::make_shared<Divida>();
    d->setDiscriminacao(u"Custeio"_s);
    dividasAR->incluir(id(CpfA), d);
    dividasAR->incluir(id(CpfA), std::make_shared<Divida>());
    dividasAR->salvar(id(CpfA));

    pugi::xml_document doc;
    const pugi::xml_node raiz = raizDoArquivo(doc, dec(CpfA));
    const auto nomes = nomesFilhos(raiz);
    const auto pos = std::find(nomes.begin(), nomes.end(), "ATIVIDADERURAL_BRASIL");
    ASSERT_NE(pos, nomes.end());
    EXPECT_EQ(*(pos - 1), "RendImpostoPago");
    const pugi::xml_node secao = raiz.child("ATIVIDADERURAL_BRASIL").child("DividasAR");
    EXPECT_EQ(nomesFilhos(secao), (std::vector<std::string>{"Divida"})) << "the blank one is not written";
    EXPECT_STREQ(secao.first_child().attribute("Discriminacao").value(), "Custeio");
    EXPECT_EQ(dividasAR->recuperar(id(CpfA), Ordenacao::Arquivo)->quantidade(), 1);

    rep->fecharDeclaracao();
    EXPECT_EQ(erroDe([&] { dividasAR->salvar(id(CpfA)); }),
              u"Repositório XML - Salvar Dividas Rurais Brasil antes de Recuperar Dividas Rurais Brasil"_s);
}
