#pragma once
// "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior": the monthly income from
// individuals and abroad of the complete model, with the deductions of the monthly carnê-leão and the
// carnê-leão paid.

#include "model/FichaRendPF.h"
#include "ui/fichas/TFichaMensal.h"

class TfmRendPF : public TFichaMensal<FichaRendPF> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmRendPF");

    explicit TfmRendPF(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 4001; }
};
