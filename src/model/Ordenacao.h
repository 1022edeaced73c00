#pragma once
// Sort orders of the list fichas.
namespace Ordenacao {
constexpr int Arquivo = 0; // the order of the declaration file
constexpr int Atual = 1;   // keep the order in force
constexpr int Codigo = 2;  // by code, ascending, compared as integers
} // namespace Ordenacao
