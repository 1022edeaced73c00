#include "ui/formularios/TfrConversaoAR.h"

#include <QPushButton>

TfrConversaoAR::TfrConversaoAR(QWidget* parent) : TfrAviso(Titulo, Cabecalho, Texto, SemOK{}, parent) {
    setObjectName(QStringLiteral("TfrConversaoAR"));
    btSim = acrescentarBotao(QStringLiteral("&SIM (Declaração Completa)"), QStringLiteral("btSim"));
    btNao = acrescentarBotao(QStringLiteral("&NÃO (Continuar na Simplificada)"), QStringLiteral("btNao"));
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
}
