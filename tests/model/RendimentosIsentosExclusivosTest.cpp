// The exempt and the exclusively-taxed income of the complete model: what the records keep, the
// checks in order with their texts, and the totals with and without values carried from the other
// statements.

#include "FalsosModelo.h"

#include "model/DeclaracaoCompleta.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

// Used both as the declarant's CPF and identifier and, in the totals, as one dependent's CPF.
// Every check below accepts it, so no issue is raised for it.
const QString kCpf = u"52998224725"_s;
// Every check accepts this CPF, so filled dependents use it to raise nothing. "123" and
// "11144477736" are the invalid inputs.
const QString kOutroCpf = u"11144477735"_s;
const QString kIsentos = u"Rendimentos Isentos e Não-Tributáveis"_s;
const QString kExclusivos = u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"_s;

// Passing false marks the declaration as simplified, which drops both 13th salaries from the
// exclusively taxed totals (see the last totals tests).
IdDeclaracao identidade(bool completa) {
    IdDeclaracao id;
    id.setCPF(kCpf);
    id.setIdentificador(kCpf);
    id.setNome(u"Maria da Silva"_s);
    id.setCompleta(completa);
    return id;
}

// ---- what the records keep ----

struct SetterIsento {
    // Pairs a field's setter with its getter, so one loop checks all twelve amounts with the field
    // named in each failure.
    const char* nome;
    std::function<void(RendIsentosNaoTributaveis&, Moeda)> escrever;
    std::function<Moeda(const RendIsentosNaoTributaveis&)> ler;
};

TEST(RendIsentosNaoTributaveis, EveryAmountIsCutToCents) {
    using R = RendIsentosNaoTributaveis;
    const SetterIsento setters[] = {
        {"IsentoLucros", &R::setIsentoLucros, &R::isentoLucros},
        {"IsentoIndenizacao", &R::setIsentoIndenizacao, &R::isentoIndenizacao},
        {"IsentoPeculio", &R::setIsentoPeculio, &R::isentoPeculio},
        {"IsentoAposentadoria", &R::setIsentoAposentadoria, &R::isentoAposentadoria},
        {"IsentoPoupanca", &R::setIsentoPoupanca, &R::isentoPoupanca},
        {"IsentoPensao", &R::setIsentoPensao, &R::isentoPensao},
        {"IsentoPatrimonio", &R::setIsentoPatrimonio, &R::isentoPatrimonio},
        {"IsentoOutros", &R::setIsentoOutros, &R::isentoOutros},
        {"AvisoPequeno", &R::setAvisoPequeno, &R::avisoPequeno},
        {"AvisoUnico", &R::setAvisoUnico, &R::avisoUnico},
        {"AvisoOutros", &R::setAvisoOutros, &R::avisoOutros},
        {"AvisoMoeda", &R::setAvisoMoeda, &R::avisoMoeda},
    };
    for (const SetterIsento& s : setters) {
        R r;
        // The cut truncates rather than rounds: 10.999 becomes 10.99, not 11.00.
        s.escrever(r, 10.999);
        EXPECT_EQ(s.ler(r), 10.99) << s.nome;
        // The value is reused from the step above, so this also shows that the setter overwrites
        // the earlier value.
        s.escrever(r, -0.019);
        EXPECT_EQ(s.ler(r), -0.01) << s.nome << ": a negative amount is cut towards zero, and kept";
        // Each amount counts once in the typed totals.
        R outro;
        s.escrever(outro, 1);
        // A fresh record isolates the field. The four Aviso amounts land in ganhosInformados and
        // the other eight in totalInformado, so the sum is 1 only if each field counts in exactly
        // one of them.
        EXPECT_EQ(outro.totalInformado() + outro.ganhosInformados().total(), 1) << s.nome;
    }
}

TEST(RendimentosIsentosExclusivos, DescriptionsKeepTheirFirstSixtyCharacters) {
    // Padding with 'x' to 70 characters makes the cut at 60 fall inside the padding, so the result
    // still contains the whole phrase.
    const QString setenta = QString(u"Aluguel de imóvel recebido por herança de família"_s).leftJustified(70, u'x');
    ASSERT_EQ(setenta.size(), 70);
    RendIsentosNaoTributaveis isentos;
    isentos.setIsentoDescricao(setenta);
    EXPECT_EQ(isentos.isentoDescricao(), setenta.left(60));
    RendTribExclusiva exclusiva;
    exclusiva.setDescricaoOutros(setenta);
    EXPECT_EQ(exclusiva.descricaoOutros(), setenta.left(60));
    // Text shorter than the limit is kept unchanged, with no padding added.
    exclusiva.setDescricaoOutros(u"Prêmio"_s);
    EXPECT_EQ(exclusiva.descricaoOutros(), u"Prêmio"_s);
}

// ---- checks ----

TEST(FichaRendIsentos, EveryFieldInOrderThenTheDependentsWithoutTheListInTheMessage) {
    // The fields are set in declaration order, but the expected issues follow the check's own
    // order (indemnity first, profits second, and so on). A change to the check order changes this
    // list.
    RendIsentosNaoTributaveis r;
    r.setIsentoLucros(-1);
    r.setIsentoIndenizacao(-2);
    r.setIsentoPeculio(-3);
    r.setIsentoAposentadoria(-4);
    r.setIsentoPoupanca(-5);
    r.setIsentoPensao(-6);
    r.setIsentoPatrimonio(-7);
    r.setIsentoOutros(-8);
    r.setAvisoPequeno(-9);
    r.setAvisoUnico(-10);
    r.setAvisoOutros(-11);
    r.setAvisoMoeda(-12);
    // Only the dependents are numbered, by their position in the list. Position 0 has a valid CPF
    // and raises nothing, position 1 is blank and position 2 is invalid.
    r.setLucroIsentoDependente({RendimentoDependente(kOutroCpf, 1), RendimentoDependente(QString(), 2),
                                RendimentoDependente(u"123"_s, 3)});
    ListaPendencias lista;
    FichaRendIsentos::verificar(r, lista);
    // Each issue is rendered by descrever as level|form|index|field|text. Amount fields always
    // carry index 0.
    const QString erro = u"ERRO|"_s + kIsentos + u"|"_s;
    EXPECT_EQ(descrever(lista),
              QStringList({
                  erro + u"0|Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por "
                         u"Acidente de Trabalho; e FGTS |Valor negativo"_s,
                  erro + u"0|Lucros e Dividendos Recebidos|Valor negativo"_s,
                  erro + u"0|Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de "
                         u"Declarante com 65 Anos ou mais|Valor negativo"_s,
                  erro + u"0|Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou "
                         u"Invalidez Permanente|Valor negativo"_s,
                  erro + u"0|Rendimentos de Cadernetas de Poupança e Letras Hipotecárias|Valor negativo"_s,
                  erro + u"0|Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou "
                         u"Reforma por Acidente em Serviço|Valor negativo"_s,
                  erro + u"0|Outros - Especifique|Valor negativo"_s,
                  erro + u"0|Único Imóvel|Valor negativo"_s,
                  erro + u"0|Moeda Estrangeira em Espécie|Valor negativo"_s,
                  erro + u"0|Bens de Pequeno Valor|Valor negativo"_s,
                  erro + u"0|Outros Bens Imóveis (Valor da Redução)|Valor negativo"_s,
                  erro + u"0|Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade "
                         u"Conjugal ou da Unidade Familiar|Valor negativo"_s,
                  erro + u"1|Rendimento Isento Recebido por Dependente|Número de inscrição no CPF do dependente em "
                         u"branco"_s,
                  erro + u"2|Rendimento Isento Recebido por Dependente|Número de inscrição no CPF do dependente "
                         u"inválido"_s,
              }));
}

TEST(FichaRendIsentos, AnAmountTooLargeForItsFieldAndAFilledRecordWithoutIssues) {
    RendIsentosNaoTributaveis r;
    // 1e11 exceeds the field, while 99999999999.99 on the next line is accepted as the largest
    // value that fits. Exactly one issue is expected.
    r.setIsentoLucros(1e11);
    r.setAvisoMoeda(99999999999.99);
    // A valid dependent with a positive amount shows that the dependent check adds nothing when it
    // passes.
    r.setLucroIsentoDependente({RendimentoDependente(kOutroCpf, 10)});
    ListaPendencias lista;
    FichaRendIsentos::verificar(r, lista);
    EXPECT_EQ(descrever(lista), QStringList({u"ERRO|"_s + kIsentos +
                                             u"|0|Lucros e Dividendos Recebidos|Valor informado excede o tamanho do campo"_s}));
}

struct CasoExclusiva {
    const char* nome;
    Moeda aplicacoes;
    Moeda outros;
    RendimentosDependentes dependentes;
    QStringList pendencias;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoExclusiva& c, std::ostream* os) { *os << c.nome; }

class VerificacaoTribExclusiva : public ::testing::TestWithParam<CasoExclusiva> {};

TEST_P(VerificacaoTribExclusiva, IssuesInOrder) {
    RendTribExclusiva r;
    r.setRendAplicacoesFinanceiras(GetParam().aplicacoes);
    r.setOutros(GetParam().outros);
    r.setExclusivosDependente(GetParam().dependentes);
    ListaPendencias lista;
    // The expected list is compared whole, so both the order and the repeats of issues count.
    FichaRendTribExclusiva::verificar(r, lista);
    EXPECT_EQ(descrever(lista), GetParam().pendencias);
}

const QString kErroExclusiva = u"ERRO|Rendimentos Sujeitos à Tributação Exclusiva/Definitiva|"_s;

INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoTribExclusiva,
    ::testing::Values(
        CasoExclusiva{"filled", 100.5, 20, {RendimentoDependente(kOutroCpf, 3)}, {}},
        // Reported by the negative test and again by the money check.
        CasoExclusiva{"negative_investments_twice",
                      -1,
                      0,
                      {},
                      {kErroExclusiva + u"0|Rendimentos de Aplicações Financeiras|Valor negativo"_s,
                       kErroExclusiva + u"0|Rendimentos de Aplicações Financeiras|Valor negativo"_s}},
        CasoExclusiva{"both_negative_the_negative_tests_first",
                      -1,
                      -2,
                      {},
                      {kErroExclusiva + u"0|Rendimentos de Aplicações Financeiras|Valor negativo"_s,
                       kErroExclusiva + u"0|Outros (Especifique):|Valor negativo"_s,
                       kErroExclusiva + u"0|Rendimentos de Aplicações Financeiras|Valor negativo"_s,
                       kErroExclusiva + u"0|Outros (Especifique):|Valor negativo"_s}},
        CasoExclusiva{"money_check_only",
                      10.999,
                      1e11,
                      {},
                      {kErroExclusiva + u"0|Rendimentos de Aplicações Financeiras|Parte fracionária com mais de dois dígitos"_s,
                       kErroExclusiva + u"0|Outros (Especifique):|Valor informado excede o tamanho do campo"_s}},
        CasoExclusiva{"dependents_numbered_from_zero",
                      0,
                      0,
                      {RendimentoDependente(QString(), 1), RendimentoDependente(kOutroCpf, 2),
                       RendimentoDependente(u"11144477736"_s, 3)},
                      {kErroExclusiva + u"0|Rendimento Tributação Exclusiva Recebido por Dependente|Número de "
                                        u"inscrição no CPF do dependente em branco"_s,
                       kErroExclusiva + u"2|Rendimento Tributação Exclusiva Recebido por Dependente|Número de "
                                        u"inscrição no CPF do dependente inválido"_s}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- totals ----

class TotaisIsentosExclusivos : public ::testing::Test {
protected:
    // The bundle over the in-memory stores, its links to `fixas` when carrying is on.
    CadastrosDeclaracao cadastros(bool comTransportes) {
        // The links must be set before memoria.cadastros() builds the bundle. Otherwise origens
        // stays unset and every carried value reads as 0, as the test without statements shows.
        if (comTransportes) {
            memoria.origens = OrigensFixas::ligar(fixas);
        }
        return memoria.cadastros();
    }

    void preencherIsentos() {
        // The bundle reads this same entity, so values set here or after cadastros() both show in
        // its totals (see the final test).
        RendIsentosNaoTributaveis& r = *memoria.rendIsentos->entidade;
        r.setIsentoLucros(1000);
        r.setIsentoIndenizacao(200);
        r.setIsentoPeculio(30);
        r.setIsentoAposentadoria(4);
        r.setIsentoPoupanca(0.5);
        r.setIsentoPensao(0.06);
        r.setIsentoPatrimonio(0.007); // cut to 0
        r.setIsentoOutros(10000);
        r.setAvisoPequeno(1);
        r.setAvisoUnico(2);
        r.setAvisoOutros(3);
        r.setAvisoMoeda(4);
        // The second dependent shares the declarant's CPF and still counts: 50+25.25 = 75.25.
        r.setLucroIsentoDependente({RendimentoDependente(kOutroCpf, 50), RendimentoDependente(kCpf, 25.25)});
    }

    void preencherExclusiva() {
        RendTribExclusiva& r = *memoria.rendTribExclusiva->entidade;
        // Typed values give a subtotal of 300+40 = 340, and the dependents give 7+0.5 = 7.5.
        r.setRendAplicacoesFinanceiras(300);
        r.setOutros(40);
        r.setExclusivosDependente({RendimentoDependente(kOutroCpf, 7), RendimentoDependente(kCpf, 0.5)});
        auto titular = std::make_shared<RendPJ>();
        // The 10000 of PJ income is in no expected total here; only the 13th salaries of 900 and
        // 80 are.
        titular->setRedimentoPJ(10000);
        titular->setDecimoTerceiro(900);
        memoria.rendPJTitular->colecao->adicionar(titular);
        auto dependente = std::make_shared<RendPJ>();
        dependente->setEhDependente(true);
        dependente->setDecimoTerceiro(80);
        memoria.rendPJDependentes->colecao->adicionar(dependente);
    }

    CadastrosMemoria memoria;
    // Carried values: the exempt gains are pequenoValor 10, unicoImovel 20, and outrosImoveis
    // totalReducao 30 plus isentoBens 40 = 70. ruralTributavel and the tax amounts appear in no
    // total checked here.
    std::shared_ptr<OrigensFixas> fixas = [] {
        auto o = std::make_shared<OrigensFixas>();
        o->ganhoCapital = {.totalExclusivo = 5000, .totalPequenoValor = 10, .totalUnicoImovel = 20, .totalReducao = 30,
                           .totalImpostoPago = 750};
        o->variacaoCambial = {.isentoBens = 40, .impostoBens = 6, .exclusivoBens = 600, .impostoEspecie = 7,
                              .exclusivoEspecie = 70};
        o->ruralTributavel = 123;
        o->ruralNaoTributavel = 800;
        o->rendaVariavelExclusiva = 9000;
        o->rendaVariavelImposto = 1350;
        return o;
    }();
};

TEST_F(TotaisIsentosExclusivos, ExemptIncomeAddsTheCarriedValues) {
    preencherIsentos();
    const IdDeclaracao id = identidade(true);
    const CadastrosDeclaracao todos = cadastros(true);
    CadastroRendIsentosNaoTributaveis& c = *todos.rendIsentos;
    EXPECT_EQ(c.ganhosCapitalInformados(id),
              (GanhosIsentos{.pequenoValor = 1, .unicoImovel = 2, .outrosImoveis = 3, .moedaEspecie = 4}));
    // moedaEspecie is 0 because isentoBens, not a specie value, is carried into outrosImoveis.
    EXPECT_EQ(c.ganhosCapitalTransportados(id),
              (GanhosIsentos{.pequenoValor = 10, .unicoImovel = 20, .outrosImoveis = 70, .moedaEspecie = 0}))
        << "the exempt foreign-currency gain is carried on the line of the other real estate";
    // Typed gains 10 plus carried gains 10+20+70 = 110.
    EXPECT_DOUBLE_EQ(c.ganhosCapital(id), 110);
    EXPECT_DOUBLE_EQ(c.parcelaIsentaRural(id), 800);
    EXPECT_DOUBLE_EQ(c.rendimentosDependentes(id), 75.25);
    // rural 800 + typed lines 11234.56 + typed gains 10 + carried gains 100 + dependents 75.25
    EXPECT_DOUBLE_EQ(c.total(id), 12219.81);
}

TEST_F(TotaisIsentosExclusivos, WithoutTheStatementsTheTotalsAreTheTypedValuesAlone) {
    preencherIsentos();
    preencherExclusiva();
    const IdDeclaracao id = identidade(true);
    const CadastrosDeclaracao c = cadastros(false);
    EXPECT_EQ(c.rendIsentos->ganhosCapitalTransportados(id), GanhosIsentos());
    EXPECT_DOUBLE_EQ(c.rendIsentos->parcelaIsentaRural(id), 0);
    // Without the statements, the rural part and the carried gains drop out: 11234.56 typed lines,
    // 10 typed gains and 75.25 for dependents.
    EXPECT_DOUBLE_EQ(c.rendIsentos->total(id), 11234.56 + 10 + 75.25);
    EXPECT_DOUBLE_EQ(c.rendTribExclusiva->ganhoCapital(id), 0);
    EXPECT_DOUBLE_EQ(c.rendTribExclusiva->rendaVariavel(id), 0);
    EXPECT_DOUBLE_EQ(c.rendTribExclusiva->subtotal(id), 340);
    // The subtotal of 340 plus the holder's 13th salary of 900, the dependent's 13th salary of 80
    // and dependents' income of 7.5 gives 1327.5.
    EXPECT_DOUBLE_EQ(c.rendTribExclusiva->total(id), 340 + 900 + 80 + 7.5);
}

TEST_F(TotaisIsentosExclusivos, ExclusivelyTaxedIncomeAddsThe13thSalariesAndTheCarriedGains) {
    preencherExclusiva();
    const IdDeclaracao id = identidade(true);
    const CadastrosDeclaracao todos = cadastros(true);
    CadastroRendTribExclusiva& c = *todos.rendTribExclusiva;
    EXPECT_DOUBLE_EQ(c.decimoTerceiroTitular(id), 900);
    EXPECT_DOUBLE_EQ(c.decimoTerceiroDependentes(id), 80);
    EXPECT_DOUBLE_EQ(c.ganhoCapital(id), 5000);
    EXPECT_DOUBLE_EQ(c.ganhoMoedaEstrangeiraBens(id), 600);
    EXPECT_DOUBLE_EQ(c.ganhoMoedaEstrangeiraEspecie(id), 70);
    EXPECT_DOUBLE_EQ(c.rendaVariavel(id), 9000);
    // The dependents' figure folds the dependent's 13th salary into the listed dependents:
    // 80+7+0.5 = 87.5.
    EXPECT_DOUBLE_EQ(c.dependentes(id), 87.5);
    // The subtotal takes the two foreign-currency gains plus the typed lines. The capital gain of
    // 5000 and the variable income of 9000 enter only the total.
    EXPECT_DOUBLE_EQ(c.subtotal(id), 600 + 70 + 300 + 40);
    EXPECT_DOUBLE_EQ(c.total(id), 5000 + 600 + 70 + 9000 + 300 + 40 + 900 + 87.5);
}

TEST_F(TotaisIsentosExclusivos, ASimplifiedDeclarationCarriesNo13thSalary) {
    preencherExclusiva();
    const IdDeclaracao id = identidade(false);
    const CadastrosDeclaracao todos = cadastros(false);
    CadastroRendTribExclusiva& c = *todos.rendTribExclusiva;
    EXPECT_DOUBLE_EQ(c.decimoTerceiroTitular(id), 0);
    // In the simplified model the dependent's 13th salary of 80 is also dropped, leaving only the
    // listed 7+0.5.
    EXPECT_DOUBLE_EQ(c.dependentes(id), 7.5);
    EXPECT_DOUBLE_EQ(c.total(id), 340 + 7.5);
}

TEST_F(TotaisIsentosExclusivos, SumsAreNotCutToCents) {
    const IdDeclaracao id = identidade(true);
    // Values below a cent are set on the carried figures, which bypass the setters' cut to cents.
    fixas->ganhoCapital.totalPequenoValor = 0.004;
    fixas->variacaoCambial.exclusivoEspecie = 0.006;
    const CadastrosDeclaracao c = cadastros(true);
    // This is set after the bundle is built and still counts, because the bundle reads the entity
    // at each call.
    memoria.rendIsentos->entidade->setIsentoLucros(1);
    // typed 1 + rural 800 + carried gains 0.004 + 20 + 30 + 40
    EXPECT_DOUBLE_EQ(c.rendIsentos->total(id), 891.004);
    // 600 of carried foreign-currency gain on goods plus 0.006 in specie, with nothing typed on
    // the exclusively taxed form.
    EXPECT_DOUBLE_EQ(c.rendTribExclusiva->subtotal(id), 600.006);
}

} // namespace
