#pragma once
// The layouts of the fourteen table files: name, then the field widths, as one text per table.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct DefinicaoTabela {
    QString nome;
    QList<int> larguras;
    QList<int> deslocamentos;  // zero-based, running sums of the widths
    int tamanhoRegistro = 0;   // sum of the widths
    int tamanhoLinha() const { return tamanhoRegistro + 1; } // a written line ends with one blank
};

class TDefRepositorios {
public:
    // In the order of the definition texts.
    enum class Tabela {
        Paises,
        UFs,
        NaturezaOcupacao,
        Representacoes,
        OcupPrincipal1,
        OcupPrincipal2,
        Dependencias,
        TipoBens,
        TipoBensAR,
        TipoDivida,
        TipoPagamentos,
        TipoAtividadesRurais,
        CondicoesExploracao,
        Bancos,
    };
    static constexpr int kQuantidade = 14;

    // The definition texts, such as "TipoBens,2,120".
    static QStringList textos();

    // Splits every text; reads no file.
    TDefRepositorios();

    const DefinicaoTabela& definicao(Tabela tabela) const;
    int quantidade() const { return static_cast<int>(m_definicoes.size()); }

private:
    std::vector<DefinicaoTabela> m_definicoes;
};
