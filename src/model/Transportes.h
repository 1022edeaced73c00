#pragma once
// The values other parts of the declaration carry into the exempt and the exclusively-taxed income:
// the totals of the capital-gains and foreign-currency statements (kept in their own files), the
// rural result and the variable-income year. Each comes through an interface whose implementation
// the store wires into the bundle; until a source exists its link gives zero.

#include "base/IdDeclaracao.h"
#include "util/Tipos.h"

#include <memory>

// The totals the capital-gains statement carries into the declaration.
struct TransportesGanhoCapital {
    Moeda totalExclusivo = 0;    // exclusively-taxed capital gains
    Moeda totalPequenoValor = 0; // exempt: small-value goods
    Moeda totalUnicoImovel = 0;  // exempt: the only real estate
    Moeda totalReducao = 0;      // exempt: reduction of the gain on real estate
    Moeda totalImpostoPago = 0;  // tax paid on capital gains

    bool operator==(const TransportesGanhoCapital&) const = default;
};

// The totals the foreign-currency statement carries into the declaration.
struct TransportesVariacaoCambial {
    Moeda isentoBens = 0;       // exempt part of the gains on assets, rights and investments
    Moeda impostoBens = 0;      // tax paid on those gains
    Moeda exclusivoBens = 0;    // exclusively-taxed gain on those assets
    Moeda impostoEspecie = 0;   // tax paid on the sale of currency in cash
    Moeda exclusivoEspecie = 0; // exclusively-taxed gain on the sale of currency in cash

    bool operator==(const TransportesVariacaoCambial&) const = default;
};

class IOrigemGanhoCapital {
public:
    virtual ~IOrigemGanhoCapital() = default;
    virtual TransportesGanhoCapital transportesGanhoCapital(const IdDeclaracao& id) = 0;
};

class IOrigemVariacaoCambial {
public:
    virtual ~IOrigemVariacaoCambial() = default;
    virtual TransportesVariacaoCambial transportesVariacaoCambial(const IdDeclaracao& id) = 0;
};

class IOrigemResultadoRural {
public:
    virtual ~IOrigemResultadoRural() = default;
    // The taxable rural result of Brazil and abroad combined (a loss on one side is never set against
    // a gain on the other), and the non-taxable one.
    virtual Moeda resultadoTributavelAR(const IdDeclaracao& id) = 0;
    virtual Moeda resultadoNaoTributavelAR(const IdDeclaracao& id) = 0;
};

class IOrigemRendaVariavel {
public:
    virtual ~IOrigemRendaVariavel() = default;
    // The year's net gain carried to exclusive taxation, and the tax paid over the year.
    virtual Moeda ganhoLiquidoTributacaoExclusiva(const IdDeclaracao& id) = 0;
    virtual Moeda totalImpostoPago(const IdDeclaracao& id) = 0;
};

// A declaration without the statement or the ficha: every value zero.
struct SemTransportes final : IOrigemGanhoCapital, IOrigemVariacaoCambial, IOrigemResultadoRural, IOrigemRendaVariavel {
    TransportesGanhoCapital transportesGanhoCapital(const IdDeclaracao&) override { return {}; }
    TransportesVariacaoCambial transportesVariacaoCambial(const IdDeclaracao&) override { return {}; }
    Moeda resultadoTributavelAR(const IdDeclaracao&) override { return 0; }
    Moeda resultadoNaoTributavelAR(const IdDeclaracao&) override { return 0; }
    Moeda ganhoLiquidoTributacaoExclusiva(const IdDeclaracao&) override { return 0; }
    Moeda totalImpostoPago(const IdDeclaracao&) override { return 0; }
};

// The sources a declaration's carried values come from; each defaults to zero.
struct OrigensTransportes {
    std::shared_ptr<IOrigemGanhoCapital> ganhoCapital = std::make_shared<SemTransportes>();
    std::shared_ptr<IOrigemVariacaoCambial> variacaoCambial = std::make_shared<SemTransportes>();
    std::shared_ptr<IOrigemResultadoRural> resultadoRural = std::make_shared<SemTransportes>();
    std::shared_ptr<IOrigemRendaVariavel> rendaVariavel = std::make_shared<SemTransportes>();
};
