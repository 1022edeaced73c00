#pragma once
// Registry of the taxpayer ficha: the record, whether it exists, and its check.

#include "model/CadastroEntidade.h"
#include "model/Contribuinte.h"
#include "model/IRepositorioContribuinte.h"

class CadastroContribuintes : public CadastroEntidade<Contribuinte> {
public:
    static inline const QString Ficha = QStringLiteral("Identificação do Contribuinte");

    explicit CadastroContribuintes(std::shared_ptr<IRepositorioContribuinte> repositorio);

    bool existe(const IdDeclaracao& id) { return m_repositorio->existe(id); }

    // The nine checks of the ficha, in order, item 0; each failure is one issue and the next check
    // goes on.
    void verificar(const IdDeclaracao& id, ListaPendencias& lista) override;
    static void verificarContribuinte(const Contribuinte& contribuinte, ListaPendencias& lista);

private:
    std::shared_ptr<IRepositorioContribuinte> m_repositorio;
};
