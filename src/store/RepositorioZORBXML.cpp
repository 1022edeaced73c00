/*
 * Keeps the on-disk store of declarations: an index document listing declaration identities and,
 * for one open declaration at a time, its three XML documents (declaration, capital gains,
 * currency variation), held in memory. At construction the index is read and reconciled with the
 * declaration folders, and it is written only when it differs; each creation, save and deletion
 * updates it again. Opening a declaration, from files or from bytes, loads all three documents
 * into a fresh set and takes them over only when all three read, then empties the table of section
 * owners that list sections fill when they load. Sections register weakly and write their pending
 * changes through gravarSecoesPendentes, which the destructor runs before closing.
 */
#include "store/RepositorioZORBXML.h"

#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "store/ErroRepositorioXML.h"
#include "store/FabricasXML.h"
#include "store/FerramentasXML.h"
#include "store/ModeloDocumentoXML.h"
#include "util/GravacaoSegura.h"
#include "util/TClasseStr.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

// Messages handed to erroRepositorio. Each kGravar text names the file whose write failed, so the
// caller can tell which of the four writes broke.
const QString kArquivoNaoEncontrado =
    QStringLiteral("Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
const QString kRecuperandoDeclaracao = QStringLiteral("Erro recuperando cache local de Declaração");
const QString kSalvarAntes = QStringLiteral("Salvar Declaracao antes de recuperar Declaracao");
const QString kSalvando = QStringLiteral("Erro salvando Declaracao");
const QString kGravarDeclaracao = QStringLiteral("Erro salvando o arquivo de Declaração!");
const QString kGravarGanhos = QStringLiteral("Erro salvando o arquivo de Ganhos de Capital!");
const QString kGravarVariacao = QStringLiteral("Erro salvando o arquivo de Variação Cambial!");
const QString kGravarIndice = QStringLiteral("Erro salvando o arquivo de Identificação de Declarações!");

// Local names of the three declaration roots, the index root, an index entry and the declaration's
// data element. kAtributoId is the entry attribute that holds the identifier.
constexpr const char* kRaizDeclaracao = "Declaracao";
constexpr const char* kRaizGanhos = "GanhosCapital";
constexpr const char* kRaizVariacao = "VariacaoCambial";
constexpr const char* kRaizIndice = "Declaracoes";
constexpr const char* kIdDeclaracao = "IdDeclaracao";
constexpr const char* kDadosDeclaracao = "DadosDeclaracao";
constexpr const char* kAtributoId = "IDDeclaracao";

// A path counts only when it names a regular file; a directory of that name does not.
bool existe(const QString& caminho) { return QFileInfo(caminho).isFile(); }

// A file that reads as the given root with no child.
bool documentoVazio(const QString& caminho, std::string_view raiz) {
    pugi::xml_document documento;
    // A file that cannot be read, or has another root, returns false here. recuperarDeclaracao
    // then treats it as holding data and tries to read it rather than create files over it.
    return FerramentasXML::carregar(documento, caminho, raiz).ok() && !documento.document_element().first_child();
}

// Skips the comments, text and instructions before the first element, and returns a null node when
// the parent has no element child.
pugi::xml_node primeiroElemento(const pugi::xml_node& pai) {
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            return n;
        }
    }
    return pugi::xml_node();
}

// The first IdDeclaracao child whose identifier is the given one.
pugi::xml_node entradaDoIndice(const pugi::xml_node& raiz, const QString& identificador) {
    // The identifier is compared as UTF-8 bytes with the attribute value. An entry without the
    // attribute is passed over by the check on a.
    const QByteArray chave = identificador.toUtf8();
    for (pugi::xml_node n = raiz.first_child(); n; n = n.next_sibling()) {
        if (FerramentasXML::temNomeLocal(n, kIdDeclaracao)) {
            const pugi::xml_attribute a = n.attribute(kAtributoId);
            if (a && chave == a.value()) {
                return n;
            }
        }
    }
    return pugi::xml_node();
}

} // namespace

RepositorioZORBXML::RepositorioZORBXML(const QString& pastaDados)
    : m_arquivos(pastaDados), m_caminhoIndice(m_arquivos.caminhoIndice()) {
    // An index that reads is reconciled. One that is missing, or fails to read or write, is
    // rebuilt from the declaration files. indiceExiste is passed on so that a broken index file is
    // always replaced, while a missing one is written only when some declaration was found.
    const bool indiceExiste = existe(m_caminhoIndice);
    bool sincronizado = false;
    if (indiceExiste) {
        try {
            sincronizarIndice();
            sincronizado = true;
        } catch (const std::exception&) {
            // an index that cannot be read or written is rebuilt
        }
    }
    if (!sincronizado) {
        try {
            reconstruirIndice(indiceExiste);
        } catch (const std::exception& e) {
            // The index in memory is whole; only its file could not be written. The program starts.
            TClasseStr::registrarLog(QString::fromUtf8(e.what()));
        }
    }
}

// Sections write their pending changes first, while the declaration is still open. A list
// section's gravarPendente saves only when a declaration is open and the section holds it, so
// closing first would lose those changes.
RepositorioZORBXML::~RepositorioZORBXML() {
    gravarSecoesPendentes();
    fecharDeclaracao();
}

// ---------------------------------------------------------------------------------------------
// Index

std::optional<RepositorioZORBXML::Caminhos> RepositorioZORBXML::caminhosDe(const QString& identificador) const {
    // A declaration needs all three paths. If the folder helper gives none for any one of them,
    // the identifier yields no paths at all.
    const auto dec = m_arquivos.caminhoDeclaracao(identificador);
    const auto gc = m_arquivos.caminhoGanhosCapital(identificador);
    const auto vc = m_arquivos.caminhoVariacaoCambial(identificador);
    if (!dec || !gc || !vc) {
        return std::nullopt;
    }
    return Caminhos{*dec, *gc, *vc};
}

std::optional<IdDeclaracao> RepositorioZORBXML::identidadeNoArquivo(const QString& identificador) const {
    const auto caminho = m_arquivos.caminhoDeclaracao(identificador);
    if (!caminho) {
        return std::nullopt;
    }
    pugi::xml_document documento;
    // A missing, unreadable or wrongly rooted declaration file gives no identity. Both the
    // reconciliation and the rebuild then leave that folder out of the index.
    if (!FerramentasXML::carregar(documento, *caminho, kRaizDeclaracao).ok()) {
        return std::nullopt;
    }
    auto id = FabricasXML::lerIdDeclaracao(FerramentasXML::filho(documento.document_element(), kIdDeclaracao));
    // The identity must name the folder it lies in: anything else never becomes a path.
    if (!id || id->identificador() != identificador) {
        return std::nullopt;
    }
    return id;
}

void RepositorioZORBXML::sincronizarIndice() {
    // The index file's time is taken before the file is read. reconciliarIndice compares each
    // folder's time with it to decide which identities to read again.
    const qint64 indiceGravado = TArqToolsXML::modificacao(m_caminhoIndice);
    if (!FerramentasXML::carregar(*m_dados.cacheIdDeclaracoes, m_caminhoIndice, kRaizIndice).ok()) {
        throw erroRepositorio(kGravarIndice);
    }
    // An index that agrees with the folders and was written after every declaration file is left
    // as it is on disk: a start that only reads writes nothing.
    if (reconciliarIndice(indiceGravado)) {
        gravarIndice();
    }
}

// Reconciles an index given as bytes without writing it, and returns whether the index in memory
// now differs from those bytes. Bytes that do not parse, or that parse with another root, leave
// the index document empty and throw.
bool RepositorioZORBXML::sincronizarIndiceDeMemoria(const QByteArray& indice) {
    pugi::xml_document& documento = *m_dados.cacheIdDeclaracoes;
    const FerramentasXML::ResultadoCarga r = FerramentasXML::analisar(documento, indice);
    if (!r.ok() || !FerramentasXML::temNomeLocal(documento.document_element(), kRaizIndice)) {
        documento.reset();
        throw erroRepositorio(kGravarIndice);
    }
    return reconciliarIndice(TArqToolsXML::modificacao(m_caminhoIndice));
}

// Brings the index in memory in step with the declaration folders and returns whether anything
// changed, so that callers write only a changed index.
bool RepositorioZORBXML::reconciliarIndice(qint64 indiceGravado) {
    // Sorted: an identifier is found by a binary search, its mark kept at the same position.
    const std::vector<TArqToolsXML::PastaDeclaracao> pastas = m_arquivos.pastasComDeclaracao();
    // Identifiers are digits: the attribute's bytes are compared as they are, without a conversion.
    const auto menor = [](const TArqToolsXML::PastaDeclaracao& p, QLatin1StringView id) {
        return QStringView(p.identificador).compare(id) < 0;
    };
    // One mark per folder, set when an entry names it. A second entry for the same folder is
    // therefore removed, and folders left unmarked get a new entry after the walk.
    std::vector<bool> indexados(pastas.size(), false);
    pugi::xml_node raiz = m_dados.cacheIdDeclaracoes->document_element();

    // Entries without identifier, without a declaration folder, or repeated, leave the index.
    // The identity of a declaration file written since the index was (a ficha saved since, or a
    // save cut short between the declaration file and the index) is read again: the index holds
    // what the files hold, whatever moment a crash chose.
    bool mudou = false;
    // Nodes are collected during the walk and changed after it, because removing n inside the loop
    // would lose its next_sibling.
    std::vector<pugi::xml_node> remover;
    std::vector<std::pair<pugi::xml_node, IdDeclaracao>> trocar;
    for (pugi::xml_node n = raiz.first_child(); n; n = n.next_sibling()) {
        if (!FerramentasXML::temNomeLocal(n, kIdDeclaracao)) {
            continue;
        }
        const pugi::xml_attribute a = n.attribute(kAtributoId);
        const QLatin1StringView identificador(a.value());
        const auto p = std::lower_bound(pastas.cbegin(), pastas.cend(), identificador, menor);
        // listado needs the attribute, a folder at the found position and an equal identifier.
        // posicao is used only when listado holds: for an identifier past the last folder it
        // equals pastas.size().
        const bool listado = a && p != pastas.cend() && p->identificador == identificador;
        const std::size_t posicao = static_cast<std::size_t>(p - pastas.cbegin());
        if (!listado || indexados[posicao]) {
            remover.push_back(n);
            continue;
        }
        indexados[posicao] = true;
        // The test is >= so that a folder written in the same clock tick as the index is checked
        // too. For example, with index time 500, a folder at time 500 has its file read again,
        // while one at 499 keeps its entry unchanged.
        if (p->modificacao >= indiceGravado) {
            // Only a difference is written: a start that finds the index in step writes nothing,
            // also right after a declaration file was saved.
            const auto id = identidadeNoArquivo(p->identificador);
            // When the identity cannot be read from the file, the entry stays as it was. Only a
            // readable identity that differs from the entry replaces it.
            if (id && FabricasXML::lerIdDeclaracao(n) != id) {
                trocar.emplace_back(n, *id);
                mudou = true;
            }
        }
    }
    mudou = mudou || !remover.empty();
    for (const pugi::xml_node& n : remover) {
        raiz.remove_child(n);
    }
    for (const auto& [n, id] : trocar) {
        FabricasXML::idDeclaracao().escrever(id, raiz, EspacoNomes, n);
        raiz.remove_child(n);
    }
    // A folder that no entry named gets a new entry when its file yields an identity. An
    // unreadable folder stays out of the index and does not count as a change.
    for (std::size_t i = 0; i < pastas.size(); ++i) {
        if (!indexados[i]) {
            if (const auto id = identidadeNoArquivo(pastas[i].identificador)) {
                FabricasXML::idDeclaracao().escrever(*id, raiz, EspacoNomes);
                mudou = true;
            }
        }
    }
    return mudou;
}

void RepositorioZORBXML::reconstruirIndice(bool substituirArquivo) {
    pugi::xml_document& indice = *m_dados.cacheIdDeclaracoes;
    // Starts the index document over with an empty root, dropping whatever it held, and fills it
    // from the folders whose declaration file yields a matching identity.
    pugi::xml_node raiz = FerramentasXML::iniciarDocumento(indice, kRaizIndice, EspacoNomes);
    bool encontrou = false;
    for (const QString& identificador : m_arquivos.identificadoresComDeclaracao()) {
        if (const auto id = identidadeNoArquivo(identificador)) {
            FabricasXML::idDeclaracao().escrever(*id, raiz, EspacoNomes);
            encontrou = true;
        }
    }
    // A missing index with no declaration to hold is the empty index already: nothing is written,
    // and a data folder that does not exist is not created (the first declaration creates it).
    if (substituirArquivo || encontrou) {
        gravarIndice();
    }
}

void RepositorioZORBXML::gravarIndice() {
    gravarDocumento(*m_dados.cacheIdDeclaracoes, m_caminhoIndice, kGravarIndice);
}

// Replaces the entry for the identifier, or adds one, and writes the index file at once. An index
// document with no root is started over first.
void RepositorioZORBXML::atualizarIndice(const IdDeclaracao& id) {
    pugi::xml_document& indice = *m_dados.cacheIdDeclaracoes;
    pugi::xml_node raiz = indice.document_element();
    if (!raiz) {
        raiz = FerramentasXML::iniciarDocumento(indice, kRaizIndice, EspacoNomes);
    }
    const pugi::xml_node antiga = entradaDoIndice(raiz, id.identificador());
    FabricasXML::idDeclaracao().escrever(id, raiz, EspacoNomes, antiga);
    if (antiga) {
        raiz.remove_child(antiga);
    }
    gravarIndice();
}

std::shared_ptr<ColecaoIdDeclaracoes> RepositorioZORBXML::listarIdDeclaracoes() {
    auto colecao = std::make_shared<ColecaoIdDeclaracoes>();
    const pugi::xml_node raiz = m_dados.cacheIdDeclaracoes->document_element();
    for (pugi::xml_node n = raiz.first_child(); n; n = n.next_sibling()) {
        if (FerramentasXML::temNomeLocal(n, kIdDeclaracao)) {
            // The list comes from the index in memory, not from the folders. Entries whose
            // identity does not read, or whose identifier fails identificadorSeguro, are left out.
            if (auto id = FabricasXML::lerIdDeclaracao(n); id && IdDeclaracao::identificadorSeguro(id->identificador())) {
                colecao->adicionar(std::make_shared<IdDeclaracao>(std::move(*id)));
            }
        }
    }
    return colecao;
}

// A linear search over a freshly built list, so a declaration left out of listarIdDeclaracoes is
// never found here either. Returns nullptr when no entry matches.
std::shared_ptr<IdDeclaracao> RepositorioZORBXML::procurarIdDeclaracao(const QString& identificador) {
    const auto lista = listarIdDeclaracoes();
    for (const auto& id : *lista) {
        if (id->identificador() == identificador) {
            return id;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writing

void RepositorioZORBXML::gravarDocumento(const pugi::xml_document& documento, const QString& caminho,
                                         const QString& textoErro) {
    // A document without its root is never written over a file.
    if (!documento.document_element()) {
        throw erroRepositorio(textoErro);
    }
    try {
        // The new text is about as long as the file it replaces.
        const qint64 anterior = QFileInfo(caminho).size();
        // The size hint is the old file's size plus a sixteenth: a 16000-byte file reserves 17000
        // bytes, and a missing file gives 0. Any failure while serializing or writing is reported
        // with the file's own text.
        GravacaoSegura::gravar(caminho, FerramentasXML::serializar(documento, anterior + anterior / 16));
    } catch (const std::exception&) {
        throw erroRepositorio(textoErro);
    }
}

void RepositorioZORBXML::gravarArquivoDeclaracao() {
    // Writes only while a declaration is open with file paths. abrirDeMemoria leaves the paths
    // empty, so a declaration read from bytes is never written to disk by these three methods.
    if (m_idAberta && !m_caminhoDeclaracao.isEmpty()) {
        gravarDocumento(*m_dados.cacheDeclaracao, m_caminhoDeclaracao, kGravarDeclaracao);
    }
}

void RepositorioZORBXML::gravarArquivoGanhosCapital() {
    if (m_idAberta && !m_caminhoGanhosCapital.isEmpty()) {
        gravarDocumento(*m_dados.cacheGanhoCapital, m_caminhoGanhosCapital, kGravarGanhos);
    }
}

void RepositorioZORBXML::gravarArquivoVariacaoCambial() {
    if (m_idAberta && !m_caminhoVariacaoCambial.isEmpty()) {
        gravarDocumento(*m_dados.cacheVariacaoCambial, m_caminhoVariacaoCambial, kGravarVariacao);
    }
}

// Writes what the three documents already hold. Sections with unsaved changes are not asked to
// write them first.
void RepositorioZORBXML::gravarDocumentosAbertos() {
    gravarArquivoDeclaracao();
    gravarArquivoGanhosCapital();
    gravarArquivoVariacaoCambial();
}

// ---------------------------------------------------------------------------------------------
// The open declaration

bool RepositorioZORBXML::ehDeclaracaoAberta(const IdDeclaracao& id) const {
    // Identity is by identifier alone. An IdDeclaracao with another name or other flags but the
    // same identifier counts as the open one.
    return m_idAberta && m_idAberta->identificador() == id.identificador();
}

void RepositorioZORBXML::abrirArquivos(const IdDeclaracao& id) {
    if (ehDeclaracaoAberta(id)) {
        return;
    }
    // The documents of the declaration being left are written before the new files are even
    // checked, so a failed open has still written them.
    gravarDocumentosAbertos();

    const auto caminhos = caminhosDe(id.identificador());
    if (!caminhos || !existe(caminhos->declaracao) || !existe(caminhos->ganhosCapital) ||
        !existe(caminhos->variacaoCambial)) {
        throw erroRepositorio(kArquivoNaoEncontrado);
    }

    carregarDocumentos(id, [&](pugi::xml_document& documento, Arquivo arquivo, std::string_view raiz) {
        const QString& caminho = arquivo == Arquivo::Declaracao      ? caminhos->declaracao
                                 : arquivo == Arquivo::GanhosCapital ? caminhos->ganhosCapital
                                                                     : caminhos->variacaoCambial;
        return FerramentasXML::carregar(documento, caminho, raiz);
    });
    // The paths are set only after all three documents have loaded. On failure carregarDocumentos
    // has already closed the declaration, which leaves the paths empty.
    m_caminhoDeclaracao = caminhos->declaracao;
    m_caminhoGanhosCapital = caminhos->ganhosCapital;
    m_caminhoVariacaoCambial = caminhos->variacaoCambial;
}

void RepositorioZORBXML::abrirDeMemoria(const IdDeclaracao& id, const QByteArray& declaracao, const QByteArray& ganhos,
                                        const QByteArray& variacao) {
    // Whatever is open is written and closed first, so a failed load leaves nothing open.
    gravarDocumentosAbertos();
    fecharDeclaracao();
    carregarDocumentos(id, [&](pugi::xml_document& documento, Arquivo arquivo, std::string_view raiz) {
        const QByteArray& bytes = arquivo == Arquivo::Declaracao      ? declaracao
                                  : arquivo == Arquivo::GanhosCapital ? ganhos
                                                                      : variacao;
        FerramentasXML::ResultadoCarga r = FerramentasXML::analisar(documento, bytes);
        // Bytes that parse but carry another root count as unreadable, and the document is
        // emptied.
        if (r.ok() && !FerramentasXML::temNomeLocal(documento.document_element(), raiz)) {
            documento.reset();
            r.situacao = FerramentasXML::ResultadoCarga::Situacao::Ilegivel;
        }
        return r;
    });
}

void RepositorioZORBXML::carregarDocumentos(const IdDeclaracao& id, const CargaDocumento& carga) {
    // Loads the three documents through carga into a fresh set, in the order capital gains,
    // currency variation, declaration, and stops at the first that fails.
    DataModuleRepositorio novos;
    struct Carga {
        pugi::xml_document& documento;
        Arquivo arquivo;
        const char* raiz;
        const char16_t* nome;
    };
    const Carga cargas[] = {
        {*novos.cacheGanhoCapital, Arquivo::GanhosCapital, kRaizGanhos, u"de Ganhos de Capital"},
        {*novos.cacheVariacaoCambial, Arquivo::VariacaoCambial, kRaizVariacao, u"de Variação Cambial"},
        {*novos.cacheDeclaracao, Arquivo::Declaracao, kRaizDeclaracao, u"da declaração"},
    };
    for (const Carga& c : cargas) {
        const FerramentasXML::ResultadoCarga r = carga(c.documento, c.arquivo, c.raiz);
        if (r.ok()) {
            continue;
        }
        // Nothing of the failed declaration stays loaded, and its files are not touched.
        m_dados.cacheDeclaracao->reset();
        m_dados.cacheGanhoCapital->reset();
        m_dados.cacheVariacaoCambial->reset();
        fecharDeclaracao();
        const QString arquivo = QStringLiteral("Erro Fatal, arquivo ") + QString::fromUtf16(c.nome);
        // Only a corrupt file reports its position, for example "Linha : 12 Coluna : 3". Any other
        // failure says the file cannot be opened.
        if (r.situacao == FerramentasXML::ResultadoCarga::Situacao::Corrompido) {
            throw erroRepositorio(arquivo + QStringLiteral(" está corrompido. Linha : ") +
                                  QString::number(r.posicao.linha) + QStringLiteral(" Coluna : ") +
                                  QString::number(r.posicao.coluna));
        }
        throw erroRepositorio(arquivo + QStringLiteral(" não pode ser aberto!"));
    }

    // The swaps hand the loaded documents to m_dados; the previous documents end up in novos.
    std::swap(m_dados.cacheDeclaracao, novos.cacheDeclaracao);
    std::swap(m_dados.cacheGanhoCapital, novos.cacheGanhoCapital);
    std::swap(m_dados.cacheVariacaoCambial, novos.cacheVariacaoCambial);
    // A file without its rural sections (an older or hand-made one) gets them whole, in their places,
    // as a new file has them; they reach the file with its next save.
    if (pugi::xml_node raiz = m_dados.cacheDeclaracao->document_element()) {
        ModeloDocumentoXML::secaoRural(raiz, true, espacoNomes());
        ModeloDocumentoXML::secaoRural(raiz, false, espacoNomes());
    }
    m_idAberta = id;
    // Every section reloads from the new documents; a declaration built for another identity goes.
    m_donosCache.clear();
    // A built declaration with the same identifier is kept, so reopening the same declaration's
    // files keeps its object.
    if (m_idCarregada && m_idCarregada->identificador() != id.identificador()) {
        m_idCarregada.reset();
        m_declaracao.reset();
    }
}

// Forgets the open identity, its paths, its built object and the section owners, and writes
// nothing. The documents stay in m_dados until the next load, but with no open identity the
// gravarArquivo methods no longer write them.
void RepositorioZORBXML::fecharDeclaracao() {
    m_idAberta.reset();
    m_idCarregada.reset();
    m_declaracao.reset();
    m_donosCache.clear();
    m_caminhoDeclaracao.clear();
    m_caminhoGanhosCapital.clear();
    m_caminhoVariacaoCambial.clear();
}

// fecharDeclaracao writes nothing, so the open declaration's document changes are not saved.
void RepositorioZORBXML::fecharSemGravar() { fecharDeclaracao(); }

std::optional<IdDeclaracao> RepositorioZORBXML::donoCache(const QString& secao) const {
    const auto p = m_donosCache.constFind(secao);
    if (p == m_donosCache.constEnd()) {
        return std::nullopt;
    }
    return *p;
}

// An identity makes it the section's owner, replacing any earlier one. nullopt removes the entry,
// as a list section does when its load fails.
void RepositorioZORBXML::definirDonoCache(const std::optional<IdDeclaracao>& id, const QString& secao) {
    if (id) {
        m_donosCache.insert(secao, *id);
    } else {
        m_donosCache.remove(secao);
    }
}

void RepositorioZORBXML::registrarSecao(std::weak_ptr<ISecaoXML> secao) {
    // Expired sections are pruned at each registration, so the list does not grow with sections
    // that are gone. Duplicates are not checked here.
    std::erase_if(m_secoes, [](const std::weak_ptr<ISecaoXML>& s) { return s.expired(); });
    m_secoes.push_back(std::move(secao));
}

void RepositorioZORBXML::gravarSecoesPendentes() {
    // A failure in one section is logged and the remaining sections still write. Exceptions not
    // derived from std::exception leave the loop.
    for (const auto& fraca : m_secoes) {
        if (const auto secao = fraca.lock()) {
            try {
                secao->gravarPendente(*this);
            } catch (const std::exception& e) {
                TClasseStr::registrarLog(QString::fromUtf8(e.what()));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Declarations

std::shared_ptr<Declaracao> RepositorioZORBXML::construir(const std::shared_ptr<IdDeclaracao>& id) const {
    // The identity's completa flag picks which of the two models is built.
    if (id->completa()) {
        return std::make_shared<DeclaracaoCompleta>(id);
    }
    return std::make_shared<DeclaracaoSimplificada>(id);
}

bool RepositorioZORBXML::existeDeclaracao(const IdDeclaracao& id) {
    // True only when the declaration file itself exists. Capital-gains or currency files on their
    // own do not count.
    const auto caminho = m_arquivos.caminhoDeclaracao(id.identificador());
    return caminho && existe(*caminho);
}

std::shared_ptr<Declaracao> RepositorioZORBXML::recuperarDeclaracao(const IdDeclaracao& id) {
    // The object already built is returned while its declaration is the open one, so repeated
    // calls give the same object and unsaved edits in it remain.
    if (ehDeclaracaoAberta(id) && m_declaracao && m_idCarregada &&
        m_idCarregada->identificador() == id.identificador()) {
        return m_declaracao;
    }
    if (!ehDeclaracaoAberta(id)) {
        // A different open declaration is closed without writing. abrirArquivos then finds nothing
        // open to write.
        fecharSemGravar();
    }
    // An identifier that the folder helper gives no paths for is an error, before any file is
    // looked at.
    const auto caminhos = caminhosDe(id.identificador());
    if (!caminhos) {
        throw erroRepositorio(kRecuperandoDeclaracao);
    }
    // A declaration with any of its files on disk is read, never replaced by a new one: when it
    // cannot be read the error reaches the caller and the files stay as they are. The one exception
    // is what a creation cut short leaves (it writes the declaration file last): capital-gains and
    // foreign-currency files without a declaration file and holding nothing but their empty root.
    const bool temArquivos = existe(caminhos->declaracao) ||
                             (existe(caminhos->ganhosCapital) && !documentoVazio(caminhos->ganhosCapital, kRaizGanhos)) ||
                             (existe(caminhos->variacaoCambial) && !documentoVazio(caminhos->variacaoCambial, kRaizVariacao));
    // For example, with no declaration file, an empty-rooted capital-gains file and a currency
    // file with entries, temArquivos is true. carregarDeclaracao then fails in abrirArquivos
    // because the declaration file is missing.
    std::shared_ptr<Declaracao> declaracao = temArquivos ? carregarDeclaracao(id) : criarDeclaracao(id);
    declaracao->definirCadastros(m_cadastros);
    return declaracao;
}

std::shared_ptr<Declaracao> RepositorioZORBXML::recuperarDeclaracaoDeMemoria(const IdDeclaracao& id,
                                                                             const QByteArray& declaracao,
                                                                             const QByteArray& ganhos,
                                                                             const QByteArray& variacao) {
    // Whatever was open is closed without writing before the bytes are read.
    fecharSemGravar();
    auto d = construirDeclaracao(id, [&] { abrirDeMemoria(id, declaracao, ganhos, variacao); });
    d->definirCadastros(m_cadastros);
    return d;
}

std::shared_ptr<Declaracao> RepositorioZORBXML::carregarDeclaracao(const IdDeclaracao& id) {
    return construirDeclaracao(id, [&] { abrirArquivos(id); });
}

std::shared_ptr<Declaracao> RepositorioZORBXML::construirDeclaracao(const IdDeclaracao& id,
                                                                   const std::function<void()>& abrir) {
    // After any failure nothing stays open. Repository errors pass through as they are, and other
    // standard exceptions become the recovery error.
    try {
        abrir();
        // m_idCarregada is set before the data are read, and the catch clears it through
        // fecharSemGravar if reading fails.
        m_idCarregada = std::make_shared<IdDeclaracao>(id);
        pugi::xml_node raiz = m_dados.cacheDeclaracao->document_element();
        pugi::xml_node dados = FerramentasXML::filho(raiz, kDadosDeclaracao);
        // A declaration file without its data element gets an empty one as the root's first child,
        // carrying the namespace, and the declaration is read from it. The addition reaches disk
        // only with a later write.
        if (!dados) {
            dados = raiz.prepend_child(kDadosDeclaracao);
            FerramentasXML::garantirEspacoNomes(dados, EspacoNomes);
        }
        auto declaracao = construir(m_idCarregada);
        FabricasXML::lerDadosDeclaracao(*declaracao, dados);
        m_declaracao = declaracao;
        return declaracao;
    } catch (const ERepositorioXMLError&) {
        fecharSemGravar();
        throw;
    } catch (const std::exception&) {
        fecharSemGravar();
        throw erroRepositorio(kRecuperandoDeclaracao);
    }
}

std::shared_ptr<Declaracao> RepositorioZORBXML::criarDeclaracao(const IdDeclaracao& id) {
    // Writes three new files and the index entry, then takes the new documents over as the open
    // declaration without reading them back.
    const auto caminhos = caminhosDe(id.identificador());
    if (!caminhos) {
        throw erroRepositorio(kRecuperandoDeclaracao);
    }
    auto idCarregada = std::make_shared<IdDeclaracao>(id);
    auto declaracao = construir(idCarregada);

    DataModuleRepositorio novos;
    ModeloDocumentoXML::novaDeclaracao(*novos.cacheDeclaracao, EspacoNomes, id, *declaracao);
    ModeloDocumentoXML::documentoVazio(*novos.cacheGanhoCapital, kRaizGanhos, EspacoNomes);
    ModeloDocumentoXML::documentoVazio(*novos.cacheVariacaoCambial, kRaizVariacao, EspacoNomes);
    try {
        // The declaration file last: it is what makes the folder a declaration, so a crash before
        // it leaves no declaration that lacks a file and could never be opened; then the index.
        gravarDocumento(*novos.cacheGanhoCapital, caminhos->ganhosCapital, kGravarGanhos);
        gravarDocumento(*novos.cacheVariacaoCambial, caminhos->variacaoCambial, kGravarVariacao);
        gravarDocumento(*novos.cacheDeclaracao, caminhos->declaracao, kGravarDeclaracao);
        atualizarIndice(id);
    } catch (...) {
        // None of the three files existed: what this call wrote goes, so that no half-made
        // declaration is left that could never be opened.
        m_arquivos.excluirArquivos(id.identificador());
        // The index entry is removed only if atualizarIndice added it before failing. A failure to
        // write the index at this point is ignored, so the first error reaches the caller.
        if (pugi::xml_node raiz = m_dados.cacheIdDeclaracoes->document_element()) {
            if (const pugi::xml_node entrada = entradaDoIndice(raiz, id.identificador())) {
                raiz.remove_child(entrada);
                try {
                    gravarIndice();
                } catch (const std::exception&) {
                }
            }
        }
        throw;
    }

    // The new documents replace the open ones only after every write has succeeded. Before this
    // point, criarDeclaracao changes nothing in memory except the index.
    std::swap(m_dados.cacheDeclaracao, novos.cacheDeclaracao);
    std::swap(m_dados.cacheGanhoCapital, novos.cacheGanhoCapital);
    std::swap(m_dados.cacheVariacaoCambial, novos.cacheVariacaoCambial);
    m_caminhoDeclaracao = caminhos->declaracao;
    m_caminhoGanhosCapital = caminhos->ganhosCapital;
    m_caminhoVariacaoCambial = caminhos->variacaoCambial;
    m_idAberta = id;
    // Section owners are cleared as in carregarDocumentos, so that sections read from the new
    // documents.
    m_donosCache.clear();
    m_idCarregada = idCarregada;
    m_declaracao = declaracao;
    return declaracao;
}

void RepositorioZORBXML::salvarDeclaracao(const IdDeclaracao& id) {
    // Saving needs the declaration open and its object built for that same identifier, as
    // recuperarDeclaracao leaves it.
    if (!ehDeclaracaoAberta(id) || !m_declaracao || !m_idCarregada ||
        m_idCarregada->identificador() != id.identificador()) {
        throw erroRepositorio(kSalvarAntes);
    }
    comErroRepositorio(kSalvando, [&] {
        // The identity given is the one kept (name, flags), in the declaration as in the store.
        if (m_idCarregada.get() != &id) {
            *m_idCarregada = id;
        }
        // m_idAberta is replaced too, so the open identity carries the new name and flags. The
        // identifier stays the same, as the check above requires.
        m_idAberta = id;

        pugi::xml_node raiz = m_dados.cacheDeclaracao->document_element();
        if (!raiz) {
            throw erroRepositorio(kSalvando);
        }
        const pugi::xml_node dadosAntigos = FerramentasXML::filho(raiz, kDadosDeclaracao);
        // The new data element is written given the old one as position. When there was no old
        // one, it is moved to be the root's first child.
        pugi::xml_node dados = FabricasXML::escreverDadosDeclaracao(*m_declaracao, raiz, EspacoNomes, dadosAntigos);
        if (dadosAntigos) {
            // The complete model's data survive a change to the simplified model.
            if (!dynamic_cast<const DeclaracaoCompleta*>(m_declaracao.get())) {
                // Only the old data's Completa child is carried over, and only when the
                // declaration saved is not a DeclaracaoCompleta. A complete declaration switched
                // to simplified therefore keeps its complete data under the new element.
                if (const pugi::xml_node completa = FerramentasXML::filho(dadosAntigos, "Completa")) {
                    dados.append_move(completa);
                }
            }
            raiz.remove_child(dadosAntigos);
        } else {
            raiz.prepend_move(dados);
        }

        const pugi::xml_node idAntiga = FerramentasXML::filho(raiz, kIdDeclaracao);
        pugi::xml_node idNova = FabricasXML::idDeclaracao().escrever(*m_idCarregada, raiz, EspacoNomes, idAntiga);
        // With no identity element before, the new one is moved to just after the root's first
        // element, unless it already is that element.
        if (idAntiga) {
            raiz.remove_child(idAntiga);
        } else if (const pugi::xml_node primeiro = primeiroElemento(raiz); primeiro && primeiro != idNova) {
            raiz.insert_move_after(idNova, primeiro);
        }

        // The declaration file is written before the index. If a crash falls between the two,
        // reconciliarIndice reads again the identity of any folder changed since the index was
        // written.
        gravarArquivoDeclaracao();
        atualizarIndice(*m_idCarregada);
    });
}

void RepositorioZORBXML::excluirDeclaracao(const IdDeclaracao& id) {
    // Whatever declaration is open is closed without writing, even when it is not the one being
    // deleted.
    fecharDeclaracao();
    if (pugi::xml_node raiz = m_dados.cacheIdDeclaracoes->document_element()) {
        if (const pugi::xml_node entrada = entradaDoIndice(raiz, id.identificador())) {
            raiz.remove_child(entrada);
        }
    }
    // The files are removed only after the index has been written without the entry. If that write
    // throws, the files stay, while the index in memory already lacks the entry.
    gravarIndice();
    m_arquivos.excluirArquivos(id.identificador());
}
