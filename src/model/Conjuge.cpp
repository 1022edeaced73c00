#include "model/Conjuge.h"

#include "model/ValidacaoCampo.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

QString Conjuge::cpfFormatado() const { return m_cpf.size() == 11 ? Formatador::formatarCPF(m_cpf) : m_cpf; }

bool Conjuge::valoresZerados() const {
    return m_baseCalculo == 0 && m_impostoRetidoFonte == 0 && m_carneLeao == 0 && m_rendIsentos == 0 &&
           m_rendTribExclusiva == 0;
}

void Conjuge::zerarValores() {
    m_baseCalculo = 0;
    m_impostoRetidoFonte = 0;
    m_carneLeao = 0;
    m_rendIsentos = 0;
    m_rendTribExclusiva = 0;
}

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
