#pragma once
// The rows of one code table as the forms show them: code and description, looked up by code.

#include <QString>

#include <optional>
#include <vector>

class IIteratorTabela;

class TabelaCodigos {
public:
    struct Linha {
        QString codigo;
        QString descricao;
    };

    TabelaCodigos() = default;
    // Every row of the table (the iterator's cursor is not moved).
    static TabelaCodigos de(IIteratorTabela& tabela);
    // The occupations of every group of the two-level main-occupation table.
    static TabelaCodigos ocupacoes(IIteratorTabela& grupos);
    // Country codes written with at least three digits, as the table writes them.
    static QString codigoPais(int numero);

    const std::vector<Linha>& linhas() const { return m_linhas; }
    bool vazia() const { return m_linhas.empty(); }
    int quantidade() const { return static_cast<int>(m_linhas.size()); }

    // Position of the row with exactly this code, -1 when none.
    int indice(const QString& codigo) const;
    bool contem(const QString& codigo) const { return indice(codigo) >= 0; }
    std::optional<QString> descricao(const QString& codigo) const;

    void adicionar(QString codigo, QString descricao);

private:
    std::vector<Linha> m_linhas;
};
