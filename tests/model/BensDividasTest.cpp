/*
 * Tests the assets (Bens) and debts (Dividas) fichas at three levels: the static field validators,
 * the per-item check verificarItem, and the registries CadastroBens and CadastroDividas over
 * in-memory repositories. Items are built from default data that passes the checks, and each case
 * changes only the fields it tests. resumo reduces issues to a kind letter, a field and a message,
 * and checks the ficha and item number as it goes. TabelasFalsas records table lookups, which lets
 * tests check how codes are asked for. The repositories record the calls the registries forward.
 */
#include "FalsosModelo.h"

#include "model/FichaBens.h"
#include "model/FichaDividas.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

// One declaration identity shared by every registry call in the file.
const IdDeclaracao kId(u"52998224725"_s);

// The defaults describe an asset that raises no issue, as the "everything right" case expects, so
// each case states only what it changes.
struct DadosBem {
    QString codigo = u"01"_s;
    int localizacao = Bem::Brasil;
    int pais = 0;
    QString discriminacao = u"Casa na Rua A"_s;
    Moeda anterior = 1000;
    Moeda atual = 1200;
};

std::shared_ptr<Bem> bem(const DadosBem& d) {
    auto b = std::make_shared<Bem>();
    b->setCodigo(d.codigo);
    b->setLocalizacao(d.localizacao);
    b->setCodigoPais(d.pais);
    b->setDiscriminacao(d.discriminacao);
    b->setValorAnoAnterior(d.anterior);
    b->setValorAnoAtual(d.atual);
    return b;
}

// Like DadosBem, the defaults raise no issue.
struct DadosDivida {
    QString codigo = u"11"_s;
    QString discriminacao = u"Banco X, CNPJ 11222333000181, empréstimo"_s;
    Moeda anterior = 500;
    Moeda atual = 300;
};

std::shared_ptr<Divida> divida(const DadosDivida& d) {
    auto v = std::make_shared<Divida>();
    v->setCodigo(d.codigo);
    v->setDiscriminacao(d.discriminacao);
    v->setValorAnoAnterior(d.anterior);
    v->setValorAnoAtual(d.atual);
    return v;
}

// "E campo|mensagem" for an error, "A campo|mensagem" for a warning.
QStringList resumo(const ListaPendencias& lista, const QString& ficha, int item) {
    QStringList linhas;
    for (const Pendencia& p : lista) {
        EXPECT_EQ(p.ficha, ficha);
        EXPECT_EQ(p.item, item);
        linhas << (p.erro ? u"E "_s : u"A "_s) + p.campo + u'|' + p.mensagem;
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------------
// Field validators

TEST(Bens, FieldValidators) {
    TabelasFalsas tabelas;
    const auto codigoBem = falha<EErroZorb>(u"Código de bem/direito em branco ou inválido"_s);
    const auto pais = falha<EErroZorb>(u"Código de pais inválido"_s);
    const auto codigoDivida = falha<EErroZorb>(u"Código de dívida/obrigação em branco ou inválido"_s);
    const auto descricaoDivida =
        falha<EErroZorb>(u"Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida"_s);
    // The asset code is checked as given, so "1" fails where "01" passes. An asset description of
    // one space passes, while a debt description of spaces fails like a missing one. Country 5
    // passes because it is looked up as "005"; 7 and -5 fail.
    const std::pair<std::function<void()>, Resultado> casos[] = {
        {[] { Bem::validarCodigoBem(u"01"_s); }, aceito},
        {[] { Bem::validarCodigoBem(u"1"_s); }, codigoBem},
        {[] { Bem::validarCodigoBem(QString()); }, codigoBem},
        {[] { Bem::validarDiscriminacaoBem(u"x"_s); }, aceito},
        {[] { Bem::validarDiscriminacaoBem(u" "_s); }, aceito},
        {[] { Bem::validarDiscriminacaoBem(QString()); },
         falha<EErroZorb>(u"Discriminação do bem não pode ser omitida"_s)},
        {[] { Bem::validarPaisBem(105); }, aceito},
        {[] { Bem::validarPaisBem(5); }, aceito}, // "005"
        {[] { Bem::validarPaisBem(7); }, pais},
        {[] { Bem::validarPaisBem(-5); }, pais},
        {[] { Divida::validarCodigoDivida(u"16"_s); }, aceito},
        {[] { Divida::validarCodigoDivida(u"01"_s); }, codigoDivida},
        {[] { Divida::validarCodigoDivida(QString()); }, codigoDivida},
        {[] { Divida::validarDiscriminacaoDivida(u" Banco "_s); }, aceito},
        {[] { Divida::validarDiscriminacaoDivida(u"   "_s); }, descricaoDivida},
        {[] { Divida::validarDiscriminacaoDivida(QString()); }, descricaoDivida},
    };
    // Each pair is a validator call and its expected outcome, and SCOPED_TRACE names the index of
    // a failing pair.
    int n = 0;
    for (const auto& [verificacao, esperado] : casos) {
        SCOPED_TRACE(n++);
        EXPECT_EQ(resultadoDe(verificacao), esperado);
    }
    // Countries are asked for with three digits, the other codes as they are.
    EXPECT_TRUE(std::find(tabelas.consultas.begin(), tabelas.consultas.end(),
                          std::pair{TabelaCodigo::Paises, u"005"_s}) != tabelas.consultas.end());
    EXPECT_TRUE(std::find(tabelas.consultas.begin(), tabelas.consultas.end(),
                          std::pair{TabelaCodigo::TipoBens, u"1"_s}) != tabelas.consultas.end());
}

// ---------------------------------------------------------------------------------------------------
// The assets ficha check

struct CasoBem {
    const char* nome;
    DadosBem dados;
    QStringList esperado;
};

// gtest finds this overload by argument-dependent lookup and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const CasoBem& caso, std::ostream* os) { *os << caso.nome; }

class ChecagemBens : public ::testing::TestWithParam<CasoBem> {
protected:
    TabelasFalsas tabelas;
};

TEST_P(ChecagemBens, Check) {
    ListaPendencias lista;
    // The item is checked as item 1, and its issues are appended to lista.
    FichaBens::verificarItem(*bem(GetParam().dados), 1, lista);
    EXPECT_EQ(resumo(lista, u"Bens e Direitos"_s, 1), GetParam().esperado);
}

// Starts from the passing defaults and applies one change, so each case differs from "everything
// right" only in the fields it names.
DadosBem com(std::function<void(DadosBem&)> alterar) {
    DadosBem d;
    alterar(d);
    return d;
}

// The labels end in "|" so they join the message in the format resumo builds.
const QString kTipo = u"Tipo do Bem ou Direito|"_s;
const QString kPais = u"Código do país onde se localiza o bem|"_s;
const QString kValorAnterior = u"Valor do Bem ou Direito no ano anterior|"_s;
const QString kValorAtual = u"Valor do Bem ou Direito no ano atual|"_s;

// Code 61 is valid only in Brazil and 62 only abroad. The country is checked only abroad, where 0
// means it is missing. Zero in both values is a warning on the previous value, while 0,001 is an
// error instead. When every step fails, the issues come in field order, one per field: -0,001
// reports only the negative value, not its third decimal.
const CasoBem kCasosBem[] = {
    {"everything right", DadosBem(), {}},
    {"code 61 abroad", com([](DadosBem& d) { d.codigo = u"61"_s; d.localizacao = Bem::Exterior; d.pais = 249; }),
     {u"E "_s + kTipo + u"Código do bem incompatível com a localização"_s}},
    {"code 61 in Brazil", com([](DadosBem& d) { d.codigo = u"61"_s; }), {}},
    {"code 62 in Brazil", com([](DadosBem& d) { d.codigo = u"62"_s; }),
     {u"E "_s + kTipo + u"Código do bem incompatível com a localização"_s}},
    {"code 62 abroad", com([](DadosBem& d) { d.codigo = u"62"_s; d.localizacao = Bem::Exterior; d.pais = 249; }), {}},
    {"code empty", com([](DadosBem& d) { d.codigo.clear(); }),
     {u"E "_s + kTipo + u"Código de bem/direito em branco ou inválido"_s}},
    {"code not in the table", com([](DadosBem& d) { d.codigo = u"99"_s; }),
     {u"E "_s + kTipo + u"Código de bem/direito em branco ou inválido"_s}},
    {"abroad without country", com([](DadosBem& d) { d.localizacao = Bem::Exterior; }),
     {u"E "_s + kPais + u"Falta informar o país de localização do bem"_s}},
    {"abroad, country of one digit", com([](DadosBem& d) { d.localizacao = Bem::Exterior; d.pais = 5; }), {}},
    {"abroad, country not in the table", com([](DadosBem& d) { d.localizacao = Bem::Exterior; d.pais = 7; }),
     {u"E "_s + kPais + u"Código de pais inválido"_s}},
    {"in Brazil any country passes", com([](DadosBem& d) { d.pais = 7; }), {}},
    {"description empty", com([](DadosBem& d) { d.discriminacao.clear(); }),
     {u"E Descricao do bem ou direito|Discriminação do bem não pode ser omitida"_s}},
    {"description of spaces", com([](DadosBem& d) { d.discriminacao = u"   "_s; }), {}},
    {"both values zero is a warning", com([](DadosBem& d) { d.anterior = 0; d.atual = 0; }),
     {u"A "_s + kValorAnterior + u"Valor do bem  não informado"_s}},
    {"a value of 0,001 is an error and no warning", com([](DadosBem& d) { d.anterior = 0.001; d.atual = 0; }),
     {u"E "_s + kValorAnterior + u"Parte fracionária com mais de dois dígitos"_s}},
    {"previous value negative", com([](DadosBem& d) { d.anterior = -1; }),
     {u"E "_s + kValorAnterior + u"Valor negativo"_s}},
    {"current value too large", com([](DadosBem& d) { d.atual = 1e11; }),
     {u"E "_s + kValorAtual + u"Valor informado excede o tamanho do campo"_s}},
    {"every step fails, in order",
     com([](DadosBem& d) {
         d.codigo = u"61"_s;
         d.localizacao = Bem::Exterior;
         d.discriminacao.clear();
         d.anterior = -0.001;
         d.atual = 0.005;
     }),
     {u"E "_s + kTipo + u"Código do bem incompatível com a localização"_s,
      u"E "_s + kPais + u"Falta informar o país de localização do bem"_s,
      u"E Descricao do bem ou direito|Discriminação do bem não pode ser omitida"_s,
      u"E "_s + kValorAnterior + u"Valor negativo"_s, u"E "_s + kValorAtual + u"Parte fracionária com mais de dois dígitos"_s}},
};
INSTANTIATE_TEST_SUITE_P(Casos, ChecagemBens, ::testing::ValuesIn(kCasosBem));

// An asset abroad with country 0 is reported as missing without any lookup in the countries table.
TEST(Bens, CountryZeroIsNeverLookedUp) {
    TabelasFalsas tabelas;
    ListaPendencias lista;
    FichaBens::verificarItem(*bem(com([](DadosBem& d) { d.localizacao = Bem::Exterior; })), 1, lista);
    for (const auto& consulta : tabelas.consultas) {
        EXPECT_NE(consulta.first, TabelaCodigo::Paises);
    }
}

// ---------------------------------------------------------------------------------------------------
// The debts ficha check

struct CasoDivida {
    const char* nome;
    DadosDivida dados;
    QStringList esperado;
};

void PrintTo(const CasoDivida& caso, std::ostream* os) { *os << caso.nome; }

class ChecagemDividas : public ::testing::TestWithParam<CasoDivida> {
protected:
    TabelasFalsas tabelas;
};

TEST_P(ChecagemDividas, Check) {
    ListaPendencias lista;
    FichaDividas::verificarItem(*divida(GetParam().dados), 1, lista);
    EXPECT_EQ(resumo(lista, u"Dívidas e Ônus Reais"_s, 1), GetParam().esperado);
}

DadosDivida comDivida(std::function<void(DadosDivida&)> alterar) {
    DadosDivida d;
    alterar(d);
    return d;
}

const QString kDividaAnterior = u"Valor da Dívida no ano anterior|"_s;

// Unlike assets, a debt description of spaces fails. 1e12 exceeds the field, and with code,
// description and both values wrong the four issues follow field order.
const CasoDivida kCasosDivida[] = {
    {"everything right", DadosDivida(), {}},
    {"code empty", comDivida([](DadosDivida& d) { d.codigo.clear(); }),
     {u"E Código do Dívida|Código de dívida/obrigação em branco ou inválido"_s}},
    {"code not in the table", comDivida([](DadosDivida& d) { d.codigo = u"01"_s; }),
     {u"E Código do Dívida|Código de dívida/obrigação em branco ou inválido"_s}},
    {"description of spaces", comDivida([](DadosDivida& d) { d.discriminacao = u"   "_s; }),
     {u"E Descrição da dívida|Discriminação da dívida não pode ser omitida"_s}},
    {"both values zero is a warning", comDivida([](DadosDivida& d) { d.anterior = 0; d.atual = 0; }),
     {u"A "_s + kDividaAnterior + u"Valor da dívida não informado "_s}},
    {"a value of 0,001 is an error and no warning", comDivida([](DadosDivida& d) { d.anterior = 0; d.atual = 0.001; }),
     {u"E Valor da Dívida no ano atual|Parte fracionária com mais de dois dígitos"_s}},
    {"every step fails, in order",
     comDivida([](DadosDivida& d) {
         d.codigo.clear();
         d.discriminacao.clear();
         d.anterior = -1;
         d.atual = 1e12;
     }),
     {u"E Código do Dívida|Código de dívida/obrigação em branco ou inválido"_s,
      u"E Descrição da dívida|Discriminação da dívida não pode ser omitida"_s,
      u"E "_s + kDividaAnterior + u"Valor negativo"_s,
      u"E Valor da Dívida no ano atual|Valor informado excede o tamanho do campo"_s}},
};
INSTANTIATE_TEST_SUITE_P(Casos, ChecagemDividas, ::testing::ValuesIn(kCasosDivida));

// ---------------------------------------------------------------------------------------------------
// Registries and collections

class CadastrosBensDividas : public ::testing::Test {
protected:
    TabelasFalsas tabelas;
    std::shared_ptr<RepositorioListaMemoria<FichaBens>> repBens =
        std::make_shared<RepositorioListaMemoria<FichaBens>>();
    std::shared_ptr<RepositorioListaMemoria<FichaDividas>> repDividas =
        std::make_shared<RepositorioListaMemoria<FichaDividas>>();
    CadastroBens bens{repBens};
    CadastroDividas dividas{repDividas};
};

// Item numbers count from 1 in inclusion order within each ficha: the asset without a description
// is item 2, the zero-valued asset item 3 and the debt without a code item 1. Both registries
// append to the same list, assets first because they are checked first.
TEST_F(CadastrosBensDividas, IssuesCarryTheirItemNumberInFileOrder) {
    bens.incluir(kId, bem(DadosBem()));
    bens.incluir(kId, bem(com([](DadosBem& d) { d.discriminacao.clear(); })));
    bens.incluir(kId, bem(com([](DadosBem& d) { d.anterior = 0; d.atual = 0; })));
    dividas.incluir(kId, divida(comDivida([](DadosDivida& d) { d.codigo.clear(); })));
    dividas.incluir(kId, divida(DadosDivida()));

    ListaPendencias lista;
    bens.verificar(kId, lista);
    dividas.verificar(kId, lista);
    EXPECT_EQ(descrever(lista),
              QStringList({
                  u"ERRO|Bens e Direitos|2|Descricao do bem ou direito|Discriminação do bem não pode ser omitida"_s,
                  u"AVISO|Bens e Direitos|3|Valor do Bem ou Direito no ano anterior|Valor do bem  não informado"_s,
                  u"ERRO|Dívidas e Ônus Reais|1|Código do Dívida|Código de dívida/obrigação em branco ou inválido"_s,
              }));
    // Each check fetched its items through recuperar with the argument 0.
    EXPECT_TRUE(repBens->chamadas.contains(u"recuperar 0"_s));
    EXPECT_TRUE(repDividas->chamadas.contains(u"recuperar 0"_s));
}

// The assets' previous values sum to 0,001 + 0,002 - 1 = -0,997 and the current ones to 10 + 20,5
// + 0,25 = 30,75. The debts get the same numbers swapped, and negatives are added as they are.
TEST_F(CadastrosBensDividas, TotalsArePlainSumsAndZeroWithoutItems) {
    EXPECT_EQ(bens.totalAnoAnterior(kId), 0);
    EXPECT_EQ(dividas.totalAnoAtual(kId), 0);
    for (const auto& [anterior, atual] : {std::pair{0.001, 10.0}, std::pair{0.002, 20.5}, std::pair{-1.0, 0.25}}) {
        bens.incluir(kId, bem(com([&](DadosBem& d) { d.anterior = anterior; d.atual = atual; })));
        dividas.incluir(kId, divida(comDivida([&](DadosDivida& d) { d.anterior = atual; d.atual = anterior; })));
    }
    // Not cut to cents: the thousandths stay.
    EXPECT_DOUBLE_EQ(bens.totalAnoAnterior(kId), -0.997);
    EXPECT_DOUBLE_EQ(bens.totalAnoAtual(kId), 30.75);
    EXPECT_DOUBLE_EQ(dividas.totalAnoAnterior(kId), 30.75);
    EXPECT_DOUBLE_EQ(dividas.totalAnoAtual(kId), -0.997);
}

TEST_F(CadastrosBensDividas, FindByCode) {
    // Compile-time check that recuperar returns a shared collection of the matching ficha type.
    static_assert(std::is_same_v<decltype(bens.recuperar(kId, 0)), std::shared_ptr<Colecao<FichaBens>>>);
    static_assert(
        std::is_same_v<decltype(dividas.recuperar(kId, 0)), std::shared_ptr<Colecao<FichaDividas>>>);

    // An empty collection finds nothing and raises nothing.
    EXPECT_EQ(bens.recuperar(kId, 0)->procurar(u"01"_s), nullptr);
    EXPECT_EQ(dividas.recuperar(kId, 0)->procurar(u"11"_s), nullptr);

    // Two assets share code 01, and procurar returns the first one included, segundo, not
    // terceiro. "1" does not match "01", and a missing code in a non-empty collection raises
    // Ezorb.
    const auto primeiro = bem(com([](DadosBem& d) { d.codigo = u"11"_s; }));
    const auto segundo = bem(com([](DadosBem& d) { d.codigo = u"01"_s; }));
    const auto terceiro = bem(com([](DadosBem& d) { d.codigo = u"01"_s; }));
    bens.incluir(kId, primeiro);
    bens.incluir(kId, segundo);
    bens.incluir(kId, terceiro);
    const auto colecaoBens = bens.recuperar(kId, 0);
    EXPECT_EQ(colecaoBens->procurar(u"01"_s), segundo);
    EXPECT_EQ(colecaoBens->procurar(u"11"_s), primeiro);
    EXPECT_EQ(resultadoDe([&] { colecaoBens->procurar(u"1"_s); }),
              falha<Ezorb>(u"Bem com código 1 não encontrado."_s));

    const auto d = divida(DadosDivida());
    dividas.incluir(kId, d);
    const auto colecaoDividas = dividas.recuperar(kId, 0);
    EXPECT_EQ(colecaoDividas->procurar(u"11"_s), d);
    EXPECT_EQ(resultadoDe([&] { colecaoDividas->procurar(u"16"_s); }),
              falha<Ezorb>(u"Divida com código 16 não encontrada."_s));
}

// Each call reaches the repository once and in order, with mudarOrdenacao passing its number.
// After excluir the collection is empty again.
TEST_F(CadastrosBensDividas, RegistriesForwardTheProtocol) {
    const auto b = bem(DadosBem());
    bens.incluir(kId, b);
    bens.atualizar(kId, b);
    bens.mudarOrdenacao(kId, 2);
    bens.salvar(kId);
    bens.excluir(kId, b);
    EXPECT_EQ(repBens->chamadas, QStringList({u"incluir"_s, u"atualizar"_s, u"mudarOrdenacao 2"_s, u"salvar"_s,
                                              u"excluir"_s}));
    EXPECT_EQ(repBens->colecao->quantidade(), 0);
}

} // namespace
