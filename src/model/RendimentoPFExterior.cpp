#include "model/RendimentoPFExterior.h"

#include "model/ConstantesAno.h"
#include "util/Excecoes.h"

#include <QString>

#include <cmath>

void RendimentoPFExterior::validarDeducaoDependentes(Moeda valor) {
    // The value is read as a whole number of reais: one with a fractional part, or too large to be
    // a count of reais, cannot be read, and fails like a value that is not a multiple.
    const long double reais = std::round(static_cast<long double>(valor) * 100) / 100;
    const bool inteiro = std::isfinite(static_cast<double>(reais)) && reais == std::trunc(reais) &&
                         std::fabs(static_cast<double>(reais)) < 1e15;
    const auto porDependente = static_cast<long long>(ConstantesAno::DeducaoMensalDependente);
    if (!inteiro || static_cast<long long>(reais) % porDependente != 0) {
        throw EErroZorb(QStringLiteral("O valor mensal para cada dependente é R$") +
                        QString::number(static_cast<double>(ConstantesAno::DeducaoMensalDependente), 'f', 2)
                            .replace(u'.', u',') +
                        QStringLiteral(". Corrija o valor informado."));
    }
}

bool RendimentoPFExterior::preenchido() const {
    return m_rendPF != 0 || m_rendExterior != 0 || m_previdenciaOficial != 0 || m_deducaoDependentes != 0 ||
           m_pensaoAlimenticia != 0 || m_livroCaixa != 0 || m_carneLeao != 0;
}
