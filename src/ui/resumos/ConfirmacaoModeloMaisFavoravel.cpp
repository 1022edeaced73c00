#include "ui/resumos/ConfirmacaoModeloMaisFavoravel.h"

#include "model/DeclaracaoCompleta.h"
#include "util/Formatador.h"
#include "util/TMsgErro.h"

QString ConfirmacaoModeloMaisFavoravel::texto(const ComparacaoModelos& c) {
    const auto linha = [](const QString& rotulo, Moeda valor) {
        return rotulo + QStringLiteral(" R$ ") + Formatador::formatarValor(valor) + u'\r';
    };
    return IConfirmacaoModelo::Cabecalho.toString() + QStringLiteral("\r\r") + QStringLiteral("Declaração Completa\r") +
           linha(QStringLiteral("    Imposto a Restituir:"), c.completa.restituir) +
           linha(QStringLiteral("    Imposto a Pagar:"), c.completa.pagar) + QStringLiteral("Declaração Simplificada\r") +
           linha(QStringLiteral("    Imposto a Restituir:"), c.simplificada.restituir) +
           linha(QStringLiteral("    Imposto a Pagar:"), c.simplificada.pagar) + u'\r' +
           IConfirmacaoModelo::Pergunta.toString();
}

bool ConfirmacaoModeloMaisFavoravel::transferirParaSimplificada(const ComparacaoModelos& comparacao) {
    return TMsgErro::MostrarDialogo(texto(comparacao), u"", 0, BotaoDialogo::Sim | BotaoDialogo::Nao,
                                    TipoDialogo::Confirmacao) == BotaoDialogo::Sim;
}
