/*
 * Implements the field checks of the rural entities and the checks of one item of each ficha. Each
 * verificarItem hands its checks, in order, to Verificacao::executar together with the issue list,
 * the item number, the field key and the ficha name, which nome(exterior) qualifies with the
 * section where the ficha has two. Table lookups go through ConsultaTabelas::atual(), and
 * ValidacaoCampo::reclassificar turns a failed lookup (ElementoTabelaInvalidoException) into an
 * EErroZorb carrying the caller's own message. Amounts of the income and expense rows are
 * truncated to cents before they are checked; asset and debt amounts are checked as given.
 */
#include "model/rural/FichasAR.h"

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"

namespace {

// A value truncated to cents and checked as money that must not be negative (an error with the
// check's message), or that may be negative.
void valorNaoNegativo(Moeda valor) { ValidacaoCampo::validarValorNaoNegativo(TClasseStr::truncarDuasCasas(valor)); }
// The signed variant, used only for the result in dollars abroad, where a loss is negative. It is
// truncated to cents before the check, like its non-negative counterpart.
void valorComSinal(Moeda valor) { ValidacaoCampo::validarValor(TClasseStr::truncarDuasCasas(valor)); }

// The country of a rural row as the tables write it: the number left-padded to three digits.
void checarPais(int pais, const QString& texto) {
    // A negative code is written unpadded because rightJustified would put the zeros before the
    // sign ("-1" would become "0-1"). Otherwise 5 becomes "005" and 105 stays "105"; 1234 keeps
    // all four digits, since rightJustified only pads and never cuts.
    const QString codigo = pais < 0 ? QString::number(pais) : QString::number(pais).rightJustified(3, u'0');
    // The two callers share this lookup but pass different messages, so assets and income rows
    // abroad report an unknown country in their own wording.
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        texto, [&] { ConsultaTabelas::atual().checarCodigo(TabelaCodigo::Paises, codigo); });
}

} // namespace

// ---- Entity checks ----

void BemAR::validarCodigo(const QString& codigo) {
    // A code missing from the TipoBensAR table is reported with FichaBensAR::CodigoInvalido.
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(FichaBensAR::CodigoInvalido, [&] {
        ConsultaTabelas::atual().checarCodigo(TabelaCodigo::TipoBensAR, codigo);
    });
}

void BemAR::validarDiscriminacao(const QString& texto) {
    // Trimming first means a text of blanks only counts as empty.
    if (texto.trimmed().isEmpty()) {
        throw EErroZorb(QStringLiteral("Preencha o campo de discriminação com descrição, data e valor de aquisição e "
                                       "de venda, quando for o caso."));
    }
}

void BemAR::validarPaisBem(int pais) { checarPais(pais, QStringLiteral("Código de país inválido")); }

// Same rule as the asset text: blanks alone fail.
void DividaAR::validarDiscriminacao(const QString& texto) {
    if (texto.trimmed().isEmpty()) {
        throw EErroZorb(QStringLiteral(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida."));
    }
}

void ReceitaDespesaAR::validarMes(int mes) {
    // Months 0 to 12 pass; 13 or -1 fail.
    if (mes > 12 || mes < 0) {
        throw EErroZorb(QStringLiteral("Mês inválido"));
    }
}

Moeda ReceitaDespesaExteriorAR::resultado() const {
    // The receipt is widened to long double before the subtraction, so the difference is taken in
    // extended precision and only then converted back to Moeda.
    return static_cast<Moeda>(static_cast<long double>(m_receita) - m_despesa);
}

void ReceitaDespesaExteriorAR::validarPais(int pais) { checarPais(pais, QStringLiteral("Código inválido de país")); }

// ---- Ficha checks ----

void FichaIdentificacaoAR::verificarItem(const IdentificacaoAR& imovel, int numero, ListaPendencias& lista,
                                         bool exterior) {
    // The ficha name is resolved once per item rather than once per check.
    const QString ficha = nome(exterior);
    // Binds the list, the item number and the ficha name, so each check below supplies only its
    // field key and its test.
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, ficha, verificacao);
    };
    const QString& codigo = imovel.codigo();
    executar(Campo::Codigo, [&] { IdentificacaoAR::validarCodigo(codigo); });
    executar(Campo::Nome, [&] { IdentificacaoAR::validarNome(imovel.nomeImovel(), codigo); });
    executar(Campo::Localizacao, [&] { IdentificacaoAR::validarLocalizacao(imovel.localizacaoImovel(), codigo); });
    executar(Campo::Area, [&] { IdentificacaoAR::validarArea(imovel.area(), codigo); });
    executar(Campo::Participacao, [&] { IdentificacaoAR::validarParticipacao(imovel.participacao()); });
    executar(Campo::Condicao,
             [&] { IdentificacaoAR::validarCondicao(imovel.condicaoExploracao(), imovel.participacao()); });
    // The TVL number exists only for properties in Brazil.
    if (!exterior) {
        executar(Campo::NumeroTVL, [&] { IdentificacaoAR::validarNumeroTVL(imovel.numeroTVL()); });
    }
}

void FichaRebanhoAR::verificarItem(const RebanhoAR& rebanho, int numero, ListaPendencias& lista, bool exterior) {
    // The closing-stock check is filed under the EstoqueInicial field key.
    Verificacao::executar(lista, numero, Campo::EstoqueInicial, nome(exterior),
                          [&] { rebanho.validarEstoqueFinal(); });
}

void FichaBensAR::verificarItem(const BemAR& bem, int numero, ListaPendencias& lista, bool exterior) {
    const QString ficha = nome(exterior);
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, ficha, verificacao);
    };
    executar(Campo::Codigo, [&] { BemAR::validarCodigo(bem.codigo()); });
    // Only assets abroad carry a country.
    if (exterior) {
        executar(Campo::Pais, [&] { BemAR::validarPaisBem(bem.paisBem()); });
    }
    executar(Campo::Discriminacao, [&] { BemAR::validarDiscriminacao(bem.discriminacao()); });
    // Unlike the income rows, the value is checked without truncation.
    executar(Campo::Valor, [&] { ValidacaoCampo::validarValorNaoNegativo(bem.valorAnoAtual()); });
}

void FichaDividasAR::verificarItem(const DividaAR& divida, int numero, ListaPendencias& lista, bool exterior) {
    const QString ficha = nome(exterior);
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, ficha, verificacao);
    };
    // The exterior flag changes only the ficha name here; no country is checked for a debt.
    executar(Campo::Discriminacao, [&] { DividaAR::validarDiscriminacao(divida.discriminacao()); });
    executar(Campo::ContraidaAnoAnterior,
             [&] { ValidacaoCampo::validarValorNaoNegativo(divida.contraidaAnoAnterior()); });
    executar(Campo::ContraidaAnoAtual, [&] { ValidacaoCampo::validarValorNaoNegativo(divida.contraidaAnoAtual()); });
    executar(Campo::PagaAnoAtual, [&] { ValidacaoCampo::validarValorNaoNegativo(divida.pagaAnoAtual()); });
}

void FichaReceitasDespesasAR::verificarItem(const ReceitaDespesaAR& linha, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        // These fichas belong to one section each, so the plain Nome is used.
        Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Mes, [&] { ReceitaDespesaAR::validarMes(linha.mes()); });
    executar(Campo::Receitas, [&] { valorNaoNegativo(linha.receitaBrutaMensal()); });
    executar(Campo::Despesas, [&] { valorNaoNegativo(linha.despesaCusteioInvestimento()); });
}

void FichaReceitasDespesasExteriorAR::verificarItem(const ReceitaDespesaExteriorAR& linha, int numero,
                                                    ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Pais, [&] { ReceitaDespesaExteriorAR::validarPais(linha.codigoPais()); });
    executar(Campo::Receita, [&] { valorNaoNegativo(linha.receitaBrutaTotal()); });
    executar(Campo::Despesa, [&] { valorNaoNegativo(linha.despesaCusteioInvestimento()); });
    // The result in dollars may be negative, so only its form is checked, never its sign.
    executar(Campo::ResultadoDolar, [&] { valorComSinal(linha.resultadoDolar()); });
}
