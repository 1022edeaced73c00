#pragma once
// The capital-gains statement of a declaration, kept in its own file: the sold real estate, movable
// goods and company shares as imported, and the totals the statement carries into the declaration.
// Nothing here is typed or checked: the statement comes whole from the companion program.

#include "model/CadastroEntidade.h"
#include "model/CadastroLista.h"
#include "model/IFichaDeclaracao.h"
#include "model/Transportes.h"
#include "model/ganhos/BemGanhoCapital.h"

#include <QString>

#include <memory>
#include <type_traits>

struct FichaGanhoImoveis {
    using Item = BemImovelGanhoCapital;
    static inline const QString Nome = QStringLiteral("Ganhos de Capital - Bens Imóveis");
};
struct FichaGanhoMoveis {
    using Item = BemMovelGanhoCapital;
    static inline const QString Nome = QStringLiteral("Ganhos de Capital - Bens Móveis");
};
struct FichaGanhoParticipacoes {
    using Item = BemParticipacaoSocietariaGanhoCapital;
    static inline const QString Nome = QStringLiteral("Ganhos de Capital - Participações Societárias");
};
struct FichaTransportesGanhoCapital {
    using Item = TransportesGanhoCapital;
    static inline const QString Nome = QStringLiteral("Ganhos de Capital");
};

// The descriptors of the statement's lists and totals.
template <class D>
inline constexpr bool DoGanhoCapital =
    std::is_same_v<D, FichaGanhoImoveis> || std::is_same_v<D, FichaGanhoMoveis> ||
    std::is_same_v<D, FichaGanhoParticipacoes> || std::is_same_v<D, FichaTransportesGanhoCapital>;

class CadastroGanhosCapital : public IFichaDeclaracao, public IOrigemGanhoCapital {
public:
    CadastroGanhosCapital(std::shared_ptr<IRepositorioLista<FichaGanhoImoveis>> imoveis,
                          std::shared_ptr<IRepositorioLista<FichaGanhoMoveis>> moveis,
                          std::shared_ptr<IRepositorioLista<FichaGanhoParticipacoes>> participacoes,
                          std::shared_ptr<IRepositorioEntidade<FichaTransportesGanhoCapital>> transportes);

    CadastroLista<FichaGanhoImoveis>& imoveis() { return m_imoveis; }
    CadastroLista<FichaGanhoMoveis>& moveis() { return m_moveis; }
    CadastroLista<FichaGanhoParticipacoes>& participacoes() { return m_participacoes; }
    // The list or the totals of descriptor D, for the code written once for the statement's parts.
    template <class D> auto& ficha() {
        static_assert(DoGanhoCapital<D>, "not a part of the capital-gains statement");
        if constexpr (std::is_same_v<D, FichaGanhoImoveis>) {
            return m_imoveis;
        } else if constexpr (std::is_same_v<D, FichaGanhoMoveis>) {
            return m_moveis;
        } else if constexpr (std::is_same_v<D, FichaGanhoParticipacoes>) {
            return m_participacoes;
        } else {
            return m_transportes;
        }
    }

    // The totals as stored (every one 0 when the statement has none).
    std::shared_ptr<TransportesGanhoCapital> recuperarTransportes(const IdDeclaracao& id);
    // Replaces the totals and writes the file at once.
    void atualizarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes);
    void salvarTransportes(const IdDeclaracao& id);

    // Some section holds an asset.
    bool possuiDados(const IdDeclaracao& id);
    // Empties the statement: the three sections and the totals (so that no old total is ever carried
    // into a declaration whose statement has no assets), and writes the file.
    void limpar(const IdDeclaracao& id);

    // ---- IOrigemGanhoCapital ----
    TransportesGanhoCapital transportesGanhoCapital(const IdDeclaracao& id) override;

    // ---- IFichaDeclaracao ----
    // Nothing to check: the statement is the companion program's.
    void verificar(const IdDeclaracao&, ListaPendencias&) override {}
    void salvar(const IdDeclaracao& id) override;
    void carregar(const IdDeclaracao& id) override;

private:
    CadastroLista<FichaGanhoImoveis> m_imoveis;
    CadastroLista<FichaGanhoMoveis> m_moveis;
    CadastroLista<FichaGanhoParticipacoes> m_participacoes;
    CadastroEntidade<FichaTransportesGanhoCapital> m_transportes;
};
