#include "util/RegistroLog.h"
#include "util/TClasseStr.h"
#include "util/TIni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RegistroLogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString log() const { return m_dir.filePath(QStringLiteral("ZORB.TXT")); }

    static QByteArray ler(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void escrever(const QString& caminho, const QByteArray& conteudo) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(conteudo), conteudo.size());
    }

    const QDateTime m_agora{QDate(2003, 4, 30), QTime(23, 59, 58)};
    QTemporaryDir m_dir;
};

TEST_F(RegistroLogTest, MissingLogIsCreatedWithItsHeading) {
    RegistroLog::registrar(log(), QStringLiteral("Verificando pendências de 123.456.789-09"), m_agora);
    EXPECT_EQ(ler(log()), QByteArray("30/04/2003 23:59:58, Arquivo de log CRIADO\r\n"
                                     "\r\n"
                                     "30/04/2003 23:59:58, Verificando pendências de 123.456.789-09\r\n"));
}

TEST_F(RegistroLogTest, ExistingLogIsAppendedAndEmptyMessageIsABlankLine) {
    escrever(log(), "anterior\r\n");
    RegistroLog::registrar(log(), QStringLiteral("um"), m_agora);
    RegistroLog::registrar(log(), QString(), m_agora.addSecs(1));
    RegistroLog::registrar(log(), QStringLiteral("dois"), m_agora.addSecs(2));
    EXPECT_EQ(ler(log()), QByteArray("anterior\r\n"
                                     "30/04/2003 23:59:58, um\r\n"
                                     "\r\n"
                                     "01/05/2003 00:00:00, dois\r\n"));
}

TEST_F(RegistroLogTest, LogAboveTheLimitIsEmptiedFirst) {
    const struct {
        qint64 tamanho;
        bool zerado;
    } casos[] = {{RegistroLog::TamanhoMaximo - 1, false},
                 {RegistroLog::TamanhoMaximo, false},
                 {RegistroLog::TamanhoMaximo + 1, true},
                 {RegistroLog::TamanhoMaximo + 4096, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        const QByteArray antigo(caso.tamanho, 'x');
        escrever(log(), antigo);
        RegistroLog::registrar(log(), QStringLiteral("nova"), m_agora);
        const QByteArray nova("30/04/2003 23:59:58, nova\r\n");
        if (caso.zerado) {
            EXPECT_EQ(ler(log()), QByteArray("30/04/2003 23:59:58, Arquivo de log ZERADO\r\n\r\n") + nova);
        } else {
            EXPECT_EQ(ler(log()), antigo + nova);
        }
    }
}

TEST_F(RegistroLogTest, FailuresAreIgnored) {
    // A folder where the log should be, and a log in a folder that does not exist.
    ASSERT_TRUE(QDir().mkpath(log()));
    EXPECT_NO_THROW(RegistroLog::registrar(log(), QStringLiteral("x"), m_agora));
    EXPECT_TRUE(QFileInfo(log()).isDir());
    const QString semPasta = m_dir.filePath(QStringLiteral("nao/existe/ZORB.TXT"));
    EXPECT_NO_THROW(RegistroLog::registrar(semPasta, QStringLiteral("x"), m_agora));
    EXPECT_FALSE(QFile::exists(semPasta));
}

// registrarLog itself: the switch of the settings file, read at every call, and the application folder.
class RegistrarLogTest : public RegistroLogTest {
protected:
    void SetUp() override {
        RegistroLogTest::SetUp();
        TIni::definirPastaInicio(m_dir.path());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("app"))));
    }
    void configurar(const char* efetuarLog) {
        escrever(m_dir.filePath(QStringLiteral("ZORB2003.INI")),
                 QByteArray("[DirAplicacao]\r\nDir=app\r\n[Preferencias]\r\nEfetuarLog=") + efetuarLog + "\r\n");
    }
    QString logApp() const { return m_dir.filePath(QStringLiteral("app/ZORB.TXT")); }
};

TEST_F(RegistrarLogTest, WritesOnlyWhileTheSettingsAskForIt) {
    configurar("0");
    TClasseStr::registrarLog(QStringLiteral("antes"));
    EXPECT_FALSE(QFile::exists(logApp()));

    const auto ini = TIni::obter(); // one instance held across the switch: the switch is still re-read
    configurar("1");
    TClasseStr::registrarLog(QStringLiteral("ligado"));
    TClasseStr::registrarLog(QString());
    configurar("0");
    TClasseStr::registrarLog(QStringLiteral("desligado"));

    const QString texto = QString::fromUtf8(ler(logApp()));
    static const QRegularExpression esperado(QStringLiteral(
        "^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d, Arquivo de log CRIADO\r\n\r\n"
        "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d, ligado\r\n\r\n$"));
    EXPECT_TRUE(esperado.match(texto).hasMatch()) << texto.toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("ZORB.TXT"))));
}

TEST_F(RegistrarLogTest, NoSettingsFileMeansNoLog) {
    TClasseStr::registrarLog(QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("ZORB.TXT"))));
    EXPECT_FALSE(QFile::exists(logApp()));
}

} // namespace
