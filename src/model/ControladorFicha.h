#pragma once
// Controllers of the fichas: each holds its registry and forwards every operation to it unchanged.
// No controller operation catches an exception.

#include "model/CadastroEntidade.h"
#include "model/CadastroLista.h"

#include <memory>

template <class Cadastro, class T>
class ControladorLista {
public:
    using Item = std::shared_ptr<T>;

    explicit ControladorLista(std::shared_ptr<Cadastro> cadastro) : m_cadastro(std::move(cadastro)) {}
    virtual ~ControladorLista() = default;

    using ColecaoT = typename Cadastro::ColecaoT;

    std::shared_ptr<ColecaoT> recuperar(const IdDeclaracao& id, int ordem) { return m_cadastro->recuperar(id, ordem); }
    void incluir(const IdDeclaracao& id, Item item) { m_cadastro->incluir(id, std::move(item)); }
    void excluir(const IdDeclaracao& id, Item item) { m_cadastro->excluir(id, std::move(item)); }
    void atualizar(const IdDeclaracao& id, const Item& item = Item()) { m_cadastro->atualizar(id, item); }
    void salvar(const IdDeclaracao& id) { m_cadastro->salvar(id); }
    void mudarOrdenacao(const IdDeclaracao& id, int ordem) { m_cadastro->mudarOrdenacao(id, ordem); }
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) { m_cadastro->verificar(id, lista); }

    Cadastro& cadastro() { return *m_cadastro; }

private:
    std::shared_ptr<Cadastro> m_cadastro;
};

template <class Cadastro, class T>
class ControladorEntidade {
public:
    explicit ControladorEntidade(std::shared_ptr<Cadastro> cadastro) : m_cadastro(std::move(cadastro)) {}
    virtual ~ControladorEntidade() = default;

    std::shared_ptr<T> recuperar(const IdDeclaracao& id) { return m_cadastro->recuperar(id); }
    void salvar(const IdDeclaracao& id) { m_cadastro->salvar(id); }
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) { m_cadastro->verificar(id, lista); }

    Cadastro& cadastro() { return *m_cadastro; }

private:
    std::shared_ptr<Cadastro> m_cadastro;
};
