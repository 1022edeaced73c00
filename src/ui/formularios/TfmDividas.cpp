#include "ui/formularios/TfmDividas.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

ConfiguracaoLista configuracaoDividas() {
    ConfiguracaoLista c;
    c.hints = {QStringLiteral("Primeira dívida"), QStringLiteral("Dívida anterior"), QStringLiteral("Próxima dívida"),
               QStringLiteral("Última dívida"),   QStringLiteral("Nova dívida"),     QStringLiteral("Excluir dívida")};
    c.perguntaExclusao = QStringLiteral("Deseja excluir esta dívida?");
    c.cabecalho = QStringLiteral("Dados da Dívida de n° ");
    c.ordemCodigo = QStringLiteral("Código da Dívida");
    c.rotuloPesquisaCodigo = QStringLiteral("Código da Divida:");
    return c;
}

} // namespace

TfmDividas::TfmDividas(QWidget* parent) : TFichaPatrimonio(configuracaoDividas(), parent) {
    setObjectName(Classe);
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);

    const BlocoCodigoDiscriminacao codigo = montarCodigoEDiscriminacao(grade, area, 4);
    cbCodigo = codigo.codigo;
    lbDescricaoCodigo = codigo.descricao;
    mmDiscriminacao = codigo.discriminacao;

    lbValorAnterior = new QLabel(area);
    lbValorAtual = new QLabel(area);
    edValorAnterior = new QLineEdit(area);
    edValorAnterior->setObjectName(QStringLiteral("edValorAnterior"));
    edValorAtual = new QLineEdit(area);
    edValorAtual->setObjectName(QStringLiteral("edValorAtual"));
    lbValorAnterior->setBuddy(edValorAnterior);
    lbValorAtual->setBuddy(edValorAtual);
    grade->addWidget(lbValorAnterior, 3, 0, 1, 2);
    grade->addWidget(lbValorAtual, 3, 2);
    grade->addWidget(edValorAnterior, 4, 0, 1, 2);
    grade->addWidget(edValorAtual, 4, 2);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(2, 1);

    TVinculador<Divida> divida(m_campos, [this] { return registro(); });
    divida.codigo(cbCodigo, lbDescricaoCodigo, &Divida::codigo, &Divida::setCodigo)
        .textoInvalido(FichaDividas::CodigoInvalido)
        .validar(&Divida::validarCodigoDivida);
    divida.memo(mmDiscriminacao, 250, &Divida::discriminacao, &Divida::setDiscriminacao);
    divida.moeda(edValorAnterior, &Divida::valorAnoAnterior, &Divida::setValorAnoAnterior);
    divida.moeda(edValorAtual, &Divida::valorAnoAtual, &Divida::setValorAnoAtual);
    definirPrimeiroCampo(cbCodigo);

    definirCamposPendencia({
        {FichaDividas::Campo::Codigo, cbCodigo},
        {FichaDividas::Campo::Discriminacao, mmDiscriminacao},
        {FichaDividas::Campo::ValorAnterior, edValorAnterior},
        {FichaDividas::Campo::ValorAtual, edValorAtual},
    });
}

void TfmDividas::Carregar(const IdDeclaracao& id) {
    lbValorAnterior->setText(QStringLiteral("Situação em 31/12/2001(R$)"));
    lbValorAtual->setText(QStringLiteral("Situação em 31/12/2002(R$)"));
    TFichaPatrimonio::Carregar(id);
}

void TfmDividas::preencherTabelas() {
    cbCodigo->preencher(*fachada()->recuperarTabela(TabelaCodigo::TipoDivida), 30, 400);
    if (caixaPesquisaCodigo() != nullptr) {
        caixaPesquisaCodigo()->preencher(cbCodigo->tabela(), 30, 400);
    }
}
