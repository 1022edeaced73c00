#include "apoio/Arquivos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace apoio {

QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        return QByteArray("<sem arquivo>");
    }
    return f.readAll();
}

void escrever(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(conteudo);
}

void copiarPasta(const QString& origem, const QString& destino) {
    QDirIterator it(origem, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        escrever(destino + u'/' + QDir(origem).relativeFilePath(arquivo), ler(arquivo));
    }
}

void PrintTo(const EstadoArquivo& estado, std::ostream* os) {
    *os << '"' << estado.conteudo.left(200).toStdString() << (estado.conteudo.size() > 200 ? "...\"" : "\"");
    if (estado.modificado.isValid()) {
        *os << " modified " << estado.modificado.toString(Qt::ISODateWithMs).toStdString();
    }
}

Retrato retrato(const QString& pasta, Detalhe detalhe) {
    const bool tudo = detalhe == Detalhe::Tudo;
    Retrato r;
    const QDir::Filters filtros =
        tudo ? QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden : QDir::Files | QDir::Hidden;
    QDirIterator it(pasta, filtros, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QFileInfo info(caminho);
        EstadoArquivo estado;
        if (info.isDir()) {
            estado.conteudo = "<pasta>";
        } else {
            estado.conteudo = ler(caminho);
            if (tudo) {
                estado.modificado = info.lastModified();
            }
        }
        r.insert(QDir(pasta).relativeFilePath(caminho), estado);
    }
    return r;
}

} // namespace apoio
