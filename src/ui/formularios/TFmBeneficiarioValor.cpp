/*
 * A modal dialog that edits one income row received by a dependent: the dependent's CPF in a
 * masked, digits-only field and the amount as currency. Both fields are bound to the dialog's own
 * row, m_registro. carregar trims the CPF and truncates the amount to two places before showing
 * them; confirmar stores every field and checks the CPF before accepting. editar runs the dialog
 * and hands back the row only when it was accepted.
 */
#include "ui/formularios/TFmBeneficiarioValor.h"

#include "ui/campos/CampoMascarado.h"
#include "ui/campos/TVinculador.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"
#include "util/Validador.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

const QString TFmBeneficiarioValor::MascaraCPF = QStringLiteral("!999.999.999-99;1;_");
const QString TFmBeneficiarioValor::CPFInvalido = QStringLiteral("CPF do dependente inválido");

TFmBeneficiarioValor::TFmBeneficiarioValor(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TFmBeneficiarioValor"));
    setWindowTitle(QStringLiteral("Rendimento recebido por dependente"));
    setModal(true);

    m_cpf = new QLineEdit(this);
    m_cpf->setObjectName(QStringLiteral("edCPF"));
    // Each width is the advance of a sample longer than the shown value plus 16 pixels of margin,
    // so a full CPF or amount fits.
    m_cpf->setFixedWidth(m_cpf->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000-000")) + 16);
    m_valor = new QLineEdit(this);
    m_valor->setObjectName(QStringLiteral("edValor"));
    m_valor->setFixedWidth(m_valor->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.000,000")) +
                           16);

    auto* rotuloCPF = new QLabel(QStringLiteral("C&PF do dependente"), this);
    rotuloCPF->setBuddy(m_cpf);
    auto* rotuloValor = new QLabel(QStringLiteral("&Rendimentos"), this);
    rotuloValor->setBuddy(m_valor);
    auto* campos = new QFormLayout;
    campos->addRow(rotuloCPF, m_cpf);
    campos->addRow(rotuloValor, m_valor);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("btCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_cpf, m_valor);
    setTabOrder(m_valor, m_ok);
    setTabOrder(m_ok, m_cancelar);

    // The fields write into the window's own copy of the row; the caller takes it only after "&OK".
    TVinculador<RendimentoDependente> registro(m_campos, [this] { return &m_registro; });
    registro.texto(m_cpf, &RendimentoDependente::cpf, &RendimentoDependente::setCPF)
        .mascara(MascaraCPF)
        .somenteDigitos();
    registro.moeda(m_valor, &RendimentoDependente::rendimento, &RendimentoDependente::setRendimento);

    connect(m_ok, &QPushButton::clicked, this, &TFmBeneficiarioValor::confirmar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The fields start bound to an empty row; editar then loads the row being edited.
    carregar(RendimentoDependente());
}

void TFmBeneficiarioValor::carregar(const RendimentoDependente& atual) {
    m_registro =
        RendimentoDependente(atual.cpf().trimmed(), TClasseStr::truncarDuasCasas(atual.rendimento()));
    m_campos.carregar();
    focarCPF();
}

void TFmBeneficiarioValor::focarCPF() {
    m_cpf->setFocus(Qt::OtherFocusReason);
    // A non-negative position puts the cursor there with nothing selected; any other result
    // selects the whole CPF, so typing replaces it.
    const int livre = primeiraPosicaoLivre(*m_cpf);
    if (livre >= 0) {
        m_cpf->deselect();
        m_cpf->setCursorPosition(livre);
    } else {
        m_cpf->selectAll();
    }
}

void TFmBeneficiarioValor::confirmar() {
    // Every field the user changed is stored, wherever the focus is (Return in a field, a click, or
    // the command called directly).
    for (const auto& campo : m_campos.campos()) {
        // The first field that refuses its value stops the loop: the dialog stays open and the CPF
        // is not checked.
        if (!m_campos.confirmar(*campo)) {
            return;
        }
    }
    try {
        // An invalid CPF is reported by throwing EInvalido; the message is shown, the focus goes
        // back to the CPF and the dialog stays open.
        Validador::verificarCPF(m_registro.cpf());
    } catch (const EInvalido&) {
        TMsgErro::MostrarErro(CPFInvalido);
        focarCPF();
        return;
    }
    accept();
}

std::optional<RendimentoDependente> TFmBeneficiarioValor::editar(QWidget* pai,
                                                                 const RendimentoDependente& atual) {
    // The QPointer becomes null if the window is destroyed while exec runs, for instance with its
    // parent; the row is read only while the window still exists, and deleting a null pointer does
    // nothing.
    QPointer<TFmBeneficiarioValor> janela = new TFmBeneficiarioValor(pai);
    janela->carregar(atual);
    std::optional<RendimentoDependente> resultado;
    if (janela->exec() == QDialog::Accepted && janela) {
        resultado = janela->rendimento();
    }
    delete janela.data();
    return resultado;
}
