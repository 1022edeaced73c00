/*
 * Checks the exclusive-taxation record and totals its lines. verificar tests each of the two typed
 * amounts twice as item 0, then checks the dependents' list. The registry needs the capital-gains,
 * foreign-currency and variable-income sources plus the legal-entity income registry. Each line
 * reads its source at the time of the call, and total adds the lines together.
 */
#include "model/FichaRendTribExclusiva.h"

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"

#include <stdexcept>

void FichaRendTribExclusiva::verificar(const RendTribExclusiva& rend, ListaPendencias& lista) {
    const std::pair<Moeda, const QString&> valores[] = {
        {rend.rendAplicacoesFinanceiras(), Campo::AplicacoesFinanceiras},
        {rend.outros(), Campo::Outros},
    };
    for (const auto& [valor, campo] : valores) {
        Verificacao::executar(lista, 0, campo, Nome, [v = valor] {
            // This test flags only a value below zero; 0 passes.
            if (v < 0) {
                throw EErroZorb(QStringLiteral("Valor negativo"));
            }
        });
    }
    // Second pass over the same values with the shared money check, so a negative amount is
    // reported once by each pass.
    for (const auto& [valor, campo] : valores) {
        Verificacao::executar(lista, 0, campo, Nome, [v = valor] { ValidacaoCampo::validarValorNaoNegativo(v); });
    }
    verificarRendimentosDependentes(rend.exclusivosDependente(), Campo::ExclusivosDependente, Nome, lista,
                                    RotuloNaMensagem::Nao);
}

CadastroRendTribExclusiva::CadastroRendTribExclusiva(std::shared_ptr<Repositorio> repositorio,
                                                     OrigensTransportes origens, std::shared_ptr<CadastroRendPJ> rendPJ)
    : CadastroEntidade(std::move(repositorio)), m_origens(std::move(origens)), m_rendPJ(std::move(rendPJ)) {
    // All four sources are dereferenced below without a test. The rural source is not required
    // here.
    if (!m_origens.ganhoCapital || !m_origens.variacaoCambial || !m_origens.rendaVariavel || !m_rendPJ) {
        throw std::invalid_argument("CadastroRendTribExclusiva: source missing");
    }
}

RendTribExclusiva CadastroRendTribExclusiva::registro(const IdDeclaracao& id) {
    const auto rend = recuperar(id);
    // With no stored record, a default-constructed one stands in.
    return rend ? *rend : RendTribExclusiva();
}

Moeda CadastroRendTribExclusiva::decimoTerceiroTitular(const IdDeclaracao& id) {
    // Comes from CadastroRendPJ::totais, which gives 0 for the 13th salary in a simplified
    // declaration.
    return m_rendPJ->totalDecimoTerceiro(id, TipoRendPJ::Titular);
}

Moeda CadastroRendTribExclusiva::decimoTerceiroDependentes(const IdDeclaracao& id) {
    return m_rendPJ->totalDecimoTerceiro(id, TipoRendPJ::Dependentes);
}

Moeda CadastroRendTribExclusiva::ganhoCapital(const IdDeclaracao& id) {
    return m_origens.ganhoCapital->transportesGanhoCapital(id).totalExclusivo;
}

Moeda CadastroRendTribExclusiva::ganhoMoedaEstrangeiraBens(const IdDeclaracao& id) {
    return m_origens.variacaoCambial->transportesVariacaoCambial(id).exclusivoBens;
}

Moeda CadastroRendTribExclusiva::ganhoMoedaEstrangeiraEspecie(const IdDeclaracao& id) {
    return m_origens.variacaoCambial->transportesVariacaoCambial(id).exclusivoEspecie;
}

Moeda CadastroRendTribExclusiva::rendaVariavel(const IdDeclaracao& id) {
    return m_origens.rendaVariavel->ganhoLiquidoTributacaoExclusiva(id);
}

Moeda CadastroRendTribExclusiva::dependentes(const IdDeclaracao& id) {
    // The dependents' 13th salary from the legal-entity income, plus the income listed in this
    // ficha.
    return static_cast<Moeda>(static_cast<long double>(decimoTerceiroDependentes(id)) +
                              registro(id).rendimentosDependentes());
}

Moeda CadastroRendTribExclusiva::subtotal(const IdDeclaracao& id) {
    const RendTribExclusiva rend = registro(id);
    // The foreign-currency statement is read once for both its parts. The capital-gains and
    // variable-income lines are left to total.
    const TransportesVariacaoCambial cambial = m_origens.variacaoCambial->transportesVariacaoCambial(id);
    return static_cast<Moeda>(static_cast<long double>(cambial.exclusivoBens) + cambial.exclusivoEspecie +
                              rend.rendAplicacoesFinanceiras() + rend.outros());
}

Moeda CadastroRendTribExclusiva::total(const IdDeclaracao& id) {
    // Example: capital gain 100, subtotal 300, variable income 50, holder's 13th salary 20 and
    // dependents 30 give 500.
    return static_cast<Moeda>(static_cast<long double>(ganhoCapital(id)) + subtotal(id) + rendaVariavel(id) +
                              decimoTerceiroTitular(id) + dependentes(id));
}
