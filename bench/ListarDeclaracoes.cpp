// bench_listar START_FOLDER: what the command-line tool does to list the declarations. It starts
// the program's facade over the start folder (settings file, data folder, index) and prints one
// line per declaration of the index: identifier, CPF, name, model.
#include "core/FabricaZORB.h"
#include "core/FachadaZORB.h"
#include "util/TIni.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << QStringLiteral("uso: bench_listar PASTA\n");
        return 64;
    }
    try {
        TIni::definirPastaInicio(args[1]);
        auto fachada = FabricaZORB::obterFachada();
        QTextStream saida(stdout);
        const auto lista = fachada->listarIdDeclaracoes();
        for (const auto& id : *lista) {
            saida << id->identificador() << u'\t' << id->cpfFormatado() << u'\t' << id->nome() << u'\t'
                  << (id->completa() ? QStringLiteral("completa") : QStringLiteral("simplificada")) << u'\n';
        }
        saida.flush();
        FabricaZORB::descartarFachada();
    } catch (const std::exception& e) {
        QTextStream(stderr) << QString::fromUtf8(e.what()) << u'\n';
        return 1;
    }
    return 0;
}
