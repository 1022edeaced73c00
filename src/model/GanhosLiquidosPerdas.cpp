#include "model/GanhosLiquidosPerdas.h"

long double GanhosLiquidosPerdas::resultado() const {
    long double soma = 0;
    for (const Moeda v : m_valores) {
        soma += v;
    }
    return soma;
}

bool GanhosLiquidosPerdas::preenchido() const {
    for (const Moeda v : m_valores) {
        if (v != 0) {
            return true;
        }
    }
    return false;
}
