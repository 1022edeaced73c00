/*
 * Builds the "Outras Informações Obrigatórias" form. It lays out three yes/no questions in a grid,
 * with the receipt-number row between the second and the third, and binds each control through a
 * TVinculador to a getter and setter of the Declaracao in m_declaracao. lerRegistro loads that
 * declaration and records its stored rectifying answer in m_retificadora, which aposRetificadora
 * compares against to tell a real change from a repeated one. Every stored field calls
 * salvarDeclaracao through m_campos.aoGravar. Salvar repeats the checks a single field cannot
 * make: all three questions answered and, for a rectifying declaration, a receipt number the model
 * accepts.
 */
#include "ui/formularios/TFmInformacoesObrigatorias.h"

#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kMascaraRecibo = QStringLiteral("!999999999999;1;_");

} // namespace

TFmInformacoesObrigatorias::TFmInformacoesObrigatorias(QWidget* parent)
    : TFichaRegistro(FichaInformacoesObrigatorias::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* grade = new QGridLayout();
    principal->addLayout(grade);
    // perguntar builds one yes/no row at the given grid row and hands both radio buttons back
    // through the reference parameters, so the public rb members are set before the binder below
    // uses them. It returns the container the binding attaches to.
    const auto perguntar = [grade](int linha, const QString& texto, QRadioButton*& sim, QRadioButton*& nao,
                                   const char* nome) {
        const BlocoPergunta p = montarPergunta(grade, linha, texto, nome);
        sim = p.sim;
        nao = p.nao;
        return p.botoes;
    };
    QWidget* mudanca = perguntar(0, QStringLiteral("O endereço atual é diferente do constante na sua última declaração? "),
                                 rbMudancaEnderecoSim, rbMudancaEnderecoNao, "MudancaEndereco");
    QWidget* retificadora = perguntar(1, QStringLiteral("Esta declaração é retificadora?"), rbRetificadoraSim,
                                      rbRetificadoraNao, "Retificadora");
    // Row 2 holds the receipt number, indented by 24 pixels under the rectifying question;
    // mostrarRecibo keeps it hidden unless that answer is Sim.
    lbRecibo = new QLabel(QStringLiteral("Nº do recibo da declaração anterior"), this);
    edRecibo = new QLineEdit(this);
    edRecibo->setObjectName(QStringLiteral("edRecibo"));
    lbRecibo->setBuddy(edRecibo);
    auto* linhaRecibo = new QHBoxLayout();
    linhaRecibo->addSpacing(24);
    linhaRecibo->addWidget(lbRecibo);
    linhaRecibo->addWidget(edRecibo);
    linhaRecibo->addStretch();
    grade->addLayout(linhaRecibo, 2, 0, 1, 2);
    QWidget* conjunta = perguntar(3, QStringLiteral("Esta declaração é em conjunto?"), rbConjuntaSim, rbConjuntaNao,
                                  "Conjunta");
    grade->setColumnStretch(0, 1);
    principal->addStretch();

    // The lambda reads m_declaracao when the bindings run, so they reach the declaration
    // lerRegistro loaded, not the empty pointer it holds during construction.
    TVinculador<Declaracao> d(m_campos, [this] { return m_declaracao.get(); });
    d.simNao(mudanca, rbMudancaEnderecoSim, rbMudancaEnderecoNao, &Declaracao::mudancaEndereco,
             &Declaracao::setMudancaEndereco);
    // The rectifying answer lives in the declaration's id() rather than in Declaracao itself, so
    // lambdas take the place of member pointers; after each store, aposRetificadora reacts to the
    // answer.
    d.simNao(retificadora, rbRetificadoraSim, rbRetificadoraNao,
             [](const Declaracao& x) { return x.id().retificadora(); },
             [](Declaracao& x, RespostaSN r) { x.id().setRetificadora(r); })
        .depois([this] { aposRetificadora(); });
    d.simNao(conjunta, rbConjuntaSim, rbConjuntaNao, &Declaracao::declaracaoConjunta,
             &Declaracao::setDeclaracaoConjunta);
    // The receipt is typed through the mask, kept as digits only, trimmed, and checked by the
    // model's own validator.
    d.texto(edRecibo, &Declaracao::numeroReciboDeclaracaoAnterior, &Declaracao::setNumeroReciboDeclaracaoAnterior)
        .mascara(kMascaraRecibo)
        .somenteDigitos()
        .aparar()
        .validar(&Declaracao::validarNumeroReciboDeclaracaoAnterior);
    // Every answer is stored at once.
    m_campos.aoGravar = [this](TVinculo&) { salvarDeclaracao(); };

    // Each pendency field of the ficha is paired with the control it points at: each question with
    // its Sim button, the receipt number with edRecibo.
    acrescentarCamposPendencia({
        {FichaInformacoesObrigatorias::Campo::Retificadora, rbRetificadoraSim},
        {FichaInformacoesObrigatorias::Campo::DeclaracaoConjunta, rbConjuntaSim},
        {FichaInformacoesObrigatorias::Campo::MudancaEndereco, rbMudancaEnderecoSim},
        {FichaInformacoesObrigatorias::Campo::NumeroRecibo, edRecibo},
    });
}

void TFmInformacoesObrigatorias::lerRegistro(const IdDeclaracao& id) {
    m_declaracao = fachada()->recuperarDeclaracao(id);
    // Starting from the stored answer means reopening a rectifying declaration is not a change, so
    // its receipt number survives the load.
    m_retificadora = m_declaracao->id().retificadora();
}

void TFmInformacoesObrigatorias::aoCarregar() {
    // The receipt row must match the loaded answer before the form is seen; the initial focus goes
    // to the first question.
    mostrarRecibo();
    setControleInicial(rbMudancaEnderecoSim);
}

void TFmInformacoesObrigatorias::mostrarRecibo() {
    // With no declaration, or an answer of Não or NaoRespondida, the row is hidden and the field
    // disabled.
    const bool sim = m_declaracao && m_declaracao->id().retificadora() == RespostaSN::Sim;
    lbRecibo->setVisible(sim);
    edRecibo->setVisible(sim);
    edRecibo->setEnabled(sim);
}

void TFmInformacoesObrigatorias::aposRetificadora() {
    const RespostaSN resposta = m_declaracao->id().retificadora();
    // Only a real change acts; storing the same answer again leaves the receipt alone. A switch
    // between Sim and Não empties both the model's number and the field, then stores at once, so
    // no receipt outlives the answer it belonged to.
    if (resposta != m_retificadora) {
        m_retificadora = resposta;
        m_declaracao->setNumeroReciboDeclaracaoAnterior(QString());
        edRecibo->clear();
        salvarDeclaracao();
        // The notice about changing model appears only when the answer turns to Sim, not when it
        // turns to Não.
        if (resposta == RespostaSN::Sim) {
            TMsgErro::MostrarInformacao(u"Após o prazo previsto para a entrega, não é admitida retificação da "
                                        u"declaração de ajuste anual que tenha por objeto a troca de modelo.");
        }
    }
    // Called in every case, so the row follows the answer even when nothing changed.
    mostrarRecibo();
}

void TFmInformacoesObrigatorias::Salvar() {
    // The declaration is stored before the checks, so the checks below only report: a missing
    // answer or a refused receipt shows a message, and nothing stored is undone.
    salvarDeclaracao();
    const Declaracao& d = *m_declaracao;
    if (d.mudancaEndereco() == RespostaSN::NaoRespondida || d.id().retificadora() == RespostaSN::NaoRespondida ||
        d.declaracaoConjunta() == RespostaSN::NaoRespondida) {
        TMsgErro::MostrarErro(u"As 3 perguntas desta ficha devem ser respondidas.");
        return;
    }
    // The receipt is checked only for a rectifying declaration. The validator refuses by throwing
    // EAvisoZorb, which is shown as a warning, not an error.
    if (d.id().retificadora() == RespostaSN::Sim) {
        try {
            Declaracao::validarNumeroReciboDeclaracaoAnterior(d.numeroReciboDeclaracaoAnterior());
        } catch (const EAvisoZorb& e) {
            TMsgErro::MostrarAviso(e.mensagem());
        }
    }
}
