#pragma once
// Controller of the taxpayer identification: the taxpayer's record and the code-table lists the
// forms show.

#include "model/CadastroContribuintes.h"
#include "tables/CadastroTabelas.h"

#include <memory>

class ControladorIdentificacao {
public:
    ControladorIdentificacao(std::shared_ptr<CadastroContribuintes> contribuintes,
                             std::shared_ptr<CadastroTabelas> tabelas);

    std::shared_ptr<Contribuinte> recuperarContribuinte(const IdDeclaracao& id) { return m_contribuintes->recuperar(id); }
    void salvarContribuinte(const IdDeclaracao& id) { m_contribuintes->salvar(id); }
    bool existeContribuinte(const IdDeclaracao& id) { return m_contribuintes->existe(id); }

    std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() { return m_tabelas->recuperarNaturezaOcupacao(); }
    std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() { return m_tabelas->recuperarOcupacaoPrincipal(); }
    std::shared_ptr<IIteratorTabela> recuperarRepresentacoes() { return m_tabelas->recuperarRepresentacoes(); }
    std::shared_ptr<IIteratorTabela> recuperarUFs() { return m_tabelas->recuperarUFs(); }
    std::shared_ptr<IIteratorTabela> recuperarPaises() { return m_tabelas->recuperarPaises(); }
    std::shared_ptr<IIteratorTabela> recuperarDependencias() { return m_tabelas->recuperarDependencias(); }
    std::shared_ptr<IIteratorTabela> recuperarTipoBens() { return m_tabelas->recuperarTipoBens(); }
    std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() { return m_tabelas->recuperarTipoBensAR(); }
    std::shared_ptr<IIteratorTabela> recuperarTipoDivida() { return m_tabelas->recuperarTipoDivida(); }
    std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() { return m_tabelas->recuperarTipoPagamentos(); }
    std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() {
        return m_tabelas->recuperarTipoAtividadesRurais();
    }
    std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() { return m_tabelas->recuperarCondicoesExploracao(); }
    std::shared_ptr<IIteratorTabela> recuperarBancos() { return m_tabelas->recuperarBancos(); }

private:
    std::shared_ptr<CadastroContribuintes> m_contribuintes;
    std::shared_ptr<CadastroTabelas> m_tabelas;
};
