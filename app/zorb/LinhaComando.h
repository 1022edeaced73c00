#pragma once
// The command line of the tool: zorb [--pasta DIR] COMANDO [ARGUMENTOS].
//
// Options are the words that start with "--" ("-h" too); "--pasta" takes the next word ("--pasta=DIR"
// also works); after "--" every word is an argument. A word such as "-5,00" is an argument, not an
// option, so negative amounts need no "--".

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct LinhaComando {
    std::optional<QString> pasta;
    // "--help" or "-h" before the command.
    bool ajuda = false;
    // Empty when no command was given.
    QString comando;
    // The words after the command, as given.
    QStringList argumentos;

    // EUsoZorb for an unknown option or "--pasta" without its folder.
    static LinhaComando analisar(const QStringList& palavras);
};

// The arguments of one command, split into options and positional arguments.
struct ArgumentosComando {
    QStringList posicionais;
    QSet<QString> opcoes;
    // Options that take a value ("--destino DIR" or "--destino=DIR"), by their name without "=".
    QMap<QString, QString> valores;
    bool ajuda = false;

    bool tem(const QString& opcao) const { return opcoes.contains(opcao); }
    std::optional<QString> valor(const QString& opcao) const {
        const auto it = valores.constFind(opcao);
        return it == valores.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }

    // An option in `aceitas` that ends in "=" takes a value.
    // EUsoZorb (naming the command) for an option not in `aceitas`, an option without its value or a number of positional
    // arguments outside [minimo, maximo]. With "--help" or "-h" only `ajuda` is set and nothing else
    // is checked.
    static ArgumentosComando analisar(const QString& comando, const QStringList& palavras,
                                      const QStringList& aceitas, int minimo, int maximo);
};
