// The restore of a declaration from its delivery file or its backup copy. A declaration of each model
// with every ficha filled is written both ways, restored under a fresh identity of the same CPF in
// another data folder, and written again: the same bytes. A file of another CPF, a damaged file and
// an identifier that cannot name a folder are refused before anything is written; a value the model
// cannot take stops the restore with the fichas filled before it saved; the importer reads the file
// it identified once.

#include "delivery/ImportadorTXT.h"

#include "apoio/Arquivos.h"
#include "apoio/Identidades.h"
#include "apoio/PastaDeTrabalho.h"
#include "delivery/GeradorTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Inventariante.h"
#include "model/Ordenacao.h"
#include "model/RendPJ.h"
#include "model/TabelaMensal.h"
#include "tables/ElementoTabelaComposite.h"
#include "util/Cp1252.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"
#include "util/TIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each declaration built by criarCheia gets this name, and the round trip expects the identity
// restored from the backup copy to carry it exactly, accents included.
const QString Nome = u"José da Conceição"_s;

// ---------------------------------------------------------------------------------------------
// A declaration with every ficha filled

// The row of a code table with that code, as a form would store it.
ElementoTabela daTabela(FachadaZORB& f, TabelaCodigo tabela, const QString& codigo) {
    // A composite row is a group. Only the rows of its subtable are matched, never the group's own
    // code, while a plain row is matched on its own code. Only one level of nesting is searched,
    // and the first match is returned as a copy.
    for (const auto& linha : *f.recuperarTabela(tabela)->lista()) {
        if (const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(linha)) {
            for (const auto& ocupacao : *grupo->subtabela()->lista()) {
                if (ocupacao->codigo() == codigo) {
                    return *ocupacao;
                }
            }
        } else if (linha->codigo() == codigo) {
            return *linha;
        }
    }
    // With no match, the test is marked failed but goes on with a bare element of that code, so
    // one absent code does not hide the checks that follow.
    ADD_FAILURE() << "no code " << codigo.toStdString();
    return ElementoTabela(codigo);
}

// Looks up the row with the given key (a month, or a species in the herd tables) in the store's
// table read in file order. An empty result fails the current test with the key printed and is
// still handed back to the caller.
template <class Cadastro> auto linhaDe(Cadastro& cadastro, const IdDeclaracao& id, int chave) {
    auto linha = TabelaMensal::linhaDoMes(*cadastro.recuperar(id, Ordenacao::Arquivo), chave);
    EXPECT_TRUE(linha) << chave;
    return linha;
}

// Builds one company income entry from the payer's number, the name and four amounts. The caller
// decides whether it goes to the holder's list or the dependents' list.
std::shared_ptr<RendPJ> rendPJ(const QString& cnpj, const QString& nome, Moeda rendimento, Moeda retido,
                               Moeda previdencia, Moeda decimo) {
    auto r = std::make_shared<RendPJ>();
    r->setCGCCPF(cnpj);
    r->setNomeFontePagadora(nome);
    r->setRedimentoPJ(rendimento);
    r->setImpostoRetidoFonte(retido);
    r->setPrevidenciaOficial(previdencia);
    r->setDecimoTerceiro(decimo);
    return r;
}

// Fills the contributor, the declaration's own header fields, the spouse and the inventariante.
// Each of the three fichas kept in its own store is read, changed and saved through that store.
// The fields set on d are saved only later, by criarCheia's salvarDeclaracao.
void preencherIdentificacao(FachadaZORB& f, const IdDeclaracao& id, Declaracao& d) {
    auto c = f.contribuintes().recuperar(id);
    c->setDataNascimento(QDate(1961, 3, 9));
    c->setTituloEleitoral(u"0123456789012"_s);
    // Codes are taken from the loaded tables together with their descriptions, so the restored
    // contributor can be compared on descriptions and not only on codes.
    c->setNaturezaOcupacao(daTabela(f, TabelaCodigo::NaturezaOcupacao, u"11"_s));
    c->setOcupacaoPrincipal(daTabela(f, TabelaCodigo::OcupacaoPrincipal, u"102"_s));
    Endereco& e = c->endereco();
    // The complete declaration lives in Brazil, the simplified one abroad.
    if (id.completa()) {
        e.setTipoEndereco(Endereco::Brasil);
        e.setUF(daTabela(f, TabelaCodigo::UFs, u"SP"_s));
        e.setCEP(u"01310100"_s);
    } else {
        e.setTipoEndereco(Endereco::Exterior);
        // Abroad, a country code and a foreign postal code take the place of the UF and the
        // Brazilian CEP, so between the two models both address layouts are written and restored.
        e.setCodigoExterior(u"249"_s);
        e.setCEP(u"SW1A-2AA-1234"_s);
    }
    e.setLogradouro(u"Rua das Flores"_s);
    e.setNumero(u"120"_s);
    e.setComplemento(u"Apto 31"_s);
    e.setBairro(u"Jardim Paulista"_s);
    e.setCidade(u"São Paulo"_s);
    e.setEmail(u"jose@exemplo.com.br"_s);
    e.setDDDFone(u"11"_s);
    e.setNumeroFone(u"55554444"_s);
    e.setDDDFax(u"11"_s);
    e.setNumeroFax(u"55553333"_s);
    // The contributor is saved here, before the declaration's own fields below are set.
    f.contribuintes().salvar(id);

    // These header fields and the bank details live on the declaration object itself. They reach
    // disk only when criarCheia saves the declaration.
    d.setDeclaracaoConjunta(RespostaSN::Sim);
    d.setMudancaEndereco(RespostaSN::Nao);
    d.setNumeroQuotas(3);
    d.setNumeroReciboDeclaracaoAnterior(u"123456789012"_s);
    d.informacoesBancarias().setCodigoBanco(u"001"_s);
    d.informacoesBancarias().setCodigoAgencia(u"1234"_s);
    d.informacoesBancarias().setDVAgencia(u"5"_s);
    d.informacoesBancarias().setContaCorrente(u"98765"_s);
    d.informacoesBancarias().setDVContaCorrente(u"12"_s);

    // The spouse's CPF is CpfB, the same CPF the other-CPF test gives its second declaration and
    // that appears again among the dependents' amounts below.
    Conjuge& conjuge = *f.conjuges().recuperar(id);
    conjuge.setCPF(apoio::CpfB);
    conjuge.setBaseCalculo(5000);
    conjuge.setImpostoRetidoFonte(1000);
    conjuge.setCarneLeao(200);
    conjuge.setRendIsentos(300);
    conjuge.setRendTribExclusiva(400.5);
    conjuge.setBensComunsInformados(RespostaSN::Nao);
    conjuge.setEhSimplificada(RespostaSN::Sim);
    f.conjuges().salvar(id);

    // The inventariante gets CpfMinima, the CPF also used as beneficiary of the dependent income
    // entries below.
    Inventariante& inventariante = *f.inventariantes().recuperar(id);
    inventariante.setCPFInventariante(apoio::CpfMinima);
    inventariante.setNomeInventariante(u"Maria Inventariante"_s);
    inventariante.setEndInventariante(u"Av. Paulista, 1000"_s);
    f.inventariantes().salvar(id);
}

// Three assets are created, two in Brazil with country 0 and one abroad with its country code,
// plus two debts. The count of three assets is what the partial-failure test and the importer test
// check after a restore.
void preencherPatrimonio(FachadaZORB& f, const IdDeclaracao& id) {
    const struct {
        const char16_t* codigo;
        int localizacao;
        int pais;
        const char16_t* texto;
        Moeda anterior;
        Moeda atual;
    } bens[] = {
        {u"11", Bem::Brasil, 0, u"Casa na Rua das Flores, 120", 150000, 150000},
        {u"61", Bem::Brasil, 0, u"Conta corrente no Banco do Brasil", 1234.56, 2345.67},
        {u"62", Bem::Exterior, 249, u"Conta corrente em Londres", 0, 10000.01},
    };
    // Every asset is added with incluir, and the list is saved once after the loop, not once per
    // item.
    for (const auto& b : bens) {
        auto bem = std::make_shared<Bem>();
        bem->setCodigo(QString::fromUtf16(b.codigo));
        bem->setLocalizacao(b.localizacao);
        bem->setCodigoPais(b.pais);
        bem->setDiscriminacao(QString::fromUtf16(b.texto));
        bem->setValorAnoAnterior(b.anterior);
        bem->setValorAnoAtual(b.atual);
        f.bens().incluir(id, bem);
    }
    f.bens().salvar(id);
    // Two debts with codes 11 and 14, each described with its own code so the two lines differ in
    // text as well as in code.
    for (const char16_t* codigo : {u"11", u"14"}) {
        auto divida = std::make_shared<Divida>();
        divida->setCodigo(QString::fromUtf16(codigo));
        divida->setDiscriminacao(u"Financiamento com o Banco "_s + QString::fromUtf16(codigo));
        divida->setValorAnoAnterior(20000);
        divida->setValorAnoAtual(15000.35);
        f.dividas().incluir(id, divida);
    }
    f.dividas().salvar(id);
}

// Both models get two holder incomes and one dependent income. The simplified model then fills the
// taxed-income ficha and returns early. The complete model goes on to its own fields, monthly
// income from individuals, exempt and exclusive income, dependents and payments.
void preencherRendimentos(FachadaZORB& f, const IdDeclaracao& id, Declaracao& d) {
    const bool completa = id.completa();
    // In the simplified model the pension and thirteenth-salary amounts of both entries are left
    // at zero; the complete model gets 3000/5000 and 400/1000.
    f.rendPJ().titular().incluir(id, rendPJ(u"11222333000181"_s, u"Empresa Ltda"_s, 60000, 1000,
                                            completa ? 3000 : 0, completa ? 5000 : 0));
    f.rendPJ().titular().incluir(id, rendPJ(u"11444777000161"_s, u"Outra Empresa S/A"_s, 12000.5, 300,
                                            completa ? 400 : 0, completa ? 1000 : 0));
    f.rendPJ().titular().salvar(id);
    // The dependent entry repeats the first payer's number and is flagged as a dependent's, with
    // CpfMinima as beneficiary, so the same payer appears in both lists.
    auto dependente = rendPJ(u"11222333000181"_s, u"Empresa Ltda"_s, 8000, 100, 800, 600);
    dependente->setEhDependente(true);
    dependente->setCpfBeneficiario(apoio::CpfMinima);
    f.rendPJ().dependentes().incluir(id, dependente);
    f.rendPJ().dependentes().salvar(id);

    if (!completa) {
        auto demais = f.rendImpostoPago().recuperar(id);
        demais->setRendTribPFImpPago(1500);
        demais->setImpComplementarPFImpPago(120.1);
        demais->setRendTribIsenNTribPFImpPago(2000);
        demais->setRendTribExclPFImpPago(700);
        demais->setRendTribExcl13Titular(5000);
        demais->setRendTribExcl13Dependentes(600);
        // Two dependents' amounts, 40 for CpfMinima and 5 for CpfB. The exclusive list below holds
        // one entry of 9.
        demais->setIsentosDependente(
            {RendimentoDependente(apoio::CpfMinima, 40), RendimentoDependente(apoio::CpfB, 5)});
        demais->setExclusivosDependente({RendimentoDependente(apoio::CpfMinima, 9)});
        f.rendImpostoPago().salvar(id);
        return;
    }
    // The reference dynamic_cast throws std::bad_cast unless d really is a DeclaracaoCompleta. It
    // is reached only when id.completa() holds, because the simplified model has already returned.
    auto& c = dynamic_cast<DeclaracaoCompleta&>(d);
    c.setImpostoPagoExterior(70);
    c.setImpostoComplementar(50);
    c.setInstrucaoDependentes(1);
    c.setInstrucaoAlimentandos(2);

    // Only months 3 and 10 are filled. Income from individuals is 3000 and 10000, and carnê-leão
    // is 37.02 and 123.4; the other amounts are the same in both months.
    for (const int mes : {3, 10}) {
        auto m = linhaDe(f.rendPF(), id, mes);
        m->setRendPF(1000.0 * mes);
        m->setRendExterior(200);
        m->setLivroCaixa(100);
        m->setPensaoAlimenticia(50);
        m->setDeducaoDependentes(212);
        m->setPrevidenciaOficial(44.4);
        m->setCarneLeao(12.34 * mes);
    }
    // atualizar is called after the rows are edited and before salvar, in the same order every
    // monthly table in this document uses.
    f.rendPF().atualizar(id);
    f.rendPF().salvar(id);

    auto isentos = f.rendIsentos().recuperar(id);
    isentos->setIsentoIndenizacao(1);
    isentos->setIsentoLucros(2);
    isentos->setIsentoAposentadoria(3);
    isentos->setIsentoPeculio(4);
    isentos->setIsentoPensao(5);
    isentos->setIsentoPoupanca(6);
    isentos->setIsentoPatrimonio(7);
    isentos->setIsentoOutros(8);
    isentos->setIsentoDescricao(u"Bolsa de estudos"_s);
    isentos->setAvisoPequeno(9);
    isentos->setAvisoUnico(10);
    isentos->setAvisoOutros(11);
    isentos->setAvisoMoeda(12);
    // One of the two entries carries a zero amount, so the round trip also goes through a zero
    // dependent value.
    isentos->setLucroIsentoDependente(
        {RendimentoDependente(apoio::CpfMinima, 40), RendimentoDependente(apoio::CpfB, 0)});
    f.rendIsentos().salvar(id);

    auto exclusivos = f.rendTribExclusiva().recuperar(id);
    exclusivos->setRendAplicacoesFinanceiras(321.09);
    exclusivos->setOutros(100);
    exclusivos->setDescricaoOutros(u"Prêmio de loteria"_s);
    exclusivos->setExclusivosDependente({RendimentoDependente(apoio::CpfMinima, 9)});
    f.rendTribExclusiva().salvar(id);

    // Two dependents with different codes and birth dates, one of them on the last day of a month.
    const struct {
        const char16_t* codigo;
        const char16_t* nome;
        QDate nascimento;
    } dependentes[] = {{u"21", u"Ana da Conceição", QDate(1995, 7, 1)},
                       {u"22", u"Pedro da Conceição", QDate(1980, 1, 31)}};
    for (const auto& dep : dependentes) {
        auto novo = std::make_shared<Dependente>();
        novo->setCodigo(QString::fromUtf16(dep.codigo));
        novo->setNome(QString::fromUtf16(dep.nome));
        novo->setDataNascimento(dep.nascimento);
        f.dependentes().incluir(id, novo);
    }
    f.dependentes().salvar(id);

    // Beneficiaries of both lengths are used, 14 and 11 digits. The struct's reembolsado column is
    // passed to setValorDedutivel, and only the second payment has a non-zero one (200.5).
    const struct {
        const char16_t* codigo;
        const char16_t* beneficiario;
        Moeda pago;
        Moeda reembolsado;
    } pagamentos[] = {{u"01", u"11222333000181", 3000, 0},
                      {u"03", u"52998224725", 800, 200.5},
                      {u"05", u"12345678909", 6000, 0}};
    for (const auto& p : pagamentos) {
        auto pagamento = std::make_shared<Pagamento>(id.cpf());
        pagamento->setCodigo(QString::fromUtf16(p.codigo));
        pagamento->setNIBeneficiario(QString::fromUtf16(p.beneficiario));
        pagamento->setNome(u"Beneficiário "_s + QString::fromUtf16(p.codigo));
        pagamento->setValorPago(p.pago);
        pagamento->setValorDedutivel(p.reembolsado);
        f.pagamentos().incluir(id, pagamento);
    }
    f.pagamentos().salvar(id);
}

// Fills January of the variable-income table with every market and a few carried-forward values,
// and July with a single market. Both rows go through atualizar and then salvar.
void preencherRendaVariavel(FachadaZORB& f, const IdDeclaracao& id) {
    auto janeiro = linhaDe(f.rendaVariavel(), id, 1);
    double valor = 10;
    // Every market of each kind a value of its own, so that a market read into another shows.
    for (const DadosMercado& dados : Mercados) {
        // The values step by 1.25 per market, and day trade takes minus half. For example, the
        // first market gets 10 and -5, and the second gets 11.25 and -5.625.
        janeiro->gcComuns().setValor(dados.mercado, valor);
        janeiro->gcDayTrade().setValor(dados.mercado, -valor / 2);
        valor += 1.25;
    }
    janeiro->setIRFonteDayTradeMes(3.5);
    janeiro->setImpostoPago(200);
    janeiro->setResultNegAteMesAnteriorOpComuns(-150);
    janeiro->setResultNegAteMesAnteriorOpDayTrade(-75);
    janeiro->setIRFonteDayTradeAnteriorJaneiro(4);
    auto julho = linhaDe(f.rendaVariavel(), id, 7);
    // In July only the fourth entry of Mercados gets a value (5000), together with a tax paid of
    // 750.
    julho->gcComuns().setValor(Mercados[3].mercado, 5000);
    julho->setImpostoPago(750);
    f.rendaVariavel().atualizar(id);
    f.rendaVariavel().salvar(id);
}

// Runs twice, for the Brazil section and then the abroad section. Each pass adds one property,
// herd rows, one asset, one debt and the result ficha, saving each of them as it goes. The monthly
// receipts and one foreign-country row are filled once after the loop.
void preencherRural(FachadaZORB& f, const IdDeclaracao& id) {
    for (const bool exterior : {false, true}) {
        auto& imoveis = f.identificacaoAR().secao(exterior);
        auto imovel = imoveis.novoItem();
        imovel->setCodigo(exterior ? u"11"_s : u"10"_s);
        imovel->setNomeImovel(exterior ? u"Estancia"_s : u"Fazenda Boa Vista"_s);
        imovel->setLocalizacaoImovel(exterior ? u"Montevideo"_s : u"Estrada Velha, km 12"_s);
        imovel->setArea(exterior ? 80 : 12.5);
        imovel->setParticipacao(exterior ? 50 : 100);
        imovel->setCondicaoExploracao(exterior ? u"2"_s : u"1"_s);
        if (!exterior) {
            // Only the property in Brazil gets a TVL number; the one abroad leaves it empty.
            imovel->setNumeroTVL(u"12345679"_s);
        }
        imoveis.incluir(id, imovel);
        imoveis.salvar(id);

        auto& rebanho = f.rebanhoAR().secao(exterior);
        // In Brazil species 1 and 3 are filled, and abroad species 2. The opening stocks are 101,
        // 103 and 102.
        for (const int especie : exterior ? std::vector<int>{2} : std::vector<int>{1, 3}) {
            auto linha = linhaDe(rebanho, id, especie);
            linha->setEstoqueInicial(100 + especie);
            linha->setAquisicoes(10);
            linha->setNascidos(20);
            linha->setConsumosPerdas(5);
            linha->setVendas(30);
        }
        rebanho.atualizar(id);
        rebanho.salvar(id);

        auto& bens = f.bensAR().secao(exterior);
        auto bem = bens.novoItem();
        bem->setCodigo(exterior ? u"13"_s : u"12"_s);
        bem->setPaisBem(exterior ? 845 : 0);
        bem->setDiscriminacao(u"Galpão de máquinas"_s);
        bem->setValorAnoAtual(exterior ? 9000 : 45000.9);
        bens.incluir(id, bem);
        bens.salvar(id);

        auto& dividas = f.dividasAR().secao(exterior);
        auto divida = dividas.novoItem();
        divida->setDiscriminacao(u"Custeio agrícola"_s);
        divida->setContraidaAnoAnterior(1000);
        divida->setContraidaAnoAtual(exterior ? 0 : 2500);
        divida->setPagaAnoAtual(300.3);
        dividas.incluir(id, divida);
        dividas.salvar(id);

        auto resultado = f.resultadoAR().secao(exterior).recuperar(id);
        resultado->setPrejuizoExercicioAnterior(exterior ? 10 : 100);
        resultado->setReceitaRecebidaAnoAtualVendaEntregaFutura(50);
        resultado->setValorAdiantamentoAteAnoAnterior(30);
        // The arbitration option is set only in the abroad section.
        if (exterior) {
            resultado->setOpcaoArbitramento(20);
        }
        f.resultadoAR().secao(exterior).salvar(id);
    }
    // Months 2 and 6 get gross receipts of 10000 and 30000, each with 1200 of expenses.
    for (const int mes : {2, 6}) {
        auto linha = linhaDe(f.receitasDespesasAR(), id, mes);
        linha->setReceitaBrutaMensal(5000.0 * mes);
        linha->setDespesaCusteioInvestimento(1200);
    }
    f.receitasDespesasAR().atualizar(id);
    f.receitasDespesasAR().salvar(id);
    // A single foreign-country row with receipts, expenses and a dollar result.
    auto pais = std::make_shared<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(845);
    pais->setReceitaBrutaTotal(1000);
    pais->setDespesaCusteioInvestimento(400);
    pais->setResultadoDolar(200);
    f.receitasDespesasExteriorAR().incluir(id, pais);
    f.receitasDespesasExteriorAR().salvar(id);
}

// Builds two properties, one movable asset and one shareholding, and sets the carried totals.
// Nothing is saved until gc.salvar at the end, which covers all three lists and the totals at
// once.
void preencherGanhosCapital(FachadaZORB& f, const IdDeclaracao& id) {
    auto& gc = f.ganhosCapital();
    // Two properties entered as items 2 and 1; item 2 sold in instalments, its months out of order.
    auto casa = std::make_shared<BemImovelGanhoCapital>();
    casa->numeroItem = 2;
    casa->descricaoBem = u"Casa de praia"_s;
    casa->dataAquisicao = QDate(1985, 4, 2);
    casa->descricaoOperacao = u"Compra e venda"_s;
    casa->enderecoLogradouro = u"Av. Atlântica"_s;
    casa->enderecoNumero = u"10"_s;
    casa->enderecoComplemento = u"Casa 2"_s;
    casa->enderecoBairro = u"Centro"_s;
    casa->enderecoCEP = u"11000000"_s;
    casa->enderecoMunicipio = u"Santos"_s;
    casa->enderecoUF = u"SP"_s;
    casa->custoPermuta = 11;
    casa->resultado2 = 22;
    casa->resultado3 = 33;
    casa->indRedAmpliacaoReforma = true;
    casa->indUnicoImovel = true;
    casa->indFichaReducao = true;
    casa->nomeAdquirente = u"Comprador"_s;
    casa->cgcCpfAdquirente = apoio::CpfB;
    casa->dataAlienacao = QDate(2002, 3, 15);
    casa->indAlienacaoPrazo = true;
    casa->alienacao = 200000;
    casa->custo = 80000;
    casa->resultado1 = 120000;
    casa->ganhoCapital = 60000;
    casa->impostoDevido = 9000;
    casa->impostoPago = 4500;
    casa->exclusivo = 60000;
    casa->indFichaIdentif = true;
    casa->indFichaPrazo = true;
    // The second reduction names only three fields, so its other fields keep their default member
    // initializers, as in the sparse items below.
    casa->colecaoReducao = {{.percentualReducao = 50,
                             .reducao = 1000,
                             .ano = u"1990"_s,
                             .parcela = 3,
                             .coeficienteCusto = 0.25,
                             .passivelReducao = 4},
                            {.percentualReducao = 70, .reducao = 2000, .ano = u"1985"_s}};
    // Instalments are pushed from month 12 down to month 1. Month 12, for example, has 1200
    // received, a gain of 120, tax due of 18 and tax paid of 12.
    for (int mes = 12; mes >= 1; --mes) {
        casa->colecaoCPGC.push_back({.mesRecebimento = mes,
                                     .recebido = 100.0 * mes,
                                     .percentDiferimento = 8.33,
                                     .ganhoCapital = 10.0 * mes,
                                     .impostoDevido = 1.5 * mes,
                                     .impostoPago = 1.0 * mes});
    }
    // A sparse item that has only a number, a description and one reduction.
    auto sala = std::make_shared<BemImovelGanhoCapital>();
    sala->numeroItem = 1;
    sala->descricaoBem = u"Sala comercial"_s;
    sala->colecaoReducao = {{.reducao = 5, .ano = u"1970"_s}};
    gc.imoveis().incluir(id, casa);
    gc.imoveis().incluir(id, sala);

    auto carro = std::make_shared<BemMovelGanhoCapital>();
    carro->numeroItem = 1;
    carro->descricaoBem = u"Lancha"_s;
    carro->indAlienacaoPrazo = true;
    carro->alienacao = 50000;
    // Two instalments of 25000 each, which add up to the 50000 sale.
    carro->colecaoCPGC = {{.mesRecebimento = 5, .recebido = 25000}, {.mesRecebimento = 9, .recebido = 25000}};
    gc.moveis().incluir(id, carro);

    auto acoes = std::make_shared<BemParticipacaoSocietariaGanhoCapital>();
    acoes->numeroItem = 1;
    acoes->nomeSociedade = u"Sociedade Ltda"_s;
    acoes->cnpjSociedade = u"11222333000181"_s;
    acoes->cidadeSociedade = u"Campinas"_s;
    acoes->siglaUF = u"SP"_s;
    acoes->indFichaCusto = true;
    acoes->alienacao = 30000;
    // The second kind of share has only its code, description and quantity filled.
    acoes->colecaoCAGC = {
        {.codigoEspecie = 1,
         .descricaoEspecie = u"Ordinárias"_s,
         .quantidadeAlienada = 1000,
         .valorPonderado = 1.2345,
         .valorCusto = 1234.5},
        {.codigoEspecie = 2, .descricaoEspecie = u"Preferenciais"_s, .quantidadeAlienada = 10}};
    gc.participacoes().incluir(id, acoes);
    // The exclusive total (60000) and the tax-paid total (4500) equal the house's own exclusive
    // and tax-paid amounts.
    gc.atualizarTransportes(id, TransportesGanhoCapital{.totalExclusivo = 60000,
                                                        .totalPequenoValor = 1000,
                                                        .totalUnicoImovel = 2000,
                                                        .totalReducao = 3000,
                                                        .totalImpostoPago = 4500});
    gc.salvar(id);
}

// ---------------------------------------------------------------------------------------------
// The files

QStringList linhasDe(const QString& caminho) {
    // Each line of these files ends with CRLF, so the split leaves an empty last piece, which is
    // dropped. The tests that rebuild a file join the lines with CRLF and append one more CRLF to
    // match.
    QStringList linhas = Cp1252::decodificar(apoio::ler(caminho)).split(u"\r\n"_s);
    linhas.removeLast();
    return linhas;
}

// The lines of both files side by side: the first few that differ are reported with their code.
void conferirLinhas(const QStringList& obtidas, const QStringList& esperadas) {
    int diferentes = 0;
    // Only the common length is compared, and the loop stops after five differing lines. A
    // difference in line count is reported separately after the loop.
    for (qsizetype i = 0; i < std::min(obtidas.size(), esperadas.size()) && diferentes < 5; ++i) {
        if (obtidas[i] != esperadas[i]) {
            ++diferentes;
            // The report gives the 1-based line number and the first two characters of the
            // expected line, which is the record code these tests search lines by.
            ADD_FAILURE() << "line " << i + 1 << " (" << esperadas[i].left(2).toStdString()
                          << ")\n  got      " << obtidas[i].toStdString() << "\n  expected "
                          << esperadas[i].toStdString();
        }
    }
    EXPECT_EQ(obtidas.size(), esperadas.size());
}

// Adds a second temporary start folder to the working folder of PastaDeTrabalho and holds the
// facade the tests work through. Tests start over the base folder and may move to the second one
// with mudarParaOutraPasta.
class RestaurarTXT : public PastaDeTrabalho {
protected:
    void SetUp() override {
        PastaDeTrabalho::SetUp();
        // A fatal failure here stops the test before its body runs, so no test ever works with an
        // unusable second folder.
        ASSERT_TRUE(m_outra.isValid());
        // The code tables are copied so that a facade started over the second folder can load
        // them.
        apoio::copiarTabelas(m_outra.path());
        f = FabricaZORB::obterFachada();
    }
    void TearDown() override {
        // The test's reference to the facade is dropped before the base class tears the working
        // folder down.
        f.reset();
        PastaDeTrabalho::TearDown();
    }

    // The facade over the other start folder, with a data folder of its own.
    void mudarParaOutraPasta() {
        // The test's reference is dropped and the factory's facade discarded before the start
        // folder changes, so the next obterFachada builds over m_outra.
        f.reset();
        FabricaZORB::descartarFachada();
        TIni::definirPastaInicio(m_outra.path());
        f = FabricaZORB::obterFachada();
    }
    // The facade built again over the same folders: what it shows is what the files hold.
    void reabrirFachada() {
        f.reset();
        FabricaZORB::descartarFachada();
        f = FabricaZORB::obterFachada();
    }
    // Read from TIni each time, so it follows whichever start folder was set last. The snapshots
    // taken before and after a refused restore use it.
    QString pastaDados() const { return TIni::obter()->PastaDados(); }

    // A declaration of the CPF and model with every ficha filled and saved, left closed.
    IdDeclaracao criarCheia(bool completa, const QString& cpf = apoio::CpfA) {
        // The identity is marked retificadora before anything is filled, so the round trip can
        // check that the mark survives both files.
        IdDeclaracao id = apoio::identidade(cpf, Nome, completa);
        id.setRetificadora(RespostaSN::Sim);
        const auto d = f->recuperarDeclaracao(id);
        preencherIdentificacao(*f, id, *d);
        preencherPatrimonio(*f, id);
        preencherRendimentos(*f, id, *d);
        preencherRendaVariavel(*f, id);
        preencherRural(*f, id);
        preencherGanhosCapital(*f, id);
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
        return id;
    }

    // The backup copy, then the delivery file (which marks the declaration as written) in the folder.
    struct Arquivos {
        QString copia;
        QString entrega;
    };
    // Writes the backup copy first and the delivery file second into the folder, creating it if
    // needed. That order is why the round trip expects the copy to restore as not yet written.
    Arquivos gravar(IdDeclaracao id, const QString& pasta) {
        QDir().mkpath(pasta);
        GeradorTXT gerador(*f);
        Arquivos arquivos;
        arquivos.copia = gerador.gerarCopia(id, pasta);
        // The declaration is closed between the two writes, as it is before every other step in
        // these tests.
        f->fecharDeclaracao();
        arquivos.entrega = gerador.gerar(id, pasta);
        return arquivos;
    }

    // The file's declaration restored as the restore of backups does it: its identity read, then
    // the file restored under it. Returns the identity the store keeps afterwards.
    IdDeclaracao restaurar(const QString& caminho) {
        // One importer both identifies and restores, so restaurar works on the file that
        // identificacao has just read.
        ImportadorTXT importador(*f);
        const IdDeclaracao id = importador.identificacao(caminho);
        importador.restaurar(caminho, id);
        // The identity is looked up again by its identifier, because the one the store keeps after
        // the restore is what the checks need. If nothing is found the test fails and the identity
        // read from the file is returned instead.
        const auto guardada = f->procurarIdDeclaracao(id.identificador());
        EXPECT_TRUE(guardada);
        return guardada ? *guardada : id;
    }

    // The second start folder is created with the fixture and removed when the fixture is
    // destroyed.
    QTemporaryDir m_outra;
    std::shared_ptr<FachadaZORB> f;
};

// ---------------------------------------------------------------------------------------------
// The round trip

class RestaurarModelo : public RestaurarTXT, public ::testing::WithParamInterface<bool> {};

TEST_P(RestaurarModelo, BackupCopyAndDeliveryFileGiveBackADeclarationThatWritesTheSameBytes) {
    const bool completa = GetParam();
    const IdDeclaracao original = criarCheia(completa);
    // The descriptions the tables give the codes: the file carries only the codes.
    const Contribuinte contribuinte = *f->contribuintes().recuperar(original);
    f->fecharDeclaracao();
    const Arquivos escritos = gravar(original, caminho(u"entrega"_s));
    const QStringList copia = linhasDe(escritos.copia);
    const QStringList entrega = linhasDe(escritos.entrega);
    // A declaration with every ficha filled gives a copy of more than 60 lines. A short file would
    // make the line comparison prove little.
    ASSERT_GT(copia.size(), 60);

    // The other folder holds no declaration of this CPF, so the copy's restore creates a fresh one
    // there.
    mudarParaOutraPasta();
    const IdDeclaracao restaurada = restaurar(escritos.copia);
    EXPECT_EQ(restaurada.nome(), Nome);
    EXPECT_EQ(restaurada.retificadora(), RespostaSN::Sim);
    EXPECT_EQ(restaurada.completa(), completa);
    EXPECT_FALSE(restaurada.gerada()) << "the backup copy was written before the delivery file";
    {
        const auto c = f->contribuintes().recuperar(restaurada);
        EXPECT_EQ(c->naturezaOcupacao().descricao(), contribuinte.naturezaOcupacao().descricao());
        EXPECT_EQ(c->ocupacaoPrincipal().descricao(), contribuinte.ocupacaoPrincipal().descricao());
        // Without this check, two empty descriptions would pass the equality above.
        EXPECT_FALSE(c->ocupacaoPrincipal().descricao().isEmpty());
        EXPECT_EQ(c->endereco().uf().descricao(), contribuinte.endereco().uf().descricao());
        f->fecharDeclaracao();
    }
    // The copy is written again from the restored declaration into a folder of its own. Equal file
    // names and equal lines show that it is written as the original was.
    const QString saida = QDir(m_outra.path()).filePath(u"copia"_s);
    QDir().mkpath(saida);
    const QString copiaDeNovo = GeradorTXT(*f).gerarCopia(restaurada, saida);
    f->fecharDeclaracao();
    EXPECT_EQ(QFileInfo(copiaDeNovo).fileName(), QFileInfo(escritos.copia).fileName());
    conferirLinhas(linhasDe(copiaDeNovo), copia);

    // The delivery file restored over that declaration replaces its fichas, it adds none.
    IdDeclaracao daEntrega = restaurar(escritos.entrega);
    // Unlike the copy, the delivery file restores a declaration marked as written.
    EXPECT_TRUE(daEntrega.gerada());
    const QString pastaEntrega = QDir(m_outra.path()).filePath(u"entrega"_s);
    QDir().mkpath(pastaEntrega);
    // The delivery file is written again from the declaration restored from the delivery file and
    // compared line by line with the first delivery file.
    const QString entregaDeNovo = GeradorTXT(*f).gerar(daEntrega, pastaEntrega);
    conferirLinhas(linhasDe(entregaDeNovo), entrega);
}

// Instance names are taken from the parameter: completa or simplificada.
INSTANTIATE_TEST_SUITE_P(Modelos, RestaurarModelo, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "completa" : "simplificada"; });

// ---------------------------------------------------------------------------------------------
// Files refused before anything is written

TEST_F(RestaurarTXT, FileOfAnotherCpfIsRefusedAndNothingChanges) {
    // A is a complete declaration of CpfA, and B a simplified one of CpfB holding a single asset
    // of 10. Both of A's files are then restored into B.
    const IdDeclaracao a = criarCheia(true);
    const Arquivos escritos = gravar(a, caminho(u"entrega"_s));
    IdDeclaracao b = apoio::identidade(apoio::CpfB, u"Outro Contribuinte"_s, false);
    f->recuperarDeclaracao(b);
    auto bem = std::make_shared<Bem>();
    bem->setCodigo(u"11"_s);
    bem->setValorAnoAtual(10);
    f->bens().incluir(b, bem);
    f->bens().salvar(b);
    f->fecharDeclaracao();
    // The snapshot is taken after B is saved and closed, so only the restore attempts could change
    // the data folder afterwards.
    const apoio::Retrato antes = apoio::retrato(pastaDados(), apoio::Detalhe::Tudo);

    for (const QString& arquivo : {escritos.copia, escritos.entrega}) {
        ImportadorTXT importador(*f);
        // The file is identified first, as the restore of backups does, but its identity is
        // discarded and B's is handed to restaurar.
        importador.identificacao(arquivo);
        try {
            importador.restaurar(arquivo, b);
            ADD_FAILURE() << "restored into another CPF";
        } catch (const EInvalido& e) {
            EXPECT_EQ(e.mensagem(),
                      u"Declaração não pertence ao CPF "_s + apoio::CpfB + u".\rOperação cancelada."_s);
        }
    }
    EXPECT_EQ(apoio::retrato(pastaDados(), apoio::Detalhe::Tudo), antes);
}

struct CasoDano {
    // Names the test instance, through PrintTo and the suite's name generator.
    const char* nome;
    const char16_t* codigo; // the line changed: the first of the code
    int posicao;            // 1-based
    const char16_t* novo;   // the characters put there
    // The exact message the EInvalido must carry.
    const char16_t* mensagem;
};

// A digit of an amount and a letter of a description (not covered by anything but the control), the
// name in the header, a letter in an amount, a line cut short.
const CasoDano CasosDano[] = {
    {"valor_de_um_bem", u"27", 540, u"7", u"Número de controle inválido no registro 27"},
    {"texto_de_uma_divida", u"28", 20, u"X", u"Número de controle inválido no registro 28"},
    {"nome_no_cabecalho", u"ZO", 45, u"X", u"Número de controle do Header inválido."},
    {"letra_num_valor", u"28", 270, u"A", u"Erro na atribuicao de \"0000A02000000\" ao campo VR_ANTER"},
    {"linha_curta", u"29", 0, u"", u"Tamanho da linha (117) diferente do tamanho do registro 29 (127)."},
};

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoDano& caso, std::ostream* os) {
    *os << caso.nome;
}

class ArquivoDanificado : public RestaurarTXT, public ::testing::WithParamInterface<CasoDano> {};

// The backup copy of a full complete declaration is damaged in one place and written under the
// same file name in another folder. The restore must then be refused with the case's message,
// first into the other start folder and then over the original declaration, leaving the data
// folder unchanged both times.
TEST_P(ArquivoDanificado, IsRefusedWithTheLinesMessageBeforeAnyFichaIsWritten) {
    const CasoDano& caso = GetParam();
    const IdDeclaracao id = criarCheia(true);
    const Arquivos escritos = gravar(id, caminho(u"entrega"_s));
    QStringList linhas = linhasDe(escritos.copia);
    const QString codigo = QString::fromUtf16(caso.codigo);
    // Only the first line with the code is changed; break stops the search there.
    for (QString& linha : linhas) {
        if (linha.startsWith(codigo)) {
            if (caso.posicao == 0) {
                // The cut-short case removes the last 10 characters, so the line drops from 127 to
                // 117 characters, the two sizes the message quotes.
                linha.chop(10);
            } else {
                // Positions in the table are 1-based, so position 540 replaces the character at
                // index 539.
                linha.replace(caso.posicao - 1, 1, QString::fromUtf16(caso.novo));
            }
            break;
        }
    }
    const QString danificado = QDir(caminho(u"danificado"_s)).filePath(QFileInfo(escritos.copia).fileName());
    // The lines are encoded back to Cp1252, each ending in CRLF, which is the layout linhasDe
    // reads.
    apoio::escrever(danificado, Cp1252::codificar(linhas.join(u"\r\n"_s) + u"\r\n"_s));

    // Into a data folder of its own, and over the declaration the file came from.
    for (const bool sobre : {false, true}) {
        SCOPED_TRACE(sobre ? "over the declaration" : "into another data folder");
        if (!sobre) {
            mudarParaOutraPasta();
        } else {
            // The second pass goes back to the base start folder, where the declaration the file
            // came from was written. It relies on the first pass having moved to m_outra.
            f.reset();
            FabricaZORB::descartarFachada();
            TIni::definirPastaInicio(m_pasta.path());
            f = FabricaZORB::obterFachada();
        }
        // A snapshot is taken in each pass, of that pass's own data folder.
        const apoio::Retrato antes = apoio::retrato(pastaDados(), apoio::Detalhe::Tudo);
        ImportadorTXT importador(*f);
        try {
            // identificacao sits inside the try, so a refusal from either call is checked against
            // the same message. The header case may be refused while identifying.
            importador.restaurar(danificado, importador.identificacao(danificado));
            ADD_FAILURE() << "a damaged file restored";
        } catch (const EInvalido& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf16(caso.mensagem));
        }
        EXPECT_EQ(apoio::retrato(pastaDados(), apoio::Detalhe::Tudo), antes);
    }
}

// Instance names come from each case's nome field.
INSTANTIATE_TEST_SUITE_P(Casos, ArquivoDanificado, ::testing::ValuesIn(CasosDano),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RestaurarTXT, IdentifierThatCannotNameAFolderIsRefused) {
    // A simplified declaration's copy has 11 characters of its header replaced by a relative path
    // of the same length, so the line keeps its size.
    const IdDeclaracao id = criarCheia(false);
    const Arquivos escritos = gravar(id, caminho(u"entrega"_s));
    QStringList linhas = linhasDe(escritos.copia);
    linhas[0].replace(21, 11, u"../../x0000"_s);
    const QString estranho = caminho(u"estranho.DBK"_s);
    apoio::escrever(estranho, Cp1252::codificar(linhas.join(u"\r\n"_s) + u"\r\n"_s));

    mudarParaOutraPasta();
    // The snapshot covers the whole second start folder, not only its data folder, so nothing
    // created beside the data folder would go unseen.
    const apoio::Retrato antes = apoio::retrato(m_outra.path(), apoio::Detalhe::Tudo);
    ImportadorTXT importador(*f);
    try {
        importador.identificacao(estranho);
        ADD_FAILURE() << "an identifier with a path accepted";
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), u"CPF da Identificacao da Declaracao inválido: 0000"_s);
    }
    // Handed over by a caller, the same identifier is refused by the restore itself.
    IdDeclaracao caminhoNoId = apoio::identidade(apoio::CpfA);
    caminhoNoId.setIdentificador(u"../"_s + apoio::CpfA);
    try {
        importador.restaurar(escritos.copia, caminhoNoId);
        ADD_FAILURE() << "an identifier with a path accepted";
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), u"CPF da Identificacao da Declaracao inválido: "_s + apoio::CpfA);
    }
    // Neither refusal created or changed anything in the second start folder.
    EXPECT_EQ(apoio::retrato(m_outra.path(), apoio::Detalhe::Tudo), antes);
}

// ---------------------------------------------------------------------------------------------
// A failure part way, and the importer's file

// The first line of the code with one field set anew, its control made again.
void mudarCampo(QStringList& linhas, const QString& codigo, const QString& campo, const QString& valor) {
    for (QString& linha : linhas) {
        if (linha.startsWith(codigo)) {
            TRegistroZORBTXT registro(FamiliaTXT::Declaracao, codigo);
            registro.lerLinha(linha);
            registro.campo(campo).atribuirTexto(valor);
            registro.calcularControle();
            linha = registro.linha();
            return;
        }
    }
    // Without a line of that code the test fails, and the lines are left as they were.
    ADD_FAILURE() << "no line " << codigo.toStdString();
}

TEST_F(RestaurarTXT, ValueTheModelCannotTakeStopsTheRestoreWithTheFichasBeforeItSaved) {
    const IdDeclaracao id = criarCheia(true);
    const Arquivos escritos = gravar(id, caminho(u"entrega"_s));
    QStringList linhas = linhasDe(escritos.copia);
    // The dependents come after the assets, the statements and the exempt income.
    mudarCampo(linhas, u"25"_s, u"DT_NASCIM"_s, u"31022001"_s);
    // The altered copy keeps the original file name inside a folder of its own.
    const QString alterado = caminho(u"alterado/"_s + QFileInfo(escritos.copia).fileName());
    apoio::escrever(alterado, Cp1252::codificar(linhas.join(u"\r\n"_s) + u"\r\n"_s));

    mudarParaOutraPasta();
    ImportadorTXT importador(*f);
    const IdDeclaracao lida = importador.identificacao(alterado);
    try {
        importador.restaurar(alterado, lida);
        ADD_FAILURE() << "an impossible date restored";
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), u"Erro na atribuição de \"31022001\" ao campo DT_NASCIM"_s);
    }

    // A fresh facade reads the fichas back from disk, so the checks below see what was saved
    // rather than what was held in memory.
    reabrirFachada();
    // The declaration exists even though its restore failed.
    ASSERT_TRUE(f->existeDeclaracao(lida));
    // These fichas come before the dependents and keep the values from the file: 3 assets, 2
    // holder incomes, the exclusive-income description and the spouse's CPF.
    EXPECT_EQ(f->bens().recuperar(lida, Ordenacao::Arquivo)->quantidade(), 3);
    EXPECT_EQ(f->rendPJ().titular().recuperar(lida, Ordenacao::Arquivo)->quantidade(), 2);
    EXPECT_EQ(f->rendTribExclusiva().recuperar(lida)->descricaoOutros(), u"Prêmio de loteria"_s);
    EXPECT_EQ(f->conjuges().recuperar(lida)->cpf(), apoio::CpfB);
    // The failing ficha and every ficha after it, the payments and the capital gains, were not
    // saved.
    EXPECT_EQ(f->dependentes().recuperar(lida, Ordenacao::Arquivo)->quantidade(), 0) << "the failing ficha";
    EXPECT_EQ(f->pagamentos().recuperar(lida, Ordenacao::Arquivo)->quantidade(), 0) << "after it";
    EXPECT_FALSE(f->ganhosCapital().possuiDados(lida));
}

// The importer keeps the lines of the file it last identified. A restore of that same path uses
// them even after the file is gone, while a restore of a different path reads that file.
TEST_F(RestaurarTXT, ImporterRestoresTheFileItIdentifiedWithoutReadingItAgainAndAnotherPathAnew) {
    const IdDeclaracao a = criarCheia(false);
    const Arquivos deA = gravar(a, caminho(u"a"_s));
    // B is a complete declaration of CpfB with no fichas, written to files of its own.
    IdDeclaracao b = apoio::identidade(apoio::CpfB, u"Outro Contribuinte"_s, true);
    f->recuperarDeclaracao(b);
    f->salvarDeclaracao(b);
    f->fecharDeclaracao();
    const Arquivos deB = gravar(b, caminho(u"b"_s));

    mudarParaOutraPasta();
    ImportadorTXT importador(*f);
    const IdDeclaracao idA = importador.identificacao(deA.copia);
    // The file it identified is gone; its lines are held.
    ASSERT_TRUE(QFile::remove(deA.copia));
    importador.restaurar(deA.copia, idA);
    EXPECT_EQ(f->bens().recuperar(idA, Ordenacao::Arquivo)->quantidade(), 3);
    f->fecharDeclaracao();

    // Identified A, restored B: B's file is read, whose header is B's.
    const IdDeclaracao outraVez = ImportadorTXT(*f).identificacao(deB.entrega);
    importador.identificacao(deA.entrega);
    importador.restaurar(deB.entrega, outraVez);
    // B was created as "Outro Contribuinte". The kept identity has the upper-case name and the
    // complete model, both B's, so B's file was read and not the simplified A held in memory.
    const auto guardada = f->procurarIdDeclaracao(apoio::CpfB);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->nome(), u"OUTRO CONTRIBUINTE"_s) << "the delivery file's name, normalised";
    EXPECT_TRUE(guardada->completa());
}

} // namespace
