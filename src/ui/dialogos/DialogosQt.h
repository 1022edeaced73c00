#pragma once
// The message dialogs of the desktop program, installed at start (TMsgErro::instalarDialogos).

#include "util/IDialogos.h"

class DialogosQt : public IDialogos {
public:
    BotaoDialogo mostrarDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                BotoesDialogo botoes, TipoDialogo tipo) override;
};
