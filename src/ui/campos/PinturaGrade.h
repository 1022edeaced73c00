#pragma once
// How every grid of the program is drawn, and the editor of its cells:
// - header cells: blue background, white bold text;
// - fixed cells (the captions of the rows, the first cell of a total row): button face with button
//   text and a raised edge (highlight line left and top, shadow line right and bottom);
// - the value cells of a total row: button face, read-only look;
// - value cells: window colour, or the highlight colours when selected; the text right-aligned
//   3 pixels from the right edge.
// The kind of a cell comes from its PapelTipo data; a cell without it is a value cell.

#include <QColor>
#include <QStyledItemDelegate>

class QPainter;

class PinturaGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class TipoCelula { Valor = 0, Fixa = 1, Total = 2 };
    // The item data role holding the TipoCelula of a cell (as int).
    static constexpr int PapelTipo = Qt::UserRole + 1;
    // Room between a value and the right edge of its cell.
    static constexpr int MargemDireita = 3;
    static constexpr int MargemEsquerda = 3;
    static inline const QColor CorCabecalho = QColor(Qt::blue);
    static inline const QColor CorTextoCabecalho = QColor(Qt::white);

    explicit PinturaGrade(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override;
    // A frameless line edit, right-aligned as the values are.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;

    // The painting of each kind, shared with the headers of the grids.
    static void pintarCabecalho(QPainter* painter, const QRect& area, const QString& texto,
                                const QFont& fonte);
    static void pintarFixa(QPainter* painter, const QRect& area, const QString& texto, const QFont& fonte,
                           const QPalette& paleta);
    static void pintarValor(QPainter* painter, const QRect& area, const QString& texto, const QFont& fonte,
                            const QPalette& paleta, TipoCelula tipo, bool selecionada);
};
