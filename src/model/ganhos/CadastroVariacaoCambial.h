#pragma once
// The foreign-currency statement of a declaration, kept in its own file: the operations of each kind
// as imported, and the totals the statement carries into the declaration. Nothing here is typed or
// checked: the statement comes whole from the companion program.

#include "model/CadastroEntidade.h"
#include "model/CadastroLista.h"
#include "model/IFichaDeclaracao.h"
#include "model/Transportes.h"
#include "model/ganhos/VariacaoCambial.h"

#include <QString>

#include <memory>
#include <type_traits>

// The four kinds of item, each in its own section.
struct FichaVariacaoReais {
    using Item = VariacaoCambialReais;
    static inline const QString Nome =
        QStringLiteral("Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras");
};
struct FichaVariacaoEstrangeira {
    using Item = VariacaoCambialMEstrangeira;
    static inline const QString Nome = FichaVariacaoReais::Nome;
};
struct FichaVariacaoMista {
    using Item = VariacaoCambialMista;
    static inline const QString Nome = FichaVariacaoReais::Nome;
};
struct FichaVariacaoEspecie {
    using Item = Especie;
    static inline const QString Nome = QStringLiteral("Moeda Estrangeira - Espécie");
};
struct FichaTransportesVariacaoCambial {
    using Item = TransportesVariacaoCambial;
    static inline const QString Nome = QStringLiteral("Moeda Estrangeira");
};

// The descriptors of the statement's lists and totals.
template <class D>
inline constexpr bool DaVariacaoCambial =
    std::is_same_v<D, FichaVariacaoReais> || std::is_same_v<D, FichaVariacaoEstrangeira> ||
    std::is_same_v<D, FichaVariacaoMista> || std::is_same_v<D, FichaVariacaoEspecie> ||
    std::is_same_v<D, FichaTransportesVariacaoCambial>;

class CadastroVariacaoCambial : public IFichaDeclaracao, public IOrigemVariacaoCambial {
public:
    CadastroVariacaoCambial(
        std::shared_ptr<IRepositorioLista<FichaVariacaoReais>> reais,
        std::shared_ptr<IRepositorioLista<FichaVariacaoEstrangeira>> estrangeiras,
        std::shared_ptr<IRepositorioLista<FichaVariacaoMista>> mistas,
        std::shared_ptr<IRepositorioLista<FichaVariacaoEspecie>> especies,
        std::shared_ptr<IRepositorioEntidade<FichaTransportesVariacaoCambial>> transportes);

    CadastroLista<FichaVariacaoReais>& reais() { return m_reais; }
    CadastroLista<FichaVariacaoEstrangeira>& estrangeiras() { return m_estrangeiras; }
    CadastroLista<FichaVariacaoMista>& mistas() { return m_mistas; }
    CadastroLista<FichaVariacaoEspecie>& especies() { return m_especies; }
    // The list or the totals of descriptor D, for the code written once for the statement's parts.
    template <class D> auto& ficha() {
        static_assert(DaVariacaoCambial<D>, "not a part of the foreign-currency statement");
        if constexpr (std::is_same_v<D, FichaVariacaoReais>) {
            return m_reais;
        } else if constexpr (std::is_same_v<D, FichaVariacaoEstrangeira>) {
            return m_estrangeiras;
        } else if constexpr (std::is_same_v<D, FichaVariacaoMista>) {
            return m_mistas;
        } else if constexpr (std::is_same_v<D, FichaVariacaoEspecie>) {
            return m_especies;
        } else {
            return m_transportes;
        }
    }

    std::shared_ptr<TransportesVariacaoCambial> recuperarTransportes(const IdDeclaracao& id);
    // Replaces the totals and writes the file at once.
    void atualizarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& transportes);

    // Some section holds an item.
    bool possuiDados(const IdDeclaracao& id);
    // Empties the four sections and the totals, and writes the file.
    void limpar(const IdDeclaracao& id);

    // ---- IOrigemVariacaoCambial ----
    TransportesVariacaoCambial transportesVariacaoCambial(const IdDeclaracao& id) override;

    // ---- IFichaDeclaracao ----
    void verificar(const IdDeclaracao&, ListaPendencias&) override {}
    void salvar(const IdDeclaracao& id) override;
    void carregar(const IdDeclaracao& id) override;

private:
    CadastroLista<FichaVariacaoReais> m_reais;
    CadastroLista<FichaVariacaoEstrangeira> m_estrangeiras;
    CadastroLista<FichaVariacaoMista> m_mistas;
    CadastroLista<FichaVariacaoEspecie> m_especies;
    CadastroEntidade<FichaTransportesVariacaoCambial> m_transportes;
};
