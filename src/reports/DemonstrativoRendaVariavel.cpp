// The variable-income statement: one block per month, the gains and losses of each market for the
// common and the day-trade operations, what the month works out to for each kind, and the month's
// consolidation. Typed values print as typed; computed ones as the statement's form shows them,
// cut to the cent.

#include "fachada/FachadaZORB.h"
#include "model/ConstantesAno.h"
#include "model/FichaRendaVariavel.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "reports/DadosImpressao.h"
#include "reports/DemonstrativosInternos.h"
#include "reports/MontagemRelatorio.h"
#include "reports/TextosImpressos.h"
#include "util/TClasseStr.h"

#include <array>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace Demonstrativos::Internos {

namespace {

using TextosImpressos::valor;

// The markets' captions on this statement, by market (each market's place in the enumeration). The
// last one keeps the statement's long-standing spelling.
const std::array<QString, QuantidadeMercados>& legendasMercados() {
    static const std::array<QString, QuantidadeMercados> legendas = {
        u"Mercado à vista - Ações"_s,
        u"Mercado à vista - Ouro"_s,
        u"Mercado à vista - Ouro ativo financeiro fora de bolsa"_s,
        u"Mercado de opções - Ações"_s,
        u"Mercado de opções - Ouro"_s,
        u"Mercado de opções - Fora de bolsa"_s,
        u"Mercado de opções - Outros"_s,
        u"Mercado futuro - Dolar dos EUA"_s,
        u"Mercado futuro - Índices"_s,
        u"Mercado futuro - Juros"_s,
        u"Mercado futuro - Outros"_s,
        u"Mercado a termo - Ações/Ouro"_s,
        u"Meracdo a termo - Outros"_s,
    };
    return legendas;
}

// "20%": the rate of the tax on the gains.
QString aliquota() {
    return QString::number(std::lround(static_cast<double>(ConstantesAno::AliquotaRendaVariavel) * 100)) +
           u'%';
}

using Calculo = Moeda (CadastroRendaVariavel::*)(const IdDeclaracao&, int, TipoOperacao);
using CalculoMes = Moeda (CadastroRendaVariavel::*)(const IdDeclaracao&, int);

void mes(MontagemRelatorio& m, const DadosImpressao& d, const RendaVariavel& rv) {
    CadastroRendaVariavel& renda = d.fachada.rendaVariavel();
    const int numero = rv.mes();
    // A computed value, cut to the cent as the form shows it.
    const auto calculado = [&](const QString& oque, const std::function<Moeda()>& ler) {
        return valorLido([&] { return TClasseStr::truncarDuasCasas(ler()); }, oque);
    };
    const auto porTipo = [&](const QString& rotulo, Calculo calculo, bool negrito) {
        QStringList celulas{rotulo};
        for (const TipoOperacao tipo : TiposOperacao) {
            celulas << calculado(rotulo, [&] { return (renda.*calculo)(d.id, numero, tipo); });
        }
        m.linha(celulas, negrito);
    };
    const auto consolidacao = [&](const QString& rotulo, CalculoMes calculo) {
        m.valor(rotulo, calculado(rotulo, [&] { return (renda.*calculo)(d.id, numero); }));
    };

    m.titulo(u"GANHOS LÍQUIDOS OU PERDAS - "_s + nomeMes(numero), true);
    m.tabela({{u"TIPO DE MERCADO/ATIVO"_s, 4.2},
              {u"OPERAÇÕES COMUNS"_s, 1.5, Qt::AlignRight},
              {u"OPERAÇÕES DAY-TRADE"_s, 1.5, Qt::AlignRight}});
    for (const DadosMercado& dados : Mercados) {
        const Mercado mercado = dados.mercado;
        m.linha({legendasMercados()[static_cast<std::size_t>(mercado)], valor(rv.gcComuns().valor(mercado)),
                 valor(rv.gcDayTrade().valor(mercado))});
    }
    porTipo(u"RESULTADO LÍQUIDO DO MÊS"_s, &CadastroRendaVariavel::resultadoLiquido, true);
    porTipo(u"Resultado negativo até o mês anterior"_s, &CadastroRendaVariavel::resultadoNegativoAnterior,
            false);
    porTipo(u"BASE DE CÁLCULO DO IMPOSTO"_s, &CadastroRendaVariavel::baseCalculo, true);
    porTipo(u"Prejuízo a compensar"_s, &CadastroRendaVariavel::prejuizoACompensarMes, false);
    m.linha({u"Alíquota do imposto"_s, aliquota(), aliquota()});
    porTipo(u"IMPOSTO DEVIDO"_s, &CadastroRendaVariavel::impostoDevido, true);
    m.espaco();

    m.subtitulo(u"CONSOLIDAÇÃO DO MÊS"_s);
    consolidacao(u"Total do imposto devido"_s, &CadastroRendaVariavel::totalImpostoDevido);
    m.valor(u"IR fonte de day-trade do mês"_s, valor(rv.irFonteDayTradeMes()));
    consolidacao(u"IR fonte de day-trade dos meses anteriores"_s,
                 &CadastroRendaVariavel::irFonteMesesAnteriores);
    consolidacao(u"IR fonte de day-trade a compensar"_s, &CadastroRendaVariavel::irFonteACompensar);
    consolidacao(u"Imposto a pagar"_s, &CadastroRendaVariavel::impostoAPagar);
    m.valor(u"Imposto pago"_s, valor(rv.impostoPago()));
    m.fimSecao();
}

} // namespace

bool temRendaVariavel(const DadosImpressao& d) {
    return lidoOu([&] { return d.fachada.rendaVariavel().fichaPreenchida(d.id); }, u"renda variável"_s);
}

void montarRendaVariavel(MontagemRelatorio& m, const DadosImpressao& d) {
    const auto meses = lidoOu(
        [&] { return d.fachada.rendaVariavel().recuperar(d.id, Ordenacao::Arquivo); }, u"renda variável"_s);
    if (!meses) {
        return;
    }
    for (int numero = 1; numero <= ConstantesAno::MesesAno; ++numero) {
        if (const auto rv = TabelaMensal::linhaDoMes(*meses, numero)) {
            mes(m, d, *rv);
        }
    }
}

} // namespace Demonstrativos::Internos
