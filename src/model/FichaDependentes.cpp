/*
 * Validates a dependent's fields, checks each dependent and the declaration's education counts,
 * and counts and deducts the dependents a registry holds. The field validators wrap the Validador
 * and table checks in ValidacaoCampo::reclassificar. verificarItem runs them as issues of the
 * dependent's item number, and verificarInstrucao runs its two checks as item 0.
 */
#include "model/FichaDependentes.h"

#include "check/Verificacao.h"
#include "model/ConstantesAno.h"
#include "model/Ordenacao.h"
#include "model/ValidacaoCampo.h"
#include "util/Validador.h"

#include <algorithm>

void Dependente::validarCodigo(const QString& codigo) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(FichaDependentes::CodigoInvalido, [&] {
        // A blank code is thrown as the same exception type the table lookup uses, so blank and
        // unknown codes both pass through this reclassificar call with the CodigoInvalido text.
        if (codigo.trimmed().isEmpty()) {
            throw ElementoTabelaInvalidoException(QString());
        }
        ConsultaTabelas::atual().checarCodigo(TabelaCodigo::Dependencias, codigo);
    });
}

void Dependente::validarNome(const QString& nome) {
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarNome(nome); });
}

void Dependente::validarDataNascimento(const QString& texto) {
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarData(texto); });
}

void FichaDependentes::verificarItem(const Dependente& dependente, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Codigo, [&] { Dependente::validarCodigo(dependente.codigo()); });
    executar(Campo::NomeDependente, [&] {
        // isEmpty() is not trimmed, so a name of only spaces skips this message and goes on to
        // validarNome.
        if (dependente.nome().isEmpty()) {
            throw EErroZorb(QStringLiteral("Falta nome do dependente"));
        }
        Dependente::validarNome(dependente.nome());
    });
    executar(Campo::DataNascimento, [&] {
        // A set date is formatted as text so the text date validator can check it. A missing date
        // is an error only when the name or the code is filled, so an entirely blank row passes.
        if (dependente.dataNascimento() != DataNula()) {
            Dependente::validarDataNascimento(dependente.dataNascimento().toString(QStringLiteral("dd/MM/yyyy")));
        } else if (!dependente.nome().isEmpty() || !dependente.codigo().isEmpty()) {
            throw EErroZorb(QStringLiteral("Data deve ser informada"));
        }
    });
}

void FichaDependentes::verificarInstrucao(Moeda pagamentosInstrucao, int instrucaoDependentes,
                                          int instrucaoAlimentandos, int quantidadeDependentes,
                                          ListaPendencias& lista) {
    const QString& campo = Campo::QuantidadeInstrucao;
    Verificacao::executar(lista, 0, campo, Nome, [&] {
        // For example, education payments of 1000 with both counts at 0 give this warning.
        if (pagamentosInstrucao > 0 && instrucaoDependentes + instrucaoAlimentandos == 0) {
            throw EAvisoZorb(QStringLiteral("Ausência de quant. dep./alim. com despesas com instr. e ítens da ficha "
                                            "Pagamentos preenchidos com código 02"));
        }
    });
    // This is a separate executar call from the warning, so both can be listed. For example, 3
    // dependents with education expenses against 2 listed is an error. The count of alimony
    // beneficiaries is not compared here.
    Verificacao::executar(lista, 0, campo, Nome, [&] {
        if (quantidadeDependentes < instrucaoDependentes) {
            throw EErroZorb(QStringLiteral(
                "Quantidade de dependentes com despesas de instrução maior que a quantidade relacionada"));
        }
    });
}

void FichaDependentes::validarQuantidadeInstrucao(int quantidade) {
    // Both ends are allowed: 0 and MaximoQuantidadeInstrucao pass.
    if (quantidade < 0 || quantidade > ConstantesAno::MaximoQuantidadeInstrucao) {
        throw EErroZorb(QStringLiteral("Quantidade inválida. Informe um número de 0 a %1.")
                            .arg(ConstantesAno::MaximoQuantidadeInstrucao));
    }
}

int CadastroDependentes::quantidadeDependentes(const IdDeclaracao& id) {
    const auto colecao = recuperar(id, Ordenacao::Atual);
    // Records for which vazio() is true are left out of the count.
    return static_cast<int>(
        std::ranges::count_if(*colecao, [](const auto& dependente) { return !dependente->vazio(); }));
}

Moeda CadastroDependentes::deducaoDependentes(const IdDeclaracao& id) {
    // For example, 2 non-blank dependents give twice DeducaoAnualDependente.
    return static_cast<Moeda>(quantidadeDependentes(id) * ConstantesAno::DeducaoAnualDependente);
}
