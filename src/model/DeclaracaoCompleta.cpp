#include "model/DeclaracaoCompleta.h"

#include "check/Verificacao.h"
#include "model/ConstantesAno.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

#include <algorithm>

namespace {

Moeda truncado(long double valor) { return TClasseStr::truncarDuasCasas(static_cast<double>(valor)); }

// The money check of a tax field, its message preceded by the field's name.
void validarImposto(const QString& prefixo, Moeda valor) {
    try {
        Validador::verificarValorNaoNegativo(valor);
    } catch (const EInvalido& e) {
        throw EErroZorb(prefixo + e.mensagem());
    }
}

} // namespace

void DeclaracaoCompleta::validarImpostoPagoExterior(Moeda valor) {
    validarImposto(QStringLiteral("Imposto Pago no Exterior: "), valor);
}

void DeclaracaoCompleta::validarImpostoComplementar(Moeda valor) {
    validarImposto(QStringLiteral("Imposto Complementar: "), valor);
}

void DeclaracaoCompleta::setInstrucaoDependentes(int quantidade) {
    FichaDependentes::validarQuantidadeInstrucao(quantidade);
    m_instrucaoDependentes = quantidade;
}

void DeclaracaoCompleta::setInstrucaoAlimentandos(int quantidade) {
    FichaDependentes::validarQuantidadeInstrucao(quantidade);
    m_instrucaoAlimentandos = quantidade;
}

CadastroPagamentos& DeclaracaoCompleta::pagamentos() const {
    return cadastros().daFicha<FichaPagamentos, CadastroPagamentos>();
}

Moeda DeclaracaoCompleta::totalPagamentosInstrucao() const {
    return pagamentos().totalPorCodigoNaoNegativo(id(), CodigoPagamento::InstrucaoDependentes);
}

Moeda DeclaracaoCompleta::totalRendimentosTributaveis() const {
    const CadastrosDeclaracao& fichas = cadastros();
    auto& rendPF = fichas.daFicha<FichaRendPF, CadastroRendimentosPFExterior>();
    const Moeda rural = truncado(fichas.origens.resultadoRural->resultadoTributavelAR(id()));
    long double total = truncado(fichas.rendPJ->totalRendimentos(id(), TipoRendPJ::Titular));
    total += truncado(fichas.rendPJ->totalRendimentos(id(), TipoRendPJ::Dependentes));
    total += truncado(rendPF.totalRendPF(id()));
    total += truncado(rendPF.totalRendExterior(id()));
    if (rural > 0) {
        total += rural;
    }
    return truncado(total);
}

Moeda DeclaracaoCompleta::deducaoPrevidenciaOficial() const {
    const CadastrosDeclaracao& fichas = cadastros();
    long double total = fichas.rendPJ->totalPrevidenciaOficial(id(), TipoRendPJ::Titular);
    total += fichas.rendPJ->totalPrevidenciaOficial(id(), TipoRendPJ::Dependentes);
    total += fichas.daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalPrevidenciaOficial(id());
    return truncado(total);
}

Moeda DeclaracaoCompleta::deducaoDependentes() const {
    return truncado(cadastros().daFicha<FichaDependentes, CadastroDependentes>().deducaoDependentes(id()));
}

Moeda DeclaracaoCompleta::deducaoInstrucao() const {
    using ConstantesAno::LimiteInstrucaoPorPessoa;
    auto& pagamentos = this->pagamentos();
    const Moeda dependentes = truncado(totalPagamentosInstrucao());
    const Moeda limiteDependentes = truncado(static_cast<long double>(m_instrucaoDependentes + m_instrucaoAlimentandos) *
                                             LimiteInstrucaoPorPessoa);
    const Moeda titular = truncado(pagamentos.totalPorCodigoNaoNegativo(id(), CodigoPagamento::InstrucaoTitular));
    return truncado(static_cast<long double>(std::min(dependentes, limiteDependentes)) +
                    std::min(titular, LimiteInstrucaoPorPessoa));
}

Moeda DeclaracaoCompleta::deducaoMedicas() const { return truncado(pagamentos().totalMedicasNaoNegativo(id())); }

Moeda DeclaracaoCompleta::deducaoPensao() const {
    return truncado(pagamentos().totalPorCodigoNaoNegativo(id(), CodigoPagamento::PensaoAlimenticia));
}

Moeda DeclaracaoCompleta::deducaoLivroCaixa() const {
    return truncado(cadastros().daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalLivroCaixa(id()));
}

Moeda DeclaracaoCompleta::deducaoPrevidenciaPrivada() const {
    return pagamentos().deducaoPrevidenciaPrivada(id(), totalRendimentosTributaveis());
}

Moeda DeclaracaoCompleta::totalDeducoes() const {
    long double total = 0;
    for (const Moeda deducao : {deducaoPrevidenciaOficial(), deducaoDependentes(), deducaoInstrucao(), deducaoMedicas(),
                                deducaoPensao(), deducaoLivroCaixa(), deducaoPrevidenciaPrivada()}) {
        total += deducao;
    }
    return truncado(total);
}

Moeda DeclaracaoCompleta::baseCalculo() const {
    const Moeda base = truncado(static_cast<long double>(totalRendimentosTributaveis()) - totalDeducoes());
    return base > 0 ? base : 0;
}

Moeda DeclaracaoCompleta::deducaoIncentivo() const {
    return pagamentos().deducaoIncentivo(id(), impostoTabela(baseCalculo()));
}

void DeclaracaoCompleta::verificarInstrucao(ListaPendencias& lista) const {
    auto& dependentes = cadastros().daFicha<FichaDependentes, CadastroDependentes>();
    FichaDependentes::verificarInstrucao(totalPagamentosInstrucao(), m_instrucaoDependentes, m_instrucaoAlimentandos,
                                         dependentes.quantidadeDependentes(id()), lista);
}

void DeclaracaoCompleta::verificarPropria(EtapaPropria etapa, ListaPendencias& lista) {
    const CadastrosDeclaracao& fichas = cadastros();
    switch (etapa) {
    case EtapaPropria::LimiteLivroCaixa: {
        auto& rendPF = fichas.daFicha<FichaRendPF, CadastroRendimentosPFExterior>();
        Verificacao::executar(lista, 1, FichaRendPF::Campo::LivroCaixa, FichaRendPF::Nome, [&] {
            FichaRendPF::validarLimiteLivroCaixa(
                rendPF.totalLivroCaixa(id()), fichas.rendPJ->totalRendimentos(id(), TipoRendPJ::Titular),
                rendPF.totalRendPF(id()), rendPF.totalRendExterior(id()));
        });
        return;
    }
    case EtapaPropria::InstrucaoDependentes:
        verificarInstrucao(lista);
        return;
    case EtapaPropria::ImpostoPago:
        break;
    default:
        Declaracao::verificarPropria(etapa, lista);
        return;
    }
    Verificacao::executar(lista, 0, FichaImpostoPago::Campo::ImpostoPagoExterior, FichaImpostoPago::Nome,
                          [&] { validarImpostoPagoExterior(m_impostoPagoExterior); });
    Verificacao::executar(lista, 0, FichaImpostoPago::Campo::ImpostoComplementar, FichaImpostoPago::Nome,
                          [&] { validarImpostoComplementar(m_impostoComplementar); });
}
