#pragma once
// The "Outras Informações Obrigatórias" ficha: the mandatory questions and the receipt number of the
// rectified declaration. They are data of the declaration itself, checked by it.

#include <QString>

struct FichaInformacoesObrigatorias {
    static inline const QString Nome = QStringLiteral("Outras Informações Obrigatórias");

    // The three questions, as the pending issues name them ("Pergunta \"...\"").
    struct Pergunta {
        static inline const QString MudancaEndereco =
            QStringLiteral("O atual endereço é diferente do constante na última declaração");
        static inline const QString DeclaracaoConjunta = QStringLiteral("Esta declaração é em conjunto");
        static inline const QString Retificadora = QStringLiteral("Esta declaração é retificadora");
    };

    // The field key of a question.
    static QString campoPergunta(const QString& pergunta) {
        return QStringLiteral("Pergunta \"") + pergunta + u'"';
    }

    struct Campo {
        static inline const QString MudancaEndereco = campoPergunta(Pergunta::MudancaEndereco);
        static inline const QString DeclaracaoConjunta = campoPergunta(Pergunta::DeclaracaoConjunta);
        static inline const QString Retificadora = campoPergunta(Pergunta::Retificadora);
        static inline const QString NumeroRecibo = QStringLiteral("Nº do recibo da declaração anterior");
    };
};
