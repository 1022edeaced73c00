// The month-by-month grid over a small model of the test's own: typing and Enter, the leaving step
// in each of its ways, what a cell takes and what it stores, the form's check, the key filter, the
// commands of the form and the totals row.
#include "ui/campos/TGradeMensal.h"
#include "util/DialogosGravados.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Value columns are numbered from 1 as here, and the model index is coluna - 1. Column 0 holds the
// captions: "Jan" to "Dez", then "Total:".
constexpr int Rendimento = 1;
constexpr int Previdencia = 2;
constexpr int Dependentes = 3;
// The check throws this exact text, and the tests compare the recorded error dialog against it.
const QString MultiploDependente = QStringLiteral("A dedução de dependentes deve ser múltipla de 106,00.");

// One entry per call of gravarLinha, in call order: the 1-based month and all values of that
// month's row.
struct Gravacao {
    int mes;
    std::vector<Moeda> valores;
};

class GradeMensal : public ::testing::Test {
protected:
    void SetUp() override {
        // Dialogs not answered by the test are noted rather than stopping it; TearDown fails the
        // test if any were noted.
        m_dialogos = std::make_shared<DialogosGravados>(DialogosGravados::Inesperado::Anotar);
        // Installed before the grid is built, so every message the grid shows lands in m_dialogos.
        TMsgErro::instalarDialogos(m_dialogos);
        m_modelo = {};
        // Index 0 is January, so March gets 300 of income and February gets 100, 200 and 212. The
        // column totals are therefore 400, 200 and 212, the starting figures the tests check.
        m_modelo[2] = {300.0, 0.0, 0.0};
        m_modelo[1] = {100.0, 200.0, 212.0};

        m_janela = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_janela.get());
        m_grade = new TGradeMensal(
            QStringLiteral("Mês"),
            {QStringLiteral("Rendimento"), QStringLiteral("Previdência"), QStringLiteral("Dependentes")},
            m_janela.get());
        m_grade->definirGrupos({{QStringLiteral("Rendimentos"), 1, 1}, {QStringLiteral("Deduções"), 2, 3}});
        // Maps the grid's 1-based month and column onto the model, so recarregar and every store
        // read back what gravarLinha wrote.
        m_grade->lerValor = [this](int mes, int coluna) { return m_modelo[mes - 1][coluna - 1]; };
        // Works in whole cents so a value such as 318 (3 × 106) gives 31800 % 10600 == 0 exactly.
        // A value of 100 gives 10000 % 10600 == 10000, which is refused. The warning is thrown for
        // income alone, above one million.
        m_grade->validarValor = [](int, int coluna, Moeda valor) {
            // The dependants' deduction goes in whole multiples of 106,00; a large income is noted.
            const auto centavos = std::llround(valor * 100);
            if (coluna == Dependentes && centavos % 10600 != 0) {
                throw EErroZorb(MultiploDependente);
            }
            if (coluna == Rendimento && valor > 1'000'000.0) {
                throw EAvisoZorb(QStringLiteral("Rendimento mensal elevado"));
            }
        };
        // Copies the row into the model as well as logging it, so later reads and totals reflect
        // each store.
        m_grade->gravarLinha = [this](int mes, const std::vector<Moeda>& valores) {
            m_gravacoes.push_back({mes, valores});
            for (std::size_t i = 0; i < valores.size(); ++i) {
                m_modelo[mes - 1][i] = valores[i];
            }
        };
        // Sums all twelve months of the column, then truncates to two decimals. For Rendimento at
        // start this is 100 + 300 = 400, shown as "400,00".
        m_grade->totalColuna = [this](int coluna) {
            long double soma = 0;
            for (const auto& mes : m_modelo) {
                soma += mes[coluna - 1];
            }
            return TClasseStr::truncarDuasCasas(static_cast<double>(soma));
        };
        layout->addWidget(m_grade);
        // A control outside the grid, used to take the focus away by a click.
        m_fora = new QLineEdit(m_janela.get());
        layout->addWidget(m_fora);
        // Sized from the grid's own size hint, so the cells clicked through centro lie inside the
        // viewport.
        m_janela->resize(m_grade->sizeHint() + QSize(40, 80));
        m_janela->show();
        m_janela->activateWindow();
        // Keys are sent to the focus widget, and only an active window hands out focus. A failure
        // here stops the test before any typing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_janela.get()));
        // The grid reads its cells through lerValor only when reloaded, so this must come after
        // the callbacks are set. Every test then starts on January's income cell, which is (1, 1).
        m_grade->recarregar();
        ASSERT_TRUE(m_grade->posicionar(1, Rendimento));
    }

    void TearDown() override {
        // The window, which owns the grid, is destroyed while the dialog recorder is still
        // installed, so anything shown on the way out is also checked.
        m_janela.reset();
        EXPECT_FALSE(m_dialogos->houveInesperado()) << m_dialogos->inesperados().join(u'\n').toStdString();
        TMsgErro::instalarDialogos(nullptr);
    }

    // Keys go where the keyboard sends them: to the widget with the focus.
    static QWidget* foco() { return QApplication::focusWidget(); }
    // The focus is looked up again for each character, because the first key can open an editor
    // that takes the focus. '\b' becomes Backspace, and any other character is sent as its Latin-1
    // key.
    void digitar(const QString& texto) {
        for (const QChar c : texto) {
            ASSERT_NE(foco(), nullptr);
            if (c == u'\b') {
                QTest::keyClick(foco(), Qt::Key_Backspace);
            } else {
                QTest::keyClick(foco(), c.toLatin1());
            }
        }
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        ASSERT_NE(foco(), nullptr);
        QTest::keyClick(foco(), k, modificadores);
    }
    // What the user sees in the current cell: the editor while one is open.
    QString textoVisivel() const {
        // Falls back to the grid's stored text when no editor is open, for example after a refused
        // first key or after Escape.
        return m_grade->editorAberto() != nullptr
                   ? m_grade->editorAberto()->text()
                   : m_grade->texto(m_grade->mesAtual(), m_grade->colunaAtual());
    }
    // linha is a month (1-based) or LinhaTotal, turned into a 0-based model row. coluna is the
    // model column as is, since column 0 is the captions.
    QPoint centro(int linha, int coluna) const {
        return m_grade->visualRect(m_grade->model()->index(linha - 1, coluna)).center();
    }
    // The cell editor is a child of the grid, so focus inside it still counts as being in the
    // grid.
    bool focoNaGrade() const { return foco() == m_grade || m_grade->isAncestorOf(foco()); }
    std::pair<int, int> celulaAtual() const { return {m_grade->mesAtual(), m_grade->colunaAtual()}; }
    // The refusal of this gesture is forgotten once its events were handled.
    static void terminarGesto() { QApplication::processEvents(); }

    // Replaced in SetUp for each test; it records the dialogs and supplies the queued answers.
    std::shared_ptr<DialogosGravados> m_dialogos;
    // Indexed [month - 1][column - 1]. gravarLinha writes into it and totalColuna sums it.
    std::array<std::array<Moeda, 3>, TGradeMensal::Meses> m_modelo{};
    std::vector<Gravacao> m_gravacoes;
    std::unique_ptr<QWidget> m_janela;
    // Owned through its parent m_janela; it is valid only between SetUp and TearDown.
    TGradeMensal* m_grade = nullptr;
    QLineEdit* m_fora = nullptr;
};

TEST_F(GradeMensal, ShowsMonthsValuesAndTotalsFromTheForm) {
    EXPECT_EQ(m_grade->texto(1, 0), QStringLiteral("Jan"));
    EXPECT_EQ(m_grade->texto(12, 0), QStringLiteral("Dez"));
    EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, 0), QStringLiteral("Total:"));
    // Item rows are 0-based, so the totals row is item row LinhaTotal - 1.
    EXPECT_TRUE(m_grade->item(TGradeMensal::LinhaTotal - 1, 0)->font().bold());
    EXPECT_EQ(m_grade->texto(2, Previdencia), QStringLiteral("200,00"));
    EXPECT_EQ(m_grade->texto(1, Dependentes), QStringLiteral("0,00"));
    // 100 from February plus 300 from March.
    EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Rendimento), QStringLiteral("400,00"));
    EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Dependentes), QStringLiteral("212,00"));
}

// Enter stores the row and goes to the next value cell: right, then the next month, then January.
TEST_F(GradeMensal, EnterStoresTheRowAndMovesToTheNextCell) {
    struct Caso {
        int mes, coluna, mesSeguinte, colunaSeguinte;
    };
    // Collects each celulaGravada emission; its first argument is the stored month.
    QSignalSpy gravadas(m_grade, &TGradeMensal::celulaGravada);
    // The three cases are: a move right inside a month, from the last column to the next month's
    // first, and from December's last cell back to January.
    for (const Caso& c : {Caso{1, 1, 1, 2}, Caso{2, 3, 3, 1}, Caso{12, 3, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.mes << "/" << c.coluna);
        m_gravacoes.clear();
        ASSERT_TRUE(m_grade->posicionar(c.mes, c.coluna));
        // The first key replaces the cell's old value rather than appending to it.
        digitar(QStringLiteral("1272"));
        tecla(Qt::Key_Return);
        ASSERT_EQ(m_gravacoes.size(), 1u);
        EXPECT_EQ(m_gravacoes[0].mes, c.mes);
        // The whole month goes to gravarLinha: the other two columns keep their values and the
        // typed one takes its column.
        std::vector<Moeda> esperados(m_modelo[c.mes - 1].begin(), m_modelo[c.mes - 1].end());
        esperados[c.coluna - 1] = 1272.0;
        EXPECT_EQ(m_gravacoes[0].valores, esperados);
        // Shown with "." between thousands and "," before the cents.
        EXPECT_EQ(m_grade->texto(c.mes, c.coluna), QStringLiteral("1.272,00"));
        EXPECT_EQ(celulaAtual(), std::make_pair(c.mesSeguinte, c.colunaSeguinte));
        ASSERT_FALSE(gravadas.isEmpty());
        EXPECT_EQ(gravadas.takeLast().at(0).toInt(), c.mes);
    }
    EXPECT_TRUE(m_dialogos->dialogos().empty());
    // Moving through cells without typing stores nothing.
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Down);
    // Still one: the store from the last loop case, since the log was cleared only inside the
    // loop.
    EXPECT_EQ(m_gravacoes.size(), 1u);
}

// Every way of leaving a cell runs the same step: an unreadable text is refused there, with the focus
// kept in the cell, and a good one is stored before the move.
struct ModoDeSair {
    // nome picks the gesture in sair and names the test instance. destino is the cell expected
    // after a good text leaves January's income.
    const char* nome;
    std::pair<int, int> destino;
};

// Lets gtest print the gesture's name instead of the raw bytes of the struct.
void PrintTo(const ModoDeSair& modo, std::ostream* saida) {
    *saida << modo.nome;
}

class SairDaCelula : public GradeMensal, public ::testing::WithParamInterface<ModoDeSair> {
protected:
    // Any name not listed, here "ConfirmarCelula", calls confirmarCelula directly.
    void sair() {
        const std::string modo = GetParam().nome;
        if (modo == "Enter") {
            tecla(Qt::Key_Return);
        } else if (modo == "Tab") {
            tecla(Qt::Key_Tab);
        } else if (modo == "SetaAbaixo") {
            tecla(Qt::Key_Down);
        } else if (modo == "CliqueNaGrade") {
            // Clicks February's income cell.
            QTest::mouseClick(m_grade->viewport(), Qt::LeftButton, Qt::NoModifier, centro(2, 1));
        } else if (modo == "CliqueForaDaGrade") {
            QTest::mouseClick(m_fora, Qt::LeftButton);
        } else {
            m_grade->confirmarCelula();
        }
    }
};

TEST_P(SairDaCelula, RefusesAnUnreadableTextAndStoresAGoodOne) {
    // Two commas make the text unreadable, though each key passes the filter.
    digitar(QStringLiteral("1.2,3,4"));
    sair();
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, TGradeMensal::ValorInvalido);
    // The refusal keeps both the position and the typed text, so nothing has moved and nothing was
    // stored.
    EXPECT_EQ(celulaAtual(), std::make_pair(1, 1));
    EXPECT_TRUE(focoNaGrade());
    EXPECT_EQ(textoVisivel(), QStringLiteral("1.2,3,4"));
    EXPECT_TRUE(m_gravacoes.empty());
    // The totals row still shows 100 + 300; the refused text never reached the model.
    EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Rendimento), QStringLiteral("400,00"));

    // The refused text is selected: typing replaces it.
    terminarGesto();
    // "." separates thousands and is dropped: 1.234,5 is read as 1234.5.
    digitar(QStringLiteral("1.234,5"));
    sair();
    ASSERT_EQ(m_gravacoes.size(), 1u);
    EXPECT_EQ(m_gravacoes[0].mes, 1);
    // January's other columns were 0, so the whole row is stored with only the income changed.
    EXPECT_EQ(m_gravacoes[0].valores, (std::vector<Moeda>{1234.5, 0.0, 0.0}));
    EXPECT_EQ(m_grade->texto(1, Rendimento), QStringLiteral("1.234,50"));
    EXPECT_EQ(celulaAtual(), GetParam().destino);
    // Still the one error from the first attempt; a good value raises no dialog.
    EXPECT_EQ(m_dialogos->dialogos().size(), 1u);
}

// Enter and Tab move right to (1, 2). Down and a click on February's income go to (2, 1). A click
// outside and confirmarCelula leave the current cell at (1, 1).
INSTANTIATE_TEST_SUITE_P(, SairDaCelula,
                         ::testing::Values(ModoDeSair{"Enter", {1, 2}}, ModoDeSair{"Tab", {1, 2}},
                                           ModoDeSair{"SetaAbaixo", {2, 1}},
                                           ModoDeSair{"CliqueNaGrade", {2, 1}},
                                           ModoDeSair{"CliqueForaDaGrade", {1, 1}},
                                           ModoDeSair{"ConfirmarCelula", {1, 1}}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(GradeMensal, LeavingTheGridForAnotherControlStoresTheCell) {
    digitar(QStringLiteral("5"));
    QTest::mouseClick(m_fora, Qt::LeftButton);
    ASSERT_EQ(m_gravacoes.size(), 1u);
    // The grid lets the focus go once the value is stored, and closes its editor.
    EXPECT_EQ(foco(), m_fora);
    EXPECT_EQ(m_grade->editorAberto(), nullptr);
    EXPECT_EQ(m_grade->texto(1, Rendimento), QStringLiteral("5,00"));
}

// What a typed text becomes when the cell is left: "." separators of thousands dropped, cut to cents,
// empty is 0,00; too many digits is the money fields' own refusal.
struct CasoTexto {
    // mostrado is null on a refused case. erro is null on an accepted one.
    const char* digitado;
    const char* mostrado;
    Moeda guardado;
    const char16_t* erro;
};

void PrintTo(const CasoTexto& caso, std::ostream* saida) {
    *saida << '"' << caso.digitado << '"';
}

class TextoDigitado : public GradeMensal, public ::testing::WithParamInterface<CasoTexto> {};

// Checks a typed text against both what is stored and what the grid shows.
TEST_P(TextoDigitado, BecomesTheAmountShownAndStored) {
    const CasoTexto& caso = GetParam();
    // February's Previdência starts at 200,00, which makes a replaced value easy to see.
    ASSERT_TRUE(m_grade->posicionar(2, Previdencia));
    // Typing replaces the old value (200,00); a backspace leaves an empty cell.
    digitar(QString::fromLatin1(caso.digitado));
    tecla(Qt::Key_Return);
    // On refusal this is the only message; nothing is stored and the cell is kept.
    if (caso.erro != nullptr) {
        ASSERT_EQ(m_dialogos->mensagens(), QStringList{QString::fromUtf16(caso.erro)});
        EXPECT_TRUE(m_gravacoes.empty());
        EXPECT_EQ(celulaAtual(), std::make_pair(2, Previdencia));
        return;
    }
    EXPECT_TRUE(m_dialogos->dialogos().empty());
    ASSERT_EQ(m_gravacoes.size(), 1u);
    // Compared exactly: the value must already be cut to cents when stored.
    EXPECT_EQ(m_gravacoes[0].valores[Previdencia - 1], caso.guardado);
    EXPECT_EQ(m_grade->texto(2, Previdencia), QString::fromLatin1(caso.mostrado));
}

// "1234567,891" is cut, not rounded, to ,89. Eleven integer digits are the most accepted, so the
// twelve-digit "100000000000" is refused. "#" passes the key filter but cannot be read, and a lone
// "," is no amount.
INSTANTIATE_TEST_SUITE_P(
    , TextoDigitado,
    ::testing::Values(CasoTexto{"1\b", "0,00", 0.0, nullptr},
                      CasoTexto{"1234567,891", "1.234.567,89", 1234567.89, nullptr},
                      CasoTexto{"1.234", "1.234,00", 1234.0, nullptr}, CasoTexto{",5", "0,50", 0.5, nullptr},
                      CasoTexto{"12,", "12,00", 12.0, nullptr},
                      CasoTexto{"99999999999,99", "99.999.999.999,99", 99999999999.99, nullptr},
                      CasoTexto{"100000000000", nullptr, 0.0, u"Valor informado excede o tamanho do campo."},
                      CasoTexto{"12#", nullptr, 0.0, u"Valor inválido."},
                      CasoTexto{",", nullptr, 0.0, u"Valor inválido."}));

TEST_F(GradeMensal, PastedTextThatIsNoAmountIsRefused) {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // A digit then a backspace leaves an open, empty editor to paste into.
    digitar(QStringLiteral("1\b"));
    ASSERT_NE(m_grade->editorAberto(), nullptr);
    // A paste does not go through the key filter, so letters reach the editor; they are refused
    // only when the cell is left.
    QTest::keySequence(foco(), QKeySequence::Paste);
    EXPECT_EQ(textoVisivel(), QStringLiteral("abc"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(m_dialogos->mensagens(), QStringList{TGradeMensal::ValorInvalido});
    EXPECT_EQ(celulaAtual(), std::make_pair(1, 1));
    EXPECT_TRUE(m_gravacoes.empty());
}

// The form's check: EErroZorb refuses the value and keeps the cell; EAvisoZorb warns and stores it.
TEST_F(GradeMensal, TheFormsCheckRefusesOrWarns) {
    ASSERT_TRUE(m_grade->posicionar(1, Dependentes));
    // 100 is not a multiple of 106, so the check throws EErroZorb.
    digitar(QStringLiteral("100"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, MultiploDependente);
    EXPECT_EQ(celulaAtual(), std::make_pair(1, Dependentes));
    EXPECT_TRUE(m_gravacoes.empty());
    // Said once per gesture: the command that follows the refused leaving does not say it again.
    EXPECT_FALSE(m_grade->confirmarCelula());
    EXPECT_EQ(m_dialogos->dialogos().size(), 1u);

    terminarGesto();
    // 318 is 3 × 106, so it is accepted. Dependentes is the last column, so Enter goes on to
    // February's income.
    digitar(QStringLiteral("318"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(m_gravacoes.size(), 1u);
    EXPECT_EQ(m_gravacoes[0].valores, (std::vector<Moeda>{0.0, 0.0, 318.0}));
    EXPECT_EQ(celulaAtual(), std::make_pair(2, Rendimento));

    // Above one million, the check only warns: the value is stored and the move still happens.
    digitar(QStringLiteral("2000000"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(m_dialogos->dialogos().size(), 2u);
    EXPECT_EQ(m_dialogos->dialogos()[1].tipo, TipoDialogo::Aviso);
    ASSERT_EQ(m_gravacoes.size(), 2u);
    // February keeps its Previdência 200 and Dependentes 212 next to the new income.
    EXPECT_EQ(m_gravacoes[1].valores, (std::vector<Moeda>{2000000.0, 200.0, 212.0}));
    EXPECT_EQ(celulaAtual(), std::make_pair(2, Previdencia));
}

// The key filter: digits and "," while the cell is shorter than 14 characters; ".", "#" and backspace
// always; nothing else, the minus sign included.
struct CasoTecla {
    const char* antes;
    // '\b' stands for the Backspace key, as in digitar.
    char tecla;
    const char* depois;
};

void PrintTo(const CasoTecla& caso, std::ostream* saida) {
    *saida << '"' << caso.antes << "\" + '"
           << (caso.tecla == '\b' ? std::string("backspace") : std::string(1, caso.tecla)) << "'";
}

class FiltroDeTeclas : public GradeMensal, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(FiltroDeTeclas, TakesOrRefusesTheKey) {
    const CasoTecla& caso = GetParam();
    // antes is typed first, so an editor is open before the key under test, except when antes is
    // empty.
    digitar(QString::fromLatin1(caso.antes));
    digitar(QString(QLatin1Char(caso.tecla)));
    EXPECT_EQ(textoVisivel(), QString::fromLatin1(caso.depois));
}

// January's income is 0, so a dropped first key leaves "0,00" showing.
INSTANTIATE_TEST_SUITE_P(, FiltroDeTeclas,
                         ::testing::Values(
                             // On a selected cell the first key starts editing, or is dropped.
                             CasoTecla{"", '7', "7"}, CasoTecla{"", 'a', "0,00"}, CasoTecla{"", '-', "0,00"},
                             CasoTecla{"", '.', "."}, CasoTecla{"", '#', "#"},
                             // In the editor.
                             CasoTecla{"12", ',', "12,"}, CasoTecla{"12", 'x', "12"},
                             CasoTecla{"12", '-', "12"}, CasoTecla{"12", ' ', "12"},
                             CasoTecla{"12", '+', "12"}, CasoTecla{"12", '\b', "1"},
                             // 13 characters take one more; 14 only ".", "#" and backspace.
                             CasoTecla{"1234567890,12", '3', "1234567890,123"},
                             CasoTecla{"12345678901234", '5', "12345678901234"},
                             CasoTecla{"12345678901234", ',', "12345678901234"},
                             CasoTecla{"12345678901234", '.', "12345678901234."},
                             CasoTecla{"12345678901234", '#', "12345678901234#"},
                             CasoTecla{"12345678901234", '\b', "1234567890123"},
                             // The separators of thousands count as characters.
                             CasoTecla{"1.234.567.890,", '1', "1.234.567.890,"}));

TEST_F(GradeMensal, DeletingARowAsksFirst) {
    // resposta answers the confirmation, mostrado is February's Previdência afterwards, and grava
    // tells whether the row was stored.
    struct Caso {
        BotaoDialogo resposta;
        const char* mostrado;
        bool grava;
    };
    // "No" runs first; after "Yes" the row is already zero and the "No" case would check nothing.
    for (const Caso& c : {Caso{BotaoDialogo::Nao, "200,00", false}, Caso{BotaoDialogo::Sim, "0,00", true}}) {
        SCOPED_TRACE(c.mostrado);
        m_gravacoes.clear();
        ASSERT_TRUE(m_grade->posicionar(2, Previdencia));
        // Queued for the next question the grid asks.
        m_dialogos->responder(c.resposta);
        m_grade->excluirLinha();
        EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Confirmacao);
        EXPECT_EQ(m_dialogos->dialogos().back().mensagem, TGradeMensal::PerguntaExclusao);
        EXPECT_EQ(m_grade->texto(2, Previdencia), QString::fromLatin1(c.mostrado));
        if (c.grava) {
            ASSERT_EQ(m_gravacoes.size(), 1u);
            EXPECT_EQ(m_gravacoes[0].mes, 2);
            // Deleting stores the whole month with all three values at 0.
            EXPECT_EQ(m_gravacoes[0].valores, (std::vector<Moeda>{0.0, 0.0, 0.0}));
            EXPECT_EQ(m_grade->texto(2, Rendimento), QStringLiteral("0,00"));
            // With February cleared, only March's 300 is left in income. The 212 of dependants was
            // February's alone.
            EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Rendimento), QStringLiteral("300,00"));
            EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Dependentes), QStringLiteral("0,00"));
        } else {
            EXPECT_TRUE(m_gravacoes.empty());
            EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Rendimento), QStringLiteral("400,00"));
        }
    }
}

TEST_F(GradeMensal, TotalsRowShowsTheFormsTotalsAfterAStore) {
    // January's income of 1000 with February's 100 and March's 300 makes 1.400,00.
    digitar(QStringLiteral("1000"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Rendimento), QStringLiteral("1.400,00"));
    // The model's total is what the row shows, not a sum of the cells.
    m_modelo[5][Previdencia - 1] = 50.0;
    // Enter moved to January's Previdência. 7 plus February's 200 plus the 50 written into June's
    // model row gives 257.
    digitar(QStringLiteral("7"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(m_grade->texto(TGradeMensal::LinhaTotal, Previdencia), QStringLiteral("257,00"));
}

TEST_F(GradeMensal, TotalsRowAndCaptionsCannotBeEditedOrSelected) {
    // These cells are the value of the totals row, its caption, and May's caption.
    for (const auto& [linha, coluna] : {std::pair{TGradeMensal::LinhaTotal, Rendimento},
                                        std::pair{TGradeMensal::LinhaTotal, 0}, std::pair{5, 0}}) {
        SCOPED_TRACE(testing::Message() << linha << "/" << coluna);
        // A single click and a double click are both tried on each cell.
        QTest::mouseClick(m_grade->viewport(), Qt::LeftButton, Qt::NoModifier, centro(linha, coluna));
        QTest::mouseDClick(m_grade->viewport(), Qt::LeftButton, Qt::NoModifier, centro(linha, coluna));
        EXPECT_EQ(celulaAtual(), std::make_pair(1, 1));
        EXPECT_EQ(m_grade->editorAberto(), nullptr);
        // posicionar refuses these cells and returns false.
        EXPECT_FALSE(m_grade->posicionar(linha, coluna));
        EXPECT_FALSE(m_grade->item(linha - 1, coluna)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable));
    }
    // The keyboard stops at December and at the first value column.
    m_grade->irParaUltimaLinha();
    tecla(Qt::Key_Down);
    tecla(Qt::Key_PageDown);
    tecla(Qt::Key_Left);
    EXPECT_EQ(celulaAtual(), std::make_pair(12, 1));
}

TEST_F(GradeMensal, CommandsMoveAfterTheLeavingStep) {
    ASSERT_TRUE(m_grade->posicionar(5, Previdencia));
    // Row commands keep the current column: Previdência here.
    m_grade->irParaPrimeiraLinha();
    EXPECT_EQ(celulaAtual(), std::make_pair(1, Previdencia));
    m_grade->irParaUltimaLinha();
    EXPECT_EQ(celulaAtual(), std::make_pair(12, Previdencia));
    // Goes to the last value column of December.
    m_grade->irParaUltimaCelula();
    EXPECT_EQ(celulaAtual(), std::make_pair(12, Dependentes));

    // Unreadable text. The command runs the leaving step first, which refuses it, so the command
    // does not move.
    digitar(QStringLiteral("1,2,3"));
    m_grade->irParaPrimeiraLinha();
    EXPECT_EQ(celulaAtual(), std::make_pair(12, Dependentes));
    EXPECT_EQ(m_dialogos->mensagens(), QStringList{TGradeMensal::ValorInvalido});

    // Escape gives the typing up: the cell shows its value again and can be left.
    tecla(Qt::Key_Escape);
    // December's Dependentes is 0 in the model, and Escape puts that value back.
    EXPECT_EQ(textoVisivel(), QStringLiteral("0,00"));
    EXPECT_EQ(m_grade->editorAberto(), nullptr);

    // A value written by the form is typed and left as the user would.
    EXPECT_TRUE(m_grade->definirValor(4, Rendimento, 1234.5678));
    EXPECT_EQ(m_grade->texto(4, Rendimento), QStringLiteral("1.234,56"));
    ASSERT_EQ(m_gravacoes.size(), 1u);
    EXPECT_EQ(m_gravacoes[0].valores[0], 1234.56);
    // 100 fails the multiple-of-106 check, so definirValor returns false and stores nothing. The
    // current cell stays where the value was written.
    EXPECT_FALSE(m_grade->definirValor(4, Dependentes, 100.0));
    EXPECT_EQ(celulaAtual(), std::make_pair(4, Dependentes));
    EXPECT_EQ(m_gravacoes.size(), 1u);
}

// Focus given to the grid from code (a pendência naming a month and a column) puts the user where
// typing starts.
TEST_F(GradeMensal, TypingAfterPositioningFromCodeEditsThatCell) {
    // The focus is taken out of the grid first, so it is posicionar that must bring it back.
    QTest::mouseClick(m_fora, Qt::LeftButton);
    ASSERT_EQ(foco(), m_fora);
    ASSERT_TRUE(m_grade->posicionar(6, Previdencia));
    EXPECT_TRUE(focoNaGrade());
    // Typing goes to June's Previdência, the cell positioned from code.
    digitar(QStringLiteral("42"));
    tecla(Qt::Key_Return);
    ASSERT_EQ(m_gravacoes.size(), 1u);
    EXPECT_EQ(m_gravacoes[0].mes, 6);
    EXPECT_EQ(m_grade->texto(6, Previdencia), QStringLiteral("42,00"));
}

} // namespace
