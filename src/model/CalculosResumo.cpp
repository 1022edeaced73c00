#include "model/CalculosResumo.h"

#include "model/Conjuge.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"

void CalculosResumoCompleta::preencher(const DeclaracaoCompleta& d) {
    const Declaracao::CalculoUnico calculo(d);
    id = d.id();
    const CadastrosDeclaracao& fichas = d.cadastros();

    rendimentosPJTitular = d.rendimentosPJ(TipoRendPJ::Titular);
    rendimentosPJDependentes = d.rendimentosPJ(TipoRendPJ::Dependentes);
    rendimentosPF = d.rendimentosPF();
    rendimentosExterior = d.rendimentosExterior();
    resultadoAtividadeRural = d.resultadoAtividadeRuralTributavel();
    totalRendimentosResumo = d.totalRendimentosTributaveis();

    deducaoPrevidenciaOficial = d.deducaoPrevidenciaOficial();
    deducaoPrevidenciaPrivada = d.deducaoPrevidenciaPrivada();
    deducaoDependentes = d.deducaoDependentes();
    deducaoInstrucao = d.deducaoInstrucao();
    deducaoMedicas = d.deducaoMedicas();
    deducaoPensao = d.deducaoPensao();
    deducaoLivroCaixa = d.deducaoLivroCaixa();
    totalDeducoesResumo = d.totalDeducoes();

    baseCalculo = d.baseCalculo();
    impostoTabelaResumo = Declaracao::impostoTabela(baseCalculo);
    deducaoIncentivo = d.deducaoIncentivo();
    impostoDevidoResumo = d.impostoDevido();

    impostoRetidoTitular = d.impostoRetidoPJ(TipoRendPJ::Titular);
    impostoRetidoDependentes = d.impostoRetidoPJ(TipoRendPJ::Dependentes);
    carneLeao = d.carneLeao();
    impostoComplementarResumo = d.impostoComplementar();
    impostoPagoExteriorAceito = d.impostoPagoExteriorAceito();
    totalImpostoPago = d.impostoPago();

    impostoAPagar = d.impostoAPagar();
    impostoARestituir = d.impostoARestituir();
    impostoMoedaEspecie = d.impostoMoedaEspecie();

    bensAnterior = d.totalBensAnoAnterior();
    bensAtual = d.totalBensAnoAtual();
    dividasAnterior = d.totalDividasAnoAnterior();
    dividasAtual = d.totalDividasAnoAtual();
    informacaoConjuge = fichas.daFicha<FichaConjuge, CadastroConjuges>().rendimentoLiquidoConjuge(id);
    totalIsentos = d.totalRendimentosIsentos();
    totalExclusivos = d.totalTributacaoExclusiva();
    impostoPagoGanhosCapital = fichas.origens.ganhoCapital->transportesGanhoCapital(id).totalImpostoPago;
    impostoPagoMoedaEstrangeira = fichas.origens.variacaoCambial->transportesVariacaoCambial(id).impostoBens;
    impostoPagoRendaVariavel = fichas.origens.rendaVariavel->totalImpostoPago(id);
}

LinhasResumo CalculosResumoCompleta::linhas() const {
    return {
        {QStringLiteral("rendimentosPJTitular"), rendimentosPJTitular},
        {QStringLiteral("rendimentosPJDependentes"), rendimentosPJDependentes},
        {QStringLiteral("rendimentosPF"), rendimentosPF},
        {QStringLiteral("rendimentosExterior"), rendimentosExterior},
        {QStringLiteral("resultadoAtividadeRural"), resultadoAtividadeRural},
        {QStringLiteral("totalRendimentosResumo"), totalRendimentosResumo},
        {QStringLiteral("deducaoPrevidenciaOficial"), deducaoPrevidenciaOficial},
        {QStringLiteral("deducaoPrevidenciaPrivada"), deducaoPrevidenciaPrivada},
        {QStringLiteral("deducaoDependentes"), deducaoDependentes},
        {QStringLiteral("deducaoInstrucao"), deducaoInstrucao},
        {QStringLiteral("deducaoMedicas"), deducaoMedicas},
        {QStringLiteral("deducaoPensao"), deducaoPensao},
        {QStringLiteral("deducaoLivroCaixa"), deducaoLivroCaixa},
        {QStringLiteral("totalDeducoesResumo"), totalDeducoesResumo},
        {QStringLiteral("baseCalculo"), baseCalculo},
        {QStringLiteral("impostoTabelaResumo"), impostoTabelaResumo},
        {QStringLiteral("deducaoIncentivo"), deducaoIncentivo},
        {QStringLiteral("impostoDevidoResumo"), impostoDevidoResumo},
        {QStringLiteral("impostoRetidoTitular"), impostoRetidoTitular},
        {QStringLiteral("impostoRetidoDependentes"), impostoRetidoDependentes},
        {QStringLiteral("carneLeao"), carneLeao},
        {QStringLiteral("impostoComplementarResumo"), impostoComplementarResumo},
        {QStringLiteral("impostoPagoExteriorAceito"), impostoPagoExteriorAceito},
        {QStringLiteral("totalImpostoPago"), totalImpostoPago},
        {QStringLiteral("impostoAPagar"), impostoAPagar},
        {QStringLiteral("impostoARestituir"), impostoARestituir},
        {QStringLiteral("impostoMoedaEspecie"), impostoMoedaEspecie},
        {QStringLiteral("bensAnterior"), bensAnterior},
        {QStringLiteral("bensAtual"), bensAtual},
        {QStringLiteral("dividasAnterior"), dividasAnterior},
        {QStringLiteral("dividasAtual"), dividasAtual},
        {QStringLiteral("informacaoConjuge"), informacaoConjuge},
        {QStringLiteral("totalIsentos"), totalIsentos},
        {QStringLiteral("totalExclusivos"), totalExclusivos},
        {QStringLiteral("impostoPagoGanhosCapital"), impostoPagoGanhosCapital},
        {QStringLiteral("impostoPagoMoedaEstrangeira"), impostoPagoMoedaEstrangeira},
        {QStringLiteral("impostoPagoRendaVariavel"), impostoPagoRendaVariavel},
    };
}

void CalculosResumoSimples::preencher(const DeclaracaoSimplificada& d) {
    const Declaracao::CalculoUnico calculo(d);
    id = d.id();
    rendimentosPJTitular = d.rendimentosPJ(TipoRendPJ::Titular);
    rendimentosPJDependentes = d.rendimentosPJ(TipoRendPJ::Dependentes);
    rendimentosPFExterior = d.rendimentosPFExterior();
    resultadoAtividadeRural = d.resultadoAtividadeRuralTributavel();
    totalRendimentosResumo = d.totalRendimentosTributaveis();
    descontoSimplificado = d.totalDeducoes();
    baseCalculo = d.baseCalculo();
    impostoDevidoResumo = d.impostoDevido();
    impostoRetidoTitular = d.impostoRetidoPJ(TipoRendPJ::Titular);
    impostoRetidoDependentes = d.impostoRetidoPJ(TipoRendPJ::Dependentes);
    carneLeaoComplementar = d.carneLeaoComplementar();
    impostoAPagar = d.impostoAPagar();
    impostoARestituir = d.impostoARestituir();
    impostoMoedaEspecie = d.impostoMoedaEspecie();
    totalIsentos = d.totalRendimentosIsentos();
    totalExclusivos = d.totalTributacaoExclusiva();
}

LinhasResumo CalculosResumoSimples::linhas() const {
    return {
        {QStringLiteral("rendimentosPJTitular"), rendimentosPJTitular},
        {QStringLiteral("rendimentosPJDependentes"), rendimentosPJDependentes},
        {QStringLiteral("rendimentosPFExterior"), rendimentosPFExterior},
        {QStringLiteral("resultadoAtividadeRural"), resultadoAtividadeRural},
        {QStringLiteral("totalRendimentosResumo"), totalRendimentosResumo},
        {QStringLiteral("descontoSimplificado"), descontoSimplificado},
        {QStringLiteral("baseCalculo"), baseCalculo},
        {QStringLiteral("impostoDevidoResumo"), impostoDevidoResumo},
        {QStringLiteral("impostoRetidoTitular"), impostoRetidoTitular},
        {QStringLiteral("impostoRetidoDependentes"), impostoRetidoDependentes},
        {QStringLiteral("carneLeaoComplementar"), carneLeaoComplementar},
        {QStringLiteral("impostoAPagar"), impostoAPagar},
        {QStringLiteral("impostoARestituir"), impostoARestituir},
        {QStringLiteral("impostoMoedaEspecie"), impostoMoedaEspecie},
        {QStringLiteral("totalIsentos"), totalIsentos},
        {QStringLiteral("totalExclusivos"), totalExclusivos},
    };
}

void preencherConjuge(Conjuge& conjuge, const CalculosResumoCompleta& completa) {
    conjuge.setEhSimplificada(RespostaSN::Nao);
    conjuge.setBaseCalculo(completa.baseCalculo);
    conjuge.setImpostoRetidoFonte(completa.totalImpostoPago);
    conjuge.setRendIsentos(completa.totalIsentos);
    conjuge.setRendTribExclusiva(completa.totalExclusivos);
    conjuge.setCarneLeao(0);
}

void preencherConjuge(Conjuge& conjuge, const CalculosResumoSimples& simples) {
    conjuge.setEhSimplificada(RespostaSN::Sim);
    conjuge.setBaseCalculo(simples.baseCalculo);
    conjuge.setImpostoRetidoFonte(
        static_cast<Moeda>(static_cast<long double>(simples.impostoRetidoTitular) + simples.impostoRetidoDependentes));
    conjuge.setRendIsentos(simples.totalIsentos);
    conjuge.setRendTribExclusiva(simples.totalExclusivos);
    conjuge.setCarneLeao(simples.carneLeaoComplementar);
}
