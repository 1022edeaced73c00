// The sections of the exempt and the exclusively-taxed income in the declaration file: a file written
// by hand is read field by field, the stores write the attributes in their order with one element
// per dependent right inside the section, each section lies where the file keeps it, and the stores'
// error texts.

#include "AmbienteRepositorio.h"

#include "store/SecoesXML.h"

#include <gtest/gtest.h>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// The element's attributes in file order, its namespace declaration left out.
std::vector<std::string> nomesAtributos(const pugi::xml_node& no) {
    std::vector<std::string> nomes;
    for (const pugi::xml_attribute a : no.attributes()) {
        // The prefix test drops the default declaration "xmlns" and any prefixed "xmlns:..." one.
        // The expected lists then hold only the record's own attributes.
        if (!std::string_view(a.name()).starts_with("xmlns")) {
            nomes.emplace_back(a.name());
        }
    }
    return nomes;
}

// Each test starts from a declaration created for CpfA. Where a test needs a particular file, it
// overwrites that file before making the store in rep.
class SecoesIsentosExclusivos : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
    }

    // Replaces the whole declaration file. arg fills both %1 placeholders with CpfA and %2 with
    // the sections, which land right after IdDeclaracao inside a root that carries a default
    // namespace declaration.
    void escreverDEC(const QString& secoes) {
        QFile f(dec(CpfA));
        // ASSERT_TRUE here ends only this helper on failure, so the test goes on to read whatever
        // file is left.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Declaracao xmlns=\"http://outro.exemplo/declaracao\">"
                               "<IdDeclaracao IDDeclaracao=\"%1\" CPF=\"%1\" Nome=\"Maria Exemplo\" Gerada=\"false\" "
                               "Retificadora=\" \" Completa=\"true\"/>%2</Declaracao>")
                    .arg(CpfA, secoes)
                    .toUtf8());
    }

    const IdDeclaracao a = id(CpfA);
    // SetUp leaves this empty. Each test makes it only after writing its file, so the store reads
    // the file as the test left it.
    std::shared_ptr<RepositorioZORBXML> rep;
};

TEST_F(SecoesIsentosExclusivos, HandWrittenFileIsReadFieldByField) {
    escreverDEC(QStringLiteral(
        "<RendimentosIsento IsentoDescricao=\"Bolsa de estudos\" IsentoLucros=\"1234,567\" IsentoIndenizacao=\"2\" "
        "IsentoPeculio=\"3\" IsentoAposentadoria=\"4\" IsentoPoupanca=\"5,5\" IsentoPensao=\"6\" "
        "IsentoPatrimonio=\"1.000\" IsentoOutros=\"8\" AvisoUnico=\"9\" AvisoMoeda=\"10\" AvisoPequeno=\"11\">"
        "<LucroIsentoDependente CPF=\"11144477735\" Rendimento=\"12,25\"/><Outro/>"
        "<LucroIsentoDependente CPF=\"\" Rendimento=\"13\"/></RendimentosIsento>"
        "<RendTribExclusiva RendAplicacoesFinanceiras=\"14,999\" Outros=\"-15\" DescricaoOutros=\"Prêmio\">"
        "<ExclusivosDependente CPF=\"52998224725\" Rendimento=\"16\"/></RendTribExclusiva>"));
    rep = novoRepositorio();

    const auto isentos = SecoesXML::criarEntidade<FichaRendIsentos>(rep)->recuperar(a);
    EXPECT_EQ(isentos->isentoDescricao(), u"Bolsa de estudos"_s);
    // Rounding 1234,567 would give 1234,57. The record drops the third decimal instead and keeps
    // 1234,56.
    EXPECT_EQ(isentos->isentoLucros(), 1234.56) << "cut to cents by the record";
    EXPECT_EQ(isentos->isentoIndenizacao(), 2);
    EXPECT_EQ(isentos->isentoPeculio(), 3);
    EXPECT_EQ(isentos->isentoAposentadoria(), 4);
    // The comma is the decimal separator, so "5,5" reads as 5.5.
    EXPECT_EQ(isentos->isentoPoupanca(), 5.5);
    EXPECT_EQ(isentos->isentoPensao(), 6);
    EXPECT_EQ(isentos->isentoPatrimonio(), 0) << "a thousands dot makes the number unreadable";
    EXPECT_EQ(isentos->isentoOutros(), 8);
    EXPECT_EQ(isentos->avisoUnico(), 9);
    EXPECT_EQ(isentos->avisoMoeda(), 10);
    EXPECT_EQ(isentos->avisoPequeno(), 11);
    // AvisoOutros is absent from the hand-written element, and the read yields zero rather than
    // failing.
    EXPECT_EQ(isentos->avisoOutros(), 0) << "missing";
    // Only LucroIsentoDependente children become rows, in file order. The Outro element between
    // them is skipped, and the empty CPF reads as a null QString.
    EXPECT_EQ(isentos->lucroIsentoDependente(),
              RendimentosDependentes({RendimentoDependente(u"11144477735"_s, 12.25), RendimentoDependente(QString(), 13)}));

    const auto exclusiva = SecoesXML::criarEntidade<FichaRendTribExclusiva>(rep)->recuperar(a);
    // Unlike IsentoLucros above, this field is not cut to cents, so 14,999 stays 14.999.
    EXPECT_EQ(exclusiva->rendAplicacoesFinanceiras(), 14.999) << "kept as given, for the check to report";
    // A negative amount is read with its sign.
    EXPECT_EQ(exclusiva->outros(), -15);
    EXPECT_EQ(exclusiva->descricaoOutros(), u"Prêmio"_s);
    EXPECT_EQ(exclusiva->exclusivosDependente(), RendimentosDependentes({RendimentoDependente(u"52998224725"_s, 16)}));
}

TEST_F(SecoesIsentosExclusivos, WhatTheStoresWriteIsReadBackAndLiesInItsPlace) {
    // A file without either section: each is created after its anchor.
    escreverDEC(QStringLiteral("<RendsPJ/><RendsPF/><Dependentes/>"));
    rep = novoRepositorio();
    auto isentos = SecoesXML::criarEntidade<FichaRendIsentos>(rep);
    auto exclusiva = SecoesXML::criarEntidade<FichaRendTribExclusiva>(rep);
    // i refers to the record the store returned. The setters change what salvar writes, and i is
    // compared whole with a fresh read at the end.
    RendIsentosNaoTributaveis& i = *isentos->recuperar(a);
    i.setIsentoDescricao(u"Bolsa"_s);
    i.setIsentoLucros(1000.5);
    i.setAvisoOutros(3);
    i.setLucroIsentoDependente({RendimentoDependente(u"11144477735"_s, 12.25)});
    isentos->salvar(a);
    RendTribExclusiva& e = *exclusiva->recuperar(a);
    e.setRendAplicacoesFinanceiras(300.25);
    e.setDescricaoOutros(u"Prêmio"_s);
    e.setExclusivosDependente({RendimentoDependente(u"52998224725"_s, 7), RendimentoDependente(u"11144477735"_s, 8)});
    exclusiva->salvar(a);
    // Saved again: the section is replaced where it lies.
    isentos->salvar(a);

    pugi::xml_document doc;
    const pugi::xml_node raiz = apoio::raizDoArquivo(doc, dec(CpfA));
    const auto nomes = apoio::nomesFilhos(raiz);
    // RendimentosIsento and RendTribExclusiva sit between RendsPF and Dependentes, each appearing
    // once despite the second save. The two rural sections, absent from the written file, are
    // expected at the end.
    EXPECT_EQ(nomes, (std::vector<std::string>{"IdDeclaracao", "RendsPJ", "RendsPF", "RendimentosIsento",
                                               "RendTribExclusiva", "Dependentes", "ATIVIDADERURAL_BRASIL",
                                               "ATIVIDADERURAL_EXTERIOR"}));

    const pugi::xml_node elIsentos = FerramentasXML::filho(raiz, "RendimentosIsento");
    // All thirteen attributes are written in this fixed order, including those never set, with
    // AvisoOutros last.
    EXPECT_EQ(nomesAtributos(elIsentos),
              (std::vector<std::string>{"IsentoDescricao", "IsentoLucros", "IsentoIndenizacao", "IsentoPeculio",
                                        "IsentoAposentadoria", "IsentoPoupanca", "IsentoPensao", "IsentoPatrimonio",
                                        "IsentoOutros", "AvisoUnico", "AvisoMoeda", "AvisoPequeno", "AvisoOutros"}));
    // Numbers are written with a decimal comma and no trailing zeros, and an unset amount is
    // written as "0".
    EXPECT_STREQ(elIsentos.attribute("IsentoLucros").value(), "1000,5");
    EXPECT_STREQ(elIsentos.attribute("IsentoPeculio").value(), "0");
    // Each dependent is one LucroIsentoDependente element directly inside the section, with no
    // wrapping element.
    EXPECT_EQ(apoio::nomesFilhos(elIsentos), std::vector<std::string>{"LucroIsentoDependente"});
    const pugi::xml_node depIsento = FerramentasXML::filho(elIsentos, "LucroIsentoDependente");
    EXPECT_EQ(nomesAtributos(depIsento), (std::vector<std::string>{"CPF", "Rendimento"}));
    EXPECT_STREQ(depIsento.attribute("Rendimento").value(), "12,25");

    const pugi::xml_node elExclusiva = FerramentasXML::filho(raiz, "RendTribExclusiva");
    // Outros is written even though it was never set.
    EXPECT_EQ(nomesAtributos(elExclusiva),
              (std::vector<std::string>{"RendAplicacoesFinanceiras", "Outros", "DescricaoOutros"}));
    // Two dependents give two elements, in the order they were set.
    EXPECT_EQ(apoio::nomesFilhos(elExclusiva),
              (std::vector<std::string>{"ExclusivosDependente", "ExclusivosDependente"}));

    // A new store reads the same.
    rep = novoRepositorio();
    // The records are compared whole, so every field must come back equal, not only the ones
    // checked above.
    EXPECT_EQ(*SecoesXML::criarEntidade<FichaRendIsentos>(rep)->recuperar(a), i);
    EXPECT_EQ(*SecoesXML::criarEntidade<FichaRendTribExclusiva>(rep)->recuperar(a), e);
}

TEST_F(SecoesIsentosExclusivos, ErrorTextsOfTheStores) {
    rep = novoRepositorio();
    auto isentos = SecoesXML::criarEntidade<FichaRendIsentos>(rep);
    auto exclusiva = SecoesXML::criarEntidade<FichaRendTribExclusiva>(rep);
    // No recuperar has run for a, so salvar fails. erroDe gives the error text of the call.
    EXPECT_EQ(erroDe([&] { isentos->salvar(a); }),
              u"Repositório XML - Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar Rendimentos "
              u"Isentos e não Tributáveis"_s);
    EXPECT_EQ(erroDe([&] { exclusiva->salvar(a); }),
              u"Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar Rendimentos "
              u"Sujeitos à Tributação Exclusiva"_s);
    // These texts come from the sections' static descriptions and need no store.
    EXPECT_EQ(SecoesXML::entidade<FichaRendIsentos>().textos.salvando,
              u"Erro salvando Rendimentos Isentos e não Tributáveis"_s);
    EXPECT_EQ(SecoesXML::entidade<FichaRendTribExclusiva>().textos.salvando,
              u"Erro salvando Rendimentos Sujeitos à Tributação Exclusiva"_s);
    // Once the repository is released, recuperar on the stores made from it fails with the
    // cache-loading text.
    rep.reset();
    EXPECT_EQ(erroDe([&] { isentos->recuperar(a); }),
              u"Repositório XML - Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis"_s);
    EXPECT_EQ(erroDe([&] { exclusiva->recuperar(a); }),
              u"Repositório XML - Erro recuperando cache local de Rendimentos Sujeitos à Tributação Exclusiva"_s);
}

} // namespace
