#include "apoio/PastaInicio.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace apoio {

void copiarTabelas(const QString& pasta) {
    const QDir origem(QStringLiteral(ZORB_SOURCE_DIR "/data/TabelasBase"));
    if (!QDir().mkpath(pasta + QStringLiteral("/TabelasBase"))) {
        throw std::runtime_error("cannot create the tables folder");
    }
    for (const QString& nome : origem.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString destino = pasta + QStringLiteral("/TabelasBase/") + nome;
        QFile::remove(destino);
        if (!QFile::copy(origem.filePath(nome), destino)) {
            throw std::runtime_error("cannot copy a code table");
        }
    }
}

void prepararPasta(const QString& pasta) {
    copiarTabelas(pasta);
    if (!QDir().mkpath(pasta + QStringLiteral("/Dados"))) {
        throw std::runtime_error("cannot create the data folder");
    }
    QFile ini(pasta + QStringLiteral("/ZORB2003.INI"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        ini.write(
            "[Preferencias]\r\nOrdPorCPF=0\r\nOrdDescendente=0\r\nPendenciaAberta=0\r\nEfetuarLog=0\r\n") <
            0) {
        throw std::runtime_error("cannot write the settings file");
    }
}

} // namespace apoio
