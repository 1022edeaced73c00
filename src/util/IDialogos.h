#pragma once
// The modal message dialog, as the domain sees it. The desktop program installs an implementation
// with real dialogs, the command-line tool one that writes to standard error, the tests a recorder
// (TMsgErro::instalarDialogos).

#include <QFlags>
#include <QString>
#include <QStringList>

enum class TipoDialogo { Aviso, Erro, Informacao, Confirmacao, Personalizado };

enum class BotaoDialogo : unsigned {
    Nenhum = 0,
    Sim = 0x01,
    Nao = 0x02,
    Ok = 0x04,
    Cancelar = 0x08,
    Ajuda = 0x10,
};
Q_DECLARE_FLAGS(BotoesDialogo, BotaoDialogo)
Q_DECLARE_OPERATORS_FOR_FLAGS(BotoesDialogo)

class IDialogos {
public:
    virtual ~IDialogos() = default;

    // Shows the text modally with the given caption (already resolved: never empty), help context,
    // buttons and type, and returns the button pressed. A window implementation shows the normal
    // mouse cursor while the dialog is open and restores the previous one afterwards, also when
    // showing fails; the dialog stays on top of every window, centred on the screen. The text may
    // hold carriage returns (line breaks).
    virtual BotaoDialogo mostrarDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                        BotoesDialogo botoes, TipoDialogo tipo) = 0;
};

namespace Dialogos {

// The caption a dialog of this type has when no title is given.
QString legendaPadrao(TipoDialogo tipo);

// "&Sim", "&Não", "Ok", "Cancelar", "&Ajuda".
QString rotuloBotao(BotaoDialogo botao);

// The buttons in the order they are shown: Sim, Não, Ok, Cancelar, Ajuda.
QList<BotaoDialogo> botoesEmOrdem(BotoesDialogo botoes);
QStringList rotulosBotoes(BotoesDialogo botoes);

// The answer that leaves things as they are: Não, else Cancelar, else Ok, else the first button shown
// (Nenhum when there is none). Ajuda is never an answer.
BotaoDialogo respostaNegativa(BotoesDialogo botoes);

} // namespace Dialogos
