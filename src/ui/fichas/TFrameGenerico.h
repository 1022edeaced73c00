#pragma once
// Base of every ficha form: an embeddable panel the main window places in its ficha area.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class FachadaZORB;

class TFrameGenerico : public QWidget {
    Q_OBJECT
public:
    explicit TFrameGenerico(QString titulo, QWidget* parent = nullptr);
    ~TFrameGenerico() override;

    // The ficha title: what the title strip shows and what pending issues name.
    const QString& Titulo() const { return m_titulo; }

    QWidget* ControleInicial() const { return m_controleInicial; }
    void setControleInicial(QWidget* controle) { m_controleInicial = controle; }

    bool Alterado() const { return m_alterado; }
    virtual void SetAlterado(bool alterado) { m_alterado = alterado; }
    bool Desativado() const { return m_desativado; }

    // Read the ficha's data of the declaration and fill the controls.
    virtual void Carregar(const IdDeclaracao& id) = 0;
    // Load positioned at the record and field; by default a plain load.
    virtual void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia);
    // Run by Desativar after saving.
    virtual void AoDesativar() {}
    // Shows the form in the host (a widget with a layout) for the declaration.
    virtual void Ativar(QWidget* host, const IdDeclaracao& id);
    virtual void AtivarPendencia(QWidget* host, const IdDeclaracao& id, const Pendencia& pendencia);
    // Leaves the form, saving a pending change, and hides it.
    void Desativar();
    // Refresh after outside changes (pending-issue check, window re-activation).
    virtual void Atualizar() {}
    // Write the record shown back through the facade and store the declaration.
    virtual void Salvar() = 0;

    // Keyboard hooks the main window calls.
    virtual void TeclaTab() {}
    virtual void CtrlDelete() {}
    virtual void CtrlHome() {}
    virtual void CtrlEnd() {}
    virtual void CtrlAcima() {}
    virtual void CtrlAbaixo() {}

    virtual int contextoAjuda() const { return 0; }

    // Where in the tree the form is about to be shown: the text of the selected node's parent. The
    // main window says it before every activation; a form that serves nodes of two groups (the rural
    // forms of Brazil and abroad) tells them apart by it at its next Carregar.
    virtual void DefinirLocalizacao(const QString& /*textoNoPai*/) {}

    // Stores the value of the field that has the focus, as leaving it would. Every navigation and
    // command of the main window calls this first; false when the field refused its value (the
    // error was shown and the focus stays there), and the command must not go on.
    virtual bool confirmarCampoAtual() { return true; }
    // Asked, after confirmarCampoAtual, before the main window leaves this ficha for another one:
    // false keeps the ficha on screen (the form has said why and placed the cursor).
    virtual bool podeSair() { return true; }

signals:
    // A field was stored: an embedded pending-issue list may follow the change.
    void controleAtivoMudou();
    // The user answered that the declaration is to change model (a question asked while the form
    // loaded). The main window runs the change from a queued call, once the form has finished.
    void mudancaModeloPedida();

protected:
    // A form serving two variants of a ficha shows the variant's title.
    void setTitulo(const QString& titulo) { m_titulo = titulo; }
    std::shared_ptr<FachadaZORB> fachada() const { return m_fachada; }
    const IdDeclaracao& idAtual() const { return m_id; }

private:
    void colocarEm(QWidget* host);

    QString m_titulo;
    QPointer<QWidget> m_controleInicial;
    bool m_alterado = false;
    bool m_desativado = true;
    std::shared_ptr<FachadaZORB> m_fachada;
    IdDeclaracao m_id;
};
