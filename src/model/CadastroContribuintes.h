#pragma once
// Registry of the taxpayer ficha: the record, its check, and whether the declaration's file holds it.

#include "model/CadastroEntidade.h"
#include "model/FichaContribuinte.h"
#include "model/IRepositorioContribuinte.h"

class CadastroContribuintes : public CadastroEntidade<FichaContribuinte> {
public:
    explicit CadastroContribuintes(std::shared_ptr<IRepositorioContribuinte> repositorio)
        : CadastroEntidade(repositorio), m_repositorio(std::move(repositorio)) {}

    bool existe(const IdDeclaracao& id) { return m_repositorio->existe(id); }

private:
    std::shared_ptr<IRepositorioContribuinte> m_repositorio;
};
