#pragma once
// Value formats of the attributes of the declaration files. None depends on the process locale.
//
//  T   the text as it is
//  I   integer in decimal; a text that is not an integer is unreadable
//  N   number, as NumeroDecimal writes and reads it ("1234,5")
//  D   date "dd/mm/yyyy"; the empty date is written as an empty text
//  B   "true" or "false"; true only for exactly "true"
//  SN  "S", "N" or one blank; read "S"/"V" yes, "N"/"F" no, any case, anything else not answered

#include "util/NumeroDecimal.h"
#include "util/Tipos.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace FormatoXML {

// N
using NumeroDecimal::escreverNumero;
using NumeroDecimal::lerNumero;
using NumeroDecimal::numeroParaTexto;
using NumeroDecimal::textoParaNumero;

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
