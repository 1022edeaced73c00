#pragma once
// The XML declaration store: one folder per declaration with its three files (declaration, capital
// gains, foreign-currency gains) and the index "declaracoes.xml", in the data folder. The files of
// one declaration at a time (the open one) are loaded as documents; the section stores read and
// write their sections of them.
//
// A declaration whose files exist but cannot be read is never replaced: the error reaches the caller
// and the files stay as they are. Identifiers read from files become paths only when they are safe
// (IdDeclaracao::identificadorSeguro) and equal their folder's name.

#include "store/IRepositorioDeclaracao.h"
#include "store/IRepositorioZORBXML.h"
#include "store/FerramentasXML.h"
#include "store/TArqToolsXML.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class RepositorioZORBXML final : public IRepositorioDeclaracao, public IRepositorioZORBXML {
public:
    // The namespace of every document the store writes.
    static constexpr const char* EspacoNomes = "http://www.tvl.gov.br/declaracao";

    // Reconciles the index with the declaration folders, or rebuilds it; never fails for the index.
    // The index file is written only when that changed it: an index that agrees with the folders is
    // not rewritten, and nothing is created for a data folder without declarations.
    explicit RepositorioZORBXML(const QString& pastaDados);
    // Saves the sections with unsaved changes, then closes the open declaration.
    ~RepositorioZORBXML() override;

    RepositorioZORBXML(const RepositorioZORBXML&) = delete;
    RepositorioZORBXML& operator=(const RepositorioZORBXML&) = delete;

    // ---- IRepositorioDeclaracao ----
    void salvarDeclaracao(const IdDeclaracao& id) override;
    bool existeDeclaracao(const IdDeclaracao& id) override;
    std::shared_ptr<Declaracao> recuperarDeclaracao(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoIdDeclaracoes> listarIdDeclaracoes() override;
    std::shared_ptr<IdDeclaracao> procurarIdDeclaracao(const QString& identificador) override;
    void fecharDeclaracao() override;
    void excluirDeclaracao(const IdDeclaracao& id) override;
    void definirCadastros(CadastrosDeclaracao cadastros) override { m_cadastros = std::move(cadastros); }

    // ---- IRepositorioZORBXML ----
    bool ehDeclaracaoAberta(const IdDeclaracao& id) const override;
    void abrirArquivos(const IdDeclaracao& id) override;
    pugi::xml_document& documentoDeclaracao() override { return *m_dados.cacheDeclaracao; }
    pugi::xml_document& documentoGanhosCapital() override { return *m_dados.cacheGanhoCapital; }
    pugi::xml_document& documentoVariacaoCambial() override { return *m_dados.cacheVariacaoCambial; }
    const char* espacoNomes() const override { return EspacoNomes; }
    std::optional<IdDeclaracao> declaracaoAberta() const override { return m_idAberta; }
    std::optional<IdDeclaracao> donoCache(const QString& secao) const override;
    void definirDonoCache(const std::optional<IdDeclaracao>& id, const QString& secao) override;
    void gravarArquivoDeclaracao() override;
    void gravarArquivoGanhosCapital() override;
    void gravarArquivoVariacaoCambial() override;
    void registrarSecao(std::weak_ptr<ISecaoXML> secao) override;

    // ---- readers of outside bytes (and their tests) ----
    // The three documents of a declaration given as bytes instead of files, with the checks and
    // errors of abrirArquivos. No path is kept, so nothing of it is ever written.
    void abrirDeMemoria(const IdDeclaracao& id, const QByteArray& declaracao, const QByteArray& ganhos,
                        const QByteArray& variacao);
    // The same, then the declaration built as recuperarDeclaracao builds it from its files.
    std::shared_ptr<Declaracao> recuperarDeclaracaoDeMemoria(const IdDeclaracao& id, const QByteArray& declaracao,
                                                             const QByteArray& ganhos, const QByteArray& variacao);
    // An index given as bytes, reconciled with the declaration folders as at start, and not
    // written; true when reconciling changed it. ERepositorioXMLError when it cannot be read.
    bool sincronizarIndiceDeMemoria(const QByteArray& indice);

    // ---- for the factory and the tests ----
    const TArqToolsXML& arquivos() const { return m_arquivos; }
    const QString& caminhoIndice() const { return m_caminhoIndice; }
    const pugi::xml_document& documentoIndice() const { return *m_dados.cacheIdDeclaracoes; }
    // The identity whose Declaracao has been built, and that declaration.
    std::shared_ptr<IdDeclaracao> idCarregada() const { return m_idCarregada; }
    std::shared_ptr<Declaracao> declaracaoCarregada() const { return m_declaracao; }

private:
    // The four documents of the store.
    struct DataModuleRepositorio {
        std::unique_ptr<pugi::xml_document> cacheDeclaracao = std::make_unique<pugi::xml_document>();
        std::unique_ptr<pugi::xml_document> cacheGanhoCapital = std::make_unique<pugi::xml_document>();
        std::unique_ptr<pugi::xml_document> cacheVariacaoCambial = std::make_unique<pugi::xml_document>();
        std::unique_ptr<pugi::xml_document> cacheIdDeclaracoes = std::make_unique<pugi::xml_document>();
    };

    // The three paths of an identity, none when the identifier is not safe.
    struct Caminhos {
        QString declaracao;
        QString ganhosCapital;
        QString variacaoCambial;
    };
    std::optional<Caminhos> caminhosDe(const QString& identificador) const;

    // Index.
    void sincronizarIndice();
    // The index from the declaration files found; written when the unreadable file is to be replaced
    // or when it holds any declaration.
    void reconstruirIndice(bool substituirArquivo);
    // The loaded index against the declaration folders; true when that changed it.
    bool reconciliarIndice(qint64 indiceGravado);
    void gravarIndice();
    // The identity inside the declaration file of a listed folder; none when the file cannot be
    // read, has no identity or names another identifier.
    std::optional<IdDeclaracao> identidadeNoArquivo(const QString& identificador) const;
    void atualizarIndice(const IdDeclaracao& id);

    // The open declaration.
    void gravarDocumentosAbertos();
    void gravarDocumento(const pugi::xml_document& documento, const QString& caminho, const QString& textoErro);
    void fecharSemGravar();
    std::shared_ptr<Declaracao> construir(const std::shared_ptr<IdDeclaracao>& id) const;
    std::shared_ptr<Declaracao> carregarDeclaracao(const IdDeclaracao& id);
    std::shared_ptr<Declaracao> construirDeclaracao(const IdDeclaracao& id, const std::function<void()>& abrir);
    // Loads the three documents of a declaration, each through `carga`, and makes it the open one.
    enum class Arquivo { Declaracao, GanhosCapital, VariacaoCambial };
    using CargaDocumento =
        std::function<FerramentasXML::ResultadoCarga(pugi::xml_document&, Arquivo, std::string_view raiz)>;
    void carregarDocumentos(const IdDeclaracao& id, const CargaDocumento& carga);
    std::shared_ptr<Declaracao> criarDeclaracao(const IdDeclaracao& id);
    void gravarSecoesPendentes();

    TArqToolsXML m_arquivos;
    QString m_caminhoIndice;
    DataModuleRepositorio m_dados;

    // The paths of the open declaration's files (empty when none is open).
    QString m_caminhoDeclaracao;
    QString m_caminhoGanhosCapital;
    QString m_caminhoVariacaoCambial;

    std::optional<IdDeclaracao> m_idAberta;
    std::shared_ptr<IdDeclaracao> m_idCarregada;
    std::shared_ptr<Declaracao> m_declaracao;

    QHash<QString, IdDeclaracao> m_donosCache;
    std::vector<std::weak_ptr<ISecaoXML>> m_secoes;

    CadastrosDeclaracao m_cadastros;
};
