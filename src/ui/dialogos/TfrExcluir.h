#pragma once
// "Exclusão de declaração": select declarations and delete them, each after a confirmation.

#include "ui/dialogos/TfmConfirmarExcluir.h"

#include <QDialog>
#include <functional>

class QPushButton;
class TfrListaIdDeclaracoes;

class TfrExcluir : public QDialog {
    Q_OBJECT
public:
    using Confirmacao = std::function<TfmConfirmarExcluir::Resposta(const IdDeclaracao&, bool variasSelecionadas)>;

    explicit TfrExcluir(QWidget* parent = nullptr);

    // Runs the dialog modally.
    static void executar(QWidget* parent);

    // The question asked before each deletion (by default the confirmation window).
    void definirConfirmacao(Confirmacao confirmacao) { m_confirmacao = std::move(confirmacao); }

    TfrListaIdDeclaracoes* lista() const { return m_lista; }
    QPushButton* botaoExcluir() const { return m_excluir; }

    // What "&Excluir" does: walks the selected rows in list order.
    void excluirSelecionadas();

private:
    TfrListaIdDeclaracoes* m_lista = nullptr;
    QPushButton* m_excluir = nullptr;
    Confirmacao m_confirmacao;
};
