#pragma once
// The one object through which the windows, the command-line tool, the delivery writer, the imports
// and the printouts reach every declaration operation. It holds no logic: each operation forwards
// one call to one controller and lets every exception through unchanged.

#include "core/Colecao.h"
#include "core/ColecaoIdDeclaracoes.h"
#include "core/IdDeclaracao.h"
#include "tables/IIteratorTabela.h"
#include "util/Tipos.h"

#include <memory>

class Bem;
class Conjuge;
class Contribuinte;
class ControladorBens;
class ControladorConjuge;
class ControladorDeclaracao;
class ControladorDividas;
class ControladorIdentificacao;
class Declaracao;
class Divida;

class FachadaZORB {
public:
    FachadaZORB();
    ~FachadaZORB();
    FachadaZORB(const FachadaZORB&) = delete;
    FachadaZORB& operator=(const FachadaZORB&) = delete;

    // Wiring, called by FabricaZORB only, in the order of the controllers.
    void setControladorIdentificacao(std::shared_ptr<ControladorIdentificacao> controlador);
    void setControladorConjuge(std::shared_ptr<ControladorConjuge> controlador);
    void setControladorDeclaracao(std::shared_ptr<ControladorDeclaracao> controlador);
    void setControladorBens(std::shared_ptr<ControladorBens> controlador);
    void setControladorDividas(std::shared_ptr<ControladorDividas> controlador);

    // Declaration lifecycle.
    // The open declaration of the identity (a new empty one of its model when the store holds none).
    std::shared_ptr<Declaracao> recuperarDeclaracao(const IdDeclaracao& id);
    void salvarDeclaracao(const IdDeclaracao& id);
    bool existeDeclaracao(const IdDeclaracao& id);
    void excluirDeclaracao(const IdDeclaracao& id);
    void fecharDeclaracao();
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes();
    // None when no declaration of the index has that identifier.
    std::shared_ptr<IdDeclaracao> procurarIdDeclaracao(const QString& identificador);

    // Taxpayer identification (single record).
    std::shared_ptr<Contribuinte> recuperarContribuinte(const IdDeclaracao& id);
    void salvarContribuinte(const IdDeclaracao& id);

    // Spouse (single record).
    std::shared_ptr<Conjuge> recuperarConjuge(const IdDeclaracao& id);
    void salvarConjuge(const IdDeclaracao& id);
    Moeda rendimentoLiquidoConjuge(const IdDeclaracao& id);

    // Assets (list).
    std::shared_ptr<Colecao<Bem>> recuperarBens(const IdDeclaracao& id, int ordem);
    void incluirBem(const IdDeclaracao& id, std::shared_ptr<Bem> bem);
    void excluirBem(const IdDeclaracao& id, std::shared_ptr<Bem> bem);
    void atualizarBem(const IdDeclaracao& id, std::shared_ptr<Bem> bem);
    void salvarBens(const IdDeclaracao& id);
    void mudarOrdenacaoBens(const IdDeclaracao& id, int ordem);
    Moeda totalBensAnoAnterior(const IdDeclaracao& id);
    Moeda totalBensAnoAtual(const IdDeclaracao& id);

    // Debts (list).
    std::shared_ptr<Colecao<Divida>> recuperarDividas(const IdDeclaracao& id, int ordem);
    void incluirDivida(const IdDeclaracao& id, std::shared_ptr<Divida> divida);
    void excluirDivida(const IdDeclaracao& id, std::shared_ptr<Divida> divida);
    void atualizarDivida(const IdDeclaracao& id, std::shared_ptr<Divida> divida);
    void salvarDividas(const IdDeclaracao& id);
    void mudarOrdenacaoDividas(const IdDeclaracao& id, int ordem);
    Moeda totalDividasAnoAnterior(const IdDeclaracao& id);
    Moeda totalDividasAnoAtual(const IdDeclaracao& id);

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
    std::shared_ptr<ControladorConjuge> m_conjuge;
    std::shared_ptr<ControladorDeclaracao> m_declaracao;
    std::shared_ptr<ControladorBens> m_bens;
    std::shared_ptr<ControladorDividas> m_dividas;
};
