#pragma once
// The one object through which the windows, the command-line tool, the delivery writer, the imports
// and the printouts reach every declaration operation. It holds no logic: each operation forwards
// one call to one controller and lets every exception through unchanged.

#include "tables/IIteratorTabela.h"

#include <memory>

class ControladorIdentificacao;

class FachadaZORB {
public:
    FachadaZORB();
    ~FachadaZORB();
    FachadaZORB(const FachadaZORB&) = delete;
    FachadaZORB& operator=(const FachadaZORB&) = delete;

    // Wiring, called by FabricaZORB only.
    void setControladorIdentificacao(std::shared_ptr<ControladorIdentificacao> controlador);

    // Code tables, for the forms' lists.
    std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao();
    std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal();
    std::shared_ptr<IIteratorTabela> recuperarRepresentacoes();
    std::shared_ptr<IIteratorTabela> recuperarUFs();
    std::shared_ptr<IIteratorTabela> recuperarPaises();
    std::shared_ptr<IIteratorTabela> recuperarDependencias();
    std::shared_ptr<IIteratorTabela> recuperarTipoBens();
    std::shared_ptr<IIteratorTabela> recuperarTipoBensAR();
    std::shared_ptr<IIteratorTabela> recuperarTipoDivida();
    std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos();
    std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais();
    std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao();
    std::shared_ptr<IIteratorTabela> recuperarBancos();

private:
    std::shared_ptr<ControladorIdentificacao> m_identificacao;
};
