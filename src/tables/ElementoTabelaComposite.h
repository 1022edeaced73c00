#pragma once
// A main-occupation group with its occupations. The group holds the list of its occupations and one
// iterator over it, which every holder of the group shares.

#include "tables/ElementoTabela.h"
#include "tables/IIteratorTabela.h"

#include <memory>

class ElementoTabelaComposite : public ElementoTabela {
public:
    // A null list is an empty group. Groups that repeat a code may share one list.
    ElementoTabelaComposite(QString codigo, QString descricao, std::shared_ptr<const ListaElementosTabela> ocupacoes);

    // The iterator over the group's occupations (always the same one).
    std::shared_ptr<IIteratorTabela> subtabela() const { return m_subtabela; }

private:
    std::shared_ptr<IIteratorTabela> m_subtabela;
};
