#include "ui/formularios/TfrPagamentosQuadro17_8_7.h"

TfrPagamentosQuadro17_8_7::TfrPagamentosQuadro17_8_7(const FigurasPrevidenciaPrivada& figuras, QWidget* parent)
    : TfrQuadroLimite(Titulo,
                      QStringLiteral("     As contribuições à previdência privada e ao Fundo de Aposentadoria "
                                     "Programada Individual - FAPI, somadas, somente podem ser deduzidas até o limite "
                                     "de 12% do total dos rendimentos tributáveis da declaração."),
                      figuras.total, figuras.limite,
                      {
                          {QStringLiteral("Contribuição à Previdência Privada"), figuras.previdenciaPrivada},
                          {QStringLiteral("FAPI"), figuras.fapi},
                          {QStringLiteral("Total"), figuras.total},
                          {QStringLiteral("Rendimento Tributável"), figuras.rendimentoTributavel},
                          {QStringLiteral("12% do rendimento tributável"), figuras.limite},
                      },
                      parent) {
    setObjectName(QStringLiteral("TfrPagamentosQuadro17_8_7"));
}
