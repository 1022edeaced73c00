#include "core/FachadaZORB.h"

#include "core/ControladorDeclaracao.h"
#include "model/ControladorBens.h"
#include "model/ControladorConjuge.h"
#include "model/ControladorDividas.h"
#include "model/ControladorIdentificacao.h"

FachadaZORB::FachadaZORB() = default;
FachadaZORB::~FachadaZORB() = default;

void FachadaZORB::setControladorIdentificacao(std::shared_ptr<ControladorIdentificacao> controlador) {
    m_identificacao = std::move(controlador);
}

void FachadaZORB::setControladorConjuge(std::shared_ptr<ControladorConjuge> controlador) {
    m_conjuge = std::move(controlador);
}
void FachadaZORB::setControladorDeclaracao(std::shared_ptr<ControladorDeclaracao> controlador) {
    m_declaracao = std::move(controlador);
}
void FachadaZORB::setControladorBens(std::shared_ptr<ControladorBens> controlador) { m_bens = std::move(controlador); }
void FachadaZORB::setControladorDividas(std::shared_ptr<ControladorDividas> controlador) {
    m_dividas = std::move(controlador);
}

// Declaration lifecycle.
std::shared_ptr<Declaracao> FachadaZORB::recuperarDeclaracao(const IdDeclaracao& id) {
    return m_declaracao->recuperarDeclaracao(id);
}
void FachadaZORB::salvarDeclaracao(const IdDeclaracao& id) { m_declaracao->salvarDeclaracao(id); }
bool FachadaZORB::existeDeclaracao(const IdDeclaracao& id) { return m_declaracao->existeDeclaracao(id); }
void FachadaZORB::excluirDeclaracao(const IdDeclaracao& id) { m_declaracao->excluirDeclaracao(id); }
void FachadaZORB::fecharDeclaracao() { m_declaracao->fecharDeclaracao(); }
std::shared_ptr<ColecaoIdDeclaracoes> FachadaZORB::listarIdDeclaracoes() { return m_declaracao->listarIdDeclaracoes(); }
std::shared_ptr<IdDeclaracao> FachadaZORB::procurarIdDeclaracao(const QString& identificador) {
    return m_declaracao->procurarIdDeclaracao(identificador);
}

// Taxpayer and spouse.
std::shared_ptr<Contribuinte> FachadaZORB::recuperarContribuinte(const IdDeclaracao& id) {
    return m_identificacao->recuperarContribuinte(id);
}
void FachadaZORB::salvarContribuinte(const IdDeclaracao& id) { m_identificacao->salvarContribuinte(id); }
std::shared_ptr<Conjuge> FachadaZORB::recuperarConjuge(const IdDeclaracao& id) { return m_conjuge->recuperar(id); }
void FachadaZORB::salvarConjuge(const IdDeclaracao& id) { m_conjuge->salvar(id); }
Moeda FachadaZORB::rendimentoLiquidoConjuge(const IdDeclaracao& id) { return m_conjuge->rendimentoLiquidoConjuge(id); }

// Assets.
std::shared_ptr<Colecao<Bem>> FachadaZORB::recuperarBens(const IdDeclaracao& id, int ordem) {
    return m_bens->recuperar(id, ordem);
}
void FachadaZORB::incluirBem(const IdDeclaracao& id, std::shared_ptr<Bem> bem) { m_bens->incluir(id, std::move(bem)); }
void FachadaZORB::excluirBem(const IdDeclaracao& id, std::shared_ptr<Bem> bem) { m_bens->excluir(id, std::move(bem)); }
void FachadaZORB::atualizarBem(const IdDeclaracao& id, std::shared_ptr<Bem> bem) { m_bens->atualizar(id, bem); }
void FachadaZORB::salvarBens(const IdDeclaracao& id) { m_bens->salvar(id); }
void FachadaZORB::mudarOrdenacaoBens(const IdDeclaracao& id, int ordem) { m_bens->mudarOrdenacao(id, ordem); }
Moeda FachadaZORB::totalBensAnoAnterior(const IdDeclaracao& id) { return m_bens->totalAnoAnterior(id); }
Moeda FachadaZORB::totalBensAnoAtual(const IdDeclaracao& id) { return m_bens->totalAnoAtual(id); }

// Debts.
std::shared_ptr<Colecao<Divida>> FachadaZORB::recuperarDividas(const IdDeclaracao& id, int ordem) {
    return m_dividas->recuperar(id, ordem);
}
void FachadaZORB::incluirDivida(const IdDeclaracao& id, std::shared_ptr<Divida> divida) {
    m_dividas->incluir(id, std::move(divida));
}
void FachadaZORB::excluirDivida(const IdDeclaracao& id, std::shared_ptr<Divida> divida) {
    m_dividas->excluir(id, std::move(divida));
}
void FachadaZORB::atualizarDivida(const IdDeclaracao& id, std::shared_ptr<Divida> divida) {
    m_dividas->atualizar(id, divida);
}
void FachadaZORB::salvarDividas(const IdDeclaracao& id) { m_dividas->salvar(id); }
void FachadaZORB::mudarOrdenacaoDividas(const IdDeclaracao& id, int ordem) { m_dividas->mudarOrdenacao(id, ordem); }
Moeda FachadaZORB::totalDividasAnoAnterior(const IdDeclaracao& id) { return m_dividas->totalAnoAnterior(id); }
Moeda FachadaZORB::totalDividasAnoAtual(const IdDeclaracao& id) { return m_dividas->totalAnoAtual(id); }

// Code tables.
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarNaturezaOcupacao() {
    return m_identificacao->recuperarNaturezaOcupacao();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarOcupacaoPrincipal() {
    return m_identificacao->recuperarOcupacaoPrincipal();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarRepresentacoes() {
    return m_identificacao->recuperarRepresentacoes();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarUFs() { return m_identificacao->recuperarUFs(); }
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarPaises() { return m_identificacao->recuperarPaises(); }
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarDependencias() {
    return m_identificacao->recuperarDependencias();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarTipoBens() { return m_identificacao->recuperarTipoBens(); }
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarTipoBensAR() { return m_identificacao->recuperarTipoBensAR(); }
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarTipoDivida() { return m_identificacao->recuperarTipoDivida(); }
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarTipoPagamentos() {
    return m_identificacao->recuperarTipoPagamentos();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarTipoAtividadesRurais() {
    return m_identificacao->recuperarTipoAtividadesRurais();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarCondicoesExploracao() {
    return m_identificacao->recuperarCondicoesExploracao();
}
std::shared_ptr<IIteratorTabela> FachadaZORB::recuperarBancos() { return m_identificacao->recuperarBancos(); }
