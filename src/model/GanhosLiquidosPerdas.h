#pragma once
// The net gains (positive) and losses (negative) of one month's operations of one kind, market by
// market. The table of the markets is the one list of them: the entity's values, the attributes of
// the declaration file, the rows of the form and the field names of the pending issues all walk it.

#include "util/Tipos.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// The markets, in the order of the statement.
enum class Mercado {
    MercVistaAcoes,
    MercVistaOuro,
    MercVistaOuroFora,
    MercOpcoesAcoes,
    MercOpcoesOuro,
    MercOpcoesForaBolsa,
    MercOpcoesOutros,
    MercFuturoDolarEUA,
    MercFuturoIndices,
    MercFuturoJuros,
    MercFuturoOutros,
    MercTermoAcoesOuro,
    MercTermoOutros,
};

inline constexpr std::size_t QuantidadeMercados = 13;

struct DadosMercado {
    Mercado mercado;
    // The row's caption on the form.
    QStringView legenda;
    // The attribute of the market's value in the declaration file.
    const char* atributo;
    // How the pending issues name the market, where that differs from the caption.
    QStringView legendaPendencia = {};

    QString nomePendencia() const { return (legendaPendencia.isEmpty() ? legenda : legendaPendencia).toString(); }
};

inline constexpr std::array<DadosMercado, QuantidadeMercados> Mercados = {{
    {Mercado::MercVistaAcoes, u"Mercado à Vista - Ações", "MercVistaAcoes"},
    {Mercado::MercVistaOuro, u"Mercado à Vista - Ouro", "MercVistaOuro"},
    {Mercado::MercVistaOuroFora, u"Mercado à Vista - Ouro At. Fin. Fora Bolsa", "MercVistaOuroFora",
     u"Mercado à vista - Ouro At. Fin. Fora Bolsa"},
    {Mercado::MercOpcoesAcoes, u"Mercado de Opções - Ações", "MercOpcoesAcoes"},
    {Mercado::MercOpcoesOuro, u"Mercado de Opções - Ouro", "MercOpcoesOuro"},
    {Mercado::MercOpcoesForaBolsa, u"Mercado de Opções - Fora de bolsa", "MercOpcoesForaBolsa"},
    {Mercado::MercOpcoesOutros, u"Mercado de Opções - Outros", "MercOpcoesOutros"},
    {Mercado::MercFuturoDolarEUA, u"Mercado Futuro - Dólar dos EUA", "MercFuturoDolarEUA"},
    {Mercado::MercFuturoIndices, u"Mercado Futuro - Índices", "MercFuturoIndices"},
    {Mercado::MercFuturoJuros, u"Mercado Futuro - Juros", "MercFuturoJuros"},
    {Mercado::MercFuturoOutros, u"Mercado Futuro - Outros", "MercFuturoOutros"},
    {Mercado::MercTermoAcoesOuro, u"Mercado a Termo - Ações/Ouro", "MercTermoAcoesOuro"},
    {Mercado::MercTermoOutros, u"Mercado a Termo - Outros", "MercTermoOutros"},
}};

class GanhosLiquidosPerdas {
public:
    Moeda valor(Mercado mercado) const { return m_valores[indice(mercado)]; }
    void setValor(Mercado mercado, Moeda valor) { m_valores[indice(mercado)] = valor; }

    // The month's net result of the kind ("RESULTADO LÍQUIDO DO MÊS"): the sum of the markets.
    long double resultado() const;
    // Some market holds a value.
    bool preenchido() const;

    bool operator==(const GanhosLiquidosPerdas&) const = default;

private:
    static std::size_t indice(Mercado mercado) { return static_cast<std::size_t>(mercado); }

    std::array<Moeda, QuantidadeMercados> m_valores{};
};
