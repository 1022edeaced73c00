#pragma once
// One input control bound to one field of an entity. The form declares the binding (the control, the
// entity's getter and setter, its check); TGrupoCampos runs it: filling the control from the entity
// with the change events detached, noting the user's changes, and writing the value into the entity
// through its setter when the control is left.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class Ezorb;
class TGrupoCampos;

class TVinculo {
public:
    explicit TVinculo(QWidget* controle);
    virtual ~TVinculo();
    TVinculo(const TVinculo&) = delete;
    TVinculo& operator=(const TVinculo&) = delete;

    QWidget* controle() const { return m_controle; }
    // The widgets whose focus events are this field's (the control by default).
    virtual QList<QWidget*> controlesFoco() const { return {m_controle}; }

    // The entity's value shown in the control.
    virtual void carregar() = 0;
    // The control's value written into the entity through its check and setter. Raises EErroZorb when
    // the value is refused (the entity keeps what it had) and EAvisoZorb when it is stored with a
    // warning.
    virtual void gravar() = 0;
    // The focus arrives at the control or leaves it (after any storing).
    virtual void aoEntrar() {}
    virtual void aoSair() {}
    // The value was refused with this message.
    virtual void aoRecusar(const QString& /*mensagem*/) {}

    // Changed by the user since it was filled or stored.
    bool modificado() const { return m_modificado; }
    // Grows with every change by the user.
    quint64 versao() const { return m_versao; }
    // Called by the control's change signals; nothing while the group fills the controls.
    void marcarModificado();
    void limparModificado() { m_modificado = false; }

    // Options, declared by the form:
    // a fixed text shown instead of the exception's message for a refusal or a warning;
    TVinculo& mensagemErro(const QString& texto);
    TVinculo& mensagemAviso(const QString& texto);
    // a warning shown as the "Atenção" dialog;
    TVinculo& avisoAtencao();
    // run after the value was stored (enabling rules, notices, totals).
    TVinculo& depois(std::function<void()> acao);

    QString textoErro(const Ezorb& e) const;
    QString textoAviso(const Ezorb& e) const;
    bool atencao() const { return m_atencao; }
    void executarDepois() const;

    TGrupoCampos* grupo() const { return m_grupo; }

protected:
    bool carregando() const;

private:
    friend class TGrupoCampos;

    QPointer<QWidget> m_controle;
    TGrupoCampos* m_grupo = nullptr;
    bool m_modificado = false;
    quint64 m_versao = 0;
    QString m_mensagemErro;
    QString m_mensagemAviso;
    bool m_atencao = false;
    std::function<void()> m_depois;
};
