#include "util/Excecoes.h"
#include "util/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray conteudoDe(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(GravacaoSegura, WritesNewFileAndKeepsOldAsBak) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("sub/pasta/arquivo.xml"));
    GravacaoSegura::gravar(caminho, "primeiro");
    EXPECT_EQ(conteudoDe(caminho), QByteArray("primeiro"));
    EXPECT_FALSE(QFile::exists(caminho + QStringLiteral(".BAK")));

    GravacaoSegura::gravar(caminho, "segundo");
    EXPECT_EQ(conteudoDe(caminho), QByteArray("segundo"));
    EXPECT_EQ(conteudoDe(caminho + QStringLiteral(".BAK")), QByteArray("primeiro"));

    GravacaoSegura::gravar(caminho, "terceiro", false);
    EXPECT_EQ(conteudoDe(caminho + QStringLiteral(".BAK")), QByteArray("primeiro"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub/pasta"))).entryList(QDir::Files).size(), 2);
}

TEST(GravacaoSegura, FailureRaisesAndLeavesOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("a.txt"));
    GravacaoSegura::gravar(caminho, "antigo");
    // A folder in the way of the target: the rename cannot happen.
    const QString bloqueado = dir.filePath(QStringLiteral("pasta"));
    ASSERT_TRUE(QDir().mkpath(bloqueado + QStringLiteral("/x")));
    try {
        GravacaoSegura::gravar(bloqueado, "novo", false);
        FAIL() << "expected EInOutError";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Erro de escrita no arquivo ")));
        EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("pasta")));
    }
    EXPECT_EQ(conteudoDe(caminho), QByteArray("antigo"));
}
