#include "tables/ElementoTabelaComposite.h"

#include "tables/ColecaoElementosTabela.h"

ElementoTabelaComposite::ElementoTabelaComposite(QString codigo, QString descricao,
                                                 std::shared_ptr<const ListaElementosTabela> ocupacoes)
    : ElementoTabela(std::move(codigo), std::move(descricao)),
      m_subtabela(std::make_shared<ColecaoElementosTabela>(std::move(ocupacoes))) {}
