#include "core/FachadaZORB.h"

#include "model/ControladorIdentificacao.h"

FachadaZORB::FachadaZORB() = default;
FachadaZORB::~FachadaZORB() = default;

void FachadaZORB::setControladorIdentificacao(std::shared_ptr<ControladorIdentificacao> controlador) {
    m_identificacao = std::move(controlador);
}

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
