#pragma once
// "Dívidas Vinculadas à Atividade Rural", in Brazil or abroad: the debts of the activity one record
// at a time (the creditor and the nature of the debt, the amounts contracted up to the previous year
// and in the year, and the amount paid in the year).

#include "model/rural/FichasAR.h"
#include "ui/fichas/TFichaSecaoAR.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TfmDividasAR : public TFichaListaAR<FichaDividasAR> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmDividasAR");

    explicit TfmDividasAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 9507; }

    QPlainTextEdit* mmDiscriminacao = nullptr;
    QLabel* lbContraidaAnoAnterior = nullptr;
    QLabel* lbContraidaAnoAtual = nullptr;
    QLabel* lbPagaAnoAtual = nullptr;
    QLineEdit* edContraidaAnoAnterior = nullptr;
    QLineEdit* edContraidaAnoAtual = nullptr;
    QLineEdit* edPagaAnoAtual = nullptr;
};
