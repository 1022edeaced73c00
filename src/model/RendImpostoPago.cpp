#include "model/RendImpostoPago.h"

Moeda RendImpostoPago::rendExclusivosTitular() const {
    return static_cast<Moeda>(static_cast<long double>(m_rendExclusivos) + m_decimoTerceiroTitular);
}

Moeda RendImpostoPago::rendExclusivosDependentes() const {
    return static_cast<Moeda>(static_cast<long double>(m_decimoTerceiroDependentes) +
                              totalRendimentosDependentes(m_exclusivosDependente));
}

Moeda RendImpostoPago::rendIsentosDependentes() const { return totalRendimentosDependentes(m_isentosDependente); }
