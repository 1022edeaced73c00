// The rural-activity forms of Brazil and abroad: the monthly income and expenses of Brazil, the herd
// movements with their closing stock, and the result of each section with the question a simplified
// declaration with a rural loss asks at every load.
#include "AmbienteFicha.h"
#include "JanelasGravadas.h"

#include "model/rural/CadastroResultadoAR.h"
#include "ui/formularios/TfmRebanhoAR.h"
#include "ui/formularios/TfmReceitasDespesasAR.h"
#include "ui/formularios/TfmResultadoAR.h"
#include "ui/formularios/TfrConversaoAR.h"
#include "util/CatalogoMensagens.h"
#include "util/Formatador.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <optional>

namespace {

const QString kTextoRebanho = QStringLiteral(
    "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais "
    "nascimentos");

QString valor(double v) { return Formatador::formatarValor(v); }

class AtividadeRural : public AmbienteFicha {
protected:
    void SetUp() override {
        AmbienteFicha::SetUp();
        m_janelas = std::make_shared<JanelasGravadas>();
        JanelasModais::instalar(m_janelas);
    }
    void TearDown() override {
        JanelasModais::instalar(nullptr);
        AmbienteFicha::TearDown();
    }

    // The same person's declaration in the simplified model.
    void passarParaSimplificada() {
        m_fachada->fecharDeclaracao();
        m_id.setCPF(QStringLiteral("52998224725"));
        m_id.setIdentificador(m_id.cpf());
        m_id.setCompleta(false);
        m_fachada->recuperarDeclaracao(m_id);
        m_fachada->salvarDeclaracao(m_id);
    }

    // Selects the cell, types the text and presses Enter, as the user does.
    static void digitarCelula(TGradeMensal* grade, int linha, int coluna, const QString& texto) {
        ASSERT_TRUE(grade->posicionar(linha, coluna));
        for (const QChar c : texto) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    static QStringList cabecalhos(const TGradeMensal* grade) {
        QStringList legendas;
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna) {
            legendas << grade->horizontalHeaderItem(coluna)->text();
        }
        return legendas;
    }

    // Rural income and expenses of Brazil in a month, stored.
    void gravarMes(int mes, double receita, double despesa) {
        CadastroReceitasDespesasAR& meses = m_fachada->receitasDespesasAR();
        const auto linha = meses.linha(m_id, mes);
        ASSERT_TRUE(linha);
        linha->setReceitaBrutaMensal(receita);
        linha->setDespesaCusteioInvestimento(despesa);
        meses.atualizar(m_id, linha);
        meses.salvar(m_id);
    }

    // The saved attribute of a row of a rural section's list.
    QString salvo(const char* secao, const char* lista, const char* chave, int linha, const char* nome) const {
        const auto doc = lerDEC();
        for (pugi::xml_node n = elemento(elemento(doc, secao), lista).first_child(); n; n = n.next_sibling()) {
            if (atributo(n, chave) == QString::number(linha)) {
                return atributo(n, nome);
            }
        }
        return QStringLiteral("<sem linha>");
    }

    std::shared_ptr<JanelasGravadas> m_janelas;
};

// ---- Income and expenses of Brazil ------------------------------------------------------------

TEST_F(AtividadeRural, MonthsTypedAreStoredAndTotalledAndTheImportIsNotAvailableYet) {
    auto form = ativar<TfmReceitasDespesasAR>();
    TGradeMensal* grade = form->grade();
    EXPECT_EQ(form->Titulo(), QStringLiteral("Receitas e Despesas - Brasil"));
    EXPECT_EQ(cabecalhos(grade), (QStringList{QStringLiteral("Mês"), QStringLiteral("Receita Bruta Mensal"),
                                              QStringLiteral("Despesas de Custeio/Investimento")}));
    EXPECT_EQ(grade->quantidadeLinhas(), 12);
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 0), QStringLiteral("Total"));

    digitarCelula(grade, 1, 1, QStringLiteral("60000"));
    digitarCelula(grade, 12, 1, QStringLiteral("40000"));
    digitarCelula(grade, 12, 2, QStringLiteral("60000,5"));
    EXPECT_EQ(grade->texto(12, 2), QStringLiteral("60.000,50"));
    EXPECT_EQ(grade->texto(5, 1), QStringLiteral("0,00"));
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 1), QStringLiteral("100.000,00"));
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 2), QStringLiteral("60.000,50"));
    EXPECT_EQ(m_fachada->receitasDespesasAR().totalReceitas(m_id), 100000.0);
    // the result reads the months as typed
    EXPECT_EQ(m_fachada->resultadoAR().brasil().resultadoI(m_id), 39999.5);
    form->Desativar();
    EXPECT_EQ(salvo("ATIVIDADERURAL_BRASIL", "RDsAR", "Mes", 12, "DespesaCusteioInvestimento"),
              QStringLiteral("60000,5"));
    EXPECT_EQ(salvo("ATIVIDADERURAL_BRASIL", "RDsAR", "Mes", 1, "ReceitaBrutaMensal"), QStringLiteral("60000"));

    EXPECT_FALSE(form->btImportar->isEnabled());
    EXPECT_EQ(form->btImportar->text(), QStringLiteral("&Importar"));
    EXPECT_FALSE(form->btImportar->toolTip().isEmpty());
    EXPECT_TRUE(mensagens().isEmpty());
}

// Each issue reaches its month and column; an issue of the month itself opens the grid at that month
// with the error dialog, without raising; an unknown field is refused as by every form.
TEST_F(AtividadeRural, IssuesOfTheIncomeGridReachTheirMonth) {
    using Campo = FichaReceitasDespesasAR::Campo;
    struct Caso {
        const QString* campo;
        int item;
        int mes;
        int coluna;
        bool erroDoMes;
    };
    for (const Caso& c : {Caso{&Campo::Receitas, 9, 9, 1, false}, Caso{&Campo::Despesas, 4, 4, 2, false},
                          Caso{&Campo::Mes, 7, 7, 1, true}, Caso{&Campo::Mes, 40, 12, 1, true}}) {
        SCOPED_TRACE(c.campo->toStdString() + " " + std::to_string(c.item));
        m_dialogos = std::make_shared<DialogosGravados>(DialogosGravados::Inesperado::Anotar);
        TMsgErro::instalarDialogos(m_dialogos);
        TfmReceitasDespesasAR form;
        EXPECT_NO_THROW(form.AtivarPendencia(
            m_host, m_id, Pendencia(true, c.item, QStringLiteral("m"), *c.campo, FichaReceitasDespesasAR::Nome)));
        QApplication::processEvents();
        EXPECT_EQ(form.grade()->mesAtual(), c.mes);
        EXPECT_EQ(form.grade()->colunaAtual(), c.coluna);
        EXPECT_EQ(QApplication::focusWidget(), form.grade());
        if (c.erroDoMes) {
            ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
            EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
            EXPECT_EQ(m_dialogos->dialogos()[0].mensagem,
                      QStringLiteral("Mês inválido. Dados podem estar corrompidos em Receitas e Despesas - Brasil"));
        } else {
            EXPECT_TRUE(mensagens().isEmpty());
        }
    }
    TfmReceitasDespesasAR form;
    EXPECT_THROW(form.AtivarPendencia(m_host, m_id,
                                      Pendencia(true, 1, QStringLiteral("m"), QStringLiteral("Total"),
                                                FichaReceitasDespesasAR::Nome)),
                 EErroZorb);
}

// ---- Herd -------------------------------------------------------------------------------------

TEST_F(AtividadeRural, HerdRowShowsItsClosingStockAndRefusesWhatWouldMakeItNegative) {
    auto form = ativar<TfmRebanhoAR>();
    TGradeMensal* grade = form->grade();
    EXPECT_EQ(form->Titulo(), QStringLiteral("Movimentação do Rebanho - Brasil"));
    EXPECT_EQ(cabecalhos(grade),
              (QStringList{QStringLiteral("Código"), QStringLiteral("Espécie"), QStringLiteral("Estoque Inicial"),
                           QStringLiteral("Aquisições no Ano"), QStringLiteral("Nascidos no Ano"),
                           QStringLiteral("Consumo e Perdas"), QStringLiteral("Vendas no Ano"),
                           QStringLiteral("Estoque Final")}));
    ASSERT_EQ(grade->rowCount(), 5);
    EXPECT_EQ(grade->texto(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grade->texto(1, 1), QStringLiteral("Bovinos e Bufalinos"));
    EXPECT_EQ(grade->texto(4, 1), QStringLiteral("Asininos, Equinos e Muares"));
    EXPECT_EQ(grade->texto(5, 1), QStringLiteral("Outros"));
    EXPECT_EQ(grade->texto(2, 2), QStringLiteral("0,00"));

    const QString quantidades[] = {QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("20"),
                                   QStringLiteral("5"), QStringLiteral("30")};
    for (int i = 0; i < 5; ++i) {
        digitarCelula(grade, 1, 2 + i, quantidades[i]);
    }
    EXPECT_EQ(grade->texto(1, 2), QStringLiteral("100,00"));
    EXPECT_EQ(grade->texto(1, 7), QStringLiteral("95,00"));
    EXPECT_TRUE(mensagens().isEmpty());
    // the closing stock is shown, never typed: Enter from the sales goes on to the next row
    EXPECT_EQ(grade->mesAtual(), 2);
    EXPECT_EQ(grade->colunaAtual(), 2);

    // Selling more than the row has: the model's text, the focus kept, the row as it was.
    digitarCelula(grade, 1, 6, QStringLiteral("200"));
    // (the error dialog ends the model's text with a full stop, as every message)
    EXPECT_EQ(mensagens(), QStringList{TMsgErro::FmtMsgErr(kTextoRebanho)});
    EXPECT_EQ(grade->mesAtual(), 1);
    EXPECT_EQ(grade->colunaAtual(), 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grade->texto(1, 6), QStringLiteral("30,00"));
    EXPECT_EQ(grade->texto(1, 7), QStringLiteral("95,00"));
    const RebanhoAR bovinos = *m_fachada->rebanhoAR().brasil().linha(m_id, 1);
    EXPECT_EQ(bovinos.vendas(), 30.0);
    EXPECT_EQ(bovinos.estoqueFinal(), 95.0);

    // Counts are whole and never negative: the minus sign and the comma are refused as typed.
    digitarCelula(grade, 2, 2, QStringLiteral("-7"));
    digitarCelula(grade, 3, 2, QStringLiteral("1,5"));
    EXPECT_EQ(grade->texto(2, 2), QStringLiteral("7,00"));
    EXPECT_EQ(grade->texto(3, 2), QStringLiteral("15,00"));
    EXPECT_EQ(mensagens().size(), 1);
    // A count with cents (the text shown, edited after its comma) is no count.
    ASSERT_TRUE(grade->posicionar(3, 2));
    QTest::keyClick(grade, Qt::Key_F2);
    ASSERT_NE(grade->editorAberto(), nullptr);
    QTest::keyClick(grade->editorAberto(), Qt::Key_Home);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(grade->editorAberto(), Qt::Key_Right);
    }
    QTest::keyClick(grade->editorAberto(), '5');
    EXPECT_EQ(grade->editorAberto()->text(), QStringLiteral("15,500"));
    QTest::keyClick(grade->editorAberto(), Qt::Key_Return);
    EXPECT_EQ(mensagens().last(), TGradeMensal::ValorInvalido);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grade->texto(3, 2), QStringLiteral("15,00"));
    EXPECT_EQ(m_fachada->rebanhoAR().brasil().linha(m_id, 3)->estoqueInicial(), 15.0);

    // The header three rows high; the code and the species 0,65 and 2,15 of a value column's width.
    EXPECT_NEAR(grade->horizontalHeader()->height(), 3 * grade->rowHeight(0), 3);
    EXPECT_NEAR(static_cast<double>(grade->columnWidth(0)) / grade->columnWidth(2), 0.65, 0.02);
    EXPECT_NEAR(static_cast<double>(grade->columnWidth(1)) / grade->columnWidth(2), 2.15, 0.02);

    form->Desativar();
    EXPECT_EQ(salvo("ATIVIDADERURAL_BRASIL", "RebanhosAR", "Codigo", 1, "Vendas"), QStringLiteral("30"));
    EXPECT_EQ(salvo("ATIVIDADERURAL_BRASIL", "RebanhosAR", "Codigo", 2, "EstoqueInicial"), QStringLiteral("7"));

    // Abroad the same form shows the herd of that section.
    form->DefinirLocalizacao(SecaoAR::Exterior);
    form->Ativar(m_host, m_id);
    EXPECT_EQ(form->Titulo(), QStringLiteral("Movimentação do Rebanho - Exterior"));
    EXPECT_EQ(grade->texto(1, 2), QStringLiteral("0,00"));
    digitarCelula(grade, 1, 2, QStringLiteral("3"));
    form->Desativar();
    EXPECT_EQ(m_fachada->rebanhoAR().exterior().linha(m_id, 1)->estoqueInicial(), 3.0);
    EXPECT_EQ(m_fachada->rebanhoAR().brasil().linha(m_id, 1)->estoqueInicial(), 100.0);
}

TEST_F(AtividadeRural, IssuesOfTheHerdReachTheirSpeciesAndColumn) {
    using Campo = FichaRebanhoAR::Campo;
    const QString* campos[] = {&Campo::EstoqueInicial, &Campo::Aquisicoes, &Campo::Nascidos, &Campo::ConsumosPerdas,
                               &Campo::Vendas};
    TfmRebanhoAR form;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(campos[i]->toStdString());
        form.AtivarPendencia(m_host, m_id,
                             Pendencia(true, i + 1, QStringLiteral("m"), *campos[i], FichaRebanhoAR::nome(false)));
        EXPECT_EQ(form.grade()->mesAtual(), i + 1);
        EXPECT_EQ(form.grade()->colunaAtual(), 2 + i);
        form.Desativar();
    }
    EXPECT_THROW(form.AtivarPendencia(m_host, m_id,
                                      Pendencia(true, 1, QStringLiteral("m"), QStringLiteral("Estoque Final"),
                                                FichaRebanhoAR::nome(false))),
                 EErroZorb);
}

// ---- Result -----------------------------------------------------------------------------------

// Every field the issues of the result name is known; the typed ones the check reports take the focus.
TEST_F(AtividadeRural, IssuesOfTheResultReachTheirLine) {
    using Campo = FichaResultadoAR::Campo;
    TfmResultadoAR form;
    const auto ativarEm = [&](const QString& campo) {
        form.AtivarPendencia(m_host, m_id,
                             Pendencia(true, 0, QStringLiteral("m"), campo, FichaResultadoAR::nome(false)));
        QApplication::processEvents();
    };
    for (const auto& [campo, linha] : {std::pair{&Campo::PrejuizoAnterior, form.edPrejuizo},
                                       std::pair{&Campo::EntregaFutura, form.edEntregaFutura},
                                       std::pair{&Campo::Adiantamento, form.edAdiantamento}}) {
        SCOPED_TRACE(campo->toStdString());
        ativarEm(*campo);
        EXPECT_EQ(QApplication::focusWidget(), linha);
        form.Desativar();
    }
    for (const QString* campo : {&Campo::ReceitaBruta, &Campo::Despesas, &Campo::ResultadoAposCompensacao,
                                 &Campo::Arbitramento, &Campo::ResultadoTributavel, &Campo::PrejuizoACompensar,
                                 &Campo::ResultadoNaoTributavel}) {
        EXPECT_NO_THROW(ativarEm(*campo)) << campo->toStdString();
        form.Desativar();
    }
    EXPECT_THROW(ativarEm(QStringLiteral("Resultado I")), EErroZorb);
}

// The lines of the Brazilian result as the registry computes them, for a few years of the farm.
TEST_F(AtividadeRural, ResultLinesInBrazilAreTheRegistrysAndFollowTheLossTyped) {
    struct Caso {
        const char* nome;
        double receita, despesa;
        // Lines 03, 05, 06, 07, 08 and 11.
        double r1, r2, arb, rt, pc, rnt;
    };
    const Caso casos[] = {
        {"arbitrated result is lower", 100000, 60000, 40000, 40000, 20000, 20000, 0, 20000},
        {"a loss to carry", 0, 5000, -5000, -5000, 0, -5000, 5000, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravarMes(3, c.receita, c.despesa);
        auto form = ativar<TfmResultadoAR>();
        EXPECT_EQ(form->Titulo(), QStringLiteral("Apuração do Resultado - Brasil"));
        EXPECT_EQ(form->edReceitaBruta->text(), valor(c.receita));
        EXPECT_EQ(form->edDespesas->text(), valor(c.despesa));
        EXPECT_EQ(form->edResultadoI->text(), valor(c.r1));
        EXPECT_EQ(form->edResultadoAposCompensacao->text(), valor(c.r2));
        EXPECT_EQ(form->edArbitramento->text(), valor(c.arb));
        EXPECT_EQ(form->edResultadoTributavel->text(), valor(c.rt));
        EXPECT_EQ(form->edPrejuizoACompensar->text(), valor(c.pc));
        EXPECT_EQ(form->edResultadoNaoTributavel->text(), valor(c.rnt));
        form->Desativar();
    }
    EXPECT_EQ(valor(-5000), QStringLiteral("-5.000,00"));

    gravarMes(3, 100000, 60000);
    auto form = ativar<TfmResultadoAR>();
    // The Brazilian ficha's lines, numbered 01 to 11 under their headings.
    EXPECT_EQ(form->lbNumeros[0]->text(), QStringLiteral("01."));
    EXPECT_EQ(form->lbLegendas[0]->text(), QStringLiteral("Receita Bruta Total"));
    EXPECT_EQ(form->lbNumeros[2]->text(), QStringLiteral("03."));
    EXPECT_EQ(form->lbLegendas[2]->text(), QStringLiteral("Resultado I"));
    EXPECT_EQ(form->lbNumeros[10]->text(), QStringLiteral("11."));
    EXPECT_EQ(form->lbLegendas[10]->text(), QStringLiteral("Resultado Não-Tributável"));
    QStringList textos;
    for (const QLabel* l : form->findChildren<QLabel*>()) {
        textos << l->text();
    }
    for (const char* titulo : {"APURAÇÃO DO RESULTADO TRIBUTÁVEL", "INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE",
                               "APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"}) {
        EXPECT_TRUE(textos.contains(QString::fromUtf8(titulo))) << titulo;
    }
    // Only the loss, the receipts for future delivery and the advance are typed in Brazil.
    EXPECT_TRUE(form->edArbitramento->isReadOnly());
    EXPECT_TRUE(form->edResultadoTributavel->isReadOnly());
    EXPECT_FALSE(form->edPrejuizo->isReadOnly());
    EXPECT_TRUE(form->edPrejuizo->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->edPrejuizo);

    // A loss of previous years typed: stored, saved, and the lines after it computed again.
    digitar(form->edPrejuizo, QStringLiteral("30000"));
    tab(form->edPrejuizo);
    EXPECT_EQ(form->edResultadoAposCompensacao->text(), valor(10000));
    EXPECT_EQ(form->edResultadoTributavel->text(), valor(10000));
    EXPECT_EQ(form->edResultadoNaoTributavel->text(), valor(30000));
    EXPECT_EQ(atributo(elemento(elemento(lerDEC(), "ATIVIDADERURAL_BRASIL"), "ResultadoAR"),
                       "PrejuizoExercicioAnterior"),
              QStringLiteral("30000"));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(m_janelas->quantas("TfrConversaoAR"), 0);
}

TEST_F(AtividadeRural, ResultAbroadAfterBrazilHasItsOwnLinesAndTypedArbitration) {
    auto linha = std::make_shared<ReceitaDespesaExteriorAR>();
    linha->setCodigoPais(105);
    linha->setResultadoDolar(1000);
    m_fachada->receitasDespesasExteriorAR().incluir(m_id, linha);
    m_fachada->receitasDespesasExteriorAR().salvar(m_id);

    auto form = ativar<TfmResultadoAR>();
    form->Desativar();
    form->DefinirLocalizacao(SecaoAR::Exterior);
    form->Ativar(m_host, m_id);
    QApplication::processEvents();
    EXPECT_EQ(form->Titulo(), QStringLiteral("Apuração do Resultado - Exterior"));
    EXPECT_FALSE(form->edResultadoI->isVisible());
    EXPECT_FALSE(form->lbNumeros[2]->isVisible());
    EXPECT_EQ(form->lbLegendas[0]->text(), QStringLiteral("Resultado I - US$"));
    EXPECT_EQ(form->lbLegendas[1]->text(), QStringLiteral("Resultado I - R$ (Linha 01 Multiplicada por 3,5325)"));
    EXPECT_EQ(form->lbNumeros[3]->text(), QStringLiteral("03."));
    EXPECT_EQ(form->lbLegendas[3]->text(), QStringLiteral("Prejuízo de Exercício Anterior - R$"));
    EXPECT_EQ(form->lbNumeros[10]->text(), QStringLiteral("10."));
    EXPECT_EQ(form->lbLegendas[10]->text(), QStringLiteral("Resultado Não-Tributável - R$"));
    EXPECT_EQ(form->edReceitaBruta->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(form->edDespesas->text(), QStringLiteral("3.532,50"));
    EXPECT_FALSE(form->edArbitramento->isReadOnly());

    // Leaving the loss goes on to the arbitration, which is typed here.
    digitar(form->edPrejuizo, QStringLiteral("500"));
    QTest::mouseClick(form->edAdiantamento, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->edArbitramento);
    EXPECT_EQ(form->edResultadoAposCompensacao->text(), QStringLiteral("3.032,50"));
    digitar(form->edArbitramento, QStringLiteral("700"));
    tab(form->edArbitramento);
    EXPECT_EQ(form->edResultadoTributavel->text(), QStringLiteral("700,00"));
    form->Desativar();
    EXPECT_EQ(m_fachada->resultadoAR().exterior().arbitramento(m_id), 700.0);
    EXPECT_EQ(m_fachada->resultadoAR().brasil().prejuizoExercicioAnterior(m_id), 0.0);

    // Back in Brazil: its captions, line 03 and the computed arbitration.
    form->DefinirLocalizacao(SecaoAR::Brasil);
    form->Ativar(m_host, m_id);
    EXPECT_EQ(form->Titulo(), QStringLiteral("Apuração do Resultado - Brasil"));
    EXPECT_TRUE(form->edResultadoI->isVisible());
    EXPECT_EQ(form->lbLegendas[3]->text(), QStringLiteral("Prejuízo de Exercício Anterior"));
    EXPECT_EQ(form->lbNumeros[3]->text(), QStringLiteral("04."));
    EXPECT_TRUE(form->edArbitramento->isReadOnly());
    EXPECT_EQ(form->edArbitramento->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(mensagens().isEmpty());
}

// A simplified declaration with a rural loss asks at every load; "no" keeps the model and says the
// loss to compensate is zero, in the line of the section shown.
TEST_F(AtividadeRural, SimplifiedWithALossAsksAtEveryLoadAndNoKeepsTheModel) {
    passarParaSimplificada();
    gravarMes(2, 0, 5000);
    TfmResultadoAR form;
    QSignalSpy pedidos(&form, &TFrameGenerico::mudancaModeloPedida);

    form.Ativar(m_host, m_id);
    ASSERT_EQ(m_janelas->quantas("TfrConversaoAR"), 1);
    const JanelaGravada& pergunta = m_janelas->janelas().back();
    EXPECT_TRUE(pergunta.textos.contains(QStringLiteral("OPÇÃO DE DECLARAÇÃO")));
    EXPECT_EQ(form.respostaConversao(), TfrConversaoAR::Resposta::Simplificada);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Informacao);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, CatalogoMensagens::PrejuizoZeradoLinha8.toString());
    EXPECT_EQ(form.edResultadoTributavel->text(), QStringLiteral("-5.000,00"));
    EXPECT_EQ(form.edPrejuizoACompensar->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(form.edPrejuizo->isEnabled());

    // The loss of Brazil is asked about abroad too, with the abroad line.
    form.Desativar();
    form.DefinirLocalizacao(SecaoAR::Exterior);
    form.Ativar(m_host, m_id);
    EXPECT_EQ(m_janelas->quantas("TfrConversaoAR"), 2);
    ASSERT_EQ(m_dialogos->dialogos().size(), 2u);
    EXPECT_EQ(m_dialogos->dialogos()[1].mensagem, CatalogoMensagens::PrejuizoZeradoLinha7.toString());

    QApplication::processEvents();
    EXPECT_EQ(pedidos.count(), 0);
    EXPECT_FALSE(m_fachada->recuperarDeclaracao(m_id)->id().completa());
}

// "Yes" is handed to the window, which runs it once the load is over: the form loads to the end, is
// left alive and on screen, and nothing was converted by it.
TEST_F(AtividadeRural, SimplifiedWithALossAnsweredYesAsksTheWindowAfterTheLoad) {
    passarParaSimplificada();
    gravarMes(2, 0, 5000);
    m_janelas->aoExibir = [](QDialog& janela) {
        auto& pergunta = dynamic_cast<TfrConversaoAR&>(janela);
        EXPECT_EQ(pergunta.btSim->text(), QStringLiteral("&SIM (Declaração Completa)"));
        EXPECT_EQ(pergunta.btNao->text(), QStringLiteral("&NÃO (Continuar na Simplificada)"));
        pergunta.btSim->click();
    };
    auto form = std::make_unique<TfmResultadoAR>();
    QPointer<TfmResultadoAR> vivo = form.get();
    bool carregada = false;
    int pedidos = 0;
    QObject janela;
    QObject::connect(
        form.get(), &TFrameGenerico::mudancaModeloPedida, &janela,
        [&] {
            ++pedidos;
            EXPECT_TRUE(carregada);
            ASSERT_TRUE(vivo);
            EXPECT_TRUE(vivo->isVisible());
        },
        Qt::QueuedConnection);

    form->Ativar(m_host, m_id);
    carregada = true;
    EXPECT_EQ(pedidos, 0);
    EXPECT_EQ(form->respostaConversao(), TfrConversaoAR::Resposta::Completa);
    EXPECT_EQ(form->edReceitaBruta->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->edDespesas->text(), QStringLiteral("5.000,00"));
    QApplication::processEvents();
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(vivo);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_FALSE(m_fachada->recuperarDeclaracao(m_id)->id().completa());
}

} // namespace
