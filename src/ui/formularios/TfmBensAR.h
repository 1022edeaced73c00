#pragma once
// "Bens da Atividade Rural", in Brazil or abroad: the assets of the activity one record at a time
// (kind, value, description and, abroad, the country), with the total of the section's values.

#include "model/rural/FichasAR.h"
#include "ui/fichas/TFichaSecaoAR.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TBevelLabel;
class TCaixaCodigo;

class TfmBensAR : public TFichaListaAR<FichaBensAR> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmBensAR");
    static inline const QString PaisInvalido = QStringLiteral("Código inválido de país");

    explicit TfmBensAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 9506; }

    TCaixaCodigo* cbCodigo = nullptr;
    TBevelLabel* lbDescricaoCodigo = nullptr;
    QPlainTextEdit* mmDiscriminacao = nullptr;
    QLineEdit* edValor = nullptr;
    QLabel* lbPais = nullptr;
    TCaixaCodigo* cbPais = nullptr;
    TBevelLabel* lbDescricaoPais = nullptr;
    TBevelLabel* lbTotal = nullptr;

protected:
    void preencherTabelas() override;
    // The country only abroad.
    void aoDefinirSecao() override;
    void mostrarTotais() override;
};
