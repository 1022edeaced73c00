#pragma once
// "Nova declaração": the previous-year question, then the CPF and the name of the taxpayer, then the
// model choice; the declaration is created and stored, and its identity returned.

#include "base/IdDeclaracao.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

class TfmNovaDeclaracao : public QDialog {
    Q_OBJECT
public:
    // true: complete model; false: simplified; none: cancelled.
    using EscolhaModelo = std::function<std::optional<bool>()>;

    explicit TfmNovaDeclaracao(QWidget* parent = nullptr);
    ~TfmNovaDeclaracao() override;

    // The whole command: the previous-year question, then the dialog modally. The identity of the
    // new declaration, or none.
    static std::optional<IdDeclaracao> executar(QWidget* parent);

    // The previous-year question. The import of the previous year's declaration is not part of the
    // program yet: "&Sim" says so and the new declaration is filled in by hand. False when the
    // question was closed without an answer (the command ends).
    static bool perguntarExercicioAnterior();
    static QString textoExercicioAnterior();

    void definirEscolhaModelo(EscolhaModelo escolha) { m_escolhaModelo = std::move(escolha); }

    QLineEdit* campoCPF() const { return m_cpf; }
    QLineEdit* campoNome() const { return m_nome; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoCancelar() const { return m_cancelar; }

    // The checks run when the field is left towards the other field or OK; a failure is shown and
    // the focus goes back to the field.
    bool validarCPF();
    bool validarNome();
    // What "&OK" does.
    void confirmar();

    std::optional<IdDeclaracao> identidade() const { return m_identidade; }

private:
    void aoMudarFoco(QWidget* antes, QWidget* agora);
    QString cpfDigitado() const;

    QLineEdit* m_cpf = nullptr;
    QLineEdit* m_nome = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
    EscolhaModelo m_escolhaModelo;
    std::optional<IdDeclaracao> m_identidade;
    bool m_validando = false;
};
