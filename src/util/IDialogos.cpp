#include "util/IDialogos.h"

namespace {
constexpr BotaoDialogo kOrdem[] = {BotaoDialogo::Sim, BotaoDialogo::Nao, BotaoDialogo::Ok, BotaoDialogo::Cancelar,
                                   BotaoDialogo::Ajuda};
} // namespace

namespace Dialogos {

QString legendaPadrao(TipoDialogo tipo) {
    switch (tipo) {
    case TipoDialogo::Aviso:
        return QStringLiteral("Aviso");
    case TipoDialogo::Erro:
        return QStringLiteral("Erro");
    case TipoDialogo::Informacao:
        return QStringLiteral("Informação");
    case TipoDialogo::Confirmacao:
        return QStringLiteral("Confirmação");
    case TipoDialogo::Personalizado:
        break;
    }
    return QStringLiteral("ZORB2003");
}

QString rotuloBotao(BotaoDialogo botao) {
    switch (botao) {
    case BotaoDialogo::Sim:
        return QStringLiteral("&Sim");
    case BotaoDialogo::Nao:
        return QStringLiteral("&Não");
    case BotaoDialogo::Ok:
        return QStringLiteral("Ok");
    case BotaoDialogo::Cancelar:
        return QStringLiteral("Cancelar");
    case BotaoDialogo::Ajuda:
        return QStringLiteral("&Ajuda");
    case BotaoDialogo::Nenhum:
        break;
    }
    return QString();
}

QList<BotaoDialogo> botoesEmOrdem(BotoesDialogo botoes) {
    QList<BotaoDialogo> lista;
    for (BotaoDialogo b : kOrdem) {
        if (botoes.testFlag(b)) {
            lista.append(b);
        }
    }
    return lista;
}

QStringList rotulosBotoes(BotoesDialogo botoes) {
    QStringList rotulos;
    for (BotaoDialogo b : botoesEmOrdem(botoes)) {
        rotulos.append(rotuloBotao(b));
    }
    return rotulos;
}

BotaoDialogo respostaNegativa(BotoesDialogo botoes) {
    for (BotaoDialogo b : {BotaoDialogo::Nao, BotaoDialogo::Cancelar, BotaoDialogo::Ok}) {
        if (botoes.testFlag(b)) {
            return b;
        }
    }
    for (BotaoDialogo b : botoesEmOrdem(botoes)) {
        if (b != BotaoDialogo::Ajuda) {
            return b;
        }
    }
    return BotaoDialogo::Nenhum;
}

} // namespace Dialogos
