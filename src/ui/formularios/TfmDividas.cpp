/*
 * Builds the debts form on the shared asset-form base, passing it the list configuration and the
 * two year captions. The constructor puts the two amount captions and fields in rows 3 and 4 of
 * the grid, then binds the code, description and amounts of the record shown.
 */
#include "ui/formularios/TfmDividas.h"

#include <QGridLayout>

namespace {

ConfiguracaoLista configuracaoDividas() {
    // Items are named "dívida" and the code search gets its own caption.
    ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("dívida"), true);
    c.rotuloPesquisaCodigo = QStringLiteral("Código da Divida:");
    return c;
}

} // namespace

TfmDividas::TfmDividas(QWidget* parent)
    : TFichaPatrimonio(configuracaoDividas(), QStringLiteral("Situação em 31/12/2001(R$)"),
                       QStringLiteral("Situação em 31/12/2002(R$)"), parent) {
    setObjectName(Classe);
    QGridLayout* grade = montarCodigoEDiscriminacao(4);
    montarValores(areaRegistro());
    // The earlier year's caption and field span columns 0 and 1, so the current year's sit in
    // column 2.
    grade->addWidget(lbValorAnterior, 3, 0, 1, 2);
    grade->addWidget(lbValorAtual, 3, 2);
    grade->addWidget(edValorAnterior, 4, 0, 1, 2);
    grade->addWidget(edValorAtual, 4, 2);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(2, 1);

    TVinculador<Divida> divida(m_campos, [this] { return registro(); });
    vincularCodigoEDiscriminacao(divida, 250, &Divida::validarCodigoDivida);
    vincularValores(divida);
}
