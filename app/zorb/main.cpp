// zorb: the declarations without a window (see FerramentaZorb.h and "zorb --help").
#include "FerramentaZorb.h"

#include <QGuiApplication>

#include <iostream>

namespace {

QtMessageHandler g_tratadorAnterior = nullptr;

// While the platform starts, its notes about the environment (such as a missing XDG_RUNTIME_DIR on a
// server) are no messages of the tool, whose standard error carries only the program's messages:
// they are dropped; a critical or fatal one still goes through.
void semNotasDaPlataforma(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem) {
    if (tipo != QtCriticalMsg && tipo != QtFatalMsg) {
        return;
    }
    if (g_tratadorAnterior) {
        g_tratadorAnterior(tipo, contexto, mensagem);
    } else {
        std::cerr << qFormatLogMessage(tipo, contexto, mensagem).toStdString() << std::endl;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The printouts paint with QtGui, which needs a platform. The tool never opens a window, so it
    // takes the off-screen one itself (unless told otherwise): it runs the same on a server, over ssh,
    // or with a display that cannot be reached.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    g_tratadorAnterior = qInstallMessageHandler(semNotasDaPlataforma);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(g_tratadorAnterior);
    FerramentaZorb ferramenta(std::cout, std::cerr);
    return ferramenta.executar(app.arguments().mid(1));
}
