// The complete model's tax paid: both values are stored with the declaration when left, and each
// pending issue reaches its field.
#include "AmbienteFicha.h"

#include "ui/formularios/TfmImpPago.h"

namespace {

class ImpostoPago : public AmbienteFicha {};

TEST_F(ImpostoPago, ValuesAreStoredWithTheDeclaration) {
    auto form = ativar<TfmImpPago>();
    EXPECT_EQ(QApplication::focusWidget(), form->edImpostoComplementar);
    digitar(form->edImpostoComplementar, QStringLiteral("1234,56"));
    tab(form->edImpostoComplementar);
    digitar(form->edImpostoPagoExterior, QStringLiteral("99,9"));
    tab(form->edImpostoPagoExterior);
    form->Desativar();
    const auto doc = lerDEC();
    const pugi::xml_node completa = elemento(doc, "Completa");
    EXPECT_EQ(atributo(completa, "ImpostoComplementar"), QStringLiteral("1234,56"));
    EXPECT_EQ(atributo(completa, "ImpostoPagoExterior"), QStringLiteral("99,9"));
    EXPECT_TRUE(mensagens().isEmpty());
}

// A click at the left of a money field showing "0,00" and then typing replaces the amount: the
// digits never land in front of the zero (which would read 30.000,00 for a typed 3000).
TEST_F(ImpostoPago, AClickIntoAnAmountReplacesItWithWhatIsTyped) {
    auto form = ativar<TfmImpPago>();
    ASSERT_EQ(form->edImpostoPagoExterior->text(), QStringLiteral("0,00"));
    QTest::mouseClick(form->edImpostoPagoExterior, Qt::LeftButton, {}, QPoint(3, form->edImpostoPagoExterior->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->edImpostoPagoExterior);
    QTest::keyClicks(form->edImpostoPagoExterior, QStringLiteral("3000"));
    tab(form->edImpostoPagoExterior);
    form->Desativar();
    EXPECT_EQ(atributo(elemento(lerDEC(), "Completa"), "ImpostoPagoExterior"), QStringLiteral("3000"));
}

TEST_F(ImpostoPago, EachIssueReachesItsField) {
    for (const QString* campo : {&FichaImpostoPago::Campo::ImpostoComplementar, &FichaImpostoPago::Campo::ImpostoPagoExterior}) {
        TfmImpPago form;
        form.AtivarPendencia(m_host, m_id, Pendencia(true, 0, QStringLiteral("m"), *campo, FichaImpostoPago::Nome));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form.controlePendencia(*campo));
        EXPECT_NE(form.controlePendencia(*campo), nullptr);
        form.Desativar();
    }
}

} // namespace
