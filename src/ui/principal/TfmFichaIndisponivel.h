#pragma once
// Stands in the ficha area for a ficha whose form the program does not have yet.

#include "ui/fichas/TFrameGenerico.h"

class QLabel;

class TfmFichaIndisponivel : public TFrameGenerico {
    Q_OBJECT
public:
    explicit TfmFichaIndisponivel(const QString& titulo, QWidget* parent = nullptr);

    void Carregar(const IdDeclaracao& id) override;
    void Salvar() override {}

    static QString texto(const QString& titulo);

private:
    QLabel* m_aviso = nullptr;
};
