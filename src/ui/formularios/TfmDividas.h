#pragma once
// "Dívidas e Ônus Reais": the debts and real charges, one record at a time.

#include "model/Divida.h"
#include "ui/fichas/TFichaListaDe.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TBevelLabel;
class TCaixaCodigo;

class TfmDividas : public TFichaListaDe<Divida> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmDividas");
    static inline const QString TituloFicha = QStringLiteral("Dívidas e Ônus Reais");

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
    TBevelLabel* lbTotalAnterior = nullptr;
    TBevelLabel* lbTotalAtual = nullptr;

protected:
    void preencherTabelas() override;
    QString codigoDe(const Divida& divida) const override { return divida.codigo(); }
    void mostrarTotais() override;
};
