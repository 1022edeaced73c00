#pragma once
// A form of a rural ficha, which serves both the Brazil and the abroad node of the tree: the section
// it shows is the one of the node it was last shown for (the text of the node's parent, "Exterior"
// or any other), its title is the ficha's name in that section, and every facade call goes to the
// ficha's registry in that section. Before the other section is loaded, what was typed is stored in
// the section it was typed in.
//
// Base is the generic form of the ficha's protocol (TFichaListaDe<D>, TFichaEntidade<D>, TFichaMensal<D>);
// this template adds the section to it. Base's familia() is to give the section's registry, secao()
// (TFichaListaAR below does it for the lists; the other forms override it themselves).

#include "fachada/FachadaZORB.h"
#include "model/rural/SecaoAR.h"
#include "ui/fichas/TFichaListaDe.h"
#include "util/Excecoes.h"

#include <QString>

template <class D, class Base> class TFichaSecaoAR : public Base {
public:
    using Base::Base;

    // The title follows at once, so that the window shows it before the form loads.
    void DefinirLocalizacao(const QString& textoNoPai) override {
        m_pedido = textoNoPai == SecaoAR::Exterior;
        this->setTitulo(D::nome(m_pedido));
    }

    void Carregar(const IdDeclaracao& id) override {
        trocarSecao();
        Base::Carregar(id);
    }

    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override {
        trocarSecao();
        Base::CarregarPendencia(id, pendencia);
    }

    // The section shown (false for Brazil).
    bool exterior() const { return m_exterior; }

protected:
    // The ficha's registry in the section shown.
    auto& secao() const { return this->fachada()->template fichaAR<D>().secao(m_exterior); }

    // Runs at every load, after the section was settled: captions and fields of one section only.
    virtual void aoDefinirSecao() {}

private:
    void trocarSecao() {
        if (m_pedido != m_exterior) {
            // The section shown is left as the form is: the field being typed and a changed record
            // stored, a new record never filled taken out of it.
            if (m_carregada) {
                this->confirmarCampoAtual();
                if (this->Alterado()) {
                    this->Salvar();
                }
                this->AoDesativar();
            }
            m_exterior = m_pedido;
        }
        m_carregada = true;
        this->setTitulo(D::nome(m_exterior));
        aoDefinirSecao();
    }

    bool m_pedido = false;
    bool m_exterior = false;
    bool m_carregada = false;
};

// A rural list ficha: the walking protocol of TFichaListaDe over the section's registry.
template <class D, class Base = TFichaListaDe<D>> class TFichaListaAR : public TFichaSecaoAR<D, Base> {
public:
    using TFichaSecaoAR<D, Base>::TFichaSecaoAR;

protected:
    CadastroLista<D>& familia() const override { return this->secao(); }
    typename Base::Item novoItem() override { return this->secao().novoItem(); }
};
