#pragma once
// Which parts of the declaration a print shows: one flag per printable section, every one on when the
// selection is made. The print dialog clears the flags of the boxes left unchecked.

#include <array>
#include <cstddef>

// The printable sections of both models, in the order the selection keeps them.
enum class SecaoImpressa {
    Identificacao,
    OutrasInformacoes,
    RendPJTitular,
    RendPJDependentes,
    RendPFExterior,
    RendIsentos,
    RendTribExclusiva,
    ImpostoPago,
    Dependentes,
    Pagamentos,
    Bens,
    Dividas,
    ConjugeCompleta,
    ConjugeSimplificada,
    Espolio,
    ResumoCompleta,
    RendPJTitularSimplificada,
    RendPJDependentesSimplificada,
    DemaisRendimentosSimplificada,
    TransportesSimplificada,
    ResumoSimplificada,
    Quantidade
};

class SrVisible {
public:
    static constexpr std::size_t Quantidade = static_cast<std::size_t>(SecaoImpressa::Quantidade);

    SrVisible() { marcarTodas(); }

    bool visivel(SecaoImpressa secao) const { return m_visiveis[indice(secao)]; }
    void setVisivel(SecaoImpressa secao, bool visivel) { m_visiveis[indice(secao)] = visivel; }
    void marcarTodas() { m_visiveis.fill(true); }

private:
    static std::size_t indice(SecaoImpressa secao) { return static_cast<std::size_t>(secao); }
    std::array<bool, Quantidade> m_visiveis{};
};
