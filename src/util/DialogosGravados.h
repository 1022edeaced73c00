#pragma once
// Dialogs for the tests: every dialog is recorded, and the questions are answered from a script.
// A dialog with a single button other than Ajuda (Ok of an error, a warning, a notice) is answered
// with that button and needs no script; a question (two buttons or more) takes the next scripted
// answer. A question with no answer left, or whose scripted answer is not one of its buttons, is
// unexpected: it is raised as EDialogoInesperado (the default) or only noted, as the test chooses.

#include "util/IDialogos.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <stdexcept>
#include <vector>

// Not derived from the program's own exceptions, so that no handler of the program swallows it.
class EDialogoInesperado : public std::logic_error {
public:
    explicit EDialogoInesperado(const QString& descricao) : std::logic_error(descricao.toStdString()) {}
};

struct DialogoGravado {
    TipoDialogo tipo = TipoDialogo::Informacao;
    QString titulo;
    QString mensagem;
    BotoesDialogo botoes;
    int contextoAjuda = 0;
    BotaoDialogo resposta = BotaoDialogo::Nenhum;
};

class DialogosGravados : public IDialogos {
public:
    enum class Inesperado { Lancar, Anotar };

    explicit DialogosGravados(Inesperado modo = Inesperado::Lancar);

    // Appends the answer of a future question to the script.
    void responder(BotaoDialogo resposta);

    BotaoDialogo mostrarDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                BotoesDialogo botoes, TipoDialogo tipo) override;

    const std::vector<DialogoGravado>& dialogos() const { return m_dialogos; }
    // The texts of the dialogs shown, in order.
    QStringList mensagens() const;
    // Unexpected dialogs so far (in the Anotar mode; in the Lancar mode they were also raised).
    bool houveInesperado() const { return !m_inesperados.isEmpty(); }
    const QStringList& inesperados() const { return m_inesperados; }
    qsizetype respostasRestantes() const { return static_cast<qsizetype>(m_roteiro.size()); }

private:
    BotaoDialogo inesperado(const QString& descricao, BotoesDialogo botoes);

    Inesperado m_modo;
    std::deque<BotaoDialogo> m_roteiro;
    std::vector<DialogoGravado> m_dialogos;
    QStringList m_inesperados;
};
