#pragma once
// The store of the code tables: loads each table on its first request and keeps its rows for the run.

#include "tables/IIteratorTabela.h"

#include <memory>

class IRepositorioTabelas {
public:
    virtual ~IRepositorioTabelas() = default;

    // While on, a table whose file fails its check keeps the rows read instead of being refused.
    virtual void definirIgnorarChecksum(bool ignorar) = 0;
    virtual bool ignorarChecksum() const = 0;

    // Each returns a new iterator over the cached rows; the first request of a table that cannot be
    // loaded raises EInOutBasesError, later ones return the table empty.
    virtual std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() = 0; // ElementoTabelaComposite rows
    virtual std::shared_ptr<IIteratorTabela> recuperarRepresentacoes() = 0;    // Representacao rows
    virtual std::shared_ptr<IIteratorTabela> recuperarUFs() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarPaises() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarDependencias() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoBens() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoDivida() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarBancos() = 0;

    // Write the cached rows of a loaded table back to its file.
    virtual void salvarUFs() = 0;
    virtual void salvarNaturezaOcupacao() = 0;
    virtual void salvarRepresentacoes() = 0;
    virtual void salvarOcupacaoPrincipal() = 0; // both levels, each to its own file
    virtual void salvarDependencias() = 0;
    virtual void salvarTipoBens() = 0;
    virtual void salvarTipoDivida() = 0;
};
