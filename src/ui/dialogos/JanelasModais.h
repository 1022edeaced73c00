#pragma once
// The modal windows the forms open besides the message dialogs (a notice with a heading, the
// statement of a limit) are shown through here. The program runs each window's own event loop; the
// tests install a recorder that notes the window and closes it at once, as DialogosGravados does for
// the message dialogs (TMsgErro::instalarDialogos).

#include <memory>

class QDialog;

class IJanelasModais {
public:
    virtual ~IJanelasModais() = default;
    // Shows the window modally and returns its result (QDialog::DialogCode).
    virtual int exibir(QDialog& janela) = 0;
};

namespace JanelasModais {

// Shows the window through the installed implementation (by default QDialog::exec).
int exibir(QDialog& janela);
// nullptr puts the default back.
void instalar(std::shared_ptr<IJanelasModais> janelas);

} // namespace JanelasModais
