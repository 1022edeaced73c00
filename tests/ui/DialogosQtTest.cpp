// The message dialogs of the program: caption, text, buttons in order, the answer, Escape, the cursor.
#include "DialogoModal.h"
#include "ui/dialogos/DialogosQt.h"
#include "ui/dialogos/TDialogoMensagem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList rotulos(const TDialogoMensagem& d) {
    QStringList lista;
    for (const QPushButton* b : d.findChildren<QPushButton*>()) {
        lista.append(b->text());
    }
    return lista;
}

} // namespace

TEST(DialogosQt, MostraLegendaTextoEBotoesEDevolveOBotaoClicado) {
    DialogosQt dialogos;
    QString legenda;
    QString texto;
    QStringList botoes;
    bool ajudaHabilitada = true;
    quandoAparecer<TDialogoMensagem>([&](TDialogoMensagem* d) {
        legenda = d->windowTitle();
        texto = d->findChild<QLabel*>(QStringLiteral("texto"))->text();
        botoes = rotulos(*d);
        ajudaHabilitada = d->botao(BotaoDialogo::Ajuda)->isEnabled();
        d->botao(BotaoDialogo::Nao)->click();
    });
    const BotaoDialogo resposta =
        dialogos.mostrarDialogo(QStringLiteral("Primeira linha\rSegunda linha"), QStringLiteral("Confirmação"), 0,
                                BotaoDialogo::Ajuda | BotaoDialogo::Nao | BotaoDialogo::Sim, TipoDialogo::Confirmacao);
    EXPECT_EQ(resposta, BotaoDialogo::Nao);
    EXPECT_EQ(legenda, QStringLiteral("Confirmação"));
    EXPECT_EQ(texto, QStringLiteral("Primeira linha\nSegunda linha"));
    EXPECT_EQ(botoes, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("&Ajuda")}));
    EXPECT_FALSE(ajudaHabilitada) << "the help file is not part of the program yet";
}

struct CasoEscape {
    BotoesDialogo botoes;
    BotaoDialogo esperado;
};

class DialogosQtEscape : public ::testing::TestWithParam<CasoEscape> {};

TEST_P(DialogosQtEscape, FecharSemResponderDaCancelarOuNenhum) {
    DialogosQt dialogos;
    quandoAparecer<TDialogoMensagem>([](TDialogoMensagem* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(dialogos.mostrarDialogo(QStringLiteral("Texto"), QStringLiteral("Título"), 0, GetParam().botoes,
                                      TipoDialogo::Informacao),
              GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(, DialogosQtEscape,
                         ::testing::Values(CasoEscape{BotaoDialogo::Ok | BotaoDialogo::Cancelar, BotaoDialogo::Cancelar},
                                           CasoEscape{BotaoDialogo::Sim | BotaoDialogo::Nao | BotaoDialogo::Ajuda,
                                                      BotaoDialogo::Nenhum},
                                           CasoEscape{BotoesDialogo(BotaoDialogo::Ok), BotaoDialogo::Nenhum}));

TEST(DialogosQt, CursorNormalDuranteODialogoEOAnteriorDepois) {
    DialogosQt dialogos;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape durante = Qt::WaitCursor;
    quandoAparecer<TDialogoMensagem>([&](TDialogoMensagem* d) {
        durante = QGuiApplication::overrideCursor()->shape();
        d->botao(BotaoDialogo::Ok)->click();
    });
    EXPECT_EQ(dialogos.mostrarDialogo(QStringLiteral("Texto"), QStringLiteral("Aviso"), 0, BotaoDialogo::Ok,
                                      TipoDialogo::Aviso),
              BotaoDialogo::Ok);
    EXPECT_EQ(durante, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
