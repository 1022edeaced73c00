#pragma once
// The registries of the rural fichas. A rural ficha is kept twice, once per section (Brazil,
// abroad): each section has the generic registry of the ficha over its own section store
// (CadastroSecaoAR), which stamps its items with the section and checks them under the section's
// ficha name; the ficha's family is the pair of them (CadastroAR), every operation taking the flag
// `exterior` that picks the section.

#include "model/CadastroEntidade.h"
#include "model/CadastroLista.h"
#include "model/rural/SecaoAR.h"

#include <memory>
#include <type_traits>
#include <utility>

// The registry of ficha D in one section. Base is the generic registry of a list ficha (by default)
// or of a single-record one. D gives nome(exterior) and verificarItem(item, numero, lista, exterior)
// (a list) or verificar(entidade, lista, exterior) (a single record).
template <class D, class Base = CadastroLista<D>> class CadastroSecaoAR : public Base {
public:
    using typename Base::T;

    CadastroSecaoAR(std::shared_ptr<typename Base::Repositorio> repositorio, bool exterior)
        : Base(std::move(repositorio)), m_exterior(exterior) {}

    bool exterior() const { return m_exterior; }
    const QString& pais() const { return SecaoAR::pais(m_exterior); }
    // The ficha's name in this section, as its issues carry it.
    QString nomeFicha() const { return D::nome(m_exterior); }

    // A new blank item of the section, for the forms' insert.
    std::shared_ptr<T> novoItem() const {
        auto item = std::make_shared<T>();
        item->setPais(pais());
        return item;
    }

    // List fichas: every item in file order, numbered from 1 in the section.
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) override {
        if constexpr (std::is_base_of_v<CadastroLista<D>, Base>) {
            int numero = 1;
            for (const auto& item : *this->recuperar(id, Ordenacao::Arquivo)) {
                D::verificarItem(*item, numero++, lista, m_exterior);
            }
        } else {
            const auto entidade = this->recuperar(id);
            D::verificar(entidade ? *entidade : T(), lista, m_exterior);
        }
    }

private:
    bool m_exterior;
};

// A rural ficha's family: its registry in each section.
template <class Secao> class CadastroAR {
public:
    using Cadastro = Secao;

    CadastroAR(std::shared_ptr<Secao> brasil, std::shared_ptr<Secao> exterior)
        : m_brasil(std::move(brasil)), m_exterior(std::move(exterior)) {}
    virtual ~CadastroAR() = default;

    Secao& secao(bool exterior) const { return exterior ? *m_exterior : *m_brasil; }
    Secao& brasil() const { return *m_brasil; }
    Secao& exterior() const { return *m_exterior; }

    // The registry's operations in the section the flag picks (recuperar(id, exterior, ordem),
    // incluir(id, exterior, item) ...).
    template <class... A> decltype(auto) recuperar(const IdDeclaracao& id, bool exterior, A&&... a) {
        return secao(exterior).recuperar(id, std::forward<A>(a)...);
    }
    template <class I> void incluir(const IdDeclaracao& id, bool exterior, I&& item) {
        secao(exterior).incluir(id, std::forward<I>(item));
    }
    template <class I> void excluir(const IdDeclaracao& id, bool exterior, I&& item) {
        secao(exterior).excluir(id, std::forward<I>(item));
    }
    void atualizar(const IdDeclaracao& id, bool exterior) { secao(exterior).atualizar(id); }
    void salvar(const IdDeclaracao& id, bool exterior) { secao(exterior).salvar(id); }
    void mudarOrdenacao(const IdDeclaracao& id, bool exterior, int ordem) {
        secao(exterior).mudarOrdenacao(id, ordem);
    }
    // Both sections, Brazil first.
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) {
        m_brasil->verificar(id, lista);
        m_exterior->verificar(id, lista);
    }

private:
    std::shared_ptr<Secao> m_brasil;
    std::shared_ptr<Secao> m_exterior;
};
