#pragma once
// The iterator over a list of rows (plain rows and main-occupation groups alike).

#include "tables/IIteratorTabela.h"

class ColecaoElementosTabela : public IIteratorTabela {
public:
    // A null list is walked as an empty one. The cursor starts at 0.
    explicit ColecaoElementosTabela(std::shared_ptr<const ListaElementosTabela> lista);

    std::shared_ptr<const ElementoTabela> proximo() override;
    bool temProximo() const override;
    void definirPosicao(int posicao) override;
    int quantidade() const override;
    std::shared_ptr<const ListaElementosTabela> lista() const override;

protected:
    std::shared_ptr<const ListaElementosTabela> m_lista;
    int m_cursor = 0;
};
