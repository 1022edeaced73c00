#pragma once
// "Rendimento recebido por dependente": one row of a dependents' income list, the dependent's CPF
// (masked as ###.###.###-##) and the amount received, added or edited in a small modal window.
// "&OK" refuses a CPF that is not a valid one with "CPF do dependente inválido" and keeps the window
// open with the focus back in the CPF field.

#include "model/RendimentoDependente.h"
#include "ui/campos/TGrupoCampos.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

class TFmBeneficiarioValor : public QDialog {
    Q_OBJECT
public:
    static const QString MascaraCPF;  // "!999.999.999-99;1;_"
    static const QString CPFInvalido; // "CPF do dependente inválido"

    explicit TFmBeneficiarioValor(QWidget* pai = nullptr);

    // Opens the window modally over `pai`, filled with `atual` (a blank row to add one). The row
    // confirmed by "&OK", or none when the window was cancelled.
    static std::optional<RendimentoDependente> editar(QWidget* pai, const RendimentoDependente& atual = {});

    // Fills the fields with the row (its amount cut to cents) and puts the focus in the CPF field.
    void carregar(const RendimentoDependente& atual);
    // The row as the fields hold it: the CPF as its digits.
    const RendimentoDependente& rendimento() const { return m_registro; }

    // What "&OK" does: the fields stored, the CPF checked, the window accepted.
    void confirmar();

    QLineEdit* campoCPF() const { return m_cpf; }
    QLineEdit* campoValor() const { return m_valor; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoCancelar() const { return m_cancelar; }

private:
    // The focus in the CPF field with the cursor on the mask's first blank, so that what is typed
    // lands in the field whatever brought the focus there (Qt leaves the cursor after the blanks
    // when the focus is given by the program); a full field is selected, to be typed over.
    void focarCPF();

    RendimentoDependente m_registro;
    TGrupoCampos m_campos;
    QLineEdit* m_cpf = nullptr;
    QLineEdit* m_valor = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
};
