#pragma once
// "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes": the dependents' statements, one at a
// time, each naming its dependent by CPF before the paying source.

#include "model/FichaRendPJ.h"
#include "ui/formularios/TFichaRendPJ.h"

class TFMRendPjDependentes : public TFichaRendPJ<FichaRendPJDependentes> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFMRendPjDependentes");

    explicit TFMRendPjDependentes(QWidget* parent = nullptr);

    QLineEdit* edCpfDependente = nullptr;
};
