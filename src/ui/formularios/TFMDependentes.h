#pragma once
// "Dependentes" (complete model): the dependents one record at a time (kind of dependency, name,
// birth date, CPF), the declaration's counts of dependents and alimony beneficiaries with education
// expenses, and the deduction of the dependents.

#include "model/FichaDependentes.h"
#include "ui/fichas/TFichaListaDe.h"

class QLineEdit;
class TBevelLabel;
class TCaixaCodigo;

class TFMDependentes : public TFichaListaDe<FichaDependentes> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFMDependentes");

    explicit TFMDependentes(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 6501; }

    TCaixaCodigo* cbCodigo = nullptr;
    TBevelLabel* lbDescricaoCodigo = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edDataNascimento = nullptr;
    QLineEdit* edCPF = nullptr;
    QLineEdit* edInstrucaoDependentes = nullptr;
    QLineEdit* edInstrucaoAlimentandos = nullptr;
    TBevelLabel* lbDeducao = nullptr;

protected:
    void preencherTabelas() override;
    void mostrarTotais() override;

private:
    // A count was stored: the declaration is saved and its check of the counts is run again, an
    // error of it shown as a warning.
    void aposQuantidade();
};
