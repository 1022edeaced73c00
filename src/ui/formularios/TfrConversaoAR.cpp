#include "ui/formularios/TfrConversaoAR.h"

#include "ui/dialogos/TDialogoMensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrConversaoAR::TfrConversaoAR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrConversaoAR"));
    setWindowTitle(Titulo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    lbCabecalho = new QLabel(Cabecalho, this);
    lbCabecalho->setObjectName(QStringLiteral("lbCabecalho"));
    QFont negrito = lbCabecalho->font();
    negrito.setBold(true);
    lbCabecalho->setFont(negrito);
    lbCabecalho->setAlignment(Qt::AlignCenter);

    lbTexto = new QLabel(TDialogoMensagem::textoParaRotulo(Texto), this);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    lbTexto->setTextFormat(Qt::PlainText);
    lbTexto->setWordWrap(true);
    lbTexto->setMinimumWidth(420);

    btSim = new QPushButton(QStringLiteral("&SIM (Declaração Completa)"), this);
    btSim->setObjectName(QStringLiteral("btSim"));
    btNao = new QPushButton(QStringLiteral("&NÃO (Continuar na Simplificada)"), this);
    btNao->setObjectName(QStringLiteral("btNao"));
    // Staying as it is is the answer Enter gives.
    btNao->setDefault(true);
    connect(btSim, &QPushButton::clicked, this, [this] {
        m_resposta = Resposta::Completa;
        accept();
    });
    connect(btNao, &QPushButton::clicked, this, [this] {
        m_resposta = Resposta::Simplificada;
        accept();
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btSim);
    botoes->addWidget(btNao);
    botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbCabecalho);
    layout->addSpacing(8);
    layout->addWidget(lbTexto);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
