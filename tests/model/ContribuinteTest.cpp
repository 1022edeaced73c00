#include "FalsosModelo.h"

#include "model/CadastroConjuges.h"
#include "model/CadastroContribuintes.h"
#include "model/ValidacaoCampo.h"
#include "util/DialogosGravados.h"
#include "util/TMsgErro.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace falsos;

namespace {

const IdDeclaracao kId(u"52998224725"_s);
const QString kFicha = FichaContribuinte::Nome;

struct CasoValidacao {
    const char* nome;
    std::function<void()> verificacao;
    Resultado esperado;
};

void conferir(const std::vector<CasoValidacao>& casos) {
    for (const CasoValidacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(resultadoDe(caso.verificacao), caso.esperado);
    }
}

class ComTabelas : public ::testing::Test {
protected:
    TabelasFalsas tabelas;
};

// ---------------------------------------------------------------------------------------------------
// Address: setter rules

TEST(Endereco, TypeOtherThanZeroOrOneIsStoredAsZero) {
    const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {255, 0}};
    for (const auto& [dado, guardado] : casos) {
        SCOPED_TRACE(dado);
        Endereco e;
        e.setTipoEndereco(Endereco::Exterior);
        e.setTipoEndereco(dado);
        EXPECT_EQ(e.tipoEndereco(), guardado);
    }
}

TEST(Endereco, CepIsCutToEightInBrazilAndToThirteenAbroad) {
    Endereco e;
    e.setCEP(u"1234567890123"_s);
    EXPECT_EQ(e.cep(), u"12345678"_s);
    e.setTipoEndereco(Endereco::Exterior);
    e.setCEP(u"1234567890123"_s);
    EXPECT_EQ(e.cep(), u"1234567890123"_s);
    e.setCEP(u"1234567890123456"_s);
    EXPECT_EQ(e.cep(), u"1234567890123"_s);
    e.setCEP(u"SW1A"_s);
    EXPECT_EQ(e.cep(), u"SW1A"_s);
}

TEST(Endereco, ContactViaEmailIsAlwaysFalseAndTrueIsReportedAsAnError) {
    auto dialogos = std::make_shared<DialogosGravados>();
    TMsgErro::instalarDialogos(dialogos);
    Endereco e;
    e.setContactarViaEmail(false);
    EXPECT_TRUE(dialogos->dialogos().empty());
    e.setContactarViaEmail(true);
    EXPECT_FALSE(e.contactarViaEmail());
    ASSERT_EQ(dialogos->dialogos().size(), 1u);
    EXPECT_EQ(dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(dialogos->dialogos()[0].mensagem, u"Endereco.setContactarViaEmail: parâmetro inválido."_s);
    TMsgErro::instalarDialogos(nullptr);
}

TEST(Endereco, TableFieldKeepsCodeAndDescription) {
    Endereco e;
    e.setUF(OcupacaoPrincipalNivel2(u"01"_s, u"DF"_s, u"Distrito Federal"_s));
    EXPECT_EQ(e.uf().codigo(), u"DF"_s);
    EXPECT_EQ(e.uf().descricao(), u"Distrito Federal"_s);
}

// ---------------------------------------------------------------------------------------------------
// Address: field checks

TEST_F(ComTabelas, AddressChecksRaiseTheirSeverityAndMessage) {
    Endereco brasil;
    Endereco exterior;
    exterior.setTipoEndereco(Endereco::Exterior);
    const auto cepInvalido = falha<EErroZorb>(u"CEP inválido. Informe-o com oito dígitos numéricos"_s);
    const auto ufInvalida = falha<EErroZorb>(u"UF em branco ou sigla inválida"_s);
    const auto exteriorInvalido = falha<EErroZorb>(u"Código exterior em branco ou inválido."_s);
    conferir({
        {"CEP of 8 digits", [&] { brasil.validarCEP(u"70040010"_s); }, aceito},
        {"CEP of 7 digits", [&] { brasil.validarCEP(u"7004001"_s); }, cepInvalido},
        {"CEP with a letter", [&] { brasil.validarCEP(u"7004001A"_s); }, cepInvalido},
        {"CEP empty", [&] { brasil.validarCEP(QString()); }, cepInvalido},
        {"CEP abroad is free text", [&] { exterior.validarCEP(u"SW1A 1AA"_s); }, aceito},
        {"area code", [&] { brasil.validarDDD(u"61"_s); }, aceito},
        {"area code of one digit", [&] { brasil.validarDDD(u"6"_s); },
         falha<EAvisoZorb>(u"O campo DDD deve ter 2 dígitos"_s)},
        {"area code empty", [&] { brasil.validarDDD(QString()); }, falha<EAvisoZorb>(u"DDD inválido"_s)},
        {"international code", [&] { exterior.validarDDD(u"1"_s); }, aceito},
        {"international code too long", [&] { exterior.validarDDD(u"12345"_s); },
         falha<EAvisoZorb>(u"O campo DDI deve ter 2 dígitos"_s)},
        {"international code with a letter", [&] { exterior.validarDDD(u"4a"_s); },
         falha<EAvisoZorb>(u"DDI inválido."_s)},
        {"UF in the table", [] { Endereco::validarUF(u"DF"_s); }, aceito},
        {"UF not in the table", [] { Endereco::validarUF(u"XX"_s); }, ufInvalida},
        {"UF in lower case", [] { Endereco::validarUF(u"df"_s); }, ufInvalida},
        {"UF empty", [] { Endereco::validarUF(QString()); }, ufInvalida},
        {"code abroad in the table", [] { Endereco::validarCodigoExterior(u"105"_s); }, aceito},
        {"code abroad not in the table", [] { Endereco::validarCodigoExterior(u"999"_s); }, exteriorInvalido},
        {"code abroad empty", [] { Endereco::validarCodigoExterior(QString()); }, exteriorInvalido},
    });
}

TEST(Endereco, MissingTableRegistryIsNotReportedAsAnInvalidCode) {
    ConsultaTabelas::instalar(nullptr);
    EXPECT_THROW(Endereco::validarUF(u"DF"_s), ECadastroTabelas);
    EXPECT_THROW(Contribuinte::validarNaturezaOcupacao(u"11"_s), ECadastroTabelas);
}

// ---------------------------------------------------------------------------------------------------
// Taxpayer and spouse: field checks

TEST_F(ComTabelas, TaxpayerChecksRaiseTheirSeverityAndMessage) {
    const auto espolio = u"Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )"_s;
    const auto naturezaInvalida = falha<EErroZorb>(u"Código de Natureza da Ocupação em branco ou inválido"_s);
    const auto ocupacaoInvalida = falha<EErroZorb>(u"Código de Ocupação Principal em branco ou inválido"_s);
    conferir({
        {"voter number", [] { Contribuinte::validarTituloEleitoral(u"0043568701007"_s); }, aceito},
        {"voter number without its zeros", [] { Contribuinte::validarTituloEleitoral(u"43568701007"_s); }, aceito},
        {"voter number wrong", [] { Contribuinte::validarTituloEleitoral(u"0043568701008"_s); },
         falha<EAvisoZorb>(u"Número do título eleitoral inválido"_s)},
        {"voter number empty", [] { Contribuinte::validarTituloEleitoral(QString()); },
         falha<EAvisoZorb>(u"Número do título eleitoral em branco. Informe-o, se houver"_s)},
        {"birth date typed", [] { Contribuinte::validarDataNascimento(u"15/03/1970"_s); }, aceito},
        {"birth date impossible", [] { Contribuinte::validarDataNascimento(u"31/02/1970"_s); },
         falha<EErroZorb>(u"Data inválida"_s)},
        {"birth date after the base year", [] { Contribuinte::validarDataNascimento(u"01/01/2003"_s); },
         falha<EErroZorb>(u"Data inválida"_s)},
        {"birth date held", [] { Contribuinte::validarDataNascimento(QDate(1970, 3, 15)); }, aceito},
        {"birth date held, too early", [] { Contribuinte::validarDataNascimento(QDate(1872, 12, 31)); },
         falha<EErroZorb>(u"Data inválida."_s)},
        {"nature in the table", [] { Contribuinte::validarNaturezaOcupacao(u"11"_s); }, aceito},
        {"nature of an estate", [] { Contribuinte::validarNaturezaOcupacao(u"81"_s); },
         falha<ENaturezaOcupacaoEspolio>(espolio)},
        {"nature not in the table", [] { Contribuinte::validarNaturezaOcupacao(u"99"_s); }, naturezaInvalida},
        {"nature empty", [] { Contribuinte::validarNaturezaOcupacao(QString()); }, naturezaInvalida},
        {"estate without occupation", [] { Contribuinte::validarOcupacaoPrincipal(QString(), u"81"_s); }, aceito},
        {"estate with occupation", [] { Contribuinte::validarOcupacaoPrincipal(u"111"_s, u"81"_s); },
         falha<EErroZorb>(espolio)},
        {"nature 13 needs none", [] { Contribuinte::validarOcupacaoPrincipal(QString(), u"13"_s); }, aceito},
        {"nature 61 needs none", [] { Contribuinte::validarOcupacaoPrincipal(u"999"_s, u"61"_s); }, aceito},
        {"nature 71 needs none", [] { Contribuinte::validarOcupacaoPrincipal(u"999"_s, u"71"_s); }, aceito},
        {"nature 72 needs none", [] { Contribuinte::validarOcupacaoPrincipal(u"999"_s, u"72"_s); }, aceito},
        {"occupation in the table", [] { Contribuinte::validarOcupacaoPrincipal(u"221"_s, u"11"_s); }, aceito},
        {"occupation not in the table", [] { Contribuinte::validarOcupacaoPrincipal(u"999"_s, u"11"_s); },
         ocupacaoInvalida},
        {"occupation and nature empty", [] { Contribuinte::validarOcupacaoPrincipal(QString(), QString()); },
         ocupacaoInvalida},
        {"spouse CPF empty", [] { Conjuge::validarCPF(QString()); }, aceito},
        {"spouse CPF blank", [] { Conjuge::validarCPF(u"   "_s); }, aceito},
        {"spouse CPF", [] { Conjuge::validarCPF(u"52998224725"_s); }, aceito},
        {"spouse CPF wrong", [] { Conjuge::validarCPF(u"52998224724"_s); },
         falha<EAvisoZorb>(u"Número de inscrição no CPF inválido"_s)},
    });
}

// A form writing a field through its check.
TEST_F(ComTabelas, AssignThroughCheckKeepsTheFieldOnAnErrorAndStoresOnAWarning) {
    Contribuinte c;
    const auto escreverData = [&](const QString& texto) {
        ValidacaoCampo::atribuirValidando([&] { Contribuinte::validarDataNascimento(texto); },
                                          [&] { c.setDataNascimento(QDate::fromString(texto, u"dd/MM/yyyy"_s)); });
    };
    escreverData(u"15/03/1970"_s);
    EXPECT_EQ(c.dataNascimento(), QDate(1970, 3, 15));
    EXPECT_THROW(escreverData(u"01/01/2003"_s), EErroZorb);
    EXPECT_EQ(c.dataNascimento(), QDate(1970, 3, 15));

    const auto escreverTitulo = [&](const QString& texto) {
        ValidacaoCampo::atribuirValidando([&] { Contribuinte::validarTituloEleitoral(texto); },
                                          [&] { c.setTituloEleitoral(texto); });
    };
    EXPECT_THROW(escreverTitulo(u"123"_s), EAvisoZorb);
    EXPECT_EQ(c.tituloEleitoral(), u"123"_s);

    const auto escreverNatureza = [&](const QString& codigo) {
        ValidacaoCampo::atribuirValidando([&] { Contribuinte::validarNaturezaOcupacao(codigo); },
                                          [&] { c.setNaturezaOcupacao(ElementoTabela(codigo)); });
    };
    escreverNatureza(u"11"_s);
    EXPECT_THROW(escreverNatureza(u"99"_s), EErroZorb);
    EXPECT_EQ(c.naturezaOcupacao().codigo(), u"11"_s);
    // The estate is a valid nature whose consequence the form handles.
    EXPECT_THROW(escreverNatureza(u"81"_s), ENaturezaOcupacaoEspolio);
    EXPECT_EQ(c.naturezaOcupacao().codigo(), u"81"_s);
}

// ---------------------------------------------------------------------------------------------------
// Spouse

TEST(Conjuge, NetIncome) {
    struct Caso {
        const char* nome;
        RespostaSN simplificada;
        Moeda base, retido, carne, isentos, exclusivos;
        Moeda esperado;
    };
    const Caso casos[] = {
        {"simplified: withheld and monthly tax", RespostaSN::Sim, 1000, 300, 200, 0, 0, 500},
        {"not answered counts as simplified", RespostaSN::NaoRespondida, 1000, 300, 200, 0, 0, 500},
        {"complete: withheld tax only", RespostaSN::Nao, 1000, 300, 200, 0, 0, 700},
        {"exempt and exclusive income added", RespostaSN::Nao, 1000, 300, 200, 50.5, 25.25, 775.75},
        {"negative gives zero", RespostaSN::Sim, 100, 300, 0, 50, 0, 0},
        {"cut to whole cents", RespostaSN::Sim, 0.019, 0, 0, 0, 0, 0.01},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conjuge c;
        c.setEhSimplificada(caso.simplificada);
        c.setBaseCalculo(caso.base);
        c.setImpostoRetidoFonte(caso.retido);
        c.setCarneLeao(caso.carne);
        c.setRendIsentos(caso.isentos);
        c.setRendTribExclusiva(caso.exclusivos);
        EXPECT_DOUBLE_EQ(c.rendimentoLiquidoConjuge(), caso.esperado);
    }
}

TEST(Conjuge, DefaultsAndFormattedCpf) {
    Conjuge c;
    EXPECT_EQ(c.bensComunsInformados(), RespostaSN::NaoRespondida);
    EXPECT_EQ(c.ehSimplificada(), RespostaSN::NaoRespondida);
    c.setCPF(u"52998224725"_s);
    EXPECT_EQ(c.cpfFormatado(), u"529.982.247-25"_s);
    c.setCPF(u"5299822"_s);
    EXPECT_EQ(c.cpfFormatado(), u"5299822"_s);
}

TEST(Conjuge, RegistryGivesTheStoredSpousesNetIncome) {
    auto repositorio = std::make_shared<RepositorioEntidadeMemoria<FichaConjuge>>();
    repositorio->entidade->setBaseCalculo(1000);
    repositorio->entidade->setImpostoRetidoFonte(300);
    repositorio->entidade->setCarneLeao(200);
    repositorio->entidade->setEhSimplificada(RespostaSN::Nao);
    CadastroConjuges cadastro(repositorio);
    EXPECT_DOUBLE_EQ(cadastro.rendimentoLiquidoConjuge(kId), 700);
    EXPECT_EQ(cadastro.recuperar(kId), repositorio->entidade);
    cadastro.salvar(kId);
    EXPECT_EQ(repositorio->salvos, 1);
}

TEST(Conjuge, WhenTheSpouseFichaCanBeFilled) {
    using Situacao = FichaConjuge::Situacao;
    struct Caso {
        const char* nome;
        QString cpf;
        RespostaSN conjunta;
        Situacao esperada;
    };
    const Caso casos[] = {
        {"no CPF", QString(), RespostaSN::Nao, Situacao::FaltamDados},
        {"blank CPF", u"   "_s, RespostaSN::Nao, Situacao::FaltamDados},
        {"wrong check digits", u"52998224724"_s, RespostaSN::Nao, Situacao::FaltamDados},
        {"joint question unanswered", u"52998224725"_s, RespostaSN::NaoRespondida, Situacao::FaltamDados},
        {"missing CPF comes before a joint declaration", QString(), RespostaSN::Sim, Situacao::FaltamDados},
        {"joint", u"52998224725"_s, RespostaSN::Sim, Situacao::Conjunta},
        {"separate", u"52998224725"_s, RespostaSN::Nao, Situacao::Separada},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conjuge c;
        c.setCPF(caso.cpf);
        EXPECT_EQ(FichaConjuge::situacao(c, caso.conjunta), caso.esperada);
    }
}

TEST(Conjuge, ZeroingTheAmountsKeepsTheCpfAndTheAnswers) {
    const std::function<void(Conjuge&)> valores[] = {
        [](Conjuge& c) { c.setBaseCalculo(0.01); },  [](Conjuge& c) { c.setImpostoRetidoFonte(1); },
        [](Conjuge& c) { c.setCarneLeao(2); },       [](Conjuge& c) { c.setRendIsentos(3); },
        [](Conjuge& c) { c.setRendTribExclusiva(4); },
    };
    for (const auto& dar : valores) {
        Conjuge c;
        c.setCPF(u"52998224725"_s);
        c.setBensComunsInformados(RespostaSN::Sim);
        c.setEhSimplificada(RespostaSN::Nao);
        EXPECT_TRUE(c.valoresZerados());
        dar(c);
        EXPECT_FALSE(c.valoresZerados());
        c.zerarValores();
        EXPECT_TRUE(c.valoresZerados());
        EXPECT_EQ(c.cpf(), u"52998224725"_s);
        EXPECT_EQ(c.bensComunsInformados(), RespostaSN::Sim);
        EXPECT_EQ(c.ehSimplificada(), RespostaSN::Nao);
    }
}

TEST(Contribuinte, CopyHasItsOwnSpouseAndAssignmentKeepsTheSpouseHeld) {
    Contribuinte a;
    a.conjuge()->setCPF(u"52998224725"_s);
    Contribuinte b(a);
    EXPECT_NE(b.conjuge(), a.conjuge());
    EXPECT_EQ(b.conjuge()->cpf(), u"52998224725"_s);

    Contribuinte c;
    const auto conjugeDeC = c.conjuge();
    c = a;
    EXPECT_EQ(c.conjuge(), conjugeDeC);
    EXPECT_EQ(conjugeDeC->cpf(), u"52998224725"_s);

    c.setConjuge(nullptr);
    ASSERT_NE(c.conjuge(), nullptr);
    EXPECT_EQ(c.conjuge()->cpf(), QString());
}

// ---------------------------------------------------------------------------------------------------
// The taxpayer ficha check

TEST_F(ComTabelas, EmptyTaxpayerListsTheVoterWarningFirstThenBirthDateOccupationAndAddressErrors) {
    ListaPendencias lista;
    FichaContribuinte::verificar(Contribuinte(), lista);
    const QString f = u"|Identificação do Contribuinte|0|"_s;
    EXPECT_EQ(descrever(lista),
              QStringList({
                  u"AVISO"_s + f + u"Título Eleitoral|Número do título eleitoral em branco. Informe-o, se houver"_s,
                  u"ERRO"_s + f + u"Data de Nascimento|Data de nascimento em branco"_s,
                  u"ERRO"_s + f + u"Código de Natureza da Ocupação|Código de Natureza da Ocupação em branco ou inválido"_s,
                  u"ERRO"_s + f + u"Código de Ocupação Principal|Código de Ocupação Principal em branco ou inválido"_s,
                  u"ERRO"_s + f + u"Nome do Logradouro|Endereço inválido"_s,
                  u"ERRO"_s + f + u"UF|UF em branco ou sigla inválida"_s,
                  u"ERRO"_s + f + u"CEP|CEP inválido. Informe-o com oito dígitos numéricos"_s,
                  u"ERRO"_s + f + u"Município|Endereço inválido. Falta nome do município"_s,
              }));
}

// A taxpayer with every field right; each case changes something and lists what the check says.
Contribuinte contribuinteCompleto() {
    Contribuinte c;
    c.setTituloEleitoral(u"0043568701007"_s);
    c.setDataNascimento(QDate(1970, 3, 15));
    c.setNaturezaOcupacao(ElementoTabela(u"11"_s, u"Empregado"_s));
    c.setOcupacaoPrincipal(ElementoTabela(u"221"_s, u"Médico"_s));
    c.conjuge()->setCPF(u"52998224725"_s);
    Endereco& e = c.endereco();
    e.setLogradouro(u"Rua das Flores"_s);
    e.setCidade(u"Brasília"_s);
    e.setUF(ElementoTabela(u"DF"_s, u"Distrito Federal"_s));
    e.setCEP(u"70040010"_s);
    return c;
}

struct CasoFicha {
    const char* nome;
    std::function<void(Contribuinte&)> alterar;
    QStringList esperado; // "campo|mensagem", errors prefixed by "E ", warnings by "A "
};

void PrintTo(const CasoFicha& caso, std::ostream* os) { *os << caso.nome; }

class ChecagemContribuinte : public ::testing::TestWithParam<CasoFicha> {
protected:
    TabelasFalsas tabelas;
};

TEST_P(ChecagemContribuinte, Check) {
    Contribuinte c = contribuinteCompleto();
    GetParam().alterar(c);
    ListaPendencias lista;
    FichaContribuinte::verificar(c, lista);
    QStringList obtido;
    for (const Pendencia& p : lista) {
        EXPECT_EQ(p.ficha, kFicha);
        EXPECT_EQ(p.item, 0);
        obtido << (p.erro ? u"E "_s : u"A "_s) + p.campo + u'|' + p.mensagem;
    }
    EXPECT_EQ(obtido, GetParam().esperado);
}

const CasoFicha kCasosFicha[] = {
    {"everything filled", [](Contribuinte&) {}, {}},
    {"estate without main occupation",
     [](Contribuinte& c) {
         c.setNaturezaOcupacao(ElementoTabela(u"81"_s));
         c.setOcupacaoPrincipal(ElementoTabela());
     },
     {}},
    {"estate with main occupation",
     [](Contribuinte& c) { c.setNaturezaOcupacao(ElementoTabela(u"81"_s)); },
     {u"E Código de Ocupação Principal|Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )"_s}},
    {"nature 61 with an invalid main occupation",
     [](Contribuinte& c) {
         c.setNaturezaOcupacao(ElementoTabela(u"61"_s));
         c.setOcupacaoPrincipal(ElementoTabela(u"999"_s));
     },
     {}},
    {"nature not in the table", [](Contribuinte& c) { c.setNaturezaOcupacao(ElementoTabela(u"99"_s)); },
     {u"E Código de Natureza da Ocupação|Código de Natureza da Ocupação em branco ou inválido"_s}},
    {"voter number wrong", [](Contribuinte& c) { c.setTituloEleitoral(u"0043568701008"_s); },
     {u"A Título Eleitoral|Número do título eleitoral inválido"_s}},
    {"birth date empty", [](Contribuinte& c) { c.setDataNascimento(DataNula()); },
     {u"E Data de Nascimento|Data de nascimento em branco"_s}},
    {"birth date before the empty date", [](Contribuinte& c) { c.setDataNascimento(QDate(1800, 1, 1)); },
     {u"E Data de Nascimento|Data de nascimento em branco"_s}},
    {"birth date after the base year", [](Contribuinte& c) { c.setDataNascimento(QDate(2003, 1, 1)); },
     {u"E Data de Nascimento|Data inválida"_s}},
    {"spouse CPF empty", [](Contribuinte& c) { c.conjuge()->setCPF(QString()); }, {}},
    {"spouse CPF wrong", [](Contribuinte& c) { c.conjuge()->setCPF(u"52998224724"_s); },
     {u"A CPF do Cônjuge|Número de inscrição no CPF inválido"_s}},
    {"street blank, complement filled",
     [](Contribuinte& c) {
         c.endereco().setLogradouro(u"   "_s);
         c.endereco().setComplemento(u"Bloco A"_s);
     },
     {}},
    {"street and complement blank",
     [](Contribuinte& c) {
         c.endereco().setLogradouro(u"   "_s);
         c.endereco().setComplemento(u" "_s);
     },
     {u"E Nome do Logradouro|Endereço inválido"_s}},
    {"UF not in the table", [](Contribuinte& c) { c.endereco().setUF(ElementoTabela(u"XX"_s)); },
     {u"E UF|UF em branco ou sigla inválida"_s}},
    {"CEP short", [](Contribuinte& c) { c.endereco().setCEP(u"7004001"_s); },
     {u"E CEP|CEP inválido. Informe-o com oito dígitos numéricos"_s}},
    {"city blank", [](Contribuinte& c) { c.endereco().setCidade(u"  "_s); },
     {u"E Município|Endereço inválido. Falta nome do município"_s}},
    {"abroad without its code: no UF or CEP check",
     [](Contribuinte& c) {
         c.endereco().setTipoEndereco(Endereco::Exterior);
         c.endereco().setUF(ElementoTabela());
         c.endereco().setCEP(u"SW1A 1AA"_s);
     },
     {u"E Cod. EX|Código exterior em branco ou inválido."_s}},
    {"abroad with its code",
     [](Contribuinte& c) {
         c.endereco().setTipoEndereco(Endereco::Exterior);
         c.endereco().setUF(ElementoTabela());
         c.endereco().setCodigoExterior(u"249"_s);
     },
     {}},
    {"several failures in the ficha's order",
     [](Contribuinte& c) {
         c.endereco().setCidade(QString());
         c.conjuge()->setCPF(u"1"_s);
         c.setTituloEleitoral(QString());
     },
     {u"A Título Eleitoral|Número do título eleitoral em branco. Informe-o, se houver"_s,
      u"A CPF do Cônjuge|Número de inscrição no CPF inválido"_s,
      u"E Município|Endereço inválido. Falta nome do município"_s}},
};
INSTANTIATE_TEST_SUITE_P(Casos, ChecagemContribuinte, ::testing::ValuesIn(kCasosFicha));

TEST_F(ComTabelas, RegistryChecksTheStoredTaxpayerAndAnswersWhetherOneExists) {
    auto repositorio = std::make_shared<RepositorioContribuinteMemoria>();
    CadastroContribuintes cadastro(repositorio);
    *repositorio->entidade = contribuinteCompleto();
    repositorio->entidade->endereco().setCidade(QString());

    EXPECT_FALSE(cadastro.existe(kId));
    repositorio->existente = true;
    EXPECT_TRUE(cadastro.existe(kId));

    ListaPendencias lista;
    cadastro.verificar(kId, lista);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].campo, u"Município"_s);

    // A store without a record: checked as an empty taxpayer, never as one without issues.
    repositorio->entidade.reset();
    lista.clear();
    cadastro.verificar(kId, lista);
    EXPECT_EQ(lista.size(), 8);
}

} // namespace
