#pragma once
// The ordered collection behind every list ficha: walking (first, last, next, previous), counting,
// indexing and finding an item by its code. Items are shared: the store owns them, the forms hold
// them while they edit.
//
// The argument is a ficha descriptor (its Item is the entity; its NaoEncontrado, when it has one, is
// the text of the failed search by code, %1 the code) or a plain item type.

#include "util/Excecoes.h"

#include <QString>
#include <memory>
#include <type_traits>
#include <vector>

namespace DetalheColecao {
template <class D> struct ItemDe { using Tipo = D; };
template <class D>
requires requires {
    typename D::Item;
}
struct ItemDe<D> {
    using Tipo = typename D::Item;
};
// The code an item is found and sorted by: its codigo(), a text or a number; empty when it has none.
template <class T> QString codigoDe(const T& item) {
    if constexpr (requires { item.codigo(); }) {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(item.codigo())>>) {
            return QString::number(item.codigo());
        } else {
            return QString(item.codigo());
        }
    } else {
        return QString();
    }
}
} // namespace DetalheColecao

template <class D> class Colecao {
public:
    using T = typename DetalheColecao::ItemDe<D>::Tipo;
    using Item = std::shared_ptr<T>;

    Colecao() = default;
    explicit Colecao(std::vector<Item> itens) : m_itens(std::move(itens)) {}
    virtual ~Colecao() = default;

    Item primeiro() const { return m_itens.empty() ? Item() : m_itens.front(); }
    Item ultimo() const { return m_itens.empty() ? Item() : m_itens.back(); }

    // The item after (before) the given one; none at the end or when the item is not here.
    Item proximo(const Item& atual) const {
        const int p = posicao(atual);
        return p >= 0 && p + 1 < quantidade() ? m_itens[p + 1] : Item();
    }
    Item anterior(const Item& atual) const {
        const int p = posicao(atual);
        return p > 0 ? m_itens[p - 1] : Item();
    }
    bool temProximo(const Item& atual) const { return proximo(atual) != nullptr; }
    bool temAnterior(const Item& atual) const { return anterior(atual) != nullptr; }

    int quantidade() const { return static_cast<int>(m_itens.size()); }
    bool vazia() const { return m_itens.empty(); }

    // Position of the item (the same object), -1 when it is not here.
    int posicao(const Item& item) const {
        if (!item) {
            return -1;
        }
        for (int i = 0; i < quantidade(); ++i) {
            if (m_itens[i] == item) {
                return i;
            }
        }
        return -1;
    }

    // The item at a zero-based index; none outside the range.
    Item item(int indice) const { return indice >= 0 && indice < quantidade() ? m_itens[indice] : Item(); }

    // The first item whose code equals the text exactly; none on an empty collection, and
    // naoEncontrado(codigo) when a non-empty collection has no such item.
    Item procurar(const QString& codigo) const {
        if (m_itens.empty()) {
            return Item();
        }
        for (const Item& i : m_itens) {
            if (codigoDe(*i) == codigo) {
                return i;
            }
        }
        return naoEncontrado(codigo);
    }

    void adicionar(Item item) { m_itens.push_back(std::move(item)); }
    bool remover(const Item& item) {
        const int p = posicao(item);
        if (p < 0) {
            return false;
        }
        m_itens.erase(m_itens.begin() + p);
        return true;
    }
    void limpar() { m_itens.clear(); }

    const std::vector<Item>& itens() const { return m_itens; }
    std::vector<Item>& itens() { return m_itens; }

    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

protected:
    // What a search without a match gives: Ezorb with the descriptor's text when it has one, else none.
    virtual Item naoEncontrado(const QString& codigo) const {
        if constexpr (requires { D::NaoEncontrado; }) {
            throw Ezorb(QString(D::NaoEncontrado).arg(codigo));
        } else {
            return Item();
        }
    }

    // The code an item is found by; an entity names it by its codigo() operation.
    virtual QString codigoDe(const T& item) const {
        return DetalheColecao::codigoDe(item);
    }

private:
    std::vector<Item> m_itens;
};
