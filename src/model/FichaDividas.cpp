/*
 * Checks one debt in order, as issues of its item number: the code, the description, and then its
 * values through the generic ItemPatrimonio::verificarValores, which is given this ficha and the
 * debt's own text for a missing value.
 */
#include "model/FichaDividas.h"

#include "check/Verificacao.h"

#include "model/ValidacaoCampo.h"

void FichaDividas::verificarItem(const Divida& divida, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Codigo, [&] { Divida::validarCodigoDivida(divida.codigo()); });

    executar(Campo::Discriminacao, [&] {
        // The ficha check reports its own text, not the hint the form shows.
        ValidacaoCampo::reclassificar<EErroZorb, EErroZorb>(
            QStringLiteral("Discriminação da dívida não pode ser omitida"),
            [&] { Divida::validarDiscriminacaoDivida(divida.discriminacao()); });
    });

    ItemPatrimonio::verificarValores<FichaDividas>(divida, numero,
                                                   QStringLiteral("Valor da dívida não informado "), lista);
}
