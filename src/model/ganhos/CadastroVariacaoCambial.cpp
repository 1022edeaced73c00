/*
 * Implements the foreign-currency registry by forwarding each call, with its declaration id, to
 * four list registries (reais, foreign currency, mixed, cash) and one totals registry, all given
 * to the constructor. salvar and carregar visit the parts in the same fixed order, with the totals
 * last. transportesVariacaoCambial is what the declaration reads.
 */
#include "model/ganhos/CadastroVariacaoCambial.h"

#include "model/Ordenacao.h"

CadastroVariacaoCambial::CadastroVariacaoCambial(
    std::shared_ptr<IRepositorioLista<FichaVariacaoReais>> reais,
    std::shared_ptr<IRepositorioLista<FichaVariacaoEstrangeira>> estrangeiras,
    std::shared_ptr<IRepositorioLista<FichaVariacaoMista>> mistas,
    std::shared_ptr<IRepositorioLista<FichaVariacaoEspecie>> especies,
    std::shared_ptr<IRepositorioEntidade<FichaTransportesVariacaoCambial>> transportes)
    : m_reais(std::move(reais)), m_estrangeiras(std::move(estrangeiras)), m_mistas(std::move(mistas)),
      m_especies(std::move(especies)), m_transportes(std::move(transportes)) {}

std::shared_ptr<TransportesVariacaoCambial> CadastroVariacaoCambial::recuperarTransportes(const IdDeclaracao& id) {
    // Hands out the registry's own pointer, the same one atualizarTransportes assigns through
    // before saving.
    return m_transportes.recuperar(id);
}

void CadastroVariacaoCambial::atualizarTransportes(const IdDeclaracao& id,
                                                   const TransportesVariacaoCambial& transportes) {
    *m_transportes.recuperar(id) = transportes;
    m_transportes.salvar(id);
}

bool CadastroVariacaoCambial::possuiDados(const IdDeclaracao& id) {
    // Only the four lists decide, so totals stored without any item do not count as data.
    return !m_reais.recuperar(id, Ordenacao::Atual)->vazia() ||
           !m_estrangeiras.recuperar(id, Ordenacao::Atual)->vazia() ||
           !m_mistas.recuperar(id, Ordenacao::Atual)->vazia() || !m_especies.recuperar(id, Ordenacao::Atual)->vazia();
}

void CadastroVariacaoCambial::limpar(const IdDeclaracao& id) {
    m_reais.excluirTodos(id);
    m_estrangeiras.excluirTodos(id);
    m_mistas.excluirTodos(id);
    m_especies.excluirTodos(id);
    // Resetting through atualizarTransportes writes the blank totals immediately rather than at
    // the next salvar.
    atualizarTransportes(id, TransportesVariacaoCambial());
}

TransportesVariacaoCambial CadastroVariacaoCambial::transportesVariacaoCambial(const IdDeclaracao& id) {
    const auto t = m_transportes.recuperar(id);
    // Without a stored record, the declaration gets default-built totals instead of a null.
    return t ? *t : TransportesVariacaoCambial();
}

void CadastroVariacaoCambial::salvar(const IdDeclaracao& id) {
    m_reais.salvar(id);
    m_estrangeiras.salvar(id);
    m_mistas.salvar(id);
    m_especies.salvar(id);
    m_transportes.salvar(id);
}

void CadastroVariacaoCambial::carregar(const IdDeclaracao& id) {
    m_reais.carregar(id);
    m_estrangeiras.carregar(id);
    m_mistas.carregar(id);
    m_especies.carregar(id);
    m_transportes.carregar(id);
}
