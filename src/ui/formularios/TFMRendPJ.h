#pragma once
// "Rendimentos Tributáveis Recebidos de PJ pelo Titular": the holder's statements, one at a time.

#include "model/FichaRendPJ.h"
#include "ui/formularios/TFichaRendPJ.h"

class TFMRendPJ : public TFichaRendPJ<FichaRendPJTitular> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFMRendPJ");

    explicit TFMRendPJ(QWidget* parent = nullptr);
};
