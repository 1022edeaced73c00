#pragma once
// The movement of one kind of animal in the year, one of five fixed rows per section: 1 "Bovinos e
// Bufalinos", 2 "Suínos", 3 "Caprinos e Ovinos", 4 "Asininos, Equinos e Muares", 5 "Outros". The
// quantities are whole numbers held as doubles.
//
// The setters store what they are given (a stored row is read back as written); what the form types
// passes validarQuantidade first.

#include <QString>

class RebanhoAR {
public:
    static constexpr int QuantidadeEspecies = 5;

    enum class Quantidade { EstoqueInicial, Aquisicoes, Nascidos, ConsumosPerdas, Vendas };

    RebanhoAR() = default;
    explicit RebanhoAR(int codigo) : m_codigo(codigo) {}

    const QString& pais() const { return m_pais; }
    void setPais(const QString& pais) { m_pais = pais; }
    int codigo() const { return m_codigo; }
    void setCodigo(int codigo) { m_codigo = codigo; }
    // The row's key in the fixed table (the same as its code).
    int mes() const { return m_codigo; }
    void setMes(int codigo) { m_codigo = codigo; }

    double estoqueInicial() const { return m_estoqueInicial; }
    void setEstoqueInicial(double v) { m_estoqueInicial = v; }
    double aquisicoes() const { return m_aquisicoes; }
    void setAquisicoes(double v) { m_aquisicoes = v; }
    double nascidos() const { return m_nascidos; }
    void setNascidos(double v) { m_nascidos = v; }
    double consumosPerdas() const { return m_consumosPerdas; }
    void setConsumosPerdas(double v) { m_consumosPerdas = v; }
    double vendas() const { return m_vendas; }
    void setVendas(double v) { m_vendas = v; }

    double quantidade(Quantidade q) const;
    void setQuantidade(Quantidade q, double valor);

    // Opening stock + bought + born − (consumed or lost + sold).
    double estoqueFinal() const;

    // The species' name ("Bovinos e Bufalinos" ...); empty for a code outside 1..5.
    static QString especie(int codigo);

    // EErroZorb "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais
    // aquisições mais nascimentos" when the row with that quantity changed would close negative.
    void validarQuantidade(Quantidade q, double valor) const;
    // The same for the row as it is.
    void validarEstoqueFinal() const;

    bool operator==(const RebanhoAR&) const = default;

private:
    QString m_pais;
    int m_codigo = 0;
    double m_estoqueInicial = 0;
    double m_aquisicoes = 0;
    double m_nascidos = 0;
    double m_consumosPerdas = 0;
    double m_vendas = 0;
};
