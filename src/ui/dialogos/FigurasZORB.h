#pragma once
// The program's own pictures, drawn in code: the picture of the empty main window and of the opening
// window, the icons of the declaration list and of the pending-issue list.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace FigurasZORB {

// The program's picture: its name, the exercise and a stack of forms.
QPixmap figuraPrincipal(QSize tamanho = QSize(420, 260));

// Kinds of the declaration list's icons: complete 2, complete and written 3, simplified 4,
// simplified and written 5.
QIcon iconeDeclaracao(int tipo);
int tipoIconeDeclaracao(bool completa, bool gerada);
// The legend's icons: complete, simplified, written.
QIcon iconeLegendaCompleta();
QIcon iconeLegendaSimplificada();
QIcon iconeLegendaGravada();

// Pending-issue lines: 1 error, 0 warning.
QIcon iconePendencia(int tipo);

// The application icon.
QIcon iconePrograma();

} // namespace FigurasZORB
