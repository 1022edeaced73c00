// The payments' section of the declaration file: a file written by hand is read field by field with
// the declaration's taxpayer as every payment's declarant, a missing section is created after the
// dependents', and the store's texts name the payments.

#include "AmbienteRepositorio.h"

#include "model/Ordenacao.h"
#include "store/SecoesXML.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace ambiente;
using namespace Qt::StringLiterals;

namespace {

// Each test starts from the declaration of CpfA created in SetUp. rep stays null until a test
// opens a store, so any store a test opens reads the file as the test last left it.
class SecaoPagamentos : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        criarDeclaracao(a);
    }

    // Every section call in these tests is keyed by this id, built from CpfA.
    const IdDeclaracao a = id(CpfA);
    std::shared_ptr<RepositorioZORBXML> rep;
};

TEST_F(SecaoPagamentos, ReadFieldByFieldWithTheTaxpayerAsDeclarant) {
    // The hand-written file replaces the one criarDeclaracao wrote. It is closed before
    // novoRepositorio so the store reads the full content.
    QFile f(dec(CpfA));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // None of the Pagamento elements carries a declarant attribute, so the declarant can only come
    // from the IdDeclaracao's CPF. An unrelated Outro element sits between the two payments. The
    // first payment has a formatted beneficiary number, a paid value with a dot and a deductible
    // value with a decimal comma.
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Declaracao xmlns=\"http://outro.exemplo/declaracao\">"
                           "<IdDeclaracao IDDeclaracao=\"%1\" CPF=\"%1\" Nome=\"Maria Exemplo\" Gerada=\"false\" "
                           "Retificadora=\" \" Completa=\"true\"/>"
                           "<Pagamentos><Pagamento Nome=\"Dr. José\" Codigo=\"03\" NIBeneficiario=\"111.444.777-35\" "
                           "ValorPago=\"1.500\" ValorDedutivel=\"20,5\"/><Outro/>"
                           "<Pagamento Codigo=\"06\" ValorPago=\"300\"/></Pagamentos></Declaracao>")
                .arg(CpfA)
                .toUtf8());
    f.close();
    rep = novoRepositorio();
    // With Ordenacao::Arquivo the list follows the file, so primeiro is the first Pagamento and
    // ultimo the second. The count of 2 shows that Outro is skipped.
    const auto lidos = SecoesXML::criarLista<FichaPagamentos>(rep)->recuperar(a, Ordenacao::Arquivo);
    ASSERT_EQ(lidos->quantidade(), 2);
    const Pagamento& p = *lidos->primeiro();
    EXPECT_EQ(p.cpfDeclarante(), CpfA);
    EXPECT_EQ(p.nome(), u"Dr. José"_s);
    EXPECT_EQ(p.codigo(), u"03"_s);
    // The formatted beneficiary number is kept with only its digits.
    EXPECT_EQ(p.niBeneficiario(), u"11144477735"_s);
    // "1.500" reads as 0, neither 1500 nor 1.5.
    EXPECT_EQ(p.valorPago(), 0) << "a thousands dot makes the number unreadable";
    // "20,5" uses the decimal comma and reads as 20.5.
    EXPECT_EQ(p.valorDedutivel(), 20.5) << "the next value is still read";
    EXPECT_EQ(lidos->ultimo()->cpfDeclarante(), CpfA);
    EXPECT_EQ(lidos->ultimo()->valorPago(), 300);
}

TEST_F(SecaoPagamentos, MissingSectionIsCreatedAfterTheDependents) {
    // Nothing was written by hand, so the store sees only the file from criarDeclaracao, which has
    // no Pagamentos element.
    rep = novoRepositorio();
    auto secao = SecoesXML::criarLista<FichaPagamentos>(rep);
    // recuperar comes before incluir and salvar. TextsOfTheStore shows that salvar fails without
    // it.
    secao->recuperar(a, Ordenacao::Arquivo);
    // novoItem takes the declarant from the id before any field is set.
    auto p = FichaPagamentos::novoItem(a);
    EXPECT_EQ(p->cpfDeclarante(), CpfA);
    p->setCodigo(u"05"_s);
    p->setValorPago(10);
    secao->incluir(a, p);
    secao->salvar(a);

    pugi::xml_document doc;
    // The file is parsed again from disk to check the element order the store produced.
    const pugi::xml_node raiz = raizDoArquivo(doc, dec(CpfA));
    const auto nomes = nomesFilhos(raiz);
    // Gives the index of the first child with that name, or nomes.size() when there is none.
    const auto posicao = [&](const char* nome) { return std::find(nomes.begin(), nomes.end(), nome) - nomes.begin(); };
    // Fails when Pagamentos is absent, since the index would then equal nomes.size().
    ASSERT_LT(posicao("Pagamentos"), static_cast<std::ptrdiff_t>(nomes.size()));
    // The new section sits right between Dependentes and Bens.
    EXPECT_EQ(posicao("Pagamentos"), posicao("Dependentes") + 1);
    EXPECT_EQ(posicao("Bens"), posicao("Pagamentos") + 1);
    // The created section holds exactly the one Pagamento that was included.
    EXPECT_EQ(nomesFilhos(FerramentasXML::filho(raiz, "Pagamentos")), std::vector<std::string>{"Pagamento"});
}

TEST_F(SecaoPagamentos, TextsOfTheStore) {
    // The texts come from the section's static description, with no store opened.
    const auto& t = SecoesXML::lista<FichaPagamentos>().textos;
    EXPECT_EQ(t.carregando, u"Erro carregando cache local de Pagamentos"_s);
    EXPECT_EQ(t.mudarOrdenacao, u"Erro ao mudar índice de ordenação de Pagamentos"_s);
    EXPECT_EQ(t.recuperando, u"Erro recuperando cache local de Pagamentos"_s);
    EXPECT_EQ(t.incluir, u"Erro ao Incluir Pagamentos no repositório"_s);
    EXPECT_EQ(t.excluirAntes, u"Excluir Pagamentos antes de Recuperar Pagamentos"_s);
    EXPECT_EQ(t.atualizarAntes, u"Atualizar Pagamentos antes de Recuperar Pagamentos"_s);
    EXPECT_EQ(t.salvando, u"Erro salvando Pagamentos"_s);
    EXPECT_EQ(t.salvarAntes, u"Salvar Pagamentos antes de Recuperar Pagamentos"_s);
    rep = novoRepositorio();
    auto secao = SecoesXML::criarLista<FichaPagamentos>(rep);
    // salvar on a fresh store before recuperar fails. erroDe returns the message: the salvarAntes
    // text prefixed with "Repositório XML - ".
    EXPECT_EQ(erroDe([&] { secao->salvar(a); }),
              u"Repositório XML - Salvar Pagamentos antes de Recuperar Pagamentos"_s);
}

} // namespace
