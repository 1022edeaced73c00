// The sections of the income, dependents and estate fichas in the declaration file: a file written by
// hand is read field by field, what the stores write is read back equal, and each section lies where
// the file keeps it.

#include "AmbienteRepositorio.h"

#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "store/SecoesXML.h"

#include <gtest/gtest.h>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// SetUp creates the declaration for CpfA, and a test may then overwrite its file. rep is made only
// afterwards, so the store reads the file as written.
class SecoesRendimentos : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
    }

    // The declaration file replaced by the given sections after its identity.
    void escreverDEC(const QString& secoes) {
        QFile f(dec(CpfA));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Declaracao xmlns=\"http://outro.exemplo/declaracao\">"
                               "<IdDeclaracao IDDeclaracao=\"%1\" CPF=\"%1\" Nome=\"Maria Exemplo\" Gerada=\"false\" "
                               "Retificadora=\" \" Completa=\"true\"/>%2</Declaracao>")
                    .arg(CpfA, secoes)
                    .toUtf8());
    }

    // Each section read once by a store of its own over rep (the store's cache-owner table has one
    // entry per section, as the program has one store per section).
    template <class D> auto lista() { return SecoesXML::criarLista<D>(rep)->recuperar(a, Ordenacao::Arquivo); }
    template <class D> auto entidade() { return SecoesXML::criarEntidade<D>(rep)->recuperar(a); }

    const IdDeclaracao a = id(CpfA);
    std::shared_ptr<RepositorioZORBXML> rep;
};

TEST_F(SecoesRendimentos, HandWrittenFileIsReadFieldByField) {
    // The file mixes several cases: a holder PJ row and a dependent PJ row, two rows for March,
    // one row with an unreadable month, an Inventariante, an empty Procurador, and RendImpostoPago
    // dependents wrapped in IsentosDependente and ExclusivosDependente.
    escreverDEC(QStringLiteral(
        "<RendsPJ><Titular><RendPJ CGCCPF=\"11.222.333/0001-81\" NomeFontePagadora=\"Empresa A\" RedimentoPJ=\"1234,5\" "
        "ImpostoRetidoFonte=\"100,25\" DecimoTerceiro=\"3000\" PrevidenciaOficial=\"1.000\" EhDependente=\"true\"/>"
        "</Titular><Dependente><RendPJ CGCCPF=\"11144477735\" RedimentoPJ=\"7\" CpfBeneficiario=\"529.982.247-25\"/>"
        "</Dependente></RendsPJ>"
        "<RendsPF><RendimentoPFExterior Mes=\"3\" RendPF=\"10\" RendExterior=\"20\" PrevidenciaOficial=\"30\" "
        "DeducaoDependentes=\"212\" PensaoAlimenticia=\"40\" LivroCaixa=\"50\" CarneLeao=\"1E-6\"/>"
        "<RendimentoPFExterior Mes=\"3\" RendPF=\"99\"/><RendimentoPFExterior Mes=\"x\" RendPF=\"98\"/></RendsPF>"
        "<Inventariante CPFInventariante=\"111.444.777-35\" NomeInventariante=\"José Silva\" EndInventariante=\"Rua A, 1\"/>"
        "<Procurador/>"
        "<RendImpostoPago RendTribPFImpPago=\"1,5\" ImpComplementarPFImpPago=\"2\" RendTribIsenNTribPFImpPago=\"3\" "
        "RendTribExclPFImpPago=\"4\" RendTribExcl13Titular=\"5\" RendTribExcl13Dependentes=\"6\">"
        "<IsentosDependente><RendDependente CPF=\"11144477735\" Rendimento=\"7,25\"/><Outro/></IsentosDependente>"
        "<ExclusivosDependente><RendDependente CPF=\"52998224725\" Rendimento=\"8\"/>"
        "<RendDependente CPF=\"\" Rendimento=\"9\"/></ExclusivosDependente></RendImpostoPago>"));
    rep = novoRepositorio();

    // Ordenacao::Arquivo keeps the rows in file order.
    const auto titular = lista<FichaRendPJTitular>();
    ASSERT_EQ(titular->quantidade(), 1);
    const RendPJ& t = *titular->primeiro();
    // Punctuation is stripped from the CNPJ on reading, so "11.222.333/0001-81" becomes
    // "11222333000181".
    EXPECT_EQ(t.cgccpf(), u"11222333000181"_s);
    EXPECT_EQ(t.nomeFontePagadora(), u"Empresa A"_s);
    // The accessor spells RedimentoPJ as the attribute does. "1234,5" is read with its decimal
    // comma.
    EXPECT_EQ(t.redimentoPJ(), 1234.5);
    EXPECT_EQ(t.impostoRetidoFonte(), 100.25);
    EXPECT_EQ(t.decimoTerceiro(), 3000);
    EXPECT_EQ(t.previdenciaOficial(), 0) << "a thousands dot makes the number unreadable";
    EXPECT_FALSE(t.ehDependente()) << "the holder's section decides the kind";
    const auto dependentes = lista<FichaRendPJDependentes>();
    ASSERT_EQ(dependentes->quantidade(), 1);
    // The Dependente group's row has no EhDependente attribute, yet it still reads as a
    // dependent's row.
    EXPECT_TRUE(dependentes->primeiro()->ehDependente());
    // CpfBeneficiario loses its punctuation too, so "529.982.247-25" becomes "52998224725".
    EXPECT_EQ(dependentes->primeiro()->cpfBeneficiario(), u"52998224725"_s);
    // A missing text attribute reads as a null QString.
    EXPECT_EQ(dependentes->primeiro()->nomeFontePagadora(), QString());

    const auto meses = lista<FichaRendPF>();
    // The monthly list has twelve rows, one per month, whatever rows the file holds.
    ASSERT_EQ(meses->quantidade(), 12);
    const auto marco = TabelaMensal::linhaDoMes(*meses, 3);
    // rendPF is 10, not 99. Of the two rows for month 3, the first one read is kept, and the row
    // with Mes="x" goes to no month.
    EXPECT_EQ(marco->rendPF(), 10);
    EXPECT_EQ(marco->rendExterior(), 20);
    EXPECT_EQ(marco->previdenciaOficial(), 30);
    EXPECT_EQ(marco->deducaoDependentes(), 212);
    EXPECT_EQ(marco->pensaoAlimenticia(), 40);
    EXPECT_EQ(marco->livroCaixa(), 50);
    // Exponent notation is accepted, so "1E-6" reads as 1e-6.
    EXPECT_EQ(marco->carneLeao(), 1e-6);
    // A month without a row in the file reads as not filled.
    EXPECT_FALSE(TabelaMensal::linhaDoMes(*meses, 1)->preenchido());

    const auto inventariante = entidade<FichaInventariante>();
    // The inventariante's CPF is stripped of punctuation like the other CPFs.
    EXPECT_EQ(inventariante->cpfInventariante(), u"11144477735"_s);
    EXPECT_EQ(inventariante->nomeInventariante(), u"José Silva"_s);
    EXPECT_EQ(inventariante->endInventariante(), u"Rua A, 1"_s);

    const auto outros = entidade<FichaRendImpostoPago>();
    EXPECT_EQ(outros->rendTribPFImpPago(), 1.5);
    EXPECT_EQ(outros->impComplementarPFImpPago(), 2);
    EXPECT_EQ(outros->rendTribIsenNTribPFImpPago(), 3);
    EXPECT_EQ(outros->rendTribExclPFImpPago(), 4);
    EXPECT_EQ(outros->rendTribExcl13Titular(), 5);
    EXPECT_EQ(outros->rendTribExcl13Dependentes(), 6);
    // Only RendDependente elements inside the wrapper become rows; the Outro element is skipped.
    EXPECT_EQ(outros->isentosDependente(), RendimentosDependentes({RendimentoDependente(u"11144477735"_s, 7.25)}));
    // An empty CPF reads as a null QString, and the rows keep file order.
    EXPECT_EQ(outros->exclusivosDependente(),
              RendimentosDependentes({RendimentoDependente(u"52998224725"_s, 8), RendimentoDependente(QString(), 9)}));
}

TEST_F(SecoesRendimentos, WhatTheStoresWriteIsReadBackAndLiesInItsPlace) {
    // This test starts from the file SetUp created, with no hand-written sections.
    rep = novoRepositorio();
    auto titular = SecoesXML::criarLista<FichaRendPJTitular>(rep);
    auto dependentes = SecoesXML::criarLista<FichaRendPJDependentes>(rep);
    auto meses = SecoesXML::criarLista<FichaRendPF>(rep);
    auto inventariante = SecoesXML::criarEntidade<FichaInventariante>(rep);
    auto outros = SecoesXML::criarEntidade<FichaRendImpostoPago>(rep);

    // The list is recovered before incluir and salvar. Without that the store refuses, as the
    // guard test below shows.
    titular->recuperar(a, Ordenacao::Arquivo);
    auto r = std::make_shared<RendPJ>();
    r->setCGCCPF(u"11222333000181"_s);
    r->setRedimentoPJ(10.5);
    titular->incluir(a, r);
    titular->incluir(a, std::make_shared<RendPJ>()); // blank: not written
    titular->salvar(a);
    dependentes->recuperar(a, Ordenacao::Arquivo);
    auto d = std::make_shared<RendPJ>();
    // The flag marks a row of the dependents' list, and it is written out as EhDependente="true".
    d->setEhDependente(true);
    d->setCpfBeneficiario(u"11144477735"_s);
    dependentes->incluir(a, d);
    dependentes->salvar(a);
    // The recovered monthly table is changed in place at month 12. atualizar and then salvar put
    // the change in the file.
    TabelaMensal::linhaDoMes(*meses->recuperar(a, Ordenacao::Arquivo), 12)->setCarneLeao(99.99);
    meses->atualizar(a);
    meses->salvar(a);
    // recuperar comes before salvar here too, because salvar alone fails, as the guard test shows.
    inventariante->recuperar(a)->setNomeInventariante(u"José Silva"_s);
    inventariante->salvar(a);
    outros->recuperar(a)->setIsentosDependente({RendimentoDependente(u"11144477735"_s, 3)});
    outros->salvar(a);

    pugi::xml_document doc;
    const pugi::xml_node raiz = apoio::raizDoArquivo(doc, dec(CpfA));
    const auto nomes = apoio::nomesFilhos(raiz);
    // Gives the index of a name among the root's children. A name that is absent gives
    // nomes.size().
    const auto posicao = [&](const char* nome) { return std::find(nomes.begin(), nomes.end(), nome) - nomes.begin(); };
    // RendsPJ directly follows Contribuinte, and RendsPF directly follows RendsPJ.
    EXPECT_EQ(posicao("RendsPJ"), posicao("Contribuinte") + 1);
    EXPECT_EQ(posicao("RendsPF"), posicao("RendsPJ") + 1);
    // Inventariante only has to come somewhere after Dividas.
    EXPECT_LT(posicao("Dividas"), posicao("Inventariante"));
    const pugi::xml_node rendsPJ = FerramentasXML::filho(raiz, "RendsPJ");
    // Holder rows and dependent rows go in separate Titular and Dependente groups. The blank
    // holder row is left out, so Titular has one RendPJ.
    EXPECT_EQ(apoio::nomesFilhos(rendsPJ), (std::vector<std::string>{"Titular", "Dependente"}));
    EXPECT_EQ(apoio::nomesFilhos(FerramentasXML::filho(rendsPJ, "Titular")), std::vector<std::string>{"RendPJ"});
    const pugi::xml_node rendDependente = FerramentasXML::filho(FerramentasXML::filho(rendsPJ, "Dependente"), "RendPJ");
    EXPECT_STREQ(rendDependente.attribute("EhDependente").value(), "true");
    EXPECT_STREQ(rendDependente.attribute("CpfBeneficiario").value(), "11144477735");
    // All twelve months are written, though only December was set.
    EXPECT_EQ(apoio::nomesFilhos(FerramentasXML::filho(raiz, "RendsPF")).size(), 12u);
    const pugi::xml_node isentos =
        FerramentasXML::filho(FerramentasXML::filho(raiz, "RendImpostoPago"), "IsentosDependente");
    // RendImpostoPago keeps its wrapper: the dependent is a RendDependente inside
    // IsentosDependente.
    EXPECT_EQ(apoio::nomesFilhos(isentos), std::vector<std::string>{"RendDependente"});

    // A new store reads the same.
    rep = novoRepositorio();
    // The helpers make a new store per section over the new rep, so this reads the file written
    // above.
    const auto titularRelido = lista<FichaRendPJTitular>();
    ASSERT_EQ(titularRelido->quantidade(), 1);
    EXPECT_EQ(titularRelido->primeiro()->redimentoPJ(), 10.5);
    const auto dependentesRelidos = lista<FichaRendPJDependentes>();
    ASSERT_EQ(dependentesRelidos->quantidade(), 1);
    EXPECT_EQ(dependentesRelidos->primeiro()->cpfBeneficiario(), u"11144477735"_s);
    // 99.99 comes back equal after the decimal-comma write and read.
    EXPECT_EQ(TabelaMensal::linhaDoMes(*lista<FichaRendPF>(), 12)->carneLeao(), 99.99);
    EXPECT_EQ(entidade<FichaInventariante>()->nomeInventariante(), u"José Silva"_s);
    EXPECT_EQ(entidade<FichaRendImpostoPago>()->isentosDependente(),
              RendimentosDependentes({RendimentoDependente(u"11144477735"_s, 3)}));
}

// Nothing is recovered first in this test.
TEST_F(SecoesRendimentos, GuardsOfTheIncomeStoreSayTheDeclarationIsNotOpen) {
    rep = novoRepositorio();
    auto titular = SecoesXML::criarLista<FichaRendPJTitular>(rep);
    // The list store's guards report the declaration as inactive. The entity store below instead
    // asks for recuperar before salvar.
    EXPECT_EQ(erroDe([&] { titular->excluir(a, std::make_shared<RendPJ>()); }),
              u"Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa"_s);
    EXPECT_EQ(erroDe([&] { titular->salvar(a); }),
              u"Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa"_s);
    auto inventariante = SecoesXML::criarEntidade<FichaInventariante>(rep);
    EXPECT_EQ(erroDe([&] { inventariante->salvar(a); }),
              u"Repositório XML - Salvar Inventariante antes de Recuperar Inventariante"_s);
}

} // namespace
