#pragma once
// "Limite de Dedução de Incentivo": the incentive donations exceed 6% of the tax of the table.

#include "ui/formularios/TfrQuadroLimite.h"

struct FigurasIncentivo {
    Moeda estatutoCrianca = 0; // code "08"
    Moeda cultura = 0;         // code "09"
    Moeda audiovisual = 0;     // code "10"
    Moeda total = 0;
    Moeda imposto = 0; // tax of the table on the base of calculation
    Moeda limite = 0;  // 6% of that tax
};

class TfrPagamentosQuadro17_8_8 : public TfrQuadroLimite {
    Q_OBJECT
public:
    static inline const QString Titulo = QStringLiteral("Limite de Dedução de Incentivo");

    explicit TfrPagamentosQuadro17_8_8(const FigurasIncentivo& figuras, QWidget* parent = nullptr);
};
