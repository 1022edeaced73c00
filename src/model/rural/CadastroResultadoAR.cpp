/*
 * Computes the rural result of each section from that section's revenue and expense totals and its
 * stored ResultadoAR record, and combines the Brazil and abroad sections into the figures the
 * declaration uses. linhas derives every line of one section in one pass. Each getter and apuracao
 * recompute it and pass the values through linha, and CadastroResultadoAR reads both sections
 * through those getters. Sign and zero tests use cent-rounded values, while several lines stay
 * unrounded.
 */
#include "model/rural/CadastroResultadoAR.h"

#include "check/Verificacao.h"
#include "model/ConstantesAno.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"

#include <cmath>

namespace ApuracaoAR {

// Rounds to the nearest cent in the current rounding mode: 1.006 gives 100.6, then 101, then 1.01.
// -0.004 gives -0.0, which is turned into 0 below.
long double emCentavos(long double valor) {
    const long double c = std::nearbyint(valor * 100.0L) / 100.0L;
    return c == 0 ? 0.0L : c; // never a negative zero
}

// Both tests look at the cent-rounded value, so -0.004 counts as non-negative and 0.004 counts as
// not positive.
bool naoNegativo(long double valor) { return emCentavos(valor) >= 0; }
bool positivo(long double valor) { return emCentavos(valor) > 0; }

} // namespace ApuracaoAR

using ApuracaoAR::emCentavos;
using ApuracaoAR::naoNegativo;

namespace {

// A line as returned: the value, or exactly zero when it rounds to no cent.
double linha(long double valor) { return emCentavos(valor) == 0 ? 0.0 : static_cast<double>(valor); }

} // namespace

// Checks the three stored inputs, each truncated by TClasseStr::truncarDuasCasas. Each field gets
// its own Verificacao::executar call, under the section's ficha name and with item number 0.
void FichaResultadoAR::verificar(const ResultadoAR& resultado, ListaPendencias& lista, bool exterior) {
    const QString ficha = nome(exterior);
    const auto executar = [&](const QString& campo, Moeda valor) {
        Verificacao::executar(lista, 0, campo, ficha, [&] {
            ValidacaoCampo::validarValorNaoNegativo(TClasseStr::truncarDuasCasas(valor));
        });
    };
    executar(Campo::PrejuizoAnterior, resultado.prejuizoExercicioAnterior());
    executar(Campo::EntregaFutura, resultado.receitaRecebidaAnoAtualVendaEntregaFutura());
    executar(Campo::Adiantamento, resultado.valorAdiantamentoAteAnoAnterior());
}

// One field per line of a section's assessment, each kept as long double.
struct CadastroResultadoSecaoAR::Linhas {
    long double rb = 0;
    long double d = 0;
    long double dolar = 0;
    long double r1 = 0;
    long double prejuizo = 0;
    long double r2 = 0;
    long double arb = 0;
    long double rt = 0;
    long double pc = 0;
    long double rr = 0;
    long double ad = 0;
    long double rnt = 0;
};

CadastroResultadoSecaoAR::CadastroResultadoSecaoAR(std::shared_ptr<Repositorio> repositorio, bool exterior,
                                                   std::shared_ptr<CadastroReceitasDespesasAR> receitasBrasil,
                                                   std::shared_ptr<CadastroReceitasDespesasExteriorAR> receitasExterior)
    : CadastroSecaoAR(std::move(repositorio), exterior), m_receitasBrasil(std::move(receitasBrasil)),
      m_receitasExterior(std::move(receitasExterior)) {
    // Throws unless both revenue registries are given, even though linhas reads only the one
    // matching the section.
    if (!m_receitasBrasil || !m_receitasExterior) {
        throw ERepositorioError(QStringLiteral("Apuração do resultado rural sem as receitas e despesas"));
    }
}

CadastroResultadoSecaoAR::Linhas CadastroResultadoSecaoAR::linhas(const IdDeclaracao& id) {
    Linhas l;
    const auto entidade = recuperar(id);
    const ResultadoAR r = entidade ? *entidade : ResultadoAR();
    // Abroad, r1 converts the dollar result with CotacaoDolar and arb is the stored
    // opcaoArbitramento. In Brazil, r1 is revenue minus expenses and arb is revenue times
    // FracaoArbitramentoRural.
    if (exterior()) {
        l.rb = emCentavos(m_receitasExterior->totalReceitas(id));
        l.d = emCentavos(m_receitasExterior->totalDespesas(id));
        l.dolar = emCentavos(m_receitasExterior->totalResultadoDolar(id));
        l.r1 = l.dolar * ConstantesAno::CotacaoDolar;
        l.arb = r.opcaoArbitramento();
    } else {
        l.rb = emCentavos(m_receitasBrasil->totalReceitas(id));
        l.d = emCentavos(m_receitasBrasil->totalDespesas(id));
        l.r1 = emCentavos(l.rb - l.d);
        l.arb = l.rb * ConstantesAno::FracaoArbitramentoRural;
    }
    l.prejuizo = r.prejuizoExercicioAnterior();
    l.r2 = l.r1 - l.prejuizo;
    if (!exterior()) {
        // Only Brazil's r2 is rounded; abroad, r2 keeps the unrounded converted r1.
        l.r2 = emCentavos(l.r2);
    }
    // Arbitration replaces r2 only when arb is nonzero and not above r2, compared in cents. With
    // r2 900 and arb 200, rt is 200; with r2 150, or with arb 0, rt is r2.
    l.rt = emCentavos(l.r2) >= emCentavos(l.arb) && emCentavos(l.arb) != 0 ? l.arb : l.r2;
    // A negative rt becomes a positive loss to carry, but only for a complete declaration: rt -50
    // gives pc 50.
    l.pc = naoNegativo(l.rt) || !id.completa() ? 0.0L : -l.rt;
    l.rr = r.receitaRecebidaAnoAtualVendaEntregaFutura();
    l.ad = r.valorAdiantamentoAteAnoAnterior();
    // A non-negative rt is subtracted: r1 900, rr 100, ad 50 and rt 200 give 750. A negative rt is
    // not subtracted, and a negative total is clamped to 0.
    const long double rnt = naoNegativo(l.rt) ? l.r1 + l.rr - l.ad - l.rt : l.r1 + l.rr - l.ad;
    l.rnt = naoNegativo(rnt) ? rnt : 0.0L;
    return l;
}

// Each getter recomputes every line and reads the repositories again. linha returns 0 for any
// value below a cent.
double CadastroResultadoSecaoAR::receitaBruta(const IdDeclaracao& id) { return linha(linhas(id).rb); }
double CadastroResultadoSecaoAR::despesas(const IdDeclaracao& id) { return linha(linhas(id).d); }
double CadastroResultadoSecaoAR::resultadoDolar(const IdDeclaracao& id) { return linha(linhas(id).dolar); }
double CadastroResultadoSecaoAR::resultadoI(const IdDeclaracao& id) { return linha(linhas(id).r1); }
double CadastroResultadoSecaoAR::prejuizoExercicioAnterior(const IdDeclaracao& id) {
    return linha(linhas(id).prejuizo);
}
double CadastroResultadoSecaoAR::resultadoAposCompensacao(const IdDeclaracao& id) { return linha(linhas(id).r2); }
double CadastroResultadoSecaoAR::arbitramento(const IdDeclaracao& id) { return linha(linhas(id).arb); }
double CadastroResultadoSecaoAR::resultadoTributavel(const IdDeclaracao& id) { return linha(linhas(id).rt); }
double CadastroResultadoSecaoAR::prejuizoACompensar(const IdDeclaracao& id) { return linha(linhas(id).pc); }
double CadastroResultadoSecaoAR::receitaEntregaFutura(const IdDeclaracao& id) { return linha(linhas(id).rr); }
double CadastroResultadoSecaoAR::adiantamento(const IdDeclaracao& id) { return linha(linhas(id).ad); }
double CadastroResultadoSecaoAR::resultadoNaoTributavel(const IdDeclaracao& id) { return linha(linhas(id).rnt); }

std::vector<LinhaApuracaoAR> CadastroResultadoSecaoAR::apuracao(const IdDeclaracao& id) {
    using C = FichaResultadoAR::Campo;
    const Linhas l = linhas(id);
    std::vector<std::pair<QString, long double>> valores;
    // The abroad section has no revenue or expense lines and starts from the dollar result, so it
    // lists ten lines against Brazil's eleven. Its field names gain " - R$", and both lists are
    // numbered from "01" by position.
    if (exterior()) {
        const QString r = QStringLiteral(" - R$");
        valores = {
            {QStringLiteral("Resultado I - US$"), l.dolar},
            {QStringLiteral("Resultado I - R$ (Linha 01 Multiplicada por 3,5325)"), l.r1},
            {C::PrejuizoAnterior + r, l.prejuizo},
            {C::ResultadoAposCompensacao + r, l.r2},
            {C::Arbitramento + r, l.arb},
            {C::ResultadoTributavel + r, l.rt},
            {C::PrejuizoACompensar + r, l.pc},
            {C::EntregaFutura + r, l.rr},
            {C::Adiantamento + r, l.ad},
            {C::ResultadoNaoTributavel + r, l.rnt},
        };
    } else {
        valores = {
            {C::ReceitaBruta, l.rb},
            {C::Despesas, l.d},
            {QStringLiteral("Resultado I"), l.r1},
            {C::PrejuizoAnterior, l.prejuizo},
            {C::ResultadoAposCompensacao, l.r2},
            {C::Arbitramento, l.arb},
            {C::ResultadoTributavel, l.rt},
            {C::PrejuizoACompensar, l.pc},
            {C::EntregaFutura, l.rr},
            {C::Adiantamento, l.ad},
            {C::ResultadoNaoTributavel, l.rnt},
        };
    }
    std::vector<LinhaApuracaoAR> saida;
    saida.reserve(valores.size());
    for (std::size_t i = 0; i < valores.size(); ++i) {
        saida.push_back({QString::number(i + 1).rightJustified(2, u'0'), valores[i].first, linha(valores[i].second)});
    }
    return saida;
}

// A positive result in one section ignores a negative one in the other: Brazil 500 with abroad
// -200 gives 500, while -100 with -200 gives -300.
Moeda CadastroResultadoAR::resultadoTributavelAR(const IdDeclaracao& id) {
    const long double rtBrasil = brasil().resultadoTributavel(id);
    const long double ext = exterior().resultadoTributavel(id);
    long double total = rtBrasil + ext;
    if (ApuracaoAR::positivo(rtBrasil) && !naoNegativo(ext)) {
        total = rtBrasil;
    } else if (!naoNegativo(rtBrasil) && ApuracaoAR::positivo(ext)) {
        total = ext;
    }
    const double truncado = TClasseStr::truncarDuasCasas(static_cast<double>(total));
    // A zero after truncation, negative or not, is returned as 0.0.
    return truncado == 0 ? 0.0 : truncado;
}

// Each section's value is already at least 0, so the sum is too.
Moeda CadastroResultadoAR::resultadoNaoTributavelAR(const IdDeclaracao& id) {
    return linha(static_cast<long double>(brasil().resultadoNaoTributavel(id)) +
                 exterior().resultadoNaoTributavel(id));
}

// True when either section has a loss to carry or a previous-year loss above zero in cents.
bool CadastroResultadoAR::temPrejuizoRural(const IdDeclaracao& id) {
    return ApuracaoAR::positivo(brasil().prejuizoACompensar(id)) ||
           ApuracaoAR::positivo(exterior().prejuizoACompensar(id)) ||
           ApuracaoAR::positivo(exterior().prejuizoExercicioAnterior(id)) ||
           ApuracaoAR::positivo(brasil().prejuizoExercicioAnterior(id));
}
