/*
 * Tests for the declaration model: a fixture builds one identity and an in-memory registry bundle,
 * and creates complete or simplified declarations bound to both. Issues come from the
 * declaration's own check as a list, turned into "SEVERITY|ficha|index|field|message" strings by
 * descrever so whole lists, including their order, can be compared at once. The identity and the
 * repositories are shared by the fixture and every declaration it creates, so changing them after
 * creation changes what the check reports. The tests cover defaults, issue lists per model, answer
 * and receipt rules, taxes paid, dependents, registry lookup, wealth totals and saving.
 */
#include "FalsosModelo.h"

#include "model/CadastrosDeclaracao.h"
#include "model/ConstantesAno.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

// Used as both CPF and identifier; IdentityIsCheckedBeforeTheTaxpayer changes only its last digit
// to make the CPF check fail.
const QString kCpf = u"52998224725"_s;
// Receipt the check accepts: changing its last digit (…092) gives "inválido", and so does its
// first ten digits alone.
const QString kReciboValido = u"123456789091"_s;

// What every new declaration lists: the empty taxpayer ficha, then the three unanswered questions.
const QStringList kNovaDeclaracao{
    u"AVISO|Identificação do Contribuinte|0|Título Eleitoral|Número do título eleitoral em branco. Informe-o, se houver"_s,
    u"ERRO|Identificação do Contribuinte|0|Data de Nascimento|Data de nascimento em branco"_s,
    u"ERRO|Identificação do Contribuinte|0|Código de Natureza da Ocupação|Código de Natureza da Ocupação em branco ou inválido"_s,
    u"ERRO|Identificação do Contribuinte|0|Código de Ocupação Principal|Código de Ocupação Principal em branco ou inválido"_s,
    u"ERRO|Identificação do Contribuinte|0|Nome do Logradouro|Endereço inválido"_s,
    u"ERRO|Identificação do Contribuinte|0|UF|UF em branco ou sigla inválida"_s,
    u"ERRO|Identificação do Contribuinte|0|CEP|CEP inválido. Informe-o com oito dígitos numéricos"_s,
    u"ERRO|Identificação do Contribuinte|0|Município|Endereço inválido. Falta nome do município"_s,
    u"ERRO|Outras Informações Obrigatórias|0|Pergunta \"O atual endereço é diferente do constante na última declaração\"|"
    u"Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta"_s,
    u"ERRO|Outras Informações Obrigatórias|0|Pergunta \"Esta declaração é em conjunto\"|"
    u"Pergunta \"Esta declaração é em conjunto\" sem resposta"_s,
    u"ERRO|Outras Informações Obrigatórias|0|Pergunta \"Esta declaração é retificadora\"|"
    u"Pergunta \"Esta declaração é retificadora\" sem resposta"_s,
};

// Members are initialised in declaration order, so memoria exists before the reference aliases and
// before cadastros is taken from it.
class DeclaracaoTeste : public ::testing::Test {
protected:
    // Gives the shared identity a CPF and a two-part name, so identity checks pass unless a test
    // breaks them (a one-part name gives "Nome tem menos de 2 partes").
    DeclaracaoTeste() {
        id->setCPF(kCpf);
        id->setIdentificador(kCpf);
        id->setNome(u"Maria da Silva"_s);
    }

    // Every declaration receives the fixture's own id pointer, so later id->set… calls, such as
    // setRetificadora, take effect on it; NewDeclarationStartsUnanswered checks it is that same
    // object.
    template <class D>
    std::unique_ptr<D> criar() {
        auto d = std::make_unique<D>(id);
        d->definirCadastros(cadastros);
        return d;
    }

    // A taxpayer and answers without issues.
    void preencher(Declaracao& d) {
        // Writes straight to the repository's stored taxpayer, which is what the check reads;
        // IdentityIsCheckedBeforeTheTaxpayer relies on this when it clears the city afterwards.
        Contribuinte& c = *repContribuinte->entidade;
        c.setTituloEleitoral(u"0043568701007"_s);
        c.setDataNascimento(QDate(1970, 3, 15));
        c.setNaturezaOcupacao(ElementoTabela(u"11"_s));
        c.setOcupacaoPrincipal(ElementoTabela(u"221"_s));
        c.endereco().setLogradouro(u"Rua das Flores"_s);
        c.endereco().setCidade(u"Brasília"_s);
        c.endereco().setUF(ElementoTabela(u"DF"_s));
        c.endereco().setCEP(u"70040010"_s);
        d.setMudancaEndereco(RespostaSN::Nao);
        d.setDeclaracaoConjunta(RespostaSN::Nao);
        // The rectifying answer is kept on the identity, not on the declaration, unlike the other
        // two questions.
        id->setRetificadora(RespostaSN::Nao);
    }

    // Runs the full check into a fresh list, so each call reports only the current state.
    static QStringList verificar(Declaracao& d) {
        ListaPendencias lista;
        d.verificar(lista);
        return descrever(lista);
    }

    TabelasFalsas tabelas;
    std::shared_ptr<IdDeclaracao> id = std::make_shared<IdDeclaracao>();
    CadastrosMemoria memoria;
    // Aliases of memoria's members, giving tests direct access to the in-memory repositories and
    // their call counters.
    std::shared_ptr<RepositorioContribuinteMemoria>& repContribuinte = memoria.contribuinte;
    std::shared_ptr<RepositorioListaMemoria<FichaBens>>& repBens = memoria.bens;
    std::shared_ptr<RepositorioListaMemoria<FichaDividas>>& repDividas = memoria.dividas;
    CadastrosDeclaracao cadastros = memoria.cadastros();
};

// A fresh declaration has unanswered questions, one quota, an empty receipt and bank data, and
// zero counts and amounts.
TEST_F(DeclaracaoTeste, NewDeclarationStartsUnanswered) {
    const auto d = criar<DeclaracaoCompleta>();
    EXPECT_EQ(d->declaracaoConjunta(), RespostaSN::NaoRespondida);
    EXPECT_EQ(d->mudancaEndereco(), RespostaSN::NaoRespondida);
    EXPECT_EQ(d->numeroQuotas(), 1);
    EXPECT_EQ(d->numeroReciboDeclaracaoAnterior(), QString());
    EXPECT_EQ(d->informacoesBancarias(), InformacoesBancarias());
    EXPECT_EQ(d->instrucaoDependentes(), 0);
    EXPECT_EQ(d->instrucaoAlimentandos(), 0);
    EXPECT_EQ(d->impostoPagoExterior(), 0);
    EXPECT_EQ(d->impostoComplementar(), 0);
    EXPECT_EQ(&d->id(), id.get());
}

// Both models report the same eleven issues for a blank declaration: the empty taxpayer fields,
// then the three questions.
TEST_F(DeclaracaoTeste, NewDeclarationListsExactlyTheTaxpayerAndQuestionIssuesInBothModels) {
    const auto completa = criar<DeclaracaoCompleta>();
    EXPECT_EQ(verificar(*completa), kNovaDeclaracao);
    const auto simplificada = criar<DeclaracaoSimplificada>();
    EXPECT_EQ(verificar(*simplificada), kNovaDeclaracao);
}

TEST_F(DeclaracaoTeste, FilledDeclarationHasNoIssue) {
    const auto d = criar<DeclaracaoCompleta>();
    preencher(*d);
    EXPECT_EQ(verificar(*d), QStringList());
}

// CPF and name issues come before the taxpayer's address issue, and both are reported under the
// "Nome do Contribuinte" field.
TEST_F(DeclaracaoTeste, IdentityIsCheckedBeforeTheTaxpayer) {
    const auto d = criar<DeclaracaoCompleta>();
    preencher(*d);
    id->setCPF(u"52998224724"_s);
    id->setNome(u"Maria"_s);
    repContribuinte->entidade->endereco().setCidade(QString());
    EXPECT_EQ(verificar(*d), QStringList({
                                 u"ERRO|Identificação do Contribuinte|0|Nome do Contribuinte|Número de inscrição no CPF inválido"_s,
                                 u"ERRO|Identificação do Contribuinte|0|Nome do Contribuinte|Nome tem menos de 2 partes"_s,
                                 u"ERRO|Identificação do Contribuinte|0|Município|Endereço inválido. Falta nome do município"_s,
                             }));
}

TEST_F(DeclaracaoTeste, QuestionsAndPreviousReceiptNumber) {
    struct Caso {
        const char* nome;
        RespostaSN mudanca, conjunta, retificadora;
        QString recibo;
        QStringList esperado;
    };
    const QString f = u"|Outras Informações Obrigatórias|0|"_s;
    const QString campoRecibo = u"Nº do recibo da declaração anterior|"_s;
    const auto S = RespostaSN::Sim;
    const auto N = RespostaSN::Nao;
    const auto X = RespostaSN::NaoRespondida;
    // The receipt is examined only when the rectifying answer is Sim: "123" with Nao and "lixo"
    // with an open answer add nothing. Receipt problems are AVISO while open questions are ERRO; a
    // blank or whitespace receipt is "obrigatório", and a wrong check digit or a ten-digit base is
    // "inválido".
    const Caso casos[] = {
        {"all answered no", N, N, N, QString(), {}},
        {"all answered yes, receipt valid", S, S, S, kReciboValido, {}},
        {"only the address question open", X, S, N, QString(),
         {u"ERRO"_s + f + u"Pergunta \"O atual endereço é diferente do constante na última declaração\"|"
                          u"Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta"_s}},
        {"only the rectifying question open, receipt ignored", N, N, X, u"lixo"_s,
         {u"ERRO"_s + f + u"Pergunta \"Esta declaração é retificadora\"|Pergunta \"Esta declaração é retificadora\" sem resposta"_s}},
        {"not rectifying: receipt not examined", N, N, N, u"123"_s, {}},
        {"rectifying without receipt", N, N, S, QString(),
         {u"AVISO"_s + f + campoRecibo + u"Nº do recibo da declaração anterior é obrigatório"_s}},
        {"rectifying with a blank receipt", N, N, S, u"   "_s,
         {u"AVISO"_s + f + campoRecibo + u"Nº do recibo da declaração anterior é obrigatório"_s}},
        {"rectifying with a wrong check digit", N, N, S, u"123456789092"_s,
         {u"AVISO"_s + f + campoRecibo + u"Nº do recibo da declaração anterior inválido"_s}},
        {"rectifying with the base only", N, N, S, u"1234567890"_s,
         {u"AVISO"_s + f + campoRecibo + u"Nº do recibo da declaração anterior inválido"_s}},
    };
    // The identity is shared by all cases, so each case sets retificadora again after preencher
    // has reset it to Nao.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto d = criar<DeclaracaoSimplificada>();
        preencher(*d);
        d->setMudancaEndereco(caso.mudanca);
        d->setDeclaracaoConjunta(caso.conjunta);
        id->setRetificadora(caso.retificadora);
        d->setNumeroReciboDeclaracaoAnterior(caso.recibo);
        EXPECT_EQ(verificar(*d), caso.esperado);
    }
}

// The debt is added before the asset, yet the asset's issue comes first, so issue order follows
// the ficha sequence and not the order of insertion; the setup gives each of the five fichas
// exactly one issue.
TEST_F(DeclaracaoTeste, FichasAreCheckedInOrderAndAssetsComeBeforeDebts) {
    const auto d = criar<DeclaracaoCompleta>();
    preencher(*d);
    d->setDeclaracaoConjunta(RespostaSN::NaoRespondida);
    repContribuinte->entidade->setTituloEleitoral(QString());
    auto divida = std::make_shared<Divida>();
    divida->setCodigo(u"11"_s);
    divida->setDiscriminacao(u"Banco"_s);
    repDividas->colecao->adicionar(divida);
    auto bem = std::make_shared<Bem>();
    bem->setCodigo(u"01"_s);
    bem->setDiscriminacao(u"Casa"_s);
    repBens->colecao->adicionar(bem);
    d->setImpostoPagoExterior(-1);

    ListaPendencias lista;
    d->verificar(lista);
    QStringList fichas;
    for (const Pendencia& p : lista) {
        fichas << p.ficha;
    }
    EXPECT_EQ(fichas, QStringList({u"Identificação do Contribuinte"_s, u"Outras Informações Obrigatórias"_s,
                                   u"Bens e Direitos"_s, u"Dívidas e Ônus Reais"_s, u"Imposto Pago"_s}));
}

// Exterior (02) is reported before Complementar (01). −1 is negative, 0.001 has three decimal
// digits, 1e11 exceeds the field, and 12.34 passes.
TEST_F(DeclaracaoTeste, CompleteModelChecksTheTaxesPaid) {
    const auto d = criar<DeclaracaoCompleta>();
    preencher(*d);
    d->setImpostoPagoExterior(-1);
    d->setImpostoComplementar(0.001);
    EXPECT_EQ(verificar(*d),
              QStringList({
                  u"ERRO|Imposto Pago|0|02. Imposto Pago no Exterior|Imposto Pago no Exterior: Valor negativo"_s,
                  u"ERRO|Imposto Pago|0|01. Imposto Complementar|Imposto Complementar: Parte fracionária com mais de dois dígitos"_s,
              }));
    d->setImpostoPagoExterior(1e11);
    d->setImpostoComplementar(12.34);
    EXPECT_EQ(verificar(*d),
              QStringList({u"ERRO|Imposto Pago|0|02. Imposto Pago no Exterior|Imposto Pago no Exterior: Valor informado excede o tamanho do campo"_s}));
}

// Three records with one blank name give a count of 2 and a deduction of twice the yearly amount;
// instruction for 2 passes, for 3 exceeds the listed count. verificarInstrucao is called alone to
// isolate that rule.
TEST_F(DeclaracaoTeste, OnlyFilledDependentsCountForTheDeductionAndTheEducationCount) {
    const auto d = criar<DeclaracaoCompleta>();
    for (const QString& nome : {u"Ana Souza"_s, QString(), u"Pedro Souza"_s}) {
        auto dependente = std::make_shared<Dependente>();
        dependente->setNome(nome);
        memoria.dependentes->colecao->adicionar(dependente);
    }
    // A record still blank (a new one being typed) is no dependent.
    EXPECT_EQ(cadastros.dependentes->quantidadeDependentes(*id), 2);
    EXPECT_DOUBLE_EQ(cadastros.dependentes->deducaoDependentes(*id), 2 * ConstantesAno::DeducaoAnualDependente);
    const auto instrucao = [&](int quantidade) {
        d->setInstrucaoDependentes(quantidade);
        ListaPendencias lista;
        d->verificarInstrucao(lista);
        return descrever(lista);
    };
    EXPECT_EQ(instrucao(2), QStringList());
    EXPECT_EQ(instrucao(3), QStringList({u"ERRO|Dependentes|0|Quantidade de dependentes com despesa de instrução|"
                                         u"Quantidade de dependentes com despesas de instrução maior que a quantidade "
                                         u"relacionada"_s}));
}

// The registry is removed before criar, so the declaration is bound to a bundle without debts; the
// check must throw rather than return a list that looks clean.
TEST_F(DeclaracaoTeste, MissingRegistryLeavesTheCheckInsteadOfReportingNoIssue) {
    cadastros.dividas.reset();
    const auto d = criar<DeclaracaoCompleta>();
    preencher(*d);
    ListaPendencias lista;
    EXPECT_THROW(d->verificar(lista), ERepositorioError);
}

// daFicha picks the bundle member for a ficha type; the two-argument form names the registry type
// explicitly. A removed member throws instead of yielding null.
TEST_F(DeclaracaoTeste, EachFichaFindsItsRegistryInTheBundle) {
    EXPECT_EQ(&cadastros.daFicha<FichaBens>(), cadastros.bens.get());
    EXPECT_EQ((&cadastros.daFicha<FichaDividas, CadastroDividas>()), cadastros.dividas.get());
    EXPECT_EQ(&cadastros.daFicha<FichaContribuinte>(), cadastros.contribuintes.get());
    EXPECT_EQ(&cadastros.daFicha<FichaConjuge>(), cadastros.conjuges.get());
    cadastros.bens.reset();
    EXPECT_THROW(cadastros.daFicha<FichaBens>(), ERepositorioError);
}

TEST_F(DeclaracaoTeste, WealthTotalsComeFromTheAssetsAndDebts) {
    const auto d = criar<DeclaracaoCompleta>();
    for (const auto& [anterior, atual] : {std::pair{100.5, 200.25}, std::pair{0.25, 0.5}}) {
        auto bem = std::make_shared<Bem>();
        bem->setValorAnoAnterior(anterior);
        bem->setValorAnoAtual(atual);
        repBens->colecao->adicionar(bem);
        auto divida = std::make_shared<Divida>();
        divida->setValorAnoAnterior(anterior * 2);
        divida->setValorAnoAtual(atual * 2);
        repDividas->colecao->adicionar(divida);
    }
    EXPECT_DOUBLE_EQ(d->totalBensAnoAnterior(), 100.75);
    EXPECT_DOUBLE_EQ(d->totalBensAnoAtual(), 200.75);
    EXPECT_DOUBLE_EQ(d->totalDividasAnoAnterior(), 201.5);
    EXPECT_DOUBLE_EQ(d->totalDividasAnoAtual(), 401.5);
}

// Single-entity repositories count saves, while list repositories record the names of calls made
// on them.
TEST_F(DeclaracaoTeste, SaveAllSavesEveryFicha) {
    const auto d = criar<DeclaracaoSimplificada>();
    d->salvarTudo();
    EXPECT_EQ(repContribuinte->salvos, 1);
    EXPECT_EQ(memoria.conjuge->salvos, 1);
    EXPECT_TRUE(repBens->chamadas.contains(u"salvar"_s));
    EXPECT_TRUE(repDividas->chamadas.contains(u"salvar"_s));
}

// A declaration cannot be built without an identity.
TEST(Declaracao, RefusesAMissingIdentity) {
    EXPECT_THROW(DeclaracaoCompleta(nullptr), std::invalid_argument);
}

// limpar must reset every field, including both check digits.
TEST(InformacoesBancarias, ClearEmptiesAllFiveFields) {
    InformacoesBancarias conta;
    conta.setCodigoBanco(u"001"_s);
    conta.setCodigoAgencia(u"0686"_s);
    conta.setDVAgencia(u"6"_s);
    conta.setContaCorrente(u"12345"_s);
    conta.setDVContaCorrente(u"X"_s);
    conta.limpar();
    EXPECT_EQ(conta.codigoBanco(), QString());
    EXPECT_EQ(conta.codigoAgencia(), QString());
    EXPECT_EQ(conta.dvAgencia(), QString());
    EXPECT_EQ(conta.contaCorrente(), QString());
    EXPECT_EQ(conta.dvContaCorrente(), QString());
}

} // namespace
