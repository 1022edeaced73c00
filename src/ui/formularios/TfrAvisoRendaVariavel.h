#pragma once
// The notice the variable-income statement opens with: who has to fill it in. It is shown through
// the program's message dialogs (TMsgErro), under the program's caption, and closed by its button.

#include <QString>
#include <QStringList>

class TfrAvisoRendaVariavel {
public:
    TfrAvisoRendaVariavel() = delete;

    static inline const QString Legenda = QStringLiteral("ZORB2003");
    static inline const QString Titulo = QStringLiteral("DEMONSTRATIVO DE RENDA VARIÁVEL");
    static inline const QString Introducao = QStringLiteral(
        "Este demonstrativo deve ser preenchido pelo contribuinte pessoa física, residente ou domiciliado no "
        "Brasil, que durante o ano-calendário de 2002 efetuou no Brasil:");
    // a) to d).
    static const QStringList Itens;

    // The heading, the introduction and the four items, each after a blank line.
    static QString texto();
    static void mostrar();
};
