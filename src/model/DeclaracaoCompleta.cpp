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

TotaisPagamentos DeclaracaoCompleta::totaisPagamentos() const {
    return guardado(m_totaisPagamentos, [this] { return pagamentos().totais(id()); });
}

Moeda DeclaracaoCompleta::totalPagamentosInstrucao() const {
    return totaisPagamentos().porCodigoNaoNegativo(CodigoPagamento::InstrucaoDependentes);
}

Moeda DeclaracaoCompleta::rendimentosPF() const {
    return linha(Linha::RendimentosPF, [this] {
        return truncado(cadastros().daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalRendPF(id()));
    });
}

Moeda DeclaracaoCompleta::rendimentosExterior() const {
    return linha(Linha::RendimentosExterior, [this] {
        return truncado(cadastros().daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalRendExterior(id()));
    });
}

Moeda DeclaracaoCompleta::totalRendimentosTributaveis() const {
    return linha(Linha::RendimentosTributaveis, [this] {
        long double total = rendimentosPJ(TipoRendPJ::Titular);
        total += rendimentosPJ(TipoRendPJ::Dependentes);
        total += rendimentosPF();
        total += rendimentosExterior();
        total += resultadoAtividadeRuralTributavel();
        return truncado(total);
    });
}

Moeda DeclaracaoCompleta::deducaoPrevidenciaOficial() const {
    return linha(Linha::PrevidenciaOficial, [this] {
        long double total = totaisPJ(TipoRendPJ::Titular).previdenciaOficial;
        total += totaisPJ(TipoRendPJ::Dependentes).previdenciaOficial;
        total += cadastros().daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalPrevidenciaOficial(id());
        return truncado(total);
    });
}

Moeda DeclaracaoCompleta::deducaoDependentes() const {
    return linha(Linha::Dependentes, [this] {
        return truncado(cadastros().daFicha<FichaDependentes, CadastroDependentes>().deducaoDependentes(id()));
    });
}

Moeda DeclaracaoCompleta::deducaoInstrucao() const {
    return linha(Linha::Instrucao, [this] {
        using ConstantesAno::LimiteInstrucaoPorPessoa;
        const Moeda dependentes = truncado(totalPagamentosInstrucao());
        const Moeda limiteDependentes = truncado(static_cast<long double>(m_instrucaoDependentes + m_instrucaoAlimentandos) *
                                                 LimiteInstrucaoPorPessoa);
        const Moeda titular = truncado(totaisPagamentos().porCodigoNaoNegativo(CodigoPagamento::InstrucaoTitular));
        return truncado(static_cast<long double>(std::min(dependentes, limiteDependentes)) +
                        std::min(titular, LimiteInstrucaoPorPessoa));
    });
}

Moeda DeclaracaoCompleta::deducaoMedicas() const {
    return linha(Linha::Medicas, [this] { return truncado(totaisPagamentos().medicasNaoNegativo()); });
}

Moeda DeclaracaoCompleta::deducaoPensao() const {
    return linha(Linha::Pensao, [this] {
        return truncado(totaisPagamentos().porCodigoNaoNegativo(CodigoPagamento::PensaoAlimenticia));
    });
}

Moeda DeclaracaoCompleta::deducaoLivroCaixa() const {
    return linha(Linha::LivroCaixa, [this] {
        return truncado(cadastros().daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalLivroCaixa(id()));
    });
}

Moeda DeclaracaoCompleta::deducaoPrevidenciaPrivada() const {
    return linha(Linha::PrevidenciaPrivada, [this] {
        return CadastroPagamentos::deducaoPrevidenciaPrivada(totaisPagamentos(), totalRendimentosTributaveis());
    });
}

Moeda DeclaracaoCompleta::totalDeducoes() const {
    return linha(Linha::TotalDeducoes, [this] {
        long double total = 0;
        for (const Moeda deducao : {deducaoPrevidenciaOficial(), deducaoDependentes(), deducaoInstrucao(), deducaoMedicas(),
                                    deducaoPensao(), deducaoLivroCaixa(), deducaoPrevidenciaPrivada()}) {
            total += deducao;
        }
        return truncado(total);
    });
}

Moeda DeclaracaoCompleta::deducaoIncentivo() const {
    return linha(Linha::Incentivo, [this] {
        return CadastroPagamentos::deducaoIncentivo(totaisPagamentos(), impostoTabela(baseCalculo()));
    });
}

Moeda DeclaracaoCompleta::impostoDevido() const {
    return linha(Linha::ImpostoDevido, [this] {
        return truncado(static_cast<long double>(impostoTabela(baseCalculo())) - deducaoIncentivo());
    });
}

Moeda DeclaracaoCompleta::impostoSemExterior() const {
    return linha(Linha::ImpostoSemExterior, [this] {
        const Moeda rendimentos =
            truncado(static_cast<long double>(totalRendimentosTributaveis()) - rendimentosExterior());
        const Moeda previdenciaPrivada = truncado(ConstantesAno::limitado(
            deducaoPrevidenciaPrivada(), CadastroPagamentos::limitePrevidenciaPrivada(rendimentos)));
        long double deducoes = 0;
        for (const Moeda deducao : {deducaoPrevidenciaOficial(), deducaoDependentes(), deducaoInstrucao(), deducaoMedicas(),
                                    deducaoPensao(), deducaoLivroCaixa(), previdenciaPrivada}) {
            deducoes += deducao;
        }
        const Moeda base = truncado(static_cast<long double>(rendimentos) - truncado(deducoes));
        const Moeda tabela = impostoTabela(base);
        return truncado(static_cast<long double>(tabela) - CadastroPagamentos::deducaoIncentivo(totaisPagamentos(), tabela));
    });
}

Moeda DeclaracaoCompleta::limiteImpostoExterior() const {
    const Moeda limite = truncado(static_cast<long double>(impostoDevido()) - impostoSemExterior());
    return limite > 0 ? limite : 0;
}

Moeda DeclaracaoCompleta::impostoPagoExteriorAceito() const {
    return linha(Linha::ImpostoPagoExteriorAceito, [this] {
        const Moeda pago = truncado(m_impostoPagoExterior);
        const Moeda limite = limiteImpostoExterior();
        return pago > limite ? limite : pago;
    });
}

Moeda DeclaracaoCompleta::carneLeao() const {
    return linha(Linha::CarneLeao, [this] {
        return truncado(cadastros().daFicha<FichaRendPF, CadastroRendimentosPFExterior>().totalCarneLeao(id()));
    });
}

Moeda DeclaracaoCompleta::impostoPago() const {
    return linha(Linha::ImpostoPago, [this] {
        long double total = impostoRetidoPJ(TipoRendPJ::Titular);
        total += impostoRetidoPJ(TipoRendPJ::Dependentes);
        total += impostoPagoExteriorAceito();
        total += m_impostoComplementar;
        total += carneLeao();
        return truncado(total);
    });
}

Moeda DeclaracaoCompleta::totalRendimentosIsentos() const {
    return linha(Linha::Isentos, [this] {
        return truncado(cadastros().daFicha<FichaRendIsentos, CadastroRendIsentosNaoTributaveis>().total(id()));
    });
}

Moeda DeclaracaoCompleta::totalTributacaoExclusiva() const {
    return linha(Linha::Exclusivos, [this] {
        return truncado(cadastros().daFicha<FichaRendTribExclusiva, CadastroRendTribExclusiva>().total(id()));
    });
}

ComparacaoModelos DeclaracaoCompleta::compararModelos() const {
    using namespace ConstantesAno;
    const CalculoUnico calculo(*this);
    ComparacaoModelos comparacao;
    comparacao.completa = {impostoARestituir(), impostoAPagar()};

    auto& rural = *cadastros().resultadoAR;
    const IdDeclaracao& ident = id();
    long double prejuizo = static_cast<long double>(rural.brasil().prejuizoExercicioAnterior(ident)) +
                           rural.exterior().prejuizoExercicioAnterior(ident);
    const long double arbitrado =
        static_cast<long double>(rural.brasil().arbitramento(ident)) + rural.exterior().arbitramento(ident);
    const long double aposCompensacao = static_cast<long double>(rural.brasil().resultadoAposCompensacao(ident)) +
                                        rural.exterior().resultadoAposCompensacao(ident);
    if (arbitrado < aposCompensacao) {
        prejuizo = 0;
    }

    const long double rendimentos = static_cast<long double>(totalRendimentosTributaveis()) + prejuizo;
    const Moeda base = rendimentos * FracaoDescontoSimplificado > LimiteDescontoSimplificado
                           ? truncado(rendimentos - LimiteDescontoSimplificado)
                           : truncado(rendimentos * (1 - FracaoDescontoSimplificado));
    const Moeda pagoSimplificada = truncado(static_cast<long double>(impostoPago()) - impostoPagoExteriorAceito());
    const Moeda saldoSimplificada = truncado(static_cast<long double>(impostoTabela(base)) - pagoSimplificada);
    if (saldoSimplificada > 0) {
        comparacao.simplificada.pagar = saldoSimplificada;
    } else {
        comparacao.simplificada.restituir = saldoSimplificada < 0 ? -saldoSimplificada : 0;
    }
    comparacao.simplificadaMaisFavoravel = comparacao.simplificada.liquido() > comparacao.completa.liquido();
    return comparacao;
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
