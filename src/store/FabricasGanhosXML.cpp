#include "store/FabricasGanhosXML.h"

namespace FabricasXML {

namespace {

// From "CGCCPFAdquirente" to "Resultado2": what every sold asset writes after its own attributes.
template <class B> void camposDoBem(DescritorXML<B>& r) {
    using G = BemGanhoCapital;
    r.texto("CGCCPFAdquirente", &G::cgcCpfAdquirente)
        .texto("NomeAdquirente", &G::nomeAdquirente)
        .booleano("IndFichaIdentif", &G::indFichaIdentif)
        .booleano("IndFichaCalculo", &G::indFichaCalculo)
        .booleano("IndFichaPrazo", &G::indFichaPrazo)
        .booleano("IndFichaApuracao", &G::indFichaApuracao)
        .booleano("IndConjuntoBensBaixoVlr", &G::indConjuntoBensBaixoVlr)
        .booleano("IndAlienacaoPrazo", &G::indAlienacaoPrazo)
        .booleano("IndBemIsentoPeqValor", &G::indBemIsentoPeqValor)
        .data("DataAlienacao", &G::dataAlienacao)
        .numero("Alienacao", &G::alienacao)
        .numero("Custo", &G::custo)
        .numero("Resultado1", &G::resultado1)
        .numero("GanhoCapital", &G::ganhoCapital)
        .numero("ImpostoDevido", &G::impostoDevido)
        .numero("Isento", &G::isento)
        .numero("Exclusivo", &G::exclusivo)
        .numero("ImpostoPago", &G::impostoPago)
        .numero("TotalRecebidoPrazo", &G::totalRecebidoPrazo)
        .texto("DescricaoBem", &G::descricaoBem)
        .inteiro("NumeroItem", &G::numeroItem)
        .numero("Resultado2", &G::resultado2);
}

// The attributes of a movable good, which real estate writes after its own.
template <class B> void camposImovelMovel(DescritorXML<B>& r) {
    using C = BemComumImovelMovelGanhoCapital;
    r.data("DataAquisicao", &C::dataAquisicao).texto("DescricaoOperacao", &C::descricaoOperacao);
    camposDoBem(r);
}

template <class B> void prazos(DescritorXML<B>& r) {
    r.lista("ColecaoCPGC", "CPGC", calculoPrazo(), &BemGanhoCapital::colecaoCPGC);
}

} // namespace

const DescritorXML<CalculoPrazoGanhoCapital>& calculoPrazo() {
    static const DescritorXML<CalculoPrazoGanhoCapital> d = [] {
        using C = CalculoPrazoGanhoCapital;
        DescritorXML<C> r("CPGC");
        r.inteiro("MesRecebimento", &C::mesRecebimento)
            .numero("Recebido", &C::recebido)
            .numero("PercentDiferimento", &C::percentDiferimento)
            .numero("GanhoCapital", &C::ganhoCapital)
            .numero("ImpostoDevido", &C::impostoDevido)
            .numero("ImpostoPago", &C::impostoPago);
        return r;
    }();
    return d;
}

const DescritorXML<ReducaoImovelGanhoCapital>& reducaoImovel() {
    static const DescritorXML<ReducaoImovelGanhoCapital> d = [] {
        using R = ReducaoImovelGanhoCapital;
        DescritorXML<R> r("Reducao");
        r.numero("PercentualReducao", &R::percentualReducao)
            .numero("Reducao", &R::reducao)
            .texto("Ano", &R::ano)
            .numero("Parcela", &R::parcela)
            .numero("CoeficienteCusto", &R::coeficienteCusto)
            .numero("PassivelReducao", &R::passivelReducao);
        return r;
    }();
    return d;
}

const DescritorXML<PlanilhaApuracaoCusto>& planilhaApuracaoCusto() {
    static const DescritorXML<PlanilhaApuracaoCusto> d = [] {
        using P = PlanilhaApuracaoCusto;
        DescritorXML<P> r("PAC");
        r.inteiro("NumeroItem", &P::numeroItem)
            .inteiro("CodigoEspecie", &P::codigoEspecie)
            .data("DataAquisicao", &P::dataAquisicao)
            .inteiro("CodigoHistorico", &P::codigoHistorico)
            .numero("QuantidadeEntrada", &P::quantidadeEntrada)
            .numero("CustoEntrada", &P::custoEntrada)
            .numero("CoeficienteCusto", &P::coeficienteCusto)
            .numero("CustoAtualizado", &P::custoAtualizado)
            .numero("QuantidadeSaida", &P::quantidadeSaida)
            .numero("CustoSaida", &P::custoSaida)
            .numero("QuantidadeSaldo", &P::quantidadeSaldo)
            .numero("Saldo", &P::saldo)
            .numero("SaldoCustoMedioPonderado", &P::saldoCustoMedioPonderado);
        return r;
    }();
    return d;
}

// The quantity is a whole number: written as the number it is, and one with decimals reads as 0.
const DescritorXML<CustoAquisicaoParticipacaoSocietaria>& custoAquisicao() {
    static const DescritorXML<CustoAquisicaoParticipacaoSocietaria> d = [] {
        using C = CustoAquisicaoParticipacaoSocietaria;
        DescritorXML<C> r("CAPS");
        r.inteiro("CodigoEspecie", &C::codigoEspecie)
            .texto("DescricaoEspecie", &C::descricaoEspecie)
            .inteiro("QuantidadeAlienada", &C::quantidadeAlienada)
            .numero("ValorPonderado", &C::valorPonderado)
            .numero("ValorCusto", &C::valorCusto);
        return r;
    }();
    return d;
}

const DescritorXML<BemImovelGanhoCapital>& bemImovelGanho() {
    static const DescritorXML<BemImovelGanhoCapital> d = [] {
        using I = BemImovelGanhoCapital;
        DescritorXML<I> r("Bem");
        r.numero("CustoPermuta", &I::custoPermuta)
            .numero("TotalReducaoDiferida", &I::totalReducaoDiferida)
            .texto("EnderecoLogradouro", &I::enderecoLogradouro)
            .texto("EnderecoNumero", &I::enderecoNumero)
            .texto("EnderecoComplemento", &I::enderecoComplemento)
            .texto("EnderecoBairro", &I::enderecoBairro)
            .texto("EnderecoCEP", &I::enderecoCEP)
            .texto("EnderecoMunicipio", &I::enderecoMunicipio)
            .texto("EnderecoUF", &I::enderecoUF)
            .booleano("IndRedAmpliacaoReforma", &I::indRedAmpliacaoReforma)
            .booleano("IndRedAquisParcelada", &I::indRedAquisParcelada)
            .booleano("IndPropriedadeOutroImov", &I::indPropriedadeOutroImov)
            .booleano("IndOutraAlienacao", &I::indOutraAlienacao)
            .booleano("IndUnicoImovel", &I::indUnicoImovel)
            .booleano("IndFichaReducao", &I::indFichaReducao)
            .booleano("IndReducaoUnica", &I::indReducaoUnica)
            .numero("Resultado3", &I::resultado3);
        camposImovelMovel(r);
        r.lista("ColecaoReducao", "Reducao", reducaoImovel(), &I::colecaoReducao);
        prazos(r);
        return r;
    }();
    return d;
}

const DescritorXML<BemMovelGanhoCapital>& bemMovelGanho() {
    static const DescritorXML<BemMovelGanhoCapital> d = [] {
        DescritorXML<BemMovelGanhoCapital> r("Bem");
        camposImovelMovel(r);
        prazos(r);
        return r;
    }();
    return d;
}

const DescritorXML<BemParticipacaoSocietariaGanhoCapital>& participacaoGanho() {
    static const DescritorXML<BemParticipacaoSocietariaGanhoCapital> d = [] {
        using P = BemParticipacaoSocietariaGanhoCapital;
        DescritorXML<P> r("PS");
        r.texto("CNPJSociedade", &P::cnpjSociedade)
            .texto("NomeSociedade", &P::nomeSociedade)
            .texto("CidadeSociedade", &P::cidadeSociedade)
            .texto("SiglaUF", &P::siglaUF)
            .booleano("IndFichaCusto", &P::indFichaCusto);
        camposDoBem(r);
        r.lista("ColecaoPACGC", "PAC", planilhaApuracaoCusto(), &P::colecaoPACGC)
            .lista("ColecaoCAGC", "CAPS", custoAquisicao(), &P::colecaoCAGC);
        prazos(r);
        return r;
    }();
    return d;
}

const DescritorXML<TransportesGanhoCapital>& transportesTolv() {
    static const DescritorXML<TransportesGanhoCapital> d = [] {
        using T = TransportesGanhoCapital;
        DescritorXML<T> r("TransportesTolv");
        r.numero("TotalExclusivo", &T::totalExclusivo)
            .numero("TotalPequenoValor", &T::totalPequenoValor)
            .numero("TotalUnicoImovel", &T::totalUnicoImovel)
            .numero("TotalReducao", &T::totalReducao)
            .numero("TotalImpostoPago", &T::totalImpostoPago);
        return r;
    }();
    return d;
}

// ---- The foreign-currency statement ----

namespace {

// "NumeroItem" and the ten amounts of an assessment.
template <class B> void camposApuracao(DescritorXML<B>& r) {
    using A = ApuracaoVC;
    r.inteiro("NumeroItem", &VariacaoCambial::numeroItem)
        .numero("Aquisicao", &A::aquisicao)
        .numero("Alienacao", &A::alienacao)
        .numero("TotalRecebidoParcelas", &A::totalRecebidoParcelas)
        .numero("TotalCustoParcelas", &A::totalCustoParcelas)
        .numero("GanhoCapital1", &A::ganhoCapital1)
        .numero("TotalReducao", &A::totalReducao)
        .numero("GanhoCapital2", &A::ganhoCapital2)
        .numero("TotalImpostoDevido", &A::totalImpostoDevido)
        .numero("TotalImpostoPago", &A::totalImpostoPago)
        .numero("GanhoCapital3", &A::ganhoCapital3);
}

// An assessment in reais: its attributes and its instalments (REAIS, and ApuracaoReal of MISTAS).
template <class B> void camposApuracaoReal(DescritorXML<B>& r) {
    using A = ApuracaoVCReal;
    camposApuracao(r);
    r.booleano("IndUltimaParcela", &A::indUltimaParcela)
        .data("DataUltimaParcela", &A::dataUltimaParcela).omitidoSeVazio()
        .numero("ReducaoAjuste", &A::reducaoAjuste)
        .numero("GanhoCapital4", &A::ganhoCapital4)
        .numero("ImpostoAjuste", &A::impostoAjuste)
        .numero("SaldoImpostoAjuste", &A::saldoImpostoAjuste)
        .numero("ImpostoPagoAjuste", &A::impostoPagoAjuste)
        .booleano("IndFichaAjuste", &A::indFichaAjuste)
        .lista("ColecaoPrazoVCReal", "PRAZOVC", prazoVCReal(), &A::colecaoPrazoVCReal);
}

// An assessment in foreign currency (ESTRANGEIRAS, and ApuracaoEstrangeira of MISTAS).
template <class B> void camposApuracaoEstrangeira(DescritorXML<B>& r) {
    using A = ApuracaoVCEstrangeira;
    camposApuracao(r);
    r.numero("CotacaoVista", &A::cotacaoVista)
        .numero("GanhoCapital1Reais", &A::ganhoCapital1Reais)
        .lista("ColecaoPrazoVCE", "PRAZOVC", prazoVCEstrangeira(), &A::colecaoPrazoVCE);
}

template <class B> void camposPrazo(DescritorXML<B>& r) {
    r.data("DataRecebimentoParcela", &PrazoVC::dataRecebimentoParcela).omitidoSeVazio()
        .inteiro("NumeroOrdem", &PrazoVC::numeroOrdem)
        .numero("RecebidoParcela", &PrazoVC::recebidoParcela)
        .numero("CustoParcela", &PrazoVC::custoParcela)
        .numero("GanhoCapital1Parcela", &PrazoVC::ganhoCapital1Parcela)
        .numero("ReducaoParcela", &PrazoVC::reducaoParcela)
        .numero("GanhoCapital2Parcela", &PrazoVC::ganhoCapital2Parcela)
        .numero("ImpostoDevidoParcela", &PrazoVC::impostoDevidoParcela)
        .numero("ImpostoPagoParcela", &PrazoVC::impostoPagoParcela);
}

} // namespace

const DescritorXML<IdentificacaoVC>& identificacaoVC() {
    static const DescritorXML<IdentificacaoVC> d = [] {
        using I = IdentificacaoVC;
        DescritorXML<I> r("IdentificacaoVC");
        r.texto("NomeAdquirente", &I::nomeAdquirente)
            .texto("NumeroAdquirente", &I::numeroAdquirente)
            .texto("DescricaoBem", &I::descricaoBem)
            .texto("EnderecoBem", &I::enderecoBem)
            .texto("DescricaoOperacao", &I::descricaoOperacao)
            .data("DataAquisicao", &I::dataAquisicao).omitidoSeVazio()
            .data("DataAlienacao", &I::dataAlienacao).omitidoSeVazio()
            .booleano("IndicadorPrestacao", &I::indicadorPrestacao);
        return r;
    }();
    return d;
}

const DescritorXML<PrazoVC>& prazoVCReal() {
    static const DescritorXML<PrazoVC> d = [] {
        DescritorXML<PrazoVC> r("PRAZOVC");
        camposPrazo(r);
        return r;
    }();
    return d;
}

const DescritorXML<PrazoVCEstrangeira>& prazoVCEstrangeira() {
    static const DescritorXML<PrazoVCEstrangeira> d = [] {
        DescritorXML<PrazoVCEstrangeira> r("PRAZOVC");
        camposPrazo(r);
        r.numero("CotacaoDolar", &PrazoVCEstrangeira::cotacaoDolar)
            .numero("GanhoCapital1Real", &PrazoVCEstrangeira::ganhoCapital1Real);
        return r;
    }();
    return d;
}

const DescritorXML<ImpostoConsolidadoMistoVC>& impostoConsolidado() {
    static const DescritorXML<ImpostoConsolidadoMistoVC> d = [] {
        using I = ImpostoConsolidadoMistoVC;
        DescritorXML<I> r("ICMVC");
        r.data("Data", &I::data).omitidoSeVazio()
            .numero("Imposto1", &I::imposto1)
            .numero("Imposto2", &I::imposto2)
            .numero("ImpostoConsolidado", &I::impostoConsolidado);
        return r;
    }();
    return d;
}

const DescritorXML<CustoAlienacaoEspecie>& custoAlienacaoEspecie() {
    static const DescritorXML<CustoAlienacaoEspecie> d = [] {
        using C = CustoAlienacaoEspecie;
        DescritorXML<C> r("CustoAlienacao");
        r.inteiro("NumeroItem", &C::numeroItem)
            .texto("NomeAdquirente", &C::nomeAdquirente)
            .texto("Adquirente", &C::adquirente)
            .data("DataAlienacao", &C::dataAlienacao).omitidoSeVazio()
            .numero("Alienacao", &C::alienacao)
            .numero("QuantidadeAlienada", &C::quantidadeAlienada)
            .numero("Custo", &C::custo)
            .numero("CustoTotal", &C::custoTotal)
            .numero("GanhoCapital", &C::ganhoCapital);
        return r;
    }();
    return d;
}

const DescritorXML<VariacaoCambialReais>& variacaoReais() {
    static const DescritorXML<VariacaoCambialReais> d = [] {
        DescritorXML<VariacaoCambialReais> r("Variacao");
        camposApuracaoReal(r);
        r.filho(identificacaoVC(), [](auto& v) -> auto& { return v.identificacao; });
        return r;
    }();
    return d;
}

const DescritorXML<VariacaoCambialMEstrangeira>& variacaoEstrangeira() {
    static const DescritorXML<VariacaoCambialMEstrangeira> d = [] {
        DescritorXML<VariacaoCambialMEstrangeira> r("Variacao");
        camposApuracaoEstrangeira(r);
        r.filho(identificacaoVC(), [](auto& v) -> auto& { return v.identificacao; });
        return r;
    }();
    return d;
}

namespace {

const DescritorXML<ApuracaoVCReal>& apuracaoReal() {
    static const DescritorXML<ApuracaoVCReal> d = [] {
        DescritorXML<ApuracaoVCReal> r("ApuracaoReal");
        camposApuracaoReal(r);
        return r;
    }();
    return d;
}

const DescritorXML<ApuracaoVCEstrangeira>& apuracaoEstrangeira() {
    static const DescritorXML<ApuracaoVCEstrangeira> d = [] {
        DescritorXML<ApuracaoVCEstrangeira> r("ApuracaoEstrangeira");
        camposApuracaoEstrangeira(r);
        return r;
    }();
    return d;
}

} // namespace

// Its own number is the item's; each assessment keeps the number stored with it, so that restoring
// or importing pairs them again.
const DescritorXML<VariacaoCambialMista>& variacaoMista() {
    static const DescritorXML<VariacaoCambialMista> d = [] {
        using M = VariacaoCambialMista;
        DescritorXML<M> r("Variacao");
        r.inteiro("NumeroItem", &VariacaoCambial::numeroItem)
            .filho(identificacaoVC(), [](auto& v) -> auto& { return v.identificacao; })
            .filho(apuracaoReal(), [](auto& v) -> auto& { return v.apuracaoReal; })
            .filho(apuracaoEstrangeira(), [](auto& v) -> auto& { return v.apuracaoEstrangeira; })
            .lista("ColecaoICM", "ICMVC", impostoConsolidado(), &M::colecaoICM);
        return r;
    }();
    return d;
}

const DescritorXML<Especie>& variacaoEspecie() {
    static const DescritorXML<Especie> d = [] {
        DescritorXML<Especie> r("Variacao");
        r.inteiro("NumeroItem", &VariacaoCambial::numeroItem)
            .texto("NomePais", &Especie::nomePais)
            .texto("NomeMoeda", &Especie::nomeMoeda)
            .numero("GanhoCapital", &Especie::ganhoCapital)
            .numero("Imposto", &Especie::imposto)
            .lista("ColecaoCAE", "CustoAlienacao", custoAlienacaoEspecie(), &Especie::colecaoCAE);
        return r;
    }();
    return d;
}

const DescritorXML<TransportesVariacaoCambial>& transportesVC() {
    static const DescritorXML<TransportesVariacaoCambial> d = [] {
        using T = TransportesVariacaoCambial;
        DescritorXML<T> r("TransportesVC");
        r.numero("IsentoBens", &T::isentoBens)
            .numero("ImpostoBens", &T::impostoBens)
            .numero("ExclusivoBens", &T::exclusivoBens)
            .numero("ImpostoEspecie", &T::impostoEspecie)
            .numero("ExclusivoEspecie", &T::exclusivoEspecie);
        return r;
    }();
    return d;
}

} // namespace FabricasXML
