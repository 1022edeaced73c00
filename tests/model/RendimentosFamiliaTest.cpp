// The income fichas (legal entities, individuals and abroad, the simplified model's other income),
// the dependents and the estate executor: their totals, their checks and their place in the
// declaration check (where the variable-income statement takes its place too).

#include "FalsosModelo.h"

#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/TabelaMensal.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

// kOutroCpf is a CPF other than the taxpayer's kCpf, for checks that compare the two.
const QString kCpf = u"52998224725"_s;
const QString kCnpj = u"11222333000181"_s;
const QString kOutroCpf = u"11144477735"_s;

// Same taxpayer in both models; only the flag changes which totals and checks apply.
IdDeclaracao identidade(bool completa) {
    IdDeclaracao id;
    id.setCPF(kCpf);
    id.setIdentificador(kCpf);
    id.setNome(u"Maria da Silva"_s);
    id.setCompleta(completa);
    return id;
}

// Values not given stay 0, so each case fills only what it tests.
std::shared_ptr<RendPJ> rendPJ(const QString& fonte, const QString& nome, Moeda rendimento, Moeda imposto = 0,
                               Moeda decimo = 0, Moeda previdencia = 0) {
    auto r = std::make_shared<RendPJ>();
    r->setCGCCPF(fonte);
    r->setNomeFontePagadora(nome);
    r->setRedimentoPJ(rendimento);
    r->setImpostoRetidoFonte(imposto);
    r->setDecimoTerceiro(decimo);
    r->setPrevidenciaOficial(previdencia);
    return r;
}

// ---- income from legal entities ----

TEST(RendPJ, PayingSourceKeepsOnlyItsDigitsAndIsShownByItsLength) {
    RendPJ r;
    // Non-digits are dropped: 14 digits remain and are formatted as a CNPJ.
    r.setCGCCPF(u"11.222.333/0001-81 x"_s);
    EXPECT_EQ(r.cgccpf(), kCnpj);
    EXPECT_EQ(r.cgccpfFormatado(), u"11.222.333/0001-81"_s);
    // 11 digits remain and are formatted as a CPF.
    r.setCGCCPF(u"abc 111.444.777-35"_s);
    EXPECT_EQ(r.cgccpf(), kOutroCpf);
    EXPECT_EQ(r.cgccpfFormatado(), u"111.444.777-35"_s);
    // Beyond 14 digits the rest is cut off.
    r.setCGCCPF(u"1234567890123456789"_s);
    EXPECT_EQ(r.cgccpf(), u"12345678901234"_s);
    // The beneficiary keeps at most 11 digits: 13 typed, the first 11 kept.
    r.setCpfBeneficiario(u"111.444.777-3512"_s);
    EXPECT_EQ(r.cpfBeneficiario(), kOutroCpf);
}

TEST(CadastroRendPJ, TotalsByHolderKindAndModel) {
    CadastrosMemoria memoria;
    const auto cadastros = memoria.cadastros();
    // Cents in the second statement check that totals add: 1 000,10 + 0,20 = 1 000,30 and 100 +
    // 0,01 = 100,01.
    memoria.rendPJTitular->colecao->adicionar(rendPJ(kCnpj, u"A"_s, 1000.10, 100, 500, 80));
    memoria.rendPJTitular->colecao->adicionar(rendPJ(kCnpj, u"B"_s, 0.20, 0.01, 0.02, 0.03));
    memoria.rendPJDependentes->colecao->adicionar(rendPJ(kCnpj, u"C"_s, 7, 1, 2, 3));
    // Same data in both models: income and withheld tax stay the same, but official pension and
    // 13th salary count only in the complete one (80,03 and 500,02, else 0).
    for (const bool completa : {true, false}) {
        const IdDeclaracao id = identidade(completa);
        const CadastroRendPJ& c = *cadastros.rendPJ;
        EXPECT_DOUBLE_EQ(c.totalRendimentos(id, TipoRendPJ::Titular), 1000.30);
        EXPECT_DOUBLE_EQ(c.totalImpostoRetido(id, TipoRendPJ::Titular), 100.01);
        EXPECT_DOUBLE_EQ(c.totalPrevidenciaOficial(id, TipoRendPJ::Titular), completa ? 80.03 : 0);
        EXPECT_DOUBLE_EQ(c.totalDecimoTerceiro(id, TipoRendPJ::Titular), completa ? 500.02 : 0);
        EXPECT_DOUBLE_EQ(c.totalRendimentos(id, TipoRendPJ::Dependentes), 7);
        EXPECT_DOUBLE_EQ(c.totalDecimoTerceiro(id, TipoRendPJ::Dependentes), completa ? 2 : 0);
    }
}

TEST(CadastroRendPJ, PrincipalPayingSourceIsTheLargestIncomeTheEarlierOnATie) {
    CadastrosMemoria memoria;
    const auto cadastros = memoria.cadastros();
    const IdDeclaracao id = identidade(true);
    // With no statement the answer is a single space, not an empty string.
    EXPECT_EQ(cadastros.rendPJ->principalFontePagadora(id), u" "_s);
    memoria.rendPJTitular->colecao->adicionar(rendPJ(u"11111111111"_s, u"A"_s, 100));
    memoria.rendPJTitular->colecao->adicionar(rendPJ(kCnpj, u"B"_s, 300));
    // B and C tie at 300; B was added first and wins.
    memoria.rendPJTitular->colecao->adicionar(rendPJ(kOutroCpf, u"C"_s, 300));
    // a dependent's larger income does not count
    memoria.rendPJDependentes->colecao->adicionar(rendPJ(u"99999999999"_s, u"D"_s, 900));
    EXPECT_EQ(cadastros.rendPJ->principalFontePagadora(id), kCnpj);
}

struct CasoRendPJ {
    const char* nome;
    bool completa;
    std::shared_ptr<RendPJ> rend;
    QStringList pendencias;
};

class VerificacaoRendPJ : public ::testing::TestWithParam<CasoRendPJ> {};

// Each case gets a fresh store so the item number depends only on how its statement is placed.
TEST_P(VerificacaoRendPJ, IssuesInOrder) {
    CadastrosMemoria memoria;
    const auto cadastros = memoria.cadastros();
    const CasoRendPJ& caso = GetParam();
    // The statement is the holder's second; a dependent's is the dependents' first.
    if (caso.rend->ehDependente()) {
        memoria.rendPJDependentes->colecao->adicionar(caso.rend);
    } else {
        // A valid statement ahead of the case's so its issues report item 2, proving the item is
        // the statement's position; this one adds no issue of its own.
        memoria.rendPJTitular->colecao->adicionar(rendPJ(kCnpj, u"Fonte"_s, 10));
        memoria.rendPJTitular->colecao->adicionar(caso.rend);
    }
    ListaPendencias lista;
    cadastros.rendPJ->verificar(identidade(caso.completa), lista);
    EXPECT_EQ(descrever(lista), caso.pendencias);
}

// Marks the statement as a dependent's so the test stores it among the dependents' and checks the
// beneficiary CPF.
std::shared_ptr<RendPJ> dependente(const QString& cpf, std::shared_ptr<RendPJ> r) {
    r->setEhDependente(true);
    r->setCpfBeneficiario(cpf);
    return r;
}

const QString kTitular = u"Rendimentos Tributáveis Recebidos de PJ pelo Titular"_s;
const QString kDependentes = u"Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"_s;

// A bad source with a name is only a warning, without one an error; a valid source without name
// warns on the name. A 13th salary alone fills the complete model but the simplified one finds
// values missing. Negatives come in field order: income, tax, 13th, pension. A dependent's CPF is
// reported as blank or invalid before the source and missing values.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoRendPJ,
    ::testing::Values(
        CasoRendPJ{"complete", true, rendPJ(kCnpj, u"Fonte"_s, 10), {}},
        CasoRendPJ{"invalid_source_with_name", true, rendPJ(u"123"_s, u"Fonte"_s, 10),
                   {u"AVISO|"_s + kTitular + u"|2|CNPJ/CPF da Principal Fonte Pagadora|CNPJ/CPF da fonte pagadora em branco ou inválido."_s}},
        CasoRendPJ{"invalid_source_without_name", true, rendPJ(QString(), QString(), 10),
                   {u"ERRO|"_s + kTitular +
                    u"|2|CNPJ/CPF da Principal Fonte Pagadora|Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido"_s}},
        CasoRendPJ{"valid_source_without_name", true, rendPJ(kOutroCpf, QString(), 10),
                   {u"AVISO|"_s + kTitular + u"|2|Nome da Fonte Pagadora|Nome da Fonte Pagadora ausente"_s}},
        CasoRendPJ{"only_13th_complete", true, rendPJ(kCnpj, u"Fonte"_s, 0, 0, 5), {}},
        CasoRendPJ{"only_13th_simplified", false, rendPJ(kCnpj, u"Fonte"_s, 0, 0, 5),
                   {u"AVISO|"_s + kTitular +
                    u"|2|Rendimento Tributável recebido|Faltam valores na ficha Rend. Tributáveis recebidos de PJ"_s}},
        CasoRendPJ{"negative_values_in_field_order", true, rendPJ(kCnpj, u"Fonte"_s, -1, -2, -3, -4),
                   {u"ERRO|"_s + kTitular + u"|2|Rendimento Tributável recebido|Valor negativo"_s,
                    u"ERRO|"_s + kTitular + u"|2|Imposto Retido na Fonte|Valor negativo"_s,
                    u"ERRO|"_s + kTitular + u"|2|Décimo Terceiro|Valor negativo"_s,
                    u"ERRO|"_s + kTitular + u"|2|Previdencia Oficial|Valor negativo"_s}},
        CasoRendPJ{"dependent_without_cpf", true, dependente(QString(), rendPJ(kCnpj, u"Fonte"_s, 10)),
                   {u"ERRO|"_s + kDependentes + u"|1|CPF do dependente|Número de inscrição no CPF em branco"_s}},
        CasoRendPJ{"dependent_everything_missing", false, dependente(u"11144477736"_s, rendPJ(QString(), QString(), 0)),
                   {u"ERRO|"_s + kDependentes + u"|1|CPF do dependente|Número de inscrição no CPF inválido"_s,
                    u"ERRO|"_s + kDependentes +
                        u"|1|CNPJ/CPF da Principal Fonte Pagadora|Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido"_s,
                    u"AVISO|"_s + kDependentes +
                        u"|1|Rendimento Tributável recebido|Faltam valores na ficha Rend. Tributáveis recebidos de PJ"_s}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- income from individuals and abroad ----

struct CasoDependentesMes {
    // The monthly deduction tried and whether the check takes it.
    Moeda valor;
    Resultado esperado;
};

class DeducaoMensalDependentes : public ::testing::TestWithParam<CasoDependentesMes> {};

// Shared by every failing case and by the month checks below, so both must match this text
// exactly.
const QString kMensagem106 = u"O valor mensal para cada dependente é R$106,00. Corrija o valor informado."_s;

TEST_P(DeducaoMensalDependentes, OnlyWholeMultiplesOf106Pass) {
    EXPECT_EQ(resultadoDe([&] { RendimentoPFExterior::validarDeducaoDependentes(GetParam().valor); }),
              GetParam().esperado);
}

// 0, 106, 212 and even -106 are whole multiples and pass; the sign is checked elsewhere. 150,
// 106,5 and 105,99 fail, and so does 1e300.
INSTANTIATE_TEST_SUITE_P(Valores, DeducaoMensalDependentes,
                         ::testing::Values(CasoDependentesMes{0, aceito}, CasoDependentesMes{106, aceito},
                                           CasoDependentesMes{212, aceito}, CasoDependentesMes{-106, aceito},
                                           CasoDependentesMes{150, falha<EErroZorb>(kMensagem106)},
                                           CasoDependentesMes{106.5, falha<EErroZorb>(kMensagem106)},
                                           CasoDependentesMes{105.99, falha<EErroZorb>(kMensagem106)},
                                           CasoDependentesMes{1e300, falha<EErroZorb>(kMensagem106)}));

TEST(CadastroRendPF, AlwaysTwelveMonthsInOrderWhateverTheFileHeld) {
    std::vector<std::shared_ptr<RendimentoPFExterior>> lidas;
    // Months as a file might hold them: a repeat, one out of range and 0. Each row's value is
    // month × 10 + its position read, so 30, 131, 12, 33, 4.
    for (const int mes : {3, 13, 1, 3, 0}) {
        auto r = std::make_shared<RendimentoPFExterior>(mes);
        r->setRendPF(mes * 10 + static_cast<int>(lidas.size()));
        lidas.push_back(r);
    }
    // Twelve rows, one per month in order; 13 and 0 get no place among them.
    const auto meses = TabelaMensal::completar(lidas);
    ASSERT_EQ(meses.size(), 12U);
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_EQ(meses[mes - 1]->mes(), mes);
    }
    // January comes from the third row read: 1 × 10 + 2.
    EXPECT_EQ(meses[0]->rendPF(), 12);  // the January row read
    EXPECT_EQ(meses[2]->rendPF(), 30);  // the first March row, not the second
    EXPECT_EQ(meses[1]->rendPF(), 0);   // a new February
}

TEST(CadastroRendPF, TotalsFilledFlagAndChecksOfEachMonth) {
    CadastrosMemoria memoria;
    const auto cadastros = memoria.cadastros();
    const IdDeclaracao id = identidade(true);
    CadastroRendimentosPFExterior& rendPF = *cadastros.rendPF;
    // An empty store counts as unfilled; a single cent of carnê-leão in December fills it.
    EXPECT_FALSE(rendPF.fichaPreenchida(id));
    auto colecao = memoria.rendPF->colecao;
    TabelaMensal::linhaDoMes(*colecao, 12)->setCarneLeao(0.01);
    EXPECT_TRUE(rendPF.fichaPreenchida(id));
    TabelaMensal::linhaDoMes(*colecao, 1)->setRendPF(1000.10);
    TabelaMensal::linhaDoMes(*colecao, 2)->setRendPF(0.20);
    // 150 is not a multiple of 106 and -106 is negative, yet the total adds both: 150 - 106 = 44.
    TabelaMensal::linhaDoMes(*colecao, 2)->setDeducaoDependentes(150);
    TabelaMensal::linhaDoMes(*colecao, 5)->setDeducaoDependentes(-106);
    TabelaMensal::linhaDoMes(*colecao, 5)->setLivroCaixa(-1);
    EXPECT_DOUBLE_EQ(rendPF.totalRendPF(id), 1000.30);
    EXPECT_DOUBLE_EQ(rendPF.totalDeducaoDependentes(id), 44);
    EXPECT_DOUBLE_EQ(rendPF.totalCarneLeao(id), 0.01);
    ListaPendencias lista;
    rendPF.verificar(id, lista);
    const QString ficha = u"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"_s;
    // Month 5 reports the dependents before the professional expenses; only these three issues are
    // listed, in month order.
    EXPECT_EQ(descrever(lista), QStringList({
                                    u"ERRO|"_s + ficha + u"|2|Dependentes|"_s + kMensagem106,
                                    u"ERRO|"_s + ficha + u"|5|Dependentes|Valor negativo"_s,
                                    u"ERRO|"_s + ficha + u"|5|LivroCaixa|Valor negativo"_s,
                                }));
}

TEST(CadastroRendPF, ProfessionalExpensesLimitIsComparedInCents) {
    // Wraps the static check so each line gives the four amounts and reads accepted or failure.
    const auto limite = [](Moeda livro, Moeda pj, Moeda pf, Moeda exterior) {
        return resultadoDe([&] { FichaRendPF::validarLimiteLivroCaixa(livro, pj, pf, exterior); });
    };
    const auto erro = falha<EErroZorb>(
        u"Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior"_s);
    // 0,10 + 0,20 is not exactly 0,30 in binary doubles, yet it passes because the amounts are
    // compared in cents.
    EXPECT_EQ(limite(0.30, 0.10, 0.20, 0), aceito);
    // One cent over 100 + 200 + 300 = 600 is already an error; exactly 600 passes.
    EXPECT_EQ(limite(600.01, 100, 200, 300), erro);
    EXPECT_EQ(limite(600.00, 100, 200, 300), aceito);
    EXPECT_EQ(limite(0.1 + 0.2, 0.3, 0, 0), aceito);
}

// ---- other income and tax paid (simplified) ----

TEST(RendImpostoPago, DerivedValuesAndChecks) {
    RendImpostoPago r;
    r.setRendTribExclPFImpPago(100);
    r.setRendTribExcl13Titular(50.5);
    r.setRendTribExcl13Dependentes(-1);
    r.setRendTribPFImpPago(-0.001); // truncated to cents before the check: no issue
    r.setImpComplementarPFImpPago(-2);
    r.setExclusivosDependente({RendimentoDependente(QString(), 10), RendimentoDependente(kOutroCpf, 20)});
    r.setIsentosDependente({RendimentoDependente(kOutroCpf, 1), RendimentoDependente(u"123"_s, 2)});
    // The holder's exclusive income adds the two: 100 + 50,5 = 150,5.
    EXPECT_DOUBLE_EQ(r.rendExclusivosTitular(), 150.5);
    // The dependents' 13th counts in with the list: -1 + 10 + 20 = 29.
    EXPECT_DOUBLE_EQ(r.rendExclusivosDependentes(), 29);
    EXPECT_DOUBLE_EQ(r.rendIsentosDependentes(), 3);
    ListaPendencias lista;
    FichaRendImpostoPago::verificar(r, lista);
    const QString ficha = u"Demais Rendimentos e Imposto Pago"_s;
    // Ficha fields report item 0; the dependent rows report their index in their list, from 0, so
    // the second exempt row is item 1. Rows with kOutroCpf raise nothing.
    EXPECT_EQ(descrever(lista),
              QStringList({
                  u"ERRO|"_s + ficha + u"|0|Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior|Valor negativo"_s,
                  u"ERRO|"_s + ficha + u"|0|13o. salário recebido por dependentes|Valor negativo"_s,
                  u"ERRO|"_s + ficha +
                      u"|0|Rendimento Tributação Exclusiva Recebido por Dependente|Número de inscrição no CPF do dependente "
                      u"em branco em Rendimento Tributação Exclusiva Recebido por Dependente"_s,
                  u"ERRO|"_s + ficha +
                      u"|1|Rendimento Isento Recebido por Dependente|Número de inscrição no CPF do dependente "
                      u"inválido em Rendimento Isento Recebido por Dependente"_s,
              }));
}

// ---- dependents and the estate executor ----

std::shared_ptr<Dependente> novoDependente(const QString& codigo, const QString& nome, const QDate& nascimento,
                                           const QString& cpf = QString()) {
    // CPF is optional so a dependent can be built without one.
    auto d = std::make_shared<Dependente>();
    d->setCodigo(codigo);
    d->setNome(nome);
    d->setDataNascimento(nascimento);
    d->setCPF(cpf);
    return d;
}

TEST(CadastroDependentes, DeductionAndChecksOfEachDependent) {
    // Constructed before the cadastros, which the dependents' checks read.
    TabelasFalsas tabelas;
    CadastrosMemoria memoria;
    const auto cadastros = memoria.cadastros();
    const IdDeclaracao id = identidade(true);
    auto& colecao = *memoria.dependentes->colecao;
    colecao.adicionar(novoDependente(u"11"_s, u"Ana Souza"_s, QDate(2000, 1, 2)));
    colecao.adicionar(novoDependente(QString(), QString(), DataNula(), kOutroCpf));
    colecao.adicionar(novoDependente(u"99"_s, u"Bia"_s, DataNula()));
    // Three entries give 3 816,00, three times 1 272,00 (twelve times the monthly 106,00), counted
    // even for the two with issues.
    EXPECT_DOUBLE_EQ(cadastros.dependentes->deducaoDependentes(id), 3816.00);
    ListaPendencias lista;
    cadastros.dependentes->verificar(id, lista);
    // The first dependent is complete and raises nothing; the second lacks code and name though it
    // has a CPF; the third has code 99, a one-word name and no birth date.
    EXPECT_EQ(descrever(lista), QStringList({
                                    u"ERRO|Dependentes|2|Código do Dependente|Código de dependente em branco ou inválido"_s,
                                    u"ERRO|Dependentes|2|Nome do Dependente|Falta nome do dependente"_s,
                                    u"ERRO|Dependentes|3|Código do Dependente|Código de dependente em branco ou inválido"_s,
                                    u"ERRO|Dependentes|3|Nome do Dependente|Nome tem menos de 2 partes"_s,
                                    u"ERRO|Dependentes|3|Data de Nascimento|Data deve ser informada"_s,
                                }));
}

TEST(FichaDependentes, EducationCounts) {
    // Wraps the static check so each line gives payments, the two typed counts and how many
    // dependents are listed.
    const auto verificar = [](Moeda pagamentos, int dependentes, int alimentandos, int listados) {
        ListaPendencias lista;
        FichaDependentes::verificarInstrucao(pagamentos, dependentes, alimentandos, listados, lista);
        return descrever(lista);
    };
    const QString aviso = u"AVISO|Dependentes|0|Quantidade de dependentes com despesa de instrução|Ausência de quant. "
                          u"dep./alim. com despesas com instr. e ítens da ficha Pagamentos preenchidos com código 02"_s;
    const QString erro = u"ERRO|Dependentes|0|Quantidade de dependentes com despesa de instrução|Quantidade de "
                         u"dependentes com despesas de instrução maior que a quantidade relacionada"_s;
    // Three with education expenses but two listed is an error; two of two is fine.
    EXPECT_EQ(verificar(0, 3, 0, 2), QStringList({erro}));
    EXPECT_EQ(verificar(0, 2, 0, 2), QStringList());
    // Payments with no one counted warn, and one dependent or one alimentando is enough to silence
    // it.
    EXPECT_EQ(verificar(100, 0, 0, 2), QStringList({aviso}));
    EXPECT_EQ(verificar(100, 0, 1, 2), QStringList());
    DeclaracaoCompleta d(std::make_shared<IdDeclaracao>(identidade(true)));
    // The counts reject -1 and 1 000 by throwing, while 999 is kept.
    for (const int fora : {-1, 1000}) {
        EXPECT_THROW(d.setInstrucaoDependentes(fora), EErroZorb);
        EXPECT_THROW(d.setInstrucaoAlimentandos(fora), EErroZorb);
    }
    d.setInstrucaoDependentes(999);
    EXPECT_EQ(d.instrucaoDependentes(), 999);
}

struct CasoInventariante {
    const char* nome;
    QString cpf;
    QString nomeInventariante;
    QString endereco;
    QStringList pendencias;
};

class VerificacaoInventariante : public ::testing::TestWithParam<CasoInventariante> {};

// Both checks write into one list, so a case sees the ficha's own issues and the comparison with
// the taxpayer together.
TEST_P(VerificacaoInventariante, OnlyAFilledFichaIsChecked) {
    Inventariante i;
    i.setCPFInventariante(GetParam().cpf);
    i.setNomeInventariante(GetParam().nomeInventariante);
    i.setEndInventariante(GetParam().endereco);
    ListaPendencias lista;
    FichaInventariante::verificar(i, lista);
    FichaInventariante::verificarCPFContribuinte(i, kCpf, lista);
    EXPECT_EQ(descrever(lista), GetParam().pendencias);
}

// An empty ficha is not checked at all, but any filled field makes the missing CPF an error; a CPF
// needs a name; the taxpayer's CPF typed with punctuation is still found equal; a complete ficha
// with another CPF raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoInventariante,
    ::testing::Values(
        CasoInventariante{"empty", {}, {}, {}, {}},
        CasoInventariante{"only_address", {}, {}, u"Rua A"_s,
                          {u"ERRO|Espólio|0|N.º do CPF do Inventariante|Número de inscrição no CPF em branco"_s}},
        CasoInventariante{"cpf_without_name", kOutroCpf, {}, {},
                          {u"ERRO|Espólio|0|Nome do Inventariante|Falta nome do inventariante"_s}},
        CasoInventariante{"same_cpf_as_taxpayer", u"529.982.247-25"_s, u"José Silva"_s, {},
                          {u"ERRO|Espólio|0|O CPF do Inventariante não pode ser o mesmo do Contribuinte|O CPF do "
                           u"Inventariante não pode ser o mesmo do Contribuinte"_s}},
        CasoInventariante{"valid", kOutroCpf, u"José Silva"_s, u"Rua A"_s, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the place of each ficha in the declaration check ----

class OrdemVerificacao : public ::testing::Test {
protected:
    void preencher(Declaracao& d) {
        // Fills the taxpayer and the yes/no answers so the expected lists hold no issue of their
        // own; definirCadastros comes last, after the store is filled.
        Contribuinte& c = *memoria.contribuinte->entidade;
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
        d.id().setRetificadora(RespostaSN::Nao);
        d.definirCadastros(memoria.cadastros());
    }

    // One issue in every ficha of this issue, whatever the model.
    void comUmaPendenciaEmCadaFicha() {
        // An address without CPF fills the ficha and makes the blank CPF its one issue.
        memoria.inventariante->entidade->setEndInventariante(u"Rua A"_s);
        // A valid source without name warns; a dependent's statement without CPF errs.
        memoria.rendPJTitular->colecao->adicionar(rendPJ(kCnpj, QString(), 10));
        memoria.rendPJDependentes->colecao->adicionar(dependente(QString(), rendPJ(kCnpj, u"F"_s, 1)));
        // Three decimal places of tax paid in February.
        TabelaMensal::linhaDoMes(*memoria.rendaVariavel->colecao, 2)->setImpostoPago(0.001);
        // 100 is not a multiple of 106; professional expenses of 500 exceed the income typed.
        TabelaMensal::linhaDoMes(*memoria.rendPF->colecao, 4)->setDeducaoDependentes(100);
        TabelaMensal::linhaDoMes(*memoria.rendPF->colecao, 4)->setLivroCaixa(500);
        // A dependent with a code and birth date but no name.
        memoria.dependentes->colecao->adicionar(novoDependente(u"11"_s, QString(), QDate(2000, 1, 1)));
        // A negative total for the simplified model's own ficha.
        memoria.rendImpostoPago->entidade->setRendTribPFImpPago(-1);
        // A payment with code 99, which the complete model reports on its code.
        auto pagamento = std::make_shared<Pagamento>(kCpf);
        pagamento->setCodigo(u"99"_s);
        pagamento->setNome(u"Escola"_s);
        pagamento->setNIBeneficiario(kCnpj);
        pagamento->setValorPago(10);
        memoria.pagamentos->colecao->adicionar(pagamento);
        memoria.rendIsentos->entidade->setIsentoLucros(-1);
        memoria.rendTribExclusiva->entidade->setOutros(-1);
    }

    // Reduces each issue to ficha and field so only which fichas are checked and their order is
    // compared.
    static QStringList fichasEmOrdem(Declaracao& d) {
        ListaPendencias lista;
        d.verificar(lista);
        QStringList fichas;
        for (const Pendencia& p : lista) {
            fichas << p.ficha + u'|' + p.campo;
        }
        return fichas;
    }

    TabelasFalsas tabelas;
    CadastrosMemoria memoria;
};

TEST_F(OrdemVerificacao, CompleteDeclaration) {
    DeclaracaoCompleta d(std::make_shared<IdDeclaracao>(identidade(true)));
    preencher(d);
    comUmaPendenciaEmCadaFicha();
    // Two dependents with education expenses against one listed adds the count error.
    d.setInstrucaoDependentes(2);
    // Order of the complete model: estate, holder, dependents' statements, variable income,
    // monthly income, exempt and exclusive, then the expenses limit apart from its month's other
    // issue, dependents and payments; the single -1 in "Outros" is listed twice.
    EXPECT_EQ(fichasEmOrdem(d),
              QStringList({
                  u"Espólio|N.º do CPF do Inventariante"_s,
                  kTitular + u"|Nome da Fonte Pagadora"_s,
                  kDependentes + u"|CPF do dependente"_s,
                  u"Demonstrativo de Renda Variável|Imposto Pago"_s,
                  u"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior|Dependentes"_s,
                  u"Rendimentos Isentos e Não-Tributáveis|Lucros e Dividendos Recebidos"_s,
                  u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva|Outros (Especifique):"_s,
                  u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva|Outros (Especifique):"_s,
                  u"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior|LivroCaixa"_s,
                  u"Dependentes|Nome do Dependente"_s,
                  u"Dependentes|Quantidade de dependentes com despesa de instrução"_s,
                  u"Pagamentos e Doações Efetuados|Código do Pagamento"_s,
              }));
}

TEST_F(OrdemVerificacao, SimplifiedDeclarationNeverChecksTheCompleteModelsFichas) {
    DeclaracaoSimplificada d(std::make_shared<IdDeclaracao>(identidade(false)));
    preencher(d);
    comUmaPendenciaEmCadaFicha();
    // The simplified model stops after variable income and its own ficha: the expenses,
    // dependents, payments, exempt and exclusive issues typed by the same filling never appear.
    EXPECT_EQ(fichasEmOrdem(d),
              QStringList({
                  u"Espólio|N.º do CPF do Inventariante"_s,
                  kTitular + u"|Nome da Fonte Pagadora"_s,
                  kDependentes + u"|CPF do dependente"_s,
                  u"Demonstrativo de Renda Variável|Imposto Pago"_s,
                  u"Demais Rendimentos e Imposto Pago|Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior"_s,
              }));
}

} // namespace
