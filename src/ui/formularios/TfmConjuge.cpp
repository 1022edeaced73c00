/*
 * Builds the spouse ficha. An information label sits above a panel with the spouse's CPF and the
 * common-assets question, and inside that panel a sub-panel holds the model question, the import
 * button, five amounts and the computed result. lerRegistro loads the declaration and the Conjuge,
 * and aoCarregar, which dereferences both, derives the situation from them. aplicar turns the
 * situation and the answers into what is enabled, shown and labelled, and runs again after each
 * answer. Every stored field saves the Conjuge and refreshes the result; amounts that stop
 * counting are zeroed only when the user agrees in oferecerZerar.
 */
#include "ui/formularios/TfmConjuge.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/CadastroConjuges.h"
#include "model/Declaracao.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfmConjuge::TfmConjuge(QWidget* parent) : TFichaRegistro(FichaConjuge::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    lbInformacao = new QLabel(this);
    lbInformacao->setObjectName(QStringLiteral("lbInformacao"));
    lbInformacao->setWordWrap(true);
    QFont negrito = lbInformacao->font();
    negrito.setBold(true);
    lbInformacao->setFont(negrito);
    principal->addWidget(lbInformacao);

    pnConjuge = new QWidget(this);
    pnConjuge->setObjectName(QStringLiteral("pnConjuge"));
    auto* coluna = new QVBoxLayout(pnConjuge);
    coluna->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(pnConjuge);
    principal->addStretch();

    // The spouse's CPF, given with the taxpayer, and the common-assets question.
    auto* cabecalho = new QGridLayout();
    coluna->addLayout(cabecalho);
    lbCPF = new TBevelLabel(pnConjuge);
    lbCPF->setObjectName(QStringLiteral("lbCPF"));
    cabecalho->addWidget(new QLabel(QStringLiteral("Número do CPF do Cônjuge"), pnConjuge), 0, 0);
    cabecalho->addWidget(lbCPF, 0, 1, Qt::AlignLeft);
    // The question goes on grid row 1; the block returns both buttons and the container they are
    // bound through.
    const BlocoPergunta bens = montarPergunta(
        cabecalho, 1, QStringLiteral("Os bens comuns do casal estão informados nesta declaração?"),
        "BensComuns");
    rbBensComunsSim = bens.sim;
    rbBensComunsNao = bens.nao;
    cabecalho->setColumnStretch(0, 1);

    // The spouse's declaration: its model and its amounts.
    m_pnValores = new QWidget(pnConjuge);
    m_pnValores->setObjectName(QStringLiteral("pnValores"));
    coluna->addWidget(m_pnValores);
    auto* grade = new QGridLayout(m_pnValores);
    grade->setContentsMargins(0, 0, 0, 0);
    const BlocoPergunta modelo = montarPergunta(
        grade, 0, QStringLiteral("O cônjuge apresentou declaração de ajuste anual simplificada?"),
        "Simplificada");
    rbSimplificadaSim = modelo.sim;
    rbSimplificadaNao = modelo.nao;
    btImportar = new QPushButton(QStringLiteral("Importar declaração do cônjuge"), m_pnValores);
    btImportar->setObjectName(QStringLiteral("btImportar"));
    // Stays disabled until aplicar finds common assets and a spouse's declaration to import from.
    btImportar->setEnabled(false);
    grade->addWidget(btImportar, 1, 1);
    connect(btImportar, &QPushButton::clicked, this, [this] {
        // The field being edited is confirmed first; a refused value cancels the import.
        if (confirmarCampoAtual()) {
            importarDoConjuge();
        }
    });
    // valor creates a label and a line edit on one grid row, named "lb" and "ed" plus nome (for
    // example lbBaseCalculo and edBaseCalculo), with the label as the field's buddy. aplicar sets
    // the label text later, because it depends on the model.
    const auto valor = [this, grade](int linha, QLabel*& rotulo, QLineEdit*& campo, const char* nome) {
        campo = new QLineEdit(m_pnValores);
        campo->setObjectName(QStringLiteral("ed") + QString::fromLatin1(nome));
        rotulo = new QLabel(m_pnValores);
        rotulo->setObjectName(QStringLiteral("lb") + QString::fromLatin1(nome));
        rotulo->setBuddy(campo);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(campo, linha, 1);
    };
    valor(2, lbBaseCalculo, edBaseCalculo, "BaseCalculo");
    valor(3, lbImpostoRetido, edImpostoRetido, "ImpostoRetido");
    valor(4, lbCarneLeao, edCarneLeao, "CarneLeao");
    valor(5, lbRendIsentos, edRendIsentos, "RendIsentos");
    valor(6, lbRendTribExclusiva, edRendTribExclusiva, "RendTribExclusiva");
    // Row 7 holds the result, right-aligned, which mostrarResultado fills.
    lbRotuloResultado = new QLabel(QStringLiteral("RESULTADO"), m_pnValores);
    lbResultado = new TBevelLabel(m_pnValores);
    lbResultado->setObjectName(QStringLiteral("lbResultado"));
    lbResultado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(lbRotuloResultado, 7, 0, Qt::AlignRight);
    grade->addWidget(lbResultado, 7, 1);
    grade->setColumnStretch(0, 1);

    TVinculador<Conjuge> c(m_campos, [this] { return m_conjuge.get(); });
    // Kept so aposBensComuns can reload this one control when it puts the previous answer back.
    m_campoBensComuns = &c.simNao(bens.botoes, rbBensComunsSim, rbBensComunsNao,
                                  &Conjuge::bensComunsInformados, &Conjuge::setBensComunsInformados);
    m_campoBensComuns->depois([this] { aposBensComuns(); });
    // A changed model answer relabels the amounts and shows or hides the carnê-leão row through
    // aplicar.
    c.simNao(modelo.botoes, rbSimplificadaSim, rbSimplificadaNao, &Conjuge::ehSimplificada,
             &Conjuge::setEhSimplificada)
        .depois([this] { aplicar(); });
    c.moeda(edBaseCalculo, &Conjuge::baseCalculo, &Conjuge::setBaseCalculo);
    c.moeda(edImpostoRetido, &Conjuge::impostoRetidoFonte, &Conjuge::setImpostoRetidoFonte);
    c.moeda(edCarneLeao, &Conjuge::carneLeao, &Conjuge::setCarneLeao);
    c.moeda(edRendIsentos, &Conjuge::rendIsentos, &Conjuge::setRendIsentos);
    c.moeda(edRendTribExclusiva, &Conjuge::rendTribExclusiva, &Conjuge::setRendTribExclusiva);
    // Every field is stored at once, and the result follows.
    m_campos.aoGravar = [this](TVinculo&) {
        salvarConjuge();
        mostrarResultado();
    };
}

void TfmConjuge::lerRegistro(const IdDeclaracao& id) {
    m_declaracao = fachada()->recuperarDeclaracao(id);
    m_conjuge = fachada()->conjuges().recuperar(id);
}

void TfmConjuge::aoCarregar() {
    // The situation comes from the Conjuge and from whether the declaration is joint. m_bensComuns
    // holds the stored answer that aposBensComuns compares new answers against.
    m_situacao = FichaConjuge::situacao(*m_conjuge, m_declaracao->declaracaoConjunta());
    m_bensComuns = m_conjuge->bensComunsInformados();
    lbCPF->setText(m_conjuge->cpfFormatado());
    aplicar();
    // Opening the ficha never zeroes amounts by itself: where they do not count, the user is asked.
    const bool valoresValem =
        m_situacao == FichaConjuge::Situacao::Separada && m_bensComuns == RespostaSN::Sim;
    // For example, a joint declaration whose Conjuge still holds amounts asks whether to zero
    // them; a separate one with common assets answered Sim asks nothing.
    if (!valoresValem) {
        oferecerZerar();
    }
    // With the panel disabled, no control gets the initial focus.
    setControleInicial(pnConjuge->isEnabled() ? rbBensComunsSim : nullptr);
}

void TfmConjuge::Salvar() {
    // Salvar only stores the Conjuge, because each field has already stored its own change.
    salvarConjuge();
}

void TfmConjuge::salvarConjuge() {
    fachada()->conjuges().salvar(idAtual());
}

bool TfmConjuge::oferecerZerar() {
    // Nothing is asked when the amounts are already zero, and an answer other than Sim leaves them
    // untouched and returns false.
    if (m_conjuge->valoresZerados() || TMsgErro::Confirmar(FichaConjuge::ZerarValores) != BotaoDialogo::Sim) {
        return false;
    }
    // After zeroing, the Conjuge is stored, the fields are reloaded to show the zeros and the
    // result is recomputed.
    m_conjuge->zerarValores();
    salvarConjuge();
    m_campos.carregar();
    mostrarResultado();
    return true;
}

void TfmConjuge::aposBensComuns() {
    const RespostaSN resposta = m_conjuge->bensComunsInformados();
    // The user is asked only when leaving a stored Sim while amounts are nonzero. Declining puts
    // Sim back in the model and in the buttons and stores it; for example, Sim changed to Não with
    // a base of 5000, answered with no, ends with Sim.
    if (resposta != RespostaSN::Sim && m_bensComuns == RespostaSN::Sim && !m_conjuge->valoresZerados() &&
        !oferecerZerar()) {
        // The amounts stay, and so does the answer that makes them count.
        m_conjuge->setBensComunsInformados(m_bensComuns);
        m_campos.carregar(*m_campoBensComuns);
        salvarConjuge();
    }
    // "Sim" with the spouse's own declaration in the data folder and the model not yet given: the
    // figures may come from it.
    if (resposta == RespostaSN::Sim && m_bensComuns != RespostaSN::Sim &&
        m_conjuge->ehSimplificada() == RespostaSN::NaoRespondida && declaracaoDoConjuge() &&
        TMsgErro::MostrarDialogo(PerguntaImportar, u"", 0, BotaoDialogo::Sim | BotaoDialogo::Nao,
                                 TipoDialogo::Informacao) == BotaoDialogo::Sim) {
        // The new answer becomes the reference before the import reads the spouse's figures.
        m_bensComuns = m_conjuge->bensComunsInformados();
        importarDoConjuge();
        return;
    }
    // In every other case the new answer becomes the reference and the form follows it.
    m_bensComuns = m_conjuge->bensComunsInformados();
    aplicar();
}

std::shared_ptr<IdDeclaracao> TfmConjuge::declaracaoDoConjuge() const {
    if (!m_conjuge || !fachada()) {
        return nullptr;
    }
    const QString cpf = m_conjuge->cpf();
    // A blank CPF, or one equal to the taxpayer's, finds nothing, so a declaration never imports
    // from itself.
    if (cpf.trimmed().isEmpty() || cpf == idAtual().cpf()) {
        return nullptr;
    }
    return fachada()->procurarIdDeclaracao(cpf);
}

bool TfmConjuge::importarDoConjuge() {
    const auto conjuge = declaracaoDoConjuge();
    if (!conjuge) {
        return false;
    }
    // What the open declaration holds is stored before the other one is read.
    salvarConjuge();
    salvarDeclaracao();
    try {
        // A false from the factory, or an Excecao shown as an error, returns false without
        // reloading; on success the imported figures are stored, reloaded and applied.
        if (!FabricaZORB::importarDeclaracaoConjuge(*conjuge, *m_conjuge)) {
            return false;
        }
    } catch (const Excecao& e) {
        TMsgErro::MostrarErro(e.mensagem());
        return false;
    }
    salvarConjuge();
    m_campos.carregar();
    aplicar();
    return true;
}

void TfmConjuge::aplicar() {
    using Situacao = FichaConjuge::Situacao;
    // Only a separate declaration is filled, and its amounts only when common assets are answered
    // Sim. For example, Separada with Não enables the panel but not the values and shows
    // SemBensComuns.
    const bool separada = m_situacao == Situacao::Separada;
    const bool bensComuns = separada && m_conjuge && m_conjuge->bensComunsInformados() == RespostaSN::Sim;
    QString informacao;
    switch (m_situacao) {
    case Situacao::FaltamDados:
        informacao = FichaConjuge::FaltamDados;
        break;
    case Situacao::Conjunta:
        // A joint declaration shows two texts separated by a blank line.
        informacao =
            FichaConjuge::QuandoPreencher + QStringLiteral("\n\n") + FichaConjuge::DeclaracaoConjunta;
        break;
    case Situacao::Separada:
        if (!bensComuns) {
            informacao = FichaConjuge::SemBensComuns;
        }
        break;
    }
    lbInformacao->setText(informacao);
    lbInformacao->setVisible(!informacao.isEmpty());
    pnConjuge->setEnabled(separada);
    m_pnValores->setEnabled(bensComuns);
    // The spouse's declaration is looked up again on every call, so the button follows whatever
    // the index holds now.
    btImportar->setEnabled(bensComuns && declaracaoDoConjuge() != nullptr);

    // The amounts as the spouse's model names them; the simplified model has the monthly tax too.
    const bool completo = m_conjuge && m_conjuge->ehSimplificada() == RespostaSN::Nao;
    lbBaseCalculo->setText(completo ? QStringLiteral("Base de Cálculo")
                                    : QStringLiteral("Base de Cálculo do Imposto Devido"));
    lbImpostoRetido->setText(completo ? QStringLiteral("Total do Imposto Pago")
                                      : QStringLiteral("Imposto Retido na Fonte"));
    lbCarneLeao->setText(QStringLiteral("Carnê-leão e Imposto Complementar"));
    lbRendIsentos->setText(completo ? QStringLiteral("Rendimentos Isentos e Não-Tributáveis")
                                    : QStringLiteral("Rendimentos Isentos e Não-tributáveis"));
    lbRendTribExclusiva->setText(
        completo ? QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva")
                 : QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva (Inclusive 13° Salário)"));
    // The carnê-leão row shows only for the simplified model or an unanswered model question.
    lbCarneLeao->setVisible(!completo);
    edCarneLeao->setVisible(!completo);
    lbRotuloResultado->setEnabled(bensComuns);
    lbResultado->setEnabled(bensComuns);
    mostrarResultado();
}

void TfmConjuge::mostrarResultado() {
    // Without a façade there is nothing to compute, and the previous text stays.
    if (!fachada()) {
        return;
    }
    lbResultado->setText(
        Formatador::formatarValor(fachada()->conjuges().rendimentoLiquidoConjuge(idAtual())));
}
