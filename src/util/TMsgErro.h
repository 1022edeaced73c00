#pragma once
// The only way the program formats a message and shows it to the user.

#include "util/IDialogos.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <concepts>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

// One argument of a message: a text, an integer or a floating-point number. The constructors are
// implicit so that callers write TMsgErro::FmtMsgErr(msg, {3, nome}).
class ArgMsg {
public:
    using Valor = std::variant<QString, qint64, double>;

    ArgMsg(const QString& texto) : m_valor(texto) {}
    ArgMsg(QStringView texto) : m_valor(texto.toString()) {}
    ArgMsg(const char16_t* texto) : m_valor(QString::fromUtf16(texto)) {}
    ArgMsg(QChar c) : m_valor(QString(c)) {}
    // Signed integers and unsigned ones narrower than 64 bits (their values always fit).
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                 !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                 (std::is_signed_v<T> || sizeof(T) < sizeof(qint64)))
    ArgMsg(T inteiro) : m_valor(static_cast<qint64>(inteiro)) {}
    template <std::floating_point T>
    ArgMsg(T real) : m_valor(static_cast<double>(real)) {}
    // Narrow literals would need a guess at their encoding; a flag is not a message argument.
    ArgMsg(const char*) = delete;
    ArgMsg(bool) = delete;

    const Valor& valor() const { return m_valor; }

private:
    Valor m_valor;
};

using ArgsMsg = std::vector<ArgMsg>;

class TMsgErro {
public:
    TMsgErro() = delete;

    // The message ready to be shown:
    // 1. every "%l" becomes a carriage return (a "%%" pair is left alone);
    // 2. blanks and control characters are removed at both ends;
    // 3. with arguments, the conversions are filled: "%s" a text, "%d" an integer (also "%x" hexadecimal),
    //    "%f" a floating-point number (two decimals unless a precision is given, "," as decimal
    //    separator), "%%" a percent sign; a conversion may carry "-" (left-justified), a width and a
    //    precision ("%5d", "%-10s", "%.2f", "%.3d"). Without arguments the text is left as it is, so a
    //    text the user typed is shown as typed. Argument texts are inserted verbatim;
    // 4. a final "!", ".", ":" or "?" stays, a final "^" is removed and nothing added, otherwise "." is
    //    appended; an empty text stays empty.
    // A format that does not fit its arguments (too few, too many, of another type, an unknown
    // conversion, a lone "%" at the end) gives CatalogoMensagens::ArgumentoFmtMsgErrInvalido as it is.
    static QString FmtMsgErr(QStringView mensagem, const ArgsMsg& argumentos = {});

    // The dialog core: shows the text as it is; an empty title takes the type's own caption
    // (Dialogos::legendaPadrao). Returns the button pressed.
    static BotaoDialogo MostrarDialogo(QStringView mensagem, QStringView titulo, int contextoAjuda,
                                       BotoesDialogo botoes, TipoDialogo tipo);

    // The six ready-made dialogs: the message is formatted with FmtMsgErr, help context 0.
    static void MostrarErro(QStringView mensagem, const ArgsMsg& argumentos = {});       // "Erro", Ok
    static void MostrarAviso(QStringView mensagem, const ArgsMsg& argumentos = {});      // "Aviso", Ok
    static void MostrarInformacao(QStringView mensagem, const ArgsMsg& argumentos = {}); // "Informação", Ok
    static void MostrarAtencao(QStringView mensagem, const ArgsMsg& argumentos = {});    // "Atenção", Ok
    // "Confirmação", "&Sim" / "&Não": returns Sim or Nao (anything but Sim counts as Nao).
    static BotaoDialogo Confirmar(QStringView mensagem, const ArgsMsg& argumentos = {});
    // "Informação", "Ok" / "Cancelar": returns Ok or Cancelar (anything but Ok counts as Cancelar).
    static BotaoDialogo ConfirmarOkCancelar(QStringView mensagem, const ArgsMsg& argumentos = {});

    // Installs the dialogs every message goes through; nullptr puts back the default, which writes to
    // standard error and answers every question in the negative (DialogosSaidaErro).
    static void instalarDialogos(std::shared_ptr<IDialogos> dialogos);
    static std::shared_ptr<IDialogos> dialogosInstalados();
};
