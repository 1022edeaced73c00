#pragma once
// The checksums of the fixed-width files: every line's 10-digit control, the hash of a delivery file
// (which is also the receipt number before its check digits), and the signature of a delivery receipt.
// The transmission stand-in shares this module, so what one writes the other verifies.
//
// The checksum is the standard CRC-32 (as zlib computes it) over the text's Windows-1252 bytes;
// passing a previous result as the state continues it over a further text.

#include <QString>
#include <QStringView>
#include <QStringList>

#include <cstdint>

class HashAdaptor {
public:
    HashAdaptor() = delete;

    // The CRC-32 of `tamanho` bytes continued from `estado` (0 to start).
    static std::uint32_t crc32(const char* dados, qsizetype tamanho, std::uint32_t estado);
    // The checksum of a text's Windows-1252 bytes continued from `estado`.
    static std::uint32_t crc32(QStringView texto, std::uint32_t estado);

    // A checksum written as exactly 10 decimal digits, with leading zeros.
    static QString dezDigitos(std::uint32_t valor);
    // The 10-digit control of a text: its checksum from state 0.
    static QString controleDe(QStringView texto);
    // The checksum chained over the texts in order, starting from `estado`.
    static std::uint32_t encadear(const QStringList& textos, std::uint32_t estado);

    // The signature of a reception: the control of the CPF as "000" + its 11 digits, the declaration's
    // file hash, and the moment of reception (day, month, year, hour, minute, second written with two,
    // two, four, two, two and two digits).
    static QString assinaturaDe(const QString& ni, const QString& controle, int dia, int mes, int ano,
                                int hora, int minuto, int segundo);
    // True when `assinatura` is the signature of that declaration received at that moment.
    static bool va5(const QString& assinatura, const QString& ni, const QString& controle, int dia, int mes,
                    int ano, int hora, int minuto, int segundo);

    // The one-byte key that scrambles the first 64 characters of the control file "CONTROL.BIN". Every
    // printable character scrambled with it has its top bit set, so no scrambled byte is a line break.
    static constexpr unsigned char ChaveControlBin = 0xA5;
};
