/*
 * Checks the imposto-pago record's values as item 0 of this ficha. Each value is truncated to two
 * decimals and must not be negative. The four totals share the Totais key and the two 13th-salary
 * values share the DecimoTerceiro key. After these, the dependents' exclusive and exempt income
 * lists are checked, each under its own key.
 */
#include "model/FichaRendImpostoPago.h"

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"

void FichaRendImpostoPago::verificar(const RendImpostoPago& rend, ListaPendencias& lista) {
    const auto naoNegativo = [&](Moeda valor, const QString& campo) {
        Verificacao::executar(lista, 0, campo, Nome, [&] {
            ValidacaoCampo::validarValorNaoNegativo(TClasseStr::truncarDuasCasas(valor));
        });
    };
    // Each value runs in its own check, so more than one issue can be listed under the same Totais
    // key.
    for (const Moeda valor : {rend.rendTribPFImpPago(), rend.impComplementarPFImpPago(),
                              rend.rendTribIsenNTribPFImpPago(), rend.rendTribExclPFImpPago()}) {
        naoNegativo(valor, Campo::Totais);
    }
    naoNegativo(rend.rendTribExcl13Dependentes(), Campo::DecimoTerceiro);
    naoNegativo(rend.rendTribExcl13Titular(), Campo::DecimoTerceiro);
    verificarRendimentosDependentes(rend.exclusivosDependente(), Campo::ExclusivosDependente, Nome, lista);
    verificarRendimentosDependentes(rend.isentosDependente(), Campo::IsentosDependente, Nome, lista);
}
