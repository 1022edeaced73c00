#include "model/CalculosTransporte.h"

#include "util/TClasseStr.h"

#include <initializer_list>

namespace {
Moeda soma(std::initializer_list<Moeda> parcelas) {
    long double total = 0;
    for (const Moeda p : parcelas) {
        total += p;
    }
    return TClasseStr::truncarDuasCasas(static_cast<double>(total));
}
} // namespace

void CalculosTransporte::calcular(const OrigensTransportes& origens) {
    const Moeda rural = origens.resultadoRural->resultadoTributavelAR(id);
    tributavelAtividadeRural = rural > 0 ? rural : 0;
    isentoAtividadeRural = origens.resultadoRural->resultadoNaoTributavelAR(id);

    const TransportesGanhoCapital ganhos = origens.ganhoCapital->transportesGanhoCapital(id);
    const TransportesVariacaoCambial cambial = origens.variacaoCambial->transportesVariacaoCambial(id);
    isentoGanhosCapital = soma({ganhos.totalUnicoImovel, ganhos.totalReducao, ganhos.totalPequenoValor});
    isentoMoedaEstrangeira = cambial.isentoBens;
    subtotalIsentos = soma({isentoAtividadeRural, isentoGanhosCapital, isentoMoedaEstrangeira});

    exclusivoGanhosCapital = ganhos.totalExclusivo;
    exclusivoMoedaEstrangeira = cambial.exclusivoBens;
    exclusivoMoedaEspecie = cambial.exclusivoEspecie;
    exclusivoRendaVariavel = origens.rendaVariavel->ganhoLiquidoTributacaoExclusiva(id);
    subtotalExclusivos = soma(
        {exclusivoGanhosCapital, exclusivoMoedaEstrangeira, exclusivoMoedaEspecie, exclusivoRendaVariavel});
}

std::vector<std::pair<QString, Moeda>> CalculosTransporte::linhas() const {
    return {
        {QStringLiteral("tributavelAtividadeRural"), tributavelAtividadeRural},
        {QStringLiteral("isentoAtividadeRural"), isentoAtividadeRural},
        {QStringLiteral("isentoGanhosCapital"), isentoGanhosCapital},
        {QStringLiteral("isentoMoedaEstrangeira"), isentoMoedaEstrangeira},
        {QStringLiteral("subtotalIsentos"), subtotalIsentos},
        {QStringLiteral("exclusivoGanhosCapital"), exclusivoGanhosCapital},
        {QStringLiteral("exclusivoMoedaEstrangeira"), exclusivoMoedaEstrangeira},
        {QStringLiteral("exclusivoMoedaEspecie"), exclusivoMoedaEspecie},
        {QStringLiteral("exclusivoRendaVariavel"), exclusivoRendaVariavel},
        {QStringLiteral("subtotalExclusivos"), subtotalExclusivos},
    };
}
