#pragma once
// The "Demonstrativo de Renda Variável" ficha, in both models: twelve monthly rows, the month by
// month computation of the tax on the gains of each kind of operation, the year's values it carries
// into the declaration and the checks of each month.

#include "check/Pendencia.h"
#include "model/CadastroLista.h"
#include "model/RendaVariavel.h"
#include "model/Transportes.h"

#include <QString>

struct FichaRendaVariavel {
    using Item = RendaVariavel;

    static inline const QString Nome = QStringLiteral("Demonstrativo de Renda Variável");

    // "Operações Comuns", "Operações Day-Trade".
    static QString nomeTipo(TipoOperacao tipo);

    // The field names the pending issues give.
    struct Campo {
        static inline const QString IRFonteDayTradeMes = QStringLiteral("IR Fonte de Day-Trade no Mês");
        static inline const QString ImpostoPago = QStringLiteral("Imposto Pago");
        // "Operações Comuns - Resultado Negativo até Mês Anterior" and the day-trade one.
        static QString resultadoNegativo(TipoOperacao tipo);
        // The kind's name, " - " and the market as the issues name it ("Operações Day-Trade - Mercado
        // Futuro - Juros").
        static QString mercado(TipoOperacao tipo, Mercado mercado);
    };

    // The checks of one month, in this order: the withholding and the tax paid of the month, the two
    // negative results carried in (January only: no other month reads them), the markets of the common
    // operations, then those of day-trade. The negative results are reported under the ficha of their
    // kind ("Operações Comuns", "Operações Day-Trade").
    static void verificarItem(const RendaVariavel& mes, int numero, ListaPendencias& lista);
};

class CadastroRendaVariavel : public CadastroLista<FichaRendaVariavel>, public IOrigemRendaVariavel {
public:
    using CadastroLista::CadastroLista;

    // Per month (1 to 12; any other month gives 0) and kind of operation, computed from January on
    // in extended precision and not truncated:
    // the sum of the markets ("RESULTADO LÍQUIDO DO MÊS");
    Moeda resultadoLiquido(const IdDeclaracao& id, int mes, TipoOperacao tipo);
    // the negative result up to the previous month: January's as typed, later the loss to carry of
    // the month before;
    Moeda resultadoNegativoAnterior(const IdDeclaracao& id, int mes, TipoOperacao tipo);
    // the result less the loss carried in (taken without its sign), when positive;
    Moeda baseCalculo(const IdDeclaracao& id, int mes, TipoOperacao tipo);
    // the loss carried in (without its sign) less the result, when positive;
    Moeda prejuizoACompensarMes(const IdDeclaracao& id, int mes, TipoOperacao tipo);
    // the base at the rate of 20 %.
    Moeda impostoDevido(const IdDeclaracao& id, int mes, TipoOperacao tipo);

    // The consolidation of a month: the tax due of both kinds; the day-trade withholding of earlier
    // months (January's as typed, later what the month before carried); what is left of the
    // withholding of the month and of earlier months after the tax due, to carry on; and the tax due
    // the withholding does not cover.
    Moeda totalImpostoDevido(const IdDeclaracao& id, int mes);
    Moeda irFonteMesesAnteriores(const IdDeclaracao& id, int mes);
    Moeda irFonteACompensar(const IdDeclaracao& id, int mes);
    Moeda impostoAPagar(const IdDeclaracao& id, int mes);

    // The year: the tax paid, the day-trade tax withheld, and the net gain carried to exclusive
    // taxation (the bases of both kinds less the tax paid and the tax withheld, each counted when
    // positive; never below zero).
    Moeda totalImpostoPago(const IdDeclaracao& id) override;
    Moeda totalIRFonteDayTrade(const IdDeclaracao& id);
    Moeda ganhoLiquidoTributacaoExclusiva(const IdDeclaracao& id) override;

    // Some month holds something the statement counts (RendaVariavel::preenchido).
    bool fichaPreenchida(const IdDeclaracao& id);
};

using ColecaoRendaVariavel = Colecao<FichaRendaVariavel>;
