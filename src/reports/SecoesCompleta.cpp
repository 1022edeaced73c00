// The sections only the complete model prints: the taxable income of the holder and the dependents,
// the monthly income from individuals and from abroad, the exempt and the exclusively-taxed income,
// the tax paid, the dependents, the payments and donations, and the summary.

#include "reports/SecoesDeclaracao.h"

#include "fachada/FachadaZORB.h"
#include "model/CalculosResumo.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"
#include "reports/TextosImpressos.h"
#include "util/TClasseStr.h"

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace SecoesDeclaracao {

namespace {

using TextosImpressos::lido;
using TextosImpressos::lidoOu;
using TextosImpressos::valorLido;

// A plain sum of a registry, cut to cents as every money result, as printed.
QString somaLida(const std::function<Moeda()>& ler, const QString& oque) {
    // The sum is truncated to two decimals before formatting, so 10.239 prints as 10.23. The read
    // goes through valorLido, which is given `oque` to name what was being read, and `ler` is only
    // called inside it.
    return valorLido([&] { return TClasseStr::truncarDuasCasas(ler()); }, oque);
}

QString valor(Moeda v) { return TextosImpressos::valor(v); }

// A section whose list is empty: its title and the text of an empty list.
void vazia(MontagemRelatorio& m, const QString& titulo, const QString& texto = TextosImpressos::SemInformacoes) {
    m.titulo(titulo);
    m.semInformacoes(texto);
    m.fimSecao();
}

// The complete declaration, for the data that belongs to it alone; none for another model.
const DeclaracaoCompleta* completa(const DadosImpressao& d) {
    // The cast yields null when the declaration is not a DeclaracaoCompleta. Every caller then
    // prints the label with an empty value.
    return dynamic_cast<const DeclaracaoCompleta*>(&d.declaracao);
}

// Indent of the lines listed under another line (the dependents' income).
constexpr double RecuoSublista = 8.0;

// ---- Income from legal entities ----

const QList<Coluna> ColunasRendPJ{
    {u"NOME DA FONTE PAGADORA"_s, 3.6},
    {u"CNPJ/CPF"_s, 2.3},
    {u"REND. RECEBIDOS\nDE PES. JURÍDICA"_s, 1.7, Qt::AlignRight},
    {u"CONTR. PREVID.\nOFICIAL"_s, 1.5, Qt::AlignRight},
    {u"IMPOSTO NA FONTE"_s, 1.5, Qt::AlignRight},
    {u"13º SALÁRIO"_s, 1.5, Qt::AlignRight},
};

// Templated on the list type so the holder's and the dependents' registries share one layout.
// `tipo` selects both the variant and the totals that are read.
template <class Lista>
void rendimentosPJ(MontagemRelatorio& m, const DadosImpressao& d, TipoRendPJ tipo, Lista& lista,
                   const QString& titulo, const QString& semInformacoes) {
    // A read that yields nothing and an empty list both end in the short variant. The caller
    // passes that variant's text: the dependents' section uses the uppercase form.
    const auto itens = lidoOu([&] { return lista.recuperar(d.id, Ordenacao::Atual); }, titulo);
    if (!itens || itens->vazia()) {
        vazia(m, titulo, semInformacoes);
        return;
    }
    // Only the dependents' variant differs. It has no principal-payer line, and each row is
    // followed by the beneficiary's CPF.
    const bool dependentes = tipo == TipoRendPJ::Dependentes;
    m.titulo(titulo, true);
    if (!dependentes) {
        // The principal payer is read through the facade for this declaration id. Its CPF or CNPJ
        // is formatted inside the guarded read, so a failure there is reported as "a principal
        // fonte pagadora".
        m.campo(u"CNPJ/CPF da principal fonte pagadora: "_s,
                lido([&] { return TextosImpressos::cpfOuCnpj(d.fachada.rendPJ().principalFontePagadora(d.id)); },
                     u"a principal fonte pagadora"_s));
        m.espaco(1.0);
    }
    m.tabela(ColunasRendPJ);
    for (const auto& r : *itens) {
        // There are six cells, in the order of ColunasRendPJ. Adding or moving a column means
        // changing both places.
        m.linha({r->nomeFontePagadora(), TextosImpressos::cpfOuCnpj(r->cgccpf()), valor(r->redimentoPJ()),
                 valor(r->previdenciaOficial()), valor(r->impostoRetidoFonte()), valor(r->decimoTerceiro())});
        if (dependentes) {
            // The CPF is printed as a field right after its row, so each dependent's line and CPF
            // stay together.
            m.campo(u"CPF do dependente: "_s, TextosImpressos::cpf(r->cpfBeneficiario()));
        }
    }
    // The totals come from two places. Social security and the 13th salary come from the
    // registry's totals for `tipo` and are truncated here. Income and withheld tax come from the
    // declaration's own figures for `tipo`.
    const auto totais = lidoOu([&] { return d.fachada.rendPJ().totais(d.id, tipo); }, titulo);
    // The second cell is blank so that the total lines up under the money columns, skipping the
    // CNPJ/CPF column.
    m.total({u"TOTAL"_s, QString(), valorLido([&] { return d.declaracao.rendimentosPJ(tipo); }, titulo),
             valor(TClasseStr::truncarDuasCasas(totais.previdenciaOficial)),
             valorLido([&] { return d.declaracao.impostoRetidoPJ(tipo); }, titulo),
             valor(TClasseStr::truncarDuasCasas(totais.decimoTerceiro))});
    m.fimSecao();
}

// ---- The dependents' exempt or exclusively-taxed income, listed by CPF ----

void sublistaDependentes(MontagemRelatorio& m, const RendimentosDependentes& lista) {
    // With no dependents, even the header line is left out.
    if (lista.empty()) {
        return;
    }
    // The header and every row use the same indent, RecuoSublista, so the list sits under the line
    // above it.
    m.valor(u"CPF dos dependentes"_s, u"Valor"_s, true, RecuoSublista);
    for (const RendimentoDependente& r : lista) {
        m.valor(TextosImpressos::cpf(r.cpf()), valor(r.rendimento()), false, RecuoSublista);
    }
}

// The line of the other income: the description the taxpayer gave, or "Outros".
QString rotuloOutros(const QString& descricao) {
    // A description made only of blanks counts as empty. Otherwise the trimmed text is printed, so
    // " Prêmio " becomes "Prêmio".
    return descricao.trimmed().isEmpty() ? u"Outros"_s : descricao.trimmed();
}

} // namespace

void rendPJTitular(MontagemRelatorio& m, const DadosImpressao& d) {
    // The holder's section uses the ordinary empty-list text.
    rendimentosPJ(m, d, TipoRendPJ::Titular, d.fachada.rendPJ().titular(),
                  u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"_s,
                  TextosImpressos::SemInformacoes);
}

void rendPJDependentes(MontagemRelatorio& m, const DadosImpressao& d) {
    // The dependents' section uses the uppercase empty-list text.
    rendimentosPJ(m, d, TipoRendPJ::Dependentes, d.fachada.rendPJ().dependentes(),
                  u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"_s,
                  TextosImpressos::SemInformacoesMaiusculas);
}

void rendPFExterior(MontagemRelatorio& m, const DadosImpressao& d) {
    const QString titulo = u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"_s;
    // This section has no empty variant. The title and table are always printed, with one row for
    // every month.
    m.titulo(titulo, true);
    m.tabela({
        {u"MÊS"_s, 0.7},
        {u"PESSOA FÍSICA"_s, 1.5, Qt::AlignRight},
        {u"EXTERIOR"_s, 1.5, Qt::AlignRight},
        {u"PREVIDÊNCIA\nOFICIAL"_s, 1.5, Qt::AlignRight},
        {u"DEPENDENTES"_s, 1.5, Qt::AlignRight},
        {u"PENSÃO\nALIMENTÍCIA"_s, 1.5, Qt::AlignRight},
        {u"LIVRO CAIXA"_s, 1.5, Qt::AlignRight},
        {u"CARNÊ-LEÃO\nPAGO"_s, 1.5, Qt::AlignRight},
    });
    // The array is indexed by month minus one: month 1 gives index 0, "JAN", and month 12 gives
    // index 11, "DEZ".
    static const std::array<QString, 12> Meses{u"JAN"_s, u"FEV"_s, u"MAR"_s, u"ABR"_s, u"MAI"_s, u"JUN"_s,
                                               u"JUL"_s, u"AGO"_s, u"SET"_s, u"OUT"_s, u"NOV"_s, u"DEZ"_s};
    CadastroRendimentosPFExterior& cadastro = d.fachada.rendPF();
    const auto meses = lidoOu([&] { return cadastro.recuperar(d.id, Ordenacao::Atual); }, titulo);
    // All twelve months are printed even when only some are stored.
    for (int mes = 1; mes <= 12; ++mes) {
        // When the registry read yields nothing, `linha` is null for every month.
        const auto linha = meses ? TabelaMensal::linhaDoMes(*meses, mes) : nullptr;
        // A month with no stored line is printed from a record built from the month number alone.
        const RendimentoPFExterior r = linha ? *linha : RendimentoPFExterior(mes);
        m.linha({Meses[static_cast<std::size_t>(mes - 1)], valor(r.rendPF()), valor(r.rendExterior()),
                 valor(r.previdenciaOficial()), valor(r.deducaoDependentes()), valor(r.pensaoAlimenticia()),
                 valor(r.livroCaixa()), valor(r.carneLeao())});
    }
    const IdDeclaracao& id = d.id;
    // The totals come from the registry's own total methods, each truncated, not from adding the
    // printed rows. "TOTAL" fills the month column, leaving seven money cells for the seven money
    // columns.
    m.total({u"TOTAL"_s, somaLida([&] { return cadastro.totalRendPF(id); }, titulo),
             somaLida([&] { return cadastro.totalRendExterior(id); }, titulo),
             somaLida([&] { return cadastro.totalPrevidenciaOficial(id); }, titulo),
             somaLida([&] { return cadastro.totalDeducaoDependentes(id); }, titulo),
             somaLida([&] { return cadastro.totalPensaoAlimenticia(id); }, titulo),
             somaLida([&] { return cadastro.totalLivroCaixa(id); }, titulo),
             somaLida([&] { return cadastro.totalCarneLeao(id); }, titulo)});
    m.fimSecao();
}

void rendIsentos(MontagemRelatorio& m, const DadosImpressao& d) {
    const QString titulo = u"RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"_s;
    CadastroRendIsentosNaoTributaveis& cadastro = d.fachada.rendIsentos();
    const IdDeclaracao& id = d.id;
    // When the read yields nothing, a default-constructed record is used, so the section is still
    // printed in full.
    const auto registro = lidoOu([&] { return cadastro.recuperar(id); }, titulo);
    const RendIsentosNaoTributaveis r = registro ? *registro : RendIsentosNaoTributaveis();
    m.titulo(titulo, true);
    // Some lines come straight from the record, while others are computed by the registry through
    // somaLida. Which source a line uses must not be swapped.
    m.valor(u"Indenizações por rescisão de contrato de trabalho, inclusive a título de PDV, e por acidente de "
            u"trabalho e FGTS"_s,
            valor(r.isentoIndenizacao()));
    m.valor(u"Lucro na alienação de bens e/ou direitos de pequeno valor ou do único imóvel e redução do ganho "
            u"de capital"_s,
            somaLida([&] { return cadastro.ganhosCapital(id); }, titulo));
    m.valor(u"Lucros e dividendos recebidos"_s, valor(r.isentoLucros()));
    m.valor(u"Parcela isenta correspondente à atividade rural"_s,
            somaLida([&] { return cadastro.parcelaIsentaRural(id); }, titulo));
    m.valor(u"Parcela isenta de proventos de aposentadoria, reserva remunerada, reforma e pensão de declarantes "
            u"com 65 anos ou mais"_s,
            valor(r.isentoAposentadoria()));
    m.valor(u"Pecúlio recebido de entidades de previdência privada em decorrência de morte ou invalidez "
            u"permanente"_s,
            valor(r.isentoPeculio()));
    m.valor(u"Pensão, proventos de aposentadoria ou reforma por moléstia grave ou aposentadoria ou reforma por "
            u"acidente em serviço"_s,
            valor(r.isentoPensao()));
    m.valor(u"Rendimentos de cadernetas de poupança e letras hipotecárias"_s, valor(r.isentoPoupanca()));
    m.valor(u"Transferências patrimoniais - doações, heranças, meações e dissolução da sociedade conjugal ou "
            u"unidade familiar"_s,
            valor(r.isentoPatrimonio()));
    // The free line is labelled with the taxpayer's own description, or "Outros" when there is
    // none.
    m.valor(rotuloOutros(r.isentoDescricao()), valor(r.isentoOutros()));
    // The dependents' total is computed by the registry, and the list of CPFs behind it follows
    // right under it.
    m.valor(u"Rendimentos isentos e não-tributáveis dos dependentes"_s,
            somaLida([&] { return cadastro.rendimentosDependentes(id); }, titulo));
    sublistaDependentes(m, r.lucroIsentoDependente());
    m.espaco(0.8);
    // The total is the registry's, so it does not depend on which lines are printed above it.
    m.valor(u"TOTAL"_s, somaLida([&] { return cadastro.total(id); }, titulo), true);
    m.fimSecao();
}

void rendTribExclusiva(MontagemRelatorio& m, const DadosImpressao& d) {
    const QString titulo = u"RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA"_s;
    CadastroRendTribExclusiva& cadastro = d.fachada.rendTribExclusiva();
    const IdDeclaracao& id = d.id;
    const auto registro = lidoOu([&] { return cadastro.recuperar(id); }, titulo);
    // When the read yields nothing, a default-constructed record is used, as in the exempt-income
    // section.
    const RendTribExclusiva r = registro ? *registro : RendTribExclusiva();
    m.titulo(titulo, true);
    m.valor(u"Décimo terceiro salário"_s, somaLida([&] { return cadastro.decimoTerceiroTitular(id); }, titulo));
    m.valor(u"Ganhos de capital na alienação de bens e/ou direitos"_s,
            somaLida([&] { return cadastro.ganhoCapital(id); }, titulo));
    m.valor(u"Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
            u"estrangeira"_s,
            somaLida([&] { return cadastro.ganhoMoedaEstrangeiraBens(id); }, titulo));
    m.valor(u"Ganhos de capital na alienação de moeda estrangeira em espécie"_s,
            somaLida([&] { return cadastro.ganhoMoedaEstrangeiraEspecie(id); }, titulo));
    m.valor(u"Ganhos líquidos em renda variável (bolsas de valores, de mercadorias, de futuros e assemelhadas)"_s,
            somaLida([&] { return cadastro.rendaVariavel(id); }, titulo));
    m.valor(u"Rendimentos de aplicações financeiras"_s, valor(r.rendAplicacoesFinanceiras()));
    // The free line is labelled with the taxpayer's description, or "Outros" when there is none.
    m.valor(rotuloOutros(r.descricaoOutros()), valor(r.outros()));
    m.valor(u"Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes"_s,
            somaLida([&] { return cadastro.dependentes(id); }, titulo));
    // The dependents' CPF list goes between their total and their 13th-salary line.
    sublistaDependentes(m, r.exclusivosDependente());
    // The dependents' 13th-salary total is indented like the list above it, and is printed even
    // when that list is empty.
    m.valor(u"Total do 13º salário:"_s, somaLida([&] { return cadastro.decimoTerceiroDependentes(id); }, titulo),
            false, RecuoSublista);
    m.espaco(0.8);
    m.valor(u"TOTAL"_s, somaLida([&] { return cadastro.total(id); }, titulo), true);
    m.fimSecao();
}

void impostoPago(MontagemRelatorio& m, const DadosImpressao& d) {
    // For any other model, `c` is null and both lines print with blank values.
    const DeclaracaoCompleta* c = completa(d);
    m.titulo(u"IMPOSTO PAGO"_s, true);
    m.valor(u"Imposto Complementar: "_s, c ? valor(c->impostoComplementar()) : QString());
    m.valor(u"Imposto Pago no Exterior: "_s, c ? valor(c->impostoPagoExterior()) : QString());
    m.fimSecao();
}

void dependentes(MontagemRelatorio& m, const DadosImpressao& d) {
    const QString titulo = u"DEPENDENTES"_s;
    const auto itens = lidoOu([&] { return d.fachada.dependentes().recuperar(d.id, Ordenacao::Atual); }, titulo);
    // Both counts are read even when the list is empty, because they alone can keep the section
    // from its empty variant.
    const int instrucao = lidoOu([&] { return d.fachada.instrucaoDependentes(d.id); }, titulo);
    const int alimentandos = lidoOu([&] { return d.fachada.instrucaoAlimentandos(d.id); }, titulo);
    const bool semDependentes = !itens || itens->vazia();
    // The short variant is used only when there are no dependents and neither count is positive.
    // No dependents but an instruction count of 2 still prints the title and both counts.
    if (semDependentes && instrucao <= 0 && alimentandos <= 0) {
        vazia(m, titulo);
        return;
    }
    // The second argument follows whether a table comes after the title.
    m.titulo(titulo, !semDependentes);
    if (!semDependentes) {
        m.tabela({{u"CÓDIGO"_s, 1.0}, {u"NOME"_s, 6.0}, {u"DATA DE NASCIMENTO"_s, 2.0}});
        for (const auto& dependente : *itens) {
            m.linha({dependente->codigo(), dependente->nome(), TextosImpressos::data(dependente->dataNascimento())});
        }
        // The total deduction is available only on the complete model. For another model, the line
        // prints blank.
        const DeclaracaoCompleta* c = completa(d);
        m.espaco(0.8);
        m.valor(u"TOTAL DE DEDUÇÃO COM DEPENDENTES"_s,
                c ? valorLido([&] { return c->deducaoDependentes(); }, titulo) : QString(), true);
    }
    // Both counts are printed whether or not there are dependents.
    m.valor(u"Quantidade de dependentes com os quais efetuou despesas com instrução"_s, QString::number(instrucao));
    m.valor(u"Quant. de alimentandos c/ os quais efetuou despesas c/ instrução, em razão de decisão judicial ou "
            u"acordo homologado judicialmente"_s,
            QString::number(alimentandos));
    m.fimSecao();
}

void pagamentos(MontagemRelatorio& m, const DadosImpressao& d) {
    const QString titulo = u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s;
    const auto itens = lidoOu([&] { return d.fachada.pagamentos().recuperar(d.id, Ordenacao::Atual); }, titulo);
    // A read that yields nothing and an empty list both print the empty variant.
    if (!itens || itens->vazia()) {
        vazia(m, titulo);
        return;
    }
    m.titulo(titulo, true);
    m.tabela({{u"CÓDIGO"_s, 0.9},
              {u"NOME DO BENEFICIÁRIO"_s, 4.5},
              {u"CPF/CNPJ"_s, 2.2},
              {u"VALOR PAGO"_s, 1.6, Qt::AlignRight},
              {u"PARC. NÃO DEDUTíVEL"_s, 1.8, Qt::AlignRight}});
    for (const auto& p : *itens) {
        // There are five cells, in the order of the five columns above.
        m.linha({p->codigo(), p->nome(), TextosImpressos::cpfOuCnpj(p->niBeneficiario()), valor(p->valorPago()),
                 valor(p->valorDedutivel())});
    }
    m.fimSecao();
}

void resumoCompleta(MontagemRelatorio& m, const DadosImpressao& d) {
    // The summary is filled in place by the facade. `id` must be set first, since it tells the
    // facade which declaration to work out.
    CalculosResumoCompleta r;
    r.id = d.id;
    // A failed read and a false result are treated alike: `preenchido` is false, and every line
    // built through `v` is left blank.
    const bool preenchido = lidoOu([&] { return d.fachada.preencherResumoCompleta(r); }, u"o resumo"_s);
    // A summary that cannot be worked out prints its lines empty.
    const auto v = [&](Moeda valor) { return preenchido ? TextosImpressos::valor(valor) : QString(); };
    // Each group is a gap of 0.8 followed by its subtitle.
    const auto grupo = [&](const QString& nome) {
        m.espaco(0.8);
        m.subtitulo(nome);
    };
    // The bank details come from the declaration, not the summary, so they print even when the
    // summary could not be worked out.
    const InformacoesBancarias& banco = d.declaracao.informacoesBancarias();

    m.titulo(u"RESUMO"_s, true);
    grupo(u"RENDIMENTOS TRIBUTÁVEIS"_s);
    m.valor(u"Recebidos de pessoas jurídicas pelo titular"_s, v(r.rendimentosPJTitular));
    m.valor(u"Recebidos de pessoas jurídicas pelos dependentes"_s, v(r.rendimentosPJDependentes));
    m.valor(u"Recebidos de pessoas físicas"_s, v(r.rendimentosPF));
    m.valor(u"Recebidos do exterior"_s, v(r.rendimentosExterior));
    m.valor(u"Resultado tributável da Atividade Rural"_s, v(r.resultadoAtividadeRural));
    m.valor(u"TOTAL"_s, v(r.totalRendimentosResumo), true);
    grupo(u"DEDUÇÕES"_s);
    m.valor(u"Contribuição à previdência oficial"_s, v(r.deducaoPrevidenciaOficial));
    m.valor(u"Contribuição à previdência privada e FAPI"_s, v(r.deducaoPrevidenciaPrivada));
    m.valor(u"Dependentes"_s, v(r.deducaoDependentes));
    m.valor(u"Despesas com instrução"_s, v(r.deducaoInstrucao));
    m.valor(u"Despesas médicas"_s, v(r.deducaoMedicas));
    m.valor(u"Pensão alimentícia judicial"_s, v(r.deducaoPensao));
    m.valor(u"Livro caixa"_s, v(r.deducaoLivroCaixa));
    m.valor(u"TOTAL"_s, v(r.totalDeducoesResumo), true);
    grupo(u"IMPOSTO DEVIDO"_s);
    m.valor(u"Base de cálculo"_s, v(r.baseCalculo));
    m.valor(u"Imposto "_s, v(r.impostoTabelaResumo));
    m.valor(u"Dedução de incentivo"_s, v(r.deducaoIncentivo));
    m.valor(u"Imposto devido"_s, v(r.impostoDevidoResumo), true);
    grupo(u"IMPOSTO PAGO"_s);
    m.valor(u"Imposto retido na fonte do titular"_s, v(r.impostoRetidoTitular));
    m.valor(u"Imp. retido na fonte dos dependentes"_s, v(r.impostoRetidoDependentes));
    m.valor(u"Carnê-Leão"_s, v(r.carneLeao));
    m.valor(u"Imposto complementar"_s, v(r.impostoComplementarResumo));
    m.valor(u"Imposto pago no exterior"_s, v(r.impostoPagoExteriorAceito));
    m.valor(u"TOTAL"_s, v(r.totalImpostoPago), true);
    m.espaco(0.8);
    // Both the amount to refund and the balance to pay have their own line, each from the summary.
    m.valor(u"IMPOSTO A RESTITUIR"_s, v(r.impostoARestituir), true);
    grupo(u"INFORMAÇÕES BANCÁRIAS"_s);
    m.valor(u"Banco"_s, banco.codigoBanco());
    // Agency and account are each printed as a number with its check digit, through
    // TextosImpressos::numeroComDigito.
    m.valor(u"Agência"_s, TextosImpressos::numeroComDigito(banco.codigoAgencia(), banco.dvAgencia()));
    m.valor(u"Conta para crédito"_s, TextosImpressos::numeroComDigito(banco.contaCorrente(), banco.dvContaCorrente()));
    m.espaco(0.8);
    m.valor(u"SALDO DE IMPOSTO A PAGAR"_s, v(r.impostoAPagar), true);
    grupo(u"PARCELAMENTO"_s);
    // The number of quotas and the quota value are read from the declaration through their own
    // guarded reads, independent of `preenchido`.
    m.valor(u"Número de Quotas"_s,
            lido([&] { return QString::number(d.declaracao.numeroQuotasEfetivo()); }, u"o número de quotas"_s));
    m.valor(u"Valor da quota"_s, valorLido([&] { return d.declaracao.valorQuota(); }, u"o valor da quota"_s));
    grupo(u"IMPOSTO A PAGAR"_s);
    m.valor(u"Ganho de Capital-Moeda em Espécie"_s, v(r.impostoMoedaEspecie));
    grupo(u"EVOLUÇÃO PATRIMONIAL"_s);
    // The two years are fixed in the labels, matching the column headers of the assets and debts
    // tables.
    m.valor(u"Bens e direitos em 31/12/2001"_s, v(r.bensAnterior));
    m.valor(u"Bens e direitos em 31/12/2002"_s, v(r.bensAtual));
    m.valor(u"Dívidas e ônus reais em 31/12/2001"_s, v(r.dividasAnterior));
    m.valor(u"Dívidas e ônus reais em 31/12/2002"_s, v(r.dividasAtual));
    m.espaco(0.8);
    m.valor(u"Informações do cônjuge"_s, v(r.informacaoConjuge));
    grupo(u"OUTRAS INFORMAÇÕES"_s);
    m.valor(u"Rendimentos isentos e não-tributáveis"_s, v(r.totalIsentos));
    m.valor(u"Rendimentos sujeitos à tributação exclusiva"_s, v(r.totalExclusivos));
    m.valor(u"Imposto pago sobre Ganhos de Capital"_s, v(r.impostoPagoGanhosCapital));
    m.valor(u"Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras"_s,
            v(r.impostoPagoMoedaEstrangeira));
    m.valor(u"Imposto pago sobre Renda Variável"_s, v(r.impostoPagoRendaVariavel));
    m.fimSecao();
}

} // namespace SecoesDeclaracao
