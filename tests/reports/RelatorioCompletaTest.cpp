// The printed declaration of the complete model, made through the facade into a PDF and read back as
// text: every section's title, labels and values in their printed forms, the empty variants, the
// dependents' counts alone, the spouse's three layouts, the labels of an address abroad and the
// sections a selection leaves out.

#include "AmbienteImpressos.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/SrVisible.h"

#include "ImpressoEmTexto.h"
#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/LeituraImpressos.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/CalculosResumo.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/Inventariante.h"
#include "model/Ordenacao.h"
#include "model/Pagamento.h"
#include "model/RendPJ.h"
#include "model/TabelaMensal.h"
#include "util/Formatador.h"
#include "util/QStringGTest.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The lines of the sections: every line of the printout, trimmed and with its blanks squeezed, without
// the page frame and the footer that repeat on every page.
QStringList corpo(const QString& texto) {
    // The pattern is anchored to the whole trimmed line, so a section line that only contains a
    // page count is kept.
    static const QRegularExpression rodape(u"^Página \\d+ de \\d+$"_s);
    QStringList saida;
    // Form feeds are removed after trimming. That way the first line of a new page compares like
    // any other, and a section that runs across pages reads as one list.
    for (const QString& bruta : apoio::compacto(texto).split(u'\n')) {
        const QString linha = bruta.trimmed().remove(u'\f');
        // The match is case-sensitive. The identification's "Nome: ..." line survives, and only
        // the per-page "NOME: " line is dropped.
        if (linha.isEmpty() || linha == u"IMPOSTO DE RENDA - PESSOA FÍSICA" || linha == u"DECLARAÇÃO DE AJUSTE ANUAL" ||
            linha == u"EXERCÍCIO 2003 Ano-Calendário 2002" || linha.startsWith(u"NOME: ") ||
            rodape.match(linha).hasMatch()) {
            continue;
        }
        saida.append(linha);
    }
    return saida;
}

// Where `esperadas` stand one right after the other among `linhas`; -1 when they do not.
qsizetype seguidas(const QStringList& linhas, const QStringList& esperadas) {
    // Slides a window over linhas, and the bound keeps i + j inside the list. An empty esperadas
    // matches at 0. With linhas a, b, c and esperadas b, c, the result is 1.
    for (qsizetype i = 0; i + esperadas.size() <= linhas.size(); ++i) {
        bool iguais = true;
        for (qsizetype j = 0; j < esperadas.size() && iguais; ++j) {
            iguais = linhas[i + j] == esperadas[j];
        }
        if (iguais) {
            return i;
        }
    }
    return -1;
}

// The helpers below build and print declarations. nova makes one without pending issues, alterar
// edits and saves it, cheia fills every ficha, and imprimir renders it to PDF and reads it back so
// corpo can turn it into lines.
class RelatorioCompleta : public AmbienteImpressos {
protected:
    // A complete declaration free of pending issues in its identification (answers "NÃO", born on
    // 17/05/1960, an address in SP with CEP 01310100), closed.
    IdDeclaracao nova(const QString& cpf = apoio::CpfA, const QString& nome = u"JOSÉ DA CONCEIÇÃO"_s) {
        // The steps run in this order: open, save and close the declaration, then let the
        // generator fill it. Later helpers reopen it by id.
        IdDeclaracao id = apoio::identidade(cpf, nome, true);
        f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
        GeradorDeclaracoes::preencherSemPendencias(*f, id, GeradorDeclaracoes::tituloValido());
        return id;
    }

    // Opens the declaration, lets `preencher` fill it and saves every ficha, as the forms do.
    void alterar(const IdDeclaracao& id, const std::function<void(DeclaracaoCompleta&)>& preencher) {
        // A fatal assertion here only returns from alterar. The calling test carries on with the
        // unchanged declaration and then fails on the printout.
        auto declaracao = std::dynamic_pointer_cast<DeclaracaoCompleta>(f->recuperarDeclaracao(id));
        ASSERT_TRUE(declaracao);
        // The fichas are loaded before preencher runs and saved after it. The declaration is then
        // saved and closed again before any print.
        declaracao->carregarTudo();
        preencher(*declaracao);
        declaracao->salvarTudo();
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
    }

    apoio::Impresso imprimir(const IdDeclaracao& id, const SrVisible* selecao = nullptr) {
        // imprimirEmPdf runs the lambda against a SaidaImpressao. It gives back the result flag,
        // the text and the page count that the tests read.
        apoio::Impresso impresso = apoio::imprimirEmPdf(m_pasta.path(), [&](SaidaImpressao& saida) {
            return ImpressaoDeclaracao::imprimirDeclaracao(saida, *f, id, selecao);
        });
        // This check is non-fatal, so the text is still returned and the caller's own expectations
        // show what did print.
        EXPECT_TRUE(impresso.impresso);
        return impresso;
    }

    // Every ficha of the complete model filled.
    IdDeclaracao cheia() {
        const IdDeclaracao id = nova();
        // Every ficha is filled inside a single alterar, under one open declaration.
        alterar(id, [&](DeclaracaoCompleta& d) {
            auto c = f->contribuintes().recuperar(id);
            Endereco& e = c->endereco();
            e.setNumero(u"1500"_s);
            e.setComplemento(u"Apto 12"_s);
            e.setBairro(u"Bela Vista"_s);
            e.setDDDFone(u"11"_s);
            e.setNumeroFone(u"55551234"_s);
            e.setDDDFax(u"11"_s);
            e.setNumeroFax(u"55554321"_s);
            e.setEmail(u"jose@exemplo.com.br"_s);
            // Only the code: the description comes from the table.
            c->setOcupacaoPrincipal(ElementoTabela(u"103"_s));
            c->conjuge()->setCPF(apoio::CpfB);

            // Adds one statement to a titular or dependents list after recovering that list. A
            // non-empty dependente marks the statement as a dependent's, with that beneficiary
            // CPF.
            const auto rendPJ = [&](auto& lista, const QString& nome, const QString& fonte, Moeda rendimento,
                                    Moeda previdencia, Moeda retido, Moeda decimo, const QString& dependente) {
                lista.recuperar(id, Ordenacao::Arquivo);
                auto r = std::make_shared<RendPJ>();
                r->setNomeFontePagadora(nome);
                r->setCGCCPF(fonte);
                r->setRedimentoPJ(rendimento);
                r->setPrevidenciaOficial(previdencia);
                r->setImpostoRetidoFonte(retido);
                r->setDecimoTerceiro(decimo);
                if (!dependente.isEmpty()) {
                    r->setEhDependente(true);
                    r->setCpfBeneficiario(dependente);
                }
                lista.incluir(id, r);
            };
            // The two titular statements total 42.000,00, 1.200,00, 2.500,55 and 3.500,00, which
            // is the TOTAL line the first test expects. The 30.000,00 statement's source is the
            // one printed as principal.
            rendPJ(f->rendPJ().titular(), u"Empresa Ação Ltda"_s, u"11444777000161"_s, 12000, 300, 500.55, 1000, {});
            rendPJ(f->rendPJ().titular(), u"Indústria Grande S.A."_s, u"11222333000181"_s, 30000, 900, 2000, 2500,
                   {});
            // This is the only dependents' statement, so its TOTAL repeats its own amounts. Its
            // 700,00 thirteenth salary also makes up most of the dependents' exclusive total of
            // 709,00.
            rendPJ(f->rendPJ().dependentes(), u"Escola Aprendiz Ltda"_s, u"11444777000161"_s, 5000, 0, 10, 700,
                   apoio::CpfMinima);

            const auto meses = f->rendPF().recuperar(id, Ordenacao::Arquivo);
            // Months are addressed by number: 3 fills the MAR row and 12 fills the DEZ row. The
            // monthly TOTAL is therefore 1.000,00 + 1.500,50 = 2.500,50, and the other columns
            // carry March alone.
            auto& marco = *TabelaMensal::linhaDoMes(*meses, 3);
            marco.setRendPF(1000);
            marco.setRendExterior(200);
            marco.setPrevidenciaOficial(44);
            marco.setDeducaoDependentes(106);
            marco.setPensaoAlimenticia(50);
            marco.setLivroCaixa(100);
            marco.setCarneLeao(12.34);
            TabelaMensal::linhaDoMes(*meses, 12)->setRendPF(1500.5);
            f->rendPF().atualizar(id);

            // The exempt total is 6.745,65 = 1.234,56 + 5.000,00 + 321,09 + 150,00 + the
            // dependent's 40,00. The description names the 150,00 line.
            auto isentos = f->rendIsentos().recuperar(id);
            isentos->setIsentoIndenizacao(1234.56);
            isentos->setIsentoLucros(5000);
            isentos->setIsentoPoupanca(321.09);
            isentos->setIsentoOutros(150);
            isentos->setIsentoDescricao(u"Bolsa de estudos"_s);
            isentos->setLucroIsentoDependente({RendimentoDependente(apoio::CpfMinima, 40)});

            // The exclusive total is 5.009,00 = 800,00 in applications + 3.500,00 of the holder's
            // thirteenth salaries from the statements + 709,00 for the dependents (9,00 here plus
            // 700,00 from their statement).
            auto exclusivos = f->rendTribExclusiva().recuperar(id);
            exclusivos->setRendAplicacoesFinanceiras(800);
            exclusivos->setExclusivosDependente({RendimentoDependente(apoio::CpfMinima, 9)});

            // This reappears in the summary as Imposto complementar 50,00.
            d.setImpostoComplementar(50);
            d.setInstrucaoDependentes(1);

            f->dependentes().recuperar(id, Ordenacao::Arquivo);
            // Two dependents with codes 21 and 11. The first test expects them in this order, with
            // a dependents' deduction of 2.544,00.
            for (const auto& [codigo, nome, nascimento] :
                 {std::tuple{u"21"_s, u"Filho Aprendiz da Conceição"_s, QDate(2000, 5, 10)},
                  std::tuple{u"11"_s, u"Maria da Conceição"_s, QDate(1962, 8, 3)}}) {
                auto dep = std::make_shared<Dependente>();
                dep->setCodigo(codigo);
                dep->setNome(nome);
                dep->setDataNascimento(nascimento);
                f->dependentes().incluir(id, dep);
            }

            f->pagamentos().recuperar(id, Ordenacao::Arquivo);
            // The first payment's 100,00 is the non-deductible part, so the summary's Despesas
            // médicas is 1.500,00 − 100,00 = 1.400,00. The second payment has no such part set and
            // prints 0,00.
            auto p = std::make_shared<Pagamento>(id.cpf());
            p->setCodigo(u"03"_s);
            p->setNome(u"Clínica Saúde Ltda"_s);
            p->setNIBeneficiario(u"11222333000181"_s);
            p->setValorPago(1500);
            p->setValorDedutivel(100);
            f->pagamentos().incluir(id, p);
            p = std::make_shared<Pagamento>(id.cpf());
            p->setCodigo(u"02"_s);
            p->setNome(u"Colégio Saber"_s);
            p->setNIBeneficiario(apoio::CpfB);
            p->setValorPago(1700);
            f->pagamentos().incluir(id, p);

            f->bens().recuperar(id, Ordenacao::Arquivo);
            // Asset totals are 100.000,00 + 2.500,50 = 102.500,50 for the previous year and
            // 120.000,00 + 3.000,25 = 123.000,25 for the current one. The summary's patrimony
            // lines repeat both.
            auto bem = std::make_shared<Bem>();
            bem->setCodigo(u"11"_s);
            bem->setDiscriminacao(u"Apartamento na Rua das Flores, 1500, São Paulo"_s);
            bem->setValorAnoAnterior(100000);
            bem->setValorAnoAtual(120000);
            f->bens().incluir(id, bem);
            bem = std::make_shared<Bem>();
            bem->setCodigo(u"61"_s);
            bem->setDiscriminacao(u"Conta corrente no exterior"_s);
            // An asset located abroad prints its country code with the table's name on the line
            // below, where an asset in Brazil prints BRASIL.
            bem->setLocalizacao(Bem::Exterior);
            bem->setCodigoPais(607);
            bem->setValorAnoAnterior(2500.5);
            bem->setValorAnoAtual(3000.25);
            f->bens().incluir(id, bem);

            f->dividas().recuperar(id, Ordenacao::Arquivo);
            auto divida = std::make_shared<Divida>();
            divida->setCodigo(u"11"_s);
            divida->setDiscriminacao(u"Empréstimo do Banco Exemplo S.A."_s);
            divida->setValorAnoAnterior(5000);
            divida->setValorAnoAtual(3000);
            f->dividas().incluir(id, divida);

            // This is the complete layout: RESULTADO = 20.000,00 − 1.500,00 + 300,00 + 200,00 =
            // 19.000,00, which the summary shows as Informações do cônjuge.
            Conjuge& conjuge = *f->conjuges().recuperar(id);
            conjuge.setBensComunsInformados(RespostaSN::Sim);
            conjuge.setEhSimplificada(RespostaSN::Nao);
            conjuge.setBaseCalculo(20000);
            conjuge.setImpostoRetidoFonte(1500);
            conjuge.setRendIsentos(300);
            conjuge.setRendTribExclusiva(200);

            auto inventariante = f->inventariantes().recuperar(id);
            inventariante->setCPFInventariante(apoio::CpfB);
            inventariante->setNomeInventariante(u"Maria Inventariante"_s);
            inventariante->setEndInventariante(u"Rua do Inventário, 10"_s);

            // These print as number-digit pairs: Agência 1234-5 and Conta para crédito 98765-0.
            d.informacoesBancarias().setCodigoBanco(u"001"_s);
            d.informacoesBancarias().setCodigoAgencia(u"1234"_s);
            d.informacoesBancarias().setDVAgencia(u"5"_s);
            d.informacoesBancarias().setContaCorrente(u"98765"_s);
            d.informacoesBancarias().setDVContaCorrente(u"0"_s);
            d.setNumeroQuotas(2);
        });
        return id;
    }

};

// The lines of `esperadas` one right after the other, or a failure showing the printout.
void esperarSeguidas(const QStringList& linhas, const QStringList& esperadas) {
    // A failure is non-fatal and shows both the expected run and the whole printout. The next
    // group is still checked.
    EXPECT_GE(seguidas(linhas, esperadas), 0) << "expected in sequence:\n  " << esperadas.join(u"\n  "_s).toStdString()
                                               << "\nprinted:\n" << linhas.join(u'\n').toStdString();
}

// The section titles in print order.
void esperarEmOrdem(const QStringList& linhas, const QStringList& titulos) {
    qsizetype anterior = -1;
    for (const QString& titulo : titulos) {
        const qsizetype posicao = linhas.indexOf(titulo, anterior + 1);
        EXPECT_GT(posicao, anterior) << titulo.toStdString() << " missing or out of order\n"
                                     << linhas.join(u'\n').toStdString();
        // A missing title gives -1, and max keeps the last position found, so one absence fails
        // once without disturbing the later titles. With A at 3, B missing and C at 9, C is still
        // searched from 4.
        anterior = std::max(anterior, posicao);
    }
}

// Every section title, in the order the printout must show them when no section is left out.
const QStringList TitulosCompleta{
    u"IDENTIFICAÇÃO DO CONTRIBUINTE"_s,
    u"OUTRAS INFORMAÇÕES OBRIGATÓRIAS"_s,
    u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"_s,
    u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"_s,
    u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"_s,
    u"RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"_s,
    u"RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA"_s,
    u"IMPOSTO PAGO"_s,
    u"DEPENDENTES"_s,
    u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s,
    u"DECLARAÇÃO DE BENS E DIREITOS"_s,
    u"DÍVIDAS E ÔNUS REAIS"_s,
    u"INFORMAÇÕES DO CÔNJUGE"_s,
    u"ESPÓLIO"_s,
    u"RESUMO"_s,
};

// Formats an amount as the printout does, so 49700.5 becomes 49.700,50.
QString valor(Moeda v) { return Formatador::formatarValor(v); }

TEST_F(RelatorioCompleta, FilledDeclarationPrintsEverySectionWithItsValuesAndTotals) {
    const IdDeclaracao id = cheia();
    const apoio::Impresso impresso = imprimir(id);
    const QStringList linhas = corpo(impresso.texto);
    // At least two pages are needed, so corpo's removal of the repeated frame and footer is
    // exercised.
    EXPECT_GE(impresso.paginas, 2);
    esperarEmOrdem(linhas, TitulosCompleta);

    // Each group: lines printed one after the other (labels, masks, dates, amounts, totals).
    const std::vector<QStringList> grupos{
        // Identification: CPF, date, address with CEP, telephones, spouse's CPF, the occupation's
        // description from the table (only its code is kept) and the nature's.
        {u"Nome: JOSÉ DA CONCEIÇÃO"_s, u"Endereço: Rua das Flores Número: 1500"_s,
         u"Complemento: Apto 12 Bairro/Distrito: Bela Vista"_s, u"CEP: 01.310-100 Município: São Paulo UF: SP"_s,
         u"DDD/Telefone: 11 55551234 DDD/Fax: 11 55554321"_s,
         u"Correio eletrônico(e-mail): jose@exemplo.com.br CPF do cônjuge: 529.982.247-25"_s,
         u"Ocupação principal: 103 Membro do Poder Legislativo (Senador, Deputado Federal, Deputado Estadual e "
         u"Vereador)"_s,
         u"Natureza da ocupação: 01 Empregado de empresa do setor privado, exceto de instituições financeiras"_s},
        {u"OUTRAS INFORMAÇÕES OBRIGATÓRIAS"_s, u"Retificadora? NÃO"_s, u"Em conjunto? NÃO"_s,
         u"Mudança de endereço? NÃO"_s, u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"_s},
        // The principal source is the one with the larger income.
        {u"(Valores em Reais)"_s, u"CNPJ/CPF da principal fonte pagadora: 11.222.333/0001-81"_s},
        {u"Empresa Ação Ltda 11.444.777/0001-61 12.000,00 300,00 500,55 1.000,00"_s,
         u"Indústria Grande S.A. 11.222.333/0001-81 30.000,00 900,00 2.000,00 2.500,00"_s,
         u"TOTAL 42.000,00 1.200,00 2.500,55 3.500,00"_s},
        {u"Escola Aprendiz Ltda 11.444.777/0001-61 5.000,00 0,00 10,00 700,00"_s,
         u"CPF do dependente: 123.456.789-09"_s, u"TOTAL 5.000,00 0,00 10,00 700,00"_s},
        {u"FEV 0,00 0,00 0,00 0,00 0,00 0,00 0,00"_s, u"MAR 1.000,00 200,00 44,00 106,00 50,00 100,00 12,34"_s},
        {u"DEZ 1.500,50 0,00 0,00 0,00 0,00 0,00 0,00"_s,
         u"TOTAL 2.500,50 200,00 44,00 106,00 50,00 100,00 12,34"_s},
        // Exempt income: the other line named as the taxpayer described it, the dependents listed.
        {u"Lucros e dividendos recebidos 5.000,00"_s},
        {u"Rendimentos de cadernetas de poupança e letras hipotecárias 321,09"_s},
        {u"Bolsa de estudos 150,00"_s, u"Rendimentos isentos e não-tributáveis dos dependentes 40,00"_s,
         u"CPF dos dependentes Valor"_s, u"123.456.789-09 40,00"_s, u"TOTAL 6.745,65"_s},
        // Exclusive taxation: the holder's 13th salaries of the statements, "Outros" without a
        // description, the dependents' 13th salaries closing their list.
        {u"RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA"_s, u"(Valores em Reais)"_s,
         u"Décimo terceiro salário 3.500,00"_s},
        {u"Rendimentos de aplicações financeiras 800,00"_s, u"Outros 0,00"_s,
         u"Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes 709,00"_s,
         u"CPF dos dependentes Valor"_s, u"123.456.789-09 9,00"_s, u"Total do 13º salário: 700,00"_s,
         u"TOTAL 5.009,00"_s},
        {u"IMPOSTO PAGO"_s, u"(Valores em Reais)"_s, u"Imposto Complementar: 50,00"_s,
         u"Imposto Pago no Exterior: 0,00"_s},
        {u"CÓDIGO NOME DATA DE NASCIMENTO"_s, u"21 Filho Aprendiz da Conceição 10/05/2000"_s,
         u"11 Maria da Conceição 03/08/1962"_s, u"TOTAL DE DEDUÇÃO COM DEPENDENTES 2.544,00"_s,
         u"Quantidade de dependentes com os quais efetuou despesas com instrução 1"_s},
        {u"CÓDIGO NOME DO BENEFICIÁRIO CPF/CNPJ VALOR PAGO PARC. NÃO DEDUTíVEL"_s,
         u"03 Clínica Saúde Ltda 11.222.333/0001-81 1.500,00 100,00"_s,
         u"02 Colégio Saber 529.982.247-25 1.700,00 0,00"_s, u"DECLARAÇÃO DE BENS E DIREITOS"_s},
        // Assets: where each is, in Brazil or the country of the table; both years' totals.
        {u"11 Apartamento na Rua das Flores, 1500, São Paulo 100.000,00 120.000,00"_s, u"BRASIL"_s,
         u"61 Conta corrente no exterior 2.500,50 3.000,25"_s, u"607 - Portugal"_s,
         u"TOTAL 102.500,50 123.000,25"_s},
        {u"11 Empréstimo do Banco Exemplo S.A. 5.000,00 3.000,00"_s},
        {u"TOTAL 5.000,00 3.000,00"_s, u"INFORMAÇÕES DO CÔNJUGE"_s},
        {u"ESPÓLIO"_s, u"CPF do inventariante: 529.982.247-25"_s, u"Nome do inventariante: Maria Inventariante"_s,
         u"Endereço do inventariante: Rua do Inventário, 10"_s, u"RESUMO"_s},
    };
    // Each group must be contiguous, but groups are not ordered against each other; esperarEmOrdem
    // has already checked the order of the titles.
    for (const QStringList& grupo : grupos) {
        esperarSeguidas(linhas, grupo);
    }
}

// The summary prints every line of the model's summary under its label, the bank account as number
// "-" digit, and the quotas of the declaration.
TEST_F(RelatorioCompleta, SummaryPrintsTheModelsLines) {
    const IdDeclaracao id = cheia();
    const QStringList linhas = corpo(imprimir(id).texto);

    // The declaration supplies the effective quota count and the quota value. The other summary
    // figures come from preencherResumoCompleta for the id set just above.
    const auto declaracao = f->recuperarDeclaracao(id);
    CalculosResumoCompleta r;
    r.id = id;
    ASSERT_TRUE(f->preencherResumoCompleta(r));
    // What the data give by hand, so that the comparison below compares filled lines.
    ASSERT_EQ(valor(r.totalRendimentosResumo), u"49.700,50"_s);
    ASSERT_EQ(valor(r.deducaoMedicas), u"1.400,00"_s);
    ASSERT_EQ(valor(r.informacaoConjuge), u"19.000,00"_s);
    // A balance to pay is why IMPOSTO A RESTITUIR is expected as 0,00 below.
    ASSERT_GT(r.impostoAPagar, 0);
    ASSERT_EQ(declaracao->numeroQuotasEfetivo(), 2);

    const auto l = [](const QString& rotulo, Moeda v) { return rotulo + u' ' + valor(v); };
    // Lines worked out by hand use literals, e.g. previdência 1.244,00 = 1.200,00 from the titular
    // statements + 44,00 in March. The rest take r's own figures, so those lines test the printing
    // rather than the calculation.
    esperarSeguidas(linhas, {u"RENDIMENTOS TRIBUTÁVEIS"_s, l(u"Recebidos de pessoas jurídicas pelo titular"_s, 42000),
                             l(u"Recebidos de pessoas jurídicas pelos dependentes"_s, 5000),
                             l(u"Recebidos de pessoas físicas"_s, 2500.5), l(u"Recebidos do exterior"_s, 200),
                             l(u"Resultado tributável da Atividade Rural"_s, 0), l(u"TOTAL"_s, 49700.5),
                             u"DEDUÇÕES"_s, l(u"Contribuição à previdência oficial"_s, 1244),
                             l(u"Contribuição à previdência privada e FAPI"_s, r.deducaoPrevidenciaPrivada),
                             l(u"Dependentes"_s, 2544), l(u"Despesas com instrução"_s, r.deducaoInstrucao),
                             l(u"Despesas médicas"_s, 1400), l(u"Pensão alimentícia judicial"_s, r.deducaoPensao),
                             l(u"Livro caixa"_s, 100), l(u"TOTAL"_s, r.totalDeducoesResumo)});
    esperarSeguidas(linhas, {u"IMPOSTO DEVIDO"_s, l(u"Base de cálculo"_s, r.baseCalculo),
                             l(u"Imposto"_s, r.impostoTabelaResumo),
                             l(u"Dedução de incentivo"_s, r.deducaoIncentivo),
                             l(u"Imposto devido"_s, r.impostoDevidoResumo), u"IMPOSTO PAGO"_s,
                             l(u"Imposto retido na fonte do titular"_s, 2500.55),
                             l(u"Imp. retido na fonte dos dependentes"_s, 10), l(u"Carnê-Leão"_s, 12.34),
                             l(u"Imposto complementar"_s, 50),
                             l(u"Imposto pago no exterior"_s, r.impostoPagoExteriorAceito),
                             l(u"TOTAL"_s, r.totalImpostoPago), l(u"IMPOSTO A RESTITUIR"_s, 0)});
    esperarSeguidas(linhas, {u"INFORMAÇÕES BANCÁRIAS"_s, u"Banco 001"_s, u"Agência 1234-5"_s,
                             u"Conta para crédito 98765-0"_s, l(u"SALDO DE IMPOSTO A PAGAR"_s, r.impostoAPagar),
                             u"PARCELAMENTO"_s, u"Número de Quotas 2"_s,
                             l(u"Valor da quota"_s, declaracao->valorQuota()), u"IMPOSTO A PAGAR"_s,
                             l(u"Ganho de Capital-Moeda em Espécie"_s, 0), u"EVOLUÇÃO PATRIMONIAL"_s,
                             l(u"Bens e direitos em 31/12/2001"_s, 102500.5)});
    esperarSeguidas(linhas, {l(u"Bens e direitos em 31/12/2002"_s, 123000.25),
                             l(u"Dívidas e ônus reais em 31/12/2001"_s, 5000),
                             l(u"Dívidas e ônus reais em 31/12/2002"_s, 3000),
                             l(u"Informações do cônjuge"_s, 19000), u"OUTRAS INFORMAÇÕES"_s,
                             l(u"Rendimentos isentos e não-tributáveis"_s, 6745.65),
                             l(u"Rendimentos sujeitos à tributação exclusiva"_s, 5009),
                             l(u"Imposto pago sobre Ganhos de Capital"_s, 0),
                             l(u"Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras"_s, 0),
                             l(u"Imposto pago sobre Renda Variável"_s, 0)});
}

// A declaration with nothing but its identification: each list section prints its title and its
// empty text, and the next section follows it directly; the monthly income is never replaced.
TEST_F(RelatorioCompleta, EmptyListsPrintTheirEmptyVariant) {
    // Only the identification is filled, so every list ficha is empty.
    const IdDeclaracao id = nova();
    const QStringList linhas = corpo(imprimir(id).texto);
    esperarEmOrdem(linhas, TitulosCompleta);
    struct Caso {
        QString titulo;
        QString vazio;
        QString seguinte;
    };
    const QString sem = u"Sem informações"_s;
    // The dependents' income prints its empty text with a capital I, unlike the others.
    const std::vector<Caso> casos{
        {u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"_s, sem,
         u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"_s},
        {u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"_s, u"Sem Informações"_s,
         u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"_s},
        {u"DEPENDENTES"_s, sem, u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s},
        {u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s, sem, u"DECLARAÇÃO DE BENS E DIREITOS"_s},
        {u"DECLARAÇÃO DE BENS E DIREITOS"_s, sem, u"DÍVIDAS E ÔNUS REAIS"_s},
        {u"DÍVIDAS E ÔNUS REAIS"_s, sem, u"INFORMAÇÕES DO CÔNJUGE"_s},
        {u"INFORMAÇÕES DO CÔNJUGE"_s, sem, u"ESPÓLIO"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.titulo.toStdString());
        esperarSeguidas(linhas, {caso.titulo, caso.vazio, caso.seguinte});
    }
    esperarSeguidas(linhas, {u"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"_s,
                             u"(Valores em Reais)"_s});
    // The monthly table keeps its rows, filled with zeros, instead of printing an empty text.
    esperarSeguidas(linhas, {u"JAN 0,00 0,00 0,00 0,00 0,00 0,00 0,00"_s});
    // The estate section prints its labels with no values.
    esperarSeguidas(linhas, {u"ESPÓLIO"_s, u"CPF do inventariante:"_s, u"Nome do inventariante:"_s,
                             u"Endereço do inventariante:"_s, u"RESUMO"_s});
}

// No dependent listed but one alimony beneficiary with education expenses: only the two counts.
TEST_F(RelatorioCompleta, DependentsSectionWithOnlyTheEducationCounts) {
    const IdDeclaracao id = nova();
    alterar(id, [](DeclaracaoCompleta& d) { d.setInstrucaoAlimentandos(1); });
    const QStringList linhas = corpo(imprimir(id).texto);
    const qsizetype inicio = linhas.indexOf(u"DEPENDENTES"_s);
    const qsizetype fim = linhas.indexOf(u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s);
    ASSERT_GE(inicio, 0);
    ASSERT_GT(fim, inicio);
    const QStringList secao = linhas.mid(inicio + 1, fim - inicio - 1);
    ASSERT_GE(secao.size(), 2) << secao.join(u'\n').toStdString();
    // With no dependent listed, this count is 0, and no table, total or empty text appears.
    EXPECT_EQ(secao[0], u"Quantidade de dependentes com os quais efetuou despesas com instrução 0"_s);
    // The second label is long and wraps; its count stands on its first line.
    EXPECT_TRUE(secao[1].startsWith(u"Quant. de alimentandos c/ os quais efetuou despesas c/ instrução"_s) &&
                secao[1].endsWith(u" 1"_s))
        << secao[1].toStdString();
    // The label wraps over several lines, so the lines are joined before searching.
    EXPECT_TRUE(secao.join(u' ').contains(u"acordo homologado judicialmente"_s));
    for (const QString& ausente : {u"CÓDIGO"_s, u"TOTAL DE DEDUÇÃO"_s, u"Sem informações"_s}) {
        EXPECT_FALSE(secao.join(u'\n').contains(ausente)) << ausente.toStdString();
    }
}

// One spouse case: its test name, how to fill the ficha, and the run of lines expected.
struct CasoConjuge {
    const char* nome;
    std::function<void(Conjuge&)> preencher;
    QStringList linhas; // from the title to the next section
};

// Lets gtest show a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const CasoConjuge& caso, std::ostream* os) { *os << caso.nome; }

const QString TituloConjuge = u"INFORMAÇÕES DO CÔNJUGE"_s;
const QString Reais = u"(Valores em Reais)"_s;

// The simplified case also subtracts the 200,00 carnê-leão: 20.000,00 − 1.500,00 − 200,00 + 300,00
// + 200,00 = 18.800,00.
const CasoConjuge CasosConjuge[] = {
    {"sem_informacoes", [](Conjuge&) {}, {TituloConjuge, u"Sem informações"_s, u"ESPÓLIO"_s}},
    // The spouse's CPF belongs to the identification: alone it informs nothing here.
    {"somente_cpf", [](Conjuge& c) { c.setCPF(apoio::CpfB); }, {TituloConjuge, u"Sem informações"_s, u"ESPÓLIO"_s}},
    {"completa",
     [](Conjuge& c) {
         c.setBensComunsInformados(RespostaSN::Sim);
         c.setEhSimplificada(RespostaSN::Nao);
         c.setBaseCalculo(20000);
         c.setImpostoRetidoFonte(1500);
         c.setRendIsentos(300);
         c.setRendTribExclusiva(200);
     },
     {TituloConjuge, Reais, u"Base de cálculo 20.000,00"_s, u"Total do imposto pago 1.500,00"_s,
      u"Rendimentos isentos e não-tributáveis 300,00"_s, u"Rendimentos sujeitos à tributação exclusiva 200,00"_s,
      u"RESULTADO 19.000,00"_s, u"ESPÓLIO"_s}},
    // Amounts kept without the model answered: the complete layout.
    {"modelo_sem_resposta",
     [](Conjuge& c) { c.setBaseCalculo(1000); },
     {TituloConjuge, Reais, u"Base de cálculo 1.000,00"_s, u"Total do imposto pago 0,00"_s,
      u"Rendimentos isentos e não-tributáveis 0,00"_s, u"Rendimentos sujeitos à tributação exclusiva 0,00"_s,
      u"RESULTADO 1.000,00"_s, u"ESPÓLIO"_s}},
    {"simplificada",
     [](Conjuge& c) {
         c.setBensComunsInformados(RespostaSN::Sim);
         c.setEhSimplificada(RespostaSN::Sim);
         c.setBaseCalculo(20000);
         c.setImpostoRetidoFonte(1500);
         c.setCarneLeao(200);
         c.setRendIsentos(300);
         c.setRendTribExclusiva(200);
     },
     {TituloConjuge, Reais, u"Base de cálculo do imposto devido 20.000,00"_s, u"Imposto retido na fonte 1.500,00"_s,
      u"Carnê-leão e imposto complementar 200,00"_s, u"Rendimentos isentos e não-tributáveis 300,00"_s,
      u"Rendimentos sujeitos à tributação exclusiva 200,00"_s, u"RESULTADO 18.800,00"_s, u"ESPÓLIO"_s}},
};

class ConjugeImpresso : public RelatorioCompleta, public ::testing::WithParamInterface<CasoConjuge> {};

TEST_P(ConjugeImpresso, LayoutFollowsTheSpouseInformation) {
    const CasoConjuge& caso = GetParam();
    const IdDeclaracao id = nova();
    // The case fills the spouse ficha inside alterar, so it is saved together with the rest of the
    // declaration.
    alterar(id, [&](DeclaracaoCompleta&) { caso.preencher(*f->conjuges().recuperar(id)); });
    esperarSeguidas(corpo(imprimir(id).texto), caso.linhas);
}

// nome must stay a valid gtest name, made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Casos, ConjugeImpresso, ::testing::ValuesIn(CasosConjuge),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RelatorioCompleta, AddressAbroadUsesItsOwnLabels) {
    const IdDeclaracao id = nova();
    alterar(id, [&](DeclaracaoCompleta&) {
        Endereco& e = f->contribuintes().recuperar(id)->endereco();
        // Switching to an address abroad changes the labels: ZIP instead of CEP, Cidade e País,
        // Cód. Ext. and DDI.
        e.setTipoEndereco(Endereco::Exterior);
        e.setLogradouro(u"Unter den Linden"_s);
        e.setNumero(u"77"_s);
        e.setCidade(u"Berlim - Alemanha"_s);
        e.setCEP(u"D-10117"_s);
        e.setCodigoExterior(u"023"_s);
        e.setDDDFone(u"49"_s);
        e.setNumeroFone(u"301234567"_s);
        e.setDDDFax(u"49"_s);
        e.setNumeroFax(u"301234568"_s);
    });
    const QStringList linhas = corpo(imprimir(id).texto);
    esperarSeguidas(linhas, {u"Endereço: Unter den Linden Número: 77"_s, u"Complemento: Bairro/Distrito:"_s,
                             u"ZIP: D-10117 Cidade e País: Berlim - Alemanha Cód. Ext.: 023"_s,
                             u"DDI/Telefone: 49 301234567 DDI/Fax: 49 301234568"_s});
    // Only the identification, meaning the lines before the next title, is checked. If that title
    // were missing, indexOf would give -1 and mid(0, -1) would take the whole list.
    const QString secao = linhas.mid(0, linhas.indexOf(u"OUTRAS INFORMAÇÕES OBRIGATÓRIAS"_s)).join(u'\n');
    for (const QString& ausente : {u"CEP:"_s, u"Município:"_s, u"UF:"_s, u"DDD/"_s}) {
        EXPECT_FALSE(secao.contains(ausente)) << ausente.toStdString() << "\n" << secao.toStdString();
    }
}

TEST_F(RelatorioCompleta, AmendingDeclarationPrintsThePreviousReceiptNumber) {
    IdDeclaracao id = nova();
    alterar(id, [](DeclaracaoCompleta& d) {
        d.id().setRetificadora(RespostaSN::Sim);
        d.setDeclaracaoConjunta(RespostaSN::Sim);
        d.setNumeroReciboDeclaracaoAnterior(u"1234567890"_s);
    });
    // The identity the declaration is opened with is the one it keeps.
    id.setRetificadora(RespostaSN::Sim);
    esperarSeguidas(corpo(imprimir(id).texto),
                    {u"OUTRAS INFORMAÇÕES OBRIGATÓRIAS"_s, u"Retificadora? SIM"_s, u"Em conjunto? SIM"_s,
                     u"Mudança de endereço? NÃO"_s, u"Número do recibo da declaração anterior: 1234567890"_s});
}

// A section whose flag the selection clears takes no room; the others print as before. The spouse
// prints when the flag of its layout is on.
TEST_F(RelatorioCompleta, SelectionLeavesSectionsOut) {
    const IdDeclaracao id = cheia();
    // desligadas are the flags cleared, and ausentes are the titles that must then vanish.
    struct Caso {
        std::vector<SecaoImpressa> desligadas;
        QStringList ausentes;
    };
    const std::vector<Caso> casos{
        {{SecaoImpressa::Pagamentos}, {u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s}},
        {{SecaoImpressa::Identificacao, SecaoImpressa::ResumoCompleta},
         {u"IDENTIFICAÇÃO DO CONTRIBUINTE"_s, u"RESUMO"_s}},
        // The declaration's spouse has the complete layout.
        {{SecaoImpressa::ConjugeCompleta}, {TituloConjuge}},
        {{SecaoImpressa::ConjugeSimplificada}, {}},
    };
    for (const Caso& caso : casos) {
        // A fresh selection for each case, so only that case's flags are off.
        SrVisible selecao;
        QStringList presentes = TitulosCompleta;
        for (const SecaoImpressa secao : caso.desligadas) {
            selecao.setVisivel(secao, false);
        }
        for (const QString& ausente : caso.ausentes) {
            presentes.removeAll(ausente);
        }
        const QStringList linhas = corpo(imprimir(id, &selecao).texto);
        SCOPED_TRACE(caso.ausentes.join(u", "_s).toStdString());
        esperarEmOrdem(linhas, presentes);
        for (const QString& ausente : caso.ausentes) {
            // contains compares whole lines, so the title must be absent as a line of its own.
            EXPECT_FALSE(linhas.contains(ausente)) << ausente.toStdString();
        }
    }
    // The payments left out: the dependents' last line is followed by the assets.
    SrVisible semPagamentos;
    semPagamentos.setVisivel(SecaoImpressa::Pagamentos, false);
    const QStringList linhas = corpo(imprimir(id, &semPagamentos).texto);
    const qsizetype bens = linhas.indexOf(u"DECLARAÇÃO DE BENS E DIREITOS"_s);
    // Asserting an index above 0 makes sure linhas[bens - 1] exists.
    ASSERT_GT(bens, 0);
    EXPECT_TRUE(linhas[bens - 1].contains(u"judicialmente"_s)) << linhas[bens - 1].toStdString();
}

} // namespace
