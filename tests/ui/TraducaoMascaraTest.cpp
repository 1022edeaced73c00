// Edit masks as the forms declare them, translated into Qt's input masks, and what a masked field
// gives as its value.
#include "ui/campos/TraducaoMascara.h"
#include "ui/campos/CampoMascarado.h"
#include "util/QStringGTest.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CasoMascara {
    const char16_t* mascara;
    const char16_t* qt;
    bool salvaLiterais;
    // Typed into a line edit under the translated mask, and the field's value.
    const char16_t* digitado;
    const char16_t* exibido;
    const char16_t* valor;
};

const CasoMascara kCasos[] = {
    // CPF: literals kept, "!" (trim leading blanks) has no Qt counterpart.
    {u"!999.999.999-99;1;_", u"000.000.000-00;_", true, u"12345678909", u"123.456.789-09", u"123.456.789-09"},
    // Postal code without its literal in the value.
    {u"!99999-999;0;_", u"00000-000;_", false, u"01310100", u"01310-100", u"01310100"},
    // No fields after the picture: literals kept, "_" blank.
    {u"99999-999", u"00000-000;_", true, u"01310100", u"01310-100", u"01310-100"},
    {u"!99/99/9999;1;_", u"00/00/0000;_", true, u"17051960", u"17/05/1960", u"17/05/1960"},
    // A date half typed: the blanks are not part of the value.
    {u"!99/99/9999;1;_", u"00/00/0000;_", true, u"1705", u"17/05/____", u"17/05/"},
    {u"!9999999999999;1;_", u"0000000000000;_", true, u"0123456789012", u"0123456789012", u"0123456789012"},
    {u"!999999999999;1;_", u"000000000000;_", true, u"123", u"123_________", u"123"},
    {u"!999;0;_", u"000;_", false, u"101", u"101", u"101"},
    {u"!99;0;_", u"00;_", false, u"11", u"11", u"11"},
    {u"!9999;0;_", u"0000;_", false, u"0044", u"0044", u"0044"},
    // Any character, optional: a postal code abroad.
    {u"ccccccccc;0;_", u"xxxxxxxxx;_", false, u"SW1A 1AA", u"SW1A 1AA_", u"SW1A 1AA"},
    // Required digit and letter, case switches, an escaped literal that Qt reads as a code.
    {u">LL0\\A;1;*", u">AA9\\A;*", true, u"ab1", u"AB1A", u"AB1A"},
    // A literal blank ("_" in the picture) and another blank character.
    {u"00_00;0; ", u"99 99; ", false, u"1234", u"12 34", u"1234"},
};

TEST(TraducaoMascara, TranslatesAndGivesTheValue) {
    for (const CasoMascara& c : kCasos) {
        SCOPED_TRACE(QString::fromUtf16(c.mascara).toStdString() + " <- " +
                     QString::fromUtf16(c.digitado).toStdString());
        const MascaraQt m = traduzirMascara(QString::fromUtf16(c.mascara));
        EXPECT_EQ(m.mascara, QString::fromUtf16(c.qt));
        EXPECT_EQ(m.salvaLiterais, c.salvaLiterais);

        QLineEdit edicao;
        edicao.setInputMask(m.mascara);
        edicao.setText(QString::fromUtf16(c.digitado));
        EXPECT_EQ(edicao.displayText(), QString::fromUtf16(c.exibido));
        EXPECT_EQ(m.valor(edicao.text()), QString::fromUtf16(c.valor));
    }
}

TEST(TraducaoMascara, NoMaskIsNoQtMask) {
    const MascaraQt m = traduzirMascara(u"");
    EXPECT_TRUE(m.mascara.isEmpty());
    EXPECT_EQ(m.valor(QStringLiteral("abc-1")), QStringLiteral("abc-1"));
}

} // namespace

// A click in the empty part of a masked field puts the cursor on the first blank, so what is typed
// next lands in the field; with part of it typed, the cursor goes after the typed part.
TEST(CampoMascarado, ClickPastTheTypedPartTypesFromTheFirstBlank) {
    QLineEdit campo;
    campo.resize(300, 24);
    definirMascara(&campo, traduzirMascara(u"!99999-999;0;_").mascara);
    campo.show();
    const QPoint fimDoCampo(campo.width() - 5, campo.height() / 2);

    QTest::mouseClick(&campo, Qt::LeftButton, {}, fimDoCampo);
    QTest::keyClicks(&campo, QStringLiteral("0131"));
    EXPECT_EQ(campo.displayText(), QStringLiteral("0131_-___"));

    QTest::mouseClick(&campo, Qt::LeftButton, {}, fimDoCampo);
    QTest::keyClicks(&campo, QStringLiteral("0100"));
    EXPECT_EQ(campo.displayText(), QStringLiteral("01310-100"));
    EXPECT_EQ(primeiraPosicaoLivre(campo), -1);
}
