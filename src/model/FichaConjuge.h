#pragma once
// The "Informações do Cônjuge" ficha. The spouse record is part of the taxpayer's; its CPF is checked
// with the taxpayer ficha, so the ficha has no check of its own.

#include "model/Conjuge.h"
#include "util/Tipos.h"

#include <QString>

struct FichaConjuge {
    using Item = Conjuge;

    static inline const QString Nome = QStringLiteral("Informações do Cônjuge");

    // Whether the ficha can be filled, from the spouse's CPF (given with the taxpayer) and the answer
    // to "Esta declaração é em conjunto?":
    enum class Situacao {
        // The CPF is missing or invalid, or the question is unanswered: those come first.
        FaltamDados,
        // A joint declaration has no spouse ficha to fill.
        Conjunta,
        // A separate declaration: the ficha is filled when the couple's common assets are in it.
        Separada,
    };
    static Situacao situacao(const Conjuge& conjuge, RespostaSN declaracaoConjunta);

    // What the form says of each situation.
    static inline const QString FaltamDados = QStringLiteral(
        "Para o preenchimento desta ficha, se faz necessário o prévio preenchimento das informações \"CPF do "
        "Cônjuge\" na ficha \"Identificação do contribuinte\" e \"Esta declaração é em conjunto?\" na ficha "
        "\"Outras Informações Obrigatórias\".");
    static inline const QString QuandoPreencher = QStringLiteral(
        "Esta ficha deve ser preenchida se houver bens comuns e declaração em separado, pelo cônjuge "
        "que estiver declarando os bens comuns.");
    static inline const QString DeclaracaoConjunta = QStringLiteral(
        "Não há necessidade de preenchimento desta ficha, uma vez que a declaração é em conjunto, "
        "conforme informação dada na ficha \"Outras Informações Obrigatórias\"");
    static inline const QString SemBensComuns =
        QStringLiteral("Não há necessidade de preenchimento desta ficha.");
    // Asked before amounts the ficha no longer takes are zeroed.
    static inline const QString ZerarValores =
        QStringLiteral("Os valores informados nesta ficha não serão considerados. Deseja apagá-los?");
};
