// Moving through the tree of fichas of both models without a window: previous and next ficha, the
// navigation buttons at the ends, the lists of the buttons' arrows and of the "Fichas" menu, the node
// of a pending issue's ficha and the node a "go to" command selects.
#include "ui/principal/NavegacaoArvore.h"
#include "ui/principal/ArvoreFichas.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The two flags choose which model's tree `ArvoreFichas::nos` builds, so the case tables read as
// complete or simplified instead of a bare true or false.
constexpr bool kCompleta = true;
constexpr bool kSimplificada = false;

// What a move gives where it goes nowhere.
const QString kFica = QStringLiteral("(fica)");

// Builds a navigation over one model's stock node list with the one-argument constructor, so it
// uses the default rule for which nodes are fichas. Each call returns a fresh object, so no case
// sees state left by another.
NavegacaoArvore modelo(bool completa) {
    return NavegacaoArvore(ArvoreFichas::nos(completa));
}

// The node with this text; the test stops when the tree has none.
qsizetype posicao(const NavegacaoArvore& nav, const QString& texto) {
    // This is `EXPECT_NE` and not `ASSERT_NE`, because gtest's `ASSERT` macros only work in
    // functions returning void. The failure is recorded and the position is still returned,
    // `kNenhum` when the text is absent.
    const qsizetype p = nav.noComTexto(texto);
    EXPECT_NE(p, NavegacaoArvore::kNenhum) << "no node " << texto.toStdString();
    return p;
}

// Turns a move's result into node text so that the expectations read as names. `kNenhum` becomes
// `kFica`, so a `"(fica)"` in a table means the move goes nowhere.
QString rotulo(const NavegacaoArvore& nav, qsizetype p) {
    return p == NavegacaoArvore::kNenhum ? kFica : nav.texto(p);
}

// ---------------------------------------------------------------------------------------------
// Previous and next ficha

struct CasoPasso {
    // Passed to `SCOPED_TRACE`, so any failing expectation inside the loop names its case.
    const char* nome;
    bool completa;
    // The node text the step starts from. The next two fields are the texts expected from
    // `proximaFicha` and `fichaAnterior`, or `kFica` when that direction goes nowhere.
    QString de;
    QString proxima;
    QString anterior;
};

// Read across the table, the cases show these rules. Going back from a model's first ficha gives
// `kFica`, not the model heading. Going on from a heading lands on its first ficha. From "Outras
// Informações Obrigatórias" the next move skips the group heading and lands on "pelo Titular", and
// going back from "pelo Titular" skips it again. The last node of each model has no next ficha.
const std::vector<CasoPasso> kCasosPassoNaArvore{
    {"PrimeiraFichaNaoVoltaAoTitulo", kCompleta, QStringLiteral("Identificação do Contribuinte"),
     QStringLiteral("Outras Informações Obrigatórias"), kFica},
    {"TituloDoModelo", kCompleta, QStringLiteral("Declaração Completa"),
     QStringLiteral("Identificação do Contribuinte"), kFica},
    {"AntesDeUmGrupoPulaOTitulo", kCompleta, QStringLiteral("Outras Informações Obrigatórias"),
     QStringLiteral("pelo Titular"), QStringLiteral("Identificação do Contribuinte")},
    {"PrimeiraDoGrupoVoltaPassandoOTitulo", kCompleta, QStringLiteral("pelo Titular"),
     QStringLiteral("pelos Dependentes"), QStringLiteral("Outras Informações Obrigatórias")},
    {"UltimaDoGrupoSegueParaOTopo", kCompleta, QStringLiteral("pelos Dependentes"),
     QStringLiteral("Rend. Trib. Receb. de PF/Exterior"), QStringLiteral("pelo Titular")},
    {"DoisTitulosSeguidos", kCompleta, QStringLiteral("Espólio"),
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil"),
     QStringLiteral("Informações do Cônjuge")},
    {"PrimeiraRuralVoltaAoModelo", kCompleta,
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil"),
     QStringLiteral("Receitas e Despesas - Brasil"), QStringLiteral("Espólio")},
    {"DoBrasilParaOExterior", kCompleta, QStringLiteral("Dívidas Vinculadas à Atividade Rural - Brasil"),
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"),
     QStringLiteral("Bens da Atividade Rural - Brasil")},
    {"DoExteriorDeVoltaAoBrasil", kCompleta,
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"),
     QStringLiteral("Receitas e Despesas - Exterior"),
     QStringLiteral("Dívidas Vinculadas à Atividade Rural - Brasil")},
    {"FolhaNoTopo", kCompleta, QStringLiteral("Renda Variável"),
     QStringLiteral("Rendimentos Tributáveis e Deduções"), QStringLiteral("Espécie")},
    {"TituloDoResumo", kCompleta, QStringLiteral("Resumo da Declaração"),
     QStringLiteral("Rendimentos Tributáveis e Deduções"), QStringLiteral("Renda Variável")},
    {"UltimoNo", kCompleta, QStringLiteral("Outras informações"), kFica,
     QStringLiteral("Cálculo do Imposto")},
    {"SimplificadaPrimeiraFicha", kSimplificada, QStringLiteral("Identificação do Contribuinte"),
     QStringLiteral("Outras Informações Obrigatórias"), kFica},
    {"SimplificadaTransportesAntesDaRural", kSimplificada, QStringLiteral("Transportes"),
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil"), QStringLiteral("Espólio")},
    {"SimplificadaResumoEOUltimoNo", kSimplificada, QStringLiteral("Resumo da Declaração"), kFica,
     QStringLiteral("Renda Variável")},
};

// Each case builds its own navigation, finds the start node by its text, and checks both
// directions from that one position.
TEST(PassoNaArvore, ProximaEAnteriorFicha) {
    for (const CasoPasso& c : kCasosPassoNaArvore) {
        SCOPED_TRACE(c.nome);
        const NavegacaoArvore nav = modelo(c.completa);
        const qsizetype de = posicao(nav, c.de);
        EXPECT_EQ(rotulo(nav, nav.proximaFicha(de)), c.proxima);
        EXPECT_EQ(rotulo(nav, nav.fichaAnterior(de)), c.anterior);
    }
}

// The rules at the ends of trees other than the two models: going back never reaches the tree's
// first node even when it has a ficha, going on never stops at a heading, and only the nodes the
// window says have a form count as fichas.
TEST(NavegacaoArvore, PassosNasBordasERespeitaQuemTemFicha) {
    // Both top-level nodes carry a class, yet `fichaAnterior(1)` must be `kNenhum`: the tree's
    // first node is never reached by going back. Going on from it to node 1 still works.
    const NavegacaoArvore comFichaNaRaiz({{0, QStringLiteral("Raiz"), QStringLiteral("TfmA")},
                                          {0, QStringLiteral("Segunda"), QStringLiteral("TfmB")}});
    EXPECT_EQ(comFichaNaRaiz.fichaAnterior(1), NavegacaoArvore::kNenhum);
    EXPECT_EQ(comFichaNaRaiz.proximaFicha(0), 1);

    // Only node 1 carries a class. The nodes around it are headings with an empty class, and the
    // last heading has no children.
    const NavegacaoArvore terminaEmTitulo({{0, QStringLiteral("Modelo"), QString()},
                                           {1, QStringLiteral("Única"), QStringLiteral("TfmA")},
                                           {0, QStringLiteral("Grupo vazio"), QString()}});
    // The only node after the single ficha is a heading, so `proximaFicha` finds nothing. The same
    // holds for `primeiraFichaAPartirDe` and for a "go to" of that empty group.
    EXPECT_EQ(terminaEmTitulo.proximaFicha(1), NavegacaoArvore::kNenhum);
    EXPECT_EQ(terminaEmTitulo.primeiraFichaAPartirDe(2), NavegacaoArvore::kNenhum);
    EXPECT_EQ(terminaEmTitulo.IrParaFicha(QStringLiteral("Grupo vazio")), NavegacaoArvore::kNenhum);

    // `nos` is captured by reference. That holds up because `nos` and `semOutras` are locals of
    // the same scope and the predicate is only called inside it.
    const QList<NoArvoreFichas> nos = ArvoreFichas::nos(kCompleta);
    // The second constructor argument replaces the rule for which positions count as fichas. Here
    // that is every node with a class except "Outras Informações Obrigatórias".
    const NavegacaoArvore semOutras(nos, [&nos](qsizetype p) {
        return !nos.at(p).classe.isEmpty() && nos.at(p).texto != u"Outras Informações Obrigatórias";
    });
    const qsizetype identificacao = posicao(semOutras, QStringLiteral("Identificação do Contribuinte"));
    const qsizetype titular = posicao(semOutras, QStringLiteral("pelo Titular"));
    // With that node excluded, next from the first ficha jumps straight to "pelo Titular" and back
    // from "pelo Titular" returns to the first ficha. A "go to" of the excluded node moves on to
    // the ficha after it.
    EXPECT_EQ(rotulo(semOutras, semOutras.proximaFicha(identificacao)), QStringLiteral("pelo Titular"));
    EXPECT_EQ(rotulo(semOutras, semOutras.fichaAnterior(titular)),
              QStringLiteral("Identificação do Contribuinte"));
    EXPECT_EQ(rotulo(semOutras, semOutras.IrParaFicha(QStringLiteral("Outras Informações Obrigatórias"))),
              QStringLiteral("pelo Titular"));
}

// ---------------------------------------------------------------------------------------------
// Navigation buttons

TEST(NavegacaoArvore, BotoesDesligadosNaPrimeiraFichaENoUltimoNo) {
    // `esperado` holds the enabled state of the previous and the next button for the node named in
    // `no`.
    const struct {
        bool completa;
        const char16_t* no;
        NavegacaoArvore::Botoes esperado;
    } casos[] = {
        {kCompleta, u"Identificação do Contribuinte", {false, true}},
        {kCompleta, u"Outras Informações Obrigatórias", {true, true}},
        {kCompleta, u"Renda Variável", {true, true}},
        {kCompleta, u"Outras informações", {true, false}},
        {kSimplificada, u"Identificação do Contribuinte", {false, true}},
        {kSimplificada, u"Transportes", {true, true}},
        {kSimplificada, u"Resumo da Declaração", {true, false}},
    };
    for (const auto& c : casos) {
        const NavegacaoArvore nav = modelo(c.completa);
        // The table stores `char16_t` literals. `fromUtf16` turns each into the `QString` that
        // `posicao` and the failure messages need.
        const QString no = QString::fromUtf16(c.no);
        const NavegacaoArvore::Botoes b = nav.botoes(posicao(nav, no));
        // There is no `SCOPED_TRACE` here, so the streamed node text and the model mark tell which
        // case failed.
        EXPECT_EQ(b.anterior, c.esperado.anterior) << no.toStdString() << (c.completa ? " (completa)" : "");
        EXPECT_EQ(b.proximo, c.esperado.proximo) << no.toStdString() << (c.completa ? " (completa)" : "");
    }
}

// ---------------------------------------------------------------------------------------------
// The lists of the navigation buttons' arrows and the "Fichas" menu

struct CasoListas {
    // Expected lists for the node `no`: what the previous arrow offers, what the next arrow
    // offers, and the entries of the "Fichas" menu, each in order.
    const char* nome;
    bool completa;
    QString no;
    QStringList anteriores;
    QStringList proximas;
    QStringList menuFichas;
};

// The top-level nodes that follow the model heading, shared by both models. The next lists of
// fichas inside a model end with them, so two cases append this list.
const QStringList kTopoDepoisDoModelo{QStringLiteral("Atividade Rural"), QStringLiteral("Ganhos de Capital"),
                                      QStringLiteral("Moeda Estrangeira"), QStringLiteral("Renda Variável"),
                                      QStringLiteral("Resumo da Declaração")};

// The cases expect these lists. The previous list is the node's earlier siblings, nearest first,
// then the earlier siblings of each ancestor in turn. The next list is the later siblings in
// order, then the later siblings of each ancestor. The menu is the node's siblings, itself
// included. Worked case "TerceiroNivel": the sibling "... - Exterior" comes first, then "Brasil"
// (the parent's earlier sibling), then "Declaração Completa" (the grandparent's earlier sibling).
// Groups appear by their heading only, and a node at the top level such as "Renda Variável" in the
// simplified model has an empty menu.
const std::vector<CasoListas> kCasosListasDoNo{
    {"SegundoNivel",
     kCompleta,
     QStringLiteral("pelos Dependentes"),
     {QStringLiteral("pelo Titular"), QStringLiteral("Outras Informações Obrigatórias"),
      QStringLiteral("Identificação do Contribuinte")},
     QStringList{QStringLiteral("Rend. Trib. Receb. de PF/Exterior"),
                 QStringLiteral("Rend. Isentos e não-tributáveis"),
                 QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva"),
                 QStringLiteral("Imposto Pago"), QStringLiteral("Dependentes"),
                 QStringLiteral("Pagamentos e Doações Efetuados"), QStringLiteral("Bens e Direitos"),
                 QStringLiteral("Dívidas e Ônus Reais"), QStringLiteral("Informações do Cônjuge"),
                 QStringLiteral("Espólio")} +
         kTopoDepoisDoModelo,
     {QStringLiteral("pelo Titular"), QStringLiteral("pelos Dependentes")}},
    {"TerceiroNivel",
     kCompleta,
     QStringLiteral("Receitas e Despesas - Exterior"),
     {QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"), QStringLiteral("Brasil"),
      QStringLiteral("Declaração Completa")},
     {QStringLiteral("Apuração do Resultado - Exterior"),
      QStringLiteral("Movimentação do Rebanho - Exterior"),
      QStringLiteral("Bens da Atividade Rural - Exterior"),
      QStringLiteral("Dívidas Vinculadas à Atividade Rural - Exterior"), QStringLiteral("Ganhos de Capital"),
      QStringLiteral("Moeda Estrangeira"), QStringLiteral("Renda Variável"),
      QStringLiteral("Resumo da Declaração")},
     {QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"),
      QStringLiteral("Receitas e Despesas - Exterior"), QStringLiteral("Apuração do Resultado - Exterior"),
      QStringLiteral("Movimentação do Rebanho - Exterior"),
      QStringLiteral("Bens da Atividade Rural - Exterior"),
      QStringLiteral("Dívidas Vinculadas à Atividade Rural - Exterior")}},
    {"FichaAoLadoDeUmGrupo",
     kCompleta,
     QStringLiteral("Espécie"),
     {QStringLiteral("Bens, Direitos ou Aplicações Financeiras"), QStringLiteral("Ganhos de Capital"),
      QStringLiteral("Atividade Rural"), QStringLiteral("Declaração Completa")},
     {QStringLiteral("Renda Variável"), QStringLiteral("Resumo da Declaração")},
     {QStringLiteral("Bens, Direitos ou Aplicações Financeiras"), QStringLiteral("Espécie")}},
    {"UltimoNoDaCompleta",
     kCompleta,
     QStringLiteral("Outras informações"),
     {QStringLiteral("Cálculo do Imposto"), QStringLiteral("Rendimentos Tributáveis e Deduções"),
      QStringLiteral("Renda Variável"), QStringLiteral("Moeda Estrangeira"),
      QStringLiteral("Ganhos de Capital"), QStringLiteral("Atividade Rural"),
      QStringLiteral("Declaração Completa")},
     {},
     {QStringLiteral("Rendimentos Tributáveis e Deduções"), QStringLiteral("Cálculo do Imposto"),
      QStringLiteral("Outras informações")}},
    {"FolhaNoTopoSemMenuDeFichas",
     kSimplificada,
     QStringLiteral("Renda Variável"),
     {QStringLiteral("Moeda Estrangeira"), QStringLiteral("Ganhos de Capital"),
      QStringLiteral("Atividade Rural"), QStringLiteral("Declaração Simplificada")},
     {QStringLiteral("Resumo da Declaração")},
     {}},
    {"SimplificadaPrimeiraFicha",
     kSimplificada,
     QStringLiteral("Identificação do Contribuinte"),
     {},
     QStringList{QStringLiteral("Outras Informações Obrigatórias"),
                 QStringLiteral("Rend. Trib. Receb. de PJ"),
                 QStringLiteral("Demais Rendimentos e Imposto Pago"), QStringLiteral("Bens e Direitos"),
                 QStringLiteral("Dívidas e Ônus Reais"), QStringLiteral("Informações do Cônjuge"),
                 QStringLiteral("Espólio"), QStringLiteral("Transportes")} +
         kTopoDepoisDoModelo,
     {QStringLiteral("Identificação do Contribuinte"), QStringLiteral("Outras Informações Obrigatórias"),
      QStringLiteral("Rend. Trib. Receb. de PJ"), QStringLiteral("Demais Rendimentos e Imposto Pago"),
      QStringLiteral("Bens e Direitos"), QStringLiteral("Dívidas e Ônus Reais"),
      QStringLiteral("Informações do Cônjuge"), QStringLiteral("Espólio"), QStringLiteral("Transportes")}},
};

// All three lists are compared as whole `QStringList`s, so order and count both matter, and all
// three come from the same position.
TEST(ListasDoNo, IrmaosDoNoEDeCadaAscendente) {
    for (const CasoListas& c : kCasosListasDoNo) {
        SCOPED_TRACE(c.nome);
        const NavegacaoArvore nav = modelo(c.completa);
        const qsizetype no = posicao(nav, c.no);
        EXPECT_EQ(nav.listaAnteriores(no), c.anteriores);
        EXPECT_EQ(nav.listaProximas(no), c.proximas);
        EXPECT_EQ(nav.menuFichas(no), c.menuFichas);
    }
}

// `kNenhum` stands for "no current node". With it, each list must come back empty.
TEST(NavegacaoArvore, SemNoAtualAsListasFicamVazias) {
    const NavegacaoArvore nav = modelo(kCompleta);
    EXPECT_TRUE(nav.listaAnteriores(NavegacaoArvore::kNenhum).isEmpty());
    EXPECT_TRUE(nav.listaProximas(NavegacaoArvore::kNenhum).isEmpty());
    EXPECT_TRUE(nav.menuFichas(NavegacaoArvore::kNenhum).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The ficha a pending issue names

// The forms' titles as the window has them: the rural forms serve the Brazil and the abroad node and
// carry one title for both; the other forms here are titled after their node.
NavegacaoArvore comTitulosDosFormularios(bool completa) {
    // `nos` is captured by value because the returned `NavegacaoArvore` outlives this function. A
    // reference to the local list would dangle.
    const QList<NoArvoreFichas> nos = ArvoreFichas::nos(completa);
    // The empty braces keep the default ficha rule. The third argument gives each position the
    // title its form shows, which `LocalizarFicha` can match.
    return NavegacaoArvore(nos, {}, [nos](qsizetype p) {
        const QString& classe = nos.at(p).classe;
        // Both rural classes give one title to the Brazil node and the abroad node, so a match on
        // that title alone cannot tell the two apart.
        if (classe == u"TfmResultadoAR") {
            return QStringLiteral("Apuração do Resultado");
        }
        if (classe == u"TfmIdentificacaoAR") {
            return QStringLiteral("Dados e Identificação do Imóvel Explorado");
        }
        if (classe == u"TfmRendPF") {
            return QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior");
        }
        if (classe == u"TFMRendaVariavel") {
            return QStringLiteral("Demonstrativo de Renda Variável");
        }
        // Every other class, and headings with an empty class, fall back to the node's own text.
        return nos.at(p).texto;
    });
}

struct CasoLocalizar {
    const char* nome;
    bool completa;
    // `ficha` is the name a pending issue gives. `no` is the node `LocalizarFicha` should return,
    // or `kFica` when it returns `kNenhum`.
    QString ficha;
    QString no;
};

// The cases expect these results. A node's full text ("... - Exterior") finds that node. The
// shared title "Apuração do Resultado" finds the first of its two nodes, the Brazil one. A form
// title finds its node only in the model that has it. "Rend. Trib. Receb. de PJ" and a ficha of
// the other model are not found. Both names from the variable-income area lead to "Renda
// Variável".
const std::vector<CasoLocalizar> kCasosLocalizarFicha{
    {"RuralDoExteriorPeloTexto", kCompleta, QStringLiteral("Apuração do Resultado - Exterior"),
     QStringLiteral("Apuração do Resultado - Exterior")},
    {"RuralDoBrasilPeloTexto", kCompleta, QStringLiteral("Apuração do Resultado - Brasil"),
     QStringLiteral("Apuração do Resultado - Brasil")},
    {"RuralComFormularioProprio", kSimplificada, QStringLiteral("Receitas e Despesas - Exterior"),
     QStringLiteral("Receitas e Despesas - Exterior")},
    {"RuralDoExteriorNaSimplificada", kSimplificada,
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"),
     QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior")},
    {"TituloDoGrupoPeloTexto", kCompleta, QStringLiteral("Exterior"), QStringLiteral("Exterior")},
    {"TituloCompartilhadoDaOPrimeiroNo", kCompleta, QStringLiteral("Apuração do Resultado"),
     QStringLiteral("Apuração do Resultado - Brasil")},
    {"RendimentosDoExteriorPeloFormulario", kCompleta,
     QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"),
     QStringLiteral("Rend. Trib. Receb. de PF/Exterior")},
    {"RendimentosDoExteriorSoNaCompleta", kSimplificada,
     QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"), kFica},
    {"FichaComum", kCompleta, QStringLiteral("Bens e Direitos"), QStringLiteral("Bens e Direitos")},
    {"TituloDeGrupoNaoEFormulario", kCompleta, QStringLiteral("Rend. Trib. Receb. de PJ"), kFica},
    {"FichaDoOutroModelo", kSimplificada, QStringLiteral("Dependentes"), kFica},
    {"PrejuizoDeOperacoesComunsNaRendaVariavel", kCompleta, QStringLiteral("Operações Comuns"),
     QStringLiteral("Renda Variável")},
    {"PrejuizoDeDayTradeNaRendaVariavel", kSimplificada, QStringLiteral("Operações Day-Trade"),
     QStringLiteral("Renda Variável")},
    {"FichaQueNaoExiste", kCompleta, QStringLiteral("Ficha que não existe"), kFica},
};

// Uses `comTitulosDosFormularios`, so the search is tested both by form title and by node text.
TEST(LocalizarFicha, PeloTituloDoFormularioOuPeloTextoDoNo) {
    for (const CasoLocalizar& c : kCasosLocalizarFicha) {
        SCOPED_TRACE(c.nome);
        const NavegacaoArvore nav = comTitulosDosFormularios(c.completa);
        EXPECT_EQ(rotulo(nav, nav.LocalizarFicha(c.ficha)), c.no);
    }
}

// ---------------------------------------------------------------------------------------------
// "Go to" a node

struct CasoIrPara {
    // `texto` is the node a "go to" names. `ficha` is the node it should select, or `kFica`.
    bool completa;
    QString texto;
    QString ficha;
};

TEST(NavegacaoArvore, IrParaFichaLevaDoTituloDoGrupoAPrimeiraFichaDepoisDele) {
    // The cases expect these results. A ficha selects itself. A heading selects the first ficha
    // after it, passing through nested headings, so "Atividade Rural" reaches the first Brazil
    // rural ficha. A text the model lacks ("Transportes" in the complete, "Dependentes" in the
    // simplified) gives `kFica`. "Resumo da Declaração" is a heading in the complete model but a
    // ficha in the simplified one.
    const CasoIrPara casos[] = {
        {kCompleta, QStringLiteral("Identificação do Contribuinte"),
         QStringLiteral("Identificação do Contribuinte")},
        {kCompleta, QStringLiteral("Declaração Completa"), QStringLiteral("Identificação do Contribuinte")},
        {kCompleta, QStringLiteral("Rend. Trib. Receb. de PJ"), QStringLiteral("pelo Titular")},
        {kCompleta, QStringLiteral("Atividade Rural"),
         QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil")},
        {kCompleta, QStringLiteral("Brasil"),
         QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil")},
        {kCompleta, QStringLiteral("Exterior"),
         QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior")},
        {kCompleta, QStringLiteral("Ganhos de Capital"), QStringLiteral("Ganhos de Capital - Bens Imóveis")},
        {kCompleta, QStringLiteral("Moeda Estrangeira"), QStringLiteral("Rend. Auferidos em Reais")},
        {kCompleta, QStringLiteral("Renda Variável"), QStringLiteral("Renda Variável")},
        {kCompleta, QStringLiteral("Resumo da Declaração"),
         QStringLiteral("Rendimentos Tributáveis e Deduções")},
        {kSimplificada, QStringLiteral("Resumo da Declaração"), QStringLiteral("Resumo da Declaração")},
        {kSimplificada, QStringLiteral("Transportes"), QStringLiteral("Transportes")},
        {kSimplificada, QStringLiteral("Dependentes"), kFica},
        {kCompleta, QStringLiteral("Transportes"), kFica},
    };
    // A fresh navigation for each case, as in the other tables.
    for (const CasoIrPara& c : casos) {
        const NavegacaoArvore nav = modelo(c.completa);
        EXPECT_EQ(rotulo(nav, nav.IrParaFicha(c.texto)), c.ficha)
            << c.texto.toStdString() << (c.completa ? " (completa)" : " (simplificada)");
    }
}

} // namespace
