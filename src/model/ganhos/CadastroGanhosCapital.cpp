/*
 * Implements the capital-gains registry by forwarding each call, with its declaration id, to three
 * list registries and one totals registry, all built over the repositories given to the
 * constructor. salvar and carregar visit the parts in a fixed order, with the totals last.
 */
#include "model/ganhos/CadastroGanhosCapital.h"

#include "model/Ordenacao.h"

CadastroGanhosCapital::CadastroGanhosCapital(
    std::shared_ptr<IRepositorioLista<FichaGanhoImoveis>> imoveis,
    std::shared_ptr<IRepositorioLista<FichaGanhoMoveis>> moveis,
    std::shared_ptr<IRepositorioLista<FichaGanhoParticipacoes>> participacoes,
    std::shared_ptr<IRepositorioEntidade<FichaTransportesGanhoCapital>> transportes)
    : m_imoveis(std::move(imoveis)), m_moveis(std::move(moveis)), m_participacoes(std::move(participacoes)),
      m_transportes(std::move(transportes)) {}

std::shared_ptr<TransportesGanhoCapital> CadastroGanhosCapital::recuperarTransportes(const IdDeclaracao& id) {
    // Returns the registry's pointer itself. atualizarTransportes writes through the same pointer,
    // so edits made through it are written by salvarTransportes or salvar.
    return m_transportes.recuperar(id);
}

void CadastroGanhosCapital::atualizarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes) {
    *m_transportes.recuperar(id) = transportes;
    m_transportes.salvar(id);
}

void CadastroGanhosCapital::salvarTransportes(const IdDeclaracao& id) { m_transportes.salvar(id); }

bool CadastroGanhosCapital::possuiDados(const IdDeclaracao& id) {
    // The totals are not consulted, so a statement holding totals but no item counts as empty.
    return !m_imoveis.recuperar(id, Ordenacao::Atual)->vazia() || !m_moveis.recuperar(id, Ordenacao::Atual)->vazia() ||
           !m_participacoes.recuperar(id, Ordenacao::Atual)->vazia();
}

void CadastroGanhosCapital::limpar(const IdDeclaracao& id) {
    m_imoveis.excluirTodos(id);
    m_moveis.excluirTodos(id);
    m_participacoes.excluirTodos(id);
    // The blank totals go through atualizarTransportes so that they are written at once.
    atualizarTransportes(id, TransportesGanhoCapital());
}

TransportesGanhoCapital CadastroGanhosCapital::transportesGanhoCapital(const IdDeclaracao& id) {
    const auto t = m_transportes.recuperar(id);
    // A null record yields default-built totals.
    return t ? *t : TransportesGanhoCapital();
}

void CadastroGanhosCapital::salvar(const IdDeclaracao& id) {
    m_imoveis.salvar(id);
    m_moveis.salvar(id);
    m_participacoes.salvar(id);
    m_transportes.salvar(id);
}

void CadastroGanhosCapital::carregar(const IdDeclaracao& id) {
    m_imoveis.carregar(id);
    m_moveis.carregar(id);
    m_participacoes.carregar(id);
    m_transportes.carregar(id);
}
