// The libFuzzer target of one entry of EntradasFuzz, chosen when built (ZORB_ALVO).
#include "EntradasFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static const EntradasFuzz::Entrada entrada = EntradasFuzz::porNome(ZORB_ALVO);
    entrada(dados, tamanho);
    return 0;
}
