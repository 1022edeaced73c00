#include "model/FichaPagamentos.h"

#include "check/Verificacao.h"
#include "model/ConstantesAno.h"
#include "model/Ordenacao.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"

#include <algorithm>

void FichaPagamentos::verificarItem(const Pagamento& pagamento, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        return Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Codigo, [&] { Pagamento::validarCodigo(pagamento.codigo()); });

    // The beneficiary: the name, then the number; the block stops at its first failure.
    const QString& ni = pagamento.niBeneficiario();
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
        if (pagamento.valorPago() == 0) {
            throw EAvisoZorb(QStringLiteral("Valor do pagamento/doação não informado"));
        }
    });
    if (Pagamento::aceitaValorDedutivel(pagamento.codigo())) {
        executar(Campo::ValorDedutivel, [&] { pagamento.validarValorDedutivel(pagamento.valorDedutivel()); });
    }
    executar(Campo::ValorPago, [&] { ValidacaoCampo::validarValorNaoNegativo(pagamento.valorPago()); });
    executar(Campo::ValorDedutivel, [&] { ValidacaoCampo::validarValorNaoNegativo(pagamento.valorDedutivel()); });
}

// ---- totals ----

namespace {

Moeda truncado(long double valor) { return TClasseStr::truncarDuasCasas(static_cast<double>(valor)); }

} // namespace

long double CadastroPagamentos::somarCodigos(const IdDeclaracao& id, std::initializer_list<QString> codigos) {
    long double total = 0;
    for (const auto& pagamento : *recuperar(id, Ordenacao::Atual)) {
        if (std::ranges::find(codigos, pagamento->codigo()) != codigos.end()) {
            total += pagamento->valorLiquido();
        }
    }
    return total;
}

Moeda CadastroPagamentos::totalPago(const IdDeclaracao& id) { return somar(id, &Pagamento::valorPago); }

Moeda CadastroPagamentos::totalPorCodigo(const IdDeclaracao& id, const QString& codigo) {
    return static_cast<Moeda>(somarCodigos(id, {codigo}));
}

Moeda CadastroPagamentos::totalPorCodigoNaoNegativo(const IdDeclaracao& id, const QString& codigo) {
    const Moeda total = totalPorCodigo(id, codigo);
    return total > 0 ? total : 0;
}

Moeda CadastroPagamentos::totalMedicas(const IdDeclaracao& id) {
    return static_cast<Moeda>(
        somarCodigos(id, {CodigoPagamento::MedicasProfissionais, CodigoPagamento::MedicasEstabelecimentos}));
}

Moeda CadastroPagamentos::totalMedicasNaoNegativo(const IdDeclaracao& id) {
    const Moeda total = totalMedicas(id);
    return total > 0 ? total : 0;
}

Moeda CadastroPagamentos::limitePrevidenciaPrivada(Moeda rendimentoTributavel) {
    return truncado(static_cast<long double>(rendimentoTributavel) * ConstantesAno::FracaoLimitePrevidenciaPrivada);
}

Moeda CadastroPagamentos::totalPrevidenciaPrivada(const IdDeclaracao& id) {
    return static_cast<Moeda>(static_cast<long double>(totalPorCodigoNaoNegativo(id, CodigoPagamento::PrevidenciaPrivada)) +
                              totalPorCodigoNaoNegativo(id, CodigoPagamento::FAPI));
}

Moeda CadastroPagamentos::deducaoPrevidenciaPrivada(const IdDeclaracao& id, Moeda rendimentoTributavel) {
    return truncado(ConstantesAno::limitado(totalPrevidenciaPrivada(id), limitePrevidenciaPrivada(rendimentoTributavel)));
}

bool CadastroPagamentos::excedeLimitePrevidenciaPrivada(const IdDeclaracao& id, Moeda rendimentoTributavel) {
    const Moeda total = totalPrevidenciaPrivada(id);
    return ConstantesAno::limitado(total, limitePrevidenciaPrivada(rendimentoTributavel)) != total;
}

Moeda CadastroPagamentos::limiteIncentivo(Moeda impostoTabela) {
    return truncado(static_cast<long double>(impostoTabela) * ConstantesAno::FracaoLimiteIncentivo);
}

Moeda CadastroPagamentos::totalIncentivo(const IdDeclaracao& id) {
    long double total = 0;
    for (const QString& codigo :
         {CodigoPagamento::EstatutoCrianca, CodigoPagamento::IncentivoCultura, CodigoPagamento::IncentivoAudiovisual}) {
        total += totalPorCodigoNaoNegativo(id, codigo);
    }
    return truncado(total);
}

Moeda CadastroPagamentos::deducaoIncentivo(const IdDeclaracao& id, Moeda impostoTabela) {
    return truncado(ConstantesAno::limitado(totalIncentivo(id), limiteIncentivo(impostoTabela)));
}

bool CadastroPagamentos::excedeLimiteIncentivo(const IdDeclaracao& id, Moeda impostoTabela) {
    const Moeda total = totalIncentivo(id);
    return ConstantesAno::limitado(total, limiteIncentivo(impostoTabela)) != total;
}
