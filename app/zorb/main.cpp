// zorb: the declarations without a window (see FerramentaZorb.h and "zorb --help").
#include "FerramentaZorb.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <iostream>
#include <memory>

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

// The printouts paint with QtGui; every other command needs only QtCore.
bool comandoImprime(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "imprimir") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
    if (comandoImprime(argc, argv)) {
        // The tool never opens a window: it paints on the off-screen platform whatever the session
        // says, so it runs the same on a desktop, a server, over ssh or with a display out of reach.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_tratadorAnterior = qInstallMessageHandler(semNotasDaPlataforma);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(g_tratadorAnterior);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    FerramentaZorb ferramenta(std::cout, std::cerr);
    return ferramenta.executar(QCoreApplication::arguments().mid(1));
}
