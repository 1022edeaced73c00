#pragma once
// "Apuração do Resultado": the result of the rural activity of each section, computed from the
// section's income and expenses and the values the taxpayer gives (ResultadoAR), and the rural result
// of the declaration that combines both. Nothing computed is kept: every line is recomputed on
// request.
//
// The lines of a section (all in extended precision, none truncated):
//   RB  gross revenue: Brazil, the twelve months; abroad, the countries (in their currencies)
//   D   expenses, likewise
//   R1  Brazil RB − D; abroad the result in dollars × the dollar rate
//   R2  R1 − the loss of previous years
//   ARB the arbitrated result: Brazil 20% of RB; abroad the value given
//   RT  ARB when R2 ≥ ARB and ARB ≠ 0, else R2 (a loss stays negative)
//   PC  the loss to carry: −RT when RT < 0 on a complete declaration, else 0
//   RNT R1 + received for future delivery − advances − (RT when RT ≥ 0), never below 0
// Sums and differences of amounts in cents are kept in cents, and every sign decision is taken on
// values rounded to the cent, so that binary noise never makes a zero result a loss.

#include "check/Pendencia.h"
#include "model/Transportes.h"
#include "model/rural/CadastroAR.h"
#include "model/rural/FichasAR.h"
#include "model/rural/ResultadoAR.h"

#include <QString>

#include <memory>
#include <vector>

struct FichaResultadoAR {
    using Item = ResultadoAR;
    static inline const QString Nome = QStringLiteral("Apuração do Resultado");
    static QString nome(bool exterior) { return SecaoAR::nomeFicha(Nome, exterior); }

    struct Campo {
        static inline const QString ReceitaBruta = QStringLiteral("Receita Bruta Total");
        static inline const QString Despesas = QStringLiteral("Despesas de Custeio e Investimento");
        static inline const QString PrejuizoAnterior = QStringLiteral("Prejuízo de Exercício Anterior");
        static inline const QString ResultadoAposCompensacao =
            QStringLiteral("Resultado Após Compensação do Prejuízo");
        static inline const QString Arbitramento = QStringLiteral("Opção pelo Arbitramento Sobre a Receita Bruta");
        static inline const QString ResultadoTributavel = QStringLiteral("Resultado Tributável");
        static inline const QString PrejuizoACompensar = QStringLiteral("Prejuízo a Compensar");
        static inline const QString EntregaFutura =
            QStringLiteral("Receita Recebida em 2002 por Conta de Venda para Entrega Futura");
        static inline const QString Adiantamento = QStringLiteral(
            "Valor do Adiantamento até 2001 Referente a Produtos Entregues em 2002 (Linha 9 do Demonstrativo de "
            "Atividade Rural do Exercício de 2002)");
        static inline const QString ResultadoNaoTributavel = QStringLiteral("Resultado Não-Tributável");
    };

    // The three values given, truncated to cents and not negative, as issues of item 0.
    static void verificar(const ResultadoAR& resultado, ListaPendencias& lista, bool exterior);
};

// One line of "Apuração do Resultado" as the form and the printout show it: its number ("01"), its
// caption and its value.
struct LinhaApuracaoAR {
    QString numero;
    QString legenda;
    double valor = 0;
};

// The result of one section.
class CadastroResultadoSecaoAR : public CadastroSecaoAR<FichaResultadoAR, CadastroEntidade<FichaResultadoAR>> {
public:
    CadastroResultadoSecaoAR(std::shared_ptr<Repositorio> repositorio, bool exterior,
                             std::shared_ptr<CadastroReceitasDespesasAR> receitasBrasil,
                             std::shared_ptr<CadastroReceitasDespesasExteriorAR> receitasExterior);

    double receitaBruta(const IdDeclaracao& id);
    double despesas(const IdDeclaracao& id);
    // Abroad only: the sum of the countries' results in dollars (0 in Brazil).
    double resultadoDolar(const IdDeclaracao& id);
    double resultadoI(const IdDeclaracao& id);
    double prejuizoExercicioAnterior(const IdDeclaracao& id);
    double resultadoAposCompensacao(const IdDeclaracao& id);
    double arbitramento(const IdDeclaracao& id);
    double resultadoTributavel(const IdDeclaracao& id);
    double prejuizoACompensar(const IdDeclaracao& id);
    double receitaEntregaFutura(const IdDeclaracao& id);
    double adiantamento(const IdDeclaracao& id);
    double resultadoNaoTributavel(const IdDeclaracao& id);

    // Every line of the section in the order shown: in Brazil 01 to 11 from the gross revenue; abroad
    // 01 to 10 from the result in dollars, the captions in reais ending in " - R$".
    std::vector<LinhaApuracaoAR> apuracao(const IdDeclaracao& id);

private:
    struct Linhas;
    Linhas linhas(const IdDeclaracao& id);

    std::shared_ptr<CadastroReceitasDespesasAR> m_receitasBrasil;
    std::shared_ptr<CadastroReceitasDespesasExteriorAR> m_receitasExterior;
};

// The result of both sections, and the rural result of the declaration.
class CadastroResultadoAR : public CadastroAR<CadastroResultadoSecaoAR>, public IOrigemResultadoRural {
public:
    using CadastroAR::CadastroAR;

    // The taxable results combined: a gain on one side and a loss on the other give the gain alone;
    // otherwise their sum (both losses add up); truncated to cents.
    Moeda resultadoTributavelAR(const IdDeclaracao& id) override;
    // The non-taxable results of both sections added.
    Moeda resultadoNaoTributavelAR(const IdDeclaracao& id) override;
    // A loss to carry in either section, or a loss of previous years given in either: the simplified
    // model, which compensates none, would lose it.
    bool temPrejuizoRural(const IdDeclaracao& id);
};

namespace ApuracaoAR {
// A value rounded to the cent, and the sign decisions taken on it.
long double emCentavos(long double valor);
bool naoNegativo(long double valor);
bool positivo(long double valor);
} // namespace ApuracaoAR
