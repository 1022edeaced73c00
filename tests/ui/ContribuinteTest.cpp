// The taxpayer form over the field binding: storing on leaving a field, errors and warnings, the
// last typed value stored before a command, the address type and the occupation rules.
#include "AmbienteFicha.h"

#include <QRegularExpression>

#include "model/Contribuinte.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/formularios/TFMContribuinte.h"
#include "ui/formularios/TfrEnderecoExterior.h"
#include "ui/formularios/TfrOcupacaoPrincipal.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Fixture that opens a fresh TFMContribuinte on the declaration AmbienteFicha prepares, so each
// test starts with the form active and the focus on the name field.
class Contribuinte_ : public AmbienteFicha {
protected:
    void SetUp() override {
        AmbienteFicha::SetUp();
        // The tests then type into the form's widgets and read the result back either through
        // contribuinte() or through the files returned by lerDEC and lerIndice.
        form = ativar<TFMContribuinte>();
    }
    void TearDown() override {
        // The form is destroyed before the environment it was activated on is torn down, the
        // reverse of SetUp's order.
        form.reset();
        AmbienteFicha::TearDown();
    }

    // Looks the taxpayer up through the facade on every call, so each assertion reads the entity
    // as the form has left it at that moment. The record for m_id must exist, since the result is
    // dereferenced directly.
    Contribuinte& contribuinte() { return *m_fachada->contribuintes().recuperar(m_id); }
    // A thin name over elemento, used where a test reads one element of the written declaration
    // file.
    pugi::xml_node noDEC(const pugi::xml_document& doc, std::string_view local) { return elemento(doc, local); }

    std::unique_ptr<TFMContribuinte> form;
};

// A freshly loaded form shows the stored name and the CPF with dots and dash, has the Brazil
// address type checked, and focuses the name field.
TEST_F(Contribuinte_, LoadedFormShowsTheIdentityAndMarksNothingChanged) {
    EXPECT_EQ(form->edNome->text(), Nome);
    EXPECT_EQ(form->lbCPF->text(), QStringLiteral("111.111.111-11"));
    EXPECT_TRUE(form->rbNoBrasil->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form->edNome);
    // Walking every field of an empty record with Tab shows nothing: untouched fields are not checked.
    for (int i = 0; i < 25; ++i) {
        tab(QApplication::focusWidget());
    }
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
}

TEST_F(Contribuinte_, TabAndMouseStoreTheFieldAndLeavingStoresTheFile) {
    digitar(form->edLogradouro, QStringLiteral("Rua das Flores"));
    // Tab both stores the field into the entity and moves the focus to the next field in tab
    // order, here the number.
    tab(form->edLogradouro);
    EXPECT_EQ(contribuinte().endereco().logradouro(), QStringLiteral("Rua das Flores"));
    EXPECT_EQ(QApplication::focusWidget(), form->edNumero);

    digitar(form->edCidade, QStringLiteral("São Paulo"));
    // A mouse click on another field stores the field being left, just as Tab does.
    QTest::mouseClick(form->edBairro, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->edBairro);
    EXPECT_EQ(contribuinte().endereco().cidade(), QStringLiteral("São Paulo"));

    digitar(form->edCEP, QStringLiteral("01310100"));
    tab(form->edCEP);
    // Leaving the CEP applies its mask, so 01310100 is shown as 01310-100, while the file below
    // keeps the bare eight digits.
    EXPECT_EQ(form->edCEP->text(), QStringLiteral("01310-100"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();

    // The attributes below are read through lerDEC after Desativar, so they check what
    // deactivation wrote rather than the entity in memory.
    form->Desativar();
    const auto doc = lerDEC();
    const auto endereco = noDEC(doc, "Endereco");
    EXPECT_EQ(atributo(endereco, "Logradouro"), QStringLiteral("Rua das Flores"));
    EXPECT_EQ(atributo(endereco, "Cidade"), QStringLiteral("São Paulo"));
    EXPECT_EQ(atributo(endereco, "CEP"), QStringLiteral("01310100"));
}

// The focus given by the program or by the window coming back to the front (not by a click or a
// Tab) leaves the cursor of a masked field where typing starts: the digits typed land in the field.
TEST_F(Contribuinte_, MaskedFieldFocusedByTheProgramTakesWhatIsTyped) {
    // One case: a masked field and the digits to type into it. Mask characters are stripped before
    // comparing.
    struct Caso {
        QLineEdit* campo;
        QString digitos;
    };
    const Caso casos[] = {{form->edDataNascimento, QStringLiteral("01011980")},
                          {form->edTituloEleitoral, QStringLiteral("1234567890123")},
                          {form->edCPFConjuge, QStringLiteral("11144477735")},
                          {form->edCEP, QStringLiteral("01001000")},
                          {form->edDDDFone, QStringLiteral("11")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        // Focusing the name with MouseFocusReason first makes each pass a real change of focus
        // into the masked field.
        for (const Qt::FocusReason motivo : {Qt::OtherFocusReason, Qt::ActiveWindowFocusReason}) {
            form->edNome->setFocus(Qt::MouseFocusReason);
            // The test places the cursor here itself, so the focus-in handling must move it back
            // for the keystrokes to count.
            c.campo->end(false); // where showing an empty value leaves the cursor: after the mask
            c.campo->setFocus(motivo);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), c.campo);
            QTest::keyClicks(c.campo, c.digitos);
            QString digitados = c.campo->text();
            // Only digits are compared, so the check does not depend on the mask's separators. For
            // example, "01/01/1980" reduces to 01011980.
            digitados.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            EXPECT_EQ(digitados, c.digitos) << motivo;
            QTest::keyClick(c.campo, Qt::Key_Escape); // gives the typing up: nothing is stored
        }
    }
    // After the loop, one entry made through the same focus reason and then Tab confirms the typed
    // CEP reaches the entity.
    form->edCEP->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(form->edCEP, QStringLiteral("01001000"));
    tab(form->edCEP);
    EXPECT_EQ(contribuinte().endereco().cep(), QStringLiteral("01001000"));
}

TEST_F(Contribuinte_, ErrorKeepsTheFocusAndTheEntityValue) {
    // 31 February 1960 does not exist, so storing fails with an error dialog.
    digitar(form->edDataNascimento, QStringLiteral("31021960"));
    tab(form->edDataNascimento);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, QStringLiteral("Data inválida."));
    EXPECT_EQ(QApplication::focusWidget(), form->edDataNascimento);
    // The entity keeps the null date it had: the invalid value is not stored.
    EXPECT_EQ(contribuinte().dataNascimento(), DataNula());
    // The command that the same gesture started does not show it again, and cannot go on.
    EXPECT_FALSE(form->confirmarCampoAtual());
    // The count stays at one, so the refusal already shown is not repeated.
    EXPECT_EQ(m_dialogos->dialogos().size(), 1u);

    // Corrected, it is stored.
    digitar(form->edDataNascimento, QStringLiteral("17051960"));
    tab(form->edDataNascimento);
    // The digits are read as day, month, year: 17051960 becomes 17 May 1960.
    EXPECT_EQ(contribuinte().dataNascimento(), QDate(1960, 5, 17));
    EXPECT_NE(QApplication::focusWidget(), form->edDataNascimento);
    // A value that is stored raises no dialog, so the count is still the one from the error.
    EXPECT_EQ(m_dialogos->dialogos().size(), 1u);
}

// Unlike the error above, which a command in the same gesture does not repeat, two attempts with
// an event pass between them each show the refusal.
TEST_F(Contribuinte_, RefusalIsShownAgainOnALaterAttempt) {
    digitar(form->edNome, QStringLiteral("JOSE 2"));
    EXPECT_FALSE(form->confirmarCampoAtual());
    // Processing events between the calls makes them separate attempts, and both refusals are
    // recorded.
    QApplication::processEvents();
    EXPECT_FALSE(form->confirmarCampoAtual());
    EXPECT_EQ(mensagens(), QStringList({QStringLiteral("Nome não pode ter números."),
                                        QStringLiteral("Nome não pode ter números.")}));
    EXPECT_EQ(QApplication::focusWidget(), form->edNome);
    // The declaration's identity still carries the original Nome: the refused name reaches neither
    // the entity nor the declaration.
    EXPECT_EQ(m_fachada->recuperarDeclaracao(m_id)->id().nome(), Nome);
}

TEST_F(Contribuinte_, WarningKeepsTheValueAndShowsTheFormsText) {
    // 12345678900 fails the CPF check, which here gives an Aviso, not an Erro. The value is stored
    // and the focus moves on.
    digitar(form->edCPFConjuge, QStringLiteral("12345678900"));
    tab(form->edCPFConjuge);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Aviso);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, QStringLiteral("Número de inscrição no CPF do cônjuge inválido."));
    EXPECT_EQ(contribuinte().conjuge()->cpf(), QStringLiteral("12345678900"));
    EXPECT_NE(QApplication::focusWidget(), form->edCPFConjuge);
    // Out of focus the field shows the CPF formatted; entering it again shows the bare digits.
    EXPECT_EQ(form->edCPFConjuge->text(), QStringLiteral("123.456.789-00"));
    // Entering the field again shows the digits only.
    form->edCPFConjuge->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->edCPFConjuge->text(), QStringLiteral("12345678900"));

    form->Desativar();
    // The file keeps the CPF unformatted, exactly as typed.
    EXPECT_EQ(atributo(elemento(lerDEC(), "Conjuge"), "CPF"), QStringLiteral("12345678900"));
}

TEST_F(Contribuinte_, TelephoneAreaCodeWarnsWithAtencao) {
    // A one-digit area code is stored as typed but raises a dialog titled "Atenção".
    digitar(form->edDDDFone, QStringLiteral("1"));
    tab(form->edDDDFone);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(contribuinte().endereco().dddFone(), QStringLiteral("1"));
}

TEST_F(Contribuinte_, ConfirmarCampoAtualStoresTheLastTypedValue) {
    digitar(form->edNome, QStringLiteral("MARIA DE SOUZA"));
    // A command of the main window: store the focused field, then leave the form.
    ASSERT_TRUE(form->confirmarCampoAtual());
    form->Desativar();
    EXPECT_EQ(atributo(elemento(lerDEC(), "IdDeclaracao"), "Nome"), QStringLiteral("MARIA DE SOUZA"));
    // The index, which the declaration list shows, has the new name too.
    EXPECT_EQ(atributo(elemento(lerIndice(), "IdDeclaracao"), "Nome"), QStringLiteral("MARIA DE SOUZA"));
    EXPECT_TRUE(mensagens().isEmpty());
}

// Switching the address type relabels fields, changes the CEP mask, shows the foreign panel and
// takes the state combo out of the tab chain. Switching back undoes each of these.
TEST_F(Contribuinte_, AddressAbroadSwitchesLabelsMasksAndBack) {
    QTest::mouseClick(form->rbNoExterior, Qt::LeftButton);
    EXPECT_EQ(contribuinte().endereco().tipoEndereco(), Endereco::Exterior);
    EXPECT_EQ(form->lbCidade->text(), QStringLiteral("Cidade e País"));
    EXPECT_EQ(form->lbCEP->text(), QStringLiteral("ZIP"));
    EXPECT_EQ(form->lbDDDFone->text(), QStringLiteral("DDI 0xx"));
    EXPECT_TRUE(form->pnExterior->isVisible());
    // While the address is abroad, Tab focus is removed from the state combo, so Tab skips it.
    EXPECT_EQ(form->cbUF->focusPolicy() & Qt::TabFocus, 0);
    // Abroad, the CEP field takes a free-form postal code and keeps it with its letters and space.
    digitar(form->edCEP, QStringLiteral("SW1A 1AA"));
    tab(form->edCEP);
    EXPECT_EQ(contribuinte().endereco().cep(), QStringLiteral("SW1A 1AA"));

    QTest::mouseClick(form->rbNoBrasil, Qt::LeftButton);
    EXPECT_EQ(contribuinte().endereco().tipoEndereco(), Endereco::Brasil);
    EXPECT_EQ(form->lbCidade->text(), QStringLiteral("Município"));
    EXPECT_EQ(form->lbCEP->text(), QStringLiteral("CEP"));
    EXPECT_EQ(form->lbDDDFone->text(), QStringLiteral("DDD 0xx"));
    EXPECT_FALSE(form->pnExterior->isVisible());
    EXPECT_NE(form->cbUF->focusPolicy() & Qt::TabFocus, 0);
    digitar(form->edCEP, QStringLiteral("01310100"));
    // Back in Brazil the CEP mask applies again as soon as the digits are typed, before the field
    // is left.
    EXPECT_EQ(form->edCEP->text(), QStringLiteral("01310-100"));
    form->Desativar();
    // The file stores the address type as a number, and the Brazil choice writes "0".
    EXPECT_EQ(atributo(elemento(lerDEC(), "Endereco"), "TipoEndereco"), QStringLiteral("0"));
}

// Nature-of-occupation rules. Code 61 warns that no main occupation is needed but leaves the field
// enabled. Code 81 clears and disables it. Code 01 enables it again.
TEST_F(Contribuinte_, NatureOfOccupationRules) {
    digitar(form->cbNaturezaOcupacao, QStringLiteral("61"));
    // The description label fills while the code is typed, before the field is left.
    EXPECT_FALSE(form->lbNaturezaOcupacao->text().isEmpty());
    tab(form->cbNaturezaOcupacao);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Códigos 13, 61, 71 e 72 não exigem ocupação principal.")});
    EXPECT_EQ(contribuinte().naturezaOcupacao().codigo(), QStringLiteral("61"));
    EXPECT_TRUE(form->edOcupacaoPrincipal->isEnabled());

    digitar(form->edOcupacaoPrincipal, QStringLiteral("101"));
    tab(form->edOcupacaoPrincipal);
    EXPECT_EQ(contribuinte().ocupacaoPrincipal().codigo(), QStringLiteral("101"));
    EXPECT_FALSE(form->lbOcupacaoPrincipal->text().isEmpty());

    // An estate clears and locks the main occupation.
    digitar(form->cbNaturezaOcupacao, QStringLiteral("81"));
    tab(form->cbNaturezaOcupacao);
    // The expected text keeps the space before the closing parenthesis, exactly as the form writes
    // it.
    EXPECT_EQ(mensagens().last(), QStringLiteral("Código de Ocupação Principal não é permitido quando a natureza da "
                                                 "ocupação é Espólio (código 81 )."));
    // This message is informational, neither a warning nor an error.
    EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Informacao);
    EXPECT_FALSE(form->edOcupacaoPrincipal->isEnabled());
    EXPECT_FALSE(form->btOcupacaoPrincipal->isEnabled());
    EXPECT_TRUE(form->edOcupacaoPrincipal->text().isEmpty());
    EXPECT_TRUE(contribuinte().ocupacaoPrincipal().codigo().isEmpty());

    // Any other nature frees it again.
    digitar(form->cbNaturezaOcupacao, QStringLiteral("01"));
    tab(form->cbNaturezaOcupacao);
    EXPECT_TRUE(form->edOcupacaoPrincipal->isEnabled());
    form->Desativar();
    const auto doc = lerDEC();
    // NaturezaOcupacao is nested under Contribuinte in the file, so the lookup goes through two
    // elements.
    EXPECT_EQ(atributo(elemento(elemento(doc, "Contribuinte"), "NaturezaOcupacao"), "Codigo"), QStringLiteral("01"));
}

TEST_F(Contribuinte_, InvalidCodesShowTheFormsTexts) {
    digitar(form->cbNaturezaOcupacao, QStringLiteral("98"));
    tab(form->cbNaturezaOcupacao);
    // Code 98 is not in the table. The label reads "Código Inválido", an error is shown, the focus
    // stays, and the stored code remains empty.
    EXPECT_EQ(form->lbNaturezaOcupacao->text(), QStringLiteral("Código Inválido"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Código de Natureza da Ocupação em branco ou inválido.")});
    EXPECT_EQ(QApplication::focusWidget(), form->cbNaturezaOcupacao);
    EXPECT_TRUE(contribuinte().naturezaOcupacao().codigo().isEmpty());
    // Escape drops the refused text, so the following Tab can leave the field.
    QTest::keyClick(form->cbNaturezaOcupacao, Qt::Key_Escape);
    tab(form->cbNaturezaOcupacao);

    // A state not in the table is refused and clears the stored state.
    digitar(form->cbUF, QStringLiteral("sp"));
    tab(form->cbUF);
    EXPECT_EQ(contribuinte().endereco().uf().codigo(), QStringLiteral("SP"));
    EXPECT_EQ(form->cbUF->currentText(), QStringLiteral("SP"));
    // XX is not in the table: it is refused, and the SP stored just before is cleared.
    digitar(form->cbUF, QStringLiteral("XX"));
    tab(form->cbUF);
    EXPECT_EQ(mensagens().last(), QStringLiteral("UF em branco ou sigla inválida."));
    EXPECT_TRUE(contribuinte().endereco().uf().codigo().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->cbUF);
}

TEST_F(Contribuinte_, OccupationChosenInTheTreeIsStored) {
    digitar(form->cbNaturezaOcupacao, QStringLiteral("01"));
    tab(form->cbNaturezaOcupacao);
    // escolherOcupacaoPrincipal opens a modal dialog and waits for it. The zero-delay timer fires
    // inside that dialog's event loop, so the lambda can drive the window then open.
    QTimer::singleShot(0, [] {
        auto* janela = qobject_cast<TfrOcupacaoPrincipal*>(QApplication::activeModalWidget());
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Ocupação Principal"));
        QTreeWidget* arvore = janela->arvore();
        // A group does nothing; an occupation is taken.
        emit arvore->itemClicked(arvore->topLevelItem(0), 0);
        EXPECT_TRUE(janela->isVisible());
        // The second child of the first group is the occupation stored as code 102.
        emit arvore->itemClicked(arvore->topLevelItem(0)->child(1), 0);
    });
    form->escolherOcupacaoPrincipal();
    EXPECT_EQ(contribuinte().ocupacaoPrincipal().codigo(), QStringLiteral("102"));
    EXPECT_EQ(form->edOcupacaoPrincipal->text(), QStringLiteral("102"));
    EXPECT_TRUE(form->lbOcupacaoPrincipal->text().startsWith(QStringLiteral("Membro do Poder Judici")));
    // The stored description is the text the label shows.
    EXPECT_EQ(contribuinte().ocupacaoPrincipal().descricao(), form->lbOcupacaoPrincipal->text());
}

TEST_F(Contribuinte_, CodeAbroadChosenInTheListIsStored) {
    QTest::mouseClick(form->rbNoExterior, Qt::LeftButton);
    // The same pattern as above: the lambda runs once the modal list opened by
    // escolherCodigoExterior is showing.
    QTimer::singleShot(0, [] {
        auto* janela = qobject_cast<TfrEnderecoExterior*>(QApplication::activeModalWidget());
        ASSERT_NE(janela, nullptr);
        QTreeWidget* lista = janela->lista();
        EXPECT_EQ(lista->headerItem()->text(3), QStringLiteral("Representação"));
        // The list opens on its first row. The test picks the second row and accepts, which yields
        // code 040.
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(0));
        lista->setCurrentItem(lista->topLevelItem(1));
        janela->accept();
    });
    form->escolherCodigoExterior();
    // The chosen code reaches the entity, the label and, after Desativar, the file.
    EXPECT_EQ(contribuinte().endereco().codigoExterior(), QStringLiteral("040"));
    EXPECT_EQ(form->lbCodigoExterior->text(), QStringLiteral("040"));
    form->Desativar();
    EXPECT_EQ(atributo(elemento(lerDEC(), "Endereco"), "CodigoExterior"), QStringLiteral("040"));
}

} // namespace
