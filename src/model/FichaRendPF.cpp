/*
 * Checks each month of income received from individuals and from abroad, and tests the livro caixa
 * limit. verificarItem reports every issue under the month's number. validarLimiteLivroCaixa
 * compares values rounded to cents. fichaPreenchida scans the stored months.
 */
#include "model/FichaRendPF.h"

#include "check/Verificacao.h"
#include "model/Ordenacao.h"
#include "model/ValidacaoCampo.h"

#include <cmath>

void FichaRendPF::verificarItem(const RendimentoPFExterior& mes, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    // The dependents value is checked twice: by its own rule here and by the non-negative check in
    // the loop. One bad value can therefore raise two issues under Dependentes.
    executar(Campo::Dependentes, [&] { RendimentoPFExterior::validarDeducaoDependentes(mes.deducaoDependentes()); });
    const std::pair<Moeda, const QString&> valores[] = {
        {mes.rendPF(), Campo::RendPF},
        {mes.rendExterior(), Campo::RendExterior},
        {mes.previdenciaOficial(), Campo::PrevidenciaOficial},
        {mes.deducaoDependentes(), Campo::Dependentes},
        {mes.pensaoAlimenticia(), Campo::Pensao},
        {mes.livroCaixa(), Campo::LivroCaixa},
        {mes.carneLeao(), Campo::CarneLeao},
    };
    for (const auto& [valor, campo] : valores) {
        executar(campo, [v = valor] { ValidacaoCampo::validarValorNaoNegativo(v); });
    }
}

void FichaRendPF::validarLimiteLivroCaixa(Moeda livroCaixa, Moeda rendPJTitular, Moeda rendPF, Moeda rendExterior) {
    // Each value is rounded to the nearest cent before the comparison. A livro caixa of 300.00
    // against incomes of 100, 100 and 100 passes; 300.01 fails.
    const auto centavos = [](long double valor) { return std::llround(valor * 100); };
    if (centavos(livroCaixa) > centavos(rendPJTitular) + centavos(rendPF) + centavos(rendExterior)) {
        throw EErroZorb(QStringLiteral(
            "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior"));
    }
}

bool CadastroRendimentosPFExterior::fichaPreenchida(const IdDeclaracao& id) {
    // Stops at the first filled month. An empty list gives false.
    for (const auto& mes : *recuperar(id, Ordenacao::Atual)) {
        if (mes->preenchido()) {
            return true;
        }
    }
    return false;
}
