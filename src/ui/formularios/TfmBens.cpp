#include "ui/formularios/TfmBens.h"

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
#include <QPushButton>
#include <QRadioButton>

namespace {

ConfiguracaoLista configuracaoBens() {
    ConfiguracaoLista c;
    c.hints = {QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"),   QStringLiteral("Próximo bem"),
               QStringLiteral("Último bem"),   QStringLiteral("Novo bem"),       QStringLiteral("Excluir bem")};
    c.perguntaExclusao = QStringLiteral("Deseja excluir este bem?");
    c.cabecalho = QStringLiteral("Dados do Bem de n° ");
    c.ordemCodigo = QStringLiteral("Código do Bem");
    c.rotuloPesquisaCodigo = QStringLiteral("código do bem:");
    return c;
}

} // namespace

TfmBens::TfmBens(QWidget* parent) : TFichaPatrimonio(configuracaoBens(), parent) {
    setObjectName(Classe);
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);

    const BlocoCodigoDiscriminacao codigo = montarCodigoEDiscriminacao(grade, area, 5);
    cbCodigo = codigo.codigo;
    lbDescricaoCodigo = codigo.descricao;
    mmDiscriminacao = codigo.discriminacao;

    auto* localizacao = new QWidget(area);
    localizacao->setObjectName(QStringLiteral("rgLocalizacao"));
    auto* linhaLocalizacao = new QHBoxLayout(localizacao);
    linhaLocalizacao->setContentsMargins(0, 0, 0, 0);
    rbBrasil = new QRadioButton(QStringLiteral("Brasil"), localizacao);
    rbBrasil->setObjectName(QStringLiteral("rbBrasil"));
    rbExterior = new QRadioButton(QStringLiteral("Exterior"), localizacao);
    rbExterior->setObjectName(QStringLiteral("rbExterior"));
    linhaLocalizacao->addWidget(rbBrasil);
    linhaLocalizacao->addWidget(rbExterior);
    cbPais = new TCaixaCodigo(area);
    cbPais->setObjectName(QStringLiteral("cbPais"));
    cbPais->setTamanhoCodigo(3);
    cbPais->setSomenteDigitos(true);
    lbDescricaoPais = new TBevelLabel(area);
    lbDescricaoPais->setObjectName(QStringLiteral("lbDescricaoPais"));
    grade->addWidget(new QLabel(QStringLiteral("Localização:"), area), 3, 0);
    grade->addWidget(localizacao, 3, 1);
    auto* rotuloPais = new QLabel(QStringLiteral("País:"), area);
    rotuloPais->setBuddy(cbPais);
    grade->addWidget(rotuloPais, 3, 2);
    grade->addWidget(cbPais, 3, 3);
    grade->addWidget(lbDescricaoPais, 3, 4);

    lbValorAnterior = new QLabel(area);
    lbValorAtual = new QLabel(area);
    lbNaoResidenteAnterior = new QLabel(QStringLiteral("Situação em 31/12/2001 (não residente)"), area);
    lbNaoResidenteAtual = new QLabel(QStringLiteral("Situação em 31/12/2002 (não residente)"), area);
    lbNaoResidenteAnterior->hide();
    lbNaoResidenteAtual->hide();
    edValorAnterior = new QLineEdit(area);
    edValorAnterior->setObjectName(QStringLiteral("edValorAnterior"));
    edValorAtual = new QLineEdit(area);
    edValorAtual->setObjectName(QStringLiteral("edValorAtual"));
    lbValorAnterior->setBuddy(edValorAnterior);
    lbValorAtual->setBuddy(edValorAtual);
    btRepetir = new QPushButton(QStringLiteral("&Repetir"), area);
    btRepetir->setObjectName(QStringLiteral("btRepetir"));
    btRepetir->setFocusPolicy(Qt::TabFocus);
    lbRepetir = new QLabel(area);
    lbRepetir->setWordWrap(true);
    grade->addWidget(lbValorAnterior, 4, 0, 1, 2);
    grade->addWidget(lbValorAtual, 4, 2, 1, 2);
    grade->addWidget(lbNaoResidenteAnterior, 5, 0, 1, 2);
    grade->addWidget(lbNaoResidenteAtual, 5, 2, 1, 2);
    grade->addWidget(edValorAnterior, 6, 0, 1, 2);
    grade->addWidget(edValorAtual, 6, 2, 1, 2);
    grade->addWidget(btRepetir, 6, 4);
    grade->addWidget(lbRepetir, 7, 2, 1, 3);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(2, 1);

    // The fields of the record shown.
    TVinculador<Bem> bem(m_campos, [this] { return registro(); });
    bem.codigo(cbCodigo, lbDescricaoCodigo, &Bem::codigo, &Bem::setCodigo)
        .textoInvalido(FichaBens::CodigoInvalido)
        .validar(&Bem::validarCodigoBem)
        .depois([this] { aplicarCodigo(); });
    bem.memo(mmDiscriminacao, 512, &Bem::discriminacao, &Bem::setDiscriminacao);
    m_localizacao = &bem.escolha(localizacao, {{rbBrasil, Bem::Brasil}, {rbExterior, Bem::Exterior}},
                                 &Bem::localizacao, &Bem::setLocalizacao);
    m_localizacao->depois([this] { aplicarLocalizacao(); });
    bem.codigo(
           cbPais, lbDescricaoPais,
           [](const Bem& b) { return b.codigoPais() == 0 ? QString() : TabelaCodigos::codigoPais(b.codigoPais()); },
           [](Bem& b, const QString& pais) { b.setCodigoPais(pais.toInt()); })
        .numerico(3, FichaBens::CodigoInvalido)
        .textoInvalido(FichaBens::PaisInvalido)
        .validar([](const QString& pais) { Bem::validarPaisBem(pais.toInt()); });
    bem.moeda(edValorAnterior, &Bem::valorAnoAnterior, &Bem::setValorAnoAnterior);
    bem.moeda(edValorAtual, &Bem::valorAnoAtual, &Bem::setValorAnoAtual);
    definirPrimeiroCampo(cbCodigo);

    connect(btRepetir, &QPushButton::clicked, this, [this] { repetir(); });

    definirCamposPendencia({
        {FichaBens::Campo::Tipo, cbCodigo},
        {FichaBens::Campo::Localizacao, rbBrasil},
        {FichaBens::Campo::Pais, cbPais},
        {FichaBens::Campo::Discriminacao, mmDiscriminacao},
        {FichaBens::Campo::ValorAnterior, edValorAnterior},
        {FichaBens::Campo::ValorAtual, edValorAtual},
    });
}

void TfmBens::Carregar(const IdDeclaracao& id) {
    lbValorAnterior->setText(QStringLiteral("Situação em 31/12/2001 (R$)"));
    lbValorAtual->setText(QStringLiteral("Situação em 31/12/2002 (R$)"));
    lbRepetir->setText(QStringLiteral("Repete em 31/12/2002 o valor em reais de 31/12/2001"));
    lbNaoResidenteAnterior->hide();
    lbNaoResidenteAtual->hide();
    TFichaPatrimonio::Carregar(id);
}

void TfmBens::preencherTabelas() {
    cbCodigo->preencher(*fachada()->recuperarTabela(TabelaCodigo::TipoBens), 30, 400);
    cbPais->preencher(*fachada()->recuperarTabela(TabelaCodigo::Paises), 40, 300);
    if (caixaPesquisaCodigo() != nullptr) {
        caixaPesquisaCodigo()->preencher(cbCodigo->tabela(), 30, 400);
    }
}

void TfmBens::aoMostrarRegistro() {
    const Bem* b = registro();
    const QString codigo = b != nullptr ? b->codigo() : QString();
    const bool travada = codigo == u"61" || codigo == u"62";
    m_localizacao->habilitar(b != nullptr && !travada);
    cbPais->setEnabled(b != nullptr && b->localizacao() == Bem::Exterior);
}

void TfmBens::aplicarCodigo() {
    Bem* b = registro();
    if (b == nullptr) {
        return;
    }
    const QString codigo = b->codigo();
    const int forcada = codigo == u"61" ? Bem::Brasil : codigo == u"62" ? Bem::Exterior : -1;
    if (forcada >= 0 && b->localizacao() != forcada) {
        b->setLocalizacao(forcada);
        m_campos.carregar(*m_localizacao);
    }
    aoMostrarRegistro();
}

void TfmBens::aplicarLocalizacao() { aoMostrarRegistro(); }

void TfmBens::repetir() {
    if (!confirmarCampoAtual()) {
        return;
    }
    Bem* b = registro();
    if (b == nullptr) {
        return;
    }
    b->setValorAnoAtual(b->valorAnoAnterior());
    m_campos.carregar();
    registroAlterado();
    edValorAtual->setFocus(Qt::OtherFocusReason);
}
