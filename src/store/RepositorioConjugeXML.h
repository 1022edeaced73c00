#pragma once
// Section store of the spouse. The spouse has no section of its own: its record is the one held by
// the taxpayer (the Conjuge child of Contribuinte), so the two fichas never hold two copies.

#include "model/FichaConjuge.h"
#include "model/IRepositorioEntidade.h"
#include "store/IRepositorioZORBXML.h"
#include "store/RepositorioContribuinteXML.h"

#include <memory>

class RepositorioConjugeXML : public IRepositorioEntidade<FichaConjuge> {
public:
    RepositorioConjugeXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio,
                          std::shared_ptr<RepositorioContribuinteXML> contribuintes);

    // The spouse record of the declaration's taxpayer.
    std::shared_ptr<Conjuge> recuperar(const IdDeclaracao& id) override;
    // Writes the Conjuge child of the taxpayer element (the whole taxpayer when the file has none).
    void salvar(const IdDeclaracao& id) override;

private:
    std::weak_ptr<IRepositorioZORBXML> m_repositorio;
    std::shared_ptr<RepositorioContribuinteXML> m_contribuintes;
};
