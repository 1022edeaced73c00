// The payments and donations: the field checks of a payment, the totals per code, the limited
// deductions of private pension and incentive donations, the check of each payment, and what the
// complete declaration computes from them and from the income fichas.

#include "FalsosModelo.h"

#include "model/ConstantesAno.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/FichaPagamentos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

// Declarant CPF shared by the identity and by every Pagamento, so checks against the declarant's
// own number use it.
const QString kCpfDeclarante = u"52998224725"_s;
// Default beneficiary number of pagamento(). The field checks below expect it to be accepted.
const QString kCnpj = u"11222333000181"_s;
// A CPF different from the declarant's, which the beneficiary check accepts.
const QString kOutroCpf = u"11144477735"_s;

// Identity of the declarant, using the CPF as both number and identifier. The completa flag
// chooses the complete or the simplified form.
IdDeclaracao identidade(bool completa = true) {
    IdDeclaracao id;
    id.setCPF(kCpfDeclarante);
    id.setIdentificador(kCpfDeclarante);
    id.setNome(u"Maria da Silva"_s);
    id.setCompleta(completa);
    return id;
}

// Builds a payment with defaults for a named clinic and kCnpj, so each case changes only the
// fields it tests. The deductible part defaults to 0.
std::shared_ptr<Pagamento> pagamento(const QString& codigo, Moeda pago, Moeda dedutivel = 0,
                                     const QString& nome = u"Clínica Boa Saúde"_s, const QString& ni = kCnpj) {
    auto p = std::make_shared<Pagamento>(kCpfDeclarante);
    p->setCodigo(codigo);
    p->setNome(nome);
    p->setNIBeneficiario(ni);
    p->setValorPago(pago);
    p->setValorDedutivel(dedutivel);
    return p;
}

// ---- the payment's own fields ----

TEST(Pagamento, BeneficiaryNumberKeepsOnlyItsDigits) {
    // The CPF given to the constructor is kept unchanged.
    Pagamento p(kCpfDeclarante);
    EXPECT_EQ(p.cpfDeclarante(), kCpfDeclarante);
    // Punctuation is dropped: the formatted CNPJ becomes the 14 bare digits of kCnpj.
    p.setNIBeneficiario(u"11.222.333/0001-81"_s);
    EXPECT_EQ(p.niBeneficiario(), kCnpj);
    // Spaces, dots, the dash and the trailing letter are all dropped, leaving the 11 digits of
    // kOutroCpf.
    p.setNIBeneficiario(u" 111.444.777-35 x"_s);
    EXPECT_EQ(p.niBeneficiario(), kOutroCpf);
    // Of 19 digits, only the first 14 are kept.
    p.setNIBeneficiario(u"1234567890123456789"_s);
    EXPECT_EQ(p.niBeneficiario(), u"12345678901234"_s);
}

// One field check: its gtest name, the call to make and the expected Resultado.
struct CasoCampo {
    const char* nome;
    std::function<void()> verificacao;
    Resultado esperado;
};

// Prints only the case name in gtest output, instead of the bytes of the struct.
void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.nome; }

class ValidacaoPagamento : public ::testing::TestWithParam<CasoCampo> {
protected:
    // The fixture installs the code table for each case. Pagamento::validarCodigo consults it, so
    // "10" passes and "11" fails against the TipoPagamentos row (01 to 10).
    TabelasFalsas tabelas;
};

// resultadoDe runs the check and turns a thrown Excecao into a class and message, so both are
// compared at once.
TEST_P(ValidacaoPagamento, FieldCheck) { EXPECT_EQ(resultadoDe(GetParam().verificacao), GetParam().esperado); }

// A payment with only the amount paid set, for the deductible-part checks.
Pagamento comValorPago(Moeda pago) {
    Pagamento p(kCpfDeclarante);
    p.setValorPago(pago);
    return p;
}

const QString kCodigoInvalido = u"Código de pagamentos e doações em branco ou inválido"_s;
const QString kDedutivelMaior = u"Valor Reembolsado ou Parcela Não Dedutível maior que valor pago"_s;

// The name generator uses CasoCampo::nome as the gtest case name, so names must stay unique and
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacaoPagamento,
    ::testing::Values(
        CasoCampo{"code_in_table", [] { Pagamento::validarCodigo(u"10"_s); }, aceito},
        CasoCampo{"code_not_in_table", [] { Pagamento::validarCodigo(u"11"_s); }, falha<EErroZorb>(kCodigoInvalido)},
        CasoCampo{"code_empty", [] { Pagamento::validarCodigo(QString()); }, falha<EErroZorb>(kCodigoInvalido)},
        CasoCampo{"code_blank", [] { Pagamento::validarCodigo(u"  "_s); }, falha<EErroZorb>(kCodigoInvalido)},
        CasoCampo{"cnpj_valid", [] { Pagamento(kCpfDeclarante).validarNIBeneficiario(kCnpj); }, aceito},
        CasoCampo{"cpf_of_another_person", [] { Pagamento(kCpfDeclarante).validarNIBeneficiario(kOutroCpf); },
                  aceito},
        CasoCampo{"number_with_a_wrong_digit",
                  [] { Pagamento(kCpfDeclarante).validarNIBeneficiario(u"11222333000182"_s); },
                  falha<EAvisoZorb>(u"Número de inscrição no CNPJ/CPF inválido"_s)},
        CasoCampo{"number_of_another_length", [] { Pagamento(kCpfDeclarante).validarNIBeneficiario(u"123"_s); },
                  falha<EAvisoZorb>(u"Número de inscrição no CNPJ/CPF inválido"_s)},
        CasoCampo{"declarants_own_cpf", [] { Pagamento(kCpfDeclarante).validarNIBeneficiario(kCpfDeclarante); },
                  falha<EErroZorb>(u"Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante"_s)},
        CasoCampo{"reimbursed_equal_to_paid", [] { comValorPago(100.10).validarValorDedutivel(100.10); }, aceito},
        CasoCampo{"reimbursed_below_paid", [] { comValorPago(100.10).validarValorDedutivel(100.09); }, aceito},
        CasoCampo{"reimbursed_one_cent_above_paid", [] { comValorPago(100.10).validarValorDedutivel(100.11); },
                  falha<EErroZorb>(kDedutivelMaior)},
        CasoCampo{"reimbursed_of_nothing_paid", [] { comValorPago(0).validarValorDedutivel(0.01); },
                  falha<EErroZorb>(kDedutivelMaior)}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Pagamento, ReimbursedPartIsForExactlyTheCodesThatHaveOne) {
    // Codes 01 to 05 and 09 accept a reimbursed or non-deductible part. " 09 " shows that
    // surrounding spaces are ignored.
    for (const QString& codigo : {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"09"_s, u" 09 "_s}) {
        EXPECT_TRUE(Pagamento::aceitaValorDedutivel(codigo)) << codigo.toStdString();
    }
    // Pieces of a list of the codes are no codes.
    for (const QString& codigo : {u"06"_s, u"07"_s, u"08"_s, u"10"_s, u"0"_s, u"1_"_s, u""_s, u"_"_s, u"01_02"_s,
                                  u"1"_s, u"9"_s, u"010"_s}) {
        // Each of these must be rejected whole. This includes substrings such as "0", "1" or "9",
        // a longer "010" and a joined "01_02".
        EXPECT_FALSE(Pagamento::aceitaValorDedutivel(codigo)) << codigo.toStdString();
    }
}

// ---- totals of the registry ----

class CadastroPagamentosTeste : public ::testing::Test {
protected:
    // Adds straight to the collection, bypassing the store's incluir, so nothing is logged in
    // chamadas.
    void incluir(std::shared_ptr<Pagamento> p) { memoria.pagamentos->colecao->adicionar(std::move(p)); }
    // The registry under test, built over memoria's payment store.
    CadastroPagamentos& cadastro() { return *cadastros.pagamentos; }

    CadastrosMemoria memoria;
    // memoria is declared before cadastros, so the stores exist when the registries are built from
    // them.
    CadastrosDeclaracao cadastros = memoria.cadastros();
    IdDeclaracao id = identidade();
};

TEST_F(CadastroPagamentosTeste, TotalsPerCodeSubtractTheReimbursedPartAndMatchTheCodeExactly) {
    // Codes 03 and 04 are the medical codes: 100 + 50 + 30 gives totalMedicas 180.
    incluir(pagamento(u"03"_s, 100));
    incluir(pagamento(u"03"_s, 50));
    incluir(pagamento(u"04"_s, 30));
    incluir(pagamento(u"01"_s, 1000, 200.50));
    // "1" and " 01" do not match "01" in totalPorCodigo, so only 1000 − 200.50 = 799.50 counts for
    // 01. totalPago still adds every amount paid without the deductible part:
    // 100+50+30+1000+7000+9000 = 17180.
    incluir(pagamento(u"1"_s, 7000));
    incluir(pagamento(u" 01"_s, 9000));
    EXPECT_DOUBLE_EQ(cadastro().totalMedicas(id), 180);
    EXPECT_DOUBLE_EQ(cadastro().totalMedicasNaoNegativo(id), 180);
    EXPECT_DOUBLE_EQ(cadastro().totalPorCodigo(id, u"03"_s), 150);
    EXPECT_DOUBLE_EQ(cadastro().totalPorCodigo(id, u"01"_s), 799.50);
    EXPECT_DOUBLE_EQ(cadastro().totalPorCodigo(id, u"05"_s), 0);
    EXPECT_DOUBLE_EQ(cadastro().totalPago(id), 17180);
}

TEST_F(CadastroPagamentosTeste, ACodeSummingBelowZeroCountsZeroInTheNonNegativeTotals) {
    // Code 06 nets 100 − 300 = −200, and code 08 nets 50 − 150 = −100.
    incluir(pagamento(u"06"_s, 100, 300));
    incluir(pagamento(u"07"_s, 500));
    incluir(pagamento(u"08"_s, 50, 150));
    incluir(pagamento(u"09"_s, 300));
    incluir(pagamento(u"03"_s, 50, 250));
    incluir(pagamento(u"04"_s, 100));
    EXPECT_DOUBLE_EQ(cadastro().totalPorCodigo(id, u"06"_s), -200);
    EXPECT_DOUBLE_EQ(cadastro().totalPorCodigoNaoNegativo(id, u"06"_s), 0);
    // The clamp must give +0, not −0.
    EXPECT_FALSE(std::signbit(cadastro().totalPorCodigoNaoNegativo(id, u"06"_s)));
    // The pension and the incentive take each code at least at zero: a negative code lowers no other.
    EXPECT_DOUBLE_EQ(cadastro().totalPrevidenciaPrivada(id), 500);
    // Incentive: 08 is clamped from −100 to 0, and 09 adds 300, giving 300.
    EXPECT_DOUBLE_EQ(cadastro().totalIncentivo(id), 300);
    // The medical expenses are the two codes together.
    EXPECT_DOUBLE_EQ(cadastro().totalMedicas(id), -100);
    EXPECT_DOUBLE_EQ(cadastro().totalMedicasNaoNegativo(id), 0);
}

TEST_F(CadastroPagamentosTeste, FindByCode) {
    // Fetched before any inclusion. Because the store hands out one shared collection, later
    // inclusions show up in it.
    const auto colecao = cadastro().recuperar(id, Ordenacao::Arquivo);
    // On an empty collection a missing code gives nullptr, while the missing code on a filled
    // collection below throws.
    EXPECT_EQ(colecao->procurar(u"07"_s), nullptr);
    const auto primeiro = pagamento(u"07"_s, 10);
    incluir(pagamento(u"01"_s, 10));
    incluir(primeiro);
    incluir(pagamento(u"07"_s, 20));
    // With two 07 payments, the first one included is returned.
    EXPECT_EQ(colecao->procurar(u"07"_s), primeiro);
    try {
        // No 05 payment exists, so an Ezorb is expected. Reaching the next line means nothing was
        // thrown.
        colecao->procurar(u"05"_s);
        ADD_FAILURE() << "no Ezorb";
    } catch (const Ezorb& e) {
        EXPECT_EQ(e.mensagem(), u"Pagamento com código 05 não encontrado."_s);
    }
}

TEST(Limites, ToleranceOfTheLimitedAmount) {
    // A value up to about 0.0009 above the limit is returned unchanged, while 0.002 above is cut
    // to the limit. Below the limit the value passes as is.
    EXPECT_DOUBLE_EQ(static_cast<double>(ConstantesAno::limitado(180.0009L, 180)), 180.0009);
    EXPECT_DOUBLE_EQ(static_cast<double>(ConstantesAno::limitado(180.002L, 180)), 180);
    EXPECT_DOUBLE_EQ(static_cast<double>(ConstantesAno::limitado(100, 180)), 100);
}

// An amount of the limited codes, the figure the limit comes from, and what the deduction is.
struct CasoLimite {
    // Case name used by gtest.
    const char* nome;
    // 06 selects the pension path in the test, and any other code selects the incentive path.
    QString codigo;
    Moeda valor;
    Moeda base; // taxable income for the pension, tax of the table for the incentive
    // Expected limit computed from base alone.
    Moeda limite;
    // Expected deduction: the amount paid, capped at the limit.
    Moeda deducao;
    // Whether the amount paid exceeds the limit. An amount exactly at the limit does not.
    bool excede;
};

void PrintTo(const CasoLimite& c, std::ostream* os) { *os << c.nome; }

class LimitesPagamentos : public CadastroPagamentosTeste, public ::testing::WithParamInterface<CasoLimite> {};

// Inherits CadastroPagamentosTeste, so each case starts from an empty payment store.
TEST_P(LimitesPagamentos, DeductionWithinItsLimit) {
    const CasoLimite& c = GetParam();
    incluir(pagamento(c.codigo, c.valor));
    // The limits are static functions of the base. The deduction and the excess check read the
    // registry's totals for the declaration.
    if (c.codigo == u"06"_s) {
        EXPECT_DOUBLE_EQ(CadastroPagamentos::limitePrevidenciaPrivada(c.base), c.limite);
        EXPECT_DOUBLE_EQ(cadastro().deducaoPrevidenciaPrivada(id, c.base), c.deducao);
        EXPECT_EQ(cadastro().excedeLimitePrevidenciaPrivada(id, c.base), c.excede);
    } else {
        EXPECT_DOUBLE_EQ(CadastroPagamentos::limiteIncentivo(c.base), c.limite);
        EXPECT_DOUBLE_EQ(cadastro().deducaoIncentivo(id, c.base), c.deducao);
        EXPECT_EQ(cadastro().excedeLimiteIncentivo(id, c.base), c.excede);
    }
}

// Pension limit 12% of 20000 = 2400, and 20000.08 gives 2400.0096, truncated to 2400. Incentive
// limit 6% of 3000 = 180. With no tax the limit is 0, so even 10 exceeds it.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimitesPagamentos,
    ::testing::Values(CasoLimite{"pension_above_12_percent", u"06"_s, 3000, 20000, 2400, 2400, true},
                      CasoLimite{"pension_at_the_limit", u"06"_s, 2400, 20000, 2400, 2400, false},
                      CasoLimite{"pension_a_cent_below", u"06"_s, 2399.99, 20000, 2400, 2399.99, false},
                      CasoLimite{"pension_a_cent_above", u"06"_s, 2400.01, 20000, 2400, 2400, true},
                      CasoLimite{"pension_limit_truncated", u"06"_s, 2400.01, 20000.08, 2400, 2400, true},
                      CasoLimite{"incentive_above_6_percent", u"08"_s, 500, 3000, 180, 180, true},
                      CasoLimite{"incentive_at_the_limit", u"09"_s, 180, 3000, 180, 180, false},
                      CasoLimite{"incentive_a_cent_below", u"10"_s, 179.99, 3000, 180, 179.99, false},
                      CasoLimite{"incentive_a_cent_above", u"08"_s, 180.01, 3000, 180, 180, true},
                      CasoLimite{"incentive_without_tax", u"08"_s, 10, 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the check of each payment ----

struct CasoVerificacao {
    // Case name used by gtest.
    const char* nome;
    // The payment checked by the case.
    std::shared_ptr<Pagamento> pagamento;
    // Issues expected, in order, in the format of descrever.
    QStringList pendencias;
};

void PrintTo(const CasoVerificacao& c, std::ostream* os) { *os << c.nome; }

class VerificacaoPagamento : public ::testing::TestWithParam<CasoVerificacao> {
protected:
    // verificarItem validates the code against the installed table, so the fixture must own one.
    TabelasFalsas tabelas;
};

TEST_P(VerificacaoPagamento, IssuesInOrder) {
    ListaPendencias lista;
    // Item number 3 appears as the third field of each described issue.
    FichaPagamentos::verificarItem(*GetParam().pagamento, 3, lista);
    EXPECT_EQ(descrever(lista), GetParam().pendencias);
}

// Ficha name and item number shared by every expected line.
const QString kFicha = u"Pagamentos e Doações Efetuados|3|"_s;
// Builds an expected error line of the payments ficha.
QString erro(const QString& resto) { return u"ERRO|"_s + kFicha + resto; }
// Builds an expected warning line of the payments ficha.
QString aviso(const QString& resto) { return u"AVISO|"_s + kFicha + resto; }

// A missing name is an error only together with an empty, invalid or declarant's number. A valid
// number with no name is only a warning.
const QString kSemNomeENumero = u"Nome do Beneficiário|Nome do beneficiário não preenchido  e CNPJ/CPF inválido."_s;

// A blank name of spaces gives only the absent-name warning, not the combined error. A negative
// amount paid reports the deductible part exceeding it before the negative value. Code 06, which
// takes no deductible part, gives no issue for one above the amount paid. When every step fails,
// the issues come in the order code, name/number, amount.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoPagamento,
    ::testing::Values(
        CasoVerificacao{"complete", pagamento(u"03"_s, 100, 20), {}},
        CasoVerificacao{"code_not_in_table",
                        pagamento(u"11"_s, 100),
                        {erro(u"Código do Pagamento|Código de pagamentos e doações em branco ou inválido"_s)}},
        CasoVerificacao{"no_name_and_a_valid_cnpj",
                        pagamento(u"03"_s, 100, 0, QString()),
                        {aviso(u"Nome do Beneficiário|Nome do Beneficiário ausente"_s)}},
        CasoVerificacao{"no_name_and_the_declarants_cpf",
                        pagamento(u"03"_s, 100, 0, QString(), kCpfDeclarante),
                        {erro(kSemNomeENumero)}},
        CasoVerificacao{"no_name_and_no_number", pagamento(u"03"_s, 100, 0, QString(), QString()),
                        {erro(kSemNomeENumero)}},
        CasoVerificacao{"no_name_and_an_invalid_number", pagamento(u"03"_s, 100, 0, QString(), u"123"_s),
                        {erro(kSemNomeENumero)}},
        CasoVerificacao{"blank_name_stops_the_block", pagamento(u"03"_s, 100, 0, u"   "_s, u"123"_s),
                        {aviso(u"Nome do Beneficiário|Nome do Beneficiário ausente"_s)}},
        CasoVerificacao{"invalid_number",
                        pagamento(u"03"_s, 100, 0, u"Dr. José"_s, u"11222333000182"_s),
                        {aviso(u"CPF/CNPJ do Beneficiário|Número de inscrição no CNPJ/CPF inválido"_s)}},
        CasoVerificacao{"the_declarants_cpf",
                        pagamento(u"03"_s, 100, 0, u"Dr. José"_s, kCpfDeclarante),
                        {erro(u"CPF/CNPJ do Beneficiário|Numero de inscrição no CPF do beneficiário não pode ser o "
                              u"mesmo do declarante"_s)}},
        CasoVerificacao{"no_number",
                        pagamento(u"03"_s, 100, 0, u"Dr. José"_s, QString()),
                        {aviso(u"CPF/CNPJ do Beneficiário|Número de inscrição no CNPJ/CPF do beneficiário em branco"_s)}},
        CasoVerificacao{"nothing_paid_is_only_a_warning",
                        pagamento(u"05"_s, 0),
                        {aviso(u"Valor do Pagamento ou Doação|Valor do pagamento/doação não informado"_s)}},
        CasoVerificacao{"reimbursed_above_paid",
                        pagamento(u"09"_s, 100, 100.01),
                        {erro(u"Valor da parcela não dedutível ou reemboldada|"_s + kDedutivelMaior)}},
        CasoVerificacao{"reimbursed_above_paid_of_a_pension_is_no_issue", pagamento(u"06"_s, 100, 300), {}},
        CasoVerificacao{"reimbursed_above_paid_of_an_empty_code_is_only_the_code",
                        pagamento(QString(), 100, 300),
                        {erro(u"Código do Pagamento|"_s + kCodigoInvalido)}},
        CasoVerificacao{"reimbursed_above_paid_of_a_piece_of_a_code",
                        pagamento(u"0"_s, 100, 300),
                        {erro(u"Código do Pagamento|"_s + kCodigoInvalido)}},
        CasoVerificacao{"negative_paid",
                        pagamento(u"01"_s, -10),
                        {erro(u"Valor da parcela não dedutível ou reemboldada|"_s + kDedutivelMaior),
                         erro(u"Valor do Pagamento ou Doação|Valor negativo"_s)}},
        CasoVerificacao{"negative_reimbursed",
                        pagamento(u"02"_s, 10, -1),
                        {erro(u"Valor da parcela não dedutível ou reemboldada|Valor negativo"_s)}},
        CasoVerificacao{"three_cents_fractions",
                        pagamento(u"07"_s, 10.001),
                        {erro(u"Valor do Pagamento ou Doação|Parte fracionária com mais de dois dígitos"_s)}},
        CasoVerificacao{"every_step_failing",
                        pagamento(u"99"_s, 0, 0, QString(), QString()),
                        {erro(u"Código do Pagamento|"_s + kCodigoInvalido), erro(kSemNomeENumero),
                         aviso(u"Valor do Pagamento ou Doação|Valor do pagamento/doação não informado"_s)}}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the complete declaration's computation ----

// The rural result as its statement would give it.
struct ResultadoRuralFixo : IOrigemResultadoRural {
    // Taxable rural result returned for every declaration, changed by tests between calls.
    Moeda valor = 0;
    Moeda resultadoTributavelAR(const IdDeclaracao&) override { return valor; }
    // The non-taxable part is always 0 here.
    Moeda resultadoNaoTributavelAR(const IdDeclaracao&) override { return 0; }
};

class CalculoCompleta : public ::testing::Test {
protected:
    // Points the rural link at the fixed result before the declaration receives the registries. As
    // the taxable-income test shows, changing rural->valor then changes the declaration's totals.
    void SetUp() override {
        cadastros.origens.resultadoRural = rural;
        declaracao.definirCadastros(cadastros);
    }

    // Adds one PJ income statement with no tax withheld, to the dependents' list when dependente
    // is true.
    void rendPJ(Moeda rendimento, Moeda previdencia = 0, bool dependente = false) {
        memoria.incluirRendPJ({.rendimento = rendimento, .previdencia = previdencia, .dependente = dependente});
    }
    // Returns the prefilled PF/abroad row of month m, so the test sets values without adding rows.
    RendimentoPFExterior& mes(int m) { return *TabelaMensal::linhaDoMes(*memoria.rendPF->colecao, m); }
    void incluir(std::shared_ptr<Pagamento> p) { memoria.pagamentos->colecao->adicionar(std::move(p)); }
    // Adds n dependents with code 21, a code the installed Dependencias table accepts.
    void dependentes(int n) {
        for (int i = 0; i < n; ++i) {
            auto d = std::make_shared<Dependente>();
            d->setCodigo(u"21"_s);
            d->setNome(u"Filho da Silva"_s);
            memoria.dependentes->colecao->adicionar(d);
        }
    }

    // Declared first, so the table is installed before the other members are built and uninstalled
    // only after they are destroyed.
    TabelasFalsas tabelas;
    CadastrosMemoria memoria;
    CadastrosDeclaracao cadastros = memoria.cadastros();
    std::shared_ptr<ResultadoRuralFixo> rural = std::make_shared<ResultadoRuralFixo>();
    // Uses a complete-form identity, since identidade() defaults completa to true.
    DeclaracaoCompleta declaracao{std::make_shared<IdDeclaracao>(identidade())};
};

TEST(ImpostoTabela, ProgressiveTableTruncated) {
    // A negative base gives 0, and a base one cent above a bracket edge gives the same tax. For
    // example, 50000 × 0.275 − 5076.90 = 8673.10.
    const std::pair<Moeda, Moeda> casos[] = {
        {-100, 0}, {0, 0}, {12696.00, 0}, {12696.01, 0}, {20000, 1095.60}, {25380.00, 1902.60}, {25380.01, 1902.60},
        {30000.00, 3173.10}, {50000, 8673.10},
    };
    for (const auto& [base, imposto] : casos) {
        EXPECT_DOUBLE_EQ(Declaracao::impostoTabela(base), imposto) << base;
        // The zero results must be +0, not −0.
        EXPECT_FALSE(std::signbit(Declaracao::impostoTabela(base))) << base;
    }
}

TEST_F(CalculoCompleta, TaxableIncomeTruncatesEachPartAndTakesOnlyARuralGain) {
    // 10000.004 and 0.004 end up as 10000.00 whether they are truncated one by one or summed.
    rendPJ(10000.004);
    rendPJ(0.004);
    rendPJ(2000.50, 0, true);
    // The two 0.005 PF amounts reach the 0.01 of the expected total only if they are summed before
    // truncation.
    mes(1).setRendPF(0.005);
    mes(2).setRendPF(0.005);
    mes(3).setRendExterior(1500.999);
    // A rural loss adds nothing to the taxable income. The gain of 3000.25 below adds exactly
    // itself.
    rural->valor = -1000;
    // 10000.00 + 2000.50 + 0.01 + 1500.99
    EXPECT_DOUBLE_EQ(declaracao.totalRendimentosTributaveis(), 13501.50);
    rural->valor = 3000.25;
    EXPECT_DOUBLE_EQ(declaracao.totalRendimentosTributaveis(), 16501.75);
}

TEST_F(CalculoCompleta, EducationTakesEachCodeUpToItsLimit) {
    // Two dependents are registered, but the education deduction uses the counts set next.
    dependentes(2);
    declaracao.setInstrucaoDependentes(1);
    declaracao.setInstrucaoAlimentandos(1);
    incluir(pagamento(u"02"_s, 5000));
    incluir(pagamento(u"01"_s, 2600, 100));
    // 02 covers two people, 2 × 1998 = 3996, capped from 5000. 01 nets 2600 − 100 = 2500, capped
    // at one limit of 1998.
    EXPECT_DOUBLE_EQ(declaracao.deducaoInstrucao(), 3996.00 + 1998.00);
    declaracao.setInstrucaoAlimentandos(2);
    // This 01 payment nets 100 − 2000 = −1900, lowering code 01 to 2500 − 1900 = 600.
    incluir(pagamento(u"01"_s, 100, 2000));
    // 02 within three people's limit; 01 now 600.
    EXPECT_DOUBLE_EQ(declaracao.deducaoInstrucao(), 5000 + 600);
    declaracao.setInstrucaoDependentes(0);
    declaracao.setInstrucaoAlimentandos(0);
    // With both counts at zero, code 02 contributes nothing and only the declarant's 600 remains.
    EXPECT_DOUBLE_EQ(declaracao.deducaoInstrucao(), 600);
}

TEST_F(CalculoCompleta, DeductionsBaseAndIncentive) {
    // The 1000 of official pension from PJ adds to the 200.10 of month 5, giving 1200.10.
    rendPJ(40000, 1000);
    mes(5).setPrevidenciaOficial(200.10);
    mes(6).setLivroCaixa(500);
    dependentes(2);
    incluir(pagamento(u"03"_s, 800));
    // Code 04 nets 300 − 100 = 200, so medical is 800 + 200 = 1000.
    incluir(pagamento(u"04"_s, 300, 100));
    incluir(pagamento(u"05"_s, 2000));
    // Codes 06 and 07 together make 6000, capped below at 12% of the taxable income.
    incluir(pagamento(u"06"_s, 4000));
    incluir(pagamento(u"07"_s, 2000));
    incluir(pagamento(u"08"_s, 300));
    EXPECT_DOUBLE_EQ(declaracao.totalRendimentosTributaveis(), 40000);
    EXPECT_DOUBLE_EQ(declaracao.deducaoPrevidenciaOficial(), 1200.10);
    // Two dependents at 1272 each.
    EXPECT_DOUBLE_EQ(declaracao.deducaoDependentes(), 2544);
    // Neither education count was set, so the education deduction is 0.
    EXPECT_DOUBLE_EQ(declaracao.deducaoInstrucao(), 0);
    EXPECT_DOUBLE_EQ(declaracao.deducaoMedicas(), 1000);
    EXPECT_DOUBLE_EQ(declaracao.deducaoPensao(), 2000);
    EXPECT_DOUBLE_EQ(declaracao.deducaoLivroCaixa(), 500);
    // 12% of 40000.
    EXPECT_DOUBLE_EQ(declaracao.deducaoPrevidenciaPrivada(), 4800);
    // 1200.10 + 2544 + 1000 + 2000 + 500 + 4800 = 12044.10, and 40000 − 12044.10 = 27955.90.
    EXPECT_DOUBLE_EQ(declaracao.totalDeducoes(), 12044.10);
    EXPECT_DOUBLE_EQ(declaracao.baseCalculo(), 27955.90);
    // Table tax 27955.90 × 0.275 − 5076.90 = 2610.9725, truncated; its 6% is 156.6582, truncated.
    EXPECT_DOUBLE_EQ(Declaracao::impostoTabela(declaracao.baseCalculo()), 2610.97);
    EXPECT_DOUBLE_EQ(declaracao.deducaoIncentivo(), 156.65);
}

TEST_F(CalculoCompleta, BaseIsZeroWhenTheDeductionsExceedTheIncome) {
    // Alimony of 5000 exceeds the 1000 of income.
    rendPJ(1000);
    incluir(pagamento(u"05"_s, 5000));
    EXPECT_DOUBLE_EQ(declaracao.baseCalculo(), 0);
    // The clamped base must be +0, not −0.
    EXPECT_FALSE(std::signbit(declaracao.baseCalculo()));
    // With a zero base the table tax is 0, so the incentive limit and the deduction are 0.
    EXPECT_DOUBLE_EQ(declaracao.deducaoIncentivo(), 0);
}

TEST_F(CalculoCompleta, EducationPaymentsMakeTheCountsWarningAndANegativeTotalDoesNot) {
    dependentes(1);
    // Runs only the education check on a fresh list and returns it described.
    const auto pendenciasInstrucao = [&] {
        ListaPendencias lista;
        declaracao.verificarInstrucao(lista);
        return descrever(lista);
    };
    EXPECT_EQ(pendenciasInstrucao(), QStringList());
    // 100 − 300 nets −200, which is clamped to 0, so no warning yet.
    incluir(pagamento(u"02"_s, 100, 300));
    EXPECT_DOUBLE_EQ(declaracao.totalPagamentosInstrucao(), 0);
    EXPECT_EQ(pendenciasInstrucao(), QStringList());
    // −200 + 500 = 300 of education with both counts at zero raises the warning.
    incluir(pagamento(u"02"_s, 500));
    EXPECT_DOUBLE_EQ(declaracao.totalPagamentosInstrucao(), 300);
    EXPECT_EQ(pendenciasInstrucao(),
              QStringList({u"AVISO|Dependentes|0|Quantidade de dependentes com despesa de instrução|Ausência de quant. "
                           u"dep./alim. com despesas com instr. e ítens da ficha Pagamentos preenchidos com código 02"_s}));
    // Any non-zero count of education beneficiaries clears the warning.
    declaracao.setInstrucaoAlimentandos(1);
    EXPECT_EQ(pendenciasInstrucao(), QStringList());
}

} // namespace
