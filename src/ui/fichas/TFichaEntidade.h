#pragma once
// A single-record ficha over its registry on the facade (D is the ficha's descriptor): loading takes
// the record, leaving saves it and refreshes the pending issues shown in the window. The form adds
// its controls, its bindings over m_registro and what it shows besides.

#include "fachada/FachadaZORB.h"
#include "ui/fichas/TFichaRegistro.h"

#include <memory>

template <class D> class TFichaEntidade : public TFichaRegistro {
public:
    using TFichaRegistro::TFichaRegistro;

    void Salvar() override {
        if (m_registro) {
            salvarRegistro();
        }
    }

protected:
    void lerRegistro(const IdDeclaracao& id) override { m_registro = familia().recuperar(id); }

    void salvarRegistro() {
        familia().salvar(idAtual());
        emit controleAtivoMudou();
    }

    // The ficha's registry on the facade (a ficha kept per section gives the section's).
    virtual CadastroEntidade<D>& familia() const { return fachada()->template ficha<D>(); }

    std::shared_ptr<typename D::Item> m_registro;
};
