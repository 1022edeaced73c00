/*
 * The taxpayer ficha builds two groups, the personal data and the address. It binds each control
 * to a field of the declaration id, the taxpayer, the spouse or the address through TVinculador,
 * and lists the controls that pending items can point to. lerRegistro fills the code tables and
 * fetches the declaration and the taxpayer that the binders' getters read. aoCarregar then shows
 * the foreign code and applies the occupation nature. Two rules reshape the form as values change:
 * the address type swaps the captions and masks between CEP/ZIP and DDD/DDI and shows the
 * foreign-code panel, and the estate nature clears and locks the main occupation.
 */
#include "ui/formularios/TFMContribuinte.h"

#include "fachada/FachadaZORB.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "ui/campos/CampoMascarado.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/TfrEnderecoExterior.h"
#include "ui/formularios/TfrOcupacaoPrincipal.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kMascaraTitulo = QStringLiteral("!9999999999999;1;_");
const QString kMascaraOcupacao = QStringLiteral("!999;0;_");
const QString kMascaraCEP = QStringLiteral("!99999-999;0;_");
const QString kMascaraZIP = QStringLiteral("ccccccccc;0;_");
const QString kMascaraDDD = QStringLiteral("!99;0;_");
const QString kMascaraDDI = QStringLiteral("!9999;0;_");
// Shown by aplicarNatureza for these four natures. It only informs and does not lock the field.
const QString kSemOcupacao = QStringLiteral("Códigos 13, 61, 71 e 72 não exigem ocupação principal");

// A size of zero or less keeps the edit's default maximum length.
QLineEdit* edicao(QWidget* pai, const char* nome, int tamanho = 0) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) {
        e->setMaxLength(tamanho);
    }
    return e;
}

QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setBuddy(campo);
    return r;
}

// The validator is parented to the edit and so is deleted with it. The pattern accepts the empty
// text as well as digits.
void somenteDigitos(QLineEdit* e) {
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
}

} // namespace

TFMContribuinte::TFMContribuinte(QWidget* parent) : TFichaRegistro(FichaContribuinte::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);

    // The taxpayer.
    auto* dados = new QGroupBox(QStringLiteral("Dados do Contribuinte"), this);
    // Column 4 takes the spare width (see setColumnStretch below), so the wide fields that span up
    // to it grow and the rest keep their size.
    auto* g = new QGridLayout(dados);
    lbCPF = new TBevelLabel(dados);
    lbCPF->setObjectName(QStringLiteral("lbCPF"));
    g->addWidget(new QLabel(QStringLiteral("CPF"), dados), 0, 0);
    g->addWidget(lbCPF, 0, 1);
    edNome = edicao(dados, "edNome", 60);
    g->addWidget(rotulo(QStringLiteral("&Nome"), edNome, dados), 1, 0);
    g->addWidget(edNome, 1, 1, 1, 4);
    edDataNascimento = edicao(dados, "edDataNascimento");
    edDataNascimento->setToolTip(
        QStringLiteral("Informe a data de nascimento com dois dígitos para dia , mês e quatro para ano"));
    g->addWidget(rotulo(QStringLiteral("&Data de Nascimento"), edDataNascimento, dados), 2, 0);
    g->addWidget(edDataNascimento, 2, 1);
    edTituloEleitoral = edicao(dados, "edTituloEleitoral");
    g->addWidget(rotulo(QStringLiteral("&Título Eleitoral"), edTituloEleitoral, dados), 2, 2);
    g->addWidget(edTituloEleitoral, 2, 3);
    edCPFConjuge = edicao(dados, "edCPFConjuge");
    g->addWidget(rotulo(QStringLiteral("CPF do C&ônjuge"), edCPFConjuge, dados), 3, 0);
    g->addWidget(edCPFConjuge, 3, 1);
    cbNaturezaOcupacao = new TCaixaCodigo(dados);
    cbNaturezaOcupacao->setObjectName(QStringLiteral("cbNaturezaOcupacao"));
    cbNaturezaOcupacao->setSomenteDigitos(true);
    lbNaturezaOcupacao = new TBevelLabel(dados);
    lbNaturezaOcupacao->setObjectName(QStringLiteral("lbNaturezaOcupacao"));
    g->addWidget(rotulo(QStringLiteral("Natureza da &Ocupação"), cbNaturezaOcupacao, dados), 4, 0);
    g->addWidget(cbNaturezaOcupacao, 4, 1);
    g->addWidget(lbNaturezaOcupacao, 4, 2, 1, 3);
    edOcupacaoPrincipal = edicao(dados, "edOcupacaoPrincipal");
    btOcupacaoPrincipal = new QPushButton(QStringLiteral("..."), dados);
    btOcupacaoPrincipal->setObjectName(QStringLiteral("btOcupacaoPrincipal"));
    btOcupacaoPrincipal->setToolTip(QStringLiteral("Lista tabela de ocupação principal"));
    btOcupacaoPrincipal->setAccessibleName(QStringLiteral("Lista tabela de ocupação principal"));
    // The "..." button is reached by Tab and takes no focus on a click.
    btOcupacaoPrincipal->setFocusPolicy(Qt::TabFocus);
    btOcupacaoPrincipal->setFixedWidth(28);
    lbOcupacaoPrincipal = new TBevelLabel(dados);
    lbOcupacaoPrincipal->setObjectName(QStringLiteral("lbOcupacaoPrincipal"));
    auto* linhaOcupacao = new QHBoxLayout();
    linhaOcupacao->addWidget(edOcupacaoPrincipal);
    linhaOcupacao->addWidget(btOcupacaoPrincipal);
    g->addWidget(rotulo(QStringLiteral("Ocupação &Principal"), edOcupacaoPrincipal, dados), 5, 0);
    g->addLayout(linhaOcupacao, 5, 1);
    g->addWidget(lbOcupacaoPrincipal, 5, 2, 1, 3);
    g->setColumnStretch(4, 1);
    principal->addWidget(dados);

    // The address.
    auto* endereco = new QGroupBox(QStringLiteral("Endereço"), this);
    auto* e = new QGridLayout(endereco);
    auto* tipo = new QWidget(endereco);
    tipo->setObjectName(QStringLiteral("rgTipoEndereco"));
    auto* linhaTipo = new QHBoxLayout(tipo);
    linhaTipo->setContentsMargins(0, 0, 0, 0);
    rbNoBrasil = new QRadioButton(QStringLiteral("No Brasil"), tipo);
    rbNoBrasil->setObjectName(QStringLiteral("rbNoBrasil"));
    rbNoExterior = new QRadioButton(QStringLiteral("No Exterior"), tipo);
    rbNoExterior->setObjectName(QStringLiteral("rbNoExterior"));
    linhaTipo->addWidget(rbNoBrasil);
    linhaTipo->addWidget(rbNoExterior);
    linhaTipo->addStretch();
    // The address type row spans all six columns of the address grid.
    e->addWidget(tipo, 0, 0, 1, 6);
    edLogradouro = edicao(endereco, "edLogradouro", 40);
    e->addWidget(rotulo(QStringLiteral("&Logradouro"), edLogradouro, endereco), 1, 0);
    e->addWidget(edLogradouro, 1, 1, 1, 3);
    edNumero = edicao(endereco, "edNumero", 6);
    e->addWidget(rotulo(QStringLiteral("Número"), edNumero, endereco), 1, 4);
    e->addWidget(edNumero, 1, 5);
    edComplemento = edicao(endereco, "edComplemento", 21);
    edComplemento->setToolTip(QStringLiteral("Bloco, Apto., Sala, etc"));
    e->addWidget(rotulo(QStringLiteral("Complemento"), edComplemento, endereco), 2, 0);
    e->addWidget(edComplemento, 2, 1);
    edBairro = edicao(endereco, "edBairro", 19);
    e->addWidget(rotulo(QStringLiteral("&Bairro"), edBairro, endereco), 2, 2);
    e->addWidget(edBairro, 2, 3);
    edCEP = edicao(endereco, "edCEP");
    // lbCEP, lbCidade and the DDD labels are kept as members because aplicarTipoEndereco rewrites
    // their captions for an address abroad.
    lbCEP = rotulo(QStringLiteral("CEP"), edCEP, endereco);
    e->addWidget(lbCEP, 2, 4);
    e->addWidget(edCEP, 2, 5);
    edCidade = edicao(endereco, "edCidade", 40);
    lbCidade = rotulo(QStringLiteral("Município"), edCidade, endereco);
    e->addWidget(lbCidade, 3, 0);
    e->addWidget(edCidade, 3, 1, 1, 3);
    cbUF = new TCaixaCodigo(endereco);
    cbUF->setObjectName(QStringLiteral("cbUF"));
    e->addWidget(rotulo(QStringLiteral("&UF"), cbUF, endereco), 3, 4);
    e->addWidget(cbUF, 3, 5);
    edDDDFone = edicao(endereco, "edDDDFone");
    lbDDDFone = rotulo(QStringLiteral("DDD 0xx"), edDDDFone, endereco);
    edFone = edicao(endereco, "edFone", 8);
    somenteDigitos(edFone);
    e->addWidget(lbDDDFone, 4, 0);
    e->addWidget(edDDDFone, 4, 1);
    e->addWidget(rotulo(QStringLiteral("Telefone"), edFone, endereco), 4, 2);
    e->addWidget(edFone, 4, 3);
    edDDDFax = edicao(endereco, "edDDDFax");
    lbDDDFax = rotulo(QStringLiteral("DDD 0xx"), edDDDFax, endereco);
    edFax = edicao(endereco, "edFax", 8);
    somenteDigitos(edFax);
    e->addWidget(lbDDDFax, 5, 0);
    e->addWidget(edDDDFax, 5, 1);
    e->addWidget(rotulo(QStringLiteral("Fax"), edFax, endereco), 5, 2);
    e->addWidget(edFax, 5, 3);
    edEmail = edicao(endereco, "edEmail", 40);
    e->addWidget(rotulo(QStringLiteral("&E-mail"), edEmail, endereco), 6, 0);
    e->addWidget(edEmail, 6, 1, 1, 3);
    // This panel is shown only for an address abroad; aplicarTipoEndereco sets its visibility.
    pnExterior = new QWidget(endereco);
    pnExterior->setObjectName(QStringLiteral("pnExterior"));
    auto* linhaExterior = new QHBoxLayout(pnExterior);
    linhaExterior->setContentsMargins(0, 0, 0, 0);
    btCodigoExterior = new QPushButton(QStringLiteral("Cód.EX"), pnExterior);
    btCodigoExterior->setObjectName(QStringLiteral("btCodigoExterior"));
    btCodigoExterior->setFocusPolicy(Qt::TabFocus);
    lbCodigoExterior = new TBevelLabel(pnExterior);
    lbCodigoExterior->setObjectName(QStringLiteral("lbCodigoExterior"));
    linhaExterior->addWidget(btCodigoExterior);
    linhaExterior->addWidget(lbCodigoExterior);
    e->addWidget(pnExterior, 6, 4, 1, 2);
    e->setColumnStretch(3, 1);
    principal->addWidget(endereco);
    principal->addStretch();

    // The fields.
    const auto contribuinte = [this] { return m_contribuinte.get(); };
    // The getters return null while no taxpayer is loaded, so the binders have no object until
    // lerRegistro fetches one.
    const auto enderecoAtual = [this] { return m_contribuinte ? &m_contribuinte->endereco() : nullptr; };
    // The name is stored on the declaration id, not on the taxpayer.
    TVinculador<IdDeclaracao> id(m_campos, [this] { return m_declaracao ? &m_declaracao->id() : nullptr; });
    TVinculador<Contribuinte> c(m_campos, contribuinte);
    // This getter returns null when no taxpayer is loaded or when the taxpayer's spouse pointer is
    // empty.
    TVinculador<Conjuge> conjuge(
        m_campos, [this] { return m_contribuinte ? m_contribuinte->conjuge().get() : nullptr; });
    TVinculador<Endereco> end(m_campos, enderecoAtual);

    id.texto(edNome, &IdDeclaracao::nome, &IdDeclaracao::setNome)
        .tamanho(60)
        .validar(&IdDeclaracao::validarNome);
    c.data(edDataNascimento, &Contribuinte::dataNascimento, &Contribuinte::setDataNascimento,
           qOverload<const QString&>(&Contribuinte::validarDataNascimento));
    c.texto(edTituloEleitoral, &Contribuinte::tituloEleitoral, &Contribuinte::setTituloEleitoral)
        .mascara(kMascaraTitulo)
        .somenteDigitos()
        .validar(&Contribuinte::validarTituloEleitoral);
    conjuge.cpf(edCPFConjuge, &Conjuge::cpf, &Conjuge::setCPF)
        .validar(&Conjuge::validarCPF)
        .mensagemAviso(QStringLiteral("Número de inscrição no CPF do cônjuge inválido."));
    // The nature's check catches only ENaturezaOcupacaoEspolio. The estate is accepted and its
    // message is kept for aplicarNatureza, while any other exception leaves the lambda. The
    // message is cleared at the start so it never outlives a later code.
    c.elemento(cbNaturezaOcupacao, lbNaturezaOcupacao, &Contribuinte::naturezaOcupacao,
               &Contribuinte::setNaturezaOcupacao)
        .validar([this](const QString& codigo) {
            m_mensagemEspolio.clear();
            try {
                Contribuinte::validarNaturezaOcupacao(codigo);
            } catch (const ENaturezaOcupacaoEspolio& e) {
                // The estate is a valid nature; it locks the main occupation.
                m_mensagemEspolio = e.mensagem();
            }
        })
        .depois([this] { aplicarNatureza(true); });
    // Kept so that aplicarNatureza can reload the field and escolherOcupacaoPrincipal can set it.
    // The codes come from m_ocupacoes, which lerRegistro fills.
    m_ocupacao = &c.elemento(edOcupacaoPrincipal, &m_ocupacoes, lbOcupacaoPrincipal,
                             &Contribuinte::ocupacaoPrincipal, &Contribuinte::setOcupacaoPrincipal);
    // The occupation is checked against the nature currently stored on the taxpayer.
    m_ocupacao->validar([this](const QString& codigo) {
        Contribuinte::validarOcupacaoPrincipal(codigo, m_contribuinte->naturezaOcupacao().codigo());
    });
    definirMascara(edOcupacaoPrincipal, traduzirMascara(kMascaraOcupacao).mascara);

    // After the type changes, aplicarTipoEndereco(true) swaps the masks and reloads the three
    // affected fields.
    end.escolha(tipo, {{rbNoBrasil, Endereco::Brasil}, {rbNoExterior, Endereco::Exterior}},
                &Endereco::tipoEndereco, &Endereco::setTipoEndereco)
        .depois([this] { aplicarTipoEndereco(true); });
    end.texto(edLogradouro, &Endereco::logradouro, &Endereco::setLogradouro).tamanho(40);
    end.texto(edNumero, &Endereco::numero, &Endereco::setNumero).tamanho(6);
    end.texto(edComplemento, &Endereco::complemento, &Endereco::setComplemento).tamanho(21);
    end.texto(edBairro, &Endereco::bairro, &Endereco::setBairro).tamanho(19);
    // m_cep, m_dddFone and m_dddFax are kept because their masks change with the address type.
    m_cep = &end.texto(edCEP, &Endereco::cep, &Endereco::setCEP);
    m_cep->validar([this](const QString& cep) { m_contribuinte->endereco().validarCEP(cep); });
    end.texto(edCidade, &Endereco::cidade, &Endereco::setCidade).tamanho(40);
    end.elemento(cbUF, nullptr, &Endereco::uf, &Endereco::setUF)
        .maiusculas()
        .validar(&Endereco::validarUF)
        .limparSeRecusado(QString());
    m_dddFone = &end.texto(edDDDFone, &Endereco::dddFone, &Endereco::setDDDFone);
    // Only the phone's DDD check has avisoAtencao set; the fax's does not.
    m_dddFone->validar([this](const QString& ddd) { m_contribuinte->endereco().validarDDD(ddd); })
        .avisoAtencao();
    end.texto(edFone, &Endereco::numeroFone, &Endereco::setNumeroFone).tamanho(8);
    m_dddFax = &end.texto(edDDDFax, &Endereco::dddFax, &Endereco::setDDDFax);
    m_dddFax->validar([this](const QString& ddd) { m_contribuinte->endereco().validarDDD(ddd); });
    end.texto(edFax, &Endereco::numeroFax, &Endereco::setNumeroFax).tamanho(8);
    end.texto(edEmail, &Endereco::email, &Endereco::setEmail).tamanho(40);

    cbUF->setTamanhoCodigo(2);
    // No taxpayer is loaded yet here, so this sets the Brazil captions and masks without reloading
    // any field.
    aplicarTipoEndereco(false);

    connect(btOcupacaoPrincipal, &QPushButton::clicked, this, [this] { escolherOcupacaoPrincipal(); });
    connect(btCodigoExterior, &QPushButton::clicked, this, [this] { escolherCodigoExterior(); });

    // The foreign code maps to its button, since the code itself is shown in a label and not in an
    // edit.
    acrescentarCamposPendencia({
        {FichaContribuinte::Campo::DataNascimento, edDataNascimento},
        {FichaContribuinte::Campo::NomeContribuinte, edNome},
        {FichaContribuinte::Campo::CPFConjuge, edCPFConjuge},
        {FichaContribuinte::Campo::TituloEleitoral, edTituloEleitoral},
        {FichaContribuinte::Campo::NaturezaOcupacao, cbNaturezaOcupacao},
        {FichaContribuinte::Campo::OcupacaoPrincipal, edOcupacaoPrincipal},
        {FichaContribuinte::Campo::Logradouro, edLogradouro},
        {FichaContribuinte::Campo::UF, cbUF},
        {FichaContribuinte::Campo::CEP, edCEP},
        {FichaContribuinte::Campo::Municipio, edCidade},
        {FichaContribuinte::Campo::CodigoExterior, btCodigoExterior},
    });
}

TFMContribuinte::~TFMContribuinte() = default;

void TFMContribuinte::lerRegistro(const IdDeclaracao& id) {
    cbNaturezaOcupacao->preencher(*fachada()->recuperarTabela(TabelaCodigo::NaturezaOcupacao), 30, 400);
    cbUF->preencher(*fachada()->recuperarTabela(TabelaCodigo::UFs), 30, 150);
    // The occupation table is built only on the first read and then kept.
    if (m_ocupacoes.vazia()) {
        m_ocupacoes = TabelaCodigos::ocupacoes(*fachada()->recuperarTabela(TabelaCodigo::OcupacaoPrincipal));
    }
    m_declaracao = fachada()->recuperarDeclaracao(id);
    m_contribuinte = fachada()->contribuintes().recuperar(id);
    // recuperarDeclaracao must return a declaration for this id, because it is dereferenced here.
    lbCPF->setText(m_declaracao->id().cpfFormatado());
    // The masks of the address type come before the values that fill them.
    aplicarTipoEndereco(false);
}

void TFMContribuinte::aoCarregar() {
    // The foreign code has no binder. It is shown here by hand, and escolherCodigoExterior stores
    // it.
    lbCodigoExterior->setText(m_contribuinte->endereco().codigoExterior());
    // With false, loading applies the lock without showing any message.
    aplicarNatureza(false);
    setControleInicial(edNome);
}

void TFMContribuinte::Salvar() {
    fachada()->contribuintes().salvar(idAtual());
    salvarDeclaracao();
}

void TFMContribuinte::aplicarTipoEndereco(bool recarregar) {
    // When no taxpayer is loaded, the address counts as in Brazil.
    const bool exterior = m_contribuinte && m_contribuinte->endereco().noExterior();
    lbCidade->setText(exterior ? QStringLiteral("Cidade e País") : QStringLiteral("Município"));
    lbCEP->setText(exterior ? QStringLiteral("ZIP") : QStringLiteral("CEP"));
    lbDDDFone->setText(exterior ? QStringLiteral("DDI 0xx") : QStringLiteral("DDD 0xx"));
    // The fax caption copies the phone caption, so both read DDD or DDI together.
    lbDDDFax->setText(lbDDDFone->text());
    m_cep->mascara(exterior ? kMascaraZIP : kMascaraCEP);
    m_dddFone->mascara(exterior ? kMascaraDDI : kMascaraDDD);
    m_dddFax->mascara(exterior ? kMascaraDDI : kMascaraDDD);
    pnExterior->setVisible(exterior);
    // Abroad the state box is left out of the Tab order.
    cbUF->setFocusPolicy(exterior ? Qt::ClickFocus : Qt::StrongFocus);
    // Reloading lets the new mask format the stored values. For example, after switching to
    // abroad, the stored CEP is shown under the ZIP mask.
    if (recarregar) {
        m_campos.carregar(*m_cep);
        m_campos.carregar(*m_dddFone);
        m_campos.carregar(*m_dddFax);
    }
}

void TFMContribuinte::aplicarNatureza(bool avisos) {
    const QString natureza = m_contribuinte ? m_contribuinte->naturezaOcupacao().codigo() : QString();
    const bool espolio = natureza == Contribuinte::NaturezaEspolio;
    if (espolio) {
        // Clearing the stored occupation and reloading its field keeps the value consistent with
        // the locked control.
        m_contribuinte->setOcupacaoPrincipal(ElementoTabela());
        m_campos.carregar(*m_ocupacao);
    }
    edOcupacaoPrincipal->setEnabled(!espolio);
    edOcupacaoPrincipal->setReadOnly(espolio);
    btOcupacaoPrincipal->setEnabled(!espolio);
    if (!avisos) {
        return;
    }
    if (espolio) {
        // The message caught by the nature check takes precedence; the fixed text is used only
        // when none was caught.
        TMsgErro::MostrarInformacao(
            m_mensagemEspolio.isEmpty()
                ? QStringLiteral("Código de Ocupação Principal não é permitido quando a "
                                 "natureza da ocupação é Espólio (código 81 )")
                : m_mensagemEspolio);
    } else if (natureza == u"13" || natureza == u"61" || natureza == u"71" || natureza == u"72") {
        TMsgErro::MostrarInformacao(kSemOcupacao);
    }
}

void TFMContribuinte::escolherOcupacaoPrincipal() {
    // The field being edited is confirmed first. If it is refused, or no taxpayer is loaded, the
    // window does not open.
    if (!confirmarCampoAtual() || !m_contribuinte) {
        return;
    }
    // The window is parented to the ficha, so it lives as long as the ficha and is reused on every
    // later choice.
    if (!m_janelaOcupacoes) {
        // The tree is built once and kept.
        m_janelaOcupacoes =
            new TfrOcupacaoPrincipal(*fachada()->recuperarTabela(TabelaCodigo::OcupacaoPrincipal), this);
    }
    const QString codigo = m_janelaOcupacoes->escolher();
    // Nenhuma means nothing was chosen, and the stored occupation stays as it is.
    if (codigo == TfrOcupacaoPrincipal::Nenhuma) {
        return;
    }
    // Setting the code and then confirming it sends the choice through the same validation and
    // storage as a typed code.
    m_ocupacao->escolher(codigo);
    m_campos.confirmar(*m_ocupacao);
}

void TFMContribuinte::escolherCodigoExterior() {
    if (!confirmarCampoAtual() || !m_contribuinte) {
        return;
    }
    // Unlike the occupation window, this window is created anew on each call and destroyed on
    // return.
    TfrEnderecoExterior janela(*fachada()->recuperarTabela(TabelaCodigo::Representacoes), this);
    const auto codigo = janela.escolher();
    if (!codigo) {
        return;
    }
    try {
        // A code that fails validation shows an error and changes nothing.
        Endereco::validarCodigoExterior(*codigo);
    } catch (const EErroZorb&) {
        TMsgErro::MostrarErro(u"Código Inválido");
        return;
    }
    m_contribuinte->endereco().setCodigoExterior(*codigo);
    lbCodigoExterior->setText(*codigo);
    // The code bypasses the binders, so the ficha is marked as changed here by hand.
    SetAlterado(true);
    emit controleAtivoMudou();
}
