#pragma once
// "Receitas e Despesas - Exterior": the rural income and expenses abroad, one record per country (the
// gross revenue and the expenses in the country's currency, their result, and the result converted
// to US dollars, which may be a loss), with the total in dollars of every country.

#include "model/rural/FichasAR.h"
#include "ui/fichas/TFichaListaDe.h"

class QLineEdit;
class TBevelLabel;
class TCaixaCodigo;

class TFMReceitasDespesasExteriorAR : public TFichaListaDe<FichaReceitasDespesasExteriorAR> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFMReceitasDespesasExteriorAR");
    static inline const QString PaisInvalido = QStringLiteral("Código de pais inválido");

    explicit TFMReceitasDespesasExteriorAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 14002; }

    TCaixaCodigo* cbPais = nullptr;
    TBevelLabel* lbDescricaoPais = nullptr;
    QLineEdit* edReceita = nullptr;
    QLineEdit* edDespesa = nullptr;
    // Revenue less expenses of the record shown, in the country's currency.
    TBevelLabel* lbResultado = nullptr;
    QLineEdit* edResultadoDolar = nullptr;
    TBevelLabel* lbTotalResultadoDolar = nullptr;

protected:
    void preencherTabelas() override;
    void mostrarTotais() override;
};
