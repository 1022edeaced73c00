#include "ui/resumos/TfrParcelamentoImposto.h"

#include "model/Declaracao.h"
#include "ui/campos/TBevelLabel.h"
#include "util/CatalogoMensagens.h"
#include "util/Formatador.h"
#include "util/TMsgErro.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

TfrParcelamentoImposto::TfrParcelamentoImposto(bool mostrarSaldo, bool avisoSoComSaldo, QWidget* parent)
    : QWidget(parent), m_avisoSoComSaldo(avisoSoComSaldo) {
    setObjectName(QStringLiteral("TfrParcelamentoImposto"));
    auto* forma = new QFormLayout(this);
    forma->setContentsMargins(0, 0, 0, 0);
    const auto valor = [this](const char* nome) {
        auto* rotulo = new TBevelLabel(this);
        rotulo->setObjectName(QString::fromLatin1(nome));
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setMinimumWidth(140);
        rotulo->setMaximumWidth(160);
        return rotulo;
    };
    if (mostrarSaldo) {
        lbSaldo = valor("lbSaldoPagar");
        forma->addRow(QStringLiteral("SALDO DE IMPOSTO A PAGAR"), lbSaldo);
    }
    edNumeroQuotas = new QLineEdit(this);
    edNumeroQuotas->setObjectName(QStringLiteral("edNumeroQuotas"));
    edNumeroQuotas->setMaxLength(1);
    edNumeroQuotas->setValidator(new QIntValidator(0, 9, edNumeroQuotas));
    edNumeroQuotas->setAlignment(Qt::AlignRight);
    edNumeroQuotas->setMaximumWidth(40);
    forma->addRow(QStringLiteral("Número de Quotas (até 6)"), edNumeroQuotas);
    lbValorQuota = valor("lbValorQuota");
    forma->addRow(QStringLiteral("Valor da Quota"), lbValorQuota);

    connect(edNumeroQuotas, &QLineEdit::textEdited, this, &TfrParcelamentoImposto::aoEditar);
    connect(edNumeroQuotas, &QLineEdit::editingFinished, this, &TfrParcelamentoImposto::aoConcluir);
}

void TfrParcelamentoImposto::carregar(std::shared_ptr<Declaracao> declaracao) {
    m_declaracao = std::move(declaracao);
    if (!m_declaracao) {
        edNumeroQuotas->clear();
        edNumeroQuotas->setEnabled(false);
        lbValorQuota->clear();
        if (lbSaldo != nullptr) {
            lbSaldo->clear();
        }
        return;
    }
    edNumeroQuotas->setText(QString::number(m_declaracao->numeroQuotasEfetivo()));
    edNumeroQuotas->setEnabled(m_declaracao->saldo() > 0);
    mostrarValores();
}

void TfrParcelamentoImposto::liberar() { m_declaracao.reset(); }

void TfrParcelamentoImposto::mostrarValores() {
    lbValorQuota->setText(Formatador::formatarValor(m_declaracao->valorQuota()));
    if (lbSaldo != nullptr) {
        lbSaldo->setText(Formatador::formatarValor(m_declaracao->impostoAPagar()));
    }
}

void TfrParcelamentoImposto::aoEditar(const QString& texto) {
    // An emptied field waits for the next digit (or for the field to be left).
    if (texto.trimmed().isEmpty()) {
        return;
    }
    escolher(texto.toInt());
}

void TfrParcelamentoImposto::aoConcluir() {
    if (m_declaracao && edNumeroQuotas->isEnabled() && edNumeroQuotas->text().trimmed().isEmpty()) {
        escolher(0);
    }
}

void TfrParcelamentoImposto::escolher(int quotas) {
    if (!m_declaracao || !edNumeroQuotas->isEnabled()) {
        return;
    }
    if (m_declaracao->escolherNumeroQuotas(quotas)) {
        TMsgErro::MostrarInformacao(CatalogoMensagens::LimiteQuotas);
    }
    const QString escolhido = QString::number(m_declaracao->numeroQuotas());
    if (edNumeroQuotas->text() != escolhido) {
        edNumeroQuotas->setText(escolhido);
    }
    mostrarValores();
    emit quotasEscolhidas();
    if (!m_avisoMostrado && (!m_avisoSoComSaldo || m_declaracao->saldo() > 0)) {
        m_avisoMostrado = true;
        TMsgErro::MostrarInformacao(
            CatalogoMensagens::JurosSelic.toString().replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
}
