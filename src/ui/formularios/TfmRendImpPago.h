#pragma once
// "Demais Rendimentos e Imposto Pago" of the simplified model: eight lines, each stored when left.
// Lines 04 and 08 are the totals of the dependents' exempt and exclusively-taxed income, typed in the
// list of amounts by dependent that a click, a key or the button beside them opens.

#include "model/FichaRendImpostoPago.h"
#include "ui/fichas/TFichaEntidade.h"

#include <memory>

class QLineEdit;
class QPushButton;
enum class TipoListaDependentes;

class TfmRendImpPago : public TFichaEntidade<FichaRendImpostoPago> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmRendImpPago");

    explicit TfmRendImpPago(QWidget* parent = nullptr);

    // The help context follows the field in use.
    int contextoAjuda() const override;

    QLineEdit* edRendTribPF = nullptr;
    QLineEdit* edImpComplementar = nullptr;
    QLineEdit* edIsentosTitular = nullptr;
    QLineEdit* edIsentosDependentes = nullptr;
    QLineEdit* edDecimoTerceiroTitular = nullptr;
    QLineEdit* edExclusivosTitular = nullptr;
    QLineEdit* edDecimoTerceiroDependentes = nullptr;
    QLineEdit* edExclusivosDependentes = nullptr;
    QPushButton* btIsentosDependentes = nullptr;
    QPushButton* btExclusivosDependentes = nullptr;

    // Opens the list of the dependents' exempt (exclusively-taxed) income and stores what it gives.
    void editarIsentosDependentes();
    void editarExclusivosDependentes();

protected:
    void aoCarregar() override;

private:
    void mostrarTotaisDependentes();
};
