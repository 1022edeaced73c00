#include "ArquivosTabelaTeste.h"

#include "tables/ArquivoTabela.h"
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabela.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "util/Excecoes.h"
#include "util/IConsultaTabelas.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kNaoConfigurado = QStringLiteral("Singleton do Cadastro de Tabelas não configurado.");
const QString kNaoEncontrado = QStringLiteral("Elemento não encontrado na tabela");

QString s(const char* texto) { return QString::fromUtf8(texto); }

// Writes one table file with the file format's own writer.
void escreverTabela(const QString& pasta, const char* nome, const QList<int>& larguras, const QList<QStringList>& linhas) {
    ASSERT_TRUE(teste::gravarArquivo(pasta + s(nome) + QStringLiteral(".txt"), ArquivoTabela::montar(larguras, linhas)));
}

// The message of the element check, or "" when the code was found.
template <typename F>
QString falhaDe(F&& checar) {
    try {
        checar();
        return QString();
    } catch (const ElementoTabelaInvalidoException& e) {
        return e.mensagem();
    }
}

class CadastroTabelasTeste : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_pasta = m_dir.path() + QStringLiteral("/");
        escreverTabela(m_pasta, "UFs", {2, 20}, {{s("SP"), s("São Paulo")}, {s("RJ"), s("Rio de Janeiro")}});
        escreverTabela(m_pasta, "Paises", {3, 42},
                       {{s("005"), s("Primeiro")}, {s("076"), s("Brasil")}, {s("105"), s("Argentina")}});
        escreverTabela(m_pasta, "NaturezaOcupacao", {2, 117}, {{s("11"), s("Empregado")}, {s("12"), s("Servidor")}});
        escreverTabela(m_pasta, "Representacoes", {3, 25, 25, 40},
                       {{s("105"), s("Buenos Aires"), s("Argentina"), s("Embaixada")}});
        escreverTabela(m_pasta, "OcupPrincipal1", {2, 100}, {{s("01"), s("Dirigentes")}, {s("02"), s("Profissionais")}});
        escreverTabela(m_pasta, "OcupPrincipal2", {2, 3, 140},
                       {{s("01"), s("111"), s("Diretor")}, {s("02"), s("221"), s("Médico")},
                        {s("99"), s("991"), s("Sem grupo")}});
        escreverTabela(m_pasta, "TipoAtividadesRurais", {2, 140}, {{s("01"), s("Agricultura")}});
        escreverTabela(m_pasta, "CondicoesExploracao", {1, 60}, {{s("1"), s("Proprietário")}, {s("2"), s("Parceiro")}});
        escreverTabela(m_pasta, "TipoBens", {2, 120}, {{QString(), s("Sem código")}, {s("01"), s("Casa")}});
        m_cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(m_pasta));
    }

    void TearDown() override {
        // Nobody else holds the registry: releasing it ends it.
        m_cadastro.reset();
        EXPECT_THROW(CadastroTabelas::instancia(), ECadastroTabelas);
        EXPECT_THROW(ConsultaTabelas::atual(), ECadastroTabelas);
    }

    QTemporaryDir m_dir;
    QString m_pasta;
    std::shared_ptr<CadastroTabelas> m_cadastro;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The single registry

TEST(CadastroTabelasSingleton, WithoutRegistryInstanciaRaises) {
    try {
        CadastroTabelas::instancia();
        FAIL() << "expected ECadastroTabelas";
    } catch (const EInvalido& e) { // ECadastroTabelas belongs to the validator family
        EXPECT_NE(dynamic_cast<const ECadastroTabelas*>(&e), nullptr);
        EXPECT_EQ(e.mensagem(), kNaoConfigurado);
    }
    EXPECT_THROW(ConsultaTabelas::atual(), ECadastroTabelas);
}

TEST(CadastroTabelasSingleton, CreatingAgainGivesTheSameRegistryBoundToTheLastStore) {
    QTemporaryDir dirA;
    QTemporaryDir dirB;
    ASSERT_TRUE(dirA.isValid() && dirB.isValid());
    escreverTabela(dirA.path() + QStringLiteral("/"), "UFs", {2, 20}, {{s("SP"), s("São Paulo")}});
    escreverTabela(dirB.path() + QStringLiteral("/"), "UFs", {2, 20}, {{s("RJ"), s("Rio de Janeiro")}});
    const auto repositorioA = std::make_shared<RepositorioTabelasArquivo>(dirA.path() + QStringLiteral("/"));
    const auto repositorioB = std::make_shared<RepositorioTabelasArquivo>(dirB.path() + QStringLiteral("/"));
    repositorioA->definirIgnorarChecksum(true);
    repositorioB->definirIgnorarChecksum(true);

    auto primeiro = CadastroTabelas::criar(repositorioA);
    EXPECT_FALSE(repositorioA->ignorarChecksum());
    EXPECT_EQ(CadastroTabelas::instancia(), primeiro);
    EXPECT_EQ(primeiro->recuperarTabela(TabelaCodigo::UFs)->proximo()->codigo(), s("SP"));

    auto segundo = CadastroTabelas::criar(repositorioB);
    EXPECT_EQ(segundo, primeiro);
    EXPECT_FALSE(repositorioB->ignorarChecksum());
    EXPECT_EQ(primeiro->recuperarTabela(TabelaCodigo::UFs)->proximo()->codigo(), s("RJ"));

    // It lives while anyone holds it.
    primeiro.reset();
    EXPECT_EQ(CadastroTabelas::instancia(), segundo);
    EXPECT_NO_THROW(ConsultaTabelas::atual().checarCodigo(TabelaCodigo::UFs, s("RJ")));
    segundo.reset();
    EXPECT_THROW(CadastroTabelas::instancia(), ECadastroTabelas);
    EXPECT_THROW(ConsultaTabelas::atual(), ECadastroTabelas);

    // A new one after the end is bound to the store given now.
    auto novo = CadastroTabelas::criar(repositorioA);
    EXPECT_EQ(&ConsultaTabelas::atual(), static_cast<IConsultaTabelas*>(novo.get()));
    EXPECT_EQ(novo->recuperarTabela(TabelaCodigo::UFs)->proximo()->codigo(), s("SP"));
}

// ---------------------------------------------------------------------------------------------------
// Checking codes

TEST_F(CadastroTabelasTeste, ElementCheckIsExactAndCaseSensitive) {
    struct Caso {
        const char* valor;
        bool encontrado;
    };
    const QList<Caso> casos{
        {"SP", true}, {"RJ", true}, {"sp", false}, {"SP ", false}, {" SP", false}, {"S", false}, {"", false},
        {"MG", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        const QString falha = falhaDe([&] {
            m_cadastro->checarElemento(ElementoTabela(s(caso.valor)),
                                       *m_cadastro->recuperarTabela(TabelaCodigo::UFs));
        });
        EXPECT_EQ(falha, caso.encontrado ? QString() : kNaoEncontrado);
    }
}

TEST_F(CadastroTabelasTeste, EmptyValueMatchesOnlyARowWithAnEmptyCode) {
    const auto bens = [&] { return m_cadastro->recuperarTabela(TabelaCodigo::TipoBens); };
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarElemento(ElementoTabela(QString()), *bens()); }), QString());
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarElemento(ElementoTabela(s("1")), *bens()); }), kNaoEncontrado);
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarElemento(ElementoTabela(s("01")), *bens()); }), QString());
}

TEST_F(CadastroTabelasTeste, ElementCheckWalksFromTheIteratorsCursor) {
    const auto ufs = m_cadastro->recuperarTabela(TabelaCodigo::UFs);
    ufs->proximo(); // past "SP"
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarElemento(ElementoTabela(s("SP")), *ufs); }), kNaoEncontrado);
    // A fresh iterator starts at the first row.
    EXPECT_EQ(falhaDe([&] {
                  m_cadastro->checarElemento(ElementoTabela(s("SP")),
                                             *m_cadastro->recuperarTabela(TabelaCodigo::UFs));
              }),
              QString());
}

TEST_F(CadastroTabelasTeste, CountryHeldAsANumberIsLookedUpWithThreeDigits) {
    const QList<std::pair<qint64, const char*>> codigos{{5, "005"}, {76, "076"}, {105, "105"}, {0, "000"}, {1234, "1234"}};
    for (const auto& [numero, texto] : codigos) {
        EXPECT_EQ(CadastroTabelas::codigoPais(numero), s(texto)) << numero;
    }
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarPais(5); }), QString());
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarPais(76); }), QString());
    EXPECT_EQ(falhaDe([&] { m_cadastro->checarPais(50); }), kNaoEncontrado);
    // The same code as text must be written the table's way.
    EXPECT_EQ(falhaDe([&] {
                  m_cadastro->checarElemento(ElementoTabela(s("5")),
                                             *m_cadastro->recuperarTabela(TabelaCodigo::Paises));
              }),
              kNaoEncontrado);
}

TEST_F(CadastroTabelasTeste, MainOccupationIsLookedUpUnderEveryGroup) {
    struct Caso {
        const char* valor;
        bool encontrado;
    };
    const QList<Caso> casos{
        {"111", true},  // first group
        {"221", true},  // found under another group
        {"01", false},  // a group code is not an occupation
        {"991", false}, // its group does not exist
        {"221 ", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(falhaDe([&] { m_cadastro->checarOcupacaoPrincipal(ElementoTabela(s(caso.valor))); }),
                  caso.encontrado ? QString() : kNaoEncontrado);
    }
}

TEST_F(CadastroTabelasTeste, RepresentationCheckComparesTheCode) {
    const Representacao existente(s("105"), QString(), QString(), QString());
    const Representacao inexistente(s("999"), s("Buenos Aires"), s("Argentina"), s("Embaixada"));
    EXPECT_EQ(falhaDe([&] {
                  m_cadastro->checarRepresentacao(existente,
                                                  *m_cadastro->recuperarTabela(TabelaCodigo::Representacoes));
              }),
              QString());
    EXPECT_EQ(falhaDe([&] {
                  m_cadastro->checarRepresentacao(inexistente,
                                                  *m_cadastro->recuperarTabela(TabelaCodigo::Representacoes));
              }),
              kNaoEncontrado);
}

TEST_F(CadastroTabelasTeste, TheGettersReachTheStore) {
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::NaturezaOcupacao)->quantidade(), 2);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::OcupacaoPrincipal)->quantidade(), 2);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::Representacoes)->quantidade(), 1);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::UFs)->quantidade(), 2);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::Paises)->quantidade(), 3);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 2);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::TipoAtividadesRurais)->quantidade(), 1);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::CondicoesExploracao)->proximo()->descricao(),
              s("Proprietário"));
    // Tables whose files are missing.
    EXPECT_THROW(m_cadastro->recuperarTabela(TabelaCodigo::Dependencias), EInOutBasesError);
    EXPECT_THROW(m_cadastro->recuperarTabela(TabelaCodigo::TipoBensAR), EInOutBasesError);
    EXPECT_THROW(m_cadastro->recuperarTabela(TabelaCodigo::TipoDivida), EInOutBasesError);
    EXPECT_THROW(m_cadastro->recuperarTabela(TabelaCodigo::TipoPagamentos), EInOutBasesError);
    EXPECT_THROW(m_cadastro->recuperarTabela(TabelaCodigo::Bancos), EInOutBasesError);
    EXPECT_EQ(m_cadastro->recuperarTabela(TabelaCodigo::Bancos)->quantidade(), 0);
}

// ---------------------------------------------------------------------------------------------------
// The validators' way to the tables

TEST_F(CadastroTabelasTeste, RegistryIsTheInstalledCodeChecker) {
    ASSERT_EQ(&ConsultaTabelas::atual(), static_cast<IConsultaTabelas*>(m_cadastro.get()));
    struct Caso {
        TabelaCodigo tabela;
        const char* presente;
        const char* ausente;
    };
    const QList<Caso> casos{
        {TabelaCodigo::NaturezaOcupacao, "12", "13"},
        {TabelaCodigo::OcupacaoPrincipal, "221", "02"},
        {TabelaCodigo::UFs, "RJ", "rj"},
        {TabelaCodigo::TipoAtividadesRurais, "01", "1"},
        {TabelaCodigo::CondicoesExploracao, "2", "3"},
        {TabelaCodigo::Representacoes, "105", "106"},
        {TabelaCodigo::TipoBens, "01", "1"},
        {TabelaCodigo::Paises, "005", "5"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.presente);
        EXPECT_EQ(falhaDe([&] { ConsultaTabelas::atual().checarCodigo(caso.tabela, s(caso.presente)); }), QString());
        EXPECT_EQ(falhaDe([&] { ConsultaTabelas::atual().checarCodigo(caso.tabela, s(caso.ausente)); }),
                  kNaoEncontrado);
    }
}

TEST_F(CadastroTabelasTeste, CodeCheckOnAFailedTableRaisesTheLoadErrorOnceThenNotFound) {
    ASSERT_TRUE(QFile::remove(m_pasta + QStringLiteral("UFs.txt")));
    // A fresh store: the fixture's has not read the file yet, but make it explicit.
    m_cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(m_pasta));
    EXPECT_THROW(ConsultaTabelas::atual().checarCodigo(TabelaCodigo::UFs, s("SP")), EInOutBasesError);
    EXPECT_EQ(falhaDe([&] { ConsultaTabelas::atual().checarCodigo(TabelaCodigo::UFs, s("SP")); }), kNaoEncontrado);
}
