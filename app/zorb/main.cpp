// zorb: the declarations without a window.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

void mostrarAjuda(FILE* destino) {
    QTextStream saida(destino);
    saida << QStringLiteral("Uso: zorb [--pasta DIR] COMANDO [ARGUMENTOS]\n"
                            "\n"
                            "Prepara declarações do imposto de renda, exercício 2003, sem a janela do programa.\n"
                            "\n"
                            "  --pasta DIR   pasta de início (ZORB2003.INI, Dados/, TabelasBase/); padrão: a pasta atual\n"
                            "  --help        mostra esta ajuda\n");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        mostrarAjuda(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 64 : 0;
    }
    QTextStream(stderr) << QStringLiteral("zorb: comando desconhecido: %1\n").arg(args.first());
    mostrarAjuda(stderr);
    return 64;
}
