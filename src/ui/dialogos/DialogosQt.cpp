#include "ui/dialogos/DialogosQt.h"

#include "ui/dialogos/TDialogoMensagem.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>

namespace {

// While a dialog is open the mouse shows the normal arrow, whatever cursor was set; the cursor that
// was set comes back when the dialog closes, also when showing it fails.
class CursorNormal {
public:
    CursorNormal() : m_havia(QGuiApplication::overrideCursor() != nullptr) {
        if (m_havia) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~CursorNormal() {
        if (m_havia) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    CursorNormal(const CursorNormal&) = delete;
    CursorNormal& operator=(const CursorNormal&) = delete;

private:
    bool m_havia;
};

} // namespace

BotaoDialogo DialogosQt::mostrarDialogo(const QString& mensagem, const QString& titulo, int /*contextoAjuda*/,
                                        BotoesDialogo botoes, TipoDialogo tipo) {
    CursorNormal cursor;
    QPointer<TDialogoMensagem> dialogo = new TDialogoMensagem(mensagem, titulo, botoes, tipo, QApplication::activeWindow());
    dialogo->exec();
    BotaoDialogo resposta = BotaoDialogo::Nenhum;
    if (dialogo) {
        resposta = dialogo->resposta();
        delete dialogo.data();
    }
    return resposta;
}
