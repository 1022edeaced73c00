#pragma once
// The bound fields of one form and the rules they share:
// - filling every control from its entity with the change events detached, so that showing a record
//   never marks it changed;
// - leaving a changed field (Tab, a click elsewhere, or confirmar from a command) writes its value into
//   the entity through the setter and then runs the form's update (the facade is told of the change).
//   An EErroZorb is shown as the error dialog and the focus goes back to the field, which stays
//   changed; an EAvisoZorb is shown as the warning dialog and the value stays stored;
// - the same refusal is reported once per gesture: when one click both leaves the field and starts a
//   command, the command's own confirmation does not show the dialog a second time.

#include "ui/campos/TVinculo.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class TGrupoCampos : public QObject {
    Q_OBJECT
public:
    explicit TGrupoCampos(QObject* parent = nullptr);
    ~TGrupoCampos() override;

    // The group takes the field and watches its controls.
    template <class V>
    V& adicionar(std::unique_ptr<V> campo) {
        V& r = *campo;
        incluir(std::move(campo));
        return r;
    }

    // Every field (or one) filled from its entity, the change events detached; none is left changed.
    void carregar();
    void carregar(TVinculo& campo);
    bool carregando() const { return m_carregando > 0; }

    // Stores the field when the user changed it. False when its value was refused: the error was
    // shown and the focus is back in the field.
    bool confirmar(TVinculo& campo);
    // The same for the field that has the focus, when it is one of this group's; true otherwise.
    bool confirmarFoco();

    // The field a widget belongs to (the control itself or a widget inside it).
    TVinculo* vinculoDe(const QWidget* widget) const;
    const std::vector<std::unique_ptr<TVinculo>>& campos() const { return m_campos; }

    // Puts the focus back in the field without storing any other field on the way.
    static void devolverFoco(TVinculo& campo);

    // The form's update after a field was stored (the facade is told of the changed record). It may
    // raise EErroZorb or EAvisoZorb, reported as the field's own.
    std::function<void(TVinculo&)> aoGravar;

    // Called by TVinculo::marcarModificado.
    void notificarEdicao(TVinculo& campo);

signals:
    // The user changed a field (the record is changed).
    void editado(TVinculo* campo);
    // A field was stored.
    void gravado(TVinculo* campo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void incluir(std::unique_ptr<TVinculo> campo);

    std::vector<std::unique_ptr<TVinculo>> m_campos;
    int m_carregando = 0;
    bool m_confirmando = false;
    // The last refusal, while the gesture that caused it is handled.
    TVinculo* m_recusa = nullptr;
    quint64 m_versaoRecusa = 0;
};
