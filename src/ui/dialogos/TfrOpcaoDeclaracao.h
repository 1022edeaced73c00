#pragma once
// The model choice of a new declaration: complete or simplified.

#include <QDialog>
#include <optional>

class QPushButton;

class TfrOpcaoDeclaracao : public QDialog {
    Q_OBJECT
public:
    enum class Escolha { Completa, Simplificada, Cancelar };

    explicit TfrOpcaoDeclaracao(QWidget* parent = nullptr);

    // Runs the choice modally: true for the complete model, false for the simplified one, none
    // when cancelled.
    static std::optional<bool> escolher(QWidget* parent);

    Escolha escolha() const { return m_escolha; }
    QPushButton* botao(Escolha escolha) const;

protected:
    void reject() override;

private:
    Escolha m_escolha = Escolha::Cancelar;
    QPushButton* m_completa = nullptr;
    QPushButton* m_simplificada = nullptr;
    QPushButton* m_cancelar = nullptr;
};
