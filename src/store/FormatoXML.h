#pragma once
// Value formats of the attributes of the declaration files. None depends on the process locale.
//
//  T   the text as it is
//  I   integer in decimal; a text that is not an integer is unreadable
//  N   number: at most 15 significant digits, shortest form, "," before decimals, no thousands
//      separator, "-" for negatives, zero as "0" (1234.5 is "1234,5"). Magnitudes below 0,00001 or
//      with more than 15 integer digits are written in scientific form: the mantissa as above
//      followed by "E" and the exponent without "+" or leading zeros ("1E-6", "-1,5E20").
//      Read: an optional "-", digits, optionally "," and digits, optionally "E" or "e", an optional
//      sign and digits. Anything else ("1.234,56", "1234.56", blanks, an empty text) is unreadable.
//  D   date "dd/mm/yyyy"; the empty date is written as an empty text
//  B   "true" or "false"; true only for exactly "true"
//  SN  "S", "N" or one blank; read "S"/"V" yes, "N"/"F" no, any case, anything else not answered

#include "util/Tipos.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace FormatoXML {

// N. Non-finite values are written as "0".
std::string escreverNumero(double valor);
QString numeroParaTexto(double valor);
// The number, or none when unreadable (out of the range of a double included).
std::optional<double> lerNumero(std::string_view texto);
std::optional<double> textoParaNumero(const QString& texto);

// I
std::string escreverInteiro(long long valor);
std::optional<int> lerInteiro(std::string_view texto);

// D. Writes the empty text for a null or invalid date and for DataNula.
std::string escreverData(const QDate& data);
// A valid date written with 1 or 2 digits of day, 1 or 2 of month and 4 of year; none otherwise.
std::optional<QDate> lerData(std::string_view texto);

// B
inline const char* escreverBooleano(bool valor) { return valor ? "true" : "false"; }
inline bool lerBooleano(std::string_view texto) { return texto == "true"; }

// SN
std::string escreverResposta(RespostaSN resposta);
RespostaSN lerResposta(std::string_view texto);

} // namespace FormatoXML
