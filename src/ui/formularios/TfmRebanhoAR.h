#pragma once
// "Movimentação do Rebanho - Brasil" / "- Exterior": the movement of the herd in the year, one fixed
// row per kind of animal, the closing stock of each row computed. The counts are whole numbers; a
// count that would leave more animals consumed, lost or sold than the row ever had is refused.

#include "model/rural/FichasAR.h"
#include "ui/fichas/TFichaMensal.h"
#include "ui/fichas/TFichaSecaoAR.h"

class TfmRebanhoAR : public TFichaSecaoAR<FichaRebanhoAR, TFichaMensal<FichaRebanhoAR>> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmRebanhoAR");

    explicit TfmRebanhoAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 9505; }

protected:
    CadastroLista<FichaRebanhoAR>& familia() const override { return secao(); }
};
