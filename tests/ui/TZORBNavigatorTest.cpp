// The record navigator: its buttons, hints and handlers, and the keyboard.
#include "ui/campos/TZORBNavigator.h"
#include "util/QStringGTest.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(TZORBNavigator, ButtonsHintsAndHandlers) {
    TZORBNavigator nav;
    EXPECT_EQ(nav.VisibleButtons().size(), 10);
    EXPECT_EQ(nav.botao(TNavigateBtn::nbRefresh)->objectName(), QStringLiteral("DBN_REFRESH"));
    nav.setVisibleButtons({TNavigateBtn::nbFirst, TNavigateBtn::nbNext, TNavigateBtn::nbDelete});
    EXPECT_EQ(nav.VisibleButtons(), (QList<TNavigateBtn>{TNavigateBtn::nbFirst, TNavigateBtn::nbNext,
                                                          TNavigateBtn::nbDelete}));
    // An empty line keeps the button's hint empty.
    nav.setHints({QStringLiteral("Primeiro bem"), QString(), QStringLiteral("Próximo bem")});
    EXPECT_EQ(nav.botao(TNavigateBtn::nbFirst)->toolTip(), QStringLiteral("Primeiro bem"));
    EXPECT_TRUE(nav.botao(TNavigateBtn::nbPrior)->toolTip().isEmpty());
    EXPECT_EQ(nav.botao(TNavigateBtn::nbNext)->toolTip(), QStringLiteral("Próximo bem"));

    QList<TNavigateBtn> disparados;
    for (const TNavigateBtn b : {TNavigateBtn::nbFirst, TNavigateBtn::nbNext, TNavigateBtn::nbDelete}) {
        nav.setAoClicar(b, [&disparados, b](TZORBNavigator*) { disparados << b; });
    }
    nav.show();
    QTest::mouseClick(nav.botao(TNavigateBtn::nbNext), Qt::LeftButton);
    EXPECT_EQ(disparados, QList<TNavigateBtn>{TNavigateBtn::nbNext});
    // A click never takes the focus away from where it is.
    EXPECT_EQ(nav.botao(TNavigateBtn::nbNext)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(nav.focusPolicy(), Qt::TabFocus);

    // The guard before a user's click can cancel it; a click from code always runs.
    nav.setAntesDoClique([](TNavigateBtn) { return false; });
    QTest::mouseClick(nav.botao(TNavigateBtn::nbFirst), Qt::LeftButton);
    EXPECT_EQ(disparados.size(), 1);
    nav.clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(disparados.last(), TNavigateBtn::nbFirst);

    // Disabling the navigator disables every button.
    nav.setEnabled(false);
    EXPECT_FALSE(nav.botao(TNavigateBtn::nbDelete)->isEnabled());
}

TEST(TZORBNavigator, KeyboardMovesTheMarkAndSpaceClicks) {
    TZORBNavigator nav;
    nav.setVisibleButtons({TNavigateBtn::nbFirst, TNavigateBtn::nbPrior, TNavigateBtn::nbNext});
    QList<TNavigateBtn> disparados;
    for (int i = 0; i < TZORBNavigator::QuantidadeBotoes; ++i) {
        const auto b = static_cast<TNavigateBtn>(i);
        nav.setAoClicar(b, [&disparados, b](TZORBNavigator*) { disparados << b; });
    }
    nav.show();
    nav.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&nav));
    nav.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(nav.botaoMarcado(), TNavigateBtn::nbFirst);
    QTest::keyClick(&nav, Qt::Key_Right);
    QTest::keyClick(&nav, Qt::Key_Right);
    // The mark stops at the last visible button.
    QTest::keyClick(&nav, Qt::Key_Right);
    EXPECT_EQ(nav.botaoMarcado(), TNavigateBtn::nbNext);
    QTest::keyClick(&nav, Qt::Key_Space);
    QTest::keyClick(&nav, Qt::Key_Left);
    QTest::keyClick(&nav, Qt::Key_Space);
    EXPECT_EQ(disparados, (QList<TNavigateBtn>{TNavigateBtn::nbNext, TNavigateBtn::nbPrior}));
    // A disabled button is not clicked by Space.
    nav.botao(TNavigateBtn::nbPrior)->setEnabled(false);
    QTest::keyClick(&nav, Qt::Key_Space);
    EXPECT_EQ(disparados.size(), 2);
}

} // namespace
