#include "model/Pagamento.h"

#include "model/FichaPagamentos.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

#include <cmath>

void Pagamento::setNIBeneficiario(const QString& texto) { m_niBeneficiario = TClasseStr::somenteDigitos(texto, 14); }

bool Pagamento::aceitaValorDedutivel(const QString& codigo) {
    using namespace CodigoPagamento;
    const QString c = codigo.trimmed();
    for (const QString* aceito : {&InstrucaoTitular, &InstrucaoDependentes, &MedicasProfissionais,
                                  &MedicasEstabelecimentos, &PensaoAlimenticia, &IncentivoCultura}) {
        if (c == *aceito) {
            return true;
        }
    }
    return false;
}

void Pagamento::validarCodigo(const QString& codigo) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(FichaPagamentos::CodigoInvalido, [&] {
        if (codigo.trimmed().isEmpty()) {
            throw ElementoTabelaInvalidoException(QString());
        }
        ConsultaTabelas::atual().checarCodigo(FichaPagamentos::TabelaCodigos, codigo);
    });
}

void Pagamento::validarNIBeneficiario(const QString& numero) const {
    ValidacaoCampo::reclassificar<EAvisoZorb>(QStringLiteral("Número de inscrição no CNPJ/CPF inválido"),
                                              [&] { Validador::verificarCPFouCNPJ(numero); });
    if (!m_cpfDeclarante.isEmpty() && numero == m_cpfDeclarante) {
        throw EErroZorb(
            QStringLiteral("Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante"));
    }
}

void Pagamento::validarValorDedutivel(Moeda valor) const {
    if (std::llround(static_cast<long double>(valor) * 100) > std::llround(static_cast<long double>(m_valorPago) * 100)) {
        throw EErroZorb(FichaPagamentos::ValorDedutivelMaior);
    }
}

bool Pagamento::vazio() const {
    return m_codigo.isEmpty() && m_nome.isEmpty() && m_niBeneficiario.isEmpty() && m_valorPago == 0 &&
           m_valorDedutivel == 0;
}
