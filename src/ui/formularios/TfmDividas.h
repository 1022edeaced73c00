#pragma once
// "Dívidas e Ônus Reais": the debts and real charges, one record at a time.

#include "model/FichaDividas.h"
#include "ui/formularios/TFichaPatrimonio.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TBevelLabel;
class TCaixaCodigo;

class TfmDividas : public TFichaPatrimonio<FichaDividas> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmDividas");

    explicit TfmDividas(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 8001; }
    void Carregar(const IdDeclaracao& id) override;

    TCaixaCodigo* cbCodigo = nullptr;
    TBevelLabel* lbDescricaoCodigo = nullptr;
    QPlainTextEdit* mmDiscriminacao = nullptr;
    QLabel* lbValorAnterior = nullptr;
    QLabel* lbValorAtual = nullptr;
    QLineEdit* edValorAnterior = nullptr;
    QLineEdit* edValorAtual = nullptr;

protected:
    void preencherTabelas() override;
};
