#pragma once
// "Confirmação" asked for each declaration the delete dialog is about to delete.

#include "base/IdDeclaracao.h"

#include <QDialog>

class QPushButton;

class TfmConfirmarExcluir : public QDialog {
    Q_OBJECT
public:
    enum class Resposta { Sim, Todos, Nao, Cancelar };

    // "&Todos" is enabled only when more than one declaration is selected.
    TfmConfirmarExcluir(const IdDeclaracao& id, bool variasSelecionadas, QWidget* parent = nullptr);

    static Resposta perguntar(const IdDeclaracao& id, bool variasSelecionadas, QWidget* parent);

    Resposta resposta() const { return m_resposta; }
    QPushButton* botao(Resposta resposta) const;

protected:
    void reject() override;

private:
    Resposta m_resposta = Resposta::Cancelar;
    QPushButton* m_botoes[4] = {};
};
