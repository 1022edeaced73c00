// The writing dialog: the declaration and the place chosen, the flow's questions as dialogs, the
// refusals that leave everything as it was, the file written into the program's folder.

#include "AmbienteJanela.h"
#include "JanelasGravadas.h"

#include "apoio/GeradorDeclaracoes.h"
#include "delivery/FluxoGravacao.h"
#include "model/Declaracao.h"
#include "model/RendPJ.h"
#include "model/Ordenacao.h"
#include "ui/dialogos/TfrListaIdDeclaracoes.h"
#include "ui/gravacao/TfmGravarDeclaracao.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The single taxpayer every test creates, selects and looks up by.
const QString kCpf = QStringLiteral("11144477735");

class GravarDeclaracao : public AmbienteJanela {
protected:
    // Modal windows are answered from m_janelas, installed after the base environment is ready.
    void SetUp() override {
        AmbienteJanela::SetUp();
        m_janelas = std::make_shared<JanelasGravadas>();
        JanelasModais::instalar(m_janelas);
    }
    // Undone in reverse order of SetUp.
    void TearDown() override {
        JanelasModais::instalar(nullptr);
        AmbienteJanela::TearDown();
    }

    // A declaration without pending issues (a blank voter registration gives a warning), with income
    // of 30000,00 from one company and the tax withheld given (3173,10 is due).
    IdDeclaracao declaracao(const QString& titulo, double retido) {
        // The declaration is created, filled, then reopened, so the income added next goes into
        // what is stored.
        IdDeclaracao id = criarDeclaracao(kCpf, QStringLiteral("JOSE DA SILVA"));
        FachadaZORB& f = *FabricaZORB::obterFachada();
        GeradorDeclaracoes::preencherSemPendencias(f, id, titulo);
        f.recuperarDeclaracao(id);
        auto& titular = f.rendPJ().titular();
        titular.recuperar(id, Ordenacao::Arquivo);
        // One company income of 30000,00 with the withheld amount given by retido.
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(QStringLiteral("11222333000181"));
        r->setNomeFontePagadora(QStringLiteral("Empresa A"));
        r->setRedimentoPJ(30000);
        r->setImpostoRetidoFonte(retido);
        titular.incluir(id, r);
        // The income list is saved, then the declaration, then it is closed. The dialog reads it
        // from storage.
        titular.salvar(id);
        f.salvarDeclaracao(id);
        f.fecharDeclaracao();
        return id;
    }

    // Selects the row whose shown identity has kCpf; identidadesMostradas is read in the tree's
    // top-level order. Gravar must then be enabled.
    std::unique_ptr<TfmGravarDeclaracao> dialogo() {
        auto d = std::make_unique<TfmGravarDeclaracao>();
        QTreeWidget* arvore = d->lista->lista();
        for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
            if (d->lista->identidadesMostradas().at(i).cpf() == kCpf) {
                arvore->setCurrentItem(arvore->topLevelItem(i));
            }
        }
        EXPECT_TRUE(d->btGravar->isEnabled());
        return d;
    }

    // Where a written declaration for kCpf is expected, under the GRAVADAS folder.
    QString arquivo() const { return caminho(QStringLiteral("GRAVADAS/") + kCpf + QStringLiteral("-ZORB-2003-2002-ORIGI.DEC")); }
    // Reads the stored identity's mark that a file was written.
    bool gravada() const { return FabricaZORB::obterFachada()->procurarIdDeclaracao(kCpf)->gerada(); }

    std::shared_ptr<JanelasGravadas> m_janelas;
};

TEST_F(GravarDeclaracao, TheDialogAndItsPlaces) {
    criarDeclaracao(kCpf, QStringLiteral("JOSE DA SILVA"));
    TfmGravarDeclaracao d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Gravaçao de Declaração"));
    ASSERT_FALSE(d.unidades->buttons().isEmpty());
    EXPECT_TRUE(d.unidades->button(0)->isChecked());
    // The first place offered is the program's GRAVADAS folder, in native separators.
    EXPECT_EQ(d.unidades->button(0)->text(), QDir::toNativeSeparators(FluxoGravacao::pastaGravadas()));
    d.lista->limparSelecao();
    EXPECT_FALSE(d.btGravar->isEnabled()) << "Gravar needs a declaration";
}

TEST_F(GravarDeclaracao, BlockingErrorsRefuseAndMayOpenTheList) {
    // A bare declaration has blocking errors.
    criarDeclaracao(kCpf, QStringLiteral("JOSE DA SILVA"));
    auto d = dialogo();
    // "No" to the question that follows the errors, so the list of issues is not asked for.
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_EQ(d->gravar(), std::nullopt);
    EXPECT_FALSE(d->abrirPendencias());
    EXPECT_TRUE(m_dialogos->mensagens().contains(TMsgErro::FmtMsgErr(FluxoGravacao::ErrosImpeditivos)));

    // "Yes" asks for the list; abrirPendencias then returns the identity to open.
    m_dialogos->responder(BotaoDialogo::Sim);
    EXPECT_EQ(d->gravar(), std::nullopt);
    ASSERT_TRUE(d->abrirPendencias());
    EXPECT_EQ(d->abrirPendencias()->cpf(), kCpf);
    // A refusal creates no folder and does not mark the declaration as written.
    EXPECT_FALSE(QDir(caminho(QStringLiteral("GRAVADAS"))).exists());
    EXPECT_FALSE(gravada());
}

TEST_F(GravarDeclaracao, WritesIntoTheProgramsFolderThenAsksBeforeWritingAgain) {
    declaracao(GeradorDeclaracoes::tituloValido(), 3173.10);
    auto d = dialogo();
    // Each time, the simplified model (a refund) is offered first and declined.
    m_dialogos->responder(BotaoDialogo::Nao);
    const auto caminhoGravado = d->gravar();
    ASSERT_TRUE(caminhoGravado);
    EXPECT_EQ(*caminhoGravado, arquivo());
    EXPECT_TRUE(QFile::exists(arquivo()));
    EXPECT_TRUE(gravada());
    const QStringList mensagens = m_dialogos->mensagens();
    ASSERT_GE(mensagens.size(), 2);
    // The folder message comes just before the success message.
    EXPECT_EQ(mensagens.at(mensagens.size() - 2),
              TMsgErro::FmtMsgErr(FluxoGravacao::PastaGravacao, {QDir::toNativeSeparators(FluxoGravacao::pastaGravadas())}));
    EXPECT_TRUE(mensagens.last().startsWith(QStringLiteral("Gravação concluída com sucesso. Para entregar a declaração")));

    // The first file's bytes are kept so the backup can be compared with them.
    QFile primeiro(arquivo());
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    const QByteArray bytes = primeiro.readAll();
    primeiro.close();
    // "No" to writing again: nothing is written and no backup appears.
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_EQ(d->gravar(), std::nullopt);
    EXPECT_EQ(m_dialogos->mensagens().last(), TMsgErro::FmtMsgErr(FluxoGravacao::JaGravada));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("GRAVADAS/") + kCpf + QStringLiteral("-ZORB-2003-2002-ORIGI.BAK"))));

    // "Yes" to writing again, then "No" to the simplified model. The old file is kept as .BAK
    // before the new one is written.
    m_dialogos->responder(BotaoDialogo::Sim);
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_TRUE(d->gravar());
    QFile bak(caminho(QStringLiteral("GRAVADAS/") + kCpf + QStringLiteral("-ZORB-2003-2002-ORIGI.BAK")));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), bytes);
}

TEST_F(GravarDeclaracao, WarningsLetTheUserChoose) {
    // A blank voter registration: a warning only. The tax paid equals the tax due.
    declaracao(QString(), 3173.10);
    auto d = dialogo();
    // One answer for each of the three gravar calls below.
    for (int i = 0; i < 3; ++i) {
        m_dialogos->responder(BotaoDialogo::Nao); // the simplified model offered
    }
    // The choice returned by the pending-issues window; Cancelar stops without asking for the
    // list.
    m_janelas->resultados = {TfmPendenciasGravacao::Cancelar};
    EXPECT_EQ(d->gravar(), std::nullopt);
    EXPECT_FALSE(d->abrirPendencias());
    EXPECT_EQ(m_janelas->quantas("TfmPendenciasGravacao"), 1);

    // Corrigir stops too, but asks for the list of issues.
    m_janelas->resultados = {TfmPendenciasGravacao::Corrigir};
    EXPECT_EQ(d->gravar(), std::nullopt);
    EXPECT_TRUE(d->abrirPendencias());
    EXPECT_FALSE(QFile::exists(arquivo()));

    // Gravar writes in spite of the warnings.
    m_janelas->resultados = {TfmPendenciasGravacao::Gravar};
    EXPECT_TRUE(d->gravar());
    EXPECT_TRUE(QFile::exists(arquivo()));
}

TEST_F(GravarDeclaracao, ARefundAsksForTheAccountAndATaxToPayForTheQuotas) {
    // 5000,00 withheld: 1826,90 to refund.
    declaracao(GeradorDeclaracoes::tituloValido(), 5000);
    auto d = dialogo();
    // One answer for each of the two gravar calls.
    m_dialogos->responder(BotaoDialogo::Nao); // the simplified model offered, twice
    m_dialogos->responder(BotaoDialogo::Nao);
    // Rejecting the account window stops the writing, and nothing is marked.
    m_janelas->resultados = {QDialog::Rejected};
    EXPECT_EQ(d->gravar(), std::nullopt);
    EXPECT_EQ(m_janelas->quantas("TfmDadosRestituicao"), 1);
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_FALSE(gravada());

    // The dialog starts from the account the declaration has; accepted, the file is written.
    {
        // The account is stored directly in the declaration, outside the dialog.
        FachadaZORB& f = *FabricaZORB::obterFachada();
        const auto aberta = f.recuperarDeclaracao(*f.procurarIdDeclaracao(kCpf));
        aberta->informacoesBancarias().setCodigoBanco(QStringLiteral("001"));
        aberta->informacoesBancarias().setCodigoAgencia(QStringLiteral("1234"));
        aberta->informacoesBancarias().setDVAgencia(QStringLiteral("5"));
        aberta->informacoesBancarias().setContaCorrente(QStringLiteral("123456"));
        aberta->informacoesBancarias().setDVContaCorrente(QStringLiteral("01"));
        f.salvarDeclaracao(aberta->id());
        f.fecharDeclaracao();
    }
    // No result is queued this time.
    EXPECT_TRUE(d->gravar());
    EXPECT_TRUE(QFile::exists(arquivo()));
    FachadaZORB& f = *FabricaZORB::obterFachada();
    const auto aberta = f.recuperarDeclaracao(*f.procurarIdDeclaracao(kCpf));
    // The account kept in the declaration is the one stored above.
    EXPECT_EQ(aberta->informacoesBancarias().contaCorrente(), QStringLiteral("123456"));
    f.fecharDeclaracao();
}

TEST_F(GravarDeclaracao, TaxToPayOpensTheQuotas) {
    // 2000 withheld leaves tax to pay.
    declaracao(GeradorDeclaracoes::tituloValido(), 2000);
    auto d = dialogo();
    // The comparison of models asks first: the simplified model gives more; the answer keeps it complete.
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_TRUE(d->gravar());
    // The quota window opens once, and the declaration stays in the complete model.
    EXPECT_EQ(m_janelas->quantas("TfmQuotasImposto"), 1);
    EXPECT_TRUE(FabricaZORB::obterFachada()->procurarIdDeclaracao(kCpf)->completa());
}

} // namespace
