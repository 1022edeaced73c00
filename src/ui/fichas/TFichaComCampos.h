#pragma once
// A ficha form whose fields are bound through the field binding layer: it stores the focused field
// before any command (confirmarCampoAtual), marks the record changed when a field is typed into or
// stored, tells the main window when a field was stored, and maps the field names of pending issues
// to its controls.

#include "ui/campos/TGrupoCampos.h"
#include "ui/fichas/TFrameGenerico.h"

#include <QHash>
#include <QPointer>

#include <initializer_list>
#include <memory>
#include <utility>

class Declaracao;

class TFichaComCampos : public TFrameGenerico {
    Q_OBJECT
public:
    static inline const QString CampoPendenteNaoTratado =
        QStringLiteral("O campo pendente especificado não foi tratado pela ficha: ");

    explicit TFichaComCampos(QString titulo, QWidget* parent = nullptr);

    bool confirmarCampoAtual() override;
    // Positioning at an issue whose field the form does not know still leaves the form on screen,
    // loaded, before the error goes on.
    void AtivarPendencia(QWidget* host, const IdDeclaracao& id, const Pendencia& pendencia) override;

    TGrupoCampos& campos() { return m_campos; }
    // The control a pending issue's field name leads to; nullptr for a name the form does not know.
    QWidget* controlePendencia(const QString& campo) const;

protected:
    // Adds to the table of the pending-issue field names the form understands.
    void acrescentarCamposPendencia(std::initializer_list<std::pair<QString, QWidget*>> tabela);
    // Sets ControleInicial to the issue's field; EErroZorb "O campo pendente especificado não foi
    // tratado pela ficha: " followed by the title when the form does not know the field, unless the
    // form chose to open on a control of its own then (posicionarDesconhecidosEm).
    void posicionarPendencia(const Pendencia& pendencia);
    // An issue whose field the form does not know opens the form on `controle` (its first field),
    // the field's name written to the log, instead of raising.
    void posicionarDesconhecidosEm(QWidget* controle) { m_controleDesconhecidos = controle; }

    // The open declaration of the form's identity, and its store through the facade with the
    // declaration's own identity record (so that the name and answers the forms changed are kept).
    std::shared_ptr<Declaracao> declaracao() const;
    void salvarDeclaracao();

    // A refusal raised outside a field (a button of the form): the error or the warning dialog.
    static void mostrarRecusa(const class Ezorb& erro);

    TGrupoCampos m_campos;

private:
    QHash<QString, QPointer<QWidget>> m_camposPendencia;
    QPointer<QWidget> m_controleDesconhecidos;
};
