#pragma once
// The change of a declaration's model, complete to simplified or back. The data the two models share
// stay; some totals of one model's fichas are carried into the other's; everything else stays stored,
// unused, and comes back if the declaration is switched back. The questions and notices go through
// the message dialogs (TMsgErro), which the window shows and the command-line tool answers.

#include "base/IdDeclaracao.h"

#include <QStringView>

#include <memory>

class FachadaZORB;
struct ComparacaoModelos;

// The question put when the simplified model gives the taxpayer more: the window shows the four
// values of the comparison between the two texts; the tests script the answer.
class IConfirmacaoModelo {
public:
    static constexpr QStringView Cabecalho =
        u"De acordo com os dados digitados, a tributação simplificada lhe é mais favorável.";
    static constexpr QStringView Pergunta =
        u"Deseja que o programa transfira os dados da declaração completa para a declaração simplificada?";

    virtual ~IConfirmacaoModelo() = default;
    // True to change to the simplified model.
    virtual bool transferirParaSimplificada(const ComparacaoModelos& comparacao) = 0;
};

class Conversao {
public:
    static constexpr QStringView PerguntaRetificadora =
        u"Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o prazo "
        u"previsto para sua entrega. Continua a conversão?";
    static constexpr QStringView ConversaoCancelada = u"Conversão cancelada";
    static constexpr QStringView PerguntaPrejuizoRural =
        u"Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores "
        u"ou no próprio ano-calendário de 2002 e deseja compensá-lo nesta declaração ou em anos "
        u"posteriores.%l Deseja compensar o prejuízo?";
    static constexpr QStringView PrejuizoMantido =
        u"Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da atividade "
        u"rural com o resultado positivo do ano-calendário de 2002 ou em anos posteriores.";
    static constexpr QStringView PerguntaConfirmacao =
        u"Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos (Completo e "
        u"Simplificado). Os demais serão desconsiderados.";
    static constexpr QStringView ParaSimplificada =
        u"Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.";
    static constexpr QStringView ParaCompleta =
        u"Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.";

    explicit Conversao(FachadaZORB& fachada) : m_fachada(fachada) {}

    // Asks the questions that may forbid the change (a rectifying declaration; a rural loss the
    // taxpayer wants to compensate, for a complete declaration). EErroZorb "Parametro Invalido"
    // without an identity.
    bool conversaoPermitida(const std::shared_ptr<IdDeclaracao>& id);

    // Asks for confirmation and converts in the direction the identity's model gives; the declaration
    // is then no longer written for delivery, is saved and is closed, so that the next opening builds
    // the new model. Nothing is changed when the taxpayer cancels. The identity given follows the
    // change once it is stored. Returns true when converted. EErroZorb "Parametro Invalido" without
    // an identity. When a step fails, the declaration is closed without saving anything more and the
    // error is let through.
    bool converterDeclaracao(const std::shared_ptr<IdDeclaracao>& id);

    // Before a complete declaration that rectifies none is written for delivery: when the simplified
    // model gives strictly more, asks through `confirmacao`; on yes, and when the change is allowed,
    // converts. True when converted.
    bool verificarModeloMaisFavoravel(const std::shared_ptr<IdDeclaracao>& id, IConfirmacaoModelo& confirmacao);

    // A loss to compensate this year, or a loss of previous years, in Brazil or abroad.
    bool temPrejuizoRural(const std::shared_ptr<IdDeclaracao>& id);

private:
    void paraSimplificada(IdDeclaracao& id);
    void paraCompleta(IdDeclaracao& id);

    FachadaZORB& m_fachada;
};
