#include "ui/campos/TGrupoCampos.h"

#include "ui/campos/ValidadorMoeda.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// Set while the focus is being put back into a refused field: the widget that had just received it
// loses it again, and that is not a leaving to store.
bool s_devolvendoFoco = false;

QLineEdit* edicaoDe(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        return e;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        return c->lineEdit();
    }
    return nullptr;
}

} // namespace

TGrupoCampos::TGrupoCampos(QObject* parent) : QObject(parent) {}

TGrupoCampos::~TGrupoCampos() = default;

void TGrupoCampos::incluir(std::unique_ptr<TVinculo> campo) {
    campo->m_grupo = this;
    for (QWidget* w : campo->controlesFoco()) {
        if (w != nullptr) {
            w->installEventFilter(this);
        }
    }
    m_campos.push_back(std::move(campo));
}

void TGrupoCampos::carregar() {
    ++m_carregando;
    try {
        for (const auto& c : m_campos) {
            c->carregar();
            c->limparModificado();
        }
    } catch (...) {
        --m_carregando;
        throw;
    }
    --m_carregando;
}

void TGrupoCampos::carregar(TVinculo& campo) {
    ++m_carregando;
    try {
        campo.carregar();
        campo.limparModificado();
    } catch (...) {
        --m_carregando;
        throw;
    }
    --m_carregando;
}

void TGrupoCampos::notificarEdicao(TVinculo& campo) { emit editado(&campo); }

TVinculo* TGrupoCampos::vinculoDe(const QWidget* widget) const {
    if (widget == nullptr) {
        return nullptr;
    }
    for (const auto& c : m_campos) {
        for (QWidget* w : c->controlesFoco()) {
            if (w != nullptr && (w == widget || w->isAncestorOf(widget))) {
                return c.get();
            }
        }
    }
    return nullptr;
}

void TGrupoCampos::devolverFoco(TVinculo& campo) {
    QWidget* w = campo.controle();
    if (w == nullptr || !w->isVisible() || !w->isEnabled()) {
        return;
    }
    s_devolvendoFoco = true;
    w->setFocus(Qt::OtherFocusReason);
    s_devolvendoFoco = false;
    if (QLineEdit* e = edicaoDe(w)) {
        e->selectAll();
    }
}

bool TGrupoCampos::confirmarFoco() {
    TVinculo* campo = vinculoDe(QApplication::focusWidget());
    return campo == nullptr || confirmar(*campo);
}

bool TGrupoCampos::confirmar(TVinculo& campo) {
    if (!campo.modificado() || m_confirmando) {
        return true;
    }
    if (m_recusa == &campo && m_versaoRecusa == campo.versao()) {
        // Refused a moment ago in this same gesture, and not typed into since: said already.
        devolverFoco(campo);
        return false;
    }
    m_confirmando = true;
    QString aviso;
    try {
        try {
            campo.gravar();
        } catch (const EAvisoZorb& e) {
            aviso = campo.textoAviso(e);
        }
        if (aoGravar) {
            try {
                aoGravar(campo);
            } catch (const EAvisoZorb& e) {
                if (aviso.isEmpty()) {
                    aviso = campo.textoAviso(e);
                }
            }
        }
    } catch (const Ezorb& e) {
        // EErroZorb, and a plain Ezorb of a check, refuse the value.
        const QString texto = campo.textoErro(e);
        campo.aoRecusar(texto);
        m_recusa = &campo;
        m_versaoRecusa = campo.versao();
        QTimer::singleShot(0, this, [this] { m_recusa = nullptr; });
        TMsgErro::MostrarErro(texto);
        m_confirmando = false;
        devolverFoco(campo);
        return false;
    } catch (...) {
        m_confirmando = false;
        throw;
    }
    campo.limparModificado();
    if (!aviso.isEmpty()) {
        if (campo.atencao()) {
            TMsgErro::MostrarAtencao(aviso);
        } else {
            TMsgErro::MostrarAviso(aviso);
        }
    }
    m_confirmando = false;
    campo.executarDepois();
    emit gravado(&campo);
    return true;
}

bool TGrupoCampos::eventFilter(QObject* objeto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(objeto);
    TVinculo* campo = w != nullptr ? vinculoDe(w) : nullptr;
    if (campo == nullptr) {
        return QObject::eventFilter(objeto, evento);
    }
    switch (evento->type()) {
    case QEvent::FocusIn: {
        campo->aoEntrar();
        // The program putting the focus in a field (a ficha opening on its first field, a pending
        // issue) leaves the user where typing starts, as a Tab does: the whole text selected, so that
        // a money field or a masked one takes what is typed instead of refusing it after the text.
        // A click into a money field does the same: the amount shown ("0,00") is replaced by what is
        // typed, never added to where the click left the cursor (a "3000" typed in front of "0,00"
        // would read 30.000,00). A second click places the cursor.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        const QLineEdit* edicao = edicaoDe(w);
        const bool cliqueEmValor = motivo == Qt::MouseFocusReason && edicao != nullptr &&
                                   qobject_cast<const ValidadorMoeda*>(edicao->validator()) != nullptr;
        if ((motivo == Qt::OtherFocusReason || cliqueEmValor) && !s_devolvendoFoco) {
            if (QLineEdit* e = edicaoDe(w); e != nullptr && !e->isReadOnly()) {
                QTimer::singleShot(0, e, [e] {
                    if (e->hasFocus()) {
                        e->selectAll();
                    }
                });
            }
        }
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Another window coming to the front (a dialog) or a drop-down list opening is not leaving.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || s_devolvendoFoco ||
            m_confirmando || campo->controle() == nullptr || !campo->controle()->isVisible()) {
            break;
        }
        if (confirmar(*campo) && !campo->controle()->hasFocus()) {
            campo->aoSair();
        }
        break;
    }
    case QEvent::KeyPress:
        // Escape gives up the typing: the entity's value comes back.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape && campo->modificado()) {
            carregar(*campo);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
