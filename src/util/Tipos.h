#pragma once
// Value types shared by every ficha.

#include <QDate>
#include <cstdint>

// An amount in reais. Sums are formed in long double; fixed results go through
// TClasseStr::truncarDuasCasas.
using Moeda = double;

// Tri-state answer to a yes/no question, kept as one byte.
enum class RespostaSN : std::uint8_t { Nao = 0, Sim = 1, NaoRespondida = 255 };

// The empty date of dates held as date values (birth dates and the like).
inline QDate DataNula() { return QDate(1870, 12, 31); }
