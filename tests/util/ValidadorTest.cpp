#include "util/Excecoes.h"
#include "util/IConsultaTabelas.h"
#include "util/TClasseStr.h"
#include "util/Tipos.h"
#include "util/Validador.h"

#include "QStringGTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <set>
#include <typeindex>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What a check did: accepted, or raised exactly this class with this message.
struct Resultado {
    bool aceito = true;
    std::type_index classe = typeid(void);
    QString mensagem;
};

Resultado executar(const std::function<void()>& verificacao) {
    try {
        verificacao();
    } catch (const Excecao& e) {
        return {false, typeid(e), e.mensagem()};
    }
    return {};
}

// Accepted when `classe` is void.
struct Esperado {
    std::type_index classe = typeid(void);
    QString mensagem;
};

const Esperado aceito{};

void conferir(const std::function<void()>& verificacao, const Esperado& esperado) {
    const Resultado r = executar(verificacao);
    if (esperado.classe == typeid(void)) {
        EXPECT_TRUE(r.aceito) << "refused with " << r.mensagem.toStdString();
        return;
    }
    ASSERT_FALSE(r.aceito) << "accepted";
    EXPECT_EQ(r.classe, esperado.classe) << r.classe.name();
    EXPECT_EQ(r.mensagem, esperado.mensagem);
}

template <class E>
Esperado falha(const QString& mensagem) {
    return {typeid(E), mensagem};
}

struct CasoTexto {
    QString texto;
    Esperado esperado;
};

void conferirTabela(void (*verificar)(const QString&), const std::vector<CasoTexto>& casos) {
    for (const CasoTexto& c : casos) {
        SCOPED_TRACE("\"" + c.texto.toStdString() + "\"");
        conferir([&] { verificar(c.texto); }, c.esperado);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Modulo-11 check digits

TEST(Validador, DigitoVerificador) {
    struct Caso {
        QString digitos;
        QString pesos;
        int variante;
        int esperado;
    };
    const std::vector<Caso> casos{
        {u"123456789"_s, QString(), 2, 0},               // CPF 123.456.789-09, first digit
        {u"1234567890"_s, QString(), 2, 9},              // ... second digit
        {u"529982247"_s, QString(), 2, 2},
        {u"5299822472"_s, QString(), 2, 5},
        {u"112223330001"_s, u"543298765432"_s, 2, 8},    // CNPJ 11.222.333/0001-81
        {u"1122233300018"_s, u"6543298765432"_s, 2, 1},
        // 1*10 + 6*2 = 22: remainder 0, so 11 - r = 11
        {u"100000006"_s, QString(), 1, 1},
        {u"100000006"_s, QString(), 2, 0},
        {u"100000006"_s, QString(), 0, 11},
        // 1*10 + 1*2 = 12: remainder 1, so 11 - r = 10
        {u"100000001"_s, QString(), 1, 0},
        {u"100000001"_s, QString(), 2, 0},
        {u"100000001"_s, QString(), 7, 10},
        // 1*10 + 2*2 = 14: remainder 3 gives 8 in every variant
        {u"100000002"_s, QString(), 1, 8},
        {u"100000002"_s, QString(), 2, 8},
        {u"014"_s, QString(), 1, 1},                     // 0*4 + 1*3 + 4*2 = 11
        {u"014"_s, QString(), 2, 0},
        // not digits, or weights missing: no digit at all
        {u"12345-789"_s, QString(), 2, -1},
        {u"123"_s, u"54"_s, 2, -1},
        {u"123"_s, u"5x3"_s, 2, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitos.toStdString() + " / " + c.pesos.toStdString() + " / " +
                     std::to_string(c.variante));
        EXPECT_EQ(Validador::digitoVerificador(c.digitos, c.pesos, c.variante), c.esperado);
    }
}

TEST(Validador, ConferirDigito) {
    EXPECT_TRUE(Validador::conferirDigito(u"1234567890"_s, QString(), 2));
    EXPECT_TRUE(Validador::conferirDigito(u"12345678909"_s, QString(), 2));
    EXPECT_FALSE(Validador::conferirDigito(u"12345678908"_s, QString(), 2));
    EXPECT_TRUE(Validador::conferirDigito(u"11222333000181"_s, u"6543298765432"_s, 2));
    EXPECT_TRUE(Validador::conferirDigito(u"1000000061"_s, QString(), 1));
    EXPECT_FALSE(Validador::conferirDigito(u"1000000061"_s, QString(), 2));
    EXPECT_FALSE(Validador::conferirDigito(u"1000000060"_s, QString(), 0)); // 11 is never a digit
    EXPECT_FALSE(Validador::conferirDigito(u"123456789X"_s, QString(), 2));
    EXPECT_FALSE(Validador::conferirDigito(u"12345-7890"_s, QString(), 2));
    EXPECT_FALSE(Validador::conferirDigito(QString(), QString(), 2));
    EXPECT_TRUE(Validador::conferirDigito(u"0"_s, QString(), 2)); // no digits: remainder 0
}

// ---------------------------------------------------------------------------------------------
// CPF, CNPJ

TEST(Validador, VerificarCPF) {
    const auto invalido = falha<ECpfInvalido>(u"Número de inscrição no CPF inválido"_s);
    const auto branco = falha<ECpfInvalido>(u"Número de inscrição no CPF em branco"_s);
    conferirTabela(&Validador::verificarCPF,
                   {
                       {u"52998224725"_s, aceito},
                       {u"12345678909"_s, aceito},
                       {u"11111111111"_s, aceito},  // passes both digits
                       {u" 52998224725 "_s, aceito}, // trimmed
                       {u"00000000191"_s, invalido}, // banned although its digits match
                       {u"00000000000"_s, invalido},
                       {u"99999999999"_s, invalido},
                       {u"52998224724"_s, invalido}, // second digit wrong
                       {u"52998224715"_s, invalido}, // first digit wrong
                       {u"5299822472"_s, invalido},
                       {u"529982247250"_s, invalido},
                       {u"529.982.247-25"_s, invalido},
                       {u"5299822-725"_s, invalido}, // digits only
                       {u"-5299822472"_s, invalido},
                       {u"52998224a25"_s, invalido},
                       {QString(), branco},
                       {u"   "_s, branco},
                   });
}

TEST(Validador, VerificarCNPJ) {
    const auto invalido = falha<ECNPJInvalido>(u"Número de inscrição no CNPJ inválido"_s);
    conferirTabela(&Validador::verificarCNPJ,
                   {
                       {u"11222333000181"_s, aceito},
                       {u"11444777000161"_s, aceito},
                       {u"11222333000182"_s, invalido},
                       {u"11222333000191"_s, invalido},
                       {u"1122233300018"_s, invalido},
                       {u"112223330001810"_s, invalido},
                       {u"11.222.333/0001-81"_s, invalido},
                       {u"112223330001-1"_s, invalido},
                       {QString(), invalido},
                   });
}

TEST(Validador, VerificarCPFouCNPJChoosesByLength) {
    conferirTabela(&Validador::verificarCPFouCNPJ,
                   {
                       {u"52998224725"_s, aceito},
                       {u"11222333000181"_s, aceito},
                       {u"52998224724"_s, falha<ECpfInvalido>(u"Número de inscrição no CPF inválido"_s)},
                       {u"           "_s, falha<ECpfInvalido>(u"Número de inscrição no CPF em branco"_s)},
                       {u"11222333000182"_s,
                        falha<ECNPJInvalido>(u"Número de inscrição no CNPJ inválido"_s)},
                       {u"1122233300018"_s, falha<ENIInvalido>(u"Tamanho de CNPJ/CPF inválido"_s)},
                       {u"5299822472"_s, falha<ENIInvalido>(u"Tamanho de CNPJ/CPF inválido"_s)},
                       {QString(), falha<ENIInvalido>(u"Tamanho de CNPJ/CPF inválido"_s)},
                   });
}

// ---------------------------------------------------------------------------------------------
// Voter registration number

TEST(Validador, VerificarTituloEleitor) {
    const auto invalido = falha<ETituloEleitorInvalido>(u"Número do título eleitoral inválido"_s);
    conferirTabela(
        &Validador::verificarTituloEleitor,
        {
            {u"0043568701007"_s, aceito},
            {u"1234567892500"_s, aceito},
            {u"1000000060302"_s, aceito},   // state 03: variant 2, remainder 0 gives 0
            {u"1000000010507"_s, aceito},
            // state 01 and 02: variant 1, remainder 0 gives 1 and remainder 1 gives 0
            {u"1000000060116"_s, aceito},
            {u"1000000060108"_s, invalido}, // what variant 2 would give
            {u"1000000010205"_s, aceito},
            {u"1000000040141"_s, aceito},   // second check: remainder 0 gives 1
            {u"1000000040140"_s, invalido},
            {u"0043568701008"_s, invalido},
            {u"0043568701107"_s, invalido},
            {u"004356870100"_s, invalido},
            {u"00435687010070"_s, invalido},
            {u"00435687-1007"_s, invalido},
            {u"004356870100A"_s, invalido},
            {QString(), falha<ETituloEleitorInvalido>(
                            u"Número do título eleitoral em branco. Informe-o, se houver"_s)},
            {u"  "_s, falha<ETituloEleitorInvalido>(
                          u"Número do título eleitoral em branco. Informe-o, se houver"_s)},
        });
}

TEST(Validador, TituloEleitorTypedWithoutItsZeros) {
    EXPECT_NO_THROW(Validador::verificarTituloEleitor(TClasseStr::completarZeros13(u"43568701007"_s)));
}

// ---------------------------------------------------------------------------------------------
// Names

namespace {
// A part of n characters with no three equal in a row.
QString parteAlternada(int n) {
    QString parte;
    for (int i = 0; i < n; ++i) {
        parte.append(i % 2 == 0 ? u'A' : u'B');
    }
    return parte;
}

QString partesRepetidas(int quantidade) {
    QString nome = u"JO"_s;
    for (int i = 1; i < quantidade; ++i) {
        nome += u" AB"_s;
    }
    return nome;
}
} // namespace

TEST(Validador, VerificarNome) {
    const auto nome = [](const char16_t* m) { return falha<ENomeInvalido>(QString::fromUtf16(m)); };
    const auto numeros = nome(u"Nome não pode ter números");
    const auto caracteres = nome(u"Nome tem caracteres inválidos");
    const auto iguais = nome(u"Nome com 3 caracteres iguais consecutivos");
    const auto espolio = falha<ENomeEspolioInvalido>(
        u"Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"_s);
    // 5 + 20 + 1 + 20 + 1 + 13 = 60 characters
    const QString sessenta = u"JOSE "_s + parteAlternada(20) + u" "_s + parteAlternada(20) + u" "_s +
                             parteAlternada(13);
    ASSERT_EQ(sessenta.size(), 60);

    conferirTabela(&Validador::verificarNome,
                   {
                       {u"JOSE DA SILVA"_s, aceito},
                       {u"  José   da  Silva  "_s, aceito},
                       {u"JOSE DA SILVA III"_s, aceito},
                       {u"JOSE A SILVA"_s, aceito}, // one character is refused only in the first part
                       {u"JO SILVA"_s, aceito},
                       {u"ESPOLIOS DE JOSE"_s, aceito},
                       {u"JOSE ESPOLIO"_s, aceito},
                       {u"MARIA-JOSE D.SILVA"_s, aceito},
                       {sessenta, aceito},
                       {partesRepetidas(15), aceito},
                       {u"JOSE "_s + parteAlternada(20), aceito},
                       {u"A1 B2 C3 D4 E5 F6 G7 H8 I9 J10 K11 L12 M13 N14 O15 P16 Q17"_s, numeros},
                       {u"JOSE 2 SILVA"_s, numeros},
                       {u"JOSE\u0663 SILVA"_s, numeros}, // any decimal digit
                       {u"JOSE1'"_s, numeros},             // the first offending character decides
                       {u"JOSE'1"_s, caracteres},
                       {u"JOANA D'ARC"_s, caracteres},
                       {u"SILVA, JOSE"_s, caracteres},
                       {sessenta + u"A"_s, nome(u"Nome tem mais que 60 caracteres")},
                       {u"JOSE"_s, nome(u"Nome tem menos de 2 partes")},
                       {u"  JOSE  "_s, nome(u"Nome tem menos de 2 partes")},
                       {QString(), nome(u"Nome tem menos de 2 partes")},
                       {partesRepetidas(16), nome(u"Nome tem mais de 15 partes")},
                       {u"A SILVA"_s, nome(u"Primeira parte do nome tem somente um caracter")},
                       {u"JOSE "_s + parteAlternada(21), nome(u"Parte do nome tem mais de 20 caracteres")},
                       {u"JOSE III SILVA"_s, iguais},
                       {u"III SILVA"_s, iguais},
                       {u"JOSE DA SILVA IIII"_s, iguais},
                       {u"JOSEEE SILVA"_s, iguais},
                       {u"JOSE DA SIIILVA III"_s, iguais},
                       {u"ESPOLIO DE JOSE DA SILVA"_s, espolio},
                       {u"Espólio de José da Silva"_s, espolio},
                       {u"espolio jose"_s, espolio},
                       {u"ESPÓLIO JOSE"_s, espolio},
                   });
}

// ---------------------------------------------------------------------------------------------
// Dates

TEST(Validador, VerificarData) {
    const auto invalida = falha<EDataInvalida>(u"Data inválida"_s);
    const auto antiga = falha<EDataInvalida>(u"Data inválida."_s);
    const auto tresDigitos = falha<EDataInvalida>(u"O ano informado tem 3 dígitos. Corrija-o"_s);
    conferirTabela(&Validador::verificarData,
                   {
                       {u"15/06/2002"_s, aceito},
                       {u"31/12/2002"_s, aceito},
                       {u"01/01/1873"_s, aceito},
                       {u"29/02/2000"_s, aceito},
                       {u"1/2/1990"_s, aceito},
                       {u"01/01/00"_s, aceito},   // year 0 passes the range checks
                       {u"01/01/0000"_s, aceito},
                       {u"01/01/2003"_s, invalida},
                       {u"31/12/9999"_s, invalida},
                       {u"31/12/1872"_s, antiga},
                       {u"01/01/1000"_s, antiga},
                       {u"01/01/0001"_s, antiga},
                       {u"01/01/99"_s, antiga},   // the year as typed
                       {u"01/01/0100"_s, tresDigitos},
                       {u"01/01/150"_s, tresDigitos},
                       {u"01/01/0999"_s, tresDigitos},
                       {u"31/02/2002"_s, invalida},
                       {u"29/02/2001"_s, invalida},
                       {u"00/01/2002"_s, invalida},
                       {u"01/13/2002"_s, invalida},
                       {u"__/__/____"_s, invalida},
                       {u"abc"_s, invalida},
                       {QString(), invalida},
                       {u"01/02"_s, invalida},
                   });
}

TEST(Validador, DataPreenchida) {
    EXPECT_FALSE(Validador::dataPreenchida(DataNula()));
    EXPECT_FALSE(Validador::dataPreenchida(QDate(1870, 12, 30)));
    EXPECT_FALSE(Validador::dataPreenchida(QDate(1, 1, 1)));
    EXPECT_FALSE(Validador::dataPreenchida(QDate()));
    EXPECT_TRUE(Validador::dataPreenchida(QDate(1871, 1, 1)));
    EXPECT_TRUE(Validador::dataPreenchida(QDate(2002, 12, 31)));
}

// ---------------------------------------------------------------------------------------------
// Telephone codes and postal code

TEST(Validador, VerificarDDD) {
    const auto invalido = falha<EDDDInvalido>(u"DDD inválido"_s);
    const auto tamanho = falha<EDDDInvalido>(u"O campo DDD deve ter 2 dígitos"_s);
    conferirTabela(&Validador::verificarDDD, {
                                                 {u"61"_s, aceito},
                                                 {u"01"_s, aceito},
                                                 {u"1"_s, tamanho},
                                                 {u"123"_s, tamanho},
                                                 {u"ab"_s, invalido},
                                                 {u"1a"_s, invalido},
                                                 {u"-1"_s, invalido},
                                                 {u"+1"_s, invalido},
                                                 {u" 1"_s, invalido},
                                                 {QString(), invalido},
                                             });
}

TEST(Validador, VerificarDDI) {
    const auto invalido = falha<EDDDInvalido>(u"DDI inválido."_s);
    const auto tamanho = falha<EDDDInvalido>(u"O campo DDI deve ter 2 dígitos"_s);
    conferirTabela(&Validador::verificarDDI, {
                                                 {u"55"_s, aceito},
                                                 {u"1"_s, aceito},
                                                 {u"351"_s, aceito}, // 3 digits pass
                                                 {u"1234"_s, aceito},
                                                 {u"12345"_s, tamanho},
                                                 {u"x"_s, invalido},
                                                 {u"-55"_s, invalido},
                                                 {QString(), invalido},
                                             });
}

TEST(Validador, VerificarCEP) {
    const auto invalido = falha<ECepInvalido>(u"CEP inválido. Informe-o com oito dígitos numéricos"_s);
    conferirTabela(&Validador::verificarCEP, {
                                                 {u"70040010"_s, aceito},
                                                 {u"01001000"_s, aceito},
                                                 {u"7004001"_s, invalido},
                                                 {u"700400100"_s, invalido},
                                                 {u"70040-01"_s, invalido},
                                                 {u"ABCDEFGH"_s, invalido},
                                                 {QString(), invalido},
                                             });
}

// ---------------------------------------------------------------------------------------------
// Money values

namespace {
struct CasoValorMonetario {
    double x;
    Esperado esperado;
};

void PrintTo(const CasoValorMonetario& c, std::ostream* os) { *os << std::setprecision(17) << c.x; }
} // namespace

class VerificarValor : public ::testing::TestWithParam<CasoValorMonetario> {};

TEST_P(VerificarValor, SizeAndCents) {
    conferir([] { Validador::verificarValor(GetParam().x); }, GetParam().esperado);
}

namespace {
const Esperado excede = falha<EValorMonetarioInvalido>(u"Valor informado excede o tamanho do campo"_s);
const Esperado fracao = falha<EValorMonetarioInvalido>(u"Parte fracionária com mais de dois dígitos"_s);
} // namespace

INSTANTIATE_TEST_SUITE_P(Casos, VerificarValor,
                         ::testing::ValuesIn(std::vector<CasoValorMonetario>{
                             {1234.56, aceito},
                             {0.0, aceito},
                             {-1234.56, aceito},
                             {0.1 + 0.2, aceito},
                             {0.00009, aceito},
                             {99999999999.99, aceito},
                             {-99999999999.99, aceito},
                             {1234.567, fracao},
                             {1234.563, fracao},
                             {-1234.563, fracao},
                             {0.001, fracao},
                             {99999999999.999, fracao},
                             {100000000000.0, excede},
                             {123456789012.0, excede}, // 12 integer digits
                             {-123456789012.0, excede},
                             {1e300, excede},
                             {std::numeric_limits<double>::quiet_NaN(), excede},
                             {std::numeric_limits<double>::infinity(), excede},
                             {-std::numeric_limits<double>::infinity(), excede},
                         }));

TEST(Validador, VerificarValorNaoNegativo) {
    const auto negativo = falha<EValorMonetarioNegativo>(u"Valor negativo"_s);
    const std::vector<CasoValorMonetario> casos{
        {0.0, aceito},
        {-0.0, aceito},
        {10.5, aceito},
        {-0.01, negativo},
        {-123456789012.0, negativo},
        {-std::numeric_limits<double>::infinity(), negativo},
        {10.001, fracao},
        {123456789012.0, excede},
        {std::numeric_limits<double>::quiet_NaN(), excede},
    };
    for (const CasoValorMonetario& c : casos) {
        SCOPED_TRACE(c.x);
        conferir([&] { Validador::verificarValorNaoNegativo(c.x); }, c.esperado);
    }
}

// ---------------------------------------------------------------------------------------------
// Codes of the code tables

namespace {

// A registry of code tables with a few rows, recording what it was asked.
class TabelasFalsas : public IConsultaTabelas {
public:
    std::map<TabelaCodigo, std::set<QString>> linhas{
        {TabelaCodigo::NaturezaOcupacao, {u"11"_s, u"81"_s}},
        {TabelaCodigo::OcupacaoPrincipal, {u"101"_s, u"999"_s}},
        {TabelaCodigo::UFs, {u"DF"_s, u"SP"_s, u"EX"_s}},
        {TabelaCodigo::TipoAtividadesRurais, {u"1"_s, u"2"_s}},
        {TabelaCodigo::CondicoesExploracao, {u"1"_s, u"5"_s}},
        {TabelaCodigo::Representacoes, {u"1"_s, u"3"_s}},
    };
    std::vector<std::pair<TabelaCodigo, QString>> consultas;

    void checarCodigo(TabelaCodigo tabela, const QString& codigo) override {
        consultas.emplace_back(tabela, codigo);
        if (!linhas[tabela].contains(codigo)) {
            throw ElementoTabelaInvalidoException(u"Elemento não encontrado na tabela"_s);
        }
    }
};

struct VerificacaoTabela {
    const char* nome;
    void (*verificar)(const QString&);
    TabelaCodigo tabela;
    QString existente;
};

const std::vector<VerificacaoTabela>& verificacoesTabela() {
    static const std::vector<VerificacaoTabela> v{
        {"NaturezaOcupacao", &Validador::verificarNaturezaOcupacao, TabelaCodigo::NaturezaOcupacao, u"81"_s},
        {"OcupacaoPrincipal", &Validador::verificarOcupacaoPrincipal, TabelaCodigo::OcupacaoPrincipal,
         u"999"_s},
        {"UF", &Validador::verificarUF, TabelaCodigo::UFs, u"DF"_s},
        {"TipoAtividadeRural", &Validador::verificarTipoAtividadeRural, TabelaCodigo::TipoAtividadesRurais,
         u"2"_s},
        {"CondicaoExploracao", &Validador::verificarCondicaoExploracao, TabelaCodigo::CondicoesExploracao,
         u"5"_s},
        {"Representacao", &Validador::verificarRepresentacao, TabelaCodigo::Representacoes, u"3"_s},
    };
    return v;
}

} // namespace

class ValidadorTabelas : public ::testing::Test {
protected:
    void SetUp() override { ConsultaTabelas::instalar(&tabelas); }
    void TearDown() override { ConsultaTabelas::instalar(nullptr); }
    TabelasFalsas tabelas;
};

TEST_F(ValidadorTabelas, EachCheckAsksItsOwnTableWithTheExactCode) {
    for (const VerificacaoTabela& v : verificacoesTabela()) {
        SCOPED_TRACE(v.nome);
        tabelas.consultas.clear();
        EXPECT_NO_THROW(v.verificar(v.existente));
        conferir([&] { v.verificar(u"XX"_s); },
                 falha<ElementoTabelaInvalidoException>(u"Elemento não encontrado na tabela"_s));
        // Exact text: no trimming, no case folding.
        EXPECT_THROW(v.verificar(u" "_s + v.existente), ElementoTabelaInvalidoException);
        EXPECT_THROW(v.verificar(QString()), ElementoTabelaInvalidoException);
        ASSERT_EQ(tabelas.consultas.size(), 4u);
        EXPECT_EQ(tabelas.consultas[0], std::make_pair(v.tabela, v.existente));
        EXPECT_EQ(tabelas.consultas[1], std::make_pair(v.tabela, u"XX"_s));
    }
    EXPECT_THROW(Validador::verificarUF(u"df"_s), ElementoTabelaInvalidoException);
}

TEST(Validador, CodeChecksWithoutARegistryRaiseECadastroTabelas) {
    ConsultaTabelas::instalar(nullptr);
    for (const VerificacaoTabela& v : verificacoesTabela()) {
        SCOPED_TRACE(v.nome);
        conferir([&] { v.verificar(v.existente); },
                 falha<ECadastroTabelas>(u"Singleton do Cadastro de Tabelas não configurado."_s));
    }
}
