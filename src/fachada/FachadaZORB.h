#pragma once
// The one object through which the windows, the command-line tool, the delivery writer, the imports
// and the printouts reach every declaration operation. It holds no logic and lets every exception
// through unchanged: the lifecycle of whole declarations forwards to the declaration store, each
// ficha family is its registry (fachada.bens().incluir(id, bem)), and the code tables come from the
// table registry.

#include "base/ColecaoIdDeclaracoes.h"
#include "base/IdDeclaracao.h"
#include "model/CadastrosDeclaracao.h"
#include "model/CalculosResumo.h"
#include "model/CalculosTransporte.h"
#include "model/DeclaracaoCompleta.h"
#include "tables/IIteratorTabela.h"
#include "util/IConsultaTabelas.h"

#include <memory>
#include <optional>

class CadastroTabelas;
class Declaracao;
class IRepositorioDeclaracao;

class FachadaZORB {
public:
    // Built once by FabricaZORB; ERepositorioError when the bundle lacks a registry.
    FachadaZORB(std::shared_ptr<IRepositorioDeclaracao> declaracoes, CadastrosDeclaracao cadastros,
                std::shared_ptr<CadastroTabelas> tabelas);
    ~FachadaZORB();
    FachadaZORB(const FachadaZORB&) = delete;
    FachadaZORB& operator=(const FachadaZORB&) = delete;

    // ---- Declaration lifecycle ----
    // The open declaration of the identity (a new empty one of its model when the store holds none).
    std::shared_ptr<Declaracao> recuperarDeclaracao(const IdDeclaracao& id);
    void salvarDeclaracao(const IdDeclaracao& id);
    bool existeDeclaracao(const IdDeclaracao& id);
    void excluirDeclaracao(const IdDeclaracao& id);
    void fecharDeclaracao();
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes();
    // None when no declaration of the index has that identifier.
    std::shared_ptr<IdDeclaracao> procurarIdDeclaracao(const QString& identificador);

    // ---- Ficha families ----
    CadastroContribuintes& contribuintes() const { return *m_cadastros.contribuintes; }
    CadastroConjuges& conjuges() const { return *m_cadastros.conjuges; }
    CadastroBens& bens() const { return *m_cadastros.bens; }
    CadastroDividas& dividas() const { return *m_cadastros.dividas; }
    CadastroRendPJ& rendPJ() const { return *m_cadastros.rendPJ; }
    CadastroRendaVariavel& rendaVariavel() const { return *m_cadastros.rendaVariavel; }
    CadastroRendimentosPFExterior& rendPF() const { return *m_cadastros.rendPF; }
    CadastroRendIsentosNaoTributaveis& rendIsentos() const { return *m_cadastros.rendIsentos; }
    CadastroRendTribExclusiva& rendTribExclusiva() const { return *m_cadastros.rendTribExclusiva; }
    CadastroDependentes& dependentes() const { return *m_cadastros.dependentes; }
    CadastroPagamentos& pagamentos() const { return *m_cadastros.pagamentos; }
    CadastroInventariantes& inventariantes() const { return *m_cadastros.inventariantes; }
    CadastroRendImpostoPago& rendImpostoPago() const { return *m_cadastros.rendImpostoPago; }
    // The rural fichas: each family takes the flag `exterior` (or gives the registry of a section).
    CadastroIdentificacaoAR& identificacaoAR() const { return *m_cadastros.identificacaoAR; }
    CadastroReceitasDespesasAR& receitasDespesasAR() const { return *m_cadastros.receitasDespesasAR; }
    CadastroReceitasDespesasExteriorAR& receitasDespesasExteriorAR() const {
        return *m_cadastros.receitasDespesasExteriorAR;
    }
    CadastroResultadoAR& resultadoAR() const { return *m_cadastros.resultadoAR; }
    CadastroRebanhoAR& rebanhoAR() const { return *m_cadastros.rebanhoAR; }
    CadastroBensAR& bensAR() const { return *m_cadastros.bensAR; }
    CadastroDividasAR& dividasAR() const { return *m_cadastros.dividasAR; }
    // The capital-gains statement.
    CadastroGanhosCapital& ganhosCapital() const { return *m_cadastros.ganhosCapital; }
    // The foreign-currency statement.
    CadastroVariacaoCambial& variacaoCambial() const { return *m_cadastros.variacaoCambial; }
    // A list or the totals of an imported statement, by its descriptor (FichaGanhoImoveis ...).
    template <class D> auto& demonstrativo() const { return m_cadastros.doDemonstrativo<D>(); }
    // The family of rural ficha D, for the code written once for the rural fichas.
    template <class D> auto& fichaAR() const { return m_cadastros.familiaAR<D>(); }
    // The family of the ficha of descriptor D, for the code written once for every ficha (see
    // CadastrosDeclaracao::daFicha).
    template <class D, class... Familia> auto& ficha() const { return m_cadastros.daFicha<D, Familia...>(); }

    // ---- The values a simplified declaration carries from its statements ----
    // Fills every line for the declaration of transporte.id when it is simplified; a complete one
    // (whose statements reach its exempt and exclusively-taxed fichas instead) leaves it untouched.
    // True when filled.
    bool preencherTransporte(CalculosTransporte& transporte);

    // ---- The summaries of the tax ----
    // Fill every line for the declaration of resumo.id when it follows the summary's model, and leave
    // the object untouched otherwise. True when filled.
    bool preencherResumoCompleta(CalculosResumoCompleta& resumo);
    bool preencherResumoSimplificada(CalculosResumoSimples& resumo);

    // ---- The comparison of models before a complete declaration is written ----
    // What each model gives for a complete declaration; none for a simplified one.
    std::optional<ComparacaoModelos> compararModelos(const IdDeclaracao& id);

    // ---- The counts of dependents and alimony beneficiaries with education expenses ----
    // 0 on a simplified declaration, which has none.
    int instrucaoDependentes(const IdDeclaracao& id);
    int instrucaoAlimentandos(const IdDeclaracao& id);
    // Complete declarations only (EErroZorb otherwise); 0 to 999 (EErroZorb otherwise).
    void setInstrucaoDependentes(const IdDeclaracao& id, int quantidade);
    void setInstrucaoAlimentandos(const IdDeclaracao& id, int quantidade);

    // ---- Code tables, for the forms' lists ----
    std::shared_ptr<IIteratorTabela> recuperarTabela(TabelaCodigo tabela);
    // The table's row of that code with its description (see CadastroTabelas::elementoDoCodigo).
    ElementoTabela elementoDaTabela(TabelaCodigo tabela, const QString& codigo);

private:
    std::shared_ptr<IRepositorioDeclaracao> m_declaracoes;
    CadastrosDeclaracao m_cadastros;
    std::shared_ptr<CadastroTabelas> m_tabelas;
};
