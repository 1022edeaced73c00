// The calculator: its arithmetic as tables of key sequences (display, tape, indicators), the
// keyboard's characters, the window over it (keys, decimal modes, one window at a time, what outlives
// it), the drag of the display's text and its drop into a monthly grid, and the main window's
// command.
#include "AmbienteFicha.h"
#include "AmbienteJanela.h"

#include "model/FichaRendPF.h"
#include "ui/calculadora/MotorCalculadora.h"
#include "ui/calculadora/TfrmCalculadora.h"
#include "ui/calculadora/TransporteCalculadora.h"
#include "ui/fichas/RegistroFormularios.h"
#include "ui/formularios/TfmRendPF.h"
#include "ui/principal/TFMPrincipal.h"
#include "util/QStringGTest.h"

#include <QAction>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using Tecla = MotorCalculadora::Tecla;
using Casas = MotorCalculadora::Casas;
using Falha = MotorCalculadora::Falha;
using Operacao = MotorCalculadora::Operacao;

namespace {

// Keys written as their buttons' captions, separated by blanks: "2 + 3 x 4 =", "AC", "+/--", "M--".
std::vector<Tecla> teclas(const char* sequencia) {
    // Each blank-separated caption is matched against every key's caption, from index 0 up to
    // QuantidadeTeclas, and the first match is appended. An empty sequence gives an empty vector,
    // which the display test's first case relies on.
    std::vector<Tecla> lista;
    // SkipEmptyParts drops the empty pieces that doubled, leading or trailing blanks would
    // otherwise produce, so they never become failed lookups.
    for (const QString& legenda : QString::fromUtf8(sequencia).split(u' ', Qt::SkipEmptyParts)) {
        bool achou = false;
        for (int i = 0; i < MotorCalculadora::QuantidadeTeclas; ++i) {
            if (MotorCalculadora::legenda(static_cast<Tecla>(i)) == legenda) {
                lista.push_back(static_cast<Tecla>(i));
                achou = true;
                // Stops at the first key whose caption matches, so one caption yields exactly one
                // key.
                break;
            }
        }
        // An unknown caption fails the test but does not stop it: that key is left out and the
        // rest of the sequence still runs.
        EXPECT_TRUE(achou) << "no key " << legenda.toStdString();
    }
    return lista;
}

// The tape lines the keys wrote.
QStringList pressionar(MotorCalculadora& calculadora, const char* sequencia) {
    // Presses the keys in order and joins the lines each press returns. Keys that write nothing,
    // such as digits while typing, add nothing to the tape.
    QStringList fita;
    for (const Tecla t : teclas(sequencia)) {
        fita += calculadora.pressionar(t);
    }
    return fita;
}

// Turns UTF-8 literals into a QStringList, so expected tapes can be written as plain C strings. An
// empty vector gives an empty list.
QStringList lista(const std::vector<const char*>& linhas) {
    QStringList l;
    for (const char* linha : linhas) {
        l << QString::fromUtf8(linha);
    }
    return l;
}

// ---------------------------------------------------------------------------------------------
// The arithmetic

struct CasoTeclas {
    // Becomes the test's name suffix through the name generator below, so it must be unique and
    // made only of letters, digits and underscores.
    const char* nome;
    // Key captions in the form teclas() parses, pressed in order on a fresh engine.
    const char* teclas;
    // Decimal mode set before the first key, so every tape line and the display are formatted in
    // it.
    Casas casas;
    // The display, without its alignment.
    const char* visor;
    // Every tape line the keys are expected to write, in order. An empty list means nothing was
    // written.
    std::vector<const char*> fita;
    // The pending operation's caption after the last key, or empty when no operation is pending.
    const char* indicador = "";
    // Whether the memory still holds a value after the last key.
    bool memoria = false;
};

// Lets GoogleTest print a failing case as its name and keys instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoTeclas& c) {
    return os << c.nome << ": " << c.teclas;
}

const std::vector<CasoTeclas> kCasosTeclas = {
    // Entry
    {"OnzeDigitosSemVirgulaGuardamDez", "1 2 3 4 5 6 7 8 9 0 1", Casas::Livre, "1.234.567.890", {}},
    {"QuatorzeCaracteresComVirgula", "1 2 3 4 5 6 7 8 9 0 , 1 2 3 4", Casas::Duas, "1.234.567.890,123", {}},
    {"SegundaVirgulaIgnorada", "1 , 5 , 2", Casas::Livre, "1,52", {}},
    {"VirgulaAposDezDigitos", "1 2 3 4 5 6 7 8 9 0 , 5", Casas::Livre, "1.234.567.890,5", {}},
    {"ZeroAEsquerdaSubstituido", "0 0 7", Casas::Livre, "7", {}},
    {"DigitadoMostraTodasAsCasasDigitadas", "1 , 5 0 0", Casas::Duas, "1,500", {}},
    {"VirgulaAposOperacaoComecaZeroVirgula", "5 + ,", Casas::Livre, "0,", {"5+"}, "+"},
    {"DigitoAposResultadoComecaNovaEntrada", "2 + 3 = 7", Casas::Livre, "7", {"2+", "3 ", "5="}},
    // Operations and their tape
    {"CadeiaCompletaAOperacaoPendente",
     "2 + 3 x 4 =",
     Casas::Livre,
     "20",
     {"2+", "3+", "5=", "5x", "4 ", "20="}},
    {"OperacaoPendenteMostraOIndicador", "2 + 3 x", Casas::Livre, "5", {"2+", "3+", "5=", "5x"}, "x"},
    {"SubtracaoNaFita", "9 -- 4 =", Casas::Livre, "5", {"9--", "4 ", "5="}},
    {"OutraOperacaoEmSeguidaSubstitui", "5 + x 2 =", Casas::Livre, "10", {"5+", "5x", "2 ", "10="}},
    {"IgualSemOperacaoNadaEscreve", "4 =", Casas::Livre, "4", {}},
    {"FitaNoModoDeDuasCasas", "2 + 3 =", Casas::Duas, "5,00", {"2,00+", "3,00 ", "5,00="}},
    {"NegativoGuardaTodosOsDigitos",
     "0 -- 9 9 9 9 9 9 9 9 9 9 , 9 9 =",
     Casas::Duas,
     "-9.999.999.999,99",
     {"0,00--", "9.999.999.999,99 ", "-9.999.999.999,99="}},
    // Failures
    {"DivisaoPorZero", "1 / 0 =", Casas::Livre, "Erro/0", {"1/", "0 ", "** Erro **"}},
    {"DepoisDoErroRecomeca",
     "1 / 0 = 5 + 2 =",
     Casas::Livre,
     "7",
     {"1/", "0 ", "** Erro **", "5+", "2 ", "7="}},
    {"OperacaoDepoisDoErroPartedeZero",
     "1 / 0 = +",
     Casas::Livre,
     "0",
     {"1/", "0 ", "** Erro **", "0+"},
     "+"},
    {"MaisDeDezDigitosInteiros",
     "9 9 9 9 9 9 9 9 9 9 + 1 =",
     Casas::Livre,
     "Erro",
     {"9.999.999.999+", "1 ", "** Erro **"}},
    // Decimal modes: nine decimals at most, rounded, then cut to twelve digits and to the mode.
    {"DuasCasasCortadas", "2 / 3 =", Casas::Duas, "0,66", {"2,00/", "3,00 ", "0,66="}},
    {"QuatroCasasCortadas", "2 / 3 =", Casas::Quatro, "0,6666", {"2,0000/", "3,0000 ", "0,6666="}},
    {"LivreComNoveCasas", "2 / 3 =", Casas::Livre, "0,666666667", {"2/", "3 ", "0,666666667="}},
    {"LivreCortadoADozeDigitos",
     "1 2 3 4 5 6 7 / 3 =",
     Casas::Livre,
     "411.522,333333",
     {"1.234.567/", "3 ", "411.522,333333="}},
    {"LivreSemZerosAFinal", "1 , 5 0 + 1 , 2 5 =", Casas::Livre, "2,75", {"1,5+", "1,25 ", "2,75="}},
    {"QuatroCasasNaoPassamDeDozeDigitos", "9 9 9 9 9 9 9 9 9 9 =", Casas::Quatro, "9.999.999.999,00", {}},
    {"SomaSemRestoDeArredondamento", ", 1 + , 2 =", Casas::Livre, "0,3", {"0,1+", "0,2 ", "0,3="}},
    // AC and CE
    {"ACLimpaEMostraZero", "5 + 3 AC", Casas::Duas, "0", {"5,00+", "0C"}},
    {"ACUmaVezGuardaAMemoria", "5 M+ AC", Casas::Livre, "0", {"0C"}, "", true},
    {"ACDuasVezesLimpaAMemoria", "5 M+ AC AC", Casas::Livre, "0", {"0C", "0C"}},
    {"ACDepoisDoErroGuardaAMemoria",
     "5 M+ 1 / 0 = AC",
     Casas::Livre,
     "0",
     {"1/", "0 ", "** Erro **", "0C"},
     "",
     true},
    {"CEApagaOUltimoDigito", "1 2 3 CE", Casas::Livre, "12", {}},
    {"CEApagaAVirgula", "1 , CE 5", Casas::Livre, "15", {}},
    {"CELogoAposOperacaoCancelaA", "5 + CE 3 =", Casas::Livre, "3", {"5+"}},
    {"CELogoAposResultadoFazAC", "5 M+ 2 + 3 = CE", Casas::Livre, "0", {"2+", "3 ", "5=", "0C"}, "", true},
    // Sign and memory
    {"TrocaDeSinal", "5 +/--", Casas::Livre, "-5", {"-5="}},
    {"TrocaDeSinalComoSegundoOperando", "2 + 5 +/-- =", Casas::Livre, "-3", {"2+", "-5=", "-5 ", "-3="}},
    {"MemoriaSomaERecupera",
     "5 M+ 3 M+ AC 2 + MR =",
     Casas::Livre,
     "10",
     {"0C", "2+", "8M", "8 ", "10="},
     "",
     true},
    {"MemoriaSubtrai", "5 M-- AC MR", Casas::Livre, "-5", {"0C", "-5M"}, "", true},
    {"MRComOMesmoValorLimpaAMemoria", "5 M+ MR", Casas::Livre, "5", {"5M"}},
    {"MCLimpaAMemoria", "5 M+ MC", Casas::Livre, "5", {}},
    {"DigitoAposMemoriaComecaNovaEntrada", "5 M+ 3", Casas::Livre, "3", {}, "", true},
};

// Empty fixture: each run takes one CasoTeclas as its parameter.
class CalculadoraTeclas : public ::testing::TestWithParam<CasoTeclas> {};

// Each case starts from a fresh engine, so no display, tape or memory carries between cases.
TEST_P(CalculadoraTeclas, VisorFitaEIndicadores) {
    const CasoTeclas& caso = GetParam();
    MotorCalculadora calculadora;
    calculadora.definirCasas(caso.casas);
    const QStringList fita = pressionar(calculadora, caso.teclas);
    // The padding is trimmed here because the right alignment is checked separately in
    // CalculadoraVisor.
    EXPECT_EQ(calculadora.visor().trimmed(), QString::fromUtf8(caso.visor));
    EXPECT_EQ(fita, lista(caso.fita));
    EXPECT_EQ(calculadora.indicadorOperacao(), QString::fromUtf8(caso.indicador));
    EXPECT_EQ(calculadora.memoriaOcupada(), caso.memoria);
}

// The case's nome is used as the generated test name instead of an index, so a failure names its
// case.
INSTANTIATE_TEST_SUITE_P(Calculadora, CalculadoraTeclas, ::testing::ValuesIn(kCasosTeclas),
                         [](const ::testing::TestParamInfo<CasoTeclas>& i) {
                             return std::string(i.param.nome);
                         });

// The display right-aligned in 12 positions and one more per point or comma; the failures' texts.
TEST(CalculadoraVisor, AlinhadoADireitaComOsTextosDeErro) {
    const struct {
        const char* teclas;
        Casas casas;
        const char* visor;
        bool negativo;
    } casos[] = {
        {"", Casas::Duas, "           0", false},
        {"5 + 3 AC", Casas::Livre, "           0", false},
        {"1 / 0 =", Casas::Livre, "      Erro/0", false},
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 =", Casas::Duas, "        Erro", false},
        {"1 2 3 4 5 6 7", Casas::Livre, "     1.234.567", false},
        {"1 5 +/--", Casas::Duas, "       -15,00", true},
        {"0 -- 9 9 9 9 9 9 9 9 9 9 , 9 9 =", Casas::Duas, "-9.999.999.999,99", true},
        {"1 , 5", Casas::Quatro, "          1,5", false},
    };
    for (const auto& c : casos) {
        MotorCalculadora calculadora;
        calculadora.definirCasas(c.casas);
        // The tape is discarded here; only the aligned display and the sign flag are checked.
        pressionar(calculadora, c.teclas);
        EXPECT_EQ(calculadora.visor(), QString::fromUtf8(c.visor)) << c.teclas;
        EXPECT_EQ(calculadora.negativo(), c.negativo) << c.teclas;
    }
}

// Overflow and underflow cannot come from ten-digit operands; the operation itself tells them.
TEST(CalculadoraVisor, FalhasDaOperacao) {
    // The largest finite long double; doubling it, or adding it to itself, cannot be represented.
    constexpr long double maior = std::numeric_limits<long double>::max();
    // The smallest positive normal long double. Dividing it by 1e10, or squaring it, falls below
    // that, which is reported as Subfluxo.
    constexpr long double menor = std::numeric_limits<long double>::min();
    const struct {
        long double a;
        Operacao op;
        long double b;
        Falha falha;
    } casos[] = {
        {1, Operacao::Dividir, 0, Falha::DivisaoPorZero},
        {maior, Operacao::Multiplicar, 2, Falha::Estouro},
        {maior, Operacao::Somar, maior, Falha::Estouro},
        {menor, Operacao::Dividir, 1e10L, Falha::Subfluxo},
        {menor, Operacao::Multiplicar, menor, Falha::Subfluxo},
        {std::numeric_limits<long double>::quiet_NaN(), Operacao::Somar, 1, Falha::Outra},
        {7, Operacao::Subtrair, 9, Falha::Nenhuma},
    };
    for (const auto& c : casos) {
        // Operacao has no printer, so on failure the operation is shown by its integer value.
        EXPECT_EQ(MotorCalculadora::operar(c.a, c.op, c.b).falha, c.falha) << static_cast<int>(c.op);
    }
    // A call with no failure still returns its value: 7 - 9 gives -2.
    EXPECT_EQ(MotorCalculadora::operar(7, Operacao::Subtrair, 9).valor, -2);
    // 1e10 has eleven integer digits, one more than the display keeps, so formatar gives no text
    // at all.
    EXPECT_FALSE(MotorCalculadora::formatar(1e10L, Casas::Livre).has_value());
    // value_or makes a missing text fail the comparison instead of throwing from the optional.
    EXPECT_EQ(MotorCalculadora::formatar(9999999999.99L, Casas::Livre).value_or(QString()),
              QStringLiteral("9.999.999.999,99"));
}

// The keyboard's characters, with the "M" that waits for the memory key.
TEST(CalculadoraTeclado, CaracteresDoTeclado) {
    // traduzir keeps state between characters. "M" yields no key and waits: then "+", "-", "C"/"c"
    // or "R" give the memory keys. Also, "." is a second comma, "\r" is equals, "\b" is CE,
    // "C"/"c" are AC and "s" changes the sign. "x", "q" and blank map to nothing, even though x is
    // the multiply button's caption.
    const struct {
        const char* caracteres;
        std::vector<Tecla> teclas;
    } casos[] = {
        {"0123456789",
         {Tecla::Zero, Tecla::Um, Tecla::Dois, Tecla::Tres, Tecla::Quatro, Tecla::Cinco, Tecla::Seis,
          Tecla::Sete, Tecla::Oito, Tecla::Nove}},
        {",.", {Tecla::Virgula, Tecla::Virgula}},
        {"+-*/", {Tecla::Somar, Tecla::Subtrair, Tecla::Multiplicar, Tecla::Dividir}},
        {"=\r\b", {Tecla::Igual, Tecla::Igual, Tecla::CE}},
        {"Ccs", {Tecla::AC, Tecla::AC, Tecla::TrocarSinal}},
        {"M+M-mcMR", {Tecla::MMais, Tecla::MMenos, Tecla::MC, Tecla::MR}},
        // After "M" any other key is itself.
        {"M5MC", {Tecla::Cinco, Tecla::MC}},
        {"xq ", {}},
    };
    for (const auto& c : casos) {
        // A new engine for each case, so an "M" left pending at the end of one case cannot change
        // the next.
        MotorCalculadora calculadora;
        std::vector<Tecla> obtidas;
        for (const char ch : std::string(c.caracteres)) {
            // An empty result means no key: either the character is unknown or it is the "M"
            // prefix still waiting.
            if (const auto t = calculadora.traduzir(QChar::fromLatin1(ch))) {
                obtidas.push_back(*t);
            }
        }
        EXPECT_EQ(obtidas, c.teclas) << c.caracteres;
    }
}

// ---------------------------------------------------------------------------------------------
// The window

class CalculadoraJanela : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine behind motor() outlives the windows, so it is reset here so that no earlier
        // test's value, operation or memory leaks in.
        TfrmCalculadora::motor() = MotorCalculadora();
        // Owner widget for the calculator; it is shown so the calculator can be exposed on screen.
        m_dono = std::make_unique<QWidget>();
        m_dono->resize(400, 300);
        m_dono->show();
    }
    void TearDown() override {
        // Closes any calculator a test left open, including one left by an ASSERT that ended the
        // test early.
        if (TfrmCalculadora* aberta = TfrmCalculadora::aberta()) {
            aberta->close();
        }
        m_dono.reset();
        // Closing defers the window's deletion (the destruction test shows this), so posted
        // deletions are run now, before the next test opens a calculator.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Resets the shared engine again, since the closed window left its state there.
        TfrmCalculadora::motor() = MotorCalculadora();
    }

    TfrmCalculadora* abrir() {
        // exibir returns the open calculator or creates one. The exposure wait lets mouse and key
        // events reach it.
        TfrmCalculadora* janela = TfrmCalculadora::exibir(m_dono.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela));
        return janela;
    }
    static QStringList fita(const TfrmCalculadora* janela) {
        const QString texto = janela->mmFita->toPlainText();
        // Splitting an empty text would give one empty line, so an empty tape becomes an empty
        // list instead.
        return texto.isEmpty() ? QStringList() : texto.split(u'\n');
    }
    static void clicar(TfrmCalculadora* janela, const char* sequencia) {
        for (const Tecla t : teclas(sequencia)) {
            // Clicks go through each key's button, so this exercises the window's wiring rather
            // than the engine alone.
            QTest::mouseClick(janela->botao(t), Qt::LeftButton);
        }
    }

    std::unique_ptr<QWidget> m_dono;
};

TEST_F(CalculadoraJanela, TecladoDigitaOperaEUsaAMemoria) {
    TfrmCalculadora* janela = abrir();
    // The default mode is two decimals, so "12+3" then Return shows 15,00, padded to 13 positions.
    QTest::keyClicks(janela, QStringLiteral("12+3"));
    EXPECT_EQ(janela->lbOperacao->text(), QStringLiteral("+"));
    QTest::keyClick(janela, Qt::Key_Return);
    EXPECT_EQ(janela->lbVisor->text(), QStringLiteral("        15,00"));
    EXPECT_EQ(janela->lbOperacao->text(), QString());
    EXPECT_EQ(fita(janela), lista({"12,00+", "3,00 ", "15,00="}));

    // "M" then "+": the memory key, not the addition.
    QTest::keyClicks(janela, QStringLiteral("M+"));
    EXPECT_EQ(janela->lbMemoria->text(), QStringLiteral("M"));
    EXPECT_EQ(janela->lbOperacao->text(), QString());

    // Backspace takes the last digit back; "S" changes the sign, in red.
    QTest::keyClicks(janela, QStringLiteral("78"));
    QTest::keyClick(janela, Qt::Key_Backspace);
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("7"));
    // Changing the sign turns the typed 7 into a result: it is reformatted to the mode as -7,00
    // and writes "-7,00=" to the tape.
    QTest::keyClicks(janela, QStringLiteral("s"));
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("-7,00"));
    EXPECT_EQ(janela->lbVisor->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(fita(janela).last(), QStringLiteral("-7,00="));

    // "C" twice: everything clear, the memory too.
    QTest::keyClicks(janela, QStringLiteral("c"));
    EXPECT_EQ(janela->lbVisor->text(), QStringLiteral("           0"));
    EXPECT_NE(janela->lbVisor->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(janela->lbMemoria->text(), QStringLiteral("M"));
    QTest::keyClicks(janela, QStringLiteral("C"));
    EXPECT_EQ(janela->lbMemoria->text(), QString());
    // Only the last two tape lines are compared, because the earlier lines come from the steps
    // above.
    EXPECT_EQ(fita(janela).mid(fita(janela).size() - 2), lista({"0C", "0C"}));
}

TEST_F(CalculadoraJanela, BotoesEModosDeCasasDecimais) {
    TfrmCalculadora* janela = abrir();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Calculadora"));
    // Captions in key index order: the loop below requires botao(i) to carry the caption at
    // position i.
    const QStringList legendas = lista({"0", "1",  "2", "3", "4",  "5",  "6",    "7",  "8",  "9",   ",", "/",
                                        "x", "--", "+", "=", "AC", "CE", "+/--", "MC", "MR", "M--", "M+"});
    for (int i = 0; i < MotorCalculadora::QuantidadeTeclas; ++i) {
        EXPECT_EQ(janela->botao(static_cast<Tecla>(i))->text(), legendas.at(i));
    }
    EXPECT_EQ(janela->btTransportar->text(), QStringLiteral("&Transportar"));
    EXPECT_EQ(janela->rbDuasCasas->text(), QStringLiteral("0,00"));
    EXPECT_EQ(janela->rbQuatroCasas->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(janela->rbLivre->text(), QStringLiteral("&Livre"));
    EXPECT_TRUE(janela->rbDuasCasas->isChecked());

    // The division by zero leaves an error that the next digit clears, so "2 / 3 =" starts from
    // nothing.
    clicar(janela, "1 /");
    EXPECT_EQ(janela->lbOperacao->text(), QStringLiteral("/"));
    clicar(janela, "0 =");
    EXPECT_EQ(janela->lbVisor->text(), QStringLiteral("      Erro/0"));
    EXPECT_EQ(fita(janela).last(), QStringLiteral("** Erro **"));

    clicar(janela, "2 / 3 =");
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("0,66"));
    // The result is kept at nine decimals and the mode only cuts the shown text. That is why 0,66
    // can become 0,6666 and then 0,666666667.
    QTest::mouseClick(janela->rbQuatroCasas, Qt::LeftButton);
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("0,6666"));
    QTest::mouseClick(janela->rbLivre, Qt::LeftButton);
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("0,666666667"));
    // While typing, the decimals typed stay whatever the mode.
    clicar(janela, "1 , 5 0");
    QTest::mouseClick(janela->rbDuasCasas, Qt::LeftButton);
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("1,50"));
    QTest::mouseClick(janela->rbLivre, Qt::LeftButton);
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("1,50"));
}

// One window at a time; closing destroys it; the value, the pending operation and the memory stay
// with the calculator, the tape goes with the window.
TEST_F(CalculadoraJanela, UmaJanelaDestruidaAoFecharGuardandoValorOperacaoEMemoria) {
    TfrmCalculadora* janela = abrir();
    // The calculator is a top-level, non-modal window even though it is owned by m_dono.
    EXPECT_EQ(janela->parentWidget(), m_dono.get());
    EXPECT_TRUE(janela->isWindow());
    EXPECT_EQ(janela->windowModality(), Qt::NonModal);
    // A second exibir returns the same window instead of opening another.
    EXPECT_EQ(TfrmCalculadora::exibir(m_dono.get()), janela);
    // This leaves 8 in memory, 4 on the display and a multiplication pending, all held by the
    // shared engine.
    clicar(janela, "8 M+ 4 x");
    EXPECT_FALSE(fita(janela).isEmpty());

    // The QPointer becomes null once the window is actually deleted, which only happens after the
    // posted deletion runs.
    QPointer<TfrmCalculadora> fechada = janela;
    janela->close();
    // Already no open calculator right after close, even though the object still exists.
    EXPECT_EQ(TfrmCalculadora::aberta(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fechada.isNull());

    // The new window's tape is empty, but it shows 4,00 with x pending and M set. "2 =" then
    // finishes 4 x 2 = 8.
    janela = abrir();
    EXPECT_NE(janela, nullptr);
    EXPECT_TRUE(fita(janela).isEmpty());
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("4,00"));
    EXPECT_EQ(janela->lbOperacao->text(), QStringLiteral("x"));
    EXPECT_EQ(janela->lbMemoria->text(), QStringLiteral("M"));
    clicar(janela, "2 =");
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("8,00"));
    EXPECT_EQ(fita(janela), lista({"2,00 ", "8,00="}));
}

// Asked for from a modal window, an open calculator passes to it: the modal window would block it
// otherwise.
TEST_F(CalculadoraJanela, PedidaPorUmaJanelaModalPassaAEla) {
    TfrmCalculadora* janela = abrir();
    clicar(janela, "7");
    QDialog modal(m_dono.get());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    // exibir called with the modal dialog returns the existing window, now parented to the dialog
    // so the modality does not block it. It stays visible and keeps its 7.
    EXPECT_EQ(TfrmCalculadora::exibir(&modal), janela);
    EXPECT_EQ(janela->parentWidget(), &modal);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->textoVisor(), QStringLiteral("7"));
}

// "&Transportar" and a press on the display drag the display's text, as the calculator's own drag.
TEST_F(CalculadoraJanela, TransportarArrastaOTextoDoVisor) {
    TfrmCalculadora* janela = abrir();
    clicar(janela, "1 2 3 4 , 5");
    QSignalSpy arrastes(janela, &TfrmCalculadora::transporteIniciado);
    QTest::mouseClick(janela->btTransportar, Qt::LeftButton);
    // A press and release on the display with no movement still starts a drag.
    QTest::mousePress(janela->lbVisor, Qt::LeftButton);
    QTest::mouseRelease(janela->lbVisor, Qt::LeftButton);
    // One drag from the button and one from the display, each carrying the trimmed display text.
    ASSERT_EQ(arrastes.size(), 2);
    EXPECT_EQ(arrastes.at(0).at(0).toString(), QStringLiteral("1.234,5"));
    EXPECT_EQ(arrastes.at(1).at(0).toString(), QStringLiteral("1.234,5"));

    const auto dados = TransporteCalculadora::dados(QStringLiteral("1.234,5"));
    EXPECT_EQ(TransporteCalculadora::texto(dados.get()), QStringLiteral("1.234,5"));
    // The data also carries plain text, which targets other than the calculator can read.
    EXPECT_EQ(dados->text(), QStringLiteral("1.234,5"));
    QMimeData alheio;
    alheio.setText(QStringLiteral("99"));
    // Plain text alone is not enough: texto only recognizes data built by
    // TransporteCalculadora::dados.
    EXPECT_EQ(TransporteCalculadora::texto(&alheio), QString());
}

// ---------------------------------------------------------------------------------------------
// The drop into a grid

class CalculadoraTransporte : public AmbienteFicha {
protected:
    static QPoint centro(TGradeMensal* grade, int linha, int coluna) {
        // Rows are 1-based months, so row 1 is model row 0. The column is used as is.
        return grade->visualRect(grade->model()->index(linha - 1, coluna)).center();
    }
    // Whether the grid takes the drag brought over the centre of the cell (row 1 is January, the
    // row after the months the totals; column 0 the months' captions).
    static bool aceitaEm(TGradeMensal* grade, int linha, int coluna, const QMimeData& dados) {
        // Enter and then move, as a real drag would send them. The cell is accepted only if both
        // events are.
        const QPoint ponto = centro(grade, linha, coluna);
        QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade->viewport(), &entrada);
        if (!entrada.isAccepted()) {
            return false;
        }
        QDragMoveEvent movimento(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade->viewport(), &movimento);
        return movimento.isAccepted();
    }
    // The drag brought over the cell and dropped there; whether the drop was taken.
    static bool soltar(TGradeMensal* grade, int linha, int coluna, const QMimeData& dados) {
        // The acceptance result is ignored: the enter and move only prepare the grid for the drop,
        // just as a real drag would.
        aceitaEm(grade, linha, coluna, dados);
        QDropEvent soltura(centro(grade, linha, coluna), Qt::CopyAction, &dados, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(grade->viewport(), &soltura);
        // The cell is written once the drop is over.
        QApplication::processEvents();
        // Acceptance says the drop was taken, not that the value was stored. A refused value still
        // returns true, as the negative case shows.
        return soltura.isAccepted();
    }
    // The saved month's attribute.
    QString valorSalvo(int mes, const char* atributoMes) const {
        // Reads the saved document and returns the attribute of the first RendsPF child whose Mes
        // matches.
        const auto doc = lerDEC();
        for (pugi::xml_node n = elemento(doc, "RendsPF").first_child(); n; n = n.next_sibling()) {
            if (atributo(n, "Mes") == QString::number(mes)) {
                return atributo(n, atributoMes);
            }
        }
        // This marker tells a missing month apart from a month whose attribute is empty.
        return QStringLiteral("<sem mês>");
    }
};

TEST_F(CalculadoraTransporte, SoltarNaGradeMensalGravaACelulaESelecionaA) {
    auto form = ativar<TfmRendPF>();
    TGradeMensal* grade = form->grade();
    const auto dados = TransporteCalculadora::dados(QStringLiteral("1.234,56"));

    // Typed cells take it; the months' captions and the totals do not; nor does text from elsewhere.
    EXPECT_TRUE(aceitaEm(grade, 3, 1, *dados));
    EXPECT_FALSE(aceitaEm(grade, 3, 0, *dados));
    EXPECT_FALSE(aceitaEm(grade, TGradeMensal::LinhaTotal, 1, *dados));
    QMimeData alheio;
    alheio.setText(QStringLiteral("1.234,56"));
    EXPECT_FALSE(aceitaEm(grade, 3, 1, alheio));
    EXPECT_FALSE(soltar(grade, 3, 1, alheio));
    // A refused drop leaves the totals row untouched at 0,00.
    EXPECT_FALSE(soltar(grade, TGradeMensal::LinhaTotal, 1, *dados));
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 1), QStringLiteral("0,00"));

    // The drop stores the cell as typing it would: the entity, the totals, the cell selected.
    EXPECT_TRUE(soltar(grade, 3, 1, *dados));
    EXPECT_EQ(grade->texto(3, 1), QStringLiteral("1.234,56"));
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 1), QStringLiteral("1.234,56"));
    EXPECT_EQ(grade->mesAtual(), 3);
    EXPECT_EQ(grade->colunaAtual(), 1);
    // The saved value has no thousands points, unlike the grid's text.
    EXPECT_EQ(valorSalvo(3, "RendPF"), QStringLiteral("1234,56"));

    // Another cell: the total follows.
    EXPECT_TRUE(soltar(grade, 5, 1, *TransporteCalculadora::dados(QStringLiteral("0,333333333"))));
    EXPECT_EQ(grade->texto(5, 1), QStringLiteral("0,33"));
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 1), QStringLiteral("1.234,89"));
    EXPECT_TRUE(mensagens().isEmpty());

    // What the cell refuses typed, it refuses dropped.
    EXPECT_TRUE(soltar(grade, 6, 1, *TransporteCalculadora::dados(QStringLiteral("-5,00"))));
    EXPECT_EQ(mensagens(), QStringList{TGradeMensal::ValorInvalido});
    EXPECT_EQ(grade->mesAtual(), 6);
    EXPECT_EQ(grade->texto(TGradeMensal::LinhaTotal, 1), QStringLiteral("1.234,89"));
}

// ---------------------------------------------------------------------------------------------
// The main window's command

class CalculadoraPrincipal : public AmbienteJanela {
protected:
    void TearDown() override {
        // Closes a calculator left open by an ASSERT, flushes its deletion and resets the shared
        // engine, all before the base teardown runs.
        if (TfrmCalculadora* aberta = TfrmCalculadora::aberta()) {
            aberta->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TfrmCalculadora::motor() = MotorCalculadora();
        AmbienteJanela::TearDown();
    }
};

TEST_F(CalculadoraPrincipal, ComandoMostraACalculadoraDaJanela) {
    RegistroFormularios registro;
    TFMPrincipal janela(&registro);
    // The command is looked up by its object name. A missing command ends the test before it can
    // be triggered.
    QAction* comando = janela.acao(QStringLiteral("miCalculadora"));
    ASSERT_NE(comando, nullptr);
    EXPECT_TRUE(comando->isEnabled());
    comando->trigger();
    TfrmCalculadora* calculadora = TfrmCalculadora::aberta();
    ASSERT_NE(calculadora, nullptr);
    // Triggering opens the calculator owned by the main window. A second trigger returns the same
    // window.
    EXPECT_EQ(calculadora->parentWidget(), &janela);
    EXPECT_TRUE(calculadora->isVisible());
    comando->trigger();
    EXPECT_EQ(TfrmCalculadora::aberta(), calculadora);
    calculadora->close();
}

} // namespace
