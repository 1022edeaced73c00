// The summary screens of both models and the simplified model's carried totals: the figures the
// model works out, the quota field with its rules and its notice shown once, and the refund's
// account with its fixed account abroad.
#include "AmbienteFicha.h"

#include "model/Contribuinte.h"
#include "model/RendPJ.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/resumos/ConfirmacaoModeloMaisFavoravel.h"
#include "ui/resumos/FormulariosResumo.h"
#include "ui/resumos/TfmDadosRestituicao.h"
#include "ui/resumos/TfrParcelamentoImposto.h"
#include "util/CatalogoMensagens.h"

#include <QFile>
#include <QLineEdit>

namespace {

class Resumos : public AmbienteFicha {
protected:
    // Adds one legal-entity income of the holder and saves it, so the summaries compute from it.
    void rendPJ(Moeda rendimento, Moeda retido) {
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(QStringLiteral("11222333000181"));
        r->setNomeFontePagadora(QStringLiteral("Empresa"));
        r->setRedimentoPJ(rendimento);
        r->setImpostoRetidoFonte(retido);
        m_fachada->rendPJ().titular().incluir(m_id, r);
        m_fachada->rendPJ().titular().salvar(m_id);
    }
    void moraNoExterior() {
        // The taxpayer's address is set abroad and saved. The refund account depends on this.
        m_fachada->contribuintes().recuperar(m_id)->endereco().setTipoEndereco(Endereco::Exterior);
        m_fachada->contribuintes().salvar(m_id);
    }
    // The open declaration replaced by a new simplified one.
    void simplificada() {
        m_fachada->fecharDeclaracao();
        // The new declaration's identifier is the CPF itself, and setCompleta(false) makes it the
        // simplified model.
        m_id.setCPF(QStringLiteral("11144477735"));
        m_id.setIdentificador(m_id.cpf());
        m_id.setCompleta(false);
        m_fachada->recuperarDeclaracao(m_id);
        m_fachada->salvarDeclaracao(m_id);
    }
    // Looks a label up by objectName. A missing label fails the check and yields an empty string,
    // so the caller's comparison also fails.
    static QString texto(const QWidget* form, const char* nome) {
        const auto* rotulo = form->findChild<TBevelLabel*>(QString::fromLatin1(nome));
        EXPECT_NE(rotulo, nullptr) << nome;
        return rotulo ? rotulo->text() : QString();
    }
    QString selic() const {
        // The catalogue text has its percent sign doubled. The message shown has a single one, so
        // the expected text is undoubled the same way.
        return CatalogoMensagens::JurosSelic.toString().replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
};

} // namespace

TEST_F(Resumos, CompleteModelScreensShowTheComputedTax) {
    // 30000 earned with 2000 withheld. The tax due of 3173,10 leaves 1173,10 to pay.
    rendPJ(30000, 2000);
    auto rendimentos = ativar<TfmResumoCompleta>();
    EXPECT_EQ(rendimentos->Titulo(), QStringLiteral("Rendimentos Tributáveis e Deduções"));
    EXPECT_EQ(texto(rendimentos.get(), "lbRendimentosPJTitular"), QStringLiteral("30.000,00"));
    EXPECT_EQ(texto(rendimentos.get(), "lbTotalRendimentos"), QStringLiteral("30.000,00"));
    EXPECT_EQ(texto(rendimentos.get(), "lbTotalDeducoes"), QStringLiteral("0,00"));

    auto calculo = ativar<TfmResumoCalculo>();
    EXPECT_EQ(texto(calculo.get(), "lbBaseCalculo"), QStringLiteral("30.000,00"));
    EXPECT_EQ(texto(calculo.get(), "lbImpostoDevido"), QStringLiteral("3.173,10"));
    EXPECT_EQ(texto(calculo.get(), "lbTotalImpostoPago"), QStringLiteral("2.000,00"));
    EXPECT_EQ(texto(calculo.get(), "lbImpostoPagar"), QStringLiteral("1.173,10"));
    EXPECT_EQ(texto(calculo.get(), "lbImpostoRestituir"), QStringLiteral("0,00"));
    TfrParcelamentoImposto* quotas = calculo->quotasEConta().parcelamento();
    EXPECT_TRUE(quotas->edNumeroQuotas->isEnabled());
    // One quota by default, so quota value and balance both equal the 1173,10 to pay.
    EXPECT_EQ(quotas->edNumeroQuotas->text(), QStringLiteral("1"));
    EXPECT_EQ(quotas->lbValorQuota->text(), QStringLiteral("1.173,10"));
    EXPECT_EQ(quotas->lbSaldo->text(), QStringLiteral("1.173,10"));
    // The bank fields are used only for a refund, and this declaration has none.
    EXPECT_FALSE(calculo->quotasEConta().conta().banco->isEnabled()) << "nothing to refund";

    auto outras = ativar<TfmResumoOutras>();
    EXPECT_EQ(texto(outras.get(), "lbBensAtual"), QStringLiteral("0,00"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
}

TEST_F(Resumos, QuotaFieldKeepsTheRulesAndShowsTheSelicNoticeOnce) {
    rendPJ(30000, 2000); // 1173,10 to pay: six quotas at most
    auto calculo = ativar<TfmResumoCalculo>();
    QLineEdit* campo = calculo->quotasEConta().parcelamento()->edNumeroQuotas;

    digitar(campo, QStringLiteral("9"));
    // 9 is above the limit and becomes 6. The limit message and the Selic notice are shown, in
    // that order.
    EXPECT_EQ(campo->text(), QStringLiteral("6"));
    EXPECT_EQ(mensagens(), QStringList({CatalogoMensagens::LimiteQuotas.toString(), selic()}));
    // 1173,10 / 6 = 195,516…, shown as 195,51.
    EXPECT_EQ(calculo->quotasEConta().parcelamento()->lbValorQuota->text(), QStringLiteral("195,51"));

    digitar(campo, QStringLiteral("3"));
    EXPECT_EQ(campo->text(), QStringLiteral("3"));
    // Changing the quotas again adds no message: the notice appears only on the first change above
    // one.
    EXPECT_EQ(mensagens().size(), 2) << "the notice is shown once";
    // 1173,10 / 3 = 391,033…, shown as 391,03.
    EXPECT_EQ(calculo->quotasEConta().parcelamento()->lbValorQuota->text(), QStringLiteral("391,03"));
    digitar(campo, QStringLiteral("0"));
    // Zero quotas is raised to one.
    EXPECT_EQ(campo->text(), QStringLiteral("1"));
    digitar(campo, QStringLiteral("2"));
    tab(campo);
    calculo->Desativar();
    // The last value, left with tab, is what the declaration file keeps.
    EXPECT_EQ(atributo(elemento(lerDEC(), "DadosDeclaracao"), "NumeroQuotas"), QStringLiteral("2"));
}

TEST_F(Resumos, QuotaFieldIsDisabledWithNothingToPay) {
    // 10000 earned with 100 withheld leaves nothing to pay, so the quota field is disabled and its
    // figures read zero.
    rendPJ(10000, 100);
    auto calculo = ativar<TfmResumoCalculo>();
    EXPECT_FALSE(calculo->quotasEConta().parcelamento()->edNumeroQuotas->isEnabled());
    EXPECT_EQ(calculo->quotasEConta().parcelamento()->lbValorQuota->text(), QStringLiteral("0,00"));
    EXPECT_EQ(calculo->quotasEConta().parcelamento()->lbSaldo->text(), QStringLiteral("0,00"));
}

TEST_F(Resumos, RefundAbroadTakesTheFixedAccountAndElsewhereTheAccountTyped) {
    rendPJ(10000, 100);
    moraNoExterior();
    {
        auto calculo = ativar<TfmResumoCalculo>();
        const BlocoContaBancaria& conta = calculo->quotasEConta().conta();
        // A refund to a taxpayer abroad gets the fixed account filled in. All five bank fields are
        // disabled so it cannot be changed.
        EXPECT_EQ(conta.banco->codigo(), QStringLiteral("001"));
        EXPECT_EQ(conta.agencia->text(), QStringLiteral("0686"));
        EXPECT_EQ(conta.dvAgencia->text(), QStringLiteral("6"));
        for (QWidget* campo : {static_cast<QWidget*>(conta.banco), static_cast<QWidget*>(conta.agencia),
                               static_cast<QWidget*>(conta.dvAgencia), static_cast<QWidget*>(conta.conta),
                               static_cast<QWidget*>(conta.dvConta)}) {
            EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString();
        }
        calculo->Desativar();
    }
    // Back home: the fixed account is emptied and the taxpayer types an account.
    m_fachada->contribuintes().recuperar(m_id)->endereco().setTipoEndereco(Endereco::Brasil);
    m_fachada->contribuintes().salvar(m_id);
    auto calculo = ativar<TfmResumoCalculo>();
    const BlocoContaBancaria& conta = calculo->quotasEConta().conta();
    EXPECT_TRUE(conta.banco->isEnabled());
    // The fixed agency is not kept once the address is back home.
    EXPECT_TRUE(conta.agencia->text().isEmpty());
    digitar(conta.banco, QStringLiteral("998"));
    tab(conta.banco);
    // A bank code missing from the table is rejected with a message when the field is left.
    EXPECT_EQ(mensagens().value(0), QStringLiteral("Código de Banco Inválido."));
    digitar(conta.banco, QStringLiteral("001"));
    tab(conta.banco);
    digitar(conta.agencia, QStringLiteral("1234"));
    tab(conta.agencia);
    digitar(conta.conta, QStringLiteral("987654"));
    tab(conta.conta);
    calculo->Desativar();
    const InformacoesBancarias& guardada = m_fachada->recuperarDeclaracao(m_id)->informacoesBancarias();
    EXPECT_EQ(guardada.codigoBanco(), QStringLiteral("001"));
    EXPECT_EQ(guardada.codigoAgencia(), QStringLiteral("1234"));
    EXPECT_EQ(guardada.contaCorrente(), QStringLiteral("987654"));
    // The declaration's file sits under Dados/<CPF>/ and is named DEC<CPF>.xml.
    QFile arquivo(caminho(QStringLiteral("Dados/") + Cpf + QStringLiteral("/DEC") + Cpf + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().contains("987654")) << "stored with the declaration";
}

TEST_F(Resumos, SimplifiedSummaryAndItsCarriedTotals) {
    simplificada();
    rendPJ(30000, 2000);
    // Carried capital gains totals set directly, without going through the capital gains forms.
    m_fachada->ganhosCapital().atualizarTransportes(
        m_id, TransportesGanhoCapital{.totalExclusivo = 3000, .totalPequenoValor = 500, .totalUnicoImovel = 5000,
                                      .totalReducao = 1000});
    auto resumo = ativar<TfmResumoSimples>();
    // The simplified discount here is 6000 on 30000 of income. Tax is worked out on the remaining
    // 24000.
    EXPECT_EQ(texto(resumo.get(), "lbDescontoSimplificado"), QStringLiteral("6.000,00"));
    EXPECT_EQ(texto(resumo.get(), "lbImpostoDevido"), QStringLiteral("1.695,60"));
    // 2000 withheld - 1695,60 due = 304,40 to refund.
    EXPECT_EQ(texto(resumo.get(), "lbImpostoRestituir"), QStringLiteral("304,40"));
    // The three exempt gains add up: 500 + 5000 + 1000 = 6500.
    EXPECT_EQ(texto(resumo.get(), "lbIsentos"), QStringLiteral("6.500,00"));
    EXPECT_EQ(texto(resumo.get(), "lbExclusivos"), QStringLiteral("3.000,00"));
    EXPECT_EQ(resumo->lbBensAtual->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(resumo->quotasEConta().parcelamento()->edNumeroQuotas->isEnabled());
    // A refund with a home address leaves the bank fields open for typing.
    EXPECT_TRUE(resumo->quotasEConta().conta().banco->isEnabled()) << "a refund at home";

    auto transportes = ativar<TfmTransportes>();
    EXPECT_EQ(texto(transportes.get(), "lbIsentoGanhosCapital"), QStringLiteral("6.500,00"));
    EXPECT_EQ(texto(transportes.get(), "lbSubtotalIsentos"), QStringLiteral("6.500,00"));
    EXPECT_EQ(texto(transportes.get(), "lbSubtotalExclusivos"), QStringLiteral("3.000,00"));

    // The complete model's screens stay empty on a simplified declaration.
    auto completa = ativar<TfmResumoCompleta>();
    // The complete summary computes nothing for a simplified declaration, so its labels are empty.
    EXPECT_TRUE(texto(completa.get(), "lbTotalRendimentos").isEmpty());
}

TEST_F(Resumos, RefundDialogChecksTheBankAgainstTheTable) {
    InformacoesBancarias inicial;
    inicial.setContaCorrente(QStringLiteral("55"));
    TfmDadosRestituicao dialogo(*m_fachada, inicial);
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Dados da Restituição"));
    EXPECT_EQ(dialogo.campos.conta->text(), QStringLiteral("55"));

    // Ok with no bank code keeps the dialog open and shows the three-digit message.
    dialogo.confirmar();
    EXPECT_EQ(dialogo.result(), QDialog::Rejected) << "stays open";
    EXPECT_EQ(mensagens().value(0), QStringLiteral("O código do banco deve ter 3 dígitos."));

    digitar(dialogo.campos.banco, QStringLiteral("237"));
    tab(dialogo.campos.banco);
    // The field being typed when Ok is pressed is taken too.
    digitar(dialogo.campos.agencia, QStringLiteral("4321"));
    dialogo.confirmar();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.conta().codigoBanco(), QStringLiteral("237"));
    EXPECT_EQ(dialogo.conta().codigoAgencia(), QStringLiteral("4321"));
    EXPECT_EQ(dialogo.conta().contaCorrente(), QStringLiteral("55"));
}

TEST_F(Resumos, MoreFavourableModelQuestionShowsTheFourValues) {
    // The values match the earlier tests: the complete model pays 1173,10 and refunds nothing, and
    // the simplified model refunds 304,40 and pays nothing.
    ComparacaoModelos c;
    c.completa = {0, 1173.10};
    c.simplificada = {304.40, 0};
    c.simplificadaMaisFavoravel = true;
    ConfirmacaoModeloMaisFavoravel confirmacao;
    // Each answer is queued before the question is asked. No answers false and Sim answers true.
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_FALSE(confirmacao.transferirParaSimplificada(c));
    m_dialogos->responder(BotaoDialogo::Sim);
    EXPECT_TRUE(confirmacao.transferirParaSimplificada(c));
    // The first question's text: header, the four values, then the question.
    const QString texto = mensagens().value(0);
    EXPECT_TRUE(texto.startsWith(IConfirmacaoModelo::Cabecalho.toString()));
    EXPECT_TRUE(texto.endsWith(IConfirmacaoModelo::Pergunta.toString()));
    EXPECT_TRUE(texto.contains(QStringLiteral("1.173,10")));
    EXPECT_TRUE(texto.contains(QStringLiteral("304,40")));
}
