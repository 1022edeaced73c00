#pragma once
// Section store of the taxpayer ("Contribuinte", after "IdDeclaracao"), with the address, the two
// occupation rows and the spouse record as children.

#include "model/IRepositorioContribuinte.h"
#include "store/RepositorioEntidadeXML.h"

class RepositorioContribuinteXML : public RepositorioEntidadeXML<Contribuinte, IRepositorioContribuinte> {
public:
    static inline const QString Secao = QStringLiteral("Contribuinte");

    explicit RepositorioContribuinteXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio);

    // True when the declaration's document holds a Contribuinte element (opening it when needed).
    bool existe(const IdDeclaracao& id) override;
};
