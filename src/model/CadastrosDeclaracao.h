#pragma once
// The registries of every ficha of a declaration, built once by the factory and handed to the store
// (which gives them to every declaration it builds) and to the facade (whose families they are).
//
// percorrer lists them in the order of the declaration check, the declaration's own checks at their
// places among them: it is the one place that order is written. The declaration walks it to check,
// save and load; the facade walks it to find a ficha's registry by its descriptor.

#include "model/CadastroConjuges.h"
#include "model/CadastroContribuintes.h"
#include "model/FichaBens.h"
#include "model/FichaDependentes.h"
#include "model/FichaDividas.h"
#include "model/FichaInventariante.h"
#include "model/FichaPagamentos.h"
#include "model/FichaRendaVariavel.h"
#include "model/FichaRendImpostoPago.h"
#include "model/FichaRendIsentos.h"
#include "model/FichaRendPF.h"
#include "model/FichaRendPJ.h"
#include "model/FichaRendTribExclusiva.h"
#include "model/Transportes.h"
#include "model/ganhos/CadastroGanhosCapital.h"
#include "model/ganhos/CadastroVariacaoCambial.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/FichasAR.h"
#include "util/Excecoes.h"

#include <memory>
#include <type_traits>

// Which declarations a step belongs to.
enum class ModeloFicha { Ambos, Completa, Simplificada };

// The declaration's own checks, at their places in the order.
enum class EtapaPropria {
    Identificacao, // the identity's CPF and name
    Perguntas,     // the mandatory questions and the previous receipt number
    CPFInventariante,    // the estate executor's CPF against the taxpayer's
    ImpostoPago,         // the tax paid abroad and the complementary tax of a complete declaration
    LimiteLivroCaixa,    // the professional expenses against the income of a complete declaration
    InstrucaoDependentes, // the counts of dependents and alimony beneficiaries with education expenses
};

class CadastrosDeclaracao {
public:
    std::shared_ptr<CadastroContribuintes> contribuintes;
    std::shared_ptr<CadastroConjuges> conjuges;
    std::shared_ptr<CadastroBens> bens;
    std::shared_ptr<CadastroDividas> dividas;
    std::shared_ptr<CadastroInventariantes> inventariantes;
    // The holder's and the dependents' income from legal entities.
    std::shared_ptr<CadastroRendPJ> rendPJ;
    std::shared_ptr<CadastroRendaVariavel> rendaVariavel;
    std::shared_ptr<CadastroRendimentosPFExterior> rendPF;
    // Exempt and exclusively-taxed income of the complete model, which read the values carried in.
    std::shared_ptr<CadastroRendIsentosNaoTributaveis> rendIsentos;
    std::shared_ptr<CadastroRendTribExclusiva> rendTribExclusiva;
    std::shared_ptr<CadastroDependentes> dependentes;
    std::shared_ptr<CadastroPagamentos> pagamentos;
    std::shared_ptr<CadastroRendImpostoPago> rendImpostoPago;
    // The rural-activity statement: each ficha in Brazil and abroad, the income and expenses of each,
    // and the result of both (the rural source of the carried values).
    std::shared_ptr<CadastroIdentificacaoAR> identificacaoAR;
    std::shared_ptr<CadastroReceitasDespesasAR> receitasDespesasAR;
    std::shared_ptr<CadastroReceitasDespesasExteriorAR> receitasDespesasExteriorAR;
    std::shared_ptr<CadastroResultadoAR> resultadoAR;
    std::shared_ptr<CadastroRebanhoAR> rebanhoAR;
    std::shared_ptr<CadastroBensAR> bensAR;
    std::shared_ptr<CadastroDividasAR> dividasAR;
    // The capital-gains statement (its own file), a source of carried values.
    std::shared_ptr<CadastroGanhosCapital> ganhosCapital;
    // The foreign-currency statement (its own file), a source of carried values.
    std::shared_ptr<CadastroVariacaoCambial> variacaoCambial;
    // Where the values carried into the exempt and exclusively-taxed income come from.
    OrigensTransportes origens;

    // Calls visitar(etapa, modelo) for every step in check order: etapa is an EtapaPropria or a
    // registry. ERepositorioError "Declaração sem o cadastro de ..." when a registry is missing.
    template <class Visitante> void percorrer(Visitante&& visitar) const {
        // The rural fichas come first, each in Brazil and then abroad.
        const auto rural = [&](auto& familia) {
            visitar(familia.brasil(), ModeloFicha::Ambos);
            visitar(familia.exterior(), ModeloFicha::Ambos);
        };
        rural(exigir(identificacaoAR, u"identificação de imóveis rurais"));
        visitar(exigir(receitasDespesasAR, u"receitas e despesas rurais"), ModeloFicha::Ambos);
        visitar(exigir(receitasDespesasExteriorAR, u"receitas e despesas rurais do exterior"), ModeloFicha::Ambos);
        rural(exigir(resultadoAR, u"resultado rural"));
        rural(exigir(rebanhoAR, u"rebanho"));
        rural(exigir(bensAR, u"bens rurais"));
        rural(exigir(dividasAR, u"dívidas rurais"));
        visitar(EtapaPropria::Identificacao, ModeloFicha::Ambos);
        visitar(exigir(contribuintes, u"contribuintes"), ModeloFicha::Ambos);
        visitar(EtapaPropria::Perguntas, ModeloFicha::Ambos);
        visitar(exigir(conjuges, u"cônjuges"), ModeloFicha::Ambos);
        visitar(exigir(inventariantes, u"inventariantes"), ModeloFicha::Ambos);
        visitar(EtapaPropria::CPFInventariante, ModeloFicha::Ambos);
        visitar(exigir(bens, u"bens"), ModeloFicha::Ambos);
        visitar(exigir(dividas, u"dívidas"), ModeloFicha::Ambos);
        visitar(exigir(rendPJ, u"rendimentos de PJ").titular(), ModeloFicha::Ambos);
        visitar(rendPJ->dependentes(), ModeloFicha::Ambos);
        visitar(exigir(rendaVariavel, u"renda variável"), ModeloFicha::Ambos);
        visitar(exigir(rendPF, u"rendimentos de PF e do exterior"), ModeloFicha::Completa);
        visitar(exigir(rendIsentos, u"rendimentos isentos e não-tributáveis"), ModeloFicha::Completa);
        visitar(exigir(rendTribExclusiva, u"rendimentos sujeitos à tributação exclusiva"), ModeloFicha::Completa);
        visitar(EtapaPropria::ImpostoPago, ModeloFicha::Completa);
        visitar(EtapaPropria::LimiteLivroCaixa, ModeloFicha::Completa);
        visitar(exigir(dependentes, u"dependentes"), ModeloFicha::Completa);
        visitar(EtapaPropria::InstrucaoDependentes, ModeloFicha::Completa);
        visitar(exigir(pagamentos, u"pagamentos"), ModeloFicha::Completa);
        visitar(exigir(rendImpostoPago, u"rendimentos e imposto pago"), ModeloFicha::Simplificada);
        visitar(exigir(ganhosCapital, u"ganhos de capital"), ModeloFicha::Ambos);
        visitar(exigir(variacaoCambial, u"variação cambial"), ModeloFicha::Ambos);
    }

    // The registry of the ficha of descriptor D, seen as Familia: by default the generic registry of
    // a list or a single-record ficha; a registry class of its own (CadastroPatrimonio<D>) gives
    // its own operations too. ERepositorioError when no registry of the bundle is one. A rural ficha
    // has a registry per section: it is reached through its family (identificacaoAR ...), never here.
    template <class D, class Familia = std::conditional_t < requires { &D::verificarItem; }
    , CadastroLista<D>, CadastroEntidade < D >>> Familia& daFicha() const {
        Familia* achado = nullptr;
        percorrer([&](auto&& etapa, ModeloFicha) {
            if constexpr (std::is_base_of_v<Familia, std::remove_cvref_t<decltype(etapa)>>) {
                achado = &etapa;
            }
        });
        if (achado == nullptr) {
            throw ERepositorioError(QStringLiteral("Declaração sem o cadastro da ficha ") + D::Nome);
        }
        return *achado;
    }

    // A list or the totals of an imported statement (capital gains or foreign currency), by D.
    template <class D> auto& doDemonstrativo() const {
        if constexpr (DoGanhoCapital<D>) {
            return exigir(ganhosCapital, u"ganhos de capital").template ficha<D>();
        } else {
            return exigir(variacaoCambial, u"variação cambial").template ficha<D>();
        }
    }

    // The family of rural ficha D (its registry in each section).
    template <class D> auto& familiaAR() const {
        if constexpr (std::is_same_v<D, FichaIdentificacaoAR>) {
            return exigir(identificacaoAR, u"identificação de imóveis rurais");
        } else if constexpr (std::is_same_v<D, FichaRebanhoAR>) {
            return exigir(rebanhoAR, u"rebanho");
        } else if constexpr (std::is_same_v<D, FichaBensAR>) {
            return exigir(bensAR, u"bens rurais");
        } else if constexpr (std::is_same_v<D, FichaDividasAR>) {
            return exigir(dividasAR, u"dívidas rurais");
        } else {
            static_assert(std::is_same_v<D, FichaResultadoAR>, "not a ficha kept per section");
            return exigir(resultadoAR, u"resultado rural");
        }
    }

private:
    template <class C> static C& exigir(const std::shared_ptr<C>& cadastro, const char16_t* nome) {
        if (!cadastro) {
            throw ERepositorioError(QStringLiteral("Declaração sem o cadastro de ") +
                                    QString::fromUtf16(nome));
        }
        return *cadastro;
    }
};
