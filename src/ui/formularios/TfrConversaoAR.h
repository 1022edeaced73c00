#pragma once
// The question the rural result asks on a simplified declaration with a rural loss: the simplified
// model compensates no loss with the positive results of later years, so the user may move to the
// complete model or stay in the simplified one.

#include "ui/formularios/TfrAviso.h"

class TfrConversaoAR : public TfrAviso {
    Q_OBJECT
public:
    enum class Resposta { Completa, Simplificada };

    static inline const QString Titulo = QStringLiteral("ZORB2003");
    static inline const QString Cabecalho = QStringLiteral("OPÇÃO DE DECLARAÇÃO");
    // "\r" is a line break.
    static inline const QString Texto = QStringLiteral(
        "O resultado da atividade rural é negativo (prejuízo).\r\rNa Declaração Simplificada o prejuízo não "
        "pode ser compensado com os resultados positivos dos anos-calendário posteriores; na Declaração "
        "Completa, o valor a compensar é informado para o exercício seguinte.\r\rDeseja compensar o prejuízo "
        "da atividade rural?");

    explicit TfrConversaoAR(QWidget* parent = nullptr);

    // The answer given; closing the window without one is staying in the simplified model.
    Resposta resposta() const { return m_resposta; }

    QPushButton* btSim = nullptr;
    QPushButton* btNao = nullptr;

private:
    Resposta m_resposta = Resposta::Simplificada;
};
