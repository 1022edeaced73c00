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

OperacoesLista<Divida> operacoesDividas() {
    return {&FachadaZORB::recuperarDividas,  &FachadaZORB::incluirDivida, &FachadaZORB::excluirDivida,
            &FachadaZORB::atualizarDivida,   &FachadaZORB::salvarDividas, &FachadaZORB::mudarOrdenacaoDividas};
}

} // namespace

TfmDividas::TfmDividas(QWidget* parent)
    : TFichaListaDe<Divida>(TituloFicha, configuracaoDividas(), operacoesDividas(), parent) {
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

    const BlocoTotais totais = montarTotais(areaTotais());
    lbTotalAnterior = totais.anterior;
    lbTotalAtual = totais.atual;

    TVinculador<Divida> divida(m_campos, [this] { return registro(); });
    divida.codigo(cbCodigo, lbDescricaoCodigo, &Divida::codigo, &Divida::setCodigo)
        .textoInvalido(QStringLiteral("Código de dívida/obrigação em branco ou inválido"))
        .validar(&Divida::validarCodigoDivida);
    divida.memo(mmDiscriminacao, 250, &Divida::discriminacao, &Divida::setDiscriminacao);
    divida.moeda(edValorAnterior, &Divida::valorAnoAnterior, &Divida::setValorAnoAnterior);
    divida.moeda(edValorAtual, &Divida::valorAnoAtual, &Divida::setValorAnoAtual);
    definirPrimeiroCampo(cbCodigo);

    definirCamposPendencia({
        {QStringLiteral("Código do Dívida"), cbCodigo},
        {QStringLiteral("Descrição da dívida"), mmDiscriminacao},
        {QStringLiteral("Valor da Dívida no ano anterior"), edValorAnterior},
        {QStringLiteral("Valor da Dívida no ano atual"), edValorAtual},
    });
}

void TfmDividas::Carregar(const IdDeclaracao& id) {
    lbValorAnterior->setText(QStringLiteral("Situação em 31/12/2001(R$)"));
    lbValorAtual->setText(QStringLiteral("Situação em 31/12/2002(R$)"));
    TFichaListaDe<Divida>::Carregar(id);
}

void TfmDividas::preencherTabelas() {
    cbCodigo->preencher(*fachada()->recuperarTipoDivida(), 30, 400);
    if (caixaPesquisaCodigo() != nullptr) {
        caixaPesquisaCodigo()->preencher(cbCodigo->tabela(), 30, 400);
    }
}

void TfmDividas::mostrarTotais() {
    if (!fachada()) {
        return;
    }
    lbTotalAnterior->setText(Formatador::formatarValor(fachada()->totalDividasAnoAnterior(idAtual())));
    lbTotalAtual->setText(Formatador::formatarValor(fachada()->totalDividasAnoAtual(idAtual())));
}
