// The change of model on a real data folder: what is carried, what stays, the questions that may
// forbid it, and the comparison of models that offers it.
#include "apoio/Identidades.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/Conversao.h"
#include "fachada/FachadaZORB.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/Dependente.h"
#include "model/Pagamento.h"
#include "model/RendPJ.h"
#include "model/TabelaMensal.h"
#include "util/DialogosGravados.h"
#include "util/QStringGTest.h"
#include "util/TMsgErro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A CPF whose check digits are accepted (it is the valid form next to the refused 11144477736
// elsewhere in these tests); the dependents' income lists below reuse it as the dependent's CPF.
const QString kCpf = u"11144477735"_s;

// Each test starts with one complete declaration for kCpf, created and saved, and with every
// TMsgErro dialog sent to the recorded `dialogos`, which answer from a queue filled by
// `responder`.
class ConversaoModelo : public PastaDeTrabalho {
protected:
    void SetUp() override {
        PastaDeTrabalho::SetUp();
        // Installed before anything can ask a question, so no test opens a real dialog; TearDown
        // uninstalls it before the base class tears down.
        TMsgErro::instalarDialogos(dialogos);
        f = FabricaZORB::obterFachada();
        id = std::make_shared<IdDeclaracao>(apoio::identidade(kCpf, u"JOSE DA SILVA"_s, true));
        // Reading an identity with no declaration yet and then saving it creates the declaration,
        // the same two steps as criarEPreencher in the facade tests.
        f->recuperarDeclaracao(*id);
        f->salvarDeclaracao(*id);
    }
    void TearDown() override {
        TMsgErro::instalarDialogos(nullptr);
        PastaDeTrabalho::TearDown();
    }

    DeclaracaoCompleta& completa() {
        // Kept in `aberta` so the returned reference stays alive for as long as the fixture does,
        // whatever the facade itself holds.
        aberta = f->recuperarDeclaracao(*id);
        auto* d = dynamic_cast<DeclaracaoCompleta*>(aberta.get());
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Row m of the monthly PF income list in file order; the edits stay in memory until
    // `f->rendPF().salvar` is called.
    RendimentoPFExterior& mes(int m) {
        return *TabelaMensal::linhaDoMes(*f->rendPF().recuperar(*id, Ordenacao::Arquivo), m);
    }
    void rendPJ(Moeda rendimento, Moeda retido) {
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(u"11222333000181"_s);
        r->setNomeFontePagadora(u"Empresa"_s);
        r->setRedimentoPJ(rendimento);
        r->setImpostoRetidoFonte(retido);
        // This 1500 is what the simplified model must later show as the holder's 13th salary taxed
        // exclusively.
        r->setDecimoTerceiro(1500);
        f->rendPJ().titular().incluir(*id, r);
        f->rendPJ().titular().salvar(*id);
    }
    // Fills a complete declaration with a bit of everything the change of model reads or keeps.
    void preencherCompleta() {
        rendPJ(30000, 2000);
        for (int m = 1; m <= 12; ++m) {
            mes(m).setCarneLeao(100);
        }
        // March's 700 and April's 300.50 add up to the 1000.50 expected as taxable PF income after
        // the change of model.
        mes(3).setRendPF(700);
        mes(4).setRendExterior(300.50);
        f->rendPF().salvar(*id);
        auto isentos = f->rendIsentos().recuperar(*id);
        isentos->setIsentoPoupanca(250);
        isentos->setAvisoUnico(1000);
        isentos->setLucroIsentoDependente({RendimentoDependente(u"11144477735"_s, 40)});
        f->rendIsentos().salvar(*id);
        auto exclusivos = f->rendTribExclusiva().recuperar(*id);
        exclusivos->setRendAplicacoesFinanceiras(80);
        exclusivos->setOutros(20);
        exclusivos->setExclusivosDependente({RendimentoDependente(u"11144477735"_s, 9)});
        f->rendTribExclusiva().salvar(*id);
        auto dependente = std::make_shared<Dependente>();
        dependente->setCodigo(u"21"_s);
        dependente->setNome(u"Ana da Silva"_s);
        f->dependentes().incluir(*id, dependente);
        f->dependentes().salvar(*id);
        auto medico = std::make_shared<Pagamento>();
        medico->setCodigo(u"03"_s);
        medico->setValorPago(800);
        f->pagamentos().incluir(*id, medico);
        f->pagamentos().salvar(*id);
        // The twelve monthly 100 of carnê-leão plus this 50 give the 1250 expected as
        // complementary tax paid.
        completa().setImpostoComplementar(50);
        // Marked as generated and saved, so the index says so; a conversion must clear the flag,
        // and a cancelled one must keep it.
        id->setGerada(true);
        f->salvarDeclaracao(*id);
    }
    // Sets the previous year's loss in the Brazil section (false) or the abroad section (true) of
    // the rural activity result, and saves it.
    void prejuizoAnterior(bool exterior, Moeda valor) {
        f->resultadoAR().secao(exterior).recuperar(*id)->setPrejuizoExercicioAnterior(valor);
        f->resultadoAR().secao(exterior).salvar(*id);
    }
    // The identity as the index keeps it, read by a facade built anew.
    IdDeclaracao doIndice() {
        // Closing and rebuilding the facade makes the lookup read the saved index rather than
        // anything still held in memory.
        f->fecharDeclaracao();
        FabricaZORB::descartarFachada();
        f = FabricaZORB::obterFachada();
        const auto lido = f->procurarIdDeclaracao(kCpf);
        EXPECT_TRUE(lido);
        // After a failed lookup it returns a default identity, so the calling test goes on and its
        // later checks fail too.
        return lido ? *lido : IdDeclaracao();
    }

    std::shared_ptr<DialogosGravados> dialogos = std::make_shared<DialogosGravados>();
    std::shared_ptr<FachadaZORB> f;
    std::shared_ptr<IdDeclaracao> id;
    std::shared_ptr<Declaracao> aberta;
};

// A scripted confirmation that records every comparison it is shown and always gives the answer it
// was built with.
class ConfirmacaoRoteirizada : public IConfirmacaoModelo {
public:
    explicit ConfirmacaoRoteirizada(bool resposta) : m_resposta(resposta) {}
    bool transferirParaSimplificada(const ComparacaoModelos& c) override {
        comparacoes.push_back(c);
        return m_resposta;
    }
    std::vector<ComparacaoModelos> comparacoes;

private:
    bool m_resposta;
};

} // namespace

// Converts to simplified and back, checking after each step what a freshly built facade reads.
TEST_F(ConversaoModelo, CompleteToSimplifiedCarriesTheTotalsAndBackKeepsWhatOnlyOneModelUses) {
    preencherCompleta();
    prejuizoAnterior(false, 700);
    prejuizoAnterior(true, 300);
    Conversao conversao(*f);
    // The rural loss question: no, the loss is not to be compensated.
    dialogos->responder(BotaoDialogo::Nao);
    // The loss of 700 and 300 makes conversaoPermitida ask the rural question; the queued Nao
    // gives the loss up, so the change is allowed.
    ASSERT_TRUE(conversao.conversaoPermitida(id));
    // Answers the confirmation that converterDeclaracao asks; the closing message is checked
    // below.
    dialogos->responder(BotaoDialogo::Ok);
    ASSERT_TRUE(conversao.converterDeclaracao(id));
    EXPECT_FALSE(id->completa());
    EXPECT_EQ(dialogos->mensagens().back(),
              u"Os dados da Declaração Completa foram transferidos para a Declaração Simplificada."_s);

    const IdDeclaracao indice = doIndice();
    EXPECT_FALSE(indice.completa());
    EXPECT_FALSE(indice.gerada()) << "the delivery file must be written again";
    ASSERT_TRUE(std::dynamic_pointer_cast<DeclaracaoSimplificada>(f->recuperarDeclaracao(indice)));
    const auto demais = f->rendImpostoPago().recuperar(indice);
    // 700 + 300.50 from the rendPF months.
    EXPECT_DOUBLE_EQ(demais->rendTribPFImpPago(), 1000.50);
    EXPECT_DOUBLE_EQ(demais->impComplementarPFImpPago(), 1250.00);
    // Savings 250 plus the single notice 1000, both from the exempt income.
    EXPECT_DOUBLE_EQ(demais->rendTribIsenNTribPFImpPago(), 1250.00);
    // Financial investments 80 plus others 20, both from the exclusive income.
    EXPECT_DOUBLE_EQ(demais->rendTribExclPFImpPago(), 100.00);
    EXPECT_DOUBLE_EQ(demais->rendTribExcl13Titular(), 1500.00);
    ASSERT_EQ(demais->isentosDependente().size(), 1U);
    EXPECT_DOUBLE_EQ(demais->isentosDependente()[0].rendimento(), 40);
    ASSERT_EQ(demais->exclusivosDependente().size(), 1U);
    EXPECT_DOUBLE_EQ(demais->exclusivosDependente()[0].rendimento(), 9);
    // The loss was given up, so both sections are expected at 0 after the change.
    EXPECT_DOUBLE_EQ(f->resultadoAR().brasil().recuperar(indice)->prejuizoExercicioAnterior(), 0);
    EXPECT_DOUBLE_EQ(f->resultadoAR().exterior().recuperar(indice)->prejuizoExercicioAnterior(), 0);

    // And back: the simplified dependents' lists return; payments and dependents were kept.
    demais->setIsentosDependente({RendimentoDependente(u"11144477735"_s, 41)});
    // The dependent's exempt income is changed to 41 in the simplified model, so the return trip
    // shows whether this list is carried back or the old 40 is restored.
    f->rendImpostoPago().salvar(indice);
    *id = indice;
    // A new Conversao for the return trip. No rural loss remains, so only the Ok for the
    // confirmation is queued.
    Conversao deVolta(*f);
    dialogos->responder(BotaoDialogo::Ok);
    ASSERT_TRUE(deVolta.conversaoPermitida(id));
    ASSERT_TRUE(deVolta.converterDeclaracao(id));
    const IdDeclaracao devolta = doIndice();
    EXPECT_TRUE(devolta.completa());
    ASSERT_TRUE(std::dynamic_pointer_cast<DeclaracaoCompleta>(f->recuperarDeclaracao(devolta)));
    EXPECT_DOUBLE_EQ(f->rendIsentos().recuperar(devolta)->lucroIsentoDependente().at(0).rendimento(), 41);
    EXPECT_DOUBLE_EQ(f->rendIsentos().recuperar(devolta)->isentoPoupanca(), 250);
    EXPECT_EQ(f->dependentes().recuperar(devolta, Ordenacao::Arquivo)->quantidade(), 1);
    EXPECT_EQ(f->pagamentos().recuperar(devolta, Ordenacao::Arquivo)->quantidade(), 1);
    // 12 × 100, the carnê-leão kept through both changes.
    EXPECT_DOUBLE_EQ(f->rendPF().totalCarneLeao(devolta), 1200);
}

// Each case sets the rectifying answer and a Brazil-section loss of 500 or 0, then queues only the
// answers that case expects to be asked.
TEST_F(ConversaoModelo, QuestionsThatForbidTheChange) {
    struct Caso {
        const char* nome;
        bool retificadora;
        bool prejuizo;
        std::vector<BotaoDialogo> respostas;
        bool permitida;
        QString ultimaMensagem;
    };
    const Caso casos[] = {
        {"rectifying, no", true, false, {BotaoDialogo::Nao}, false, u"Conversão cancelada."_s},
        {"rectifying, yes", true, false, {BotaoDialogo::Sim}, true, {}},
        {"rural loss compensated", false, true, {BotaoDialogo::Sim}, false,
         Conversao::PrejuizoMantido.toString()},
        {"rural loss given up", false, true, {BotaoDialogo::Nao}, true, {}},
        {"nothing to ask", false, false, {}, true, {}},
    };
    for (const Caso& c : casos) {
        id->setRetificadora(c.retificadora ? RespostaSN::Sim : RespostaSN::Nao);
        prejuizoAnterior(false, c.prejuizo ? 500 : 0);
        // A fresh recorder per case, so no unused answer or earlier message carries over to the
        // next case.
        dialogos = std::make_shared<DialogosGravados>();
        TMsgErro::instalarDialogos(dialogos);
        for (const BotaoDialogo r : c.respostas) {
            dialogos->responder(r);
        }
        Conversao conversao(*f);
        EXPECT_EQ(conversao.conversaoPermitida(id), c.permitida) << c.nome;
        // Zero left means every queued answer was taken; a question the case did not expect would
        // use up an answer meant for a later one.
        EXPECT_EQ(dialogos->respostasRestantes(), 0) << c.nome;
        if (!c.ultimaMensagem.isEmpty()) {
            EXPECT_EQ(dialogos->mensagens().back(), c.ultimaMensagem) << c.nome;
        }
    }
    // Only conversaoPermitida was called, which never changes the model.
    EXPECT_TRUE(id->completa());
}

TEST_F(ConversaoModelo, CancellingTheConfirmationChangesNothing) {
    preencherCompleta();
    Conversao conversao(*f);
    // Cancelar at the confirmation: converterDeclaracao returns false, and the checks below read
    // the saved state through a rebuilt facade.
    dialogos->responder(BotaoDialogo::Cancelar);
    EXPECT_FALSE(conversao.converterDeclaracao(id));
    const IdDeclaracao indice = doIndice();
    EXPECT_TRUE(indice.completa());
    EXPECT_TRUE(indice.gerada());
    // The simplified model's store never received the 1250 that a conversion would have written.
    EXPECT_DOUBLE_EQ(f->rendImpostoPago().recuperar(indice)->impComplementarPFImpPago(), 0);
}

TEST_F(ConversaoModelo, AbsentIdentityIsAnInvalidParameter) {
    Conversao conversao(*f);
    for (const auto& chamada : std::vector<std::function<void()>>{
             [&] { conversao.conversaoPermitida(nullptr); }, [&] { conversao.converterDeclaracao(nullptr); },
             [&] { conversao.temPrejuizoRural(nullptr); }}) {
        try {
            chamada();
            // ADD_FAILURE rather than FAIL, because FAIL would return from the test and skip the
            // calls left in the loop.
            ADD_FAILURE() << "no exception";
        } catch (const EErroZorb& e) {
            EXPECT_EQ(e.mensagem(), u"Parametro Invalido"_s);
        }
    }
}

// With only the PJ income, the complete model owes and the simplified model refunds, so the choice
// is offered.
TEST_F(ConversaoModelo, MoreFavourableModelIsOfferedAndConvertsOnlyOnYes) {
    rendPJ(30000, 2000);
    Conversao conversao(*f);

    ConfirmacaoRoteirizada nao(false);
    // Answering no returns false and leaves the model complete, after exactly one comparison.
    EXPECT_FALSE(conversao.verificarModeloMaisFavoravel(id, nao));
    ASSERT_EQ(nao.comparacoes.size(), 1U);
    EXPECT_DOUBLE_EQ(nao.comparacoes[0].completa.pagar, 1173.10);
    EXPECT_DOUBLE_EQ(nao.comparacoes[0].simplificada.restituir, 304.40);
    EXPECT_TRUE(id->completa());

    ConfirmacaoRoteirizada sim(true);
    // On yes the conversion runs and asks its own confirmation, answered here.
    dialogos->responder(BotaoDialogo::Ok);
    EXPECT_TRUE(conversao.verificarModeloMaisFavoravel(id, sim));
    EXPECT_FALSE(doIndice().completa());
}

TEST_F(ConversaoModelo, EqualResultsOfferNothing) {
    rendPJ(30000, 2000);
    auto medico = std::make_shared<Pagamento>();
    medico->setCodigo(u"03"_s);
    medico->setValorPago(6000);
    f->pagamentos().incluir(*id, medico);
    f->pagamentos().salvar(*id);
    ConfirmacaoRoteirizada sim(true);
    // After adding a 6000 medical payment, no comparison is ever passed to the confirmation, so
    // its yes is never used and nothing converts.
    EXPECT_FALSE(Conversao(*f).verificarModeloMaisFavoravel(id, sim));
    EXPECT_TRUE(sim.comparacoes.empty());
}
