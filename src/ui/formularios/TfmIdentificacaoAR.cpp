/*
 * Builds the rural property list form and adapts it to the section. The constructor lays out a
 * grid with the activity code, name, location, TVL number beside the area, share and exploitation
 * condition. It binds each widget to the record shown with its size, mask and check; several
 * checks read the current activity code or share of that record. Ativar raises a flag that the
 * next Carregar clears, showing the opening notice once after loading. aoDefinirSecao hides the
 * TVL number abroad and moves the area into its cells, using the grid kept in m_grade.
 */
#include "ui/formularios/TfmIdentificacaoAR.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/dialogos/JanelasModais.h"
#include "ui/formularios/BlocosFicha.h"
#include "ui/formularios/TfrAvisoAberturaAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

ConfiguracaoLista configuracaoImoveis() {
    // Items are named "imóvel" with the flag false, where both debts forms pass true, and deleting
    // one asks this question.
    ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("imóvel"), false);
    c.perguntaExclusao = QStringLiteral("Deseja excluir este Imovel?");
    return c;
}

QLineEdit* edicao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    // The caption's buddy is the field, so its mnemonic moves focus there.
    r->setBuddy(campo);
    return r;
}

// The row of the property number and the area, and the columns of the area in each section.
constexpr int LinhaTVL = 3;
constexpr int ColunaTVL = 0;
// In Brazil the area goes in columns 2 and 3, after the TVL number's caption and field in columns
// 0 and 1; abroad it moves to ColunaTVL.
constexpr int ColunaAreaBrasil = 2;

} // namespace

TfmIdentificacaoAR::TfmIdentificacaoAR(QWidget* parent) : TFichaListaAR(configuracaoImoveis(), parent) {
    setObjectName(Classe);

    // The record.
    QWidget* area = areaRegistro();
    m_grade = new QGridLayout(area);
    // The activity code block starts at row 0; its code box and description label are kept as
    // members for binding and for filling the table.
    const BlocoCodigo codigo = montarCodigo(m_grade, area, 0, 5);
    cbCodigo = codigo.codigo;
    lbDescricaoCodigo = codigo.descricao;
    edNome = edicao(area, "edNome");
    m_grade->addWidget(rotulo(QStringLiteral("Nome do Imóvel"), edNome, area), 1, 0);
    m_grade->addWidget(edNome, 1, 1, 1, 4);
    edLocalizacao = edicao(area, "edLocalizacao");
    m_grade->addWidget(rotulo(QStringLiteral("Localização do Imóvel"), edLocalizacao, area), 2, 0);
    m_grade->addWidget(edLocalizacao, 2, 1, 1, 4);
    edNumeroTVL = edicao(area, "edNumeroTVL");
    lbNumeroTVL = rotulo(QStringLiteral("N° do Imóvel na TVL"), edNumeroTVL, area);
    m_grade->addWidget(lbNumeroTVL, LinhaTVL, ColunaTVL);
    m_grade->addWidget(edNumeroTVL, LinhaTVL, ColunaTVL + 1);
    edArea = edicao(area, "edArea");
    lbArea = rotulo(QStringLiteral("Área (ha)"), edArea, area);
    m_grade->addWidget(lbArea, LinhaTVL, ColunaAreaBrasil);
    m_grade->addWidget(edArea, LinhaTVL, ColunaAreaBrasil + 1);
    edParticipacao = edicao(area, "edParticipacao");
    m_grade->addWidget(rotulo(QStringLiteral("Participação (%)"), edParticipacao, area), 4, 0);
    m_grade->addWidget(edParticipacao, 4, 1);
    cbCondicao = new TCaixaCodigo(area);
    cbCondicao->setObjectName(QStringLiteral("cbCondicao"));
    // The condition code is a single digit.
    cbCondicao->setTamanhoCodigo(1);
    cbCondicao->setSomenteDigitos(true);
    lbDescricaoCondicao = new TBevelLabel(area);
    lbDescricaoCondicao->setObjectName(QStringLiteral("lbDescricaoCondicao"));
    m_grade->addWidget(rotulo(QStringLiteral("Condição Exploração"), cbCondicao, area), 5, 0);
    m_grade->addWidget(cbCondicao, 5, 1);
    m_grade->addWidget(lbDescricaoCondicao, 5, 2, 1, 3);
    m_grade->setColumnStretch(4, 1);
    m_grade->setRowStretch(6, 1);

    // The fields of the record shown, each checked by the property's rules when it is left. A
    // missing name, location or area is refused with the form's own text for the activities that
    // need them, and only warned of (the property's text) for the others.
    using I = IdentificacaoAR;
    TVinculador<I> imovel(m_campos, [this] { return registro(); });
    imovel.codigo(cbCodigo, lbDescricaoCodigo, &I::codigo, &I::setCodigo)
        .textoInvalido(FichaIdentificacaoAR::CodigoInvalido)
        .validar(&I::validarCodigo);
    // The name check takes the activity code read from the record at check time, not one fixed
    // when the binding was made.
    imovel.texto(edNome, &I::nomeImovel, &I::setNomeImovel)
        .tamanho(60)
        .validar([this](const QString& nome) { I::validarNome(nome, codigoAtual()); })
        .mensagemErro(NomeObrigatorio);
    // The delivery file holds this much of the location.
    imovel.texto(edLocalizacao, &I::localizacaoImovel, &I::setLocalizacaoImovel)
        .tamanho(I::TamanhoLocalizacao)
        .validar([this](const QString& local) { I::validarLocalizacao(local, codigoAtual()); })
        .mensagemErro(LocalizacaoObrigatoria);
    // Only warned of when wrong, whatever was typed (the mask takes digits only).
    imovel.texto(edNumeroTVL, &I::numeroTVL, &I::setNumeroTVL)
        .mascara(QStringLiteral("99999999;1; "))
        .validar(&I::validarNumeroTVL);
    // The area takes up to 11 characters and is checked against the activity code, like the name
    // and location.
    imovel.moeda(edArea, &I::area, &I::setArea)
        .tamanho(11)
        .validar([this](Moeda area) { I::validarArea(area, codigoAtual()); })
        .mensagemErro(AreaObrigatoria);
    // The share takes up to 6 characters and is checked alone; the condition check below reads the
    // share stored in the record.
    imovel.moeda(edParticipacao, &I::participacao, &I::setParticipacao)
        .tamanho(6)
        .validar(&I::validarParticipacao);
    // A condition left blank is stored as such (the check reports it), so that the share can still
    // be corrected after a condition it does not fit.
    imovel.codigo(cbCondicao, lbDescricaoCondicao, &I::condicaoExploracao, &I::setCondicaoExploracao)
        .textoInvalido(CondicaoInvalida)
        .vazioSemVerificar()
        .validar([this](const QString& condicao) { I::validarCondicao(condicao, participacaoAtual()); });
    definirPrimeiroCampo(cbCodigo);
    definirUltimoCampo(cbCondicao);
    salvarAoDeixarCampo();

    using Campo = FichaIdentificacaoAR::Campo;
    // Each pending-check field name points at the widget that holds it.
    acrescentarCamposPendencia({
        {Campo::Codigo, cbCodigo},
        {Campo::Nome, edNome},
        {Campo::Localizacao, edLocalizacao},
        {Campo::Area, edArea},
        {Campo::NumeroTVL, edNumeroTVL},
        {Campo::Participacao, edParticipacao},
        {Campo::Condicao, cbCondicao},
    });
}

void TfmIdentificacaoAR::Ativar(QWidget* host, const IdDeclaracao& id) {
    // Set before the base activation, so the Carregar that follows shows the notice whether the
    // activation runs it or it comes later.
    m_avisoPendente = true;
    TFichaListaAR::Ativar(host, id);
}

void TfmIdentificacaoAR::Carregar(const IdDeclaracao& id) {
    TFichaListaAR::Carregar(id);
    // std::exchange clears the flag while testing it, so only the first load after an activation
    // shows the notice and later reloads skip it. The notice is told whether the section is
    // abroad.
    if (std::exchange(m_avisoPendente, false)) {
        TfrAvisoAberturaAR aviso(exterior(), this);
        JanelasModais::exibir(aviso);
    }
}

void TfmIdentificacaoAR::preencherTabelas() {
    preencherCodigos(cbCodigo, 20, 500);
    cbCondicao->preencher(*fachada()->recuperarTabela(TabelaCodigo::CondicoesExploracao), 20, 300);
}

void TfmIdentificacaoAR::aoDefinirSecao() {
    const bool brasil = !exterior();
    lbNumeroTVL->setVisible(brasil);
    edNumeroTVL->setVisible(brasil);
    // The area takes the TVL cells (column 0) abroad and columns 2 and 3 in Brazil. It is removed
    // and re-added in those cells on every section change.
    const int coluna = brasil ? ColunaAreaBrasil : ColunaTVL;
    m_grade->removeWidget(lbArea);
    m_grade->removeWidget(edArea);
    m_grade->addWidget(lbArea, LinhaTVL, coluna);
    m_grade->addWidget(edArea, LinhaTVL, coluna + 1);
}

QString TfmIdentificacaoAR::codigoAtual() const {
    const IdentificacaoAR* imovel = registro();
    // With no record shown, the checks get an empty code.
    return imovel != nullptr ? imovel->codigo() : QString();
}

double TfmIdentificacaoAR::participacaoAtual() const {
    const IdentificacaoAR* imovel = registro();
    // With no record shown, the condition check gets a share of 0.
    return imovel != nullptr ? imovel->participacao() : 0;
}
