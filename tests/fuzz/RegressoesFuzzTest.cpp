// Every input kept from fuzzing (fuzz/regressoes/<target>/: the ones that once crashed, leaked or
// broke a promise) and every seed (fuzz/corpus/<target>/) goes through the same entry as its fuzz
// target, so a fixed fault that comes back fails the normal tests. An entry ends the process when a
// promise breaks; the sanitizers of the test build catch the rest.

#include "EntradasFuzz.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

class RegressoesFuzz : public ::testing::TestWithParam<std::string> {};

int alimentar(EntradasFuzz::Entrada entrada, const QString& pasta) {
    int quantos = 0;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name)) {
        QFile arquivo(dir.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << dir.filePath(nome).toStdString();
            continue;
        }
        const QByteArray dados = arquivo.readAll();
        SCOPED_TRACE(dir.filePath(nome).toStdString());
        entrada(reinterpret_cast<const std::uint8_t*>(dados.constData()), static_cast<std::size_t>(dados.size()));
        ++quantos;
    }
    return quantos;
}

} // namespace

TEST_P(RegressoesFuzz, EveryKeptInputAndSeedGoesThroughItsEntry) {
    const EntradasFuzz::Entrada entrada = EntradasFuzz::porNome(GetParam());
    ASSERT_NE(entrada, nullptr);
    const QString alvo = QString::fromStdString(GetParam());
    alimentar(entrada, QStringLiteral(ZORB_SOURCE_DIR "/fuzz/regressoes/") + alvo);
    EXPECT_GT(alimentar(entrada, QStringLiteral(ZORB_SOURCE_DIR "/fuzz/corpus/") + alvo), 0) << "no seed";
}

INSTANTIATE_TEST_SUITE_P(Alvos, RegressoesFuzz,
                         ::testing::Values("tabela", "ini", "declaracao", "ganhos", "variacao", "indice", "valores", "entrega"),
                         [](const auto& info) { return info.param; });
