#pragma once
// "Limite de Contribuição à Previdência Privada e FAPI": the private pension and FAPI paid exceed
// 12% of the taxable income.

#include "ui/formularios/TfrQuadroLimite.h"

struct FigurasPrevidenciaPrivada {
    Moeda previdenciaPrivada = 0; // code "06"
    Moeda fapi = 0;               // code "07"
    Moeda total = 0;
    Moeda rendimentoTributavel = 0;
    Moeda limite = 0; // 12% of the taxable income
};

class TfrPagamentosQuadro17_8_7 : public TfrQuadroLimite {
    Q_OBJECT
public:
    static inline const QString Titulo = QStringLiteral("Limite de Contribuição à Previdência Privada e FAPI");

    explicit TfrPagamentosQuadro17_8_7(const FigurasPrevidenciaPrivada& figuras, QWidget* parent = nullptr);
};
