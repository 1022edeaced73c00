#pragma once
// "Imposto Pago" of the complete model: the complementary tax paid during the year and the tax paid
// abroad, data of the declaration itself, each stored when left.

#include "model/DeclaracaoCompleta.h"
#include "ui/fichas/TFichaRegistro.h"

#include <memory>

class QLineEdit;

class TfmImpPago : public TFichaRegistro {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmImpPago");

    explicit TfmImpPago(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 4501; }
    void Salvar() override { salvarDeclaracao(); }

    QLineEdit* edImpostoComplementar = nullptr;
    QLineEdit* edImpostoPagoExterior = nullptr;

protected:
    void lerRegistro(const IdDeclaracao& id) override;
    void aoCarregar() override;

private:
    std::shared_ptr<DeclaracaoCompleta> m_declaracao;
};
