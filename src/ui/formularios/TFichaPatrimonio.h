#pragma once
// A list ficha of the wealth statement (assets, debts): the walking protocol of TFichaListaDe and
// the totals on 31/12 of the previous and of the current year below the record.

#include "model/CadastroPatrimonio.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/fichas/TFichaListaDe.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"

template <class D>
class TFichaPatrimonio : public TFichaListaDe<D> {
public:
    explicit TFichaPatrimonio(ConfiguracaoLista configuracao, QWidget* parent = nullptr)
        : TFichaListaDe<D>(std::move(configuracao), parent) {
        const BlocoTotais totais = montarTotais(this->areaTotais());
        lbTotalAnterior = totais.anterior;
        lbTotalAtual = totais.atual;
    }

    TBevelLabel* lbTotalAnterior = nullptr;
    TBevelLabel* lbTotalAtual = nullptr;

protected:
    void mostrarTotais() override {
        if (!this->fachada()) {
            return;
        }
        auto& cadastro = this->fachada()->template ficha<D, CadastroPatrimonio<D>>();
        lbTotalAnterior->setText(Formatador::formatarValor(cadastro.totalAnoAnterior(this->idAtual())));
        lbTotalAtual->setText(Formatador::formatarValor(cadastro.totalAnoAtual(this->idAtual())));
    }
};
