#pragma once
// Dialogs of the command-line tool: each message is written to standard error as one UTF-8 line
// ("<caption>: <text>", every line break or other control character written as a blank), and every
// question is answered with its negative button (Não, else Cancelar).

#include "util/IDialogos.h"

#include <iosfwd>

class DialogosSaidaErro : public IDialogos {
public:
    DialogosSaidaErro();                          // writes to std::cerr
    explicit DialogosSaidaErro(std::ostream& saida); // the stream must outlive this object

    BotaoDialogo mostrarDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                BotoesDialogo botoes, TipoDialogo tipo) override;

private:
    std::ostream* m_saida; // not owned
};
