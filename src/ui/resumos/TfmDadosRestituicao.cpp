#include "ui/resumos/TfmDadosRestituicao.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/resumos/TfrParcelamentoImposto.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmDadosRestituicao::TfmDadosRestituicao(FachadaZORB& fachada, const InformacoesBancarias& conta, QWidget* parent)
    : QDialog(parent), m_conta(conta), m_grupo(this) {
    setObjectName(QStringLiteral("TfmDadosRestituicao"));
    setWindowTitle(QStringLiteral("Dados da Restituição"));
    auto* principal = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Informe a conta para o crédito da restituição"), this);
    quadro->setLayout(new QGridLayout);
    principal->addWidget(quadro);
    campos = BlocoContaBancaria::montar(quadro, m_grupo, [this] { return &m_conta; });
    campos.banco->preencher(*fachada.recuperarTabela(TabelaCodigo::Bancos), 30, 400);
    m_grupo.carregar();

    auto* botoes = new QDialogButtonBox(this);
    btOk = botoes->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancelar = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    principal->addWidget(botoes);
    // Ok checks before closing; the button box would close at once.
    disconnect(botoes, &QDialogButtonBox::accepted, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfmDadosRestituicao::confirmar);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    btOk->setDefault(true);
    campos.banco->setFocus();
}

void TfmDadosRestituicao::confirmar() {
    if (!m_grupo.confirmarFoco()) {
        return;
    }
    try {
        InformacoesBancarias::validarRestituicao(m_conta);
    } catch (const Ezorb& e) {
        TMsgErro::MostrarErro(e.mensagem());
        campos.banco->setFocus();
        return;
    }
    accept();
}

TfmQuotasImposto::TfmQuotasImposto(std::shared_ptr<Declaracao> declaracao, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfmQuotasImposto"));
    setWindowTitle(QStringLiteral("Quotas do Imposto a Pagar"));
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(QStringLiteral("Confirme o número de quotas para pagamento do imposto :"), this));
    parcelamento = new TfrParcelamentoImposto(true, false, this);
    principal->addWidget(parcelamento);
    parcelamento->carregar(std::move(declaracao));
    auto* botoes = new QDialogButtonBox(this);
    btOk = botoes->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    btOk->setObjectName(QStringLiteral("btOk"));
    principal->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    parcelamento->edNumeroQuotas->setFocus();
}
