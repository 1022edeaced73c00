#pragma once
// The one way user data reaches the disk: the old file is kept as "<name>.BAK", the new content is
// written to a temporary file, flushed and synced, then renamed over the old one. A crash or a full
// disk leaves the old or the new file whole, never a torn one.

#include <QByteArray>
#include <QString>

namespace GravacaoSegura {

// Creates the parent folder when missing. Raises EInOutError "Erro de escrita no arquivo %s" (with
// the full path) on any failure; the old file is then left as it was.
void gravar(const QString& caminho, const QByteArray& conteudo, bool manterBak = true);
// The same with the old file kept under the name given (none when empty), for the files whose copy
// takes the extension ".BAK" in place of their own.
void gravar(const QString& caminho, const QByteArray& conteudo, const QString& caminhoBak);

} // namespace GravacaoSegura
