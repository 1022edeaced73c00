/*
 * Builds the rural-activity debts list form. The configuration keeps the navigation hints but
 * empties the code ordering and the search caption. The constructor lays out the description memo
 * across three columns and the three amount fields under their captions in rows 2 and 3. It then
 * binds each widget to the matching getter and setter of the record shown. The first and last
 * fields and the field-to-widget map for pending checks are registered last, once every widget
 * exists.
 */
#include "ui/formularios/TfmDividasAR.h"

#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

ConfiguracaoLista configuracaoDividasAR() {
    ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("dívida"), true);
    c.hints = {QStringLiteral("Primeira dívida"),  QStringLiteral("Dívida anterior"),
               QStringLiteral("Dívida posterior"), QStringLiteral("Último dívida "),
               QStringLiteral("Incluir dívida "),  QStringLiteral("Excluir dívida ")};
    // The debts are walked in the order they were typed; there is no search.
    c.ordemCodigo.clear();
    c.rotuloPesquisaCodigo.clear();
    return c;
}

} // namespace

TfmDividasAR::TfmDividasAR(QWidget* parent) : TFichaListaAR(configuracaoDividasAR(), parent) {
    setObjectName(Classe);

    // The record: the description, then the three amounts under their captions.
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);
    mmDiscriminacao = montarDiscriminacao(grade, area, 0, 3);
    using Campo = FichaDividasAR::Campo;
    // Makes one amount field with its caption one row above it in column coluna. The caption comes
    // back through rotulo, which fills the header's label members, and the field is the return
    // value.
    const auto valor = [&](const QString& legenda, const char* nome, int coluna, QLabel*& rotulo) {
        auto* campo = new QLineEdit(area);
        campo->setObjectName(QString::fromLatin1(nome));
        rotulo = new QLabel(legenda, area);
        rotulo->setBuddy(campo);
        grade->addWidget(rotulo, 2, coluna);
        grade->addWidget(campo, 3, coluna);
        return campo;
    };
    edContraidaAnoAnterior =
        valor(Campo::ContraidaAnoAnterior, "edContraidaAnoAnterior", 0, lbContraidaAnoAnterior);
    edContraidaAnoAtual = valor(Campo::ContraidaAnoAtual, "edContraidaAnoAtual", 1, lbContraidaAnoAtual);
    edPagaAnoAtual = valor(Campo::PagaAnoAtual, "edPagaAnoAtual", 2, lbPagaAnoAtual);
    // Row 1 takes any extra height; rows 2 and 3 hold the amount captions and fields.
    grade->setRowStretch(1, 1);

    // The fields of the record shown.
    TVinculador<DividaAR> divida(m_campos, [this] { return registro(); });
    divida.memo(mmDiscriminacao, 250, &DividaAR::discriminacao, &DividaAR::setDiscriminacao);
    divida.moeda(edContraidaAnoAnterior, &DividaAR::contraidaAnoAnterior, &DividaAR::setContraidaAnoAnterior);
    divida.moeda(edContraidaAnoAtual, &DividaAR::contraidaAnoAtual, &DividaAR::setContraidaAnoAtual);
    divida.moeda(edPagaAnoAtual, &DividaAR::pagaAnoAtual, &DividaAR::setPagaAnoAtual);
    definirPrimeiroCampo(mmDiscriminacao);
    definirUltimoCampo(edPagaAnoAtual);

    // Each pending-check field name points at the widget that holds it, so a reported problem can
    // lead to that widget.
    acrescentarCamposPendencia({
        {Campo::Discriminacao, mmDiscriminacao},
        {Campo::ContraidaAnoAnterior, edContraidaAnoAnterior},
        {Campo::ContraidaAnoAtual, edContraidaAnoAtual},
        {Campo::PagaAnoAtual, edPagaAnoAtual},
    });
}
