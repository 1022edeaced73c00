#include "model/DeclaracaoSimplificada.h"

#include "model/ConstantesAno.h"
#include "util/TClasseStr.h"

namespace {
Moeda truncado(long double valor) { return TClasseStr::truncarDuasCasas(static_cast<double>(valor)); }
} // namespace

std::optional<RendImpostoPago> DeclaracaoSimplificada::demaisRendimentos() const {
    const auto registro = cadastros().daFicha<FichaRendImpostoPago>().recuperar(id());
    if (!registro) {
        return std::nullopt;
    }
    return *registro;
}

Moeda DeclaracaoSimplificada::totalRendimentosTributaveis() const {
    return linha(Linha::RendimentosTributaveis, [this] {
        long double total = rendimentosPJ(TipoRendPJ::Titular);
        total += rendimentosPJ(TipoRendPJ::Dependentes);
        total += resultadoAtividadeRuralTributavel();
        total += rendimentosPFExterior();
        return truncado(total);
    });
}

Moeda DeclaracaoSimplificada::rendimentosPFExterior() const {
    return linha(Linha::RendimentosPF, [this] {
        const auto demais = demaisRendimentos();
        return demais ? demais->rendTribPFImpPago() : 0;
    });
}

Moeda DeclaracaoSimplificada::descontoSimplificado(Moeda rendimentosTributaveis) {
    using namespace ConstantesAno;
    const long double desconto = static_cast<long double>(rendimentosTributaveis) * FracaoDescontoSimplificado;
    if (desconto > LimiteDescontoSimplificado) {
        return LimiteDescontoSimplificado;
    }
    return truncado(desconto);
}

Moeda DeclaracaoSimplificada::totalDeducoes() const { return descontoSimplificado(totalRendimentosTributaveis()); }

Moeda DeclaracaoSimplificada::impostoDevido() const { return impostoTabela(baseCalculo()); }

Moeda DeclaracaoSimplificada::carneLeaoComplementar() const {
    return linha(Linha::CarneLeao, [this] {
        const auto demais = demaisRendimentos();
        return demais ? demais->impComplementarPFImpPago() : 0;
    });
}

Moeda DeclaracaoSimplificada::impostoPago() const {
    return linha(Linha::ImpostoPago, [this] {
        long double total = impostoRetidoPJ(TipoRendPJ::Titular);
        total += carneLeaoComplementar();
        total += impostoRetidoPJ(TipoRendPJ::Dependentes);
        return static_cast<Moeda>(total);
    });
}

Moeda DeclaracaoSimplificada::totalRendimentosIsentos() const {
    return linha(Linha::Isentos, [this] {
        long double total = transportes().subtotalIsentos;
        if (const auto demais = demaisRendimentos()) {
            total += demais->rendTribIsenNTribPFImpPago();
            total += demais->rendIsentosDependentes();
        }
        return truncado(total);
    });
}

Moeda DeclaracaoSimplificada::totalTributacaoExclusiva() const {
    return linha(Linha::Exclusivos, [this] {
        long double total = transportes().subtotalExclusivos;
        if (const auto demais = demaisRendimentos()) {
            total += demais->rendExclusivosTitular();
            total += demais->rendExclusivosDependentes();
        }
        return truncado(total);
    });
}
