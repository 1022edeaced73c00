#include "util/DialogosGravados.h"

DialogosGravados::DialogosGravados(Inesperado modo) : m_modo(modo) {}

void DialogosGravados::responder(BotaoDialogo resposta) { m_roteiro.push_back(resposta); }

QStringList DialogosGravados::mensagens() const {
    QStringList textos;
    for (const DialogoGravado& d : m_dialogos) {
        textos.append(d.mensagem);
    }
    return textos;
}

BotaoDialogo DialogosGravados::mostrarDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                              BotoesDialogo botoes, TipoDialogo tipo) {
    m_dialogos.push_back(DialogoGravado{tipo, titulo, mensagem, botoes, contextoAjuda, BotaoDialogo::Nenhum});

    QList<BotaoDialogo> respostas = Dialogos::botoesEmOrdem(botoes);
    respostas.removeAll(BotaoDialogo::Ajuda);
    BotaoDialogo resposta = BotaoDialogo::Nenhum;
    if (respostas.size() == 1) {
        resposta = respostas.first();
    } else if (m_roteiro.empty()) {
        resposta = inesperado(QStringLiteral("diálogo sem resposta no roteiro: %1: %2").arg(titulo, mensagem), botoes);
    } else {
        resposta = m_roteiro.front();
        m_roteiro.pop_front();
        if (!respostas.contains(resposta)) {
            resposta = inesperado(QStringLiteral("resposta %1 não é botão do diálogo: %2: %3")
                                      .arg(Dialogos::rotuloBotao(resposta), titulo, mensagem),
                                  botoes);
        }
    }
    m_dialogos.back().resposta = resposta;
    return resposta;
}

BotaoDialogo DialogosGravados::inesperado(const QString& descricao, BotoesDialogo botoes) {
    m_inesperados.append(descricao);
    if (m_modo == Inesperado::Lancar) {
        throw EDialogoInesperado(descricao);
    }
    return Dialogos::respostaNegativa(botoes);
}
