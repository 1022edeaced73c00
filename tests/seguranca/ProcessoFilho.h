#pragma once
// The other half of the safety tests: this same test program started again in a child process to
// run one test of the suite "Filho", which does its work only when the variable ZORB_FILHO_PASTA
// names its start folder (and is skipped otherwise, in the normal run).

#include "apoio/Arquivos.h"
#include "apoio/Identidades.h"
#include "apoio/PastaInicio.h"
#include "fachada/FabricaZORB.h"
#include "util/Excecoes.h"
#include "util/TIni.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace seguranca {

using namespace apoio;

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

// The facade of the run over that start folder, built anew as a program start builds it.
inline std::shared_ptr<FachadaZORB> iniciarPrograma(const QString& pasta) {
    FabricaZORB::descartarFachada();
    TIni::definirPastaInicio(pasta);
    return FabricaZORB::obterFachada();
}

} // namespace seguranca
