#pragma once
// "Espólio": the estate executor's CPF, name and address, filled when the declaration is an
// estate's. Each field is stored when it is left.

#include "model/FichaInventariante.h"
#include "ui/fichas/TFichaRegistro.h"

#include <memory>

class QLineEdit;

class TfmInventariante : public TFichaRegistro {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmInventariante");

    explicit TfmInventariante(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 12001; }
    void Salvar() override;

    QLineEdit* edCPF = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edEndereco = nullptr;

protected:
    void lerRegistro(const IdDeclaracao& id) override;
    void aoCarregar() override;

private:
    std::shared_ptr<Inventariante> m_inventariante;
};
