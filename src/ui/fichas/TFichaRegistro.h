#pragma once
// A ficha of one record per declaration (the taxpayer's identification, the mandatory questions):
// loading reads the record and fills the controls, and sets Alterado so that leaving the form always
// stores it; each field is written into the record when it is left.

#include "ui/fichas/TFichaComCampos.h"

class TFichaRegistro : public TFichaComCampos {
    Q_OBJECT
public:
    using TFichaComCampos::TFichaComCampos;

    void Carregar(const IdDeclaracao& id) override;
    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;

protected:
    // Takes the form's record (and whatever else it shows) from the facade.
    virtual void lerRegistro(const IdDeclaracao& id) = 0;
    // After the controls were filled: enabling rules, ControleInicial.
    virtual void aoCarregar() {}
};
