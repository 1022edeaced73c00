#pragma once
// "Ocupação Principal": the two-level main-occupation table as a tree, one node per group and one
// child per occupation, fully expanded. A click on an occupation takes its code and closes the
// window; a click on a group does nothing; closing the window otherwise gives "-1".

#include <QDialog>

class IIteratorTabela;
class QTreeWidget;
class QTreeWidgetItem;

class TfrOcupacaoPrincipal : public QDialog {
    Q_OBJECT
public:
    static inline const QString Nenhuma = QStringLiteral("-1");

    TfrOcupacaoPrincipal(IIteratorTabela& grupos, QWidget* parent = nullptr);

    // The code chosen, "-1" when none.
    const QString& codigo() const { return m_codigo; }
    QTreeWidget* arvore() const { return m_arvore; }

    // Shows the window modally and returns the code chosen or "-1".
    QString escolher();

private:
    void aoClicar(QTreeWidgetItem* item);

    QTreeWidget* m_arvore;
    QString m_codigo = Nenhuma;
};
