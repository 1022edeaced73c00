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

void DeclaracaoCompleta::verificarModelo(ListaPendencias& lista) {
    // Income from individuals and abroad (month by month), exempt income and exclusively-taxed
    // income: checked here, in that order, once those fichas join the declaration.

    Verificacao::executar(lista, 0, QStringLiteral("02. Imposto Pago no Exterior"), FichaImpostoPago,
                          [&] { validarImpostoPagoExterior(m_impostoPagoExterior); });
    Verificacao::executar(lista, 0, QStringLiteral("01. Imposto Complementar"), FichaImpostoPago,
                          [&] { validarImpostoComplementar(m_impostoComplementar); });

    // Then, once their fichas join the declaration: the professional-expenses limit, the dependents,
    // the education-count warning and the dependents-count error, and the payments and donations.
}
