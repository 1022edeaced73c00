/*
 * Forwards the facade's calls. Lifecycle calls go to the declaration store and code-table queries
 * go to the table registry. The model-specific services cast the store's open declaration to the
 * class they need. That cast decides the outcome: readers give 0, false or none for the other
 * model, while the education setters throw through completa. Each call fetches the declaration
 * again from the store, so it acts on whatever the store holds open for that identity.
 */
#include "fachada/FachadaZORB.h"

#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "store/IRepositorioDeclaracao.h"
#include "tables/CadastroTabelas.h"

// The store, registry bundle and table registry are moved in and kept for the facade's lifetime.
FachadaZORB::FachadaZORB(std::shared_ptr<IRepositorioDeclaracao> declaracoes, CadastrosDeclaracao cadastros,
                         std::shared_ptr<CadastroTabelas> tabelas)
    : m_declaracoes(std::move(declaracoes)), m_cadastros(std::move(cadastros)),
      m_tabelas(std::move(tabelas)) {
    // Every family is there, or the facade is not built.
    m_cadastros.percorrer([](auto&&, ModeloFicha) {});
}

FachadaZORB::~FachadaZORB() = default;

namespace {

// The complete declaration of the identity; EErroZorb for a simplified one.
std::shared_ptr<DeclaracaoCompleta> completa(const std::shared_ptr<Declaracao>& declaracao) {
    // The cast gives null for a simplified declaration, or for no declaration at all, and either
    // case ends in this EErroZorb.
    auto c = std::dynamic_pointer_cast<DeclaracaoCompleta>(declaracao);
    if (!c) {
        throw EErroZorb(QStringLiteral("A declaração simplificada não tem dependentes nem alimentandos com "
                                       "despesas de instrução."));
    }
    return c;
}

} // namespace

// A simplified declaration gives 0 instead of an error, so display code needs no model check.
int FachadaZORB::instrucaoDependentes(const IdDeclaracao& id) {
    const auto c = std::dynamic_pointer_cast<DeclaracaoCompleta>(recuperarDeclaracao(id));
    return c ? c->instrucaoDependentes() : 0;
}

int FachadaZORB::instrucaoAlimentandos(const IdDeclaracao& id) {
    const auto c = std::dynamic_pointer_cast<DeclaracaoCompleta>(recuperarDeclaracao(id));
    return c ? c->instrucaoAlimentandos() : 0;
}

// The count goes to DeclaracaoCompleta unchanged; the only check made here is on the model.
void FachadaZORB::setInstrucaoDependentes(const IdDeclaracao& id, int quantidade) {
    completa(recuperarDeclaracao(id))->setInstrucaoDependentes(quantidade);
}

void FachadaZORB::setInstrucaoAlimentandos(const IdDeclaracao& id, int quantidade) {
    completa(recuperarDeclaracao(id))->setInstrucaoAlimentandos(quantidade);
}

bool FachadaZORB::preencherTransporte(CalculosTransporte& transporte) {
    // Only a simplified declaration is filled; for any other, the object is left as it was.
    if (!std::dynamic_pointer_cast<DeclaracaoSimplificada>(recuperarDeclaracao(transporte.id))) {
        return false;
    }
    // The calculation reads the origin registry of the bundle, not the declaration object.
    transporte.calcular(m_cadastros.origens);
    return true;
}

bool FachadaZORB::preencherResumoCompleta(CalculosResumoCompleta& resumo) {
    // Same cast-and-fill pattern as the transport lines: a declaration of the other model returns
    // false untouched.
    const auto declaracao = std::dynamic_pointer_cast<DeclaracaoCompleta>(recuperarDeclaracao(resumo.id));
    if (!declaracao) {
        return false;
    }
    resumo.preencher(*declaracao);
    return true;
}

bool FachadaZORB::preencherResumoSimplificada(CalculosResumoSimples& resumo) {
    const auto declaracao = std::dynamic_pointer_cast<DeclaracaoSimplificada>(recuperarDeclaracao(resumo.id));
    if (!declaracao) {
        return false;
    }
    resumo.preencher(*declaracao);
    return true;
}

// A simplified declaration gives none, and verificarModeloMaisFavoravel reads that as nothing to
// suggest.
std::optional<ComparacaoModelos> FachadaZORB::compararModelos(const IdDeclaracao& id) {
    const auto declaracao = std::dynamic_pointer_cast<DeclaracaoCompleta>(recuperarDeclaracao(id));
    if (!declaracao) {
        return std::nullopt;
    }
    return declaracao->compararModelos();
}

// Each lifecycle call below forwards to the store, and its exceptions pass through unchanged.
std::shared_ptr<Declaracao> FachadaZORB::recuperarDeclaracao(const IdDeclaracao& id) {
    return m_declaracoes->recuperarDeclaracao(id);
}
void FachadaZORB::salvarDeclaracao(const IdDeclaracao& id) {
    m_declaracoes->salvarDeclaracao(id);
}
bool FachadaZORB::existeDeclaracao(const IdDeclaracao& id) {
    return m_declaracoes->existeDeclaracao(id);
}
void FachadaZORB::excluirDeclaracao(const IdDeclaracao& id) {
    m_declaracoes->excluirDeclaracao(id);
}
void FachadaZORB::fecharDeclaracao() {
    m_declaracoes->fecharDeclaracao();
}
std::shared_ptr<ColecaoIdDeclaracoes> FachadaZORB::listarIdDeclaracoes() {
    return m_declaracoes->listarIdDeclaracoes();
}
std::shared_ptr<IdDeclaracao> FachadaZORB::procurarIdDeclaracao(const QString& identificador) {
    return m_declaracoes->procurarIdDeclaracao(identificador);
}

// Table queries go to the table registry, not to the declaration store.
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarTabela(TabelaCodigo tabela) {
    return m_tabelas->recuperarTabela(tabela);
}

ElementoTabela FachadaZORB::elementoDaTabela(TabelaCodigo tabela, const QString& codigo) {
    return m_tabelas->elementoDoCodigo(tabela, codigo);
}
