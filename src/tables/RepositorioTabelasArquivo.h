#pragma once
// The code tables read from their files in the table folder.

#include "tables/IRepositorioTabelas.h"
#include "tables/TArqTools.h"
#include "tables/TDefRepositorios.h"

#include <QString>

#include <array>
#include <memory>

class RepositorioTabelasArquivo : public IRepositorioTabelas {
public:
    // A table file larger than this is refused unread (the shipped ones are far below 1 MB).
    static constexpr qint64 kTamanhoMaximoArquivo = 4 * 1024 * 1024;

    // The table folder ends with "/". No file is read here.
    explicit RepositorioTabelasArquivo(const QString& pastaTabelas);
    ~RepositorioTabelasArquivo() override;

    void definirIgnorarChecksum(bool ignorar) override;
    bool ignorarChecksum() const override;

    std::shared_ptr<IIteratorTabela> recuperarTabela(TabelaCodigo tabela) override;

    void salvarUFs() override;
    void salvarNaturezaOcupacao() override;
    void salvarRepresentacoes() override;
    void salvarOcupacaoPrincipal() override;
    void salvarDependencias() override;
    void salvarTipoBens() override;
    void salvarTipoDivida() override;

    const TArqTools& arqTools() const { return m_arqTools; }
    const TDefRepositorios& definicoes() const { return m_definicoes; }

private:
    using Tabela = TDefRepositorios::Tabela;

    enum class Estado {
        NaoCarregada,
        Carregada, // checked, or kept as read while the check is ignored
        Recusada,  // refused: empty for the rest of the run, and never written back
    };
    struct DadosTabela {
        Estado estado = Estado::NaoCarregada;
        std::shared_ptr<ListaElementosTabela> linhas;
    };

    DadosTabela& dados(Tabela tabela);
    // Loads the table on its first request; raises EInOutBasesError when that load fails.
    void carregar(Tabela tabela);
    std::shared_ptr<IIteratorTabela> recuperar(Tabela tabela);
    std::shared_ptr<IIteratorTabela> recuperarGruposOcupacao();
    std::shared_ptr<IIteratorTabela> recuperarListaRepresentacoes();
    void salvar(Tabela tabela);
    void exigirCarregada(Tabela tabela);

    TArqTools m_arqTools;
    TDefRepositorios m_definicoes;
    bool m_ignorarChecksum = false;
    std::array<DadosTabela, TDefRepositorios::kQuantidade> m_tabelas;
    // The groups of the main occupations with their occupations; null until first requested.
    std::shared_ptr<ListaElementosTabela> m_ocupacaoPrincipal;
};
