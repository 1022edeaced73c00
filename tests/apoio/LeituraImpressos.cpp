#include "apoio/LeituraImpressos.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace apoio {

namespace {

// The standard output of a program run to its end; none when it cannot run or fails.
QByteArray executar(const QString& nome, const QStringList& argumentos) {
    const QString caminho = programa(nome);
    if (caminho.isEmpty()) {
        return {};
    }
    QProcess processo;
    processo.start(caminho, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        return {};
    }
    return processo.readAllStandardOutput();
}

} // namespace

QString programa(const QString& nome) { return QStandardPaths::findExecutable(nome); }

QString textoPdf(const QString& arquivo, int primeira, int ultima) {
    QStringList argumentos{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (primeira > 0) {
        argumentos << QStringLiteral("-f") << QString::number(primeira) << QStringLiteral("-l")
                   << QString::number(ultima > 0 ? ultima : primeira);
    }
    argumentos << arquivo << QStringLiteral("-");
    return QString::fromUtf8(executar(QStringLiteral("pdftotext"), argumentos));
}

QString paginaPng(const QString& pdf, const QString& pngSemExtensao, int dpi, int pagina, bool cinza) {
    QStringList argumentos{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(pagina),
                           QStringLiteral("-l"), QString::number(pagina), QStringLiteral("-png"),
                           QStringLiteral("-singlefile")};
    if (cinza) {
        argumentos << QStringLiteral("-gray");
    }
    argumentos << pdf << pngSemExtensao;
    executar(QStringLiteral("pdftoppm"), argumentos);
    const QString png = pngSemExtensao + QStringLiteral(".png");
    return QFileInfo::exists(png) ? png : QString();
}

QString lerCodigoBarras(const QString& imagem) {
    return QString::fromLatin1(executar(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), imagem}))
        .trimmed();
}

} // namespace apoio
