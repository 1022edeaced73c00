#include "ArquivosTabelaTeste.h"

#include "tables/ColecaoRepresentacao.h"
#include "tables/ElementoTabela.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/TArqTools.h"
#include "tables/TDefRepositorios.h"
#include "util/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using teste::arquivo;
using teste::registro;

namespace {

using Getter = TabelaCodigo;
using Writer = void (IRepositorioTabelas::*)();

// The rows from the iterator's cursor on, each as its file fields.
QList<QStringList> linhasDe(IIteratorTabela& iterador) {
    QList<QStringList> linhas;
    while (iterador.temProximo()) {
        linhas.append(iterador.proximo()->campos());
    }
    return linhas;
}

QString s(const char* texto) { return QString::fromUtf8(texto); }

class RepositorioTabelas : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_pasta = m_dir.path() + QStringLiteral("/tabelas/");
        ASSERT_TRUE(QDir().mkpath(m_pasta));
        m_repositorio = std::make_unique<RepositorioTabelasArquivo>(m_pasta);
    }

    QString caminho(const char* tabela) const { return m_pasta + s(tabela) + QStringLiteral(".txt"); }
    void escrever(const char* tabela, const QByteArray& bytes) const {
        ASSERT_TRUE(teste::gravarArquivo(caminho(tabela), bytes));
    }
    QString mensagemChecksum(const char* tabela) const {
        return QStringLiteral("Erro de checksum ao ler o arquivo ") + QDir::toNativeSeparators(caminho(tabela));
    }

    QTemporaryDir m_dir;
    QString m_pasta;
    std::unique_ptr<RepositorioTabelasArquivo> m_repositorio;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Layouts and paths

TEST(TDefRepositorios, DerivesOffsetsAndRecordLengthsOfTheFourteenTables) {
    struct Esperado {
        TDefRepositorios::Tabela tabela;
        const char* nome;
        QList<int> larguras;
        QList<int> deslocamentos;
        int tamanhoRegistro;
    };
    using T = TDefRepositorios::Tabela;
    const QList<Esperado> esperados{
        {T::Paises, "Paises", {3, 42}, {0, 3}, 45},
        {T::UFs, "UFs", {2, 20}, {0, 2}, 22},
        {T::NaturezaOcupacao, "NaturezaOcupacao", {2, 117}, {0, 2}, 119},
        {T::Representacoes, "Representacoes", {3, 25, 25, 40}, {0, 3, 28, 53}, 93},
        {T::OcupPrincipal1, "OcupPrincipal1", {2, 100}, {0, 2}, 102},
        {T::OcupPrincipal2, "OcupPrincipal2", {2, 3, 140}, {0, 2, 5}, 145},
        {T::Dependencias, "Dependencias", {2, 120}, {0, 2}, 122},
        {T::TipoBens, "TipoBens", {2, 120}, {0, 2}, 122},
        {T::TipoBensAR, "TipoBensAR", {2, 120}, {0, 2}, 122},
        {T::TipoDivida, "TipoDivida", {2, 60}, {0, 2}, 62},
        {T::TipoPagamentos, "TipoPagamentos", {2, 75}, {0, 2}, 77},
        {T::TipoAtividadesRurais, "TipoAtividadesRurais", {2, 140}, {0, 2}, 142},
        {T::CondicoesExploracao, "CondicoesExploracao", {1, 60}, {0, 1}, 61},
        {T::Bancos, "Bancos", {3, 60}, {0, 3}, 63},
    };
    const TDefRepositorios definicoes;
    ASSERT_EQ(definicoes.quantidade(), esperados.size());
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.nome);
        const DefinicaoTabela& d = definicoes.definicao(e.tabela);
        EXPECT_EQ(d.nome, s(e.nome));
        EXPECT_EQ(d.larguras, e.larguras);
        EXPECT_EQ(d.deslocamentos, e.deslocamentos);
        EXPECT_EQ(d.tamanhoRegistro, e.tamanhoRegistro);
        EXPECT_EQ(d.tamanhoLinha(), e.tamanhoRegistro + 1);
    }
    EXPECT_TRUE(TDefRepositorios::textos().contains(QStringLiteral("TipoBens,2,120")));
}

TEST(TArqTools, TableFolderThenNameThenTxt) {
    EXPECT_EQ(TArqTools(QStringLiteral("TabelasBase/")).caminhoTabela(QStringLiteral("TipoBens")),
              QStringLiteral("TabelasBase/TipoBens.txt"));
    EXPECT_EQ(TArqTools(QStringLiteral("/x/TabelasBase")).caminhoTabela(QStringLiteral("UFs")),
              QStringLiteral("/x/TabelasBase/UFs.txt"));
}

TEST_F(RepositorioTabelas, ConstructionReadsNoFile) {
    for (const QString& texto : TDefRepositorios::textos()) {
        ASSERT_TRUE(teste::gravarArquivo(m_pasta + texto.section(QLatin1Char(','), 0, 0) + QStringLiteral(".txt"),
                                         "corrupt"));
    }
    EXPECT_NO_THROW(RepositorioTabelasArquivo outro(m_pasta));
    EXPECT_NO_THROW(RepositorioTabelasArquivo(m_dir.path() + QStringLiteral("/nowhere/")));
}

// ---------------------------------------------------------------------------------------------------
// Loading

TEST_F(RepositorioTabelas, EveryGetterReadsItsOwnFile) {
    struct Caso {
        const char* tabela;
        QList<int> larguras;
        Getter getter;
    };
    const QList<Caso> casos{
        {"NaturezaOcupacao", {2, 117}, TabelaCodigo::NaturezaOcupacao},
        {"UFs", {2, 20}, TabelaCodigo::UFs},
        {"Paises", {3, 42}, TabelaCodigo::Paises},
        {"Dependencias", {2, 120}, TabelaCodigo::Dependencias},
        {"TipoBens", {2, 120}, TabelaCodigo::TipoBens},
        {"TipoBensAR", {2, 120}, TabelaCodigo::TipoBensAR},
        {"TipoDivida", {2, 60}, TabelaCodigo::TipoDivida},
        {"TipoPagamentos", {2, 75}, TabelaCodigo::TipoPagamentos},
        {"TipoAtividadesRurais", {2, 140}, TabelaCodigo::TipoAtividadesRurais},
        {"CondicoesExploracao", {1, 60}, TabelaCodigo::CondicoesExploracao},
        {"Bancos", {3, 60}, TabelaCodigo::Bancos},
    };
    // Every file names its own table in its rows, and each code fills its whole width.
    for (const Caso& caso : casos) {
        const QByteArray codigo = QByteArray("987").left(caso.larguras[0]);
        escrever(caso.tabela, arquivo({registro({codigo, caso.tabela}, caso.larguras),
                                       registro({"1", "Segunda linha"}, caso.larguras)}));
    }
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        const auto iterador = m_repositorio->recuperarTabela(caso.getter);
        const QString codigo = QStringLiteral("987").left(caso.larguras[0]);
        EXPECT_EQ(linhasDe(*iterador), (QList<QStringList>{{codigo, s(caso.tabela)},
                                                           {QStringLiteral("1"), QStringLiteral("Segunda linha")}}));
    }
}

TEST_F(RepositorioTabelas, RepresentationsKeepTheirFourFields) {
    const QList<int> larguras{3, 25, 25, 40};
    escrever("Representacoes", arquivo({registro({"105", "Buenos Aires", "Argentina", "Embaixada"}, larguras),
                                        registro({"106", "C\xF3rdoba", "Argentina", "Consulado"}, larguras)}));
    const auto iterador = m_repositorio->recuperarTabela(TabelaCodigo::Representacoes);
    auto* colecao = dynamic_cast<ColecaoRepresentacao*>(iterador.get());
    ASSERT_NE(colecao, nullptr);
    ASSERT_EQ(colecao->quantidade(), 2);
    const auto primeira = colecao->proximaRepresentacao();
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->codigo(), QStringLiteral("105"));
    EXPECT_EQ(primeira->cidade(), QStringLiteral("Buenos Aires"));
    EXPECT_EQ(primeira->pais(), QStringLiteral("Argentina"));
    EXPECT_EQ(primeira->representacao(), QStringLiteral("Embaixada"));
    EXPECT_EQ(colecao->proximaRepresentacao()->cidade(), QStringLiteral("Córdoba"));
    EXPECT_EQ(colecao->proximaRepresentacao(), nullptr);
}

// Each case is a "TipoBens" file that cannot be taken as it stands.
struct CasoFalha {
    const char* nome;
    std::function<void(const QString& caminho)> preparar;
    int linhasMantidas; // rows kept while the check is ignored
};

void PrintTo(const CasoFalha& caso, std::ostream* os) { *os << caso.nome; }

class RepositorioTabelasFalha : public RepositorioTabelas, public testing::WithParamInterface<CasoFalha> {};

namespace {
void gravar(const QString& caminho, const QByteArray& bytes) { ASSERT_TRUE(teste::gravarArquivo(caminho, bytes)); }

const QByteArray kLinhaA = registro({"01", "Casa"}, {2, 120});
const QByteArray kLinhaB = registro({"02", "Apartamento"}, {2, 120});

QList<CasoFalha> casosFalha() {
    return {
        {"missing_file", [](const QString&) {}, 0},
        {"empty_file", [](const QString& c) { gravar(c, QByteArray()); }, 0},
        {"no_trailer", [](const QString& c) { gravar(c, kLinhaA + "\r\n" + kLinhaB + "\r\n"); }, 2},
        {"wrong_checksum",
         [](const QString& c) { gravar(c, kLinhaA + "\r\n" + kLinhaB + "\r\n" + teste::trailer(7) + "\r\n"); }, 2},
        {"trailer_and_a_blank",
         [](const QString& c) {
             gravar(c, kLinhaA + "\r\n" + kLinhaB + "\r\n" + teste::trailer(teste::somaDe({kLinhaA, kLinhaB})) + " \r\n");
         },
         2},
        {"folder_in_place_of_the_file", [](const QString& c) { ASSERT_TRUE(QDir().mkpath(c)); }, 0},
        {"file_over_the_size_cap",
         [](const QString& c) {
             // A valid table file, one byte over the cap.
             const QByteArray linha(RepositorioTabelasArquivo::kTamanhoMaximoArquivo - 15, 'x');
             const QByteArray bytes = arquivo({linha});
             ASSERT_EQ(bytes.size(), RepositorioTabelasArquivo::kTamanhoMaximoArquivo + 1);
             gravar(c, bytes);
         },
         0},
    };
}
} // namespace

TEST_P(RepositorioTabelasFalha, FirstRequestRaisesThenTheTableStaysEmpty) {
    GetParam().preparar(caminho("TipoBens"));
    try {
        m_repositorio->recuperarTabela(TabelaCodigo::TipoBens);
        FAIL() << "expected EInOutBasesError";
    } catch (const EInOutBasesError& e) {
        EXPECT_EQ(e.mensagem(), mensagemChecksum("TipoBens"));
    }
    // A good file now changes nothing: the table is not read again.
    QDir(caminho("TipoBens")).removeRecursively();
    escrever("TipoBens", arquivo({kLinhaA}));
    std::shared_ptr<IIteratorTabela> depois;
    ASSERT_NO_THROW(depois = m_repositorio->recuperarTabela(TabelaCodigo::TipoBens));
    ASSERT_NE(depois, nullptr);
    EXPECT_EQ(depois->quantidade(), 0);
    EXPECT_FALSE(depois->temProximo());
}

TEST_P(RepositorioTabelasFalha, IgnoringTheCheckKeepsTheRowsRead) {
    GetParam().preparar(caminho("TipoBens"));
    m_repositorio->definirIgnorarChecksum(true);
    EXPECT_TRUE(m_repositorio->ignorarChecksum());
    std::shared_ptr<IIteratorTabela> iterador;
    ASSERT_NO_THROW(iterador = m_repositorio->recuperarTabela(TabelaCodigo::TipoBens));
    EXPECT_EQ(iterador->quantidade(), GetParam().linhasMantidas);
}

INSTANTIATE_TEST_SUITE_P(Casos, RepositorioTabelasFalha, testing::ValuesIn(casosFalha()),
                         [](const testing::TestParamInfo<CasoFalha>& info) { return std::string(info.param.nome); });

TEST_F(RepositorioTabelas, FileExactlyAtTheSizeCapLoads) {
    const QByteArray linha(RepositorioTabelasArquivo::kTamanhoMaximoArquivo - 16, 'x');
    const QByteArray bytes = arquivo({linha});
    ASSERT_EQ(bytes.size(), RepositorioTabelasArquivo::kTamanhoMaximoArquivo);
    escrever("TipoBens", bytes);
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 1);
}

TEST_F(RepositorioTabelas, TheFileIsReadOnce) {
    escrever("TipoBens", arquivo({kLinhaA, kLinhaB}));
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 2);
    escrever("TipoBens", arquivo({kLinhaA}));
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 2);
    ASSERT_TRUE(QFile::remove(caminho("TipoBens")));
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 2);
}

TEST_F(RepositorioTabelas, FailedBancosThenEmptyWithoutError) {
    EXPECT_THROW(m_repositorio->recuperarTabela(TabelaCodigo::Bancos), EInOutBasesError);
    std::shared_ptr<IIteratorTabela> segunda;
    ASSERT_NO_THROW(segunda = m_repositorio->recuperarTabela(TabelaCodigo::Bancos));
    EXPECT_EQ(segunda->quantidade(), 0);
    // Other tables are not affected.
    escrever("TipoBens", arquivo({kLinhaA}));
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 1);
}

// ---------------------------------------------------------------------------------------------------
// Iterators

TEST_F(RepositorioTabelas, IteratorsAreIndependentAndShareTheRows) {
    escrever("TipoBens", arquivo({kLinhaA, kLinhaB}));
    const auto primeiro = m_repositorio->recuperarTabela(TabelaCodigo::TipoBens);
    const auto segundo = m_repositorio->recuperarTabela(TabelaCodigo::TipoBens);
    ASSERT_NE(primeiro, segundo);
    EXPECT_EQ(primeiro->lista(), segundo->lista());

    const auto a1 = primeiro->proximo();
    const auto b1 = primeiro->proximo();
    EXPECT_FALSE(primeiro->temProximo());
    EXPECT_EQ(primeiro->proximo(), nullptr); // past the end: nothing, cursor unchanged
    EXPECT_FALSE(primeiro->temProximo());

    // The second still starts at the first row, and it is the very same row.
    ASSERT_TRUE(segundo->temProximo());
    const auto a2 = segundo->proximo();
    EXPECT_EQ(a1.get(), a2.get());
    EXPECT_EQ(a1->codigo(), QStringLiteral("01"));
    EXPECT_EQ(b1->descricao(), QStringLiteral("Apartamento"));
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->proximo().get(), a1.get());

    primeiro->definirPosicao(1);
    EXPECT_EQ(primeiro->proximo().get(), b1.get());
    primeiro->definirPosicao(-3);
    EXPECT_EQ(primeiro->proximo().get(), a1.get());
    primeiro->definirPosicao(5);
    EXPECT_FALSE(primeiro->temProximo());
    EXPECT_EQ(primeiro->quantidade(), 2);
}

// ---------------------------------------------------------------------------------------------------
// The two-level main-occupation table

class OcupacaoPrincipal : public RepositorioTabelas {
protected:
    void SetUp() override {
        RepositorioTabelas::SetUp();
        const QList<int> n1{2, 100};
        const QList<int> n2{2, 3, 140};
        m_nivel1 = arquivo({registro({"01", "Dirigentes"}, n1), registro({"02", "Profissionais"}, n1),
                            registro({"03", "Sem ocupa\xE7\xF5" "es"}, n1)});
        m_nivel2 = arquivo({registro({"01", "111", "Diretor"}, n2), registro({"02", "221", "M\xE9" "dico"}, n2),
                            registro({"99", "991", "Sem grupo"}, n2), registro({"01", "112", "Gerente"}, n2),
                            registro({"02", "111", "Repetida em outro grupo"}, n2)});
    }
    void escreverNiveis() const {
        escrever("OcupPrincipal1", m_nivel1);
        escrever("OcupPrincipal2", m_nivel2);
    }

    QByteArray m_nivel1;
    QByteArray m_nivel2;
};

namespace {
// Group code and description, then each occupation as code and description.
QList<QStringList> arvoreDe(IIteratorTabela& grupos) {
    QList<QStringList> arvore;
    while (grupos.temProximo()) {
        const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(grupos.proximo());
        if (!grupo) {
            arvore.append({QStringLiteral("not a group")});
            continue;
        }
        QStringList linha{grupo->codigo(), grupo->descricao()};
        const auto sub = grupo->subtabela();
        while (sub->temProximo()) {
            const auto ocupacao = sub->proximo();
            linha << ocupacao->codigo() + QLatin1Char('=') + ocupacao->descricao();
        }
        arvore.append(linha);
    }
    return arvore;
}
} // namespace

TEST_F(OcupacaoPrincipal, GroupsHoldTheirOccupationsInFileOrderAndOrphansAreDropped) {
    escreverNiveis();
    const auto grupos = m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
    EXPECT_EQ(arvoreDe(*grupos),
              (QList<QStringList>{
                  {s("01"), s("Dirigentes"), s("111=Diretor"), s("112=Gerente")},
                  {s("02"), s("Profissionais"), s("221=Médico"), s("111=Repetida em outro grupo")},
                  {s("03"), s("Sem ocupações")},
              }));
}

TEST_F(OcupacaoPrincipal, EveryCallResetsTheSharedSubIterators) {
    escreverNiveis();
    const auto primeira = m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
    const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(primeira->proximo());
    ASSERT_NE(grupo, nullptr);
    grupo->subtabela()->proximo();
    grupo->subtabela()->proximo();
    EXPECT_FALSE(grupo->subtabela()->temProximo());

    const auto segunda = m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
    const auto mesmoGrupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(segunda->proximo());
    EXPECT_EQ(mesmoGrupo.get(), grupo.get());
    EXPECT_EQ(mesmoGrupo->subtabela(), grupo->subtabela());
    ASSERT_TRUE(grupo->subtabela()->temProximo());
    EXPECT_EQ(grupo->subtabela()->proximo()->codigo(), QStringLiteral("111"));
    // The first iterator of groups kept its own cursor.
    EXPECT_EQ(primeira->proximo()->codigo(), QStringLiteral("02"));
}

TEST_F(OcupacaoPrincipal, FailedSecondLevelRaisesOnceAndLeavesGroupsEmpty) {
    escrever("OcupPrincipal1", m_nivel1);
    try {
        m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
        FAIL() << "expected EInOutBasesError";
    } catch (const EInOutBasesError& e) {
        EXPECT_EQ(e.mensagem(), mensagemChecksum("OcupPrincipal2"));
    }
    escrever("OcupPrincipal2", m_nivel2);
    std::shared_ptr<IIteratorTabela> grupos;
    ASSERT_NO_THROW(grupos = m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal));
    EXPECT_EQ(arvoreDe(*grupos), (QList<QStringList>{{s("01"), s("Dirigentes")},
                                                     {s("02"), s("Profissionais")},
                                                     {s("03"), s("Sem ocupações")}}));
}

TEST_F(OcupacaoPrincipal, FailedFirstLevelRaisesOnceAndLeavesNoGroups) {
    escrever("OcupPrincipal2", m_nivel2);
    try {
        m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
        FAIL() << "expected EInOutBasesError";
    } catch (const EInOutBasesError& e) {
        EXPECT_EQ(e.mensagem(), mensagemChecksum("OcupPrincipal1"));
    }
    std::shared_ptr<IIteratorTabela> grupos;
    ASSERT_NO_THROW(grupos = m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal));
    EXPECT_EQ(grupos->quantidade(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Writing

namespace {
struct CasoEscrita {
    const char* tabela;
    QList<int> larguras;
    Getter getter;
    Writer writer;
};

const QList<CasoEscrita> kEscritas{
    {"UFs", {2, 20}, TabelaCodigo::UFs, &IRepositorioTabelas::salvarUFs},
    {"NaturezaOcupacao",
     {2, 117},
     TabelaCodigo::NaturezaOcupacao,
     &IRepositorioTabelas::salvarNaturezaOcupacao},
    {"Representacoes",
     {3, 25, 25, 40},
     TabelaCodigo::Representacoes,
     &IRepositorioTabelas::salvarRepresentacoes},
    {"Dependencias", {2, 120}, TabelaCodigo::Dependencias, &IRepositorioTabelas::salvarDependencias},
    {"TipoBens", {2, 120}, TabelaCodigo::TipoBens, &IRepositorioTabelas::salvarTipoBens},
    {"TipoDivida", {2, 60}, TabelaCodigo::TipoDivida, &IRepositorioTabelas::salvarTipoDivida},
};

const QString kAntesDeRecuperar =
    QStringLiteral("Chamada de método ínvalido em repositório (salvarTabelas antes de recuperarTabelas)");
} // namespace

TEST_F(RepositorioTabelas, SavingBeforeLoadingIsRefused) {
    QList<Writer> writers;
    for (const CasoEscrita& caso : kEscritas) {
        writers.append(caso.writer);
    }
    writers.append(&IRepositorioTabelas::salvarOcupacaoPrincipal);
    for (const Writer writer : writers) {
        try {
            (m_repositorio.get()->*writer)();
            ADD_FAILURE() << "expected ERepositorioError";
        } catch (const ERepositorioError& e) {
            EXPECT_EQ(e.mensagem(), kAntesDeRecuperar);
        }
    }
    EXPECT_TRUE(QDir(m_pasta).entryList(QDir::Files).isEmpty());
}

TEST_F(RepositorioTabelas, SavingWritesBackTheSameBytes) {
    for (const CasoEscrita& caso : kEscritas) {
        SCOPED_TRACE(caso.tabela);
        const QByteArray original =
            arquivo({registro({"12", "Primeira \xE9", "C", "D"}, caso.larguras), registro({}, caso.larguras),
                     registro({"9", "Última"}, caso.larguras)});
        escrever(caso.tabela, original);
        m_repositorio->recuperarTabela(caso.getter);
        ASSERT_TRUE(QFile::remove(caminho(caso.tabela)));
        (m_repositorio.get()->*caso.writer)();
        EXPECT_EQ(teste::lerArquivo(caminho(caso.tabela)), original);
    }
}

TEST_F(OcupacaoPrincipal, SavingWritesBothLevelsAsRead) {
    escreverNiveis();
    m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
    ASSERT_TRUE(QFile::remove(caminho("OcupPrincipal1")));
    ASSERT_TRUE(QFile::remove(caminho("OcupPrincipal2")));
    m_repositorio->salvarOcupacaoPrincipal();
    EXPECT_EQ(teste::lerArquivo(caminho("OcupPrincipal1")), m_nivel1);
    // The occupation without a group is written back too: the file keeps what it had.
    EXPECT_EQ(teste::lerArquivo(caminho("OcupPrincipal2")), m_nivel2);
}

TEST_F(OcupacaoPrincipal, SavingIsRefusedWhenALevelWasRefused) {
    escrever("OcupPrincipal1", m_nivel1);
    escrever("OcupPrincipal2", "damaged");
    EXPECT_THROW(m_repositorio->recuperarTabela(TabelaCodigo::OcupacaoPrincipal), EInOutBasesError);
    EXPECT_THROW(m_repositorio->salvarOcupacaoPrincipal(), ERepositorioError);
    EXPECT_EQ(teste::lerArquivo(caminho("OcupPrincipal1")), m_nivel1);
    EXPECT_EQ(teste::lerArquivo(caminho("OcupPrincipal2")), QByteArray("damaged"));
}

TEST_F(RepositorioTabelas, LongerDescriptionIsIgnoredBeyondItsWidthAndCutWhenSaved) {
    const QByteArray descricao = QByteArray(60, 'd') + "EXTRA";
    escrever("TipoDivida", arquivo({"01" + descricao}));
    const auto iterador = m_repositorio->recuperarTabela(TabelaCodigo::TipoDivida);
    ASSERT_EQ(iterador->quantidade(), 1);
    EXPECT_EQ(iterador->proximo()->descricao(), QString(60, QLatin1Char('d')));

    m_repositorio->salvarTipoDivida();
    const QByteArray linha = "01" + QByteArray(60, 'd') + " ";
    EXPECT_EQ(teste::lerArquivo(caminho("TipoDivida")), arquivo({linha}));
}

TEST_F(RepositorioTabelas, SavingAfterARefusedLoadLeavesTheFileAlone) {
    const QByteArray danificado = kLinhaA + "\r\n" + teste::trailer(1) + "\r\n";
    escrever("TipoBens", danificado);
    EXPECT_THROW(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens), EInOutBasesError);
    try {
        m_repositorio->salvarTipoBens();
        FAIL() << "expected ERepositorioError";
    } catch (const ERepositorioError& e) {
        EXPECT_EQ(e.mensagem(), kAntesDeRecuperar);
    }
    EXPECT_EQ(teste::lerArquivo(caminho("TipoBens")), danificado);
}

TEST_F(RepositorioTabelas, SavingRowsKeptWhileIgnoringTheCheckRepairsTheFile) {
    escrever("TipoBens", kLinhaA + "\r\n" + kLinhaB + "\r\n" + teste::trailer(1) + "\r\n");
    m_repositorio->definirIgnorarChecksum(true);
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 2);
    m_repositorio->salvarTipoBens();
    EXPECT_EQ(teste::lerArquivo(caminho("TipoBens")), arquivo({kLinhaA, kLinhaB}));
}

TEST_F(RepositorioTabelas, AnUnreadableFileIsNeverReplacedEvenWhileIgnoringTheCheck) {
    ASSERT_TRUE(QDir().mkpath(caminho("TipoBens")));
    m_repositorio->definirIgnorarChecksum(true);
    EXPECT_EQ(m_repositorio->recuperarTabela(TabelaCodigo::TipoBens)->quantidade(), 0);
    EXPECT_THROW(m_repositorio->salvarTipoBens(), ERepositorioError);
    EXPECT_TRUE(QFileInfo(caminho("TipoBens")).isDir());
}

TEST_F(RepositorioTabelas, WriteFailureRaisesInOutError) {
    escrever("UFs", arquivo({registro({"SP", "S\xE3o Paulo"}, {2, 20})}));
    m_repositorio->recuperarTabela(TabelaCodigo::UFs);
    ASSERT_TRUE(QFile::remove(caminho("UFs")));
    ASSERT_TRUE(QDir().mkpath(caminho("UFs") + QStringLiteral("/x"))); // a folder in the way
    try {
        m_repositorio->salvarUFs();
        FAIL() << "expected EInOutError";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Erro de escrita no arquivo ") + QDir::toNativeSeparators(caminho("UFs")));
    }
}
