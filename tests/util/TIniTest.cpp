#include "util/Cp1252.h"
#include "util/TIni.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every case runs in its own start folder; no case keeps a holder of the accessor, so each obter()
// below builds the instance anew from the case's file.
class TIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        TIni::definirPastaInicio(m_dir.path());
    }

    QString inicio() const { return QDir(m_dir.path()).absolutePath(); }
    QString caminhoIni() const { return inicio() + QStringLiteral("/ZORB2003.INI"); }

    void escrever(const QByteArray& conteudo) const {
        QFile f(caminhoIni());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(conteudo), conteudo.size());
    }

    QByteArray conteudo() const {
        QFile f(caminhoIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(TIniTest, NoFileGivesEveryDefault) {
    const auto ini = TIni::obter();
    EXPECT_EQ(ini->arquivo(), inicio() + QStringLiteral("/ZORB2003.INI"));
    EXPECT_EQ(ini->PastaAplicacao(), inicio() + QStringLiteral("/"));
    EXPECT_EQ(ini->PastaDados(), inicio() + QStringLiteral("/Dados/"));
    EXPECT_EQ(ini->PastaTabelas(), inicio() + QStringLiteral("/TabelasBase/"));
    EXPECT_FALSE(ini->ExibirExcecao());
    EXPECT_FALSE(ini->OrdenarPorCPF());
    EXPECT_FALSE(ini->OrdemDescendente());
    EXPECT_FALSE(ini->PendenciasNaJanela());
    EXPECT_FALSE(ini->GravarLog());
}

TEST_F(TIniTest, FileWithoutTheKeysGivesTheDefaults) {
    escrever("[Outra]\r\nDir=/x\r\n[Preferencias]\r\n[DirDados]\r\nCaminho=/y\r\n");
    const auto ini = TIni::obter();
    EXPECT_EQ(ini->PastaAplicacao(), inicio() + QStringLiteral("/"));
    EXPECT_EQ(ini->PastaDados(), inicio() + QStringLiteral("/Dados/"));
    EXPECT_EQ(ini->PastaTabelas(), inicio() + QStringLiteral("/TabelasBase/"));
    EXPECT_FALSE(ini->OrdenarPorCPF());
}

// ---- folders ------------------------------------------------------------------------------------

struct CasoPasta {
    const char* valor;    // as written in the file (UTF-8)
    const char* esperada; // a leading '@' stands for the start folder
};

const CasoPasta kCasosPasta[] = {
    {"Dados2", "@/Dados2/"},
    {"Dados2\\", "@/Dados2/"},
    {"Dados2/", "@/Dados2/"},
    {"sub\\pasta", "@/sub/pasta/"},
    {"/var/zorb/dados", "/var/zorb/dados/"},
    {"/var/zorb/dados/", "/var/zorb/dados/"},
    {"\\var\\zorb\\dados", "/var/zorb/dados/"},
    {"  /com/brancos  ", "/com/brancos/"},
    {"\"Minha Pasta\"", "@/Minha Pasta/"},
    {"Declarações", "@/Declarações/"},
    {"", nullptr},
    {"   ", nullptr},
    {"\"\"", nullptr},
};

TEST_F(TIniTest, FolderValuesEndWithSeparatorAndRelativeOnesFollowTheStartFolder) {
    const struct {
        const char* secao;
        std::function<QString(const TIni&)> obterPasta;
        QString padrao;
    } chaves[] = {
        {"DirAplicacao", &TIni::PastaAplicacao, QStringLiteral("/")},
        {"DirDados", &TIni::PastaDados, QStringLiteral("/Dados/")},
        {"DirTabBases", &TIni::PastaTabelas, QStringLiteral("/TabelasBase/")},
    };
    for (const CasoPasta& caso : kCasosPasta) {
        for (const auto& chave : chaves) {
            SCOPED_TRACE(std::string(chave.secao) + " = [" + caso.valor + "]");
            escrever(QByteArray("[") + chave.secao + "]\r\nDir=" + caso.valor + "\r\n");
            const QString esperada = caso.esperada == nullptr
                                         ? inicio() + chave.padrao
                                         : QString::fromUtf8(caso.esperada).replace(u'@', inicio());
            EXPECT_EQ(chave.obterPasta(*TIni::obter()), esperada);
        }
    }
}

TEST_F(TIniTest, StartFolderIsAbsoluteAndRelativeFoldersFollowIt) {
    const QString outra = inicio() + QStringLiteral("/outra");
    ASSERT_TRUE(QDir().mkpath(outra));
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(inicio()));
    TIni::definirPastaInicio(QStringLiteral("outra"));
    QDir::setCurrent(anterior);
    EXPECT_EQ(TIni::pastaInicio(), outra);
    const auto ini = TIni::obter();
    EXPECT_EQ(ini->arquivo(), outra + QStringLiteral("/ZORB2003.INI"));
    EXPECT_EQ(ini->PastaDados(), outra + QStringLiteral("/Dados/"));
}

// ---- the profile format -------------------------------------------------------------------------

struct CasoFormato {
    const char* nome;
    QByteArray conteudo;
    const char* dados; // expected data folder relative to the start folder
};

TEST_F(TIniTest, ProfileFormatIsReadLikeTheSystemDoes) {
    const CasoFormato casos[] = {
        {"names in any case", "[dirdados]\r\nDIR=a\r\n", "a"},
        {"blanks around names and values", "  [ DirDados ]  \r\n\t Dir  =  a  \r\n", "a"},
        {"LF lines", "[DirDados]\nDir=a\n", "a"},
        {"no final line end", "[DirDados]\r\nDir=a", "a"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[DirDados]\r\nDir=a\r\n", "a"},
        {"key before any section is not in it", "Dir=x\r\n[DirDados]\r\nDir=a\r\n", "a"},
        {"same key in another section is not taken", "[DirTabBases]\r\nDir=x\r\n[DirDados]\r\nDir=a\r\n", "a"},
        {"first section of a name wins", "[DirDados]\r\nDir=a\r\n[DirDados]\r\nDir=x\r\n", "a"},
        {"first key of a section wins", "[DirDados]\r\nDir=a\r\nDir=x\r\n", "a"},
        {"comment lines are skipped", "[DirDados]\r\n;Dir=x\r\nDir=a\r\n", "a"},
        {"value may hold '='", "[DirDados]\r\nDir=a=b\r\n", "a=b"},
        {"text after the closing bracket", "[DirDados] ; dados\r\nDir=a\r\n", "a"},
        {"UTF-8 text", "[DirDados]\r\nDir=Declarações\r\n", "Declarações"},
        {"Windows-1252 text", "[DirDados]\r\nDir=Declara\xE7\xF5" "es\r\n", "Declarações"},
        {"Windows-1252 last byte", "[DirDados]\r\nDir=Pens\xE3", "Pensã"},
    };
    for (const CasoFormato& caso : casos) {
        SCOPED_TRACE(caso.nome);
        escrever(caso.conteudo);
        EXPECT_EQ(TIni::obter()->PastaDados(), inicio() + u'/' + QString::fromUtf8(caso.dados) + u'/');
    }
}

// ---- booleans -----------------------------------------------------------------------------------

struct CasoBooleano {
    const char* valor;
    bool esperado;
};

const CasoBooleano kCasosBooleano[] = {
    {"1", true},         {"0", false},         {"2", true},       {"-1", true},    {"+3", true},
    {"00", false},       {"007", true},        {"0x10", true},    {"0X10", true},  {"0xff", true},
    {"0x0", false},      {"0x", false},        {"0xZZ", false},   {"x10", false},  {"sim", false},
    {"true", false},     {"S", false},         {"1.5", false},    {"1,0", false},  {"1a", false},
    {"", false},         {" 1 ", true},        {"- 1", false},    {"--1", false},  {"\"1\"", true},
    {"99999999999999999999999999", true},      {"0000000000000000000000000", false},
};

TEST_F(TIniTest, BooleanIsAnIntegerNotZero) {
    const struct {
        const char* secao;
        const char* chave;
        std::function<bool(const TIni&)> ler;
    } chaves[] = {
        {"Excecao", "Status", &TIni::ExibirExcecao},
        {"Preferencias", "OrdPorCPF", &TIni::OrdenarPorCPF},
        {"Preferencias", "OrdDescendente", &TIni::OrdemDescendente},
        {"Preferencias", "PendenciaAberta", &TIni::PendenciasNaJanela},
        {"Preferencias", "EfetuarLog", &TIni::GravarLog},
    };
    for (const CasoBooleano& caso : kCasosBooleano) {
        for (const auto& chave : chaves) {
            SCOPED_TRACE(std::string(chave.chave) + " = [" + caso.valor + "]");
            escrever(QByteArray("[") + chave.secao + "]\r\n" + chave.chave + "=" + caso.valor + "\r\n");
            EXPECT_EQ(chave.ler(*TIni::obter()), caso.esperado);
        }
    }
}

// ---- lifetime -----------------------------------------------------------------------------------

TEST_F(TIniTest, InstanceIsSharedWhileHeldAndRebuiltAfterRelease) {
    escrever("[DirDados]\r\nDir=primeira\r\n[Excecao]\r\nStatus=1\r\n");
    auto primeiro = TIni::obter();
    auto segundo = TIni::obter();
    EXPECT_EQ(primeiro.get(), segundo.get());

    escrever("[DirDados]\r\nDir=segunda\r\n[Excecao]\r\nStatus=0\r\n");
    // Folders and the exception flag are fixed while the instance lives ...
    EXPECT_EQ(TIni::obter()->PastaDados(), inicio() + QStringLiteral("/primeira/"));
    EXPECT_TRUE(TIni::obter()->ExibirExcecao());
    primeiro.reset();
    EXPECT_EQ(TIni::obter()->PastaDados(), inicio() + QStringLiteral("/primeira/"));
    segundo.reset();
    // ... and read again once the last holder has let go.
    EXPECT_EQ(TIni::obter()->PastaDados(), inicio() + QStringLiteral("/segunda/"));
    EXPECT_FALSE(TIni::obter()->ExibirExcecao());
}

TEST_F(TIniTest, PreferencesFollowTheFileAtEveryCall) {
    const auto ini = TIni::obter();
    EXPECT_FALSE(ini->PendenciasNaJanela());
    escrever("[Preferencias]\r\nPendenciaAberta=1\r\nEfetuarLog=1\r\n");
    EXPECT_TRUE(ini->PendenciasNaJanela());
    EXPECT_TRUE(ini->GravarLog());
    escrever("[Preferencias]\r\nPendenciaAberta=0\r\n");
    EXPECT_FALSE(ini->PendenciasNaJanela());
    EXPECT_FALSE(ini->GravarLog());
    ASSERT_TRUE(QFile::remove(caminhoIni()));
    EXPECT_FALSE(ini->PendenciasNaJanela());
}

// ---- writing the sorting preferences ------------------------------------------------------------

TEST_F(TIniTest, WritingCreatesTheMissingFile) {
    const auto ini = TIni::obter();
    ini->GravarOrdenarPorCPF(true);
    EXPECT_EQ(conteudo(), QByteArray("[Preferencias]\r\nOrdPorCPF=1\r\n"));
    EXPECT_TRUE(ini->OrdenarPorCPF());
    ini->GravarOrdemDescendente(true);
    ini->GravarOrdenarPorCPF(false);
    EXPECT_EQ(conteudo(), QByteArray("[Preferencias]\r\nOrdPorCPF=0\r\nOrdDescendente=1\r\n"));
    EXPECT_FALSE(ini->OrdenarPorCPF());
    EXPECT_TRUE(ini->OrdemDescendente());
}

struct CasoGravacao {
    const char* nome;
    QByteArray antes;
    QByteArray depois; // after GravarOrdenarPorCPF(true)
};

TEST_F(TIniTest, WritingAPreferenceKeepsEveryOtherLine) {
    const CasoGravacao casos[] = {
        {"key replaced in place, whatever its case and blanks",
         "; configuração\r\n[DirDados]\r\nDir=C:\\Dados\r\n\r\n[preferencias]\r\n  ordporcpf = 0  \r\nEfetuarLog=1\r\n",
         "; configuração\r\n[DirDados]\r\nDir=C:\\Dados\r\n\r\n[preferencias]\r\nOrdPorCPF=1\r\nEfetuarLog=1\r\n"},
        {"key added after the section's last line, before the blank line and the next section",
         "[Preferencias]\r\nEfetuarLog=1\r\n\r\n[DirDados]\r\nDir=x\r\n",
         "[Preferencias]\r\nEfetuarLog=1\r\nOrdPorCPF=1\r\n\r\n[DirDados]\r\nDir=x\r\n"},
        {"section added at the end",
         "[DirDados]\r\nDir=x\r\n",
         "[DirDados]\r\nDir=x\r\n[Preferencias]\r\nOrdPorCPF=1\r\n"},
        {"unterminated last line gets its line end first",
         "[DirDados]\r\nDir=x",
         "[DirDados]\r\nDir=x\r\n[Preferencias]\r\nOrdPorCPF=1\r\n"},
        {"LF file stays LF",
         "[Preferencias]\nPendenciaAberta=1\n",
         "[Preferencias]\nPendenciaAberta=1\nOrdPorCPF=1\n"},
        {"byte-order mark and UTF-8 text kept",
         "\xEF\xBB\xBF[DirDados]\r\nDir=Declarações\r\n[Preferencias]\r\nOrdPorCPF=0\r\n",
         "\xEF\xBB\xBF[DirDados]\r\nDir=Declarações\r\n[Preferencias]\r\nOrdPorCPF=1\r\n"},
        {"Windows-1252 bytes kept as they are",
         "[DirDados]\r\nDir=Declara\xE7\xF5" "es\r\n[Preferencias]\r\nOrdPorCPF=0\r\n",
         "[DirDados]\r\nDir=Declara\xE7\xF5" "es\r\n[Preferencias]\r\nOrdPorCPF=1\r\n"},
        {"only the first of two sections and of two keys changes",
         "[Preferencias]\r\nOrdPorCPF=0\r\nOrdPorCPF=0\r\n[Preferencias]\r\nOrdPorCPF=0\r\n",
         "[Preferencias]\r\nOrdPorCPF=1\r\nOrdPorCPF=0\r\n[Preferencias]\r\nOrdPorCPF=0\r\n"},
        {"a commented-out key is not the key",
         "[Preferencias]\r\n;OrdPorCPF=0\r\n",
         "[Preferencias]\r\n;OrdPorCPF=0\r\nOrdPorCPF=1\r\n"},
    };
    for (const CasoGravacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        escrever(caso.antes);
        TIni::obter()->GravarOrdenarPorCPF(true);
        EXPECT_EQ(conteudo(), caso.depois);
        EXPECT_TRUE(TIni::obter()->OrdenarPorCPF());
    }
}

TEST_F(TIniTest, WritingKeepsThePreviousFileAsBackup) {
    escrever("[Preferencias]\r\nOrdDescendente=0\r\n");
    TIni::obter()->GravarOrdemDescendente(true);
    QFile bak(caminhoIni() + QStringLiteral(".BAK"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), QByteArray("[Preferencias]\r\nOrdDescendente=0\r\n"));
    EXPECT_EQ(conteudo(), QByteArray("[Preferencias]\r\nOrdDescendente=1\r\n"));
}

TEST_F(TIniTest, OversizedFileIsNeitherReadNorReplaced) {
    QByteArray grande("[Preferencias]\r\nOrdPorCPF=1\r\n");
    grande.append(QByteArray(2 * 1024 * 1024, ';'));
    escrever(grande);
    const auto ini = TIni::obter();
    EXPECT_FALSE(ini->OrdenarPorCPF());
    ini->GravarOrdemDescendente(true);
    EXPECT_EQ(conteudo(), grande);
    EXPECT_FALSE(QFile::exists(caminhoIni() + QStringLiteral(".BAK")));
}

TEST_F(TIniTest, UnreadableFileIsNotReplaced) {
    escrever("[Preferencias]\r\nOrdPorCPF=1\r\n[DirDados]\r\nDir=x\r\n");
    QFile f(caminhoIni());
    ASSERT_TRUE(f.setPermissions(QFileDevice::WriteOwner));
    if (f.open(QIODevice::ReadOnly)) {
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GTEST_SKIP() << "file permissions do not stop this user from reading";
    }
    const auto ini = TIni::obter();
    EXPECT_FALSE(ini->OrdenarPorCPF());
    EXPECT_EQ(ini->PastaDados(), inicio() + QStringLiteral("/Dados/"));
    ini->GravarOrdemDescendente(true);
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(conteudo(), QByteArray("[Preferencias]\r\nOrdPorCPF=1\r\n[DirDados]\r\nDir=x\r\n"));
}

TEST_F(TIniTest, FolderInPlaceOfTheFileGivesDefaultsAndIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(caminhoIni()));
    const auto ini = TIni::obter();
    EXPECT_FALSE(ini->OrdenarPorCPF());
    EXPECT_EQ(ini->PastaDados(), inicio() + QStringLiteral("/Dados/"));
    EXPECT_NO_THROW(ini->GravarOrdenarPorCPF(true));
    EXPECT_TRUE(QFileInfo(caminhoIni()).isDir());
}

TEST_F(TIniTest, FailedWriteIsIgnored) {
    // The start folder lies below a plain file: the settings file can be neither read nor created.
    escrever("nada");
    TIni::definirPastaInicio(caminhoIni() + QStringLiteral("/sub"));
    const auto ini = TIni::obter();
    EXPECT_NO_THROW(ini->GravarOrdenarPorCPF(true));
    EXPECT_NO_THROW(ini->GravarOrdemDescendente(false));
    EXPECT_FALSE(ini->OrdenarPorCPF());
}

} // namespace
