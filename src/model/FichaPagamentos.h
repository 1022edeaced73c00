#pragma once
// The "Pagamentos e Doações Efetuados" ficha of the complete model: its name, the keys of its fields
// as the pending issues and the form name them, its texts, the check of one payment, and the registry
// with the totals per code and the limited deductions the declaration takes from them.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"
#include "model/CadastroLista.h"
#include "model/Pagamento.h"
#include "util/IConsultaTabelas.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>

// The payment codes by their role in the computation.
namespace CodigoPagamento {
inline const QString InstrucaoTitular = QStringLiteral("01");
inline const QString InstrucaoDependentes = QStringLiteral("02"); // dependents and alimony beneficiaries
inline const QString MedicasProfissionais = QStringLiteral("03");
inline const QString MedicasEstabelecimentos = QStringLiteral("04");
inline const QString PensaoAlimenticia = QStringLiteral("05");
inline const QString PrevidenciaPrivada = QStringLiteral("06");
inline const QString FAPI = QStringLiteral("07");
inline const QString EstatutoCrianca = QStringLiteral("08");
inline const QString IncentivoCultura = QStringLiteral("09");
inline const QString IncentivoAudiovisual = QStringLiteral("10");
} // namespace CodigoPagamento

struct FichaPagamentos {
    using Item = Pagamento;

    static inline const QString Nome = QStringLiteral("Pagamentos e Doações Efetuados");

    struct Campo {
        static inline const QString Codigo = QStringLiteral("Código do Pagamento");
        static inline const QString NIBeneficiario = QStringLiteral("CPF/CNPJ do Beneficiário");
        static inline const QString NomeBeneficiario = QStringLiteral("Nome do Beneficiário");
        static inline const QString ValorPago = QStringLiteral("Valor do Pagamento ou Doação");
        static inline const QString ValorDedutivel = QStringLiteral("Valor da parcela não dedutível ou reemboldada");
    };

    static constexpr TabelaCodigo TabelaCodigos = TabelaCodigo::TipoPagamentos;
    static inline const QString CodigoInvalido =
        QStringLiteral("Código de pagamentos e doações em branco ou inválido");
    static inline const QString ValorDedutivelMaior =
        QStringLiteral("Valor Reembolsado ou Parcela Não Dedutível maior que valor pago");
    // The failed search by code, %1 the code.
    static inline const QString NaoEncontrado = QStringLiteral("Pagamento com código %1 não encontrado.");

    // A blank payment of the declaration: its declarant is the declaration's taxpayer.
    static std::shared_ptr<Pagamento> novoItem(const IdDeclaracao& id) {
        return std::make_shared<Pagamento>(id.cpf());
    }

    // The checks of one payment, in order, as issues of the given item number: the code; the
    // beneficiary (one block, only its first failure listed); the amount paid; the reimbursed part
    // against the amount paid, for the codes that have one; both values not negative.
    static void verificarItem(const Pagamento& pagamento, int numero, ListaPendencias& lista);
};

using ColecaoPagamentos = Colecao<FichaPagamentos>;

// The net amounts of a declaration's payments (paid less the reimbursed part) by code, summed in one
// pass, and the totals and limited deductions the declaration takes from them.
class TotaisPagamentos {
public:
    void acumular(const QString& codigo, long double valor);

    // The code's total; the second gives 0 instead of a negative sum.
    Moeda porCodigo(const QString& codigo) const;
    Moeda porCodigoNaoNegativo(const QString& codigo) const;
    // Codes "03" and "04" together.
    Moeda medicas() const;
    Moeda medicasNaoNegativo() const;
    // Codes "06" and "07", each at least 0.
    Moeda previdenciaPrivada() const;
    // Codes "08", "09" and "10", each at least 0, truncated.
    Moeda incentivo() const;

private:
    // The codes of the table, "01" to "10", by their number; any other code by its text.
    static int indice(const QString& codigo);
    long double total(const QString& codigo) const;

    std::array<long double, 11> m_tabela{};
    QHash<QString, long double> m_outros;
};

class CadastroPagamentos : public CadastroLista<FichaPagamentos> {
public:
    using CadastroLista::CadastroLista;

    // Every code's total in one pass.
    TotaisPagamentos totais(const IdDeclaracao& id);
    // Plain sums in list order (the callers truncate); 0 for an empty ficha.
    // Every amount paid.
    Moeda totalPago(const IdDeclaracao& id);
    // The amounts paid less the reimbursed parts of the payments of exactly this code; the second
    // gives 0 instead of a negative sum.
    Moeda totalPorCodigo(const IdDeclaracao& id, const QString& codigo);
    Moeda totalPorCodigoNaoNegativo(const IdDeclaracao& id, const QString& codigo);
    // The medical expenses: codes "03" and "04" together.
    Moeda totalMedicas(const IdDeclaracao& id);
    Moeda totalMedicasNaoNegativo(const IdDeclaracao& id);

    // Private pension and FAPI: the limit is 12% of the taxable income, truncated; the deduction is
    // the two codes' totals (each at least 0) within that limit, truncated.
    static Moeda limitePrevidenciaPrivada(Moeda rendimentoTributavel);
    Moeda totalPrevidenciaPrivada(const IdDeclaracao& id);
    Moeda deducaoPrevidenciaPrivada(const IdDeclaracao& id, Moeda rendimentoTributavel);
    bool excedeLimitePrevidenciaPrivada(const IdDeclaracao& id, Moeda rendimentoTributavel);

    // Incentive donations: the limit is 6% of the tax of the table, truncated; the deduction is the
    // truncated sum of the three codes' totals (each at least 0) within that limit.
    static Moeda limiteIncentivo(Moeda impostoTabela);
    Moeda totalIncentivo(const IdDeclaracao& id);
    Moeda deducaoIncentivo(const IdDeclaracao& id, Moeda impostoTabela);
    bool excedeLimiteIncentivo(const IdDeclaracao& id, Moeda impostoTabela);

    // The deductions from totals already summed.
    static Moeda deducaoPrevidenciaPrivada(const TotaisPagamentos& totais, Moeda rendimentoTributavel);
    static Moeda deducaoIncentivo(const TotaisPagamentos& totais, Moeda impostoTabela);
};
