#pragma once
// The code-table file format: fixed-width Windows-1252 records ended by CR LF, then one trailer line
// made of 0x10 0x0C and the byte-sum checksum of the records as ten digits.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ArquivoTabela {

// The whole file for these rows: each row is one text per field, padded with blanks (or cut) to its
// width, plus one trailing blank; then the trailer.
QByteArray montar(const QList<int>& larguras, const QList<QStringList>& linhas);

struct Leitura {
    QList<QStringList> linhas; // the rows read, fields right-trimmed
    bool valido = false;       // trailer present as the last line and checksum equal
};

// Parses the bytes of a table file; never fails on bad bytes (valido stays false).
// Lines end at LF (CR LF or a lone LF); a lone CR is an ordinary byte of its line. Memory and time are
// linear in the size of the bytes given.
Leitura ler(const QByteArray& bytes, const QList<int>& larguras);

// The checksum after one more record line (its bytes without the line end): a signed 32-bit sum that
// wraps around, starting at 0. Both montar and ler add up their lines with it.
std::int32_t somarLinha(std::int32_t soma, QByteArrayView linha);

// What the trailer carries after 0x10 0x0C for this checksum.
QByteArray textoChecksum(std::int32_t soma);

} // namespace ArquivoTabela
