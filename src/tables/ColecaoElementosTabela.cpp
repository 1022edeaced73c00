#include "tables/ColecaoElementosTabela.h"

#include "tables/ElementoTabela.h"

ColecaoElementosTabela::ColecaoElementosTabela(std::shared_ptr<const ListaElementosTabela> lista)
    : m_lista(lista ? std::move(lista) : std::make_shared<const ListaElementosTabela>()) {}

std::shared_ptr<const ElementoTabela> ColecaoElementosTabela::proximo() {
    if (!temProximo()) {
        return nullptr;
    }
    return (*m_lista)[static_cast<std::size_t>(m_cursor++)];
}

bool ColecaoElementosTabela::temProximo() const { return m_cursor < quantidade(); }

void ColecaoElementosTabela::definirPosicao(int posicao) { m_cursor = posicao < 0 ? 0 : posicao; }

int ColecaoElementosTabela::quantidade() const { return static_cast<int>(m_lista->size()); }

std::shared_ptr<const ListaElementosTabela> ColecaoElementosTabela::lista() const { return m_lista; }
