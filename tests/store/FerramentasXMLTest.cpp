// pugixml helpers: local names, elements in the store's namespace, insertion after an anchor, the
// position of a parse error, the written form of a document.

#include "store/FerramentasXML.h"

#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

#include <string>
#include <vector>

using namespace FerramentasXML;

namespace {

constexpr const char* kNs = "http://www.tvl.gov.br/declaracao";

std::string xml(const pugi::xml_node& no) {
    std::ostringstream s;
    no.print(s, "", pugi::format_raw);
    return s.str();
}

pugi::xml_document documento(const char* texto) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(texto));
    return d;
}

} // namespace

TEST(FerramentasXML, ChildrenAreFoundByLocalName) {
    auto d = documento("<d:Declaracao xmlns:d='x'><d:Bens/><Dividas/><!--c--><x:Bens/></d:Declaracao>");
    const pugi::xml_node raiz = d.document_element();
    EXPECT_EQ(nomeLocal("d:Bens"), "Bens");
    EXPECT_EQ(nomeLocal("Bens"), "Bens");
    EXPECT_STREQ(filho(raiz, "Bens").name(), "d:Bens") << "the first one, whatever its prefix";
    EXPECT_STREQ(filho(raiz, "Dividas").name(), "Dividas");
    EXPECT_FALSE(filho(raiz, "Pagamentos"));
    EXPECT_FALSE(filho(raiz, "d:Bens")) << "a prefix is not part of the local name";
}

TEST(FerramentasXML, CreatedElementsLieInTheStoreNamespace) {
    // Default namespace already ours: nothing declared again.
    {
        pugi::xml_document d;
        pugi::xml_node raiz = iniciarDocumento(d, "Declaracao", kNs);
        pugi::xml_node bens = criarElemento(raiz, "Bens", kNs);
        criarElemento(bens, "Bem", kNs);
        EXPECT_EQ(xml(d), std::string("<Declaracao xmlns=\"") + kNs + "\"><Bens><Bem/></Bens></Declaracao>");
    }
    // A file written with a prefix: the new element declares the default namespace itself.
    {
        auto d = documento("<d:Declaracao xmlns:d='http://www.tvl.gov.br/declaracao'><d:Bens/></d:Declaracao>");
        pugi::xml_node novo = criarElemento(d.document_element(), "Dividas", kNs);
        EXPECT_STREQ(novo.attribute("xmlns").value(), kNs);
        pugi::xml_node item = criarElemento(novo, "Divida", kNs);
        EXPECT_FALSE(item.attribute("xmlns")) << "its children inherit it";
    }
    // Another default namespace in scope.
    {
        auto d = documento("<Declaracao xmlns='urn:outro'/>");
        EXPECT_STREQ(criarElemento(d.document_element(), "Bens", kNs).attribute("xmlns").value(), kNs);
    }
}

TEST(FerramentasXML, MissingSectionGoesRightAfterItsAnchorOrAtTheEnd) {
    auto d = documento("<R><A/><B/><C/></R>");
    pugi::xml_node raiz = d.document_element();
    criarDepoisDe(raiz, "X", kNs, "A");
    criarDepoisDe(raiz, "Y", kNs, "Ausente");
    criarDepoisDe(raiz, "Z", kNs, "C");
    std::vector<std::string> nomes;
    for (pugi::xml_node n : raiz.children()) {
        nomes.emplace_back(n.name());
    }
    EXPECT_EQ(nomes, (std::vector<std::string>{"A", "X", "B", "C", "Z", "Y"}));
    EXPECT_EQ(obterOuCriar(raiz, "B", kNs, "A"), filho(raiz, "B")) << "an existing section is kept";
}

TEST(FerramentasXML, PositionOfAnOffsetCountsLinesAndCharacters) {
    const QByteArray texto = QByteArrayLiteral("ab\ncd\r\nção\rx");
    struct Caso {
        std::ptrdiff_t deslocamento;
        int linha;
        int coluna;
    };
    const std::vector<Caso> casos = {
        {0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 2, 1}, {5, 2, 3}, {7, 3, 1},
        // "ção" is 5 bytes: the column counts its 3 characters
        {9, 3, 2}, {12, 3, 4}, {13, 4, 1}, {14, 4, 2}, {1000, 4, 2}, {-5, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.deslocamento);
        const Posicao p = posicaoNoTexto(texto, c.deslocamento);
        EXPECT_EQ(p.linha, c.linha);
        EXPECT_EQ(p.coluna, c.coluna);
    }
}

TEST(FerramentasXML, ParseErrorsGiveTheirLineAndColumn) {
    pugi::xml_document d;
    const auto r = analisar(d, QByteArrayLiteral("<?xml version=\"1.0\"?>\n<Declaracao>\n  <Bens>\n  </Bns>\n"));
    EXPECT_EQ(r.situacao, ResultadoCarga::Situacao::Corrompido);
    EXPECT_EQ(r.posicao.linha, 4);
    EXPECT_GE(r.posicao.coluna, 3);
    EXPECT_FALSE(d.document_element()) << "nothing of a broken text stays loaded";

    EXPECT_EQ(analisar(d, QByteArray()).situacao, ResultadoCarga::Situacao::Corrompido);
    EXPECT_TRUE(analisar(d, QByteArrayLiteral("<A/>")).ok());
    EXPECT_TRUE(analisar(d, QByteArrayLiteral("\xEF\xBB\xBF<A/>")).ok()) << "a byte-order mark is allowed";
    EXPECT_TRUE(temNomeLocal(d.document_element(), "A"));
}

TEST(FerramentasXML, LoadingChecksTheFileAndItsRoot) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("a.xml"));
    pugi::xml_document d;
    EXPECT_EQ(carregar(d, caminho, "Declaracao").situacao, ResultadoCarga::Situacao::NaoEncontrado);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Outro/>");
    f.close();
    EXPECT_EQ(carregar(d, caminho, "Declaracao").situacao, ResultadoCarga::Situacao::Ilegivel);
    EXPECT_TRUE(carregar(d, caminho, "Outro").ok());
    EXPECT_EQ(carregar(d, pasta.path(), "Outro").situacao, ResultadoCarga::Situacao::Ilegivel) << "a folder";
}

TEST(FerramentasXML, WrittenDocumentStartsWithTheUtf8DeclarationAndKeepsEveryText) {
    pugi::xml_document d;
    pugi::xml_node raiz = iniciarDocumento(d, "Declaracao", kNs);
    const QString textos[] = {
        QStringLiteral("Rua São João, nº 5"), QStringLiteral("a \"b\" <c> & 'd'"), QStringLiteral("linha\nnova\ttab"),
        QStringLiteral("  brancos  "), QStringLiteral("€ ŷ 中"),
    };
    pugi::xml_node el = criarElemento(raiz, "Bem", kNs);
    for (int i = 0; i < 5; ++i) {
        el.append_attribute(("a" + std::to_string(i)).c_str()).set_value(textos[i].toUtf8().constData());
    }
    const QByteArray bytes = serializar(d);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao"));

    pugi::xml_document lido;
    ASSERT_TRUE(analisar(lido, bytes).ok());
    const pugi::xml_node bem = filho(lido.document_element(), "Bem");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texto(bem, ("a" + std::to_string(i)).c_str()), textos[i]);
    }
    EXPECT_EQ(serializar(lido), bytes) << "reading and writing again gives the same bytes";
}
