#pragma once
// The section store of every list ficha. It holds the entities of its section of the open
// declaration in two lists over the same objects: the file order and the view (the order the forms
// asked for). The view is one collection object for the store's whole life, so that a form holding
// it sees every inclusion, exclusion and reload.
//
// A ficha's store is this template over the ficha's descriptor D, with its row of the table of
// sections (SecoesXML): the section element, the anchor after which a missing section is created,
// the item mapping, which items count as blank and the ficha's error texts.
//
// Saving writes the whole section anew, in file order. An item this store wrote into the open
// document (when it was included, or at an earlier save) and that has not changed since is not
// written again: its element is moved into the new section as it is, since the descriptor would
// write the very same one. Items as read from the file are all written at the first save (the file
// may hold them in another form than this program writes), so the text is the same either way.

#include "base/Colecao.h"
#include "model/IRepositorioLista.h"
#include "model/Ordenacao.h"
#include "store/DescritorXML.h"
#include "store/ErroRepositorioXML.h"
#include "store/FerramentasXML.h"
#include "store/IRepositorioZORBXML.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// Texts after "Repositório XML - ". Most follow from the item's name in the singular and plural
// (TextosRepositorioLista::de); a section with irregular texts sets them one by one.
struct TextosRepositorioLista {
    QString carregando;     // "Erro carregando cache local de ..."
    QString mudarOrdenacao; // "Erro ao mudar índice de ordenação de ..."
    QString recuperando;    // "Erro recuperando cache local de ..."
    QString incluir;        // "Erro ao Incluir ... no repositório"
    QString excluirAntes;   // "Excluir ... antes de Recuperar ..."
    QString atualizarAntes; // "Atualizar ... antes de Recuperar ..."
    QString salvando;       // "Erro salvando ..."
    QString salvarAntes;    // "Salvar ... antes de Recuperar ..."

    static TextosRepositorioLista de(const QString& singular, const QString& plural) {
        return TextosRepositorioLista{
            .carregando = QStringLiteral("Erro carregando cache local de ") + plural,
            .mudarOrdenacao = QStringLiteral("Erro ao mudar índice de ordenação de ") + plural,
            .recuperando = QStringLiteral("Erro recuperando cache local de ") + plural,
            .incluir = QStringLiteral("Erro ao Incluir ") + singular + QStringLiteral(" no repositório"),
            .excluirAntes =
                QStringLiteral("Excluir ") + plural + QStringLiteral(" antes de Recuperar ") + plural,
            .atualizarAntes =
                QStringLiteral("Atualizar ") + plural + QStringLiteral(" antes de Recuperar ") + plural,
            .salvando = QStringLiteral("Erro salvando ") + plural,
            .salvarAntes =
                QStringLiteral("Salvar ") + plural + QStringLiteral(" antes de Recuperar ") + plural,
        };
    }
};

// Which of the three files of a declaration a section lives in.
enum class ArquivoXML { Declaracao, GanhosCapital, VariacaoCambial };

namespace DetalheRepositorioXML {

inline pugi::xml_document& documento(IRepositorioZORBXML& r, ArquivoXML a) {
    switch (a) {
    case ArquivoXML::GanhosCapital:
        return r.documentoGanhosCapital();
    case ArquivoXML::VariacaoCambial:
        return r.documentoVariacaoCambial();
    case ArquivoXML::Declaracao:
        break;
    }
    return r.documentoDeclaracao();
}

inline void gravar(IRepositorioZORBXML& r, ArquivoXML a) {
    switch (a) {
    case ArquivoXML::GanhosCapital:
        r.gravarArquivoGanhosCapital();
        return;
    case ArquivoXML::VariacaoCambial:
        r.gravarArquivoVariacaoCambial();
        return;
    case ArquivoXML::Declaracao:
        break;
    }
    r.gravarArquivoDeclaracao();
}

// The element a section lies in: by default the root of its document.
using LocalizadorPai = std::function<pugi::xml_node(pugi::xml_document&, const char* ns)>;

inline pugi::xml_node paiPadrao(pugi::xml_document& d, const char*) { return d.document_element(); }

class ErroEstrutura : public std::exception {
public:
    const char* what() const noexcept override { return "sem elemento para a seção"; }
};

} // namespace DetalheRepositorioXML

// A list section: its row of the table of sections.
template <class T> struct ConfiguracaoListaXML {
    using Item = std::shared_ptr<T>;
    QString secao;                              // key in the cache-owner table
    const char* elementoSecao = nullptr;        // the section element
    const char* ancora = nullptr;               // sibling after which a missing section is created
    const DescritorXML<T>* descritor = nullptr; // the item element
    TextosRepositorioLista textos;
    // Blank items are not written by salvar and leave the lists.
    bool omitirVazios = false;
    // What makes an item blank; by default every field as a fresh entity has it.
    std::function<bool(const T&)> vazio;
    // The code of sort order 2; by default the entity's codigo().
    std::function<QString(const T&)> codigo;
    ArquivoXML arquivo = ArquivoXML::Declaracao;
    DetalheRepositorioXML::LocalizadorPai pai = DetalheRepositorioXML::paiPadrao;
    // A fresh item of the declaration to read an element into; by default the descriptor's new item
    // (novoItemDaFicha).
    std::function<Item(const IdDeclaracao&)> criarItem;
    // The items as read made into what the section always holds (the twelve months of a month
    // table); by default the items as read.
    std::function<std::vector<Item>(std::vector<Item>)> normalizar;
};

template <class D>
class RepositorioListaXML : public IRepositorioLista<D>,
                            public ISecaoXML,
                            public std::enable_shared_from_this<RepositorioListaXML<D>> {
public:
    using ColecaoT = typename IRepositorioLista<D>::ColecaoT;
    using T = typename IRepositorioLista<D>::T;
    using Item = std::shared_ptr<T>;

    using Configuracao = ConfiguracaoListaXML<T>;

    RepositorioListaXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio, Configuracao configuracao)
        : m_repositorio(repositorio), m_cfg(std::move(configuracao)), m_visao(std::make_shared<ColecaoT>()) {
        if (!m_cfg.criarItem) {
            m_cfg.criarItem = [](const IdDeclaracao& id) { return novoItemDaFicha<D>(id); };
        }
        if (!m_cfg.vazio) {
            const DescritorXML<T>* d = m_cfg.descritor;
            auto branco = std::shared_ptr<const T>(m_cfg.criarItem(IdDeclaracao()));
            m_cfg.vazio = [d, branco](const T& item) { return d->igual(item, *branco); };
        }
        if (!m_cfg.codigo) {
            m_cfg.codigo = [](const T& item) -> QString {
                return DetalheColecao::codigoDe(item);
            };
        }
    }

    ~RepositorioListaXML() override {
        try {
            if (const auto rep = m_repositorio.lock()) {
                gravarPendente(*rep);
            }
        } catch (...) {
            // nothing can be reported while closing
        }
    }

    RepositorioListaXML(const RepositorioListaXML&) = delete;
    RepositorioListaXML& operator=(const RepositorioListaXML&) = delete;

    // ---- IRepositorioLista ----

    std::shared_ptr<ColecaoT> recuperar(const IdDeclaracao& id, int ordem) override {
        comErroRepositorio(m_cfg.textos.recuperando, [&] {
            if (!repositorio(m_cfg.textos.recuperando)->detem(id, m_cfg.secao)) {
                carregar(id);
            }
            aplicarOrdem(ordem);
        });
        return m_visao;
    }

    bool podeAbrir(const IdDeclaracao& id) override {
        try {
            const auto rep = repositorio(m_cfg.textos.carregando);
            if (!rep->ehDeclaracaoAberta(id)) {
                rep->abrirArquivos(id);
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void incluir(const IdDeclaracao& id, Item item) override {
        comErroRepositorio(m_cfg.textos.incluir, [&] {
            if (!item) {
                return;
            }
            const auto rep = repositorio(m_cfg.textos.incluir);
            if (!rep->detem(id, m_cfg.secao)) {
                carregar(id);
            }
            lembrar(item, m_cfg.descritor->escrever(*item, elementoSecao(*rep), rep->espacoNomes()));
            m_arquivo.push_back(item);
            auto& visao = m_visao->itens();
            if (m_ordem == Ordenacao::Codigo) {
                const long long chave = chaveCodigo(*item);
                auto pos = std::find_if(visao.begin(), visao.end(),
                                        [&](const Item& i) { return chaveCodigo(*i) > chave; });
                visao.insert(pos, item);
            } else {
                visao.push_back(item);
            }
            m_alterado = true;
        });
    }

    void excluir(const IdDeclaracao& id, Item item) override {
        if (!repositorio(m_cfg.textos.excluirAntes)->detem(id, m_cfg.secao)) {
            throw erroRepositorio(m_cfg.textos.excluirAntes);
        }
        retirar(m_arquivo, item);
        retirar(m_visao->itens(), item);
        m_escritos.erase(item.get());
        m_alterado = true;
    }

    void atualizar(const IdDeclaracao& id) override {
        if (!repositorio(m_cfg.textos.atualizarAntes)->detem(id, m_cfg.secao)) {
            throw erroRepositorio(m_cfg.textos.atualizarAntes);
        }
        m_alterado = true;
    }

    void salvar(const IdDeclaracao& id) override { salvarEm(*repositorio(m_cfg.textos.salvarAntes), id); }

    void mudarOrdenacao(const IdDeclaracao& id, int ordem) override {
        comErroRepositorio(m_cfg.textos.mudarOrdenacao, [&] {
            if (!repositorio(m_cfg.textos.mudarOrdenacao)->detem(id, m_cfg.secao)) {
                carregar(id);
            }
            aplicarOrdem(ordem);
        });
    }

    // ---- ISecaoXML ----

    void gravarPendente(IRepositorioZORBXML& rep) override {
        if (!m_alterado) {
            return;
        }
        const auto aberta = rep.declaracaoAberta();
        if (aberta && rep.detem(*aberta, m_cfg.secao)) {
            salvarEm(rep, *aberta);
        }
    }

    // ---- for the ficha's own operations and for tests ----

    bool alterado() const { return m_alterado; }
    int ordemVigente() const { return m_ordem; }
    const std::vector<Item>& ordemArquivo() const { return m_arquivo; }
    const Configuracao& configuracao() const { return m_cfg; }

protected:
    std::shared_ptr<IRepositorioZORBXML> repositorio(const QString& textoFalha) const {
        auto rep = m_repositorio.lock();
        if (!rep) {
            throw erroRepositorio(textoFalha);
        }
        return rep;
    }

private:
    // Writes the file-order list as the new section element and writes the file.
    void salvarEm(IRepositorioZORBXML& repositorio, const IdDeclaracao& id) {
        IRepositorioZORBXML* const rep = &repositorio;
        if (!rep->detem(id, m_cfg.secao)) {
            throw erroRepositorio(m_cfg.textos.salvarAntes);
        }
        comErroRepositorio(m_cfg.textos.salvando, [&] {
            const char* ns = rep->espacoNomes();
            pugi::xml_node pai = elementoPai(*rep);
            const pugi::xml_node antigo = FerramentasXML::filho(pai, FerramentasXML::nomeLocal(m_cfg.elementoSecao));
            pugi::xml_node novo = FerramentasXML::criarNoLugar(pai, m_cfg.elementoSecao, ns, antigo,
                                                              m_cfg.ancora ? std::string_view(m_cfg.ancora)
                                                                           : std::string_view());
            std::unordered_set<const T*> brancos;
            // First the items that changed are written, in order, into the new section (this may
            // fail, and then the document is as it was); then the unchanged ones are moved in
            // between them, which cannot fail.
            std::vector<pugi::xml_node> elementos(m_arquivo.size());
            std::vector<bool> movidos(m_arquivo.size(), false);
            std::unordered_set<const void*> usados; // an item listed twice gets two elements
            try {
                for (std::size_t i = 0; i < m_arquivo.size(); ++i) {
                    const Item& item = m_arquivo[i];
                    if (m_cfg.omitirVazios && m_cfg.vazio(*item)) {
                        brancos.insert(item.get());
                    } else if (const pugi::xml_node escrito = inalterado(item);
                               escrito && usados.insert(escrito.internal_object()).second) {
                        elementos[i] = escrito;
                        movidos[i] = true;
                    } else {
                        elementos[i] = m_cfg.descritor->escrever(*item, novo, ns);
                    }
                }
            } catch (...) {
                pai.remove_child(novo);
                throw;
            }
            pugi::xml_node anterior;
            for (std::size_t i = 0; i < elementos.size(); ++i) {
                if (!elementos[i]) {
                    continue;
                }
                if (movidos[i]) {
                    elementos[i] = anterior ? novo.insert_move_after(elementos[i], anterior) : novo.prepend_move(elementos[i]);
                }
                anterior = elementos[i];
            }
            if (antigo) {
                pai.remove_child(antigo);
            }
            for (std::size_t i = 0; i < elementos.size(); ++i) {
                if (elementos[i] && !movidos[i]) {
                    lembrar(m_arquivo[i], elementos[i]);
                }
            }
            for (const T* branco : brancos) {
                m_escritos.erase(branco);
            }
            DetalheRepositorioXML::gravar(*rep, m_cfg.arquivo);
            if (!brancos.empty()) {
                const auto ehBranco = [&](const Item& i) { return brancos.contains(i.get()); };
                std::erase_if(m_arquivo, ehBranco);
                std::erase_if(m_visao->itens(), ehBranco);
            }
            m_alterado = false;
        });
    }

    // Loads the section of the declaration, opening its files when it is not the open one.
    void carregar(const IdDeclaracao& id) {
        const auto rep = repositorio(m_cfg.textos.carregando);
        try {
            if (!rep->ehDeclaracaoAberta(id)) {
                rep->abrirArquivos(id);
            }
            rep->definirDonoCache(id, m_cfg.secao);
            registrar(*rep);
            m_alterado = false;
            m_arquivo.clear();
            m_visao->limpar();
            m_escritos.clear();
            const pugi::xml_node secao = elementoSecao(*rep);
            const std::string_view item = FerramentasXML::nomeLocal(m_cfg.descritor->elemento());
            std::vector<Item> lidos;
            for (pugi::xml_node n = secao.first_child(); n; n = n.next_sibling()) {
                if (FerramentasXML::temNomeLocal(n, item)) {
                    Item novo = m_cfg.criarItem(id);
                    m_cfg.descritor->ler(*novo, n);
                    lidos.push_back(std::move(novo));
                }
            }
            if (m_cfg.normalizar) {
                lidos = m_cfg.normalizar(std::move(lidos));
            }
            m_arquivo = lidos;
            m_visao->itens() = std::move(lidos);
            if (m_ordem == Ordenacao::Codigo) {
                ordenarPorCodigo();
            }
        } catch (const std::exception& e) {
            m_arquivo.clear();
            m_visao->limpar();
            m_escritos.clear();
            m_alterado = false;
            try {
                rep->definirDonoCache(std::nullopt, m_cfg.secao);
            } catch (...) {
            }
            if (const auto* erro = dynamic_cast<const ERepositorioXMLError*>(&e)) {
                throw *erro;
            }
            throw erroRepositorio(m_cfg.textos.carregando);
        }
    }

    void registrar(IRepositorioZORBXML& rep) {
        if (!m_registrado) {
            auto eu = this->weak_from_this();
            if (!eu.expired()) {
                rep.registrarSecao(std::weak_ptr<ISecaoXML>(eu.lock()));
            }
            m_registrado = true;
        }
    }

    pugi::xml_node elementoPai(IRepositorioZORBXML& rep) const {
        pugi::xml_node pai = m_cfg.pai(DetalheRepositorioXML::documento(rep, m_cfg.arquivo), rep.espacoNomes());
        if (!pai) {
            throw DetalheRepositorioXML::ErroEstrutura();
        }
        return pai;
    }

    // The section element, created after its anchor when missing.
    pugi::xml_node elementoSecao(IRepositorioZORBXML& rep) const {
        return FerramentasXML::obterOuCriar(elementoPai(rep), m_cfg.elementoSecao, rep.espacoNomes(),
                                            m_cfg.ancora ? std::string_view(m_cfg.ancora) : std::string_view());
    }

    void aplicarOrdem(int ordem) {
        if (ordem == Ordenacao::Arquivo) {
            if (m_ordem != Ordenacao::Arquivo) {
                m_visao->itens() = m_arquivo;
                m_ordem = Ordenacao::Arquivo;
            }
        } else if (ordem == Ordenacao::Codigo) {
            ordenarPorCodigo();
            m_ordem = Ordenacao::Codigo;
        }
        // any other order keeps the one in force
    }

    long long chaveCodigo(const T& item) const {
        bool ok = false;
        const long long v = m_cfg.codigo(item).trimmed().toLongLong(&ok);
        return ok ? v : 0;
    }

    // The view sorted by code from the file order; equal codes keep their file order.
    void ordenarPorCodigo() {
        std::vector<std::pair<long long, Item>> chaves;
        chaves.reserve(m_arquivo.size());
        for (const Item& i : m_arquivo) {
            chaves.emplace_back(chaveCodigo(*i), i);
        }
        std::stable_sort(chaves.begin(), chaves.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto& visao = m_visao->itens();
        visao.clear();
        visao.reserve(chaves.size());
        for (auto& c : chaves) {
            visao.push_back(std::move(c.second));
        }
    }

    // The element this store last wrote for the item, when the item still holds what was written.
    pugi::xml_node inalterado(const Item& item) const {
        const auto p = m_escritos.find(item.get());
        if (p == m_escritos.end() || p->second.item.lock() != item || !p->second.copia ||
            !m_cfg.descritor->igual(*item, *p->second.copia)) {
            return pugi::xml_node();
        }
        return p->second.elemento;
    }

    void lembrar(const Item& item, const pugi::xml_node& elemento) {
        // An element that had to declare the namespace itself (made inside a section read with
        // another one) would keep that declaration in the new section: it is written again.
        if (std::string_view(elemento.first_attribute().name()) == "xmlns") {
            m_escritos.erase(item.get());
            return;
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            m_escritos[item.get()] = Escrito{elemento, item, std::make_shared<const T>(*item)};
        }
    }

    static void retirar(std::vector<Item>& lista, const Item& item) {
        const auto p = std::find(lista.begin(), lista.end(), item);
        if (p != lista.end()) {
            lista.erase(p);
        }
    }

    // What this store wrote into the open document, per item: the element and the item as it was.
    // Every element here lies in the section element; the table is emptied whenever the section is
    // loaded, the only way the store gets to a new document.
    struct Escrito {
        pugi::xml_node elemento;
        std::weak_ptr<T> item; // the very object, not another one that took its address
        std::shared_ptr<const T> copia;
    };

    std::weak_ptr<IRepositorioZORBXML> m_repositorio;
    Configuracao m_cfg;
    std::unordered_map<const T*, Escrito> m_escritos;
    std::shared_ptr<ColecaoT> m_visao;
    std::vector<Item> m_arquivo;
    int m_ordem = Ordenacao::Arquivo;
    bool m_alterado = false;
    bool m_registrado = false;
};
