/*
 * Shows the complete declaration's tax-paid fields as two numbered lines. Each line has a caption,
 * a field and a wrapped help text, and a stretch keeps the grid at the top. Both amounts are bound
 * to getters, setters and checks of the declaration read in lerRegistro. Each write, like Salvar,
 * stores the whole declaration through salvarDeclaracao.
 */
#include "ui/formularios/TfmImpPago.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TVinculador.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A numbered line: its caption and field, and the help text under them.
QLineEdit* linha(QGridLayout* grade, int linha, const QString& legenda, const QString& ajuda, const char* nome) {
    QWidget* pai = grade->parentWidget();
    auto* rotulo = new QLabel(legenda, pai);
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    rotulo->setBuddy(campo);
    auto* texto = new QLabel(ajuda, pai);
    texto->setWordWrap(true);
    grade->addWidget(rotulo, linha * 2, 0);
    grade->addWidget(campo, linha * 2, 1);
    grade->addWidget(texto, linha * 2 + 1, 0, 1, 2);
    return campo;
}

} // namespace

TfmImpPago::TfmImpPago(QWidget* parent) : TFichaRegistro(FichaImpostoPago::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* grade = new QGridLayout(area);
    principal->addWidget(area);
    principal->addStretch();
    edImpostoComplementar = linha(
        grade, 0, FichaImpostoPago::Campo::ImpostoComplementar,
        QStringLiteral("Informe a soma do campo 7 dos Darf correspondentes ao Imposto Complementar (Mensalão) pago de "
                       "01/01/2002 a 31/12/2002 (código 0246)."),
        "edImpostoComplementar");
    edImpostoPagoExterior = linha(
        grade, 1, FichaImpostoPago::Campo::ImpostoPagoExterior,
        QStringLiteral("Informe o imposto pago no exterior que pode ser compensado, em reais. O cálculo do imposto "
                       "considera no máximo a diferença entre o imposto devido com e sem os rendimentos recebidos do "
                       "exterior."),
        "edImpostoPagoExterior");
    // Column 0, holding the captions, takes the extra width.
    grade->setColumnStretch(0, 1);

    TVinculador<DeclaracaoCompleta> d(m_campos, [this] { return m_declaracao.get(); });
    d.moeda(edImpostoComplementar, &DeclaracaoCompleta::impostoComplementar, &DeclaracaoCompleta::setImpostoComplementar)
        .validar(&DeclaracaoCompleta::validarImpostoComplementar);
    d.moeda(edImpostoPagoExterior, &DeclaracaoCompleta::impostoPagoExterior, &DeclaracaoCompleta::setImpostoPagoExterior)
        .validar(&DeclaracaoCompleta::validarImpostoPagoExterior);
    m_campos.aoGravar = [this](TVinculo&) { salvarDeclaracao(); };

    acrescentarCamposPendencia({
        {FichaImpostoPago::Campo::ImpostoComplementar, edImpostoComplementar},
        {FichaImpostoPago::Campo::ImpostoPagoExterior, edImpostoPagoExterior},
    });
}

void TfmImpPago::lerRegistro(const IdDeclaracao& id) {
    // The declaration is kept only if the facade's one is a DeclaracaoCompleta. Otherwise the
    // pointer is null, the whole form is disabled, and the binder's getter yields null.
    m_declaracao = std::dynamic_pointer_cast<DeclaracaoCompleta>(fachada()->recuperarDeclaracao(id));
    setEnabled(m_declaracao != nullptr);
}

// The first amount is named as the initial control on each load.
void TfmImpPago::aoCarregar() { setControleInicial(edImpostoComplementar); }
