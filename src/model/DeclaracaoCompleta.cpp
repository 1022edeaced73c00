#include "model/DeclaracaoCompleta.h"

#include "check/Verificacao.h"
#include "util/Validador.h"

namespace {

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
