#pragma once
// A list ficha of the wealth statement (assets, debts): the walking protocol of TFichaListaDe, the
// code of the record (from the descriptor's table) with its description, the two values of the
// record on 31/12 of the previous and of the current year, and their totals below the record.

#include "model/CadastroPatrimonio.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/fichas/TFichaListaDe.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

template <class D> class TFichaPatrimonio : public TFichaListaDe<D> {
public:
    // The captions of the two values, as the form shows them.
    TFichaPatrimonio(ConfiguracaoLista configuracao, QString rotuloAnterior, QString rotuloAtual,
                     QWidget* parent = nullptr)
        : TFichaListaDe<D>(std::move(configuracao), parent), m_rotuloAnterior(std::move(rotuloAnterior)),
          m_rotuloAtual(std::move(rotuloAtual)) {
        const BlocoTotais totais = montarTotais(this->areaTotais());
        lbTotalAnterior = totais.anterior;
        lbTotalAtual = totais.atual;
    }

    TCaixaCodigo* cbCodigo = nullptr;
    TBevelLabel* lbDescricaoCodigo = nullptr;
    QPlainTextEdit* mmDiscriminacao = nullptr;
    // The captions (the form sets their texts when it loads) and the fields of the two values.
    QLabel* lbValorAnterior = nullptr;
    QLabel* lbValorAtual = nullptr;
    QLineEdit* edValorAnterior = nullptr;
    QLineEdit* edValorAtual = nullptr;
    TBevelLabel* lbTotalAnterior = nullptr;
    TBevelLabel* lbTotalAtual = nullptr;

    void Carregar(const IdDeclaracao& id) override {
        lbValorAnterior->setText(m_rotuloAnterior);
        lbValorAtual->setText(m_rotuloAtual);
        TFichaListaDe<D>::Carregar(id);
    }

protected:
    using T = typename D::Item;

    // The grid of the record area with "Código:" and "Discriminação" on its first three rows, over
    // the given number of columns.
    QGridLayout* montarCodigoEDiscriminacao(int colunas) {
        auto* grade = new QGridLayout(this->areaRegistro());
        const BlocoCodigoDiscriminacao bloco =
            ::montarCodigoEDiscriminacao(grade, this->areaRegistro(), colunas);
        cbCodigo = bloco.codigo;
        lbDescricaoCodigo = bloco.descricao;
        mmDiscriminacao = bloco.discriminacao;
        return grade;
    }

    // Binds the code (refused with the descriptor's text when it is not in the table) and the
    // description of at most `tamanho` characters; the code's binding is returned for what the form
    // adds to it.
    template <class Validar>
    auto& vincularCodigoEDiscriminacao(TVinculador<T>& registro, int tamanho, Validar validar) {
        auto& codigo = registro.codigo(cbCodigo, lbDescricaoCodigo, &T::codigo, &T::setCodigo)
                           .textoInvalido(D::CodigoInvalido)
                           .validar(validar);
        registro.memo(mmDiscriminacao, tamanho, &T::discriminacao, &T::setDiscriminacao);
        return codigo;
    }

    // The code drop-down and the search by code, from the descriptor's table.
    void preencherTabelas() override { this->preencherCodigos(cbCodigo, 30, 400); }

    // Builds the captions and fields of the two values in the area, where the form wants them in its
    // tab order; the form lays them out.
    void montarValores(QWidget* area) {
        lbValorAnterior = new QLabel(area);
        lbValorAtual = new QLabel(area);
        edValorAnterior = new QLineEdit(area);
        edValorAnterior->setObjectName(QStringLiteral("edValorAnterior"));
        edValorAtual = new QLineEdit(area);
        edValorAtual->setObjectName(QStringLiteral("edValorAtual"));
        lbValorAnterior->setBuddy(edValorAnterior);
        lbValorAtual->setBuddy(edValorAtual);
    }

    // Binds the two fields to the record's values; the code is the first field, and the code, the
    // description and the values are where the pending issues of their keys lead.
    void vincularValores(TVinculador<T>& registro) {
        registro.moeda(edValorAnterior, &T::valorAnoAnterior, &T::setValorAnoAnterior);
        registro.moeda(edValorAtual, &T::valorAnoAtual, &T::setValorAnoAtual);
        this->definirPrimeiroCampo(cbCodigo);
        this->acrescentarCamposPendencia({
            {D::Campo::Codigo, cbCodigo},
            {D::Campo::Discriminacao, mmDiscriminacao},
            {D::Campo::ValorAnterior, edValorAnterior},
            {D::Campo::ValorAtual, edValorAtual},
        });
    }

    void mostrarTotais() override {
        if (!this->fachada()) {
            return;
        }
        auto& cadastro = this->fachada()->template ficha<D, CadastroPatrimonio<D>>();
        lbTotalAnterior->setText(Formatador::formatarValor(cadastro.totalAnoAnterior(this->idAtual())));
        lbTotalAtual->setText(Formatador::formatarValor(cadastro.totalAnoAtual(this->idAtual())));
    }

private:
    QString m_rotuloAnterior;
    QString m_rotuloAtual;
};
