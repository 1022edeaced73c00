// The list protocol on the assets ficha: a blank record for an empty list, adding, walking,
// deleting, totals, the pending new record, ordering and search, and the ficha's own rules.
#include "AmbienteFicha.h"

#include "model/Bem.h"
#include "model/Ordenacao.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/formularios/TfmBens.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the assets ficha. It uses the base environment's facade, declaration id, host and
// dialog recorder, and its helpers for typing, Tab and reading back the saved declaration file.
class ListaBens : public AmbienteFicha {
protected:
    // The form is released before the base teardown runs, so it never outlives the environment it
    // was opened against.
    void TearDown() override {
        form.reset();
        AmbienteFicha::TearDown();
    }

    // Assets stored before the form opens.
    void gravarBens(const QList<std::tuple<QString, QString, double, double>>& bens) {
        // Each tuple is (code, description, previous-year value, current-year value), and each
        // becomes a new Bem included in declaration m_id.
        for (const auto& [codigo, texto, anterior, atual] : bens) {
            auto b = std::make_shared<Bem>();
            b->setCodigo(codigo);
            b->setDiscriminacao(texto);
            b->setValorAnoAnterior(anterior);
            b->setValorAnoAtual(atual);
            m_fachada->bens().incluir(m_id, b);
        }
        // A single save after all inclusions, so the form opens on a list that is already stored.
        m_fachada->bens().salvar(m_id);
    }

    // Fills the record shown as the user does, field by field with Tab.
    void preencher(const QString& codigo, const QString& texto, const QString& anterior, const QString& atual) {
        // The Tab after each field is what commits that field to the record, as the user's Tab
        // would.
        digitar(form->cbCodigo, codigo);
        tab(form->cbCodigo);
        digitar(form->mmDiscriminacao, texto);
        tab(form->mmDiscriminacao);
        digitar(form->edValorAnterior, anterior);
        tab(form->edValorAnterior);
        digitar(form->edValorAtual, atual);
        tab(form->edValorAtual);
    }

    // Presses one of the form's navigator buttons.
    void clicar(TNavigateBtn botao) { form->clicar(botao); }

    // The assets of the saved file: (code, description, previous, current) as written.
    QList<QStringList> bensGravados() {
        QList<QStringList> r;
        // The file is read anew on each call, so the result shows only what has been written, not
        // what the form still holds.
        const auto doc = lerDEC();
        const pugi::xml_node secao = elemento(doc, "Bens");
        // Every child of the "Bens" element counts as one asset, in file order. Attributes come
        // back as the strings written, so "150000,5" stays unformatted.
        for (pugi::xml_node n = secao.first_child(); n; n = n.next_sibling()) {
            r << QStringList{atributo(n, "Codigo"), atributo(n, "Discriminacao"), atributo(n, "ValorAnoAnterior"),
                             atributo(n, "ValorAnoAtual")};
        }
        return r;
    }

    // Created by ativar or make_unique in each test, and reset in TearDown.
    std::unique_ptr<TfmBens> form;
};

// An empty list still holds one record, the pending new one, numbered 1, with the focus on the
// code.
TEST_F(ListaBens, EmptyListShowsABlankRecordThatIsNeverStoredUntouched) {
    form = ativar<TfmBens>();
    ASSERT_EQ(form->colecao()->quantidade(), 1);
    EXPECT_TRUE(form->novoPendente());
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->cbCodigo->currentText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    // Walking does not store it; leaving removes it.
    clicar(TNavigateBtn::nbFirst);
    clicar(TNavigateBtn::nbLast);
    EXPECT_EQ(form->colecao()->quantidade(), 1);
    // Closing the ficha drops the untouched blank record, so nothing reaches the store or the file
    // and no message is raised.
    form->Desativar();
    EXPECT_EQ(m_fachada->bens().recuperar(m_id, Ordenacao::Arquivo)->quantidade(), 0);
    EXPECT_TRUE(bensGravados().isEmpty());
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(ListaBens, AddWalkDeleteWithTotalsAndTheSavedFile) {
    form = ativar<TfmBens>();
    // "150000,5" typed into the current value shows as "150.000,50", with thousands separators and
    // two decimals, and the current total follows it.
    preencher(QStringLiteral("11"), QStringLiteral("Apartamento"), QStringLiteral("150000"), QStringLiteral("150000,5"));
    EXPECT_EQ(form->lbDescricaoCodigo->text(), QStringLiteral("Apartamento"));
    EXPECT_EQ(form->edValorAtual->text(), QStringLiteral("150.000,50"));
    EXPECT_EQ(form->lbTotalAtual->text(), QStringLiteral("150.000,50"));

    // Insert commits the filled record and opens a blank one numbered 2.
    clicar(TNavigateBtn::nbInsert);
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    // The first record was stored by the insert.
    EXPECT_EQ(bensGravados().size(), 1);
    preencher(QStringLiteral("41"), QStringLiteral("Poupança"), QStringLiteral("1.234,56"), QStringLiteral("0"));
    // Previous-year total traced: 150000 + 1234,56 = 151.234,56.
    EXPECT_EQ(form->lbTotalAnterior->text(), QStringLiteral("151.234,56"));

    clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("1"));
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Apartamento"));
    clicar(TNavigateBtn::nbNext);
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Poupança"));
    EXPECT_EQ(form->edValorAnterior->text(), QStringLiteral("1.234,56"));
    // Next on the last record stays at record 2 and makes no new one.
    clicar(TNavigateBtn::nbNext);
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("2"));
    clicar(TNavigateBtn::nbPrior);
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("1"));
    // The file keeps amounts in its own form: no thousands separators and no trailing zeros, so
    // "1.234,56" is written as "1234,56" and 150000,50 as "150000,5".
    EXPECT_EQ(bensGravados(), (QList<QStringList>{{u"11"_s, u"Apartamento"_s, u"150000"_s, u"150000,5"_s},
                                                   {u"41"_s, u"Poupança"_s, u"1234,56"_s, u"0"_s}}));

    // Delete the first one: the next one is shown.
    m_dialogos->responder(BotaoDialogo::Sim);
    // The scripted Sim answers the confirmation, and the recorder keeps the message that was
    // asked.
    clicar(TNavigateBtn::nbDelete);
    EXPECT_EQ(m_dialogos->dialogos().back().mensagem, QStringLiteral("Deseja excluir este bem?"));
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Poupança"));
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("1"));
    // With Apartamento gone, the current total is only Poupança's current value, 0.
    EXPECT_EQ(form->lbTotalAtual->text(), QStringLiteral("0,00"));
    form->Desativar();
    EXPECT_EQ(bensGravados(), (QList<QStringList>{{u"41"_s, u"Poupança"_s, u"1234,56"_s, u"0"_s}}));
}

TEST_F(ListaBens, DeleteAnsweredNoKeepsTheRecordAndDeletingTheOnlyOneLeavesABlank) {
    gravarBens({{u"11"_s, u"Apartamento"_s, 1000, 2000}});
    form = ativar<TfmBens>();
    // Nao keeps the record and the list unchanged.
    m_dialogos->responder(BotaoDialogo::Nao);
    clicar(TNavigateBtn::nbDelete);
    EXPECT_EQ(form->colecao()->quantidade(), 1);
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Apartamento"));

    m_dialogos->responder(BotaoDialogo::Sim);
    // Deleting the only record leaves a fresh pending blank, and the file is rewritten without
    // assets at once.
    clicar(TNavigateBtn::nbDelete);
    ASSERT_EQ(form->colecao()->quantidade(), 1);
    EXPECT_TRUE(form->novoPendente());
    EXPECT_TRUE(form->mmDiscriminacao->toPlainText().isEmpty());
    EXPECT_TRUE(bensGravados().isEmpty());
    form->Desativar();
    EXPECT_TRUE(bensGravados().isEmpty());
}

TEST_F(ListaBens, FirstRemovesAnUntouchedNewRecordAndPriorShowsItsNeighbour) {
    gravarBens({{u"11"_s, u"Apartamento"_s, 1000, 2000}, {u"12"_s, u"Casa"_s, 0, 10}});
    form = ativar<TfmBens>();
    clicar(TNavigateBtn::nbInsert);
    // Two stored records plus the pending blank.
    ASSERT_EQ(form->colecao()->quantidade(), 3);
    // A second insert shows the same blank record.
    clicar(TNavigateBtn::nbInsert);
    EXPECT_EQ(form->colecao()->quantidade(), 3);
    // First leaves the untouched blank and removes it, so the count is back to 2.
    clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(form->colecao()->quantidade(), 2);
    EXPECT_FALSE(form->novoPendente());
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Apartamento"));

    clicar(TNavigateBtn::nbInsert);
    // Prior from the blank moves to the last stored record and also drops the blank.
    clicar(TNavigateBtn::nbPrior);
    EXPECT_EQ(form->colecao()->quantidade(), 2);
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Casa"));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(ListaBens, NavigationStoresTheFieldStillBeingTyped) {
    gravarBens({{u"11"_s, u"Apartamento"_s, 1000, 2000}, {u"12"_s, u"Casa"_s, 0, 10}});
    form = ativar<TfmBens>();
    digitar(form->edValorAtual, QStringLiteral("2500"));
    // No Tab: the navigator stores the field first.
    clicar(TNavigateBtn::nbNext);
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Casa"));
    // Index 3 is ValorAnoAtual of the first saved asset: the navigation stored the text "2500"
    // before moving.
    EXPECT_EQ(bensGravados().value(0).value(3), QStringLiteral("2500"));

    // A refused code stops the navigation and keeps the focus.
    digitar(form->cbCodigo, QStringLiteral("98"));
    // Code 98 is refused. The navigation does not happen (still record 2), the description label
    // shows the error, and the record keeps code 12.
    clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Código de bem/direito em branco ou inválido.")});
    EXPECT_EQ(form->lbDescricaoCodigo->text(), QStringLiteral("Código de bem/direito em branco ou inválido"));
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    EXPECT_EQ(form->atual()->codigo(), QStringLiteral("12"));
}

TEST_F(ListaBens, MoneyFieldsRefuseAMinusAndKeepTwoDecimals) {
    form = ativar<TfmBens>();
    digitar(form->edValorAnterior, QStringLiteral("-12,345"));
    // The minus is dropped and the third decimal is refused, so "-12,345" becomes "12,34".
    EXPECT_EQ(form->edValorAnterior->text(), QStringLiteral("12,34"));
    tab(form->edValorAnterior);
    EXPECT_DOUBLE_EQ(form->atual()->valorAnoAnterior(), 12.34);
    // Fourteen characters at most, separators of thousands aside, and thirteen digits, all of which
    // the amount shown keeps.
    digitar(form->edValorAtual, QStringLiteral("99999999999,999"));
    tab(form->edValorAtual);
    EXPECT_DOUBLE_EQ(form->atual()->valorAnoAtual(), 99999999999.99);
    EXPECT_EQ(form->edValorAtual->text(), QStringLiteral("99.999.999.999,99"));
    // Without a comma, the fourteenth digit is refused. Only 1234567890123 is kept, shown with
    // ",00".
    digitar(form->edValorAtual, QStringLiteral("12345678901234"));
    tab(form->edValorAtual);
    EXPECT_DOUBLE_EQ(form->atual()->valorAnoAtual(), 1234567890123.0);
    EXPECT_EQ(form->edValorAtual->text(), QStringLiteral("1.234.567.890.123,00"));
}

TEST_F(ListaBens, CodesSixtyOneAndSixtyTwoLockTheLocation) {
    form = ativar<TfmBens>();
    // The country box starts disabled, since the default location is not abroad.
    EXPECT_FALSE(form->cbPais->isEnabled());
    // Code 62 forces Exterior, locks the Brasil option and enables the country box.
    digitar(form->cbCodigo, QStringLiteral("62"));
    tab(form->cbCodigo);
    EXPECT_TRUE(form->rbExterior->isChecked());
    EXPECT_FALSE(form->rbBrasil->isEnabled());
    EXPECT_TRUE(form->cbPais->isEnabled());
    EXPECT_EQ(form->atual()->localizacao(), Bem::Exterior);

    digitar(form->cbPais, QStringLiteral("23"));
    tab(form->cbPais);
    EXPECT_EQ(form->atual()->codigoPais(), 23);
    // The country code is shown padded to three digits, and its name is looked up for the label.
    EXPECT_EQ(form->cbPais->currentText(), QStringLiteral("023"));
    EXPECT_EQ(form->lbDescricaoPais->text(), QStringLiteral("Alemanha"));

    // Code 61 forces Brasil, locks Exterior and disables the country box again.
    digitar(form->cbCodigo, QStringLiteral("61"));
    tab(form->cbCodigo);
    EXPECT_TRUE(form->rbBrasil->isChecked());
    EXPECT_FALSE(form->rbExterior->isEnabled());
    EXPECT_FALSE(form->cbPais->isEnabled());

    // Any other code frees both options, so the user picks Exterior here.
    digitar(form->cbCodigo, QStringLiteral("11"));
    tab(form->cbCodigo);
    EXPECT_TRUE(form->rbExterior->isEnabled());
    QTest::mouseClick(form->rbExterior, Qt::LeftButton);
    EXPECT_EQ(form->atual()->localizacao(), Bem::Exterior);
    EXPECT_TRUE(form->cbPais->isEnabled());
    // A country that is not a number is refused and clears the stored one.
    digitar(form->cbPais, QStringLiteral("1"));
    // Backspace leaves the country box empty before the Tab. The refusal reuses the asset-code
    // message, and the stored country resets to 0.
    QTest::keyClick(form->cbPais, Qt::Key_Backspace);
    tab(form->cbPais);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Código de bem/direito em branco ou inválido."));
    EXPECT_EQ(form->atual()->codigoPais(), 0);
    form->Desativar();
    // After closing, the saved asset carries Localizacao "1" for the Exterior choice.
    const auto doc = lerDEC();
    const pugi::xml_node bem = elemento(elemento(doc, "Bens"), "Bem");
    EXPECT_EQ(atributo(bem, "Localizacao"), QStringLiteral("1"));
}

TEST_F(ListaBens, RepeatCopiesThePreviousYearValue) {
    form = ativar<TfmBens>();
    // Both labels name the two reference dates of the year pair.
    EXPECT_EQ(form->lbValorAnterior->text(), QStringLiteral("Situação em 31/12/2001 (R$)"));
    EXPECT_EQ(form->lbRepetir->text(), QStringLiteral("Repete em 31/12/2002 o valor em reais de 31/12/2001"));
    EXPECT_FALSE(form->lbNaoResidenteAnterior->isVisible());
    digitar(form->edValorAnterior, QStringLiteral("321,09"));
    // The button copies the typed previous-year value, not yet committed by Tab, into the current
    // value. It then moves the focus there and updates the current total.
    QTest::mouseClick(form->btRepetir, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(form->atual()->valorAnoAtual(), 321.09);
    EXPECT_EQ(form->edValorAtual->text(), QStringLiteral("321,09"));
    EXPECT_EQ(QApplication::focusWidget(), form->edValorAtual);
    EXPECT_EQ(form->lbTotalAtual->text(), QStringLiteral("321,09"));
}

TEST_F(ListaBens, SearchByItemNumberAndByCode) {
    gravarBens({{u"41"_s, u"Poupança"_s, 1, 1}, {u"11"_s, u"Apartamento"_s, 2, 2}, {u"12"_s, u"Casa"_s, 3, 3}});
    form = ativar<TfmBens>();
    // The search field takes an item number, so "3" shows the third stored record in file order.
    digitar(form->campoPesquisa(), QStringLiteral("3"));
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Casa"));
    // "0", "9" (past three records) and a non-digit all leave the shown record unchanged.
    for (const char* ignorado : {"0", "9", "x"}) {
        digitar(form->campoPesquisa(), QString::fromLatin1(ignorado));
        EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Casa")) << ignorado;
    }
    // By code: the heading and the number field give way to the code drop-down.
    QTest::mouseClick(form->botaoOrdemCodigo(), Qt::LeftButton);
    EXPECT_FALSE(form->rotuloNumero()->isVisible());
    EXPECT_FALSE(form->campoPesquisa()->isVisible());
    EXPECT_TRUE(form->caixaPesquisaCodigo()->isVisible());
    // Ordering by code reorders the collection, so code 11 comes first.
    EXPECT_EQ(form->colecao()->primeiro()->codigo(), QStringLiteral("11"));
    digitar(form->caixaPesquisaCodigo(), QStringLiteral("41"));
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Poupança"));
    // A code no asset has.
    digitar(form->caixaPesquisaCodigo(), QStringLiteral("99"));
    EXPECT_EQ(mensagens().last(), QStringLiteral("Bem com código 99 não encontrado."));
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Poupança"));

    // Back to item order, which is file order, with 41 first.
    QTest::mouseClick(form->botaoOrdemItem(), Qt::LeftButton);
    EXPECT_TRUE(form->campoPesquisa()->isVisible());
    EXPECT_EQ(form->colecao()->primeiro()->codigo(), QStringLiteral("41"));

    // Tab in the search field: the next record, or a new one after the last.
    digitar(form->campoPesquisa(), QStringLiteral("2"));
    // Tab in the search field moves to the next record, 2 to 3 here, and puts the focus on the
    // code.
    tab(form->campoPesquisa());
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Casa"));
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    digitar(form->campoPesquisa(), QStringLiteral("3"));
    // Tab on the last item opens a new pending record numbered 4. It stays untouched, so closing
    // saves only the 3 stored assets.
    tab(form->campoPesquisa());
    EXPECT_TRUE(form->novoPendente());
    EXPECT_EQ(form->rotuloNumero()->text(), QStringLiteral("4"));
    form->Desativar();
    EXPECT_EQ(bensGravados().size(), 3);
}

TEST_F(ListaBens, PendingIssueWalksToItsItemAndField) {
    gravarBens({{u"11"_s, u"Apartamento"_s, 1, 1}, {u"12"_s, u"Casa"_s, 0, 0}, {u"13"_s, u"Terreno"_s, 3, 3}});
    form = std::make_unique<TfmBens>();
    // Item number 2 selects Casa, and the field caption chooses which control gets the focus:
    // edValorAtual here.
    form->AtivarPendencia(m_host, m_id,
                          Pendencia(false, 2, QStringLiteral("Valor do bem  não informado"),
                                    QStringLiteral("Valor do Bem ou Direito no ano atual"), FichaBens::Nome));
    // Processing events lets the queued navigation and focus change take effect before the checks.
    QApplication::processEvents();
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Casa"));
    EXPECT_EQ(QApplication::focusWidget(), form->edValorAtual);
    form->Desativar();

    // An item number past the end stops at the last record.
    form->AtivarPendencia(
        m_host, m_id,
        Pendencia(true, 7, QStringLiteral("m"), QStringLiteral("Tipo do Bem ou Direito"), FichaBens::Nome));
    QApplication::processEvents();
    EXPECT_EQ(form->mmDiscriminacao->toPlainText(), QStringLiteral("Terreno"));
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    form->Desativar();
    // A caption the ficha has no field for makes AtivarPendencia throw EErroZorb. The form still
    // stays visible and no message is shown.
    EXPECT_THROW(form->AtivarPendencia(m_host, m_id,
                                       Pendencia(true, 1, QStringLiteral("m"),
                                                 QStringLiteral("Código do Dívida"), FichaBens::Nome)),
                 EErroZorb);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(mensagens().isEmpty());
}

} // namespace
