/*
 * Checks one payment field by field, and sums a declaration's payments by code into
 * TotaisPagamentos. CadastroPagamentos derives its totals, limits and limited deductions from
 * those sums. Each method that takes an IdDeclaracao calls totais(id) again and so re-reads the
 * list; the static overloads take totals that were already summed, so a caller can read the list
 * once. Codes "01" to "10" are kept in fixed array slots, and any other code is kept in a hash by
 * its text.
 */
#include "model/FichaPagamentos.h"

#include "check/Verificacao.h"
#include "model/ConstantesAno.h"
#include "model/Ordenacao.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"

#include <algorithm>

void FichaPagamentos::verificarItem(const Pagamento& pagamento, int numero, ListaPendencias& lista) {
    // The result of executar is returned so the name block's outcome can decide whether the number
    // check runs.
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        return Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Codigo, [&] { Pagamento::validarCodigo(pagamento.codigo()); });

    // The beneficiary: the name, then the number; the block stops at its first failure.
    const QString& ni = pagamento.niBeneficiario();
    // A missing name is an error only when the number is also empty or fails validation. With a
    // valid number, the empty name falls through to the warning below. A name of only spaces skips
    // the error and gets just the warning.
    const bool nomeValido = executar(Campo::NomeBeneficiario, [&] {
        if (pagamento.nome().isEmpty()) {
            bool numeroValido = !ni.isEmpty();
            if (numeroValido) {
                try {
                    pagamento.validarNIBeneficiario(ni);
                } catch (const Ezorb&) {
                    numeroValido = false;
                }
            }
            if (!numeroValido) {
                throw EErroZorb(QStringLiteral("Nome do beneficiário não preenchido  e CNPJ/CPF inválido."));
            }
        }
        if (pagamento.nome().trimmed().isEmpty()) {
            throw EAvisoZorb(QStringLiteral("Nome do Beneficiário ausente"));
        }
    });
    if (nomeValido) {
        // An empty number skips validation and gets only the warning.
        executar(Campo::NIBeneficiario, [&] {
            if (!ni.isEmpty()) {
                pagamento.validarNIBeneficiario(ni);
            }
            if (ni.trimmed().isEmpty()) {
                throw EAvisoZorb(QStringLiteral("Número de inscrição no CNPJ/CPF do beneficiário em branco"));
            }
        });
    }

    executar(Campo::ValorPago, [&] {
        // A zero amount gives only a warning, not an error.
        if (pagamento.valorPago() == 0) {
            throw EAvisoZorb(QStringLiteral("Valor do pagamento/doação não informado"));
        }
    });
    if (Pagamento::aceitaValorDedutivel(pagamento.codigo())) {
        executar(Campo::ValorDedutivel, [&] { pagamento.validarValorDedutivel(pagamento.valorDedutivel()); });
    }
    // The negative-value checks run for every code, including codes whose reimbursed part was not
    // checked above.
    executar(Campo::ValorPago, [&] { ValidacaoCampo::validarValorNaoNegativo(pagamento.valorPago()); });
    executar(Campo::ValorDedutivel, [&] { ValidacaoCampo::validarValorNaoNegativo(pagamento.valorDedutivel()); });
}

// ---- totals ----

namespace {

// The long double sum is narrowed to double before it is truncated to two decimals.
Moeda truncado(long double valor) { return TClasseStr::truncarDuasCasas(static_cast<double>(valor)); }

} // namespace

int TotaisPagamentos::indice(const QString& codigo) {
    // For example, "07" gives 7, while "7", "00", "11" and "AB" all give -1.
    if (codigo.size() != 2 || !codigo[0].isDigit() || !codigo[1].isDigit()) {
        return -1;
    }
    const int numero = (codigo[0].unicode() - u'0') * 10 + (codigo[1].unicode() - u'0');
    return numero >= 1 && numero <= 10 ? numero : -1;
}

void TotaisPagamentos::acumular(const QString& codigo, long double valor) {
    const int i = indice(codigo);
    // Slot 0 of the 11-element array is never used, because valid indices run from 1 to 10.
    if (i > 0) {
        m_tabela[static_cast<std::size_t>(i)] += valor;
    } else {
        // Other codes are summed by their exact text, so "7" is kept apart from "07".
        m_outros[codigo] += valor;
    }
}

long double TotaisPagamentos::total(const QString& codigo) const {
    const int i = indice(codigo);
    // A code that was never accumulated gives 0.
    return i > 0 ? m_tabela[static_cast<std::size_t>(i)] : m_outros.value(codigo, 0);
}

Moeda TotaisPagamentos::porCodigo(const QString& codigo) const { return static_cast<Moeda>(total(codigo)); }

Moeda TotaisPagamentos::porCodigoNaoNegativo(const QString& codigo) const {
    const Moeda total = porCodigo(codigo);
    // A negative sum becomes 0, as when the reimbursed part is larger than the amount paid.
    return total > 0 ? total : 0;
}

Moeda TotaisPagamentos::medicas() const {
    // The raw sums are added before any clamping: "03" at -100 and "04" at 500 give 400.
    return static_cast<Moeda>(total(CodigoPagamento::MedicasProfissionais) +
                              total(CodigoPagamento::MedicasEstabelecimentos));
}

Moeda TotaisPagamentos::medicasNaoNegativo() const {
    const Moeda total = medicas();
    return total > 0 ? total : 0;
}

Moeda TotaisPagamentos::previdenciaPrivada() const {
    // Each code is clamped before the two are added: "06" at -100 and "07" at 500 give 500.
    return static_cast<Moeda>(static_cast<long double>(porCodigoNaoNegativo(CodigoPagamento::PrevidenciaPrivada)) +
                              porCodigoNaoNegativo(CodigoPagamento::FAPI));
}

Moeda TotaisPagamentos::incentivo() const {
    long double total = 0;
    // Each code is clamped at 0, the sum is kept in long double, and it is truncated once at the
    // end.
    for (const QString& codigo :
         {CodigoPagamento::EstatutoCrianca, CodigoPagamento::IncentivoCultura, CodigoPagamento::IncentivoAudiovisual}) {
        total += porCodigoNaoNegativo(codigo);
    }
    return truncado(total);
}

TotaisPagamentos CadastroPagamentos::totais(const IdDeclaracao& id) {
    TotaisPagamentos t;
    for (const auto& pagamento : *recuperar(id, Ordenacao::Atual)) {
        // The net amount of each payment is accumulated, so a code's total is the amounts paid
        // less the reimbursed parts.
        t.acumular(pagamento->codigo(), pagamento->valorLiquido());
    }
    return t;
}

// This sums the gross amounts paid, not the net amounts that totais uses.
Moeda CadastroPagamentos::totalPago(const IdDeclaracao& id) { return somar(id, &Pagamento::valorPago); }

Moeda CadastroPagamentos::totalPorCodigo(const IdDeclaracao& id, const QString& codigo) {
    return totais(id).porCodigo(codigo);
}

Moeda CadastroPagamentos::totalPorCodigoNaoNegativo(const IdDeclaracao& id, const QString& codigo) {
    return totais(id).porCodigoNaoNegativo(codigo);
}

Moeda CadastroPagamentos::totalMedicas(const IdDeclaracao& id) { return totais(id).medicas(); }

Moeda CadastroPagamentos::totalMedicasNaoNegativo(const IdDeclaracao& id) { return totais(id).medicasNaoNegativo(); }

Moeda CadastroPagamentos::limitePrevidenciaPrivada(Moeda rendimentoTributavel) {
    // For example, a taxable income of 10000.00 at the 12% the header states gives a limit of
    // 1200.00.
    return truncado(static_cast<long double>(rendimentoTributavel) * ConstantesAno::FracaoLimitePrevidenciaPrivada);
}

Moeda CadastroPagamentos::totalPrevidenciaPrivada(const IdDeclaracao& id) { return totais(id).previdenciaPrivada(); }

Moeda CadastroPagamentos::deducaoPrevidenciaPrivada(const TotaisPagamentos& totais, Moeda rendimentoTributavel) {
    return truncado(ConstantesAno::limitado(totais.previdenciaPrivada(), limitePrevidenciaPrivada(rendimentoTributavel)));
}

Moeda CadastroPagamentos::deducaoPrevidenciaPrivada(const IdDeclaracao& id, Moeda rendimentoTributavel) {
    return deducaoPrevidenciaPrivada(totais(id), rendimentoTributavel);
}

bool CadastroPagamentos::excedeLimitePrevidenciaPrivada(const IdDeclaracao& id, Moeda rendimentoTributavel) {
    const Moeda total = totalPrevidenciaPrivada(id);
    // True when limiting the total to its limit changes it.
    return ConstantesAno::limitado(total, limitePrevidenciaPrivada(rendimentoTributavel)) != total;
}

Moeda CadastroPagamentos::limiteIncentivo(Moeda impostoTabela) {
    // The limit is the table tax times FracaoLimiteIncentivo, truncated to two decimals.
    return truncado(static_cast<long double>(impostoTabela) * ConstantesAno::FracaoLimiteIncentivo);
}

Moeda CadastroPagamentos::totalIncentivo(const IdDeclaracao& id) { return totais(id).incentivo(); }

Moeda CadastroPagamentos::deducaoIncentivo(const TotaisPagamentos& totais, Moeda impostoTabela) {
    return truncado(ConstantesAno::limitado(totais.incentivo(), limiteIncentivo(impostoTabela)));
}

Moeda CadastroPagamentos::deducaoIncentivo(const IdDeclaracao& id, Moeda impostoTabela) {
    return deducaoIncentivo(totais(id), impostoTabela);
}

bool CadastroPagamentos::excedeLimiteIncentivo(const IdDeclaracao& id, Moeda impostoTabela) {
    const Moeda total = totalIncentivo(id);
    // True when limiting the incentive total to its limit changes it.
    return ConstantesAno::limitado(total, limiteIncentivo(impostoTabela)) != total;
}
