#pragma once
// The "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior" ficha of the complete
// model: twelve monthly rows, their annual totals and their checks. The field keys are the grid's
// column names, which the pending issues carry.

#include "check/Pendencia.h"
#include "model/CadastroLista.h"
#include "model/RendimentoPFExterior.h"

#include <QString>

struct FichaRendPF {
    using Item = RendimentoPFExterior;

    static inline const QString Nome =
        QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior");

    struct Campo {
        static inline const QString RendPF = QStringLiteral("RendPF");
        static inline const QString RendExterior = QStringLiteral("RendExterior");
        static inline const QString PrevidenciaOficial = QStringLiteral("PrevOficial");
        static inline const QString Dependentes = QStringLiteral("Dependentes");
        static inline const QString Pensao = QStringLiteral("Pensao");
        static inline const QString LivroCaixa = QStringLiteral("LivroCaixa");
        static inline const QString CarneLeao = QStringLiteral("CarneLeao");
    };

    // The month's checks: the dependents value, then each value not negative.
    static void verificarItem(const RendimentoPFExterior& mes, int numero, ListaPendencias& lista);

    // The professional-expenses limit of the complete declaration: EErroZorb "Livro Caixa maior que
    // rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior" when the annual
    // livro caixa exceeds the three incomes together, compared in whole cents (equality passes).
    static void validarLimiteLivroCaixa(Moeda livroCaixa, Moeda rendPJTitular, Moeda rendPF, Moeda rendExterior);
};

class CadastroRendimentosPFExterior : public CadastroLista<FichaRendPF> {
public:
    using CadastroLista::CadastroLista;

    // Annual totals: plain sums over the twelve months.
    Moeda totalRendPF(const IdDeclaracao& id) { return somar(id, &RendimentoPFExterior::rendPF); }
    Moeda totalRendExterior(const IdDeclaracao& id) { return somar(id, &RendimentoPFExterior::rendExterior); }
    Moeda totalPrevidenciaOficial(const IdDeclaracao& id) {
        return somar(id, &RendimentoPFExterior::previdenciaOficial);
    }
    Moeda totalDeducaoDependentes(const IdDeclaracao& id) {
        return somar(id, &RendimentoPFExterior::deducaoDependentes);
    }
    Moeda totalPensaoAlimenticia(const IdDeclaracao& id) {
        return somar(id, &RendimentoPFExterior::pensaoAlimenticia);
    }
    Moeda totalLivroCaixa(const IdDeclaracao& id) { return somar(id, &RendimentoPFExterior::livroCaixa); }
    Moeda totalCarneLeao(const IdDeclaracao& id) { return somar(id, &RendimentoPFExterior::carneLeao); }

    // Some month holds some value.
    bool fichaPreenchida(const IdDeclaracao& id);
};

using ColecaoRendimentosPF = Colecao<FichaRendPF>;
