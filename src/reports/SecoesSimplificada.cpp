// The sections only the simplified model prints: the income from legal entities of the holder and of
// the dependents (income and tax withheld per paying source), the other income and tax paid, the
// values carried from the statements, and the summary of the tax. Every amount is the model's own:
// the fichas' values, the declaration's totals and the summaries the facade fills.

#include "reports/SecoesDeclaracao.h"

#include "fachada/FachadaZORB.h"
#include "model/CalculosResumo.h"
#include "model/CalculosTransporte.h"
#include "model/Declaracao.h"
#include "model/FichaRendImpostoPago.h"
#include "model/FichaRendPJ.h"
#include "model/Ordenacao.h"
#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"
#include "reports/TextosImpressos.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace SecoesDeclaracao {

namespace {

using TextosImpressos::lido;
using TextosImpressos::lidoOu;
using TextosImpressos::valorLido;


// ---- Income from legal entities ----

const QList<Coluna>& colunasRendPJ() {
    // A function-local static, built once on the first call and shared by the holder and
    // dependents sections. The widths are relative: the name column gets 3.4 of 7.6 parts.
    static const QList<Coluna> colunas{
        {u"NOME DA FONTE PAGADORA"_s, 3.4, Qt::AlignLeft},
        {u"CNPJ/CPF"_s, 1.6, Qt::AlignLeft},
        {u"RENDIMENTOS"_s, 1.3, Qt::AlignRight},
        {u"IMPOSTO NA FONTE"_s, 1.3, Qt::AlignRight},
    };
    return colunas;
}

// The statements of one holder kind: a row per paying source (a dependent's followed by the
// dependent's CPF), the "TOTAL" of both amounts; the title and `vazio` when there is none.
template <class Ficha>
void rendPJ(MontagemRelatorio& m, const DadosImpressao& d, CadastroLista<Ficha>& cadastro,
            const QString& titulo, const QString& vazio) {
    // The holder kind comes from the ficha type, so one template serves both sections. It selects
    // the declaration's totals and whether the dependent's CPF line is compiled in.
    constexpr TipoRendPJ tipo = Ficha::TipoTitular;
    constexpr bool dependentes = tipo == TipoRendPJ::Dependentes;
    // The title goes out before the emptiness check, so the empty variant still shows it.
    m.titulo(titulo, true);
    const auto colecao = cadastro.recuperar(d.id, Ordenacao::Atual);
    // A null collection and an empty one both print the `vazio` text and close the section. The
    // early return skips the table header and the total row.
    if (!colecao || colecao->vazia()) {
        m.semInformacoes(vazio);
        m.fimSecao();
        return;
    }
    m.tabela(colunasRendPJ());
    // Rows follow the `Ordenacao::Atual` order the registry returns.
    for (const auto& rend : *colecao) {
        // A source number of 11 digits is masked as CPF and one of 14 as CNPJ; any other length
        // prints trimmed as typed.
        m.linha({rend->nomeFontePagadora(), TextosImpressos::cpfOuCnpj(rend->cgccpf()),
                 TextosImpressos::valor(rend->redimentoPJ()),
                 TextosImpressos::valor(rend->impostoRetidoFonte())});
        // Compiled only for dependents' fichas: each source row is followed by the beneficiary's
        // CPF line.
        if constexpr (dependentes) {
            m.campo(u"CPF do dependente: "_s, TextosImpressos::cpf(rend->cpfBeneficiario()));
        }
    }
    // The total row takes the declaration's own totals and does not sum the printed rows. Each
    // total is read separately: one that raises leaves only its cell blank, and the row still
    // prints.
    m.total(
        {u"TOTAL"_s, QString(),
         valorLido([&] { return d.declaracao.rendimentosPJ(tipo); }, u"total dos rendimentos de PJ"_s),
         valorLido([&] { return d.declaracao.impostoRetidoPJ(tipo); }, u"total do imposto retido de PJ"_s)});
    m.fimSecao();
}

// ---- Other income ----

// Indent of the sub-lists of dependents under their line.
constexpr double RecuoSubLista = 8.0;

// "CPF dos dependentes" / "Valor" and one line per dependent, when the list has any.
void subListaDependentes(MontagemRelatorio& m, const RendimentosDependentes& lista) {
    // An empty list prints nothing, not even the header line.
    if (lista.empty()) {
        return;
    }
    // The header line is bold and shares the indent of the lines under it.
    m.valor(u"CPF dos dependentes"_s, u"Valor"_s, true, RecuoSubLista);
    for (const RendimentoDependente& r : lista) {
        m.valor(TextosImpressos::cpf(r.cpf()), TextosImpressos::valor(r.rendimento()), false, RecuoSubLista);
    }
}

} // namespace

void rendPJTitularSimplificada(MontagemRelatorio& m, const DadosImpressao& d) {
    rendPJ(m, d, d.fachada.rendPJ().titular(),
           u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"_s,
           TextosImpressos::SemInformacoes);
}

// Differs from the holder's section only in the title and in the capitalised empty text.
void rendPJDependentesSimplificada(MontagemRelatorio& m, const DadosImpressao& d) {
    rendPJ(m, d, d.fachada.rendPJ().dependentes(),
           u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"_s,
           TextosImpressos::SemInformacoesMaiusculas);
}

void demaisRendimentos(MontagemRelatorio& m, const DadosImpressao& d) {
    m.titulo(u"DEMAIS RENDIMENTOS E IMPOSTO PAGO"_s, true);
    // A declaration that never had the ficha prints it as an empty one: every amount zero.
    const auto lida = lidoOu([&] { return d.fachada.rendImpostoPago().recuperar(d.id); }, FichaRendImpostoPago::Nome);
    // A reading that raises or gives nothing falls back to a default-built ficha, whose amounts
    // print as zeros instead of blanks.
    const RendImpostoPago r = lida ? *lida : RendImpostoPago();
    const auto linha = [&m](const QString& rotulo, Moeda valor) {
        m.valor(rotulo, TextosImpressos::valor(valor));
    };

    linha(u"Total dos rendimentos tributáveis recebidos de pessoa física/exterior"_s, r.rendTribPFImpPago());
    linha(u"Carnê-leão e imposto complementar (mensalão)"_s, r.impComplementarPFImpPago());
    linha(u"Rendimentos isentos e não-tributáveis do titular"_s, r.rendTribIsenNTribPFImpPago());
    linha(u"Rendimentos isentos e não-tributáveis dos dependentes"_s, r.rendIsentosDependentes());
    subListaDependentes(m, r.isentosDependente());
    // The holder's line counts the 13th salary in, as its label says; the 13th salary also has its
    // own line below.
    linha(u"Rendimentos sujeitos à tributação exclusiva/definitiva do titular (inclusive 13º salário)"_s,
          r.rendExclusivosTitular());
    // This amount is computed from the dependents' list, so it always matches the sub-list printed
    // right under it.
    linha(u"Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes exceto 13º salário"_s,
          totalRendimentosDependentes(r.exclusivosDependente()));
    subListaDependentes(m, r.exclusivosDependente());
    linha(u"13º  salário dos dependentes(Rendimento sujeito à tributação exclusiva/definitiva)"_s,
          r.rendTribExcl13Dependentes());
    linha(u"13  salário recebido pelo titular (rendimentos sujeitos à tributação exclusiva/definitiva)"_s,
          r.rendTribExcl13Titular());
    m.fimSecao();
}

void transportes(MontagemRelatorio& m, const DadosImpressao& d) {
    m.titulo(u"TRANSPORTES"_s, true);
    // The id must be set before the facade fills the calculation, which uses it to pick the
    // declaration.
    CalculosTransporte t;
    t.id = d.id;
    // When filling raises, `lidos` is false and every amount of the section prints blank. The
    // labels still print, so the layout stays the same.
    const bool lidos = lidoOu([&] { return d.fachada.preencherTransporte(t); }, u"transportes"_s);
    const auto linha = [&](const QString& rotulo, Moeda valor, bool negrito = false) {
        m.valor(rotulo, lidos ? TextosImpressos::valor(valor) : QString(), negrito);
    };
    m.subtitulo(u"RESULTADO TRIBUTÁVEL"_s);
    linha(u"Resultado tributável da atividade rural"_s, t.tributavelAtividadeRural);
    m.subtitulo(u"RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"_s);
    linha(u"Parcela isenta correspondente à atividade rural"_s, t.isentoAtividadeRural);
    linha(u"Parcela isenta proveniente de ganhos de capital"_s, t.isentoGanhosCapital);
    linha(u"Parcela isenta proveniente de ganhos de capital moeda estrangeira"_s, t.isentoMoedaEstrangeira);
    // Subtotals are passed bold through the lambda's third argument.
    linha(u"Subtotal"_s, t.subtotalIsentos, true);
    m.subtitulo(u"RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA"_s);
    linha(u"Ganhos de capital na alienação de bens e/ou direitos "_s, t.exclusivoGanhosCapital);
    linha(u"Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
          u"estrangeira"_s,
          t.exclusivoMoedaEstrangeira);
    linha(u"Ganhos de capital na alienação de moeda estrangeira em espécie"_s, t.exclusivoMoedaEspecie);
    linha(u"Ganhos líquidos em renda variável"_s, t.exclusivoRendaVariavel);
    linha(u"Subtotal"_s, t.subtotalExclusivos, true);
    m.fimSecao();
}

void resumoSimplificada(MontagemRelatorio& m, const DadosImpressao& d) {
    m.titulo(u"RESUMO"_s, true);
    CalculosResumoSimples r;
    r.id = d.id;
    // Same scheme as `transportes`: if the facade raises, every summary amount prints blank.
    const bool lidos = lidoOu([&] { return d.fachada.preencherResumoSimplificada(r); }, u"resumo"_s);
    const auto linha = [&](const QString& rotulo, Moeda valor, bool negrito = false) {
        m.valor(rotulo, lidos ? TextosImpressos::valor(valor) : QString(), negrito);
    };
    const Declaracao& declaracao = d.declaracao;

    linha(u"Rendimentos tributáveis recebidos de pessoa jurídica pelo titular"_s, r.rendimentosPJTitular);
    linha(u"Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes"_s,
          r.rendimentosPJDependentes);
    linha(u"Rendimentos tributáveis recebidos de pessoa física/exterior "_s, r.rendimentosPFExterior);
    linha(u"Resultado tributável da Atividade Rural"_s, r.resultadoAtividadeRural);
    linha(u"TOTAL DE RENDIMENTOS TRIBUTÁVEIS"_s, r.totalRendimentosResumo, true);
    linha(u"Desconto simplificado"_s, r.descontoSimplificado);
    linha(u"Base de cálculo do imposto"_s, r.baseCalculo);
    linha(u"IMPOSTO DEVIDO"_s, r.impostoDevidoResumo, true);
    linha(u"Carnê-leão e imposto complementar(mensalão)"_s, r.carneLeaoComplementar);
    linha(u"Imposto retido na fonte do titular"_s, r.impostoRetidoTitular);
    linha(u"Imposto retido na fonte dos dependentes"_s, r.impostoRetidoDependentes);
    linha(u"IMPOSTO A RESTITUIR"_s, r.impostoARestituir, true);

    m.subtitulo(u"INFORMAÇÕES BANCÁRIAS"_s);
    const InformacoesBancarias& conta = declaracao.informacoesBancarias();
    // The bank code is trimmed. Agency and account print as number-hyphen-digit, or empty when
    // both parts are blank.
    m.campos({{u"Banco"_s, conta.codigoBanco().trimmed()},
              {u"Agência"_s, TextosImpressos::numeroComDigito(conta.codigoAgencia(), conta.dvAgencia())},
              {u"Conta para crédito"_s,
               TextosImpressos::numeroComDigito(conta.contaCorrente(), conta.dvContaCorrente())}});

    linha(u"SALDO DO IMPOSTO A PAGAR"_s, r.impostoAPagar, true);
    m.subtitulo(u"PARCELAMENTO"_s);
    // The number and value of quotas are read apart from the summary through `lido`, so they print
    // even when the summary failed, and a failure here does not blank the summary.
    m.valor(u"Número de quotas"_s,
            lido([&] { return QString::number(declaracao.numeroQuotasEfetivo()); }, u"número de quotas"_s));
    m.valor(u"Valor da quota"_s, valorLido([&] { return declaracao.valorQuota(); }, u"valor da quota"_s));
    linha(u"Imposto a pagar - Ganho de Capital moeda em espécie"_s, r.impostoMoedaEspecie);

    m.subtitulo(u"OUTRAS INFORMAÇÕES"_s);
    linha(u"Rendimentos isentos e não-tributáveis"_s, r.totalIsentos);
    linha(u"Rendimentos sujeitos à tributação exclusiva/definitiva"_s, r.totalExclusivos);
    // Both totals come from the declaration and are read one by one; a total that raises leaves
    // only its line blank.
    m.valor(u"Bens e direitos em 2001"_s,
            valorLido([&] { return declaracao.totalBensAnoAnterior(); }, u"bens e direitos em 2001"_s));
    m.valor(u"Bens e direitos em 2002"_s,
            valorLido([&] { return declaracao.totalBensAnoAtual(); }, u"bens e direitos em 2002"_s));
    m.fimSecao();
}

} // namespace SecoesDeclaracao
