#pragma once
// One entry per reader of outside bytes, each fed any bytes by its fuzz target (fuzz/alvo_*.cpp)
// and by the regression test that replays the kept inputs (tests/fuzz). An entry never trusts its
// input: it must not crash, leak or hang, and it checks what the reader promises (a text written
// by the program reads back the same, say); a broken promise ends the process with a message.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace EntradasFuzz {

using Entrada = void (*)(const std::uint8_t* dados, std::size_t tamanho);

// A code-table file: the first byte picks the table, the rest is the file.
void tabela(const std::uint8_t* dados, std::size_t tamanho);
// The settings file.
void ini(const std::uint8_t* dados, std::size_t tamanho);
// A declaration file, opened with empty capital-gains and foreign-currency files, its fichas read.
void declaracao(const std::uint8_t* dados, std::size_t tamanho);
// A capital-gains or a foreign-currency statement file, opened beside an empty declaration and an
// empty file of the other statement; its lists and totals read, written back and asked about.
void ganhos(const std::uint8_t* dados, std::size_t tamanho);
void variacao(const std::uint8_t* dados, std::size_t tamanho);
// The index of declarations, reconciled with a data folder of two declarations.
void indice(const std::uint8_t* dados, std::size_t tamanho);
// The value readers of the declaration files (number, integer, date, yes/no, boolean).
void valores(const std::uint8_t* dados, std::size_t tamanho);

// A delivery file: its lines, every line's control, the trailer's counts, the file hash, the header
// and every record; the same bytes as a receipt file and as the control file "CONTROL.BIN".
void entrega(const std::uint8_t* dados, std::size_t tamanho);

// The entry of a target by its name ("tabela", "ini", ...); null for an unknown name.
Entrada porNome(std::string_view alvo);

} // namespace EntradasFuzz
