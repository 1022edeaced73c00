#pragma once
// The store of the code tables: loads each table on its first request and keeps its rows for the run.

#include "tables/IIteratorTabela.h"
#include "util/IConsultaTabelas.h"

#include <memory>

class IRepositorioTabelas {
public:
    virtual ~IRepositorioTabelas() = default;

    // While on, a table whose file fails its check keeps the rows read instead of being refused.
    virtual void definirIgnorarChecksum(bool ignorar) = 0;
    virtual bool ignorarChecksum() const = 0;

    // A new iterator over the cached rows of the table; the first request of a table that cannot be
    // loaded raises EInOutBasesError, later ones return the table empty. OcupacaoPrincipal gives
    // ElementoTabelaComposite rows (each group with its occupations), Representacoes gives
    // Representacao rows.
    virtual std::shared_ptr<IIteratorTabela> recuperarTabela(TabelaCodigo tabela) = 0;

    // Write the cached rows of a loaded table back to its file.
    virtual void salvarUFs() = 0;
    virtual void salvarNaturezaOcupacao() = 0;
    virtual void salvarRepresentacoes() = 0;
    virtual void salvarOcupacaoPrincipal() = 0; // both levels, each to its own file
    virtual void salvarDependencias() = 0;
    virtual void salvarTipoBens() = 0;
    virtual void salvarTipoDivida() = 0;
};
