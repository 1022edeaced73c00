#pragma once
// The other half of the safety tests: this same test program started again in a child process to
// run one test of the suite "Filho", which does its work only when the variable ZORB_FILHO_PASTA
// names its start folder (and is skipped otherwise, in the normal run).

#include "fachada/FabricaZORB.h"
#include "util/Excecoes.h"
#include "util/TIni.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace seguranca {

inline QString pastaDoFilho() { return qEnvironmentVariable("ZORB_FILHO_PASTA"); }

// Starts the child test over the start folder, with extra variables.
inline void iniciarFilho(QProcess& filho, const QString& teste, const QString& pasta,
                         const QList<std::pair<QString, QString>>& variaveis = {}) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ZORB_FILHO_PASTA"), pasta);
    for (const auto& [nome, valor] : variaveis) {
        ambiente.insert(nome, valor);
    }
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    filho.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=Filho.") + teste});
}

// A start folder: the shipped code tables, an empty data folder.
inline void prepararPasta(const QString& pasta) {
    const QDir origem(QStringLiteral(ZORB_SOURCE_DIR "/data/TabelasBase"));
    QDir().mkpath(pasta + QStringLiteral("/TabelasBase"));
    QDir().mkpath(pasta + QStringLiteral("/Dados"));
    for (const QString& nome : origem.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile::copy(origem.filePath(nome), pasta + QStringLiteral("/TabelasBase/") + nome);
    }
}

// The facade of the run over that start folder, built anew as a program start builds it.
inline std::shared_ptr<FachadaZORB> iniciarPrograma(const QString& pasta) {
    FabricaZORB::descartarFachada();
    TIni::definirPastaInicio(pasta);
    return FabricaZORB::obterFachada();
}

inline QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace seguranca
