#pragma once
// The diagnostic log "ZORB.TXT" of the application folder (TClasseStr::registrarLog writes through it
// when the settings ask for a log). Each entry is one line "dd/MM/yyyy hh:mm:ss, message", CR LF ended.

#include <QDateTime>
#include <QString>

namespace RegistroLog {

// A log larger than this is emptied before the next entry.
inline constexpr qint64 TamanhoMaximo = 1000000;

QString nomeArquivo(); // "ZORB.TXT"

// Appends the entry to the log at caminho, dated agora: an existing log up to TamanhoMaximo bytes is
// appended to; a larger one is emptied and starts with "<date time>, Arquivo de log ZERADO" and a
// blank line; a missing one is created with "<date time>, Arquivo de log CRIADO" and a blank line.
// An empty message writes a blank line. Nothing is raised: a log that cannot be written is left alone.
void registrar(const QString& caminho, const QString& mensagem, const QDateTime& agora) noexcept;

} // namespace RegistroLog
