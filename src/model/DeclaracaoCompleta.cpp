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

void DeclaracaoCompleta::verificarPropria(EtapaPropria etapa, ListaPendencias& lista) {
    if (etapa != EtapaPropria::ImpostoPago) {
        Declaracao::verificarPropria(etapa, lista);
        return;
    }
    Verificacao::executar(lista, 0, FichaImpostoPago::Campo::ImpostoPagoExterior, FichaImpostoPago::Nome,
                          [&] { validarImpostoPagoExterior(m_impostoPagoExterior); });
    Verificacao::executar(lista, 0, FichaImpostoPago::Campo::ImpostoComplementar, FichaImpostoPago::Nome,
                          [&] { validarImpostoComplementar(m_impostoComplementar); });
}
