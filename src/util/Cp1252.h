#pragma once
// Windows-1252, the code page of the fixed-width delivery file and of the code-table files.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace Cp1252 {

// A character that Windows-1252 cannot represent becomes a blank.
QByteArray codificar(const QString& texto);
// The same written at `destino` (room for texto.size() bytes); returns the end of what was written.
char* codificar(QStringView texto, char* destino);
// The same appended to `destino`.
void acrescentar(QByteArray& destino, QStringView texto);

// Every byte maps to one character; the five bytes undefined in Windows-1252
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control character of the same value.
QString decodificar(const QByteArray& bytes);
QString decodificar(const char* dados, qsizetype tamanho);

// True when the character has a Windows-1252 byte.
bool representavel(QChar c);

} // namespace Cp1252
