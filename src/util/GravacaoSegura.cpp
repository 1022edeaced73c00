#include "util/GravacaoSegura.h"

#include "util/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void falhar(const QString& caminho) {
    throw EInOutError(QStringLiteral("Erro de escrita no arquivo %1").arg(QDir::toNativeSeparators(caminho)));
}

// Copies the current file to its backup name through its own temporary file, so that a crash while
// the copy is made never leaves a torn backup either.
void guardarCopia(const QString& caminho, const QString& caminhoBak) {
    QFile atual(caminho);
    if (!atual.exists()) {
        return;
    }
    if (!atual.open(QIODevice::ReadOnly)) {
        falhar(caminho);
    }
    const QByteArray antigo = atual.readAll();
    if (atual.error() != QFileDevice::NoError) {
        falhar(caminho);
    }
    QSaveFile copia(caminhoBak);
    if (!copia.open(QIODevice::WriteOnly) || copia.write(antigo) != antigo.size() || !copia.commit()) {
        falhar(caminhoBak);
    }
}

} // namespace

namespace GravacaoSegura {

void gravar(const QString& caminho, const QByteArray& conteudo, bool manterBak) {
    gravar(caminho, conteudo, manterBak ? caminho + QStringLiteral(".BAK") : QString());
}

void gravar(const QString& caminho, const QByteArray& conteudo, const QString& caminhoBak) {
    const QFileInfo info(caminho);
    if (!QDir().mkpath(info.absolutePath())) {
        falhar(caminho);
    }
    if (!caminhoBak.isEmpty()) {
        guardarCopia(caminho, caminhoBak);
    }
    QSaveFile arquivo(caminho);
    // QSaveFile writes a temporary file beside the target, flushes and syncs it, then renames it.
    if (!arquivo.open(QIODevice::WriteOnly)) {
        falhar(caminho);
    }
    if (arquivo.write(conteudo) != conteudo.size()) {
        arquivo.cancelWriting();
        falhar(caminho);
    }
    if (!arquivo.commit()) {
        falhar(caminho);
    }
}

} // namespace GravacaoSegura
