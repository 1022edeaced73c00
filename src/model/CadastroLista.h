#pragma once
// Registry of a list ficha: the collection protocol forwarded to the section store, the totals over
// the collection and the ficha check. A ficha adds its totals and its item check.

#include "check/Verificacao.h"
#include "model/IRepositorioLista.h"
#include "model/Ordenacao.h"
#include "util/Tipos.h"

#include <functional>
#include <memory>

template <class T, class C = Colecao<T>>
class CadastroLista {
public:
    using Item = std::shared_ptr<T>;
    using ColecaoT = C;
    using Repositorio = IRepositorioLista<T, C>;

    explicit CadastroLista(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio)) {}
    virtual ~CadastroLista() = default;

    std::shared_ptr<ColecaoT> recuperar(const IdDeclaracao& id, int ordem) {
        return m_repositorio->recuperar(id, ordem);
    }
    bool podeAbrir(const IdDeclaracao& id) { return m_repositorio->podeAbrir(id); }
    void incluir(const IdDeclaracao& id, Item item) { m_repositorio->incluir(id, std::move(item)); }
    void excluir(const IdDeclaracao& id, Item item) { m_repositorio->excluir(id, std::move(item)); }
    // The item was edited in place; the store only needs to know the ficha changed.
    void atualizar(const IdDeclaracao& id, const Item& /*item*/ = Item()) { m_repositorio->atualizar(id); }
    void salvar(const IdDeclaracao& id) { m_repositorio->salvar(id); }
    void mudarOrdenacao(const IdDeclaracao& id, int ordem) { m_repositorio->mudarOrdenacao(id, ordem); }

    // The ficha check: every item in file order, numbered from primeiroItem.
    virtual void verificar(const IdDeclaracao& id, ListaPendencias& lista) {
        const auto colecao = recuperar(id, Ordenacao::Arquivo);
        int numero = primeiroItem();
        for (const Item& item : *colecao) {
            verificarItem(*item, numero++, lista);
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

    virtual int primeiroItem() const { return 1; }
    virtual void verificarItem(const T& /*item*/, int /*numero*/, ListaPendencias& /*lista*/) {}

    Repositorio& repositorio() { return *m_repositorio; }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};
