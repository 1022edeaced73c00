#pragma once
// "Abrir declaração": choose one declaration of the index.

#include "base/IdDeclaracao.h"

#include <QDialog>
#include <optional>

class QPushButton;
class TfrListaIdDeclaracoes;

class TfmAbrirDeclaracao : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbrirDeclaracao(QWidget* parent = nullptr);

    // Runs the dialog modally: the identity chosen, or none.
    static std::optional<IdDeclaracao> executar(QWidget* parent);

    std::optional<IdDeclaracao> identidade() const { return m_escolhida; }
    TfrListaIdDeclaracoes* lista() const { return m_lista; }
    QPushButton* botaoOk() const { return m_ok; }

    // What OK does: the selected row's identity, or the notice that none is selected.
    void confirmar();
    // "&Imprimir": the list as shown, straight to the default printer (or a PDF file when the computer
    // has no printer).
    void imprimirLista();

private:
    TfrListaIdDeclaracoes* m_lista = nullptr;
    QPushButton* m_ok = nullptr;
    std::optional<IdDeclaracao> m_escolhida;
};
