#pragma once
// The single registry of the code tables, through which the rest of the program reaches them and
// checks codes against them.

#include "tables/IRepositorioTabelas.h"
#include "util/IConsultaTabelas.h"

#include <QString>

#include <memory>

class ElementoTabela;
class Representacao;

class CadastroTabelas : public IConsultaTabelas {
    struct Chave {
        explicit Chave() = default;
    };

public:
    // The registry of the run, bound to this store (a registry that is still held is bound again and
    // returned). The store's checksum switch is turned off. It lives while anyone holds it, and it is
    // the code checker of the validators meanwhile.
    static std::shared_ptr<CadastroTabelas> criar(std::shared_ptr<IRepositorioTabelas> repositorio);
    // Raises ECadastroTabelas "Singleton do Cadastro de Tabelas não configurado." when there is none.
    static std::shared_ptr<CadastroTabelas> instancia();

    CadastroTabelas(Chave, std::shared_ptr<IRepositorioTabelas> repositorio);
    ~CadastroTabelas() override;
    CadastroTabelas(const CadastroTabelas&) = delete;
    CadastroTabelas& operator=(const CadastroTabelas&) = delete;

    // A new iterator over the rows of the table (see IRepositorioTabelas::recuperarTabela).
    std::shared_ptr<IIteratorTabela> recuperarTabela(TabelaCodigo tabela) {
        return m_repositorio->recuperarTabela(tabela);
    }

    // Walk the iterator from its cursor for a row with exactly the same code (case and blanks count);
    // ElementoTabelaInvalidoException "Elemento não encontrado na tabela" when there is none.
    void checarElemento(const ElementoTabela& elemento, IIteratorTabela& iterador) const;
    // The same against the occupations of every main-occupation group (the group code is not compared).
    void checarOcupacaoPrincipal(const ElementoTabela& elemento);
    void checarRepresentacao(const Representacao& representacao, IIteratorTabela& iterador) const;

    // The row of the table with that code, with its description (the main occupations are looked for
    // in every group); a code the table lacks gives the code alone, an empty code the empty row.
    ElementoTabela elementoDoCodigo(TabelaCodigo tabela, const QString& codigo);

    // A country code held as a number, as the table writes it: at least three digits (5 -> "005").
    static QString codigoPais(qint64 numero);
    void checarPais(qint64 numero);

    void checarCodigo(TabelaCodigo tabela, const QString& codigo) override;

private:
    void vincular(std::shared_ptr<IRepositorioTabelas> repositorio);

    std::shared_ptr<IRepositorioTabelas> m_repositorio;
};
