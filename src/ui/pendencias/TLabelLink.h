#pragma once
// One line of a pending-issue list: an icon and a text. A line that carries an issue is opened by a
// click, or from the keyboard: Tab reaches it, and Return, Enter or Space open it.

#include "check/Pendencia.h"

#include <QWidget>
#include <optional>

class TLabelLink : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAltura = 18;
    static constexpr int kXIcone = 2;
    static constexpr int kXTexto = 30;

    // tipoIcone: 1 error, 0 warning, -1 no icon.
    TLabelLink(QString texto, int tipoIcone, std::optional<Pendencia> pendencia, QWidget* parent = nullptr);

    const QString& texto() const { return m_texto; }
    int tipoIcone() const { return m_tipoIcone; }
    const std::optional<Pendencia>& pendencia() const { return m_pendencia; }
    bool clicavel() const { return m_pendencia.has_value(); }
    // The width the line needs to show its whole text.
    int larguraNecessaria() const;

signals:
    void clicado(const Pendencia& pendencia);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    QFont fonteDaLinha() const;

    QString m_texto;
    int m_tipoIcone;
    std::optional<Pendencia> m_pendencia;
    bool m_sobre = false;
};
