#pragma once
// The program's message dialog: icon of its type, the text, its buttons in the fixed order.

#include "util/IDialogos.h"

#include <QDialog>
#include <QHash>

class QPushButton;

class TDialogoMensagem : public QDialog {
    Q_OBJECT
public:
    TDialogoMensagem(const QString& mensagem, const QString& titulo, BotoesDialogo botoes, TipoDialogo tipo,
                     QWidget* parent = nullptr);

    // The button pressed; closing the window or Escape answers Cancelar when the dialog has it,
    // else Nenhum (not answered).
    BotaoDialogo resposta() const { return m_resposta; }
    QPushButton* botao(BotaoDialogo botao) const { return m_botoes.value(botao); }
    QString texto() const { return m_texto; }

    // Line breaks as the messages hold them (CR LF, CR or LF) turned into the ones a label shows.
    static QString textoParaRotulo(const QString& mensagem);

protected:
    void reject() override;

private:
    BotaoDialogo m_resposta = BotaoDialogo::Nenhum;
    QHash<BotaoDialogo, QPushButton*> m_botoes;
    QString m_texto;
    bool m_temCancelar = false;
};
