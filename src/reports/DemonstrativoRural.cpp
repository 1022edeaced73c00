// The rural-activity statement of one section, Brazil or abroad: the properties, the income and
// expenses (month by month in Brazil, country by country abroad), the result, the herd, the assets
// and the debts, one section after another.

#include "fachada/FachadaZORB.h"
#include "model/ConstantesAno.h"
#include "model/Ordenacao.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/FichasAR.h"
#include "reports/DadosImpressao.h"
#include "reports/DemonstrativosInternos.h"
#include "reports/MontagemRelatorio.h"
#include "reports/TextosImpressos.h"
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabela.h"
#include "tables/IIteratorTabela.h"


using namespace Qt::StringLiterals;

namespace Demonstrativos::Internos {

namespace {

using TextosImpressos::decimal;
using TextosImpressos::valor;

// Amounts and counts are right-aligned and codes centred in the tables below.
constexpr Qt::Alignment Direita = Qt::AlignRight;
constexpr Qt::Alignment Centro = Qt::AlignHCenter;

// The name of the country of that number in the countries table; empty for none (0) or a code not in
// the table.
QString nomePais(FachadaZORB& fachada, int pais) {
    // Country number 0 means "no country", so the table is not consulted at all. Any other number
    // is first turned into the table's code by CadastroTabelas::codigoPais. The lookup then runs
    // under TextosImpressos::lido with the label "tabela de países", so a failing lookup is
    // handled by that helper.
    if (pais == 0) {
        return {};
    }
    return TextosImpressos::lido(
        [&] { return fachada.elementoDaTabela(TabelaCodigo::Paises, CadastroTabelas::codigoPais(pais)).descricao(); },
        u"tabela de países"_s);
}

// A country number as printed: its code in the table, nothing when not given.
QString codigoPais(int pais) {
    // This uses the same 0-means-none rule as nomePais, so the code and name columns of a country
    // stay blank together.
    return pais == 0 ? QString() : CadastroTabelas::codigoPais(pais);
}

// ---- DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO ----

void imoveis(MontagemRelatorio& m, const DadosImpressao& d, bool exterior) {
    const auto lista = lidoOu(
        [&] { return d.fachada.identificacaoAR().secao(exterior).recuperar(d.id, Ordenacao::Atual); },
        u"imóveis rurais"_s);
    m.titulo(u"DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO"_s);
    QList<Coluna> colunas = {{u"CÓDIGO"_s, 1.0, Centro},
                             {u"PARTICIPAÇÃO(%)"_s, 1.6, Direita},
                             {u"COND. EXPLORAÇÃO"_s, 1.9, Centro},
                             {u"NOME E LOCALIZAÇÃO DO IMÓVEL"_s, 5.5},
                             {u"ÁREA (ha)"_s, 1.4, Direita}};
    if (!exterior) {
        colunas.append({u"Nº na T.V.L."_s, 1.5, Centro});
    }
    m.tabela(colunas);
    if (lista) {
        for (const auto& imovel : *lista) {
            QStringList nomeLocal;
            // Name and location share one cell, one per line. Each part is trimmed and blank parts
            // are dropped, so a property with only a location prints just that, with no empty
            // first line.
            for (const QString& parte : {imovel->nomeImovel(), imovel->localizacaoImovel()}) {
                if (!parte.trimmed().isEmpty()) {
                    nomeLocal << parte.trimmed();
                }
            }
            QStringList celulas = {imovel->codigo(), decimal(imovel->participacao()),
                                   imovel->condicaoExploracao(), nomeLocal.join(u'\n'),
                                   decimal(imovel->area())};
            if (!exterior) {
                celulas << imovel->numeroTVL();
            }
            m.linha(celulas);
        }
    }
    m.fimSecao();
}

// ---- RECEITAS E DESPESAS ----

void receitasDespesasBrasil(MontagemRelatorio& m, const DadosImpressao& d) {
    // The Brazil section is never skipped for lack of data: it always prints its table with one
    // row per month.
    CadastroReceitasDespesasAR& receitas = d.fachada.receitasDespesasAR();
    m.titulo(u"RECEITAS E DESPESAS"_s, true);
    m.tabela({{u"MÊS"_s, 1.0},
              {u"RECEITA BRUTA MENSAL "_s, 1.0, Direita},
              {u"DESPESAS DE CUSTEIO/INVESTIMENTO"_s, 1.0, Direita}});
    // A month whose read fails still gets its row, with the values of a ReceitaDespesaAR built
    // from the month number alone, so the table always has MesesAno rows.
    for (int mes = 1; mes <= ConstantesAno::MesesAno; ++mes) {
        const auto linha =
            lidoOu([&] { return receitas.linha(d.id, mes); }, u"receitas e despesas do mês"_s);
        const ReceitaDespesaAR vazia(mes);
        // `r` refers either to the value read or to the local `vazia`. Both live until the end of
        // this iteration, so the reference stays valid while the row is written.
        const ReceitaDespesaAR& r = linha ? *linha : vazia;
        m.linha({nomeMes(mes), valor(r.receitaBrutaMensal()), valor(r.despesaCusteioInvestimento())});
    }
    // The totals are read from the register, not summed from the rows printed above. Each total is
    // read in its own valorLido call, so a failing read leaves out only that cell.
    m.total({u"TOTAL"_s, valorLido([&] { return receitas.totalReceitas(d.id); }, u"total das receitas"_s),
             valorLido([&] { return receitas.totalDespesas(d.id); }, u"total das despesas"_s)});
    m.fimSecao();
}

void receitasDespesasExterior(MontagemRelatorio& m, const DadosImpressao& d) {
    CadastroReceitasDespesasExteriorAR& receitas = d.fachada.receitasDespesasExteriorAR();
    const auto lista = lidoOu([&] { return receitas.recuperar(d.id, Ordenacao::Atual); },
                                  u"receitas e despesas por país"_s);
    // The amounts of each country are in its own currency.
    m.titulo(u"RECEITAS E DESPESAS"_s);
    // A failed read and an empty list are treated alike. Either one prints the upper-case
    // no-information text and ends the section with no table.
    if (!lista || lista->vazia()) {
        m.semInformacoes(TextosImpressos::SemInformacoesMaiusculas);
        m.fimSecao();
        return;
    }
    m.tabela({{u"CÓDIGO\nDO PAÍS"_s, 0.9, Centro},
              {u"NOME DO PAÍS"_s, 2.2},
              {u"RECEITA BRUTA\nANUAL\nMOEDA ORIGINAL"_s, 1.5, Direita},
              {u"DESPESAS DE \nCUSTEIO/INVESTIM.\nMOEDA ORIGINAL"_s, 1.5, Direita},
              {u"RESULTADO I\nMOEDA ORIGINAL"_s, 1.5, Direita},
              {u"RESULTADO I\nUS$"_s, 1.5, Direita}});
    for (const auto& pais : *lista) {
        m.linha({codigoPais(pais->codigoPais()), nomePais(d.fachada, pais->codigoPais()),
                 valor(pais->receitaBrutaTotal()), valor(pais->despesaCusteioInvestimento()),
                 valor(pais->resultado()), valor(pais->resultadoDolar())});
    }
    const QString receita = u"total das receitas no exterior"_s;
    const QString despesa = u"total das despesas no exterior"_s;
    // The empty second cell sits under the country-name column. The result total is computed as
    // total receipts minus total expenses inside a single valorLido call, so if either read fails
    // that whole cell is left out. It is not a sum of the rows' resultado() values.
    m.total(
        {u"TOTAL"_s, QString(), valorLido([&] { return receitas.totalReceitas(d.id); }, receita),
         valorLido([&] { return receitas.totalDespesas(d.id); }, despesa),
         valorLido([&] { return receitas.totalReceitas(d.id) - receitas.totalDespesas(d.id); },
                   u"total do resultado no exterior"_s),
         valorLido([&] { return receitas.totalResultadoDolar(d.id); }, u"total do resultado em dólares"_s)});
    m.fimSecao();
}

// ---- APURAÇÃO DO RESULTADO ----

void apuracao(MontagemRelatorio& m, const DadosImpressao& d, bool exterior) {
    CadastroResultadoSecaoAR& resultado = d.fachada.resultadoAR().secao(exterior);
    const IdDeclaracao& id = d.id;
    using Linha = double (CadastroResultadoSecaoAR::*)(const IdDeclaracao&);
    // Each line reads one field of the section's result through a pointer to member. The label is
    // used twice: as the printed caption and as the label of a failed read. A failing field
    // therefore loses only its own value, and the remaining lines still print.
    const auto linha = [&](const QString& rotulo, Linha valorDaLinha, bool negrito = false) {
        m.valor(rotulo, valorLido([&] { return (resultado.*valorDaLinha)(id); }, rotulo), negrito);
    };
    m.titulo(u"APURAÇÃO DO RESULTADO"_s, true);
    m.subtitulo(u"APURAÇÃO DO RESULTADO TRIBUTÁVEL"_s);
    if (exterior) {
        // Abroad the result is given in dollars, and converted at the year's dollar rate.
        linha(u"Resultado I - US$"_s, &CadastroResultadoSecaoAR::resultadoDolar);
        linha(u"Resultado I - R$"_s, &CadastroResultadoSecaoAR::resultadoI);
    } else {
        linha(u"Receita bruta total"_s, &CadastroResultadoSecaoAR::receitaBruta);
        linha(u"Despesas de custeio e investimento"_s, &CadastroResultadoSecaoAR::despesas);
        linha(u"Resultado I"_s, &CadastroResultadoSecaoAR::resultadoI);
    }
    linha(u"Prejuízo de exercício anterior"_s, &CadastroResultadoSecaoAR::prejuizoExercicioAnterior);
    linha(u"Resultado após compensação do prejuízo"_s, &CadastroResultadoSecaoAR::resultadoAposCompensacao);
    linha(u"Opção pelo arbitramento sobre a receita bruta"_s, &CadastroResultadoSecaoAR::arbitramento);
    // Only the two totals, the taxable and the non-taxable result, are passed negrito true.
    linha(u"RESULTADO TRIBUTÁVEL"_s, &CadastroResultadoSecaoAR::resultadoTributavel, true);
    m.subtitulo(u"INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"_s);
    linha(u"Prejuízo a compensar"_s, &CadastroResultadoSecaoAR::prejuizoACompensar);
    // The years in these captions are fixed text and are not taken from ConstantesAno.
    linha(u"Receita recebida em 2002 por conta de venda para entrega futura"_s,
          &CadastroResultadoSecaoAR::receitaEntregaFutura);
    m.subtitulo(u"APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"_s);
    linha(u"Valor do adiantamento até 2001 referente a produtos entregues em 2002"_s,
          &CadastroResultadoSecaoAR::adiantamento);
    linha(u"RESULTADO NÃO-TRIBUTÁVEL"_s, &CadastroResultadoSecaoAR::resultadoNaoTributavel, true);
    m.fimSecao();
}

// ---- MOVIMENTAÇÃO DO REBANHO ----

void rebanho(MontagemRelatorio& m, const DadosImpressao& d, bool exterior) {
    CadastroRebanhoSecaoAR& rebanhos = d.fachada.rebanhoAR().secao(exterior);
    m.titulo(u"MOVIMENTAÇÃO DO REBANHO (quantidade de animais)"_s);
    // The headings on two lines, so that every species' name has the room of one line.
    m.tabela({{u"ESPÉCIE"_s, 2.0},
              {u"ESTOQUE\nINICIAL"_s, 1.0, Direita},
              {u"AQUISIÇÕES\nNO ANO"_s, 1.0, Direita},
              {u"NASCIDOS\nNO ANO"_s, 1.0, Direita},
              {u"CONSUMO E\nPERDAS"_s, 1.0, Direita},
              {u"VENDAS\nNO ANO"_s, 1.0, Direita},
              {u"ESTOQUE\nFINAL"_s, 1.0, Direita}});
    // Every species from 1 to QuantidadeEspecies gets a row, even without data. A missing or
    // unreadable species prints as a RebanhoAR built from its number alone, and its name comes
    // from RebanhoAR::especie.
    for (int especie = 1; especie <= RebanhoAR::QuantidadeEspecies; ++especie) {
        const auto linha = lidoOu([&] { return rebanhos.linha(d.id, especie); }, u"rebanho"_s);
        const RebanhoAR vazio(especie);
        const RebanhoAR& r = linha ? *linha : vazio;
        // Head counts go through decimal() rather than valor(), as property areas and shares do.
        m.linha({RebanhoAR::especie(especie), decimal(r.estoqueInicial()), decimal(r.aquisicoes()),
                 decimal(r.nascidos()), decimal(r.consumosPerdas()), decimal(r.vendas()),
                 decimal(r.estoqueFinal())});
    }
    m.fimSecao();
}

// ---- BENS DA ATIVIDADE RURAL ----

void bens(MontagemRelatorio& m, const DadosImpressao& d, bool exterior) {
    const auto lista =
        lidoOu([&] { return d.fachada.bensAR().secao(exterior).recuperar(d.id, Ordenacao::Atual); },
                   u"bens rurais"_s);
    const QString titulo = u"BENS DA ATIVIDADE RURAL"_s;
    // An empty list or a failed read prints the plain title and the sentence-case no-information
    // text. Only a section with data calls titulo with its second argument set to true.
    if (!lista || lista->vazia()) {
        m.titulo(titulo);
        m.semInformacoes(TextosImpressos::SemInformacoes);
        m.fimSecao();
        return;
    }
    m.titulo(titulo, true);
    // Abroad, country code and name columns are added and the description narrows from 7.6 to 5.0.
    // Both layouts then add up to the same width: 0.8+0.8+1.8+5.0+1.5 = 9.9 = 0.8+7.6+1.5.
    if (exterior) {
        m.tabela({{u"CÓDIGO"_s, 0.8, Centro},
                  {u"CÓDIGO\nDO PAÍS"_s, 0.8, Centro},
                  {u"NOME DO PAÍS"_s, 1.8},
                  {u"DISCRIMINAÇÃO"_s, 5.0},
                  {u"VALOR"_s, 1.5, Direita}});
    } else {
        m.tabela({{u"CÓDIGO"_s, 0.8, Centro}, {u"DISCRIMINAÇÃO"_s, 7.6}, {u"VALOR"_s, 1.5, Direita}});
    }
    for (const auto& bem : *lista) {
        if (exterior) {
            m.linha({bem->codigo(), codigoPais(bem->paisBem()), nomePais(d.fachada, bem->paisBem()),
                     bem->discriminacao(), valor(bem->valorAnoAtual())});
        } else {
            m.linha({bem->codigo(), bem->discriminacao(), valor(bem->valorAnoAtual())});
        }
    }
    m.fimSecao();
}

// ---- DÍVIDAS VINCULADAS À ATIVIDADE RURAL ----

void dividas(MontagemRelatorio& m, const DadosImpressao& d, bool exterior) {
    const auto lista =
        lidoOu([&] { return d.fachada.dividasAR().secao(exterior).recuperar(d.id, Ordenacao::Atual); },
                   u"dívidas rurais"_s);
    if (!lista || lista->vazia()) {
        m.titulo(u"DIVIDAS VINCULADAS À ATIVIDADE RURAL"_s);
        m.semInformacoes(TextosImpressos::SemInformacoes);
        m.fimSecao();
        return;
    }
    m.titulo(u"DÍVIDAS VINCULADAS À ATIVIDADE RURAL"_s, true);
    // Two heading rows: the groups over the amounts, then each amount's column.
    m.tabela(
        {{u"DISCRIMINAÇÃO"_s, 5.0}, {u"CONTRAÍDAS"_s, 3.0, Centro}, {u"EFETIVAMENTE PAGAS"_s, 1.5, Centro}});
    // This is the second header row. Its blank cell sits over the description column, and the
    // 3.0-wide "CONTRAÍDAS" above spans its two 1.5 columns. Both rows add up to 9.5 (5.0+3.0+1.5
    // and 5.0+1.5+1.5+1.5), so the groups line up over their amounts.
    m.tabela({{QString(), 5.0},
              {u"ATÉ 2001"_s, 1.5, Direita},
              {u"EM 2002"_s, 1.5, Direita},
              {u"EM 2002"_s, 1.5, Direita}});
    for (const auto& divida : *lista) {
        m.linha({divida->discriminacao(), valor(divida->contraidaAnoAnterior()),
                 valor(divida->contraidaAnoAtual()), valor(divida->pagaAnoAtual())});
    }
    m.fimSecao();
}

} // namespace

bool temImovelRural(const DadosImpressao& d, bool exterior) {
    // The whole read and the emptiness test run inside one lidoOu call. Only a non-empty list of
    // the section's properties makes the statement print; receipts, herd, assets or debts alone do
    // not.
    return lidoOu(
        [&] {
            const auto lista = d.fachada.identificacaoAR().secao(exterior).recuperar(d.id, Ordenacao::Atual);
            return lista && !lista->vazia();
        },
        u"imóveis rurais"_s);
}

// The sections are laid out in a fixed order, each ending with its own fimSecao. Only receipts and
// expenses switch to a separate function per section; the others take the exterior flag
// themselves.
void montarAtividadeRural(MontagemRelatorio& m, const DadosImpressao& d, bool exterior) {
    imoveis(m, d, exterior);
    if (exterior) {
        receitasDespesasExterior(m, d);
    } else {
        receitasDespesasBrasil(m, d);
    }
    apuracao(m, d, exterior);
    rebanho(m, d, exterior);
    bens(m, d, exterior);
    dividas(m, d, exterior);
}

} // namespace Demonstrativos::Internos
