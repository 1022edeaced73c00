#include "ui/formularios/TfrPagamentosQuadro17_8_8.h"

TfrPagamentosQuadro17_8_8::TfrPagamentosQuadro17_8_8(const FigurasIncentivo& figuras, QWidget* parent)
    : TfrQuadroLimite(Titulo,
                      QStringLiteral("     As doações aos Fundos dos Direitos da Criança e do Adolescente e as "
                                     "contribuições de incentivo à cultura e à atividade audiovisual, somadas, "
                                     "somente podem ser deduzidas até o limite de 6% do imposto apurado."),
                      figuras.total, figuras.limite,
                      {
                          {QStringLiteral("1 - Estatuto da Criança"), figuras.estatutoCrianca},
                          {QStringLiteral("2 - Incentivo à Cultura"), figuras.cultura},
                          {QStringLiteral("3 -Incentivo à Atividade Audiovisual"), figuras.audiovisual},
                          {QStringLiteral("Total(1+2+3)"), figuras.total},
                          {QStringLiteral("Imposto"), figuras.imposto},
                          {QStringLiteral("6% do imposto"), figuras.limite},
                      },
                      parent) {
    setObjectName(QStringLiteral("TfrPagamentosQuadro17_8_8"));
}
