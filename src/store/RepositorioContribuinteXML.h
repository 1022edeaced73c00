#pragma once
// Section store of the taxpayer ("Contribuinte", after "IdDeclaracao"), with the address, the two
// occupation rows and the spouse record as children.

#include "model/IRepositorioContribuinte.h"
#include "store/RepositorioEntidadeXML.h"

class RepositorioContribuinteXML
    : public RepositorioEntidadeXML<FichaContribuinte, IRepositorioContribuinte> {
public:
    explicit RepositorioContribuinteXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio);

    // The key of the section in the cache-owner table.
    const QString& secao() const { return configuracao().secao; }

    // True when the declaration's document holds a Contribuinte element (opening it when needed).
    bool existe(const IdDeclaracao& id) override;
};
