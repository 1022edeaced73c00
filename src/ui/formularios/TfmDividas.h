#pragma once
// "Dívidas e Ônus Reais": the debts and real charges, one record at a time.

#include "model/FichaDividas.h"
#include "ui/formularios/TFichaPatrimonio.h"

class TfmDividas : public TFichaPatrimonio<FichaDividas> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmDividas");

    explicit TfmDividas(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 8001; }
};
