#pragma once
// The calculator's value carried into a grid: the calculator drags its display text, and a grid
// that takes it accepts the drag over any cell that is not fixed (a cell that can be typed into) and,
// on the drop, writes the text into that cell as if typed there. Only the calculator's drags are
// taken; other dragged text is refused.

#include <QModelIndex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAbstractItemView;
class QMimeData;
class QWidget;

class TransporteCalculadora : public QObject {
    Q_OBJECT
public:
    // The format of the calculator's drags.
    static inline const QString Formato = QStringLiteral("application/x-zorb-calculadora");

    // What a drag carries: the text, also as plain text for other programs.
    static std::unique_ptr<QMimeData> dados(const QString& texto);
    // The calculator's text in a drag; empty when the drag is not the calculator's.
    static QString texto(const QMimeData* dados);
    // Drags the text from the widget, until the mouse button is released.
    static void arrastar(QWidget* origem, const QString& texto);

    // Writes the dropped text into the cell and selects it.
    using Escritor = std::function<void(const QModelIndex& celula, const QString& texto)>;
    // The grid takes the calculator's drops from now on; the writing runs once the drop is over.
    static void aceitarEm(QAbstractItemView* grade, Escritor escrever);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TransporteCalculadora(QAbstractItemView* grade, Escritor escrever);
    // The typed cell under the point of the grid's viewport; invalid when there is none.
    QModelIndex celulaEm(const QPoint& ponto) const;

    QAbstractItemView* m_grade;
    // Kept apart: the filter is still called while the grid is being destroyed, when the grid can no
    // longer be asked for its viewport.
    QWidget* m_viewport;
    Escritor m_escrever;
};
