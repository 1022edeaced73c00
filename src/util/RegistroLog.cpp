#include "util/RegistroLog.h"

#include "util/TClasseStr.h"
#include "util/TIni.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray linha(const QDateTime& agora, const QString& texto) {
    return (agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(", ") + texto).toUtf8() +
           QByteArrayLiteral("\r\n");
}

} // namespace

namespace RegistroLog {

QString nomeArquivo() { return QStringLiteral("ZORB.TXT"); }

void registrar(const QString& caminho, const QString& mensagem, const QDateTime& agora) noexcept {
    try {
        const QFileInfo info(caminho);
        QFile arquivo(caminho);
        QByteArray texto;
        if (info.exists()) {
            if (info.size() <= TamanhoMaximo) {
                if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
                    return;
                }
            } else {
                if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    return;
                }
                texto += linha(agora, QStringLiteral("Arquivo de log ZERADO"));
                texto += QByteArrayLiteral("\r\n");
            }
        } else {
            // NewOnly: a file that appeared meanwhile is not emptied.
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                return;
            }
            texto += linha(agora, QStringLiteral("Arquivo de log CRIADO"));
            texto += QByteArrayLiteral("\r\n");
        }
        texto += mensagem.isEmpty() ? QByteArrayLiteral("\r\n") : linha(agora, mensagem);
        arquivo.write(texto);
    } catch (...) {
        // Logging never disturbs the program.
    }
}

} // namespace RegistroLog

void TClasseStr::registrarLog(const QString& mensagem) {
    try {
        const std::shared_ptr<TIni> ini = TIni::obter();
        if (!ini->GravarLog()) {
            return;
        }
        RegistroLog::registrar(ini->PastaAplicacao() + RegistroLog::nomeArquivo(), mensagem,
                               QDateTime::currentDateTime());
    } catch (...) {
        // Logging never disturbs the program.
    }
}
