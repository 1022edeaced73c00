#pragma once
// A ficha of figures the program works out (Resumo: a summary object with its `id`): at every load
// it has the facade fill a new summary for the declaration and shows its lines, declared by the form
// as tables of QuadrosResumo. A summary of the other model is left empty. Nothing is stored unless the
// form collects something of its own (the quotas, the bank account).

#include "fachada/FachadaZORB.h"
#include "ui/fichas/TFichaComCampos.h"
#include "ui/resumos/QuadrosResumo.h"

#include <QScrollArea>
#include <QVBoxLayout>

template <class Resumo> class TFichaResumo : public TFichaComCampos {
public:
    using Preencher = bool (FachadaZORB::*)(Resumo&);

    TFichaResumo(QString titulo, Preencher preencher, QWidget* parent)
        : TFichaComCampos(std::move(titulo), parent), m_preencher(preencher), m_corpo(corpoRolavel(this)),
          m_quadros(m_corpo) {}

    void Carregar(const IdDeclaracao& id) override {
        Resumo resumo;
        resumo.id = id;
        if ((fachada().get()->*m_preencher)(resumo)) {
            m_quadros.mostrar(resumo);
        } else {
            m_quadros.limpar();
        }
        aoCarregar(resumo);
    }
    void Salvar() override {}

protected:
    // After the lines were shown, with the summary filled (or left empty for the other model).
    virtual void aoCarregar(const Resumo&) {}
    // The stretch below the last frame; the form calls it once its frames are in.
    void concluirLeiaute() { m_corpo->addStretch(); }

    // The frames go into a page that scrolls when the window is smaller than the summary.
    static QVBoxLayout* corpoRolavel(QWidget* ficha) {
        auto* externo = new QVBoxLayout(ficha);
        externo->setContentsMargins(0, 0, 0, 0);
        auto* rolagem = new QScrollArea(ficha);
        rolagem->setObjectName(QStringLiteral("sbResumo"));
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        auto* pagina = new QWidget(rolagem);
        rolagem->setWidget(pagina);
        externo->addWidget(rolagem);
        return new QVBoxLayout(pagina);
    }

    Preencher m_preencher;
    QVBoxLayout* m_corpo;
    QuadrosResumo<Resumo> m_quadros;
};
