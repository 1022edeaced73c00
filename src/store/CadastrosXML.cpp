/*
 * Builds every registry of the declaration over section stores of one XML repository. Most
 * registries wrap a single list or single-record store. Others are built from smaller registries,
 * and some take shared pointers to registries already built. Build order therefore matters: the
 * `origens` links and the rural receipts lists are set before the registries that read them.
 */
#include "store/CadastrosXML.h"

#include "store/RepositorioConjugeXML.h"
#include "store/RepositorioContribuinteXML.h"
#include "store/RepositorioZORBXML.h"
#include "store/SecoesXML.h"

namespace CadastrosXML {

namespace {

// `lista` wraps the list store for ficha `D` in a registry of type `Cadastro`; `entidade` does the
// same for a single-record ficha.
template <class Cadastro, class D> std::shared_ptr<Cadastro> lista(const std::shared_ptr<RepositorioZORBXML>& r) {
    return std::make_shared<Cadastro>(SecoesXML::criarLista<D>(r));
}

template <class Cadastro, class D> std::shared_ptr<Cadastro> entidade(const std::shared_ptr<RepositorioZORBXML>& r) {
    return std::make_shared<Cadastro>(SecoesXML::criarEntidade<D>(r));
}

// A rural ficha's family: its registry over the section store of each section.
template <class Familia, class D> std::shared_ptr<Familia> rural(const std::shared_ptr<RepositorioZORBXML>& r) {
    using Secao = typename Familia::Cadastro;
    // The two sections differ only by the flag, which goes to both the section store and its
    // registry, false first, then true.
    return std::make_shared<Familia>(std::make_shared<Secao>(SecoesXML::criarListaAR<D>(r, false), false),
                                     std::make_shared<Secao>(SecoesXML::criarListaAR<D>(r, true), true));
}

} // namespace

CadastrosDeclaracao criar(const std::shared_ptr<RepositorioZORBXML>& repositorio) {
    // One contribuinte repository is shared by the contribuintes registry and the spouse
    // repository, so both work over the same object.
    auto repositorioContribuinte = std::make_shared<RepositorioContribuinteXML>(repositorio);
    CadastrosDeclaracao c;
    c.contribuintes = std::make_shared<CadastroContribuintes>(repositorioContribuinte);
    c.conjuges = std::make_shared<CadastroConjuges>(
        std::make_shared<RepositorioConjugeXML>(repositorio, repositorioContribuinte));
    c.inventariantes = entidade<CadastroInventariantes, FichaInventariante>(repositorio);
    c.bens = lista<CadastroBens, FichaBens>(repositorio);
    c.dividas = lista<CadastroDividas, FichaDividas>(repositorio);
    // Pairs the holder's and the dependents' income lists; the same `rendPJ` pointer is handed to
    // `rendTribExclusiva` further down.
    c.rendPJ = std::make_shared<CadastroRendPJ>(lista<CadastroLista<FichaRendPJTitular>, FichaRendPJTitular>(repositorio),
                                                lista<CadastroLista<FichaRendPJDependentes>, FichaRendPJDependentes>(repositorio));
    c.rendaVariavel = lista<CadastroRendaVariavel, FichaRendaVariavel>(repositorio);
    // Each `origens` link is a copy of the shared pointer, so it refers to the same registry
    // object kept in `c`.
    c.origens.rendaVariavel = c.rendaVariavel;
    c.rendPF = lista<CadastroRendimentosPFExterior, FichaRendPF>(repositorio);
    c.ganhosCapital = std::make_shared<CadastroGanhosCapital>(
        SecoesXML::criarLista<FichaGanhoImoveis>(repositorio), SecoesXML::criarLista<FichaGanhoMoveis>(repositorio),
        SecoesXML::criarLista<FichaGanhoParticipacoes>(repositorio),
        SecoesXML::criarEntidade<FichaTransportesGanhoCapital>(repositorio));
    c.origens.ganhoCapital = c.ganhosCapital;
    c.variacaoCambial = std::make_shared<CadastroVariacaoCambial>(
        SecoesXML::criarLista<FichaVariacaoReais>(repositorio), SecoesXML::criarLista<FichaVariacaoEstrangeira>(repositorio),
        SecoesXML::criarLista<FichaVariacaoMista>(repositorio), SecoesXML::criarLista<FichaVariacaoEspecie>(repositorio),
        SecoesXML::criarEntidade<FichaTransportesVariacaoCambial>(repositorio));
    c.origens.variacaoCambial = c.variacaoCambial;
    c.identificacaoAR = rural<CadastroIdentificacaoAR, FichaIdentificacaoAR>(repositorio);
    c.receitasDespesasAR = lista<CadastroReceitasDespesasAR, FichaReceitasDespesasAR>(repositorio);
    c.receitasDespesasExteriorAR = lista<CadastroReceitasDespesasExteriorAR, FichaReceitasDespesasExteriorAR>(repositorio);
    // The lambda captures `c` by reference and reads both receipts registries, so these must be
    // assigned before it is called.
    const auto resultado = [&](bool exterior) {
        return std::make_shared<CadastroResultadoSecaoAR>(
            std::make_shared<RepositorioEntidadeXML<FichaResultadoAR>>(repositorio, SecoesXML::resultadoAR(exterior)),
            exterior, c.receitasDespesasAR, c.receitasDespesasExteriorAR);
    };
    // Both result sections get the same receipts registries; the flag picks the section name
    // through `SecoesXML::resultadoAR`.
    c.resultadoAR = std::make_shared<CadastroResultadoAR>(resultado(false), resultado(true));
    c.origens.resultadoRural = c.resultadoAR;
    c.rebanhoAR = rural<CadastroRebanhoAR, FichaRebanhoAR>(repositorio);
    c.bensAR = rural<CadastroBensAR, FichaBensAR>(repositorio);
    c.dividasAR = rural<CadastroDividasAR, FichaDividasAR>(repositorio);
    // These two take the links of c.origens when built: a link is set before them. Each gives zero
    // until its statement exists.
    c.rendIsentos = std::make_shared<CadastroRendIsentosNaoTributaveis>(
        SecoesXML::criarEntidade<FichaRendIsentos>(repositorio), c.origens);
    c.rendTribExclusiva = std::make_shared<CadastroRendTribExclusiva>(
        SecoesXML::criarEntidade<FichaRendTribExclusiva>(repositorio), c.origens, c.rendPJ);
    // These registries take no links to the others, so their place in the order is free.
    c.dependentes = lista<CadastroDependentes, FichaDependentes>(repositorio);
    c.pagamentos = lista<CadastroPagamentos, FichaPagamentos>(repositorio);
    c.rendImpostoPago = entidade<CadastroRendImpostoPago, FichaRendImpostoPago>(repositorio);
    return c;
}

} // namespace CadastrosXML
