// The dependents' income window: its rows added, edited and deleted by keyboard, the list and the
// field's amount handed back on "&Ok" and nothing on giving up, its texts by the list it edits, and
// the row window's CPF check. Every message goes to the recorder; a question the test did not
// script fails it.
#include "DialogoModal.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/formularios/TFmBeneficiarioValor.h"
#include "ui/formularios/TfmLucrosDependentes.h"
#include "util/DialogosGravados.h"
#include "util/QStringGTest.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString CpfA = QStringLiteral("11144477735");
const QString CpfB = QStringLiteral("52998224725");
const QString CpfC = QStringLiteral("39053344705");

qint64 centavos(double valor) {
    return std::llround(valor * 100);
}

// The rows as the list view shows them: "CPF | amount".
QStringList linhasMostradas(const TfmLucrosDependentes& janela) {
    QStringList linhas;
    for (int i = 0; i < janela.lista()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = janela.lista()->topLevelItem(i);
        linhas.append(item->text(0) + QStringLiteral(" | ") + item->text(1));
    }
    return linhas;
}

int linhaAtual(const TfmLucrosDependentes& janela) {
    return janela.lista()->indexOfTopLevelItem(janela.lista()->currentItem());
}

// True once the window is the active one and holds the focus widget, where the user's keys go.
// A window manager gives a window back its activation when a window it opened closes; the
// offscreen platform has none, so the window is activated here.
bool esperarAtiva(QWidget* janela) {
    if (!janela->isActiveWindow()) {
        janela->activateWindow();
    }
    return QTest::qWaitFor([janela] {
        const QWidget* foco = QApplication::focusWidget();
        return QApplication::activeWindow() == janela && foco != nullptr && foco->window() == janela;
    });
}

// Acts on the window once it shows and has become the active one.
template <class Janela> void quandoAtiva(std::function<void(Janela*)> acao) {
    quandoAparecer<Janela>([acao](Janela* janela) {
        ASSERT_TRUE(esperarAtiva(janela));
        acao(janela);
    });
}

// Types the row into the row window as the user does: the CPF where the window put the focus, Tab,
// the amount over the one shown, Return.
void digitarLinha(TFmBeneficiarioValor* janela, const QString& cpf, const QString& valor) {
    ASSERT_TRUE(esperarAtiva(janela));
    QTest::keyClicks(QApplication::focusWidget(), cpf);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), valor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(janela->result(), QDialog::Accepted) << "the row window stayed open";
}

// Presses the key in the window's focus widget.
void tecla(QWidget* janela, Qt::Key k, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    ASSERT_TRUE(esperarAtiva(janela));
    QTest::keyClick(QApplication::focusWidget(), k, modificadores);
}

// Alt and the button's underlined letter, as the user presses them; the button is released (and
// clicked) a moment after the key, as by a click.
void atalho(QWidget* janela, QPushButton* botao, Qt::Key letra) {
    QSignalSpy clicado(botao, &QPushButton::clicked);
    tecla(janela, letra, Qt::AltModifier);
    ASSERT_TRUE(clicado.count() > 0 || clicado.wait(2000)) << botao->text().toStdString();
}

class LucrosDependentes : public ::testing::Test {
protected:
    void SetUp() override {
        m_dialogos = std::make_shared<DialogosGravados>(DialogosGravados::Inesperado::Anotar);
        TMsgErro::instalarDialogos(m_dialogos);
    }
    void TearDown() override {
        EXPECT_FALSE(m_dialogos->houveInesperado()) << m_dialogos->inesperados().join(u'\n').toStdString();
        EXPECT_EQ(m_dialogos->respostasRestantes(), 0) << "scripted answers left unused";
        TMsgErro::instalarDialogos(nullptr);
        QApplication::processEvents();
    }

    // Runs the whole command, acting on the window with `acao` once it shows.
    std::optional<Moeda> editar(TipoListaDependentes tipo, RendimentosDependentes& lista,
                                Moeda decimoTerceiro, std::function<void(TfmLucrosDependentes*)> acao) {
        quandoAtiva<TfmLucrosDependentes>(std::move(acao));
        return TfmLucrosDependentes::editar(nullptr, tipo, lista, decimoTerceiro);
    }

    std::shared_ptr<DialogosGravados> m_dialogos;
};

// ---------------------------------------------------------------------------------------------
// Editing the list

TEST_F(LucrosDependentes, LinhasEditadasPeloTecladoEOkDevolvemAListaEOTotal) {
    RendimentosDependentes lista{{CpfA, 100.10}, {CpfB, 50.00}};
    m_dialogos->responder(BotaoDialogo::Sim); // the delete question

    const auto valor =
        editar(TipoListaDependentes::IsentosSimplificada, lista, 0, [this](TfmLucrosDependentes* j) {
            EXPECT_EQ(linhasMostradas(*j),
                      QStringList({u"111.444.777-35 | 100,10"_s, u"529.982.247-25 | 50,00"_s}));
            EXPECT_EQ(j->campoTotal()->text(), u"150,10"_s);
            EXPECT_EQ(QApplication::focusWidget(), j->lista());
            EXPECT_EQ(linhaAtual(*j), 0);

            // Return on the first row edits it, prefilled; the list window does not take the key as "&Ok".
            quandoAtiva<TFmBeneficiarioValor>([](TFmBeneficiarioValor* r) {
                EXPECT_EQ(r->campoCPF()->displayText(), u"111.444.777-35"_s);
                EXPECT_EQ(r->campoValor()->text(), u"100,10"_s);
                EXPECT_EQ(QApplication::focusWidget(), r->campoCPF());
                digitarLinha(r, QString(), u"200"_s);
            });
            tecla(j, Qt::Key_Return);
            EXPECT_TRUE(j->isVisible());
            EXPECT_EQ(linhasMostradas(*j).value(0), u"111.444.777-35 | 200,00"_s);

            // Down to the second row, deleted after the question.
            tecla(j, Qt::Key_Down);
            EXPECT_EQ(linhaAtual(*j), 1);
            atalho(j, j->botaoExcluir(), Qt::Key_X);
            ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
            EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Confirmacao);
            EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, u"Deseja excluir este rendimento?"_s);

            // A new row: its CPF typed at once, where the focus was put.
            quandoAtiva<TFmBeneficiarioValor>([](TFmBeneficiarioValor* r) {
                EXPECT_EQ(r->campoCPF()->displayText(), u"___.___.___-__"_s);
                digitarLinha(r, CpfC, u"1.234,56"_s);
            });
            atalho(j, j->botaoAdicionar(), Qt::Key_D);
            EXPECT_EQ(linhasMostradas(*j),
                      QStringList({u"111.444.777-35 | 200,00"_s, u"390.533.447-05 | 1.234,56"_s}));
            EXPECT_EQ(linhaAtual(*j), 1);
            EXPECT_EQ(j->campoTotal()->text(), u"1.434,56"_s);

            atalho(j, j->botaoOk(), Qt::Key_O);
        });

    ASSERT_TRUE(valor.has_value());
    EXPECT_EQ(centavos(*valor), 143456);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].cpf(), CpfA);
    EXPECT_EQ(centavos(lista[0].rendimento()), 20000);
    EXPECT_EQ(lista[1].cpf(), CpfC);
    EXPECT_EQ(centavos(lista[1].rendimento()), 123456);
}

TEST_F(LucrosDependentes, JanelaDaLinhaCanceladaNaoMudaALinha) {
    TfmLucrosDependentes janela(TipoListaDependentes::Isentos, {{CpfA, 10}});
    quandoAtiva<TFmBeneficiarioValor>([](TFmBeneficiarioValor* r) {
        QTest::keyClicks(r->campoCPF(), CpfB);
        r->botaoCancelar()->click();
    });
    janela.alterar();
    quandoAtiva<TFmBeneficiarioValor>([](TFmBeneficiarioValor* r) { r->botaoCancelar()->click(); });
    janela.adicionar();
    ASSERT_EQ(janela.linhas().size(), 1u);
    EXPECT_EQ(janela.linhas()[0], RendimentoDependente(CpfA, 10));
}

// Every way of giving up (the button, its accelerator, Escape, the close box), after rows were
// deleted and added.
struct CasoDesistencia {
    const char* nome;
    std::function<void(TfmLucrosDependentes*)> desistir;
};

class LucrosDependentesDesistencia : public LucrosDependentes,
                                     public ::testing::WithParamInterface<CasoDesistencia> {};

TEST_P(LucrosDependentesDesistencia, DeixaAListaComoEstava) {
    const RendimentosDependentes original{{CpfA, 100.10}, {QString(), 0}, {CpfB, 50}};
    RendimentosDependentes lista = original;
    m_dialogos->responder(BotaoDialogo::Sim);

    const auto valor =
        editar(TipoListaDependentes::TributacaoExclusiva, lista, 300, [](TfmLucrosDependentes* j) {
            j->botaoExcluir()->click();
            quandoAtiva<TFmBeneficiarioValor>([](TFmBeneficiarioValor* r) { digitarLinha(r, CpfC, u"5"_s); });
            j->botaoAdicionar()->click();
            ASSERT_EQ(j->linhas().size(), 3u);
            GetParam().desistir(j);
        });

    EXPECT_FALSE(valor.has_value());
    EXPECT_EQ(lista, original);
}

INSTANTIATE_TEST_SUITE_P(
    , LucrosDependentesDesistencia,
    ::testing::Values(
        CasoDesistencia{"Cancelar", [](TfmLucrosDependentes* j) { j->botaoCancelar()->click(); }},
        CasoDesistencia{"AltC", [](TfmLucrosDependentes* j) { atalho(j, j->botaoCancelar(), Qt::Key_C); }},
        CasoDesistencia{"Escape", [](TfmLucrosDependentes* j) { tecla(j, Qt::Key_Escape); }},
        CasoDesistencia{"Fechar", [](TfmLucrosDependentes* j) { j->close(); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// Rows without CPF

TEST_F(LucrosDependentes, LinhaSemCPFComValorRecusaOOkESeleciona) {
    RendimentosDependentes lista{{CpfA, 10}, {QString(), 5.25}, {CpfB, 20}};

    const auto valor = editar(TipoListaDependentes::Isentos, lista, 0, [this](TfmLucrosDependentes* j) {
        j->botaoOk()->click();
        ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
        EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
        EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, u"CPF do dependente inválido."_s);
        EXPECT_TRUE(j->isVisible());
        EXPECT_EQ(linhaAtual(*j), 1);
        EXPECT_TRUE(j->lista()->currentItem()->isSelected());
        EXPECT_EQ(QApplication::focusWidget(), j->lista());

        // The selected row is the one Return edits: its CPF given, "&Ok" goes through.
        quandoAtiva<TFmBeneficiarioValor>([](TFmBeneficiarioValor* r) {
            EXPECT_EQ(r->campoValor()->text(), u"5,25"_s);
            digitarLinha(r, CpfC, QString());
        });
        tecla(j, Qt::Key_Return);
        j->botaoOk()->click();
    });

    ASSERT_TRUE(valor.has_value());
    EXPECT_EQ(centavos(*valor), 3525);
    EXPECT_EQ(lista, (RendimentosDependentes{{CpfA, 10}, {CpfC, 5.25}, {CpfB, 20}}));
}

TEST_F(LucrosDependentes, LinhaSemCPFNemValorEDescartada) {
    RendimentosDependentes lista{{QString(), 0}, {CpfA, 10.5}, {u"   "_s, 0.004}};
    const auto valor = editar(TipoListaDependentes::IsentosSimplificada, lista, 0,
                              [](TfmLucrosDependentes* j) { j->botaoOk()->click(); });
    ASSERT_TRUE(valor.has_value());
    EXPECT_EQ(centavos(*valor), 1050);
    EXPECT_EQ(lista, (RendimentosDependentes{{CpfA, 10.5}}));
}

// ---------------------------------------------------------------------------------------------
// The kinds of list

TEST_F(LucrosDependentes, TributacaoExclusivaSomaO13oSalarioAoTotalDaLista) {
    RendimentosDependentes lista{{CpfA, 0.10}, {CpfB, 0.20}};
    const auto valor =
        editar(TipoListaDependentes::TributacaoExclusiva, lista, 1000.50, [](TfmLucrosDependentes* j) {
            ASSERT_NE(j->rotuloDecimoTerceiro(), nullptr);
            EXPECT_TRUE(j->rotuloDecimoTerceiro()->isVisible());
            EXPECT_EQ(j->rotuloDecimoTerceiro()->text(), u"Total 13º salário da Ficha Rend. Trib. de PJ"_s);
            EXPECT_EQ(j->campoDecimoTerceiro()->text(), u"1.000,50"_s);
            // The total shown is the list's own.
            EXPECT_EQ(j->campoTotal()->text(), u"0,30"_s);
            atalho(j, j->botaoOk(), Qt::Key_O);
        });
    ASSERT_TRUE(valor.has_value());
    EXPECT_EQ(centavos(*valor), 100080);
}

struct CasoTipo {
    TipoListaDependentes tipo;
    const char16_t* legenda;
    const char16_t* instrucao;
    const char16_t* rotuloTotal;
    // The field's amount for a list of 200,25 with a 13th salary of 1.000,50 given.
    double valorDoCampo;
};

class LucrosDependentesTipos : public LucrosDependentes, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(LucrosDependentesTipos, LegendaInstrucaoTotalEValorDoCampo) {
    const CasoTipo& caso = GetParam();
    TfmLucrosDependentes janela(caso.tipo, {{CpfA, 200.25}}, 1000.50);
    janela.show();

    EXPECT_EQ(janela.windowTitle(), QString::fromUtf16(caso.legenda));
    EXPECT_EQ(janela.rotuloInstrucao()->text(), QString::fromUtf16(caso.instrucao));
    EXPECT_EQ(janela.rotuloTotal()->text(), QString::fromUtf16(caso.rotuloTotal));
    EXPECT_EQ(janela.campoTotal()->text(), u"200,25"_s);
    const bool mostra13o = caso.tipo == TipoListaDependentes::TributacaoExclusiva;
    EXPECT_EQ(janela.rotuloDecimoTerceiro() != nullptr && janela.rotuloDecimoTerceiro()->isVisible(),
              mostra13o);
    EXPECT_EQ(centavos(janela.valorDoCampo()), centavos(caso.valorDoCampo));

    EXPECT_EQ(janela.lista()->headerItem()->text(0), u"CPF do dependente"_s);
    EXPECT_EQ(janela.lista()->headerItem()->text(1), u"Rendimentos"_s);
    EXPECT_FALSE(janela.botaoAjuda()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    , LucrosDependentesTipos,
    ::testing::Values(
        CasoTipo{TipoListaDependentes::Isentos,
                 u"Rendimentos isentos e não-tributáveis recebidos pelos dependentes",
                 u"Informe o CPF do dependente e os rendimentos isentos e não-tributáveis recebidos.",
                 u"Total de rendimentos isentos e não-tributáveis", 200.25},
        CasoTipo{TipoListaDependentes::TributacaoExclusiva,
                 u"Rendimentos sujeitos à tributação exclusiva recebidos pelos dependentes",
                 u"Informe o CPF do dependente e os rendimentos sujeitos à tributação exclusiva/definitiva "
                 u"recebidos, se for o caso",
                 u"Rendimentos sujeitos à tributação exclusiva", 1200.75},
        CasoTipo{TipoListaDependentes::IsentosSimplificada,
                 u"Rendimentos isentos e não-tributáveis recebidos pelos dependentes",
                 u"Informe o CPF do dependente e os rendimentos isentos e não-tributáveis recebidos, se for "
                 u"o caso",
                 u"Total de rend. Isentos e não-tributáveis", 200.25},
        CasoTipo{
            TipoListaDependentes::TributacaoExclusivaSimplificada,
            u"Rend. sujeitos à trib. exclusiva/definitiva recebidos pelos dependentes, exceto 13o. salário",
            u"Informe o CPF do dependente e os rendimentos sujeitos à tributação exclusiva/definitiva "
            u"recebidos, exceto 13o. salário",
            u"Total de rend. sujeitos à trib. excl.", 200.25}));

// ---------------------------------------------------------------------------------------------
// The row window

struct CasoCPFInvalido {
    const char* nome;
    const char16_t* digitado;
    // What the user types next, where the focus was put back, to reach CpfA.
    const char16_t* correcao;
};

class BeneficiarioValorCPF : public LucrosDependentes,
                             public ::testing::WithParamInterface<CasoCPFInvalido> {};

TEST_P(BeneficiarioValorCPF, OKRecusaOCPFEDevolveOFocoAoCampo) {
    const CasoCPFInvalido& caso = GetParam();
    TFmBeneficiarioValor janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf16(caso.digitado));
    tecla(&janela, Qt::Key_Tab);
    tecla(&janela, Qt::Key_Return);

    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, u"CPF do dependente inválido."_s);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_NE(janela.result(), QDialog::Accepted);
    EXPECT_EQ(QApplication::focusWidget(), janela.campoCPF());

    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf16(caso.correcao));
    tecla(&janela, Qt::Key_Return);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.rendimento().cpf(), CpfA);
}

INSTANTIATE_TEST_SUITE_P(, BeneficiarioValorCPF,
                         ::testing::Values(CasoCPFInvalido{"Branco", u"", u"11144477735"},
                                           CasoCPFInvalido{"Incompleto", u"1114447773", u"5"},
                                           CasoCPFInvalido{"DigitoErrado", u"11144477736", u"11144477735"},
                                           CasoCPFInvalido{"Zeros", u"00000000000", u"11144477735"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The amount is a money field of the program: no minus sign, two decimals at most.
TEST_F(LucrosDependentes, ValorDaLinhaEUmCampoDeMoedaSemSinal) {
    TFmBeneficiarioValor janela;
    janela.carregar({CpfA, 0});
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    tecla(&janela, Qt::Key_Tab);
    QTest::keyClicks(janela.campoValor(), u"-1.234,567"_s);
    EXPECT_EQ(janela.campoValor()->text(), u"1.234,56"_s);
    tecla(&janela, Qt::Key_Return);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.rendimento(), RendimentoDependente(CpfA, 1234.56));
}

} // namespace
