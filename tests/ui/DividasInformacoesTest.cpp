// The debts form (the same list protocol over another family) and the mandatory questions.
#include "AmbienteFicha.h"

#include "model/Divida.h"
#include "model/Ordenacao.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/formularios/TFmInformacoesObrigatorias.h"
#include "ui/formularios/TfmDividas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

class Fichas : public AmbienteFicha {};

TEST_F(Fichas, DebtsAreAddedWithTheirTotalsAndSaved) {
    auto form = ativar<TfmDividas>();
    EXPECT_EQ(form->lbValorAnterior->text(), QStringLiteral("Situação em 31/12/2001(R$)"));
    EXPECT_EQ(form->lbValorAtual->text(), QStringLiteral("Situação em 31/12/2002(R$)"));
    digitar(form->cbCodigo, QStringLiteral("11"));
    tab(form->cbCodigo);
    EXPECT_EQ(form->lbDescricaoCodigo->text(), QStringLiteral("Estabelecimento bancário comercial"));
    digitar(form->mmDiscriminacao, QStringLiteral("Banco X, empréstimo pessoal"));
    digitar(form->edValorAtual, QStringLiteral("5000,5"));
    form->clicar(TNavigateBtn::nbInsert);
    digitar(form->cbCodigo, QStringLiteral("14"));
    digitar(form->edValorAnterior, QStringLiteral("10"));
    tab(form->edValorAnterior);
    EXPECT_EQ(form->lbTotalAnterior->text(), QStringLiteral("10,00"));
    EXPECT_EQ(form->lbTotalAtual->text(), QStringLiteral("5.000,50"));
    // The memo holds at most 250 characters.
    digitar(form->mmDiscriminacao, QString(300, QLatin1Char('a')));
    EXPECT_EQ(form->mmDiscriminacao->toPlainText().size(), 250);

    // A code not in the table.
    digitar(form->cbCodigo, QStringLiteral("99"));
    ASSERT_TRUE(form->confirmarCampoAtual() == false);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Código de dívida/obrigação em branco ou inválido.")});
    QTest::keyClick(form->cbCodigo, Qt::Key_Escape);
    EXPECT_EQ(form->cbCodigo->currentText(), QStringLiteral("14"));
    ASSERT_TRUE(form->confirmarCampoAtual());
    form->Desativar();

    const auto doc = lerDEC();
    const pugi::xml_node secao = elemento(doc, "Dividas");
    QStringList codigos;
    for (pugi::xml_node n = secao.first_child(); n; n = n.next_sibling()) {
        codigos << atributo(n, "Codigo") + u'=' + atributo(n, "ValorAnoAnterior") + u'/' + atributo(n, "ValorAnoAtual");
    }
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("11=0/5000,5"), QStringLiteral("14=10/0")}));
    EXPECT_EQ(atributo(secao.first_child(), "Discriminacao"), QStringLiteral("Banco X, empréstimo pessoal"));
}

TEST_F(Fichas, DebtPendingIssueReachesItsField) {
    auto d = std::make_shared<Divida>();
    d->setCodigo(QStringLiteral("11"));
    m_fachada->dividas().incluir(m_id, d);
    m_fachada->dividas().salvar(m_id);
    TfmDividas form;
    form.AtivarPendencia(
        m_host, m_id,
        Pendencia(true, 1, QStringLiteral("m"), QStringLiteral("Descrição da dívida"), FichaDividas::Nome));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.mmDiscriminacao);
}

TEST_F(Fichas, QuestionsAreStoredAtOnce) {
    auto form = ativar<TFmInformacoesObrigatorias>();
    QSignalSpy avisos(form.get(), &TFrameGenerico::controleAtivoMudou);
    EXPECT_FALSE(form->edRecibo->isVisible());
    QTest::mouseClick(form->rbMudancaEnderecoNao, Qt::LeftButton);
    QTest::mouseClick(form->rbConjuntaSim, Qt::LeftButton);
    QTest::mouseClick(form->rbRetificadoraNao, Qt::LeftButton);
    EXPECT_EQ(avisos.count(), 3);
    // Stored in the file without leaving the form.
    {
        const auto doc = lerDEC();
        EXPECT_EQ(atributo(elemento(doc, "IdDeclaracao"), "Retificadora"), QStringLiteral("N"));
        const pugi::xml_node dados = elemento(doc, "DadosDeclaracao");
        EXPECT_EQ(atributo(dados, "MudancaEndereco"), QStringLiteral("N"));
        EXPECT_EQ(atributo(dados, "DeclaracaoConjunta"), QStringLiteral("S"));
    }
    form->Desativar();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
}

// Leaving with a question unanswered reminds of it and keeps the answers already given.
TEST_F(Fichas, LeavingWithAQuestionUnansweredKeepsTheOthers) {
    auto form = ativar<TFmInformacoesObrigatorias>();
    QTest::mouseClick(form->rbMudancaEnderecoSim, Qt::LeftButton);
    QTest::mouseClick(form->rbConjuntaNao, Qt::LeftButton);
    form->Desativar();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("As 3 perguntas desta ficha devem ser respondidas.")});
    const auto doc = lerDEC();
    const pugi::xml_node dados = elemento(doc, "DadosDeclaracao");
    EXPECT_EQ(atributo(dados, "MudancaEndereco"), QStringLiteral("S"));
    EXPECT_EQ(atributo(dados, "DeclaracaoConjunta"), QStringLiteral("N"));
    EXPECT_EQ(atributo(elemento(doc, "IdDeclaracao"), "Retificadora"), QStringLiteral(" "));
}

TEST_F(Fichas, RectifyingAnswerShowsAndClearsTheReceipt) {
    auto form = ativar<TFmInformacoesObrigatorias>();
    QTest::mouseClick(form->rbRetificadoraSim, Qt::LeftButton);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "Após o prazo previsto para a entrega, não é admitida retificação da declaração de "
                               "ajuste anual que tenha por objeto a troca de modelo.")});
    EXPECT_TRUE(form->edRecibo->isVisible());
    EXPECT_TRUE(form->edRecibo->isEnabled());
    digitar(form->edRecibo, QStringLiteral("1234"));
    tab(form->edRecibo);
    // A refused number is kept, with the model's warning.
    EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Aviso);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Nº do recibo da declaração anterior inválido."));
    EXPECT_EQ(atributo(elemento(lerDEC(), "DadosDeclaracao"), "NumeroReciboDeclaracaoAnterior"), QStringLiteral("1234"));

    // Clicking the same answer again changes nothing; another answer clears the number.
    QTest::mouseClick(form->rbRetificadoraSim, Qt::LeftButton);
    EXPECT_EQ(form->edRecibo->text(), QStringLiteral("1234"));
    QTest::mouseClick(form->rbRetificadoraNao, Qt::LeftButton);
    EXPECT_FALSE(form->edRecibo->isVisible());
    EXPECT_TRUE(atributo(elemento(lerDEC(), "DadosDeclaracao"), "NumeroReciboDeclaracaoAnterior").isEmpty());
    const auto antes = mensagens().size();

    // Leaving with questions unanswered says so.
    form->Desativar();
    EXPECT_EQ(mensagens().size(), antes + 1);
    EXPECT_EQ(mensagens().last(), QStringLiteral("As 3 perguntas desta ficha devem ser respondidas."));
    EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Erro);
}

} // namespace
