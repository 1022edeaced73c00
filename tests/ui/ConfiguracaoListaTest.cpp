/*
 * Checks that ConfiguracaoLista::paraItens derives every text a list form shows from one noun and
 * a gender flag: the navigator hints, the delete question, the header, the code-order caption and
 * the code-search label. It also checks that the property and debt forms expose those texts
 * through configuracao() and Titulo(). The first test runs a table of cases through one set of
 * expectations. The second builds each form and reads it directly.
 */
#include "ui/formularios/TfmBens.h"
#include "ui/formularios/TfmDividas.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The texts the list fichas show, built from the noun that names their items.
TEST(ConfiguracaoLista, TextsFollowTheNounAndItsGender) {
    // One row of the table: the configuration paraItens built, beside the texts it must hold.
    struct Caso {
        ConfiguracaoLista configuracao;
        QStringList hints;
        QString pergunta, cabecalho, ordem, rotulo;
    };
    ConfiguracaoLista dividas = ConfiguracaoLista::paraItens(u"dívida"_s, true);
    dividas.rotuloPesquisaCodigo = u"Código da Divida:"_s;
    // The flag picks the article and agreement. False yields "este bem", "Novo bem" and "do Bem";
    // true yields "esta dívida", "Nova dívida" and "da Dívida". The noun is capitalised where it
    // starts a hint or sits in the header.
    const Caso casos[] = {
        {ConfiguracaoLista::paraItens(u"bem"_s, false),
         {u"Primeiro bem"_s, u"Bem anterior"_s, u"Próximo bem"_s, u"Último bem"_s, u"Novo bem"_s,
          u"Excluir bem"_s},
         u"Deseja excluir este bem?"_s,
         u"Dados do Bem de n° "_s,
         u"Código do Bem"_s,
         u"código do bem:"_s},
        {ConfiguracaoLista::paraItens(u"dívida"_s, true),
         {u"Primeira dívida"_s, u"Dívida anterior"_s, u"Próxima dívida"_s, u"Última dívida"_s,
          u"Nova dívida"_s, u"Excluir dívida"_s},
         u"Deseja excluir esta dívida?"_s,
         u"Dados da Dívida de n° "_s,
         u"Código da Dívida"_s,
         u"código da dívida:"_s},
    };
    for (const Caso& c : casos) {
        // The first hint, such as "Primeiro bem", names the failing case in the test output.
        SCOPED_TRACE(c.hints.value(0).toStdString());
        EXPECT_EQ(c.configuracao.hints, c.hints);
        EXPECT_EQ(c.configuracao.perguntaExclusao, c.pergunta);
        EXPECT_EQ(c.configuracao.cabecalho, c.cabecalho);
        EXPECT_EQ(c.configuracao.ordemCodigo, c.ordem);
        EXPECT_EQ(c.configuracao.rotuloPesquisaCodigo, c.rotulo);
    }
}

// The forms show them, the debts with their own search label.
TEST(ConfiguracaoLista, FormsUseTheirTexts) {
    TfmBens bens;
    EXPECT_EQ(bens.configuracao().perguntaExclusao, u"Deseja excluir este bem?"_s);
    EXPECT_EQ(bens.Titulo(), FichaBens::Nome);
    TfmDividas dividas;
    // The debt form's search label is "Divida" without the accent, unlike the "dívida" paraItens
    // derives for the other texts.
    EXPECT_EQ(dividas.configuracao().rotuloPesquisaCodigo, u"Código da Divida:"_s);
    EXPECT_EQ(dividas.configuracao().hints.value(4), u"Nova dívida"_s);
    EXPECT_EQ(dividas.Titulo(), FichaDividas::Nome);
}

} // namespace
