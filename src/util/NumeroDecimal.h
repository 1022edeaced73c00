#pragma once
// Numbers written and read without the process locale, as the declaration files keep them: at most
// 15 significant digits, shortest form, "," before decimals, no thousands separator, "-" for
// negatives, zero as "0" (1234.5 is "1234,5"). Magnitudes below 0,00001 or with more than 15 integer
// digits are written in scientific form: the mantissa as above followed by "E" and the exponent
// without "+" or leading zeros ("1E-6", "-1,5E20").
// Read: an optional "-", digits, optionally "," and digits, optionally "E" or "e", an optional sign
// and digits. Anything else ("1.234,56", "1234.56", blanks, an empty text) is unreadable.

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace NumeroDecimal {

// Non-finite values are written as "0".
std::string escreverNumero(double valor);
QString numeroParaTexto(double valor);
// The number, or none when unreadable (out of the range of a double included).
std::optional<double> lerNumero(std::string_view texto);
std::optional<double> textoParaNumero(const QString& texto);

// Index after a run of ASCII digits starting at i (i itself when there is none).
std::size_t fimDosDigitos(std::string_view texto, std::size_t i);

} // namespace NumeroDecimal
