#pragma once
// Registry of a list ficha: the collection protocol forwarded to the section store and the ficha
// check, every item in file order through the descriptor's verificarItem. D is the ficha's
// descriptor; a ficha with totals of its own derives and adds them.

#include "check/Verificacao.h"
#include "model/IFichaDeclaracao.h"
#include "model/IRepositorioLista.h"
#include "model/Ordenacao.h"
#include "util/Tipos.h"

#include <functional>
#include <memory>

template <class D> class CadastroLista : public IFichaDeclaracao {
public:
    using Descritor = D;
    using Repositorio = IRepositorioLista<D>;
    using ColecaoT = typename Repositorio::ColecaoT;
    using T = typename Repositorio::T;
    using Item = std::shared_ptr<T>;

    explicit CadastroLista(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio)) {}

    std::shared_ptr<ColecaoT> recuperar(const IdDeclaracao& id, int ordem) {
        return m_repositorio->recuperar(id, ordem);
    }
    bool podeAbrir(const IdDeclaracao& id) { return m_repositorio->podeAbrir(id); }
    void incluir(const IdDeclaracao& id, Item item) { m_repositorio->incluir(id, std::move(item)); }
    void excluir(const IdDeclaracao& id, Item item) { m_repositorio->excluir(id, std::move(item)); }
    // The item was edited in place; the store only needs to know the ficha changed.
    void atualizar(const IdDeclaracao& id, const Item& /*item*/ = Item()) { m_repositorio->atualizar(id); }
    void salvar(const IdDeclaracao& id) override { m_repositorio->salvar(id); }
    void mudarOrdenacao(const IdDeclaracao& id, int ordem) { m_repositorio->mudarOrdenacao(id, ordem); }
    // Every item taken out (a statement replaced whole); the ficha is saved empty.
    void excluirTodos(const IdDeclaracao& id) {
        const auto colecao = recuperar(id, Ordenacao::Arquivo);
        while (!colecao->vazia()) {
            excluir(id, colecao->primeiro());
        }
        salvar(id);
    }
    void carregar(const IdDeclaracao& id) override { recuperar(id, Ordenacao::Atual); }

    // Every item in file order, numbered from the descriptor's first item number (1 unless it says).
    // A check that depends on the declaration (its model) takes its identity too.
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) override {
        const auto colecao = recuperar(id, Ordenacao::Arquivo);
        int numero = primeiroItem();
        for (const Item& item : *colecao) {
            if constexpr (requires { D::verificarItem(*item, numero, lista, id); }) {
                D::verificarItem(*item, numero++, lista, id);
            } else if constexpr (requires { D::verificarItem(*item, numero, lista); }) {
                D::verificarItem(*item, numero++, lista);
            }
            // (a ficha checked per section has its section registry walk it: CadastroSecaoAR)
        }
    }

protected:
    // A plain sum in list order of one money field, without truncation; 0 for an empty ficha.
    template <class Getter>
    Moeda somar(const IdDeclaracao& id, Getter valor) {
        long double total = 0;
        for (const Item& item : *recuperar(id, Ordenacao::Atual)) {
            total += std::invoke(valor, *item);
        }
        return static_cast<Moeda>(total);
    }

    Repositorio& repositorio() { return *m_repositorio; }

private:
    static constexpr int primeiroItem() {
        if constexpr (requires { D::PrimeiroItem; }) {
            return D::PrimeiroItem;
        } else {
            return 1;
        }
    }

    std::shared_ptr<Repositorio> m_repositorio;
};
