/*
 * Builds the rural-activity assets form on TFichaListaAR, with code, description, value and
 * country for each record and the section total below. The fields are bound to the BemAR that
 * registro() returns. aoDefinirSecao shows the country row only for a section abroad and moves the
 * end of the tab order to match. mostrarTotais sums the current-year values of the whole
 * collection.
 */
#include "ui/formularios/TfmBensAR.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

ConfiguracaoLista configuracaoBensAR() {
    ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("bem"), false);
    // Replaces one of the list's default hints and the label of the code search with texts about
    // assets.
    c.hints[4] = QStringLiteral("Incluir bem");
    c.rotuloPesquisaCodigo = QStringLiteral("Código do bem:");
    return c;
}

} // namespace

TfmBensAR::TfmBensAR(QWidget* parent) : TFichaListaAR(configuracaoBensAR(), parent) {
    setObjectName(Classe);

    // The record: code and description, then the value and, abroad, the country.
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);
    const BlocoCodigoDiscriminacao bloco = montarCodigoEDiscriminacao(grade, area, 5);
    cbCodigo = bloco.codigo;
    lbDescricaoCodigo = bloco.descricao;
    mmDiscriminacao = bloco.discriminacao;
    // Row 3, under the code block, holds the value, and from column 2 the country.
    edValor = new QLineEdit(area);
    edValor->setObjectName(QStringLiteral("edValor"));
    auto* rotuloValor = new QLabel(QStringLiteral("Valor (R$)"), area);
    rotuloValor->setBuddy(edValor);
    grade->addWidget(rotuloValor, 3, 0);
    grade->addWidget(edValor, 3, 1);
    const BlocoCodigo pais = montarPais(grade, area, 3, 2);
    lbPais = pais.rotulo;
    cbPais = pais.codigo;
    lbDescricaoPais = pais.descricao;
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(2, 1);

    // Below the record: the total of the section.
    auto* totais = new QHBoxLayout(areaTotais());
    totais->setContentsMargins(0, 0, 0, 0);
    lbTotal = novoTotal(areaTotais(), QStringLiteral("lbTotal"));
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("Total (R$)"), areaTotais()));
    totais->addWidget(lbTotal);

    // The fields of the record shown.
    TVinculador<BemAR> bem(m_campos, [this] { return registro(); });
    bem.codigo(cbCodigo, lbDescricaoCodigo, &BemAR::codigo, &BemAR::setCodigo)
        .textoInvalido(FichaBensAR::CodigoInvalido)
        .validar(&BemAR::validarCodigo);
    bem.memo(mmDiscriminacao, 512, &BemAR::discriminacao, &BemAR::setDiscriminacao);
    bem.moeda(edValor, &BemAR::valorAnoAtual, &BemAR::setValorAnoAtual);
    // The country code reaches validarPaisBem as an int; QString::toInt gives 0 for text that is
    // not a number.
    bem.pais(cbPais, lbDescricaoPais, PaisInvalido, &BemAR::paisBem, &BemAR::setPaisBem)
        .textoInvalido(PaisInvalido)
        .validar([](const QString& codigo) { BemAR::validarPaisBem(codigo.toInt()); })
        .mensagemErro(PaisInvalido);
    definirPrimeiroCampo(cbCodigo);

    using Campo = FichaBensAR::Campo;
    acrescentarCamposPendencia({
        {Campo::Codigo, cbCodigo},
        {Campo::Valor, edValor},
        {Campo::Discriminacao, mmDiscriminacao},
        {Campo::Pais, cbPais},
    });
}

void TfmBensAR::preencherTabelas() {
    preencherCodigos(cbCodigo, 20, 500);
    cbPais->preencher(*fachada()->recuperarTabela(TabelaCodigo::Paises), 40, 300);
}

void TfmBensAR::aoDefinirSecao() {
    // Abroad, the country row shows and is the last field; in Brazil it is hidden and edValor ends
    // the record.
    lbPais->setVisible(exterior());
    cbPais->setVisible(exterior());
    lbDescricaoPais->setVisible(exterior());
    // Tab in the last field of the record goes on to the next one.
    definirUltimoCampo(exterior() ? static_cast<QWidget*>(cbPais) : edValor);
}

void TfmBensAR::mostrarTotais() {
    // The total is rebuilt from every record on each call, not kept between calls; with no
    // collection it is zero. For example, values 1000.00 and 250.50 show a total of 1250.50.
    Moeda total = 0;
    if (colecao()) {
        for (const auto& bem : *colecao()) {
            total += bem->valorAnoAtual();
        }
    }
    lbTotal->setText(Formatador::formatarValor(total));
}
