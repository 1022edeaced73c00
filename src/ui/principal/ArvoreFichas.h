#pragma once
// The tree of fichas of each model: every node in tree order, with its level, its text and the class
// of the ficha form placed in it (none for a group heading).

#include <QList>
#include <QString>

struct NoArvoreFichas {
    int nivel = 0;  // 0 for the top level
    QString texto;
    QString classe; // empty for a group heading
};

namespace ArvoreFichas {

// The nodes of the tree of a complete (true) or simplified (false) declaration, in tree order.
QList<NoArvoreFichas> nos(bool completa);

} // namespace ArvoreFichas
