#pragma once
// The record navigator of the list fichas: ten buttons (first, prior, next, last, insert, delete,
// edit, post, cancel, refresh). It holds no data: a click only fires that button's handler, and the
// forms fire a handler from code too (insert when a list is empty).
//
// The buttons never take the focus from a field by a click, so that the handler decides when the
// field is stored; the navigator itself is reached with Tab, and then Left and Right move the focus
// mark between the visible buttons and Space clicks the marked one.

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

enum class TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TZORBNavigator : public QWidget {
    Q_OBJECT
public:
    static constexpr int QuantidadeBotoes = 10;
    using ENavClick = std::function<void(TZORBNavigator*)>;

    explicit TZORBNavigator(QWidget* parent = nullptr);

    // The buttons shown, in their fixed order (all ten by default).
    QList<TNavigateBtn> VisibleButtons() const;
    void setVisibleButtons(const QList<TNavigateBtn>& botoes);

    bool Flat() const { return m_flat; }
    void setFlat(bool flat);

    // One line per button in button order; an empty line leaves that button's hint empty.
    QStringList Hints() const { return m_hints; }
    void setHints(const QStringList& hints);

    // The handler of a button (BeforeBtnFirst ... BeforeBtnRefresh).
    void setAoClicar(TNavigateBtn botao, ENavClick tratador);
    // Fires the handler of the button, as a click does (nothing for a disabled or hidden button's
    // click; from code the handler runs whatever the button's state).
    void clicar(TNavigateBtn botao);

    // Asked before a user's click (mouse or Space) fires a handler; false cancels the click. The list
    // fichas store the focused field here.
    void setAntesDoClique(std::function<bool(TNavigateBtn)> guarda) { m_antesDoClique = std::move(guarda); }

    QToolButton* botao(TNavigateBtn botao) const { return m_botoes[static_cast<int>(botao)]; }
    // The button with the focus mark.
    TNavigateBtn botaoMarcado() const { return m_marcado; }

    QSize sizeHint() const override { return {241, 25}; }
    QSize minimumSizeHint() const override;

signals:
    void clicado(TNavigateBtn botao);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void marcar(TNavigateBtn botao);
    void moverMarca(int passo);
    void cliqueDoUsuario(TNavigateBtn botao);

    std::array<QToolButton*, QuantidadeBotoes> m_botoes{};
    std::array<ENavClick, QuantidadeBotoes> m_tratadores{};
    std::function<bool(TNavigateBtn)> m_antesDoClique;
    QStringList m_hints;
    bool m_flat = false;
    TNavigateBtn m_marcado = TNavigateBtn::nbFirst;
};
