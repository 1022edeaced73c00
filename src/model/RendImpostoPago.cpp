#include "model/RendImpostoPago.h"

Moeda totalRendimentosDependentes(const RendimentosDependentes& lista) {
    long double total = 0;
    for (const RendimentoDependente& r : lista) {
        total += r.rendimento();
    }
    return static_cast<Moeda>(total);
}

Moeda RendImpostoPago::rendExclusivosTitular() const {
    return static_cast<Moeda>(static_cast<long double>(m_rendExclusivos) + m_decimoTerceiroTitular);
}

Moeda RendImpostoPago::rendExclusivosDependentes() const {
    return static_cast<Moeda>(static_cast<long double>(m_decimoTerceiroDependentes) +
                              totalRendimentosDependentes(m_exclusivosDependente));
}

Moeda RendImpostoPago::rendIsentosDependentes() const { return totalRendimentosDependentes(m_isentosDependente); }
