#include "model/Conjuge.h"

#include "model/ValidacaoCampo.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

QString Conjuge::cpfFormatado() const { return m_cpf.size() == 11 ? Formatador::formatarCPF(m_cpf) : m_cpf; }

Moeda Conjuge::rendimentoLiquidoConjuge() const {
    const long double retido = m_ehSimplificada == RespostaSN::Nao
                                   ? static_cast<long double>(m_impostoRetidoFonte)
                                   : static_cast<long double>(m_impostoRetidoFonte) + m_carneLeao;
    const long double liquido = static_cast<long double>(m_baseCalculo) - retido + m_rendIsentos + m_rendTribExclusiva;
    if (liquido < 0) {
        return 0;
    }
    return TClasseStr::truncarDuasCasas(static_cast<double>(liquido));
}

void Conjuge::validarCPF(const QString& texto) {
    if (texto.trimmed().isEmpty()) {
        return;
    }
    ValidacaoCampo::reclassificar<EAvisoZorb>([&] { Validador::verificarCPF(texto); });
}
