/*
 * Draws the plain DARF page from a DadosDarf, taking fields from the data object and DadosDarf's
 * fixed constants. The same set of fields is drawn twice, with a cut line between the two copies.
 * Switching the painter to millimetres comes first and is the only step that can fail.
 */
#include "reports/DarfSimples.h"

#include "reports/DesenhoMm.h"
#include "reports/FormularioDarf.h"

#include <QPainter>

bool DarfSimples::desenhar(QPainter& pintor, const DadosDarf& dados) {
    if (!DesenhoMm::usarMilimetros(pintor)) {
        return false;
    }
    CamposFormularioDarf campos;
    campos.nomeLinha1 = dados.nomeLinha1();
    campos.nomeLinha2 = dados.nomeLinha2();
    campos.telefone = dados.telefone();
    campos.textoQuota = dados.textoQuota();
    campos.periodoApuracao = DadosDarf::PeriodoApuracao.toString();
    campos.cpf = dados.cpf();
    campos.codigoReceita = DadosDarf::CodigoReceita.toString();
    campos.numeroReferencia = DadosDarf::NumeroReferencia.toString();
    campos.vencimento = dados.vencimentoTexto();
    campos.valorPrincipal = dados.valor();
    // Fine, interest and total are left to be filled by hand: later quotas pay interest.

    FormularioDarf::desenharVia(pintor, QPointF(FormularioDarf::MargemEsquerdaMm, TopoPrimeiraViaMm), campos);
    // Both copies get the same campos, so they print identically.
    FormularioDarf::desenharLinhaCorte(pintor, LinhaCorteMm);
    FormularioDarf::desenharVia(pintor, QPointF(FormularioDarf::MargemEsquerdaMm, TopoSegundaViaMm), campos);
    return true;
}
