#pragma once
// "Receitas e Despesas - Brasil": the gross revenue and the operating and investment expenses of the
// rural activity in Brazil, month by month, with their totals for the year.

#include "model/rural/FichasAR.h"
#include "ui/fichas/TFichaMensal.h"

class QPushButton;

class TfmReceitasDespesasAR : public TFichaMensal<FichaReceitasDespesasAR> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmReceitasDespesasAR");
    // Followed by the ficha's title: a pending issue naming the month itself, which no cell can show.
    static inline const QString MesInvalido = QStringLiteral("Mês inválido. Dados podem estar corrompidos em ");

    explicit TfmReceitasDespesasAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 17503; }

    // An issue of the month itself opens the grid at that month with the error dialog; the others
    // reach their month and column.
    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;

    QPushButton* btImportar = nullptr;
};
