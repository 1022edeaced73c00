#pragma once
// A walk over the rows of one code table. Every iterator has its own cursor; the rows and the list
// are shared with the table store and with every other iterator of the same table, never copied.

#include <memory>
#include <vector>

class ElementoTabela;

using ListaElementosTabela = std::vector<std::shared_ptr<const ElementoTabela>>;

class IIteratorTabela {
public:
    virtual ~IIteratorTabela() = default;

    // The row at the cursor, then the cursor moves on by one; nullptr (cursor unchanged) past the end.
    virtual std::shared_ptr<const ElementoTabela> proximo() = 0;
    // True while the cursor is less than the number of rows.
    virtual bool temProximo() const = 0;
    // A negative position counts as 0.
    virtual void definirPosicao(int posicao) = 0;
    virtual int quantidade() const = 0;
    // The list walked.
    virtual std::shared_ptr<const ListaElementosTabela> lista() const = 0;
};
