#pragma once
// The complete model's "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva" ficha: its texts, its
// check, and its registry, which adds to the typed record the 13th salaries of the income from legal
// entities and what the capital-gains, foreign-currency and variable-income statements carry into it.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"
#include "model/CadastroEntidade.h"
#include "model/FichaRendPJ.h"
#include "model/RendTribExclusiva.h"
#include "model/Transportes.h"

#include <QString>

#include <memory>

struct FichaRendTribExclusiva {
    using Item = RendTribExclusiva;

    static inline const QString Nome = QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva");

    // The labels of the pending issues, one per field.
    struct Campo {
        static inline const QString AplicacoesFinanceiras = QStringLiteral("Rendimentos de Aplicações Financeiras");
        static inline const QString Outros = QStringLiteral("Outros (Especifique):");
        static inline const QString ExclusivosDependente =
            QStringLiteral("Rendimento Tributação Exclusiva Recebido por Dependente");
    };

    // A negative amount is reported by its own test and again by the money check (so twice), then
    // each dependent's CPF; all item 0 but the dependents', numbered from 0.
    static void verificar(const RendTribExclusiva& rend, ListaPendencias& lista);
};

// The record and the values carried into it. Every value is a plain sum, not cut to cents.
class CadastroRendTribExclusiva : public CadastroEntidade<FichaRendTribExclusiva> {
public:
    CadastroRendTribExclusiva(std::shared_ptr<Repositorio> repositorio, OrigensTransportes origens,
                              std::shared_ptr<CadastroRendPJ> rendPJ);

    // The 13th salaries of the income from legal entities (0 on a simplified declaration).
    Moeda decimoTerceiroTitular(const IdDeclaracao& id);
    Moeda decimoTerceiroDependentes(const IdDeclaracao& id);
    // The exclusively-taxed capital gains: of the capital-gains statement, and of the foreign-currency
    // statement on assets, rights and investments and on currency in cash.
    Moeda ganhoCapital(const IdDeclaracao& id);
    Moeda ganhoMoedaEstrangeiraBens(const IdDeclaracao& id);
    Moeda ganhoMoedaEstrangeiraEspecie(const IdDeclaracao& id);
    // The net gain of the variable-income year carried to exclusive taxation.
    Moeda rendaVariavel(const IdDeclaracao& id);
    // The dependents: their 13th salaries and their listed income.
    Moeda dependentes(const IdDeclaracao& id);
    // The foreign-currency gains and the two typed amounts.
    Moeda subtotal(const IdDeclaracao& id);
    // Every line of the ficha.
    Moeda total(const IdDeclaracao& id);

private:
    RendTribExclusiva registro(const IdDeclaracao& id);

    OrigensTransportes m_origens;
    std::shared_ptr<CadastroRendPJ> m_rendPJ;
};
