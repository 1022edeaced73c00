#pragma once
// "Rendimentos Isentos e Não-Tributáveis" of the complete model: eleven numbered lines and their
// total. The typed lines are stored when left; line 02 (the exempt capital gains) and line 11 (the
// dependents' exempt income) come from their windows, which a click, a key or the button beside
// them opens; line 04 is the exempt part of the rural result, carried by the program.

#include "model/FichaRendIsentos.h"
#include "ui/fichas/TFichaEntidade.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TBevelLabel;

class TfmRendimentoIsento : public TFichaEntidade<FichaRendIsentos> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmRendimentoIsento");

    explicit TfmRendimentoIsento(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 5501; }

    QLineEdit* edIndenizacao = nullptr;   // 01
    QLineEdit* edGanhosCapital = nullptr; // 02
    QPushButton* btGanhosCapital = nullptr;
    QLineEdit* edLucros = nullptr;        // 03
    TBevelLabel* lbRural = nullptr;       // 04
    QLineEdit* edAposentadoria = nullptr; // 05
    QLineEdit* edPeculio = nullptr;       // 06
    QLineEdit* edPensao = nullptr;        // 07
    QLineEdit* edPoupanca = nullptr;      // 08
    QLineEdit* edPatrimonio = nullptr;    // 09
    QLineEdit* edOutros = nullptr;        // 10
    QLineEdit* edDescricao = nullptr;
    QLineEdit* edDependentes = nullptr;   // 11
    QPushButton* btDependentes = nullptr;
    TBevelLabel* lbTotal = nullptr;

    // Line 02: the ficha saved, the exempt-gains window over the record, the line refreshed.
    void editarGanhosCapital();
    // Line 11: the list of the dependents' exempt income, stored when confirmed.
    void editarDependentes();

protected:
    void aoCarregar() override;

private:
    // Lines 02, 04 and 11 and the total, from the registry.
    void mostrarValores();
};
