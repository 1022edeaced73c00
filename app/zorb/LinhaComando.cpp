/*
 * Splits the tool's own command line, then one command's words, into options, values and
 * positional arguments, throwing EUsoZorb on misuse. LinhaComando::analisar reads only the leading
 * options, stops at the first plain word (the command) and passes the rest on untouched as
 * argumentos, which ArgumentosComando::analisar later checks against that command's aceitas.
 */
#include "LinhaComando.h"

#include "ErrosZorb.h"

namespace {

bool ehAjuda(const QString& palavra) {
    return palavra == u"--help" || palavra == u"-h";
}

// A single dash other than "-h" is not an option, so "-5,00" stays a positional word.
bool ehOpcao(const QString& palavra) {
    return palavra.startsWith(u"--") || palavra == u"-h";
}

} // namespace

LinhaComando LinhaComando::analisar(const QStringList& palavras) {
    LinhaComando linha;
    qsizetype i = 0;
    for (; i < palavras.size(); ++i) {
        const QString& palavra = palavras[i];
        if (ehAjuda(palavra)) {
            linha.ajuda = true;
        } else if (palavra == u"--pasta") {
            // "--pasta" as the last word has no folder to take.
            if (i + 1 >= palavras.size()) {
                throw EUsoZorb(QStringLiteral("a opção --pasta precisa de uma pasta"));
            }
            linha.pasta = palavras[++i];
        } else if (palavra.startsWith(u"--pasta=")) {
            linha.pasta = palavra.mid(8);
        } else if (palavra == u"--") {
            // Skips the "--" itself, so the next word becomes the command even if it starts with
            // "--".
            ++i;
            break;
        } else if (ehOpcao(palavra)) {
            throw EUsoZorb(QStringLiteral("opção desconhecida: ") + palavra);
        } else {
            break;
        }
    }
    // Catches "--pasta=" and an empty next word, which both leave an empty folder.
    if (linha.pasta && linha.pasta->isEmpty()) {
        throw EUsoZorb(QStringLiteral("a opção --pasta precisa de uma pasta"));
    }
    if (i < palavras.size()) {
        linha.comando = palavras[i];
        linha.argumentos = palavras.mid(i + 1);
    }
    return linha;
}

ArgumentosComando ArgumentosComando::analisar(const QString& comando, const QStringList& palavras,
                                              const QStringList& aceitas, int minimo, int maximo) {
    ArgumentosComando args;
    bool soArgumentos = false;
    QString desconhecida;
    QString semValor;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString& palavra = palavras.at(i);
        // Only a positive position counts below: "=DIR" has igual 0 and is never split.
        const qsizetype igual = palavra.indexOf(u'=');
        if (soArgumentos || !ehOpcao(palavra)) {
            args.posicionais.append(palavra);
        } else if (palavra == u"--") {
            soArgumentos = true;
        } else if (ehAjuda(palavra)) {
            args.ajuda = true;
        } else if (aceitas.contains(palavra)) {
            args.opcoes.insert(palavra);
        } else if (igual > 0 && aceitas.contains(palavra.left(igual + 1))) {
            // "--destino=DIR"
            args.valores.insert(palavra.left(igual), palavra.mid(igual + 1));
        } else if (aceitas.contains(palavra + u'=')) {
            // "--destino DIR": the next word is the value.
            if (i + 1 < palavras.size()) {
                // QMap::insert replaces, so a repeated value option keeps its last value.
                args.valores.insert(palavra, palavras.at(++i));
            } else if (semValor.isEmpty()) {
                // Only the first missing value and the first unknown option are kept; the unknown
                // one is reported first.
                semValor = palavra;
            }
        } else if (desconhecida.isEmpty()) {
            desconhecida = palavra;
        }
    }
    // Help returns before every check, even with unknown options or too few arguments.
    if (args.ajuda) {
        return args;
    }
    if (!desconhecida.isEmpty()) {
        throw EUsoZorb(QStringLiteral("opção desconhecida para %1: %2").arg(comando, desconhecida), comando);
    }
    if (!semValor.isEmpty()) {
        throw EUsoZorb(QStringLiteral("falta o valor de %1").arg(semValor), comando);
    }
    if (args.posicionais.size() < minimo) {
        throw EUsoZorb(QStringLiteral("faltam argumentos para %1").arg(comando), comando);
    }
    if (args.posicionais.size() > maximo) {
        // The message names the surplus words: with maximo 1 and "a b c", it lists "b c".
        throw EUsoZorb(QStringLiteral("argumentos demais para %1: %2")
                           .arg(comando, args.posicionais.mid(maximo).join(u' ')),
                       comando);
    }
    return args;
}
