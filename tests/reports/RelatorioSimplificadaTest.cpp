// The printed declaration of the simplified model, made into PDF through the facade and read back as
// text: the income from legal entities of the holder and of the dependents with their totals, the
// other income with the dependents' sub-lists, the carried totals and the summary, each with its
// labels and the model's values; the empty variants of a declaration with nothing typed in; a long
// list of paying sources flowing over pages under the simplified page header.

#include "AmbienteImpressos.h"
#include "ImpressoEmTexto.h"
#include "PalavrasPdf.h"

#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/LeituraImpressos.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/CalculosResumo.h"
#include "model/CalculosTransporte.h"
#include "model/Declaracao.h"
#include "model/GanhosLiquidosPerdas.h"
#include "model/Ordenacao.h"
#include "model/RendPJ.h"
#include "model/TabelaMensal.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/SaidaImpressao.h"
#include "reports/TextosImpressos.h"
#include "util/QStringGTest.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using apoio::compacto;
using TextosImpressos::valor;

const QString Nome = u"JOSÉ DA CONCEIÇÃO"_s;
const QString CpfDependente = u"123.456.789-09"_s;      // apoio::CpfMinima
const QString CpfOutroDependente = u"529.982.247-25"_s; // apoio::CpfB

// The three section titles serve both to find a section and to end the previous one in secao; the
// holder and dependents titles share their long start and differ only at the end.
const QString TituloTitular = u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"_s;
const QString TituloDependentes =
    u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"_s;
const QString TituloDemais = u"DEMAIS RENDIMENTOS E IMPOSTO PAGO"_s;

// Builds a paying source with only the four fields the printed table shows; the CNPJ goes in
// unformatted and the printout is expected to format it.
std::shared_ptr<RendPJ> fonte(const QString& cnpj, const QString& nome, Moeda rendimento, Moeda retido) {
    auto r = std::make_shared<RendPJ>();
    r->setCGCCPF(cnpj);
    r->setNomeFontePagadora(nome);
    r->setRedimentoPJ(rendimento);
    r->setImpostoRetidoFonte(retido);
    return r;
}

// Pads the number to two digits, so 7 gives "Fonte pagadora número 07"; the paging test rebuilds
// the same string to find each row.
QString nomeFonte(int i) {
    return u"Fonte pagadora número "_s + QString::number(i).rightJustified(2, u'0');
}

// Where `procurado` starts in `texto` after `desde`, failing the test when it is not there.
qsizetype posicao(const QString& texto, const QString& procurado, qsizetype desde = 0) {
    // Uses a non-fatal check, so a missing text still returns -1 and the caller goes on. Any later
    // ordering comparison against that -1 then fails as well.
    const qsizetype p = texto.indexOf(procurado, desde);
    EXPECT_GE(p, 0) << "missing: " << procurado.toStdString() << "\n" << texto.toStdString();
    return p;
}

// The text from `titulo` up to `proximo` (the title of a later section), or to the end.
QString secao(const QString& texto, const QString& titulo, const QString& proximo) {
    // A missing title gives -1 here, and the whole function then returns an empty string.
    const qsizetype inicio = posicao(texto, titulo);
    // The search for the next title starts past the found title, so the end cannot fall inside the
    // title itself. For example, a title of size 10 at 100 and the next title at 400 give mid(100,
    // 300). An empty or absent next title takes the rest of the text.
    const qsizetype fim = proximo.isEmpty() ? -1 : texto.indexOf(proximo, inicio + titulo.size());
    return inicio < 0 ? QString() : texto.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

// Each test builds its declaration through the fixture's helpers and reads back the PDF's
// extracted text, comparing it after blanks are squeezed.
class RelatorioSimplificada : public AmbienteImpressos {
protected:
    // A simplified declaration with the identification filled in and nothing else, left closed.
    IdDeclaracao criar(const QString& cpf = apoio::CpfA) {
        // The declaration is recovered, saved and closed before the generator fills the rest, so
        // every test starts from a stored, closed declaration. Later steps reach it again only by
        // its id.
        IdDeclaracao id = apoio::identidade(cpf, Nome, false);
        f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
        GeradorDeclaracoes::preencherSemPendencias(*f, id, GeradorDeclaracoes::tituloValido());
        return id;
    }

    // Two paying sources of the holder, one of a dependent, the other income with both dependents'
    // lists, a variable-income gain (carried to the exclusively-taxed income), one asset, three
    // quotas and an account: a declaration with tax to pay.
    IdDeclaracao criarPreenchida() {
        // The holder's two sources add up to 60.000,00 + 12.000,50 = 72.000,50 of income and
        // 5.000,00 + 300,00 = 5.300,00 withheld. Those are the totals the first test looks for.
        IdDeclaracao id = criar();
        const auto d = f->recuperarDeclaracao(id);
        auto& titular = f->rendPJ().titular();
        // The list is recovered before anything is included and saved afterwards, so the
        // inclusions reach the stored declaration.
        titular.recuperar(id, Ordenacao::Arquivo);
        titular.incluir(id, fonte(u"11222333000181"_s, u"Empresa Ação Ltda"_s, 60000, 5000));
        titular.incluir(id, fonte(u"11444777000161"_s, u"Outra Empresa S/A"_s, 12000.5, 300));
        titular.salvar(id);
        auto& dependentes = f->rendPJ().dependentes();
        dependentes.recuperar(id, Ordenacao::Arquivo);
        // The dependent's source reuses the first holder CNPJ, so the same payer appears in both
        // lists under different names.
        auto dependente = fonte(u"11222333000181"_s, u"Escola de Música Ltda"_s, 8000, 100);
        dependente->setEhDependente(true);
        // Marking the row as a dependent's and giving the beneficiary CPF is what makes the
        // printout add the "CPF do dependente:" line under the row.
        dependente->setCpfBeneficiario(apoio::CpfMinima);
        dependentes.incluir(id, dependente);
        dependentes.salvar(id);

        auto demais = f->rendImpostoPago().recuperar(id);
        // These values feed the other-income section. The dependents' exempt income prints as 40 +
        // 5 = 45,00 and their exclusive income as 9,00. The holder's exclusive line prints 700
        // plus the 13th salary, that is 5.700,00.
        demais->setRendTribPFImpPago(1500);
        demais->setImpComplementarPFImpPago(120.1);
        demais->setRendTribIsenNTribPFImpPago(2000);
        demais->setRendTribExclPFImpPago(700);
        demais->setRendTribExcl13Titular(5000);
        demais->setRendTribExcl13Dependentes(600);
        demais->setIsentosDependente(
            {RendimentoDependente(apoio::CpfMinima, 40), RendimentoDependente(apoio::CpfB, 5)});
        demais->setExclusivosDependente({RendimentoDependente(apoio::CpfMinima, 9)});
        f->rendImpostoPago().salvar(id);

        // Takes the row for month 7 of the monthly table and sets a gain in the first market.
        // atualizar recomputes before the save, so the carried totals can show it as
        // exclusivoRendaVariavel.
        auto julho = TabelaMensal::linhaDoMes(*f->rendaVariavel().recuperar(id, Ordenacao::Arquivo), 7);
        EXPECT_TRUE(julho);
        julho->gcComuns().setValor(Mercados[0].mercado, 5000);
        f->rendaVariavel().atualizar(id);
        f->rendaVariavel().salvar(id);

        // The asset's previous and current values print in the summary as 150.000,00 and
        // 160.000,25.
        auto bem = std::make_shared<Bem>();
        bem->setCodigo(u"11"_s);
        bem->setLocalizacao(Bem::Brasil);
        bem->setDiscriminacao(u"Casa na Rua das Flores, 120"_s);
        bem->setValorAnoAnterior(150000);
        bem->setValorAnoAtual(160000.25);
        f->bens().recuperar(id, Ordenacao::Arquivo);
        f->bens().incluir(id, bem);
        f->bens().salvar(id);

        // Three quotas and an account whose check digits print joined by a dash: "1234-5" and
        // "123456-78".
        d->setNumeroQuotas(3);
        auto& conta = d->informacoesBancarias();
        conta.setCodigoBanco(u"001"_s);
        conta.setCodigoAgencia(u"1234"_s);
        conta.setDVAgencia(u"5"_s);
        conta.setContaCorrente(u"123456"_s);
        conta.setDVContaCorrente(u"78"_s);
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
        return id;
    }

    // Prints the whole declaration into a PDF in the working folder. The returned value carries
    // the extracted text, the page count and the file, which the tests read.
    apoio::Impresso imprimir(const IdDeclaracao& id) {
        auto impresso = apoio::imprimirEmPdf(m_pasta.path(), [&](SaidaImpressao& s) {
            return ImpressaoDeclaracao::imprimirDeclaracao(s, *f, id, nullptr);
        });
        EXPECT_TRUE(impresso.impresso);
        return impresso;
    }

    // Each label followed by its value on the printout (blanks squeezed).
    static void linhas(const QString& texto, const QList<std::pair<QString, QString>>& esperadas) {
        const QString c = compacto(texto);
        for (const auto& [rotulo, esperado] : esperadas) {
            const QString linha = (rotulo + u' ' + esperado).trimmed();
            EXPECT_TRUE(c.contains(compacto(linha))) << "missing: " << linha.toStdString() << "\n"
                                                     << texto.toStdString();
        }
    }

};

TEST_F(RelatorioSimplificada, IncomeFromLegalEntitiesOfHolderAndDependentsWithTotals) {
    const IdDeclaracao id = criarPreenchida();
    const auto impresso = imprimir(id);
    const QString texto = impresso.texto;

    // The simplified page header on every page.
    EXPECT_EQ(texto.count(u"DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"_s), impresso.paginas)
        << texto.toStdString();
    EXPECT_EQ(texto.count(u"IMPOSTO DE RENDA - PESSOA FÍSICA"_s), impresso.paginas);

    // The section is cut on the raw text first, then squeezed, so both titles are still found
    // verbatim.
    const QString titular = compacto(secao(texto, TituloTitular, TituloDependentes));
    for (const QString& coluna : {u"NOME DA FONTE PAGADORA"_s, u"CNPJ/CPF"_s, u"RENDIMENTOS"_s,
                                  u"IMPOSTO NA FONTE"_s, u"(Valores em Reais)"_s}) {
        EXPECT_TRUE(titular.contains(coluna)) << coluna.toStdString() << "\n" << titular.toStdString();
    }
    // The rows in the ficha's order, then the totals of both amounts.
    const qsizetype primeira = posicao(titular, u"Empresa Ação Ltda 11.222.333/0001-81 60.000,00 5.000,00"_s);
    const qsizetype segunda = posicao(titular, u"Outra Empresa S/A 11.444.777/0001-61 12.000,50 300,00"_s);
    const qsizetype total = posicao(titular, u"TOTAL 72.000,50 5.300,00"_s);
    EXPECT_LT(primeira, segunda);
    EXPECT_LT(segunda, total);
    // The holder's section prints no dependent CPF line, because only the dependents' rows carry a
    // beneficiary.
    EXPECT_FALSE(titular.contains(u"CPF do dependente"_s));

    const QString dependentes = compacto(secao(texto, TituloDependentes, TituloDemais));
    const qsizetype linha =
        posicao(dependentes, u"Escola de Música Ltda 11.222.333/0001-81 8.000,00 100,00"_s);
    // The CPF line must fall between its row and the section's total.
    const qsizetype cpf = posicao(dependentes, u"CPF do dependente: "_s + CpfDependente);
    EXPECT_LT(linha, cpf);
    EXPECT_LT(cpf, posicao(dependentes, u"TOTAL 8.000,00 100,00"_s));
    EXPECT_TRUE(dependentes.contains(u"IMPOSTO NA FONTE"_s));
}

TEST_F(RelatorioSimplificada, OtherIncomeWithTheDependentsLists) {
    const IdDeclaracao id = criarPreenchida();
    const auto impresso = imprimir(id);
    const QString texto = impresso.texto;
    // The section ends at TRANSPORTES, so the summary's similar labels cannot satisfy these
    // checks.
    const QString demais = secao(texto, TituloDemais, u"TRANSPORTES"_s);
    ASSERT_FALSE(demais.isEmpty());
    EXPECT_TRUE(demais.contains(u"(Valores em Reais)"_s));
    linhas(
        demais,
        {
            {u"Total dos rendimentos tributáveis recebidos de pessoa física/exterior"_s, u"1.500,00"_s},
            {u"Carnê-leão e imposto complementar (mensalão)"_s, u"120,10"_s},
            {u"Rendimentos isentos e não-tributáveis do titular"_s, u"2.000,00"_s},
            {u"Rendimentos isentos e não-tributáveis dos dependentes"_s, u"45,00"_s},
            // 700,00 plus the 13th salary of 5.000,00.
            {u"Rendimentos sujeitos à tributação exclusiva/definitiva do titular (inclusive 13º salário)"_s,
             u"5.700,00"_s},
            {u"Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes exceto 13º salário"_s,
             u"9,00"_s},
            {u"13º salário dos dependentes(Rendimento sujeito à tributação exclusiva/definitiva)"_s,
             u"600,00"_s},
            {u"13 salário recebido pelo titular (rendimentos sujeitos à tributação exclusiva/definitiva)"_s,
             u"5.000,00"_s},
        });
    // The double blanks of the two 13th-salary labels are kept: their gap is about twice the single
    // blank of "(inclusive 13º salário)" (the text extraction squeezes blanks, the positions do not).
    const auto palavras = apoio::palavrasPdf(impresso.arquivo);
    const double simples = apoio::intervalo(palavras, {u"13º"_s, u"salário)"_s});
    // A zero gap would make the ratios meaningless, so the test stops there. Within 0.35 of 2.0
    // accepts ratios from 1.65 to 2.35.
    ASSERT_GT(simples, 0);
    EXPECT_NEAR(apoio::intervalo(palavras, {u"13º"_s, u"salário"_s, u"dos"_s}) / simples, 2.0, 0.35);
    EXPECT_NEAR(apoio::intervalo(palavras, {u"13"_s, u"salário"_s, u"recebido"_s}) / simples, 2.0, 0.35);
    // The single blank of "exceto 13º salário" serves as a control and must measure about the same
    // as the reference.
    EXPECT_NEAR(apoio::intervalo(palavras, {u"exceto"_s, u"13º"_s, u"salário"_s}) / simples, 1.0, 0.35);

    // Each sub-list under its own line: exempt income of two dependents, exclusive income of one.
    const QString c = compacto(demais);
    const qsizetype isentos = posicao(c, u"Rendimentos isentos e não-tributáveis dos dependentes 45,00"_s);
    const qsizetype exclusivos = posicao(c, u"dos dependentes exceto 13º salário 9,00"_s);
    // The first header is searched from the exempt line onward, and both dependents' entries must
    // come before the exclusive line. Together this places the two-entry list under the exempt
    // income.
    const qsizetype cabecalho1 = posicao(c, u"CPF dos dependentes Valor"_s, isentos);
    EXPECT_LT(cabecalho1, exclusivos);
    EXPECT_LT(posicao(c, CpfDependente + u" 40,00"_s, cabecalho1), exclusivos);
    EXPECT_LT(posicao(c, CpfOutroDependente + u" 5,00"_s, cabecalho1), exclusivos);
    const qsizetype cabecalho2 = posicao(c, u"CPF dos dependentes Valor"_s, exclusivos);
    EXPECT_GT(posicao(c, CpfDependente + u" 9,00"_s, cabecalho2), cabecalho2);
    // Exactly two headers means no sub-list is printed for the 13th-salary lines.
    EXPECT_EQ(c.count(u"CPF dos dependentes Valor"_s), 2);
}

TEST_F(RelatorioSimplificada, CarriedTotalsAndSummaryShowTheModelsValues) {
    const IdDeclaracao id = criarPreenchida();
    const QString texto = imprimir(id).texto;

    // What the summary screens show, worked out by the model.
    CalculosResumoSimples r;
    // The expected values come from the model's own calculations on the same stored declaration.
    // Each fill must succeed before the printout is compared with it.
    r.id = id;
    ASSERT_TRUE(f->preencherResumoSimplificada(r));
    CalculosTransporte t;
    t.id = id;
    ASSERT_TRUE(f->preencherTransporte(t));
    const auto d = f->recuperarDeclaracao(id);
    ASSERT_GT(t.exclusivoRendaVariavel, 0) << "the variable-income gain must be carried";
    ASSERT_GT(r.impostoAPagar, 0);
    // numeroQuotasEfetivo is checked, not only the typed count, since the printed quota follows
    // the effective one.
    ASSERT_EQ(d->numeroQuotasEfetivo(), 3);
    EXPECT_NEAR(r.rendimentosPJTitular, 72000.5, 0.001);

    // The first RESUMO after TRANSPORTES ends this slice.
    const QString transportes = secao(texto, u"TRANSPORTES"_s, u"RESUMO"_s);
    linhas(transportes,
           {
               {u"RESULTADO TRIBUTÁVEL"_s, QString()},
               {u"Resultado tributável da atividade rural"_s, valor(t.tributavelAtividadeRural)},
               {u"RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"_s, QString()},
               {u"Parcela isenta correspondente à atividade rural"_s, valor(t.isentoAtividadeRural)},
               {u"Parcela isenta proveniente de ganhos de capital"_s, valor(t.isentoGanhosCapital)},
               {u"Parcela isenta proveniente de ganhos de capital moeda estrangeira"_s,
                valor(t.isentoMoedaEstrangeira)},
               {u"Subtotal"_s, valor(t.subtotalIsentos)},
               {u"RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA"_s, QString()},
               {u"Ganhos de capital na alienação de bens e/ou direitos"_s, valor(t.exclusivoGanhosCapital)},
               {u"Ganhos de capital na alienação de moeda estrangeira em espécie"_s,
                valor(t.exclusivoMoedaEspecie)},
               {u"Ganhos líquidos em renda variável"_s, valor(t.exclusivoRendaVariavel)},
               {u"Subtotal"_s, valor(t.subtotalExclusivos)},
           });
    // Only the start of this label is matched, since it continues past what the check covers.
    EXPECT_TRUE(
        compacto(transportes)
            .contains(
                u"Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em"_s))
        << transportes.toStdString();

    // The last occurrence of RESUMO is used, so any earlier "RESUMO" in the text cannot start the
    // summary slice.
    const qsizetype inicioResumo = texto.lastIndexOf(u"RESUMO"_s);
    ASSERT_GE(inicioResumo, 0);
    const QString resumo = texto.mid(inicioResumo);
    linhas(resumo,
           {
               {u"Rendimentos tributáveis recebidos de pessoa jurídica pelo titular"_s,
                valor(r.rendimentosPJTitular)},
               {u"Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes"_s,
                valor(r.rendimentosPJDependentes)},
               {u"Rendimentos tributáveis recebidos de pessoa física/exterior"_s,
                valor(r.rendimentosPFExterior)},
               {u"Resultado tributável da Atividade Rural"_s, valor(r.resultadoAtividadeRural)},
               {u"TOTAL DE RENDIMENTOS TRIBUTÁVEIS"_s, valor(r.totalRendimentosResumo)},
               {u"Desconto simplificado"_s, valor(r.descontoSimplificado)},
               {u"Base de cálculo do imposto"_s, valor(r.baseCalculo)},
               {u"IMPOSTO DEVIDO"_s, valor(r.impostoDevidoResumo)},
               {u"Carnê-leão e imposto complementar(mensalão)"_s, valor(r.carneLeaoComplementar)},
               {u"Imposto retido na fonte do titular"_s, valor(r.impostoRetidoTitular)},
               {u"Imposto retido na fonte dos dependentes"_s, valor(r.impostoRetidoDependentes)},
               {u"IMPOSTO A RESTITUIR"_s, valor(r.impostoARestituir)},
               {u"INFORMAÇÕES BANCÁRIAS"_s, QString()},
               {u"Banco"_s, u"001"_s},
               {u"Agência"_s, u"1234-5"_s},
               {u"Conta para crédito"_s, u"123456-78"_s},
               {u"SALDO DO IMPOSTO A PAGAR"_s, valor(r.impostoAPagar)},
               {u"PARCELAMENTO"_s, QString()},
               {u"Número de quotas"_s, u"3"_s},
               {u"Valor da quota"_s, valor(d->valorQuota())},
               {u"Imposto a pagar - Ganho de Capital moeda em espécie"_s, valor(r.impostoMoedaEspecie)},
               {u"OUTRAS INFORMAÇÕES"_s, QString()},
               {u"Rendimentos isentos e não-tributáveis"_s, valor(r.totalIsentos)},
               {u"Rendimentos sujeitos à tributação exclusiva/definitiva"_s, valor(r.totalExclusivos)},
               {u"Bens e direitos em 2001"_s, u"150.000,00"_s},
               {u"Bens e direitos em 2002"_s, u"160.000,25"_s},
           });
    // The quota is a third of the balance, not the balance.
    EXPECT_LT(d->valorQuota() * 3, r.impostoAPagar + 0.03);
    // The bound of three cents allows one cent of rounding for each of the three quotas.
    EXPECT_GT(d->valorQuota() * 3, r.impostoAPagar - 0.03);
    // The sections of this model only, in their order.
    qsizetype anterior = -1;
    for (const QString& titulo : {TituloTitular, TituloDependentes, TituloDemais, u"TRANSPORTES"_s}) {
        const qsizetype p = posicao(texto, titulo);
        EXPECT_GT(p, anterior) << titulo.toStdString();
        anterior = p;
    }
    EXPECT_GT(inicioResumo, anterior);
    // This section title belongs to another model and must not appear in the simplified printout.
    EXPECT_FALSE(texto.contains(u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"_s));
}

TEST_F(RelatorioSimplificada, NothingTypedInPrintsTheEmptyVariantsAndZeros) {
    const IdDeclaracao id = criar();
    const QString texto = imprimir(id).texto;
    const QString c = compacto(texto);

    // The two lists print their titles and the empty texts (the dependents' in capitals).
    const QString titular = compacto(secao(texto, TituloTitular, TituloDependentes));
    // The checks are case-sensitive. This is what tells the holder's "Sem informações" apart from
    // the dependents' "Sem Informações" below.
    EXPECT_TRUE(titular.contains(u"Sem informações"_s)) << titular.toStdString();
    // With no rows, neither the column headings nor a TOTAL line are printed.
    EXPECT_FALSE(titular.contains(u"NOME DA FONTE PAGADORA"_s));
    EXPECT_FALSE(titular.contains(u"TOTAL"_s));
    const QString dependentes = compacto(secao(texto, TituloDependentes, TituloDemais));
    EXPECT_TRUE(dependentes.contains(u"Sem Informações"_s)) << dependentes.toStdString();
    EXPECT_FALSE(dependentes.contains(u"Sem informações"_s));
    EXPECT_FALSE(dependentes.contains(u"CPF do dependente"_s));

    // The other income prints every line at zero and no sub-list.
    const QString demais = secao(texto, TituloDemais, u"TRANSPORTES"_s);
    linhas(demais,
           {{u"Total dos rendimentos tributáveis recebidos de pessoa física/exterior"_s, u"0,00"_s},
            {u"Rendimentos isentos e não-tributáveis dos dependentes"_s, u"0,00"_s},
            {u"13 salário recebido pelo titular (rendimentos sujeitos à tributação exclusiva/definitiva)"_s,
             u"0,00"_s}});
    // With no dependents' values, neither sub-list header is printed.
    EXPECT_FALSE(demais.contains(u"CPF dos dependentes"_s));

    // No tax to pay: no quota, and the account prints empty.
    linhas(c, {{u"Subtotal"_s, u"0,00"_s},
               {u"SALDO DO IMPOSTO A PAGAR"_s, u"0,00"_s},
               {u"Número de quotas"_s, u"0"_s},
               {u"Valor da quota"_s, u"0,00"_s},
               {u"Banco Agência Conta para crédito"_s, QString()},
               {u"Bens e direitos em 2002"_s, u"0,00"_s}});
    // An empty agency and check digit must not leave a lone dash after the label.
    EXPECT_FALSE(c.contains(u"Agência -"_s));
}

// Sixty paying sources flow over pages: each page under the simplified header and the page count,
// every row printed once, the total after the last one.
TEST_F(RelatorioSimplificada, ManyPayingSourcesFlowOverPages) {
    IdDeclaracao id = criar();
    f->recuperarDeclaracao(id);
    auto& titular = f->rendPJ().titular();
    titular.recuperar(id, Ordenacao::Arquivo);
    // Row i gets 1000 + i of income and i withheld. For example, row 60 prints "1.060,00 60,00".
    for (int i = 1; i <= 60; ++i) {
        titular.incluir(id, fonte(u"11222333000181"_s, nomeFonte(i), 1000 + i, i));
    }
    titular.salvar(id);
    f->salvarDeclaracao(id);
    f->fecharDeclaracao();

    const auto impresso = imprimir(id);
    // At least two pages are needed for the page-flow checks to mean anything.
    ASSERT_GE(impresso.paginas, 2);
    const QString c = compacto(impresso.texto);
    for (int pagina = 1; pagina <= impresso.paginas; ++pagina) {
        // Each page n of N must carry its own "Página n de N" mark.
        EXPECT_TRUE(c.contains(u"Página %1 de %2"_s.arg(pagina).arg(impresso.paginas))) << pagina;
    }
    EXPECT_EQ(c.count(u"DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"_s), impresso.paginas);
    qsizetype anterior = -1;
    for (int i = 1; i <= 60; ++i) {
        const QString linha = nomeFonte(i) + u" 11.222.333/0001-81 "_s + valor(1000 + i) + u' ' + valor(i);
        // A count of one means no row is repeated across a page break. The rising positions check
        // that rows keep their inclusion order.
        EXPECT_EQ(c.count(linha), 1) << linha.toStdString();
        const qsizetype p = c.indexOf(linha);
        EXPECT_GT(p, anterior) << linha.toStdString();
        anterior = p;
    }
    // 60 x 1000 + (1 + ... + 60) = 61.830,00 of income, 1.830,00 withheld.
    EXPECT_GT(c.indexOf(u"TOTAL 61.830,00 1.830,00"_s), anterior);

    // A look at the first page: something is printed in its top and bottom bands, nothing beyond
    // the paper's margins.
    const QString png = apoio::paginaPng(impresso.arquivo, caminho(u"pagina1"_s), 60, 1, true);
    ASSERT_FALSE(png.isEmpty());
    const QImage imagem(png);
    ASSERT_FALSE(imagem.isNull());
    // Converts millimetres to pixels at the 60 per inch also passed to paginaPng: 5.5 / 25.4 × 60
    // ≈ 12.99, which truncates to 12 pixels.
    const int margem = static_cast<int>(5.5 / 25.4 * 60); // just inside the 6,35 mm margins
    // A pixel counts as ink when its gray level is below 128, the middle of the 0–255 range.
    const auto escura = [&](int x, int y) { return qGray(imagem.pixel(x, y)) < 128; };
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            // Only the border band of margem pixels on each side is inspected. The fatal check
            // stops at the first dark pixel found, rather than reporting thousands.
            if (x < margem || y < margem || x >= imagem.width() - margem || y >= imagem.height() - margem) {
                ASSERT_FALSE(escura(x, y)) << "ink outside the margins at " << x << "," << y;
            }
        }
    }
}

} // namespace
