// The tax of both models from their fichas: the simplified discount, the credit for tax paid abroad,
// the balance and its instalments, the summaries and the comparison of models.
#include "FalsosModelo.h"
#include "model/CalculosResumo.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/Pagamento.h"
#include "model/RendPJ.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace falsos;

namespace {

const QString kCpf = u"11144477735"_s;

std::shared_ptr<IdDeclaracao> identidade(bool completa) {
    auto id = std::make_shared<IdDeclaracao>();
    id->setCPF(kCpf);
    id->setIdentificador(kCpf);
    id->setNome(u"Maria da Silva"_s);
    id->setCompleta(completa);
    return id;
}

// A declaration of either model over the in-memory fichas.
class Calculo : public ::testing::Test {
protected:
    void rendPJ(Moeda rendimento, Moeda retido = 0, bool dependente = false) {
        memoria.incluirRendPJ({.rendimento = rendimento, .retido = retido, .dependente = dependente});
    }
    RendimentoPFExterior& mes(int m) { return *TabelaMensal::linhaDoMes(*memoria.rendPF->colecao, m); }
    void pagamento(const QString& codigo, Moeda valor) {
        auto p = std::make_shared<Pagamento>();
        p->setCodigo(codigo);
        p->setValorPago(valor);
        memoria.pagamentos->colecao->adicionar(p);
    }
    RendImpostoPago& demais() { return *memoria.rendImpostoPago->entidade; }

    template <class D> D& declaracao(std::unique_ptr<D>& guardada, bool completa) {
        guardada = std::make_unique<D>(identidade(completa));
        guardada->definirCadastros(memoria.cadastros());
        return *guardada;
    }
    DeclaracaoCompleta& completa() { return declaracao(m_completa, true); }
    DeclaracaoSimplificada& simplificada() { return declaracao(m_simplificada, false); }

    TabelasFalsas tabelas;
    CadastrosMemoria memoria;
    std::unique_ptr<DeclaracaoCompleta> m_completa;
    std::unique_ptr<DeclaracaoSimplificada> m_simplificada;
};

// A declaration whose tax due and tax paid are given, for the balance and its instalments.
class DeclaracaoFixa : public Declaracao {
public:
    DeclaracaoFixa(Moeda devido, Moeda pago) : Declaracao(identidade(true)), m_devido(devido), m_pago(pago) {}
    bool completa() const override { return true; }
    Moeda totalRendimentosTributaveis() const override { return 0; }
    Moeda totalDeducoes() const override { return 0; }
    Moeda totalRendimentosIsentos() const override { return 0; }
    Moeda totalTributacaoExclusiva() const override { return 0; }
    Moeda impostoDevido() const override { return m_devido; }
    Moeda impostoPago() const override { return m_pago; }

private:
    Moeda m_devido;
    Moeda m_pago;
};

} // namespace

TEST(TabelaProgressiva, ExactToTheCentAtEveryEdge) {
    // 13000,00 × 0,15 − 1904,40 is 45,60 exactly; a floor of its binary form would give 45,59.
    const std::pair<Moeda, Moeda> casos[] = {
        {-0.01, 0},          {12696.00, 0},       {12696.01, 0},       {13000.00, 45.60},  {16000.00, 495.60},
        {20000.00, 1095.60}, {25380.00, 1902.60}, {25380.01, 1902.60}, {30000.00, 3173.10},
    };
    for (const auto& [base, imposto] : casos) {
        EXPECT_DOUBLE_EQ(Declaracao::impostoTabela(base), imposto) << base;
    }
}

TEST(DescontoSimplificado, TwentyPercentTruncatedUpToTheCap) {
    const std::pair<Moeda, Moeda> casos[] = {
        {47000.00, 9400.00}, {47000.05, 9400.00}, {46999.99, 9399.99}, {30000.00, 6000.00}, {0.04, 0},
    };
    for (const auto& [rendimentos, desconto] : casos) {
        EXPECT_DOUBLE_EQ(DeclaracaoSimplificada::descontoSimplificado(rendimentos), desconto) << rendimentos;
    }
}

TEST(Quotas, MaximumAndValueAtTheirEdges) {
    struct Caso {
        Moeda saldo;
        int maximo;
    };
    const Caso casos[] = {{99.99, 1}, {100.00, 2}, {149.99, 2}, {150.00, 3}, {299.99, 5}, {300.00, 6},
                          {1000000, 6}, {49.99, 1}, {9.99, 1}, {0.01, 1}, {0, 0}, {-50, 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(Declaracao::maximoQuotasDoSaldo(c.saldo), c.maximo) << c.saldo;
    }

    DeclaracaoFixa d(150.01, 0);
    d.setNumeroQuotas(2);
    EXPECT_DOUBLE_EQ(d.valorQuota(), 75.00);
    DeclaracaoFixa cinco(299.99, 0);
    cinco.setNumeroQuotas(5);
    EXPECT_DOUBLE_EQ(cinco.valorQuota(), 59.99);
}

TEST(Quotas, TheEffectiveCountNeverExceedsWhatTheBalanceAllows) {
    // Six quotas chosen when the balance was larger; it fell to 120,00: two quotas of 60,00.
    DeclaracaoFixa d(1120, 1000);
    d.setNumeroQuotas(6);
    EXPECT_EQ(d.maximoQuotas(), 2);
    EXPECT_EQ(d.numeroQuotasEfetivo(), 2);
    EXPECT_DOUBLE_EQ(d.valorQuota(), 60.00);
    EXPECT_EQ(d.numeroQuotas(), 6) << "the choice stays as the taxpayer left it";

    d.setNumeroQuotas(0);
    EXPECT_EQ(d.numeroQuotasEfetivo(), 1);
    EXPECT_DOUBLE_EQ(d.valorQuota(), 120.00);

    DeclaracaoFixa restituir(100, 300);
    restituir.setNumeroQuotas(3);
    EXPECT_EQ(restituir.numeroQuotasEfetivo(), 0);
    EXPECT_DOUBLE_EQ(restituir.valorQuota(), 0);
    EXPECT_DOUBLE_EQ(restituir.impostoARestituir(), 200);
    EXPECT_DOUBLE_EQ(restituir.impostoAPagar(), 0);
}

TEST(Quotas, NoDarfBelowTheLegalMinimum) {
    const std::pair<Moeda, bool> casos[] = {{9.99, false}, {10.00, true}, {49.99, true}, {0, false}};
    for (const auto& [saldo, permite] : casos) {
        DeclaracaoFixa d(saldo, 0);
        EXPECT_EQ(d.quotaPermiteDARF(), permite) << saldo;
    }
    // A balance of 30,00 with three quotas chosen is paid in one quota of 30,00.
    DeclaracaoFixa tres(150.00, 120.00);
    tres.setNumeroQuotas(3);
    EXPECT_EQ(tres.numeroQuotasEfetivo(), 1);
    EXPECT_DOUBLE_EQ(tres.valorQuota(), 30.00);
    EXPECT_TRUE(tres.quotaPermiteDARF());
}

TEST(Quotas, ChoosingClampsAndSaysWhenCutToTheMaximum) {
    DeclaracaoFixa d(150.00, 0); // three quotas at most
    EXPECT_TRUE(d.escolherNumeroQuotas(9));
    EXPECT_EQ(d.numeroQuotas(), 3);
    EXPECT_FALSE(d.escolherNumeroQuotas(0));
    EXPECT_EQ(d.numeroQuotas(), 1);
    EXPECT_FALSE(d.escolherNumeroQuotas(-4));
    EXPECT_EQ(d.numeroQuotas(), 1);
    EXPECT_FALSE(d.escolherNumeroQuotas(2));
    EXPECT_EQ(d.numeroQuotas(), 2);
}

TEST(Saldo, AResultThatTruncatesToZeroIsPlainZero) {
    DeclaracaoFixa d(100.00, 100.004);
    EXPECT_DOUBLE_EQ(d.saldo(), 0);
    EXPECT_FALSE(std::signbit(d.saldo()));
    EXPECT_EQ(d.maximoQuotas(), 0);
}

TEST_F(Calculo, SimplifiedModelFromItsFichas) {
    rendPJ(25000, 1500);
    rendPJ(2000.50, 300, true);
    demais().setRendTribPFImpPago(2999.50);
    demais().setImpComplementarPFImpPago(100);
    demais().setRendTribIsenNTribPFImpPago(700);
    demais().setRendTribExclPFImpPago(400);
    demais().setRendTribExcl13Titular(2000);
    const auto& d = simplificada();
    EXPECT_DOUBLE_EQ(d.totalRendimentosTributaveis(), 30000.00);
    EXPECT_DOUBLE_EQ(d.totalDeducoes(), 6000.00);
    EXPECT_DOUBLE_EQ(d.baseCalculo(), 24000.00);
    EXPECT_DOUBLE_EQ(d.impostoDevido(), 1695.60);
    EXPECT_DOUBLE_EQ(d.impostoRetidoFonte(), 1800);
    EXPECT_DOUBLE_EQ(d.impostoPago(), 1900);
    EXPECT_DOUBLE_EQ(d.saldo(), -204.40);
    EXPECT_DOUBLE_EQ(d.totalRendimentosIsentos(), 700);
    EXPECT_DOUBLE_EQ(d.totalTributacaoExclusiva(), 2400);

    CalculosResumoSimples resumo;
    resumo.preencher(d);
    EXPECT_EQ(resumo.id.identificador(), kCpf);
    EXPECT_DOUBLE_EQ(resumo.rendimentosPFExterior, 2999.50);
    EXPECT_DOUBLE_EQ(resumo.descontoSimplificado, 6000.00);
    EXPECT_DOUBLE_EQ(resumo.carneLeaoComplementar, 100);
    EXPECT_DOUBLE_EQ(resumo.impostoARestituir, 204.40);
    EXPECT_DOUBLE_EQ(resumo.impostoAPagar, 0);
    ASSERT_EQ(resumo.linhas().size(), 16U);
    EXPECT_EQ(resumo.linhas().front().first, u"rendimentosPJTitular"_s);
    EXPECT_EQ(resumo.linhas().back().first, u"totalExclusivos"_s);
}

TEST_F(Calculo, SimplifiedModelCarriesTheStatementsIntoItsTotals) {
    auto& ganhos = *memoria.transportesGanho->entidade;
    ganhos.totalUnicoImovel = 5000;
    ganhos.totalReducao = 1000;
    ganhos.totalPequenoValor = 500;
    ganhos.totalExclusivo = 3000;
    const auto& d = simplificada();
    EXPECT_DOUBLE_EQ(d.totalRendimentosIsentos(), 6500.00);
    EXPECT_DOUBLE_EQ(d.totalTributacaoExclusiva(), 3000.00);
}

TEST_F(Calculo, CreditForTaxPaidAbroadIsLimitedToTheTaxOnTheIncomeFromAbroad) {
    rendPJ(40000);
    mes(3).setRendExterior(10000);
    auto& d = completa();
    EXPECT_DOUBLE_EQ(d.baseCalculo(), 50000.00);
    EXPECT_DOUBLE_EQ(d.impostoDevido(), 8673.10);
    EXPECT_DOUBLE_EQ(d.impostoSemExterior(), 5923.10);
    EXPECT_DOUBLE_EQ(d.limiteImpostoExterior(), 2750.00);

    const std::pair<Moeda, Moeda> casos[] = {{3000, 2750}, {2000, 2000}, {2750.004, 2750}, {0, 0}};
    for (const auto& [pago, aceito] : casos) {
        d.setImpostoPagoExterior(pago);
        EXPECT_DOUBLE_EQ(d.impostoPagoExteriorAceito(), aceito) << pago;
        EXPECT_DOUBLE_EQ(d.impostoPago(), aceito) << pago;
    }
}

TEST_F(Calculo, NoCreditForTaxPaidAbroadWithoutIncomeFromAbroad) {
    rendPJ(40000);
    auto& d = completa();
    d.setImpostoPagoExterior(500);
    EXPECT_DOUBLE_EQ(d.limiteImpostoExterior(), 0);
    EXPECT_DOUBLE_EQ(d.impostoPagoExteriorAceito(), 0);
}

TEST_F(Calculo, PrivatePensionIsLimitedAgainOnTheIncomeWithoutAbroad) {
    // 12% of 50000 admits 6000 of private pension; without the 10000 from abroad only 4800.
    rendPJ(40000);
    mes(1).setRendExterior(10000);
    pagamento(u"06"_s, 6000);
    auto& d = completa();
    EXPECT_DOUBLE_EQ(d.deducaoPrevidenciaPrivada(), 6000);
    // 44000 × 0,275 − 5076,90 = 7023,10; (40000 − 4800) × 0,275 − 5076,90 = 4603,10.
    EXPECT_DOUBLE_EQ(d.impostoDevido(), 7023.10);
    EXPECT_DOUBLE_EQ(d.impostoSemExterior(), 4603.10);
    EXPECT_DOUBLE_EQ(d.limiteImpostoExterior(), 2420.00);
}

TEST_F(Calculo, CompleteSummaryFromFichasToBalance) {
    rendPJ(30000, 2000);
    rendPJ(5000, 200, true);
    mes(2).setCarneLeao(150.25);
    mes(2).setRendPF(3000);
    pagamento(u"03"_s, 1000);
    pagamento(u"08"_s, 500);
    auto& d = completa();
    d.setImpostoComplementar(100);

    CalculosResumoCompleta resumo;
    resumo.preencher(d);
    EXPECT_DOUBLE_EQ(resumo.totalRendimentosResumo, 38000);
    EXPECT_DOUBLE_EQ(resumo.deducaoMedicas, 1000);
    EXPECT_DOUBLE_EQ(resumo.totalDeducoesResumo, 1000);
    EXPECT_DOUBLE_EQ(resumo.baseCalculo, 37000);
    // 37000 × 0,275 − 5076,90 = 5098,10; its 6%, 305,886, truncated, limits the 500 of donations.
    EXPECT_DOUBLE_EQ(resumo.impostoTabelaResumo, 5098.10);
    EXPECT_DOUBLE_EQ(resumo.deducaoIncentivo, 305.88);
    EXPECT_DOUBLE_EQ(resumo.impostoDevidoResumo, 4792.22);
    EXPECT_DOUBLE_EQ(resumo.carneLeao, 150.25);
    EXPECT_DOUBLE_EQ(resumo.impostoComplementarResumo, 100);
    EXPECT_DOUBLE_EQ(resumo.totalImpostoPago, 2450.25);
    EXPECT_DOUBLE_EQ(resumo.impostoAPagar, 2341.97);
    EXPECT_DOUBLE_EQ(resumo.impostoARestituir, 0);
    EXPECT_DOUBLE_EQ(d.saldo(), 2341.97);
    ASSERT_EQ(resumo.linhas().size(), 37U);
}

TEST_F(Calculo, ComparisonOfModels) {
    struct Caso {
        const char* nome;
        Moeda rendimento, retido, medicas, pagoExterior, rendExterior;
        ResultadoModelo completa, simplificada;
        bool simplificadaMelhor;
    };
    const Caso casos[] = {
        // 30000: complete tax 3173,10 against 1695,60 on the simplified base of 24000.
        {"simplified better", 30000, 2000, 0, 0, 0, {0, 1173.10}, {304.40, 0}, true},
        // Deductions of exactly 20% give both models the same: the complete one stays.
        {"equal results", 30000, 2000, 6000, 0, 0, {304.40, 0}, {304.40, 0}, false},
        {"complete better", 30000, 2000, 9000, 0, 0, {754.40, 0}, {304.40, 0}, false},
        // The simplified model counts no credit for tax paid abroad: 6088,10 to pay, not 4088,10.
        {"credit abroad not counted", 40000, 0, 0, 2000, 10000, {0, 6673.10}, {0, 6088.10}, true},
    };
    for (const Caso& c : casos) {
        memoria = CadastrosMemoria();
        rendPJ(c.rendimento, c.retido);
        if (c.medicas > 0) {
            pagamento(u"03"_s, c.medicas);
        }
        mes(1).setRendExterior(c.rendExterior);
        auto& d = completa();
        d.setImpostoPagoExterior(c.pagoExterior);
        const ComparacaoModelos r = d.compararModelos();
        EXPECT_DOUBLE_EQ(r.completa.restituir, c.completa.restituir) << c.nome;
        EXPECT_DOUBLE_EQ(r.completa.pagar, c.completa.pagar) << c.nome;
        EXPECT_DOUBLE_EQ(r.simplificada.restituir, c.simplificada.restituir) << c.nome;
        EXPECT_DOUBLE_EQ(r.simplificada.pagar, c.simplificada.pagar) << c.nome;
        EXPECT_EQ(r.simplificadaMaisFavoravel, c.simplificadaMelhor) << c.nome;
    }
}

TEST_F(Calculo, ComparisonAddsThePreviousRuralLossToTheSimplifiedIncome) {
    rendPJ(30000, 2000);
    memoria.resultadoAR[0]->entidade->setPrejuizoExercicioAnterior(1000);
    const auto& d = completa();
    // 31000 × 0,8 = 24800: 24800 × 0,15 − 1904,40 = 1815,60, less 2000 paid.
    EXPECT_DOUBLE_EQ(d.compararModelos().simplificada.restituir, 184.40);
}
