#include "ui/dialogos/JanelasModais.h"

#include <QDialog>

namespace {

std::shared_ptr<IJanelasModais>& instaladas() {
    static std::shared_ptr<IJanelasModais> janelas;
    return janelas;
}

} // namespace

namespace JanelasModais {

int exibir(QDialog& janela) {
    // A copy of the pointer: the window may install others while it is open.
    if (const std::shared_ptr<IJanelasModais> janelas = instaladas()) {
        return janelas->exibir(janela);
    }
    return janela.exec();
}

void instalar(std::shared_ptr<IJanelasModais> janelas) { instaladas() = std::move(janelas); }

} // namespace JanelasModais
