#pragma once
// The two fichas of taxable income received from legal entities, one per holder kind: the holder's
// statements and the dependents' (kind 0 and 1). Both share the fields, the texts and the check of a
// statement; each has its own name, list and section. CadastroRendPJ gathers them with their totals.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"
#include "model/CadastroLista.h"
#include "model/RendPJ.h"

#include <QString>

#include <memory>

enum class TipoRendPJ { Titular = 0, Dependentes = 1 };

// What both fichas have.
struct FichaRendPJComum {
    using Item = RendPJ;

    static inline const QString NomeTitular = QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelo Titular");
    static inline const QString NomeDependentes =
        QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelos Dependentes");

    struct Campo {
        static inline const QString CpfDependente = QStringLiteral("CPF do dependente");
        static inline const QString NomeFontePagadora = QStringLiteral("Nome da Fonte Pagadora");
        static inline const QString CGCCPF = QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora");
        static inline const QString Rendimento = QStringLiteral("Rendimento Tributável recebido");
        static inline const QString PrevidenciaOficial = QStringLiteral("Previdencia Oficial");
        static inline const QString ImpostoRetido = QStringLiteral("Imposto Retido na Fonte");
        static inline const QString DecimoTerceiro = QStringLiteral("Décimo Terceiro");
    };

    static inline const QString FonteInvalida = QStringLiteral("CNPJ/CPF da fonte pagadora em branco ou inválido.");

    // The checks of one statement, in order, as issues of the given item number; the missing-values
    // rule depends on the declaration's model. A dependent's statement is reported under the
    // dependents' ficha name.
    static void verificarItem(const RendPJ& rend, int numero, ListaPendencias& lista, const IdDeclaracao& id);
};

template <TipoRendPJ Tipo> struct FichaRendPJ : FichaRendPJComum {
    static constexpr TipoRendPJ TipoTitular = Tipo;
    static inline const QString Nome = Tipo == TipoRendPJ::Titular ? NomeTitular : NomeDependentes;

    // A blank statement of this holder kind (a dependent's says so).
    static std::shared_ptr<RendPJ> novoItem() {
        auto rend = std::make_shared<RendPJ>();
        rend->setEhDependente(Tipo == TipoRendPJ::Dependentes);
        return rend;
    }
};

using FichaRendPJTitular = FichaRendPJ<TipoRendPJ::Titular>;
using FichaRendPJDependentes = FichaRendPJ<TipoRendPJ::Dependentes>;

template <TipoRendPJ Tipo> using ColecaoRendPJ = Colecao<FichaRendPJ<Tipo>>;

// The registry of both lists: each is the generic list registry of its ficha; this adds the totals
// per holder kind and the principal paying source.
class CadastroRendPJ {
public:
    CadastroRendPJ(std::shared_ptr<CadastroLista<FichaRendPJTitular>> titular,
                   std::shared_ptr<CadastroLista<FichaRendPJDependentes>> dependentes);

    CadastroLista<FichaRendPJTitular>& titular() const { return *m_titular; }
    CadastroLista<FichaRendPJDependentes>& dependentes() const { return *m_dependentes; }

    // Plain sums (the callers truncate); 0 for an empty list. The official social security and the
    // 13th salary count only in a complete declaration (a simplified one reports the 13th salary
    // among its other income).
    struct Totais {
        Moeda rendimentos = 0;
        Moeda impostoRetido = 0;
        Moeda previdenciaOficial = 0;
        Moeda decimoTerceiro = 0;
    };
    // The four in one pass over the list.
    Totais totais(const IdDeclaracao& id, TipoRendPJ tipo) const;
    Moeda totalRendimentos(const IdDeclaracao& id, TipoRendPJ tipo) const;
    Moeda totalImpostoRetido(const IdDeclaracao& id, TipoRendPJ tipo) const;
    Moeda totalPrevidenciaOficial(const IdDeclaracao& id, TipoRendPJ tipo) const;
    Moeda totalDecimoTerceiro(const IdDeclaracao& id, TipoRendPJ tipo) const;

    // The CNPJ/CPF (digits) of the holder's statement with the largest income, the earlier one on a
    // tie; a single blank when the holder has none.
    QString principalFontePagadora(const IdDeclaracao& id) const;

    // The holder's statements numbered from 1, then the dependents' numbered from 1 again.
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) const;

private:

    std::shared_ptr<CadastroLista<FichaRendPJTitular>> m_titular;
    std::shared_ptr<CadastroLista<FichaRendPJDependentes>> m_dependentes;
};
