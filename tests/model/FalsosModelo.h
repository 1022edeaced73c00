/*
 * Provides in-memory implementations of the code-table lookup, the list and single-entity section
 * stores and the carried-value sources, and a bundle that wires every registry of a declaration
 * over them. Tests fill the public collections directly, then call CadastrosMemoria::cadastros()
 * to get registries that read and write those same objects. TabelasFalsas installs itself as the
 * global table lookup for as long as it lives, so one must exist around any code that validates a
 * code. Resultado, resultadoDe and descrever turn a check's outcome and an issue list into plain
 * values that gtest can compare and print.
 */
#pragma once
// In-memory stand-ins for the section stores and the code tables, shared by the model's tests.

#include "check/Pendencia.h"
#include "model/CadastrosDeclaracao.h"
#include "model/FichaContribuinte.h"
#include "model/TabelaMensal.h"
#include "model/IRepositorioContribuinte.h"
#include "model/IRepositorioEntidade.h"
#include "model/IRepositorioLista.h"
#include "model/RendPJ.h"
#include "util/Excecoes.h"
#include "util/IConsultaTabelas.h"
#include "util/QStringGTest.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <type_traits>
#include <memory>
#include <ostream>
#include <set>
#include <typeindex>

namespace falsos {

using namespace Qt::Literals::StringLiterals;

// Code tables with a few rows each. Installed while the object lives.
class TabelasFalsas : public IConsultaTabelas {
public:
    // Accepted codes per table, editable by a test before use. A table missing from this map
    // rejects every code, and the set lookup is an exact string match.
    std::map<TabelaCodigo, std::set<QString>> linhas{
        {TabelaCodigo::NaturezaOcupacao, {u"11"_s, u"12"_s, u"13"_s, u"61"_s, u"71"_s, u"72"_s, u"81"_s}},
        {TabelaCodigo::OcupacaoPrincipal, {u"111"_s, u"221"_s}},
        {TabelaCodigo::UFs, {u"DF"_s, u"SP"_s}},
        {TabelaCodigo::Representacoes, {u"105"_s, u"249"_s}},
        {TabelaCodigo::TipoBens, {u"01"_s, u"11"_s, u"61"_s, u"62"_s}},
        {TabelaCodigo::TipoDivida, {u"11"_s, u"16"_s}},
        {TabelaCodigo::Paises, {u"005"_s, u"105"_s, u"249"_s}},
        {TabelaCodigo::Dependencias, {u"11"_s, u"21"_s, u"31"_s}},
        {TabelaCodigo::TipoAtividadesRurais, {u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"99"_s}},
        {TabelaCodigo::CondicoesExploracao, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {TabelaCodigo::TipoBensAR, {u"11"_s, u"19"_s, u"99"_s}},
        {TabelaCodigo::TipoPagamentos,
         {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"07"_s, u"08"_s, u"09"_s, u"10"_s}},
    };
    // Every question asked, in order.
    std::vector<std::pair<TabelaCodigo, QString>> consultas;

    // Construction and destruction register and unregister this object through
    // ConsultaTabelas::instalar. Destroying any instance installs nullptr, even if another
    // instance is still alive.
    TabelasFalsas() { ConsultaTabelas::instalar(this); }
    ~TabelasFalsas() override { ConsultaTabelas::instalar(nullptr); }
    // Copies are deleted because a copy would run the constructor and destructor pair again, and
    // its destruction would clear the installation.
    TabelasFalsas(const TabelasFalsas&) = delete;
    TabelasFalsas& operator=(const TabelasFalsas&) = delete;

    // The question is recorded before the lookup, so rejected codes also appear in consultas. For
    // example, with the rows above, TipoPagamentos accepts "10" but throws for "11" or " 10".
    void checarCodigo(TabelaCodigo tabela, const QString& codigo) override {
        consultas.emplace_back(tabela, codigo);
        const auto it = linhas.find(tabela);
        if (it == linhas.end() || !it->second.contains(codigo)) {
            throw ElementoTabelaInvalidoException(u"Elemento não encontrado na tabela"_s);
        }
    }
};

// A list store that keeps one collection and records what it was asked.
template <class D> class RepositorioListaMemoria : public IRepositorioLista<D> {
public:
    using C = typename IRepositorioLista<D>::ColecaoT;
    using Item = typename IRepositorioLista<D>::Item;

    // The same collection object is returned by every recuperar. A collection fetched earlier
    // therefore sees items that were added later, and a test can fill it directly without going
    // through incluir.
    std::shared_ptr<C> colecao = std::make_shared<C>();
    // Log of the store operations in call order, such as "recuperar 2", "incluir" or
    // "mudarOrdenacao 1". The item and the declaration id are not logged.
    QStringList chamadas;

    // The ordering argument is only logged. The collection comes back in insertion order whatever
    // ordering is asked for.
    std::shared_ptr<C> recuperar(const IdDeclaracao&, int ordem) override {
        chamadas << u"recuperar %1"_s.arg(ordem);
        return colecao;
    }
    // Every declaration can be opened.
    bool podeAbrir(const IdDeclaracao&) override { return true; }
    void incluir(const IdDeclaracao&, Item item) override {
        chamadas << u"incluir"_s;
        colecao->adicionar(std::move(item));
    }
    void excluir(const IdDeclaracao&, Item item) override {
        chamadas << u"excluir"_s;
        colecao->remover(item);
    }
    void atualizar(const IdDeclaracao&) override { chamadas << u"atualizar"_s; }
    void salvar(const IdDeclaracao&) override { chamadas << u"salvar"_s; }
    void mudarOrdenacao(const IdDeclaracao&, int ordem) override { chamadas << u"mudarOrdenacao %1"_s.arg(ordem); }
};

// A single-record store holding one entity.
template <class D, class Base = IRepositorioEntidade<D>> class RepositorioEntidadeMemoria : public Base {
public:
    using T = typename D::Item;
    // Created default-initialised and never replaced, so every recuperar hands out this same
    // entity.
    std::shared_ptr<T> entidade = std::make_shared<T>();
    // Counts the salvar calls. Nothing is persisted.
    int salvos = 0;

    // The declaration id is ignored, so every declaration shares one entity.
    std::shared_ptr<T> recuperar(const IdDeclaracao&) override { return entidade; }
    void salvar(const IdDeclaracao&) override { ++salvos; }
};

// Adds the existence query that the contributor registry needs to the single-entity store.
class RepositorioContribuinteMemoria
    : public RepositorioEntidadeMemoria<FichaContribuinte, IRepositorioContribuinte> {
public:
    // Answer to existe for every id. It is false until a test sets it.
    bool existente = false;
    bool existe(const IdDeclaracao&) override { return existente; }
};

// Carried values fixed by the test, the same for every declaration.
struct OrigensFixas final : IOrigemGanhoCapital, IOrigemVariacaoCambial, IOrigemResultadoRural, IOrigemRendaVariavel {
    // The transports and the four amounts below are returned as they stand at each call, so a test
    // may change them after the links are built.
    TransportesGanhoCapital ganhoCapital;
    TransportesVariacaoCambial variacaoCambial;
    Moeda ruralTributavel = 0;
    Moeda ruralNaoTributavel = 0;
    Moeda rendaVariavelExclusiva = 0;
    Moeda rendaVariavelImposto = 0;

    // The declaration id is ignored by every accessor here.
    TransportesGanhoCapital transportesGanhoCapital(const IdDeclaracao&) override { return ganhoCapital; }
    TransportesVariacaoCambial transportesVariacaoCambial(const IdDeclaracao&) override { return variacaoCambial; }
    Moeda resultadoTributavelAR(const IdDeclaracao&) override { return ruralTributavel; }
    Moeda resultadoNaoTributavelAR(const IdDeclaracao&) override { return ruralNaoTributavel; }
    Moeda ganhoLiquidoTributacaoExclusiva(const IdDeclaracao&) override { return rendaVariavelExclusiva; }
    Moeda totalImpostoPago(const IdDeclaracao&) override { return rendaVariavelImposto; }

    // The links of a bundle, every one to this object.
    static OrigensTransportes ligar(const std::shared_ptr<OrigensFixas>& o) {
        // All four links share ownership of the same object, so one OrigensFixas drives capital
        // gains, currency variation, rural result and variable income at once.
        OrigensTransportes origens;
        origens.ganhoCapital = o;
        origens.variacaoCambial = o;
        origens.resultadoRural = o;
        origens.rendaVariavel = o;
        return origens;
    }
};

// Every registry of a declaration over in-memory stores, each store reachable to fill or inspect.
struct CadastrosMemoria {
    // Each store below is created once per CadastrosMemoria, and every registry that cadastros()
    // builds points at these same stores.
    std::shared_ptr<RepositorioContribuinteMemoria> contribuinte = std::make_shared<RepositorioContribuinteMemoria>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaConjuge>> conjuge =
        std::make_shared<RepositorioEntidadeMemoria<FichaConjuge>>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaInventariante>> inventariante =
        std::make_shared<RepositorioEntidadeMemoria<FichaInventariante>>();
    std::shared_ptr<RepositorioListaMemoria<FichaBens>> bens = std::make_shared<RepositorioListaMemoria<FichaBens>>();
    std::shared_ptr<RepositorioListaMemoria<FichaDividas>> dividas =
        std::make_shared<RepositorioListaMemoria<FichaDividas>>();
    std::shared_ptr<RepositorioListaMemoria<FichaRendPJTitular>> rendPJTitular =
        std::make_shared<RepositorioListaMemoria<FichaRendPJTitular>>();
    std::shared_ptr<RepositorioListaMemoria<FichaRendPJDependentes>> rendPJDependentes =
        std::make_shared<RepositorioListaMemoria<FichaRendPJDependentes>>();
    // Prefilled with the rows that TabelaMensal::completar produces from an empty list. Tests can
    // then reach month rows, for example through TabelaMensal::linhaDoMes, without adding any.
    std::shared_ptr<RepositorioListaMemoria<FichaRendPF>> rendPF = [] {
        auto r = std::make_shared<RepositorioListaMemoria<FichaRendPF>>();
        r->colecao->itens() = TabelaMensal::completar<RendimentoPFExterior>({});
        return r;
    }();
    std::shared_ptr<RepositorioListaMemoria<FichaRendaVariavel>> rendaVariavel = [] {
        auto r = std::make_shared<RepositorioListaMemoria<FichaRendaVariavel>>();
        r->colecao->itens() = TabelaMensal::completar<RendaVariavel>({});
        return r;
    }();
    std::shared_ptr<RepositorioListaMemoria<FichaDependentes>> dependentes =
        std::make_shared<RepositorioListaMemoria<FichaDependentes>>();
    std::shared_ptr<RepositorioListaMemoria<FichaPagamentos>> pagamentos =
        std::make_shared<RepositorioListaMemoria<FichaPagamentos>>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaRendImpostoPago>> rendImpostoPago =
        std::make_shared<RepositorioEntidadeMemoria<FichaRendImpostoPago>>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaRendIsentos>> rendIsentos =
        std::make_shared<RepositorioEntidadeMemoria<FichaRendIsentos>>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaRendTribExclusiva>> rendTribExclusiva =
        std::make_shared<RepositorioEntidadeMemoria<FichaRendTribExclusiva>>();
    // The rural sections, Brazil [0] and abroad [1].
    template <class D> using ParAR = std::array<std::shared_ptr<RepositorioListaMemoria<D>>, 2>;
    // Returns two distinct stores, so the Brazil and abroad sections never share items.
    template <class D> static ParAR<D> parAR() {
        return {std::make_shared<RepositorioListaMemoria<D>>(), std::make_shared<RepositorioListaMemoria<D>>()};
    }
    ParAR<FichaIdentificacaoAR> identificacaoAR = parAR<FichaIdentificacaoAR>();
    ParAR<FichaBensAR> bensAR = parAR<FichaBensAR>();
    ParAR<FichaDividasAR> dividasAR = parAR<FichaDividasAR>();
    // Each of the two stores gets the species rows from TabelaMensal::completar. Each row's
    // country is set through SecaoAR::pais, passing true only for index 1 (abroad).
    ParAR<FichaRebanhoAR> rebanhoAR = [] {
        auto par = parAR<FichaRebanhoAR>();
        for (std::size_t i = 0; i < par.size(); ++i) {
            par[i]->colecao->itens() = TabelaMensal::completar<RebanhoAR, RebanhoAR::QuantidadeEspecies>({});
            for (auto& r : par[i]->colecao->itens()) {
                r->setPais(SecaoAR::pais(i == 1));
            }
        }
        return par;
    }();
    std::shared_ptr<RepositorioListaMemoria<FichaReceitasDespesasAR>> receitasDespesasAR = [] {
        auto r = std::make_shared<RepositorioListaMemoria<FichaReceitasDespesasAR>>();
        r->colecao->itens() = TabelaMensal::completar<ReceitaDespesaAR>({});
        return r;
    }();
    std::shared_ptr<RepositorioListaMemoria<FichaReceitasDespesasExteriorAR>> receitasDespesasExteriorAR =
        std::make_shared<RepositorioListaMemoria<FichaReceitasDespesasExteriorAR>>();
    // One statement of income from a legal entity of the holder or of a dependent.
    struct RendPJMemoria {
        Moeda rendimento = 0;
        Moeda retido = 0;
        Moeda previdencia = 0;
        bool dependente = false;
    };
    // Adds the item directly to the collection of the titular or dependent store. The dependente
    // flag both marks the item and chooses the list. The payer number and name are fixed, so only
    // the amounts vary between calls.
    void incluirRendPJ(const RendPJMemoria& dados) {
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(u"11222333000181"_s);
        r->setNomeFontePagadora(u"Empresa"_s);
        r->setRedimentoPJ(dados.rendimento);
        r->setImpostoRetidoFonte(dados.retido);
        r->setPrevidenciaOficial(dados.previdencia);
        r->setEhDependente(dados.dependente);
        if (dados.dependente) {
            rendPJDependentes->colecao->adicionar(r);
        } else {
            rendPJTitular->colecao->adicionar(r);
        }
    }
    // Index 0 is the Brazil section and index 1 is abroad, matching the false and true flags
    // passed in cadastros().
    std::array<std::shared_ptr<RepositorioEntidadeMemoria<FichaResultadoAR>>, 2> resultadoAR = {
        std::make_shared<RepositorioEntidadeMemoria<FichaResultadoAR>>(),
        std::make_shared<RepositorioEntidadeMemoria<FichaResultadoAR>>()};
    // The capital-gains statement.
    std::shared_ptr<RepositorioListaMemoria<FichaGanhoImoveis>> ganhoImoveis =
        std::make_shared<RepositorioListaMemoria<FichaGanhoImoveis>>();
    std::shared_ptr<RepositorioListaMemoria<FichaGanhoMoveis>> ganhoMoveis =
        std::make_shared<RepositorioListaMemoria<FichaGanhoMoveis>>();
    std::shared_ptr<RepositorioListaMemoria<FichaGanhoParticipacoes>> ganhoParticipacoes =
        std::make_shared<RepositorioListaMemoria<FichaGanhoParticipacoes>>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaTransportesGanhoCapital>> transportesGanho =
        std::make_shared<RepositorioEntidadeMemoria<FichaTransportesGanhoCapital>>();
    // The foreign-currency statement.
    template <class D> static std::shared_ptr<RepositorioListaMemoria<D>> listaMemoria() {
        // Returns a fresh empty list store for the given ficha type.
        return std::make_shared<RepositorioListaMemoria<D>>();
    }
    std::shared_ptr<RepositorioListaMemoria<FichaVariacaoReais>> variacaoReais = listaMemoria<FichaVariacaoReais>();
    std::shared_ptr<RepositorioListaMemoria<FichaVariacaoEstrangeira>> variacaoEstrangeiras =
        listaMemoria<FichaVariacaoEstrangeira>();
    std::shared_ptr<RepositorioListaMemoria<FichaVariacaoMista>> variacaoMistas = listaMemoria<FichaVariacaoMista>();
    std::shared_ptr<RepositorioListaMemoria<FichaVariacaoEspecie>> variacaoEspecies = listaMemoria<FichaVariacaoEspecie>();
    std::shared_ptr<RepositorioEntidadeMemoria<FichaTransportesVariacaoCambial>> transportesVariacao =
        std::make_shared<RepositorioEntidadeMemoria<FichaTransportesVariacaoCambial>>();
    // The values carried into the exempt and exclusively-taxed income (zero unless a test sets them).
    OrigensTransportes origens;

    // Each call builds new registry objects over the same stores, so two results of cadastros()
    // see the same data. Links in origens are copied, and those that are SemTransportes are
    // replaced by the registries built here. That is why each replacement comes after its registry
    // is created. The exempt and exclusively-taxed registries are built last, so they receive the
    // final links.
    CadastrosDeclaracao cadastros() const {
        CadastrosDeclaracao c;
        c.contribuintes = std::make_shared<CadastroContribuintes>(contribuinte);
        c.conjuges = std::make_shared<CadastroConjuges>(conjuge);
        c.inventariantes = std::make_shared<CadastroInventariantes>(inventariante);
        c.bens = std::make_shared<CadastroBens>(bens);
        c.dividas = std::make_shared<CadastroDividas>(dividas);
        c.rendPJ = std::make_shared<CadastroRendPJ>(std::make_shared<CadastroLista<FichaRendPJTitular>>(rendPJTitular),
                                                    std::make_shared<CadastroLista<FichaRendPJDependentes>>(rendPJDependentes));
        c.rendaVariavel = std::make_shared<CadastroRendaVariavel>(rendaVariavel);
        c.rendPF = std::make_shared<CadastroRendimentosPFExterior>(rendPF);
        c.origens = origens;
        c.ganhosCapital = std::make_shared<CadastroGanhosCapital>(ganhoImoveis, ganhoMoveis, ganhoParticipacoes,
                                                                  transportesGanho);
        c.variacaoCambial = std::make_shared<CadastroVariacaoCambial>(variacaoReais, variacaoEstrangeiras,
                                                                      variacaoMistas, variacaoEspecies,
                                                                      transportesVariacao);
        // Swaps a SemTransportes link for the currency-variation registry built just above. A link
        // set by the test is kept.
        if (std::dynamic_pointer_cast<SemTransportes>(c.origens.variacaoCambial)) {
            c.origens.variacaoCambial = c.variacaoCambial;
        }
        // The capital gains come from their statement unless the test fixed them.
        if (std::dynamic_pointer_cast<SemTransportes>(c.origens.ganhoCapital)) {
            c.origens.ganhoCapital = c.ganhosCapital;
        }
        // The std::type_identity argument carries the family type without an object. Its Cadastro
        // member names the section registry, built over par[0] with false (Brazil) and par[1] with
        // true (abroad).
        const auto rural = [](auto& par, auto tipo) {
            using Familia = typename decltype(tipo)::type;
            using Secao = typename Familia::Cadastro;
            return std::make_shared<Familia>(std::make_shared<Secao>(par[0], false), std::make_shared<Secao>(par[1], true));
        };
        c.identificacaoAR = rural(identificacaoAR, std::type_identity<CadastroIdentificacaoAR>());
        c.bensAR = rural(bensAR, std::type_identity<CadastroBensAR>());
        c.dividasAR = rural(dividasAR, std::type_identity<CadastroDividasAR>());
        c.rebanhoAR = rural(rebanhoAR, std::type_identity<CadastroRebanhoAR>());
        c.receitasDespesasAR = std::make_shared<CadastroReceitasDespesasAR>(receitasDespesasAR);
        c.receitasDespesasExteriorAR = std::make_shared<CadastroReceitasDespesasExteriorAR>(receitasDespesasExteriorAR);
        // Both rural result sections read the same income and expense registries and differ only
        // by the abroad flag.
        c.resultadoAR = std::make_shared<CadastroResultadoAR>(
            std::make_shared<CadastroResultadoSecaoAR>(resultadoAR[0], false, c.receitasDespesasAR,
                                                       c.receitasDespesasExteriorAR),
            std::make_shared<CadastroResultadoSecaoAR>(resultadoAR[1], true, c.receitasDespesasAR,
                                                       c.receitasDespesasExteriorAR));
        // The rural result comes from its fichas unless the test fixed it.
        if (std::dynamic_pointer_cast<SemTransportes>(c.origens.resultadoRural)) {
            c.origens.resultadoRural = c.resultadoAR;
        }
        // The variable income comes from its ficha unless the test fixed it.
        if (std::dynamic_pointer_cast<SemTransportes>(c.origens.rendaVariavel)) {
            c.origens.rendaVariavel = c.rendaVariavel;
        }
        // Takes c.origens after all substitutions above, so it sees the computed sources unless
        // the test fixed them.
        c.rendIsentos = std::make_shared<CadastroRendIsentosNaoTributaveis>(rendIsentos, c.origens);
        c.rendTribExclusiva = std::make_shared<CadastroRendTribExclusiva>(rendTribExclusiva, c.origens, c.rendPJ);
        c.dependentes = std::make_shared<CadastroDependentes>(dependentes);
        c.pagamentos = std::make_shared<CadastroPagamentos>(pagamentos);
        c.rendImpostoPago = std::make_shared<CadastroRendImpostoPago>(rendImpostoPago);
        return c;
    }
};

// What a check did: passed (classe void), or raised this class with this message.
struct Resultado {
    // typeid(void) marks a check that threw nothing, since no exception has that type.
    std::type_index classe = typeid(void);
    QString mensagem;
    // The defaulted equality compares both the exception class and the message, so a right class
    // with different text is a mismatch.
    bool operator==(const Resultado&) const = default;
};

// Used by gtest to print a Resultado in failure messages. The class name comes from
// type_info::name, whose text depends on the compiler.
inline void PrintTo(const Resultado& r, std::ostream* os) {
    *os << r.classe.name() << " \"" << r.mensagem.toStdString() << '"';
}

// Builds the expected outcome of a check that throws E with exactly this message.
template <class E>
Resultado falha(const QString& mensagem) {
    return {typeid(E), mensagem};
}
// The expected outcome of a check that passes, equal to a default Resultado.
inline const Resultado aceito{};

template <class F>
Resultado resultadoDe(F&& verificacao) {
    // Only exceptions derived from Excecao are turned into a Resultado. Any other exception
    // propagates and fails the test.
    try {
        verificacao();
        return aceito;
    } catch (const Excecao& e) {
        // Records the class from typeid on the caught reference together with its message, so that
        // it can be compared with falha<E>(...).
        return {typeid(e), e.mensagem()};
    }
}

// An issue written out, for readable comparisons of whole lists.
inline QString descrever(const Pendencia& p) {
    // Formats one issue as kind|ficha|item|field|message. For example, an error on item 3 of a
    // ficha named F becomes "ERRO|F|3|field|text", and a non-error is written as AVISO.
    return u"%1|%2|%3|%4|%5"_s.arg(p.erro ? u"ERRO"_s : u"AVISO"_s, p.ficha, QString::number(p.item), p.campo,
                                     p.mensagem);
}
// Keeps the order of the list, so comparisons also check the order in which the issues were
// raised.
inline QStringList descrever(const ListaPendencias& lista) {
    QStringList linhas;
    for (const Pendencia& p : lista) {
        linhas << descrever(p);
    }
    return linhas;
}

} // namespace falsos
