#pragma once
// The section store of the taxpayer ficha, as its registry sees it. The XML store implements it.

#include "model/FichaContribuinte.h"
#include "model/IRepositorioEntidade.h"

class IRepositorioContribuinte : public IRepositorioEntidade<FichaContribuinte> {
public:
    // recuperar gives the declaration's taxpayer record, an empty one when the declaration has none
    // yet (never null); its spouse record is the one the spouse store serves.

    // True when the declaration's file holds a taxpayer record.
    virtual bool existe(const IdDeclaracao& id) = 0;
};
