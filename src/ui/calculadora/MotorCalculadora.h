#pragma once
// The arithmetic and the state of the calculator, without any window: it takes key presses (the
// calculator's buttons, or characters typed on the keyboard) and gives the display text, the
// indicators and, for each key, the lines it adds to the tape.
//
// Entry: digits append to the entry, at most 10 characters without a comma and 14 with one; a
// second comma, or one typed when the entry holds 11 characters or more, is ignored. After a result,
// an operation, a memory key or an error the next digit starts a new entry (a comma starts "0,").
//
// Operations: an operation key first completes the pending one (tape: the display text with the
// pending sign, then the result with "="), then keeps the display value as the first operand with
// the new operation (tape: the display text with the new sign). "=" completes the pending operation
// the same way, its first line ending in a blank. A failure shows its text in the display, writes
// "** Erro **" and the next key starts afresh.
//
// Display: the value with points of thousands and a comma, nine decimals at most, cut so that the
// integer and decimal digits are 12 at most; while typing every typed decimal is shown, otherwise
// the decimal mode keeps two, four or the significant ones. Right-aligned in 12 positions plus one
// per point or comma; a value with more than 10 integer digits cannot be shown and is an error.
//
// The calculator keeps its value, its pending operation, its memory and its decimal mode; the tape
// is the window's.

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class MotorCalculadora {
public:
    enum class Tecla {
        Zero,
        Um,
        Dois,
        Tres,
        Quatro,
        Cinco,
        Seis,
        Sete,
        Oito,
        Nove,
        Virgula,
        Dividir,
        Multiplicar,
        Subtrair,
        Somar,
        Igual,
        AC,
        CE,
        TrocarSinal,
        MC,
        MR,
        MMenos,
        MMais,
    };
    static constexpr int QuantidadeTeclas = static_cast<int>(Tecla::MMais) + 1;

    enum class Operacao { Nenhuma, Somar, Subtrair, Multiplicar, Dividir };
    // The decimal modes: "0,00", "0,0000" and "&Livre".
    enum class Casas { Duas, Quatro, Livre };
    enum class Falha { Nenhuma, DivisaoPorZero, Estouro, Subfluxo, Outra };

    // The display's positions for digits (points and commas take one more each).
    static constexpr int Posicoes = 12;
    static constexpr int MaximoInteiros = 10;
    static constexpr int MaximoEntrada = 10;
    static constexpr int MaximoEntradaComVirgula = 14;

    static inline const QString VisorDivisaoPorZero = QStringLiteral("      Erro/0");
    static inline const QString VisorEstouro = QStringLiteral("    Overflow");
    static inline const QString VisorSubfluxo = QStringLiteral("   Underflow");
    static inline const QString VisorErro = QStringLiteral("        Erro");
    static inline const QString LinhaErro = QStringLiteral("** Erro **");
    static inline const QString LinhaLimpeza = QStringLiteral("0C");

    // The caption of a key's button.
    static QString legenda(Tecla tecla);
    // The sign of an operation, as its indicator and the tape show it ("" for none).
    static QString sinal(Operacao operacao);

    // One key: the lines it adds to the tape, in order.
    QStringList pressionar(Tecla tecla);
    // A character typed on the keyboard: digits; "," or "." for the comma; "+", "-", "*", "/"; "=",
    // Enter ("\r") for the result; backspace ("\b") for CE; "C" for AC; "S" for the sign; "M" and
    // then "+", "-", "C" or "R" for the memory keys. The key it stands for, nullopt when none (also
    // for the "M" that waits for the next character).
    std::optional<Tecla> traduzir(QChar caractere);

    // The display, right-aligned (an error's text when one happened).
    QString visor() const;
    bool negativo() const;
    // The indicators: whether the memory holds a value, and the sign of the pending operation.
    bool memoriaOcupada() const;
    QString indicadorOperacao() const;
    Operacao operacaoPendente() const { return m_operacao; }

    Casas casas() const { return m_casas; }
    void definirCasas(Casas casas) { m_casas = casas; }

    // One operation, and how it failed.
    struct Resultado {
        long double valor = 0;
        Falha falha = Falha::Nenhuma;
    };
    static Resultado operar(long double primeiro, Operacao operacao, long double segundo);

    // A value as the display shows it (not aligned, with its "-"); nullopt when it has more than 10
    // integer digits.
    static std::optional<QString> formatar(long double valor, Casas casas);

private:
    enum class Estado { Novo, Digitando, AposOperacao, AposResultado, Erro };

    // The display without its alignment.
    QString textoVisor() const;
    long double valorDaEntrada() const;
    void digito(QChar d);
    void virgula();
    void operacao(Operacao nova, QStringList& fita);
    void igual(QStringList& fita);
    void limparTudo(QStringList& fita);
    void corrigir(QStringList& fita);
    void trocarSinal(QStringList& fita);
    void recuperarMemoria(QStringList& fita);
    // The pending operation done with the display value as its second operand; the first tape line
    // ends in `sufixo`. False when it failed.
    bool completar(const QString& sufixo, QStringList& fita);
    // A value becomes the display's, or the error when it cannot be shown. False on the error.
    bool mostrarValor(long double valor, QStringList& fita);
    void falhar(const QString& texto, QStringList& fita);
    // The entry ends: the value typed is now a value like any other.
    void encerrarEntrada();

    // At the start, as after "AC", an empty entry shows "0".
    Estado m_estado = Estado::Digitando;
    QString m_entrada;
    long double m_valor = 0;
    long double m_operando = 0;
    long double m_memoria = 0;
    Operacao m_operacao = Operacao::Nenhuma;
    QString m_textoErro;
    Casas m_casas = Casas::Duas;
    bool m_prefixoMemoria = false;
};
