#include "tables/TDefRepositorios.h"

QStringList TDefRepositorios::textos() {
    return {
        QStringLiteral("Paises,3,42"),
        QStringLiteral("UFs,2,20"),
        QStringLiteral("NaturezaOcupacao,2,117"),
        QStringLiteral("Representacoes,3,25,25,40"),
        QStringLiteral("OcupPrincipal1,2,100"),
        QStringLiteral("OcupPrincipal2,2,3,140"),
        QStringLiteral("Dependencias,2,120"),
        QStringLiteral("TipoBens,2,120"),
        QStringLiteral("TipoBensAR,2,120"),
        QStringLiteral("TipoDivida,2,60"),
        QStringLiteral("TipoPagamentos,2,75"),
        QStringLiteral("TipoAtividadesRurais,2,140"),
        QStringLiteral("CondicoesExploracao,1,60"),
        QStringLiteral("Bancos,3,60"),
    };
}

TDefRepositorios::TDefRepositorios() {
    const QStringList definicoes = textos();
    m_definicoes.reserve(static_cast<std::size_t>(definicoes.size()));
    for (const QString& texto : definicoes) {
        const QStringList itens = texto.split(QLatin1Char(','));
        DefinicaoTabela definicao;
        definicao.nome = itens.first();
        for (qsizetype i = 1; i < itens.size(); ++i) {
            const int largura = itens[i].toInt();
            definicao.deslocamentos.append(definicao.tamanhoRegistro);
            definicao.larguras.append(largura);
            definicao.tamanhoRegistro += largura;
        }
        m_definicoes.push_back(std::move(definicao));
    }
}

const DefinicaoTabela& TDefRepositorios::definicao(Tabela tabela) const {
    return m_definicoes.at(static_cast<std::size_t>(tabela));
}
