#pragma once
// "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva" of the complete model: lines 01 to 05 are
// carried by the program (the holder's 13th salary from the income from legal entities, the
// capital-gains, foreign-currency and variable-income gains); lines 06 and 07 are typed and stored
// when left; line 08 (the dependents: their 13th salary and their listed income) comes from the
// dependents' income window, which a click, a key or the button beside it opens.

#include "model/FichaRendTribExclusiva.h"
#include "ui/fichas/TFichaEntidade.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TBevelLabel;

class TfmTribExcl : public TFichaEntidade<FichaRendTribExclusiva> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmTribExcl");

    explicit TfmTribExcl(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 6001; }

    TBevelLabel* lbDecimoTerceiro = nullptr;     // 01
    TBevelLabel* lbGanhoCapital = nullptr;       // 02
    TBevelLabel* lbMoedaEstrangeiraBens = nullptr; // 03
    TBevelLabel* lbMoedaEspecie = nullptr;       // 04
    TBevelLabel* lbRendaVariavel = nullptr;      // 05
    QLineEdit* edAplicacoes = nullptr;           // 06
    QLineEdit* edOutros = nullptr;               // 07
    QLineEdit* edDescricao = nullptr;
    QLineEdit* edDependentes = nullptr;          // 08
    QPushButton* btDependentes = nullptr;
    TBevelLabel* lbTotal = nullptr;

    // Line 08: the list of the dependents' exclusively-taxed income, with their 13th salary, stored
    // when confirmed.
    void editarDependentes();

protected:
    void aoCarregar() override;

private:
    // The carried lines, line 08 and the total, from the registry.
    void mostrarValores();
};
