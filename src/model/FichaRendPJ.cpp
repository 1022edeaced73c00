/*
 * Checks the statements of taxable income from legal entities and totals them per holder kind.
 * verificarItem takes one statement through checks that run in order; the result of the source
 * check decides whether the missing-name warning runs. CadastroRendPJ needs both the holder's and
 * the dependents' list registries at construction. It computes its four sums in one pass per call,
 * so each total* accessor repeats that pass. verificar runs the holder's list, then the
 * dependents' list, into the same lista.
 */
#include "model/FichaRendPJ.h"

#include "check/Verificacao.h"
#include "model/Ordenacao.h"
#include "model/ValidacaoCampo.h"

#include <functional>
#include <stdexcept>

void FichaRendPJComum::verificarItem(const RendPJ& rend, int numero, ListaPendencias& lista,
                                     const IdDeclaracao& id) {
    // The ficha name comes from the statement's own dependent flag, not from the template that
    // stored it.
    const QString& ficha = rend.ehDependente() ? NomeDependentes : NomeTitular;
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        // The result of Verificacao::executar is returned so that the source check below can use
        // it as its outcome.
        return Verificacao::executar(lista, numero, campo, ficha, verificacao);
    };
    if (rend.ehDependente()) {
        executar(Campo::CpfDependente, [&] { RendPJ::validarCpfBeneficiario(rend.cpfBeneficiario()); });
    }
    const bool nomeVazio = rend.nomeFontePagadora().isEmpty();
    const bool fonteValida = executar(Campo::CGCCPF, [&] {
        // Only EAvisoZorb is caught. When the name is also empty, the warning becomes one error
        // covering both faults; otherwise the original warning is rethrown unchanged.
        try {
            RendPJ::validarCGCCPF(rend.cgccpf());
        } catch (const EAvisoZorb&) {
            if (nomeVazio) {
                throw EErroZorb(QStringLiteral("Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido"));
            }
            throw;
        }
    });
    // The missing-name warning is raised only when the CNPJ/CPF passed. When that check failed
    // with an empty name, the error above already covers the name.
    if (fonteValida && nomeVazio) {
        executar(Campo::NomeFontePagadora,
                 [] { throw EAvisoZorb(QStringLiteral("Nome da Fonte Pagadora ausente")); });
    }
    // A complete declaration looks at four values, a simplified one only at income and withheld
    // tax. In a simplified declaration, a statement holding only a 13th salary or only social
    // security therefore counts as having no values.
    const bool semValores = id.completa()
                                ? rend.redimentoPJ() == 0 && rend.previdenciaOficial() == 0 &&
                                      rend.impostoRetidoFonte() == 0 && rend.decimoTerceiro() == 0
                                : rend.redimentoPJ() == 0 && rend.impostoRetidoFonte() == 0;
    if (semValores) {
        executar(Campo::Rendimento, [] {
            throw EAvisoZorb(QStringLiteral("Faltam valores na ficha Rend. Tributáveis recebidos de PJ"));
        });
    }
    const std::pair<Moeda, const QString&> valores[] = {
        {rend.redimentoPJ(), Campo::Rendimento},
        {rend.impostoRetidoFonte(), Campo::ImpostoRetido},
        {rend.decimoTerceiro(), Campo::DecimoTerceiro},
        {rend.previdenciaOficial(), Campo::PrevidenciaOficial},
    };
    // The non-negative checks still run after a missing-values warning; zero values pass them.
    for (const auto& [valor, campo] : valores) {
        executar(campo, [v = valor] { ValidacaoCampo::validarValorNaoNegativo(v); });
    }
}

CadastroRendPJ::CadastroRendPJ(std::shared_ptr<CadastroLista<FichaRendPJTitular>> titular,
                               std::shared_ptr<CadastroLista<FichaRendPJDependentes>> dependentes)
    : m_titular(std::move(titular)), m_dependentes(std::move(dependentes)) {
    // Both registries are dereferenced everywhere below without a test, so a null pointer is
    // rejected here.
    if (!m_titular || !m_dependentes) {
        throw std::invalid_argument("CadastroRendPJ: registry missing");
    }
}

CadastroRendPJ::Totais CadastroRendPJ::totais(const IdDeclaracao& id, TipoRendPJ tipo) const {
    long double rendimentos = 0;
    long double retido = 0;
    long double previdencia = 0;
    long double decimo = 0;
    // This generic lambda accepts either list's collection type. It adds in long double and
    // converts back only at the end.
    const auto acumular = [&](const auto& colecao) {
        for (const auto& rend : *colecao) {
            rendimentos += rend->redimentoPJ();
            retido += rend->impostoRetidoFonte();
            previdencia += rend->previdenciaOficial();
            decimo += rend->decimoTerceiro();
        }
    };
    if (tipo == TipoRendPJ::Titular) {
        acumular(m_titular->recuperar(id, Ordenacao::Atual));
    } else {
        acumular(m_dependentes->recuperar(id, Ordenacao::Atual));
    }
    // The official social security and the 13th salary count only in a complete declaration.
    const bool completa = id.completa();
    // A simplified declaration returns 0 for social security and the 13th salary even when they
    // were typed.
    return {static_cast<Moeda>(rendimentos), static_cast<Moeda>(retido),
            completa ? static_cast<Moeda>(previdencia) : 0, completa ? static_cast<Moeda>(decimo) : 0};
}

Moeda CadastroRendPJ::totalRendimentos(const IdDeclaracao& id, TipoRendPJ tipo) const {
    return totais(id, tipo).rendimentos;
}

Moeda CadastroRendPJ::totalImpostoRetido(const IdDeclaracao& id, TipoRendPJ tipo) const {
    return totais(id, tipo).impostoRetido;
}

Moeda CadastroRendPJ::totalPrevidenciaOficial(const IdDeclaracao& id, TipoRendPJ tipo) const {
    return totais(id, tipo).previdenciaOficial;
}

Moeda CadastroRendPJ::totalDecimoTerceiro(const IdDeclaracao& id, TipoRendPJ tipo) const {
    return totais(id, tipo).decimoTerceiro;
}

QString CadastroRendPJ::principalFontePagadora(const IdDeclaracao& id) const {
    // The statements have no code, so their view is always in file order.
    const auto colecao = m_titular->recuperar(id, Ordenacao::Atual);
    // A holder with no statements gets a single blank, not an empty string.
    if (colecao->vazia()) {
        return QStringLiteral(" ");
    }
    // The loop starts from the first statement and replaces it only on a strictly larger income,
    // so ties keep the earlier one. Incomes 500, 800 and 800 pick the second statement.
    std::shared_ptr<RendPJ> candidato = colecao->primeiro();
    for (const auto& rend : *colecao) {
        if (rend->redimentoPJ() > candidato->redimentoPJ()) {
            candidato = rend;
        }
    }
    return candidato->cgccpf();
}

void CadastroRendPJ::verificar(const IdDeclaracao& id, ListaPendencias& lista) const {
    m_titular->verificar(id, lista);
    m_dependentes->verificar(id, lista);
}
