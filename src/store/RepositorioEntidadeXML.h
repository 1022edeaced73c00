#pragma once
// The section store of every single-record ficha: one entity read from its section element of the
// open declaration and written back over it. A failed load leaves a new blank entity in place.

#include "model/IRepositorioEntidade.h"
#include "store/DescritorXML.h"
#include "store/ErroRepositorioXML.h"
#include "store/FerramentasXML.h"
#include "store/IRepositorioZORBXML.h"
#include "store/RepositorioListaXML.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

// Texts after "Repositório XML - ".
struct TextosRepositorioEntidade {
    QString recuperando; // "Erro recuperando cache local de ..."
    QString salvando;    // "Erro salvando ..."
    QString salvarAntes; // "Salvar ... antes de Recuperar ..." (the salvando text when the ficha has none)

    static TextosRepositorioEntidade de(const QString& nome) {
        return TextosRepositorioEntidade{
            .recuperando = QStringLiteral("Erro recuperando cache local de ") + nome,
            .salvando = QStringLiteral("Erro salvando ") + nome,
            .salvarAntes = QStringLiteral("Salvar ") + nome + QStringLiteral(" antes de Recuperar ") + nome,
        };
    }
};

// A single-record section: its row of the table of sections.
template <class T> struct ConfiguracaoEntidadeXML {
    QString secao;                              // key in the cache-owner table
    const char* ancora = nullptr;               // sibling after which a missing section is created
    const DescritorXML<T>* descritor = nullptr; // its element is the section element
    TextosRepositorioEntidade textos;
    ArquivoXML arquivo = ArquivoXML::Declaracao;
    DetalheRepositorioXML::LocalizadorPai pai = DetalheRepositorioXML::paiPadrao;
    std::function<std::shared_ptr<T>()> criar;
    // The entity as read made into what the section always holds (a rural result takes the section it
    // lies in); by default the entity as read.
    std::function<void(T&)> normalizar;
};

// D: the ficha's descriptor. Interface: IRepositorioEntidade<D> or a ficha's interface derived from it.
template <class D, class Interface = IRepositorioEntidade<D>>
class RepositorioEntidadeXML : public Interface {
public:
    using T = typename D::Item;

    using Configuracao = ConfiguracaoEntidadeXML<T>;

    RepositorioEntidadeXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio, Configuracao configuracao)
        : m_repositorio(repositorio), m_cfg(std::move(configuracao)) {
        if (!m_cfg.criar) {
            m_cfg.criar = [] { return std::make_shared<T>(); };
        }
        m_entidade = m_cfg.criar();
    }

    std::shared_ptr<T> recuperar(const IdDeclaracao& id) override {
        const auto rep = repositorio(m_cfg.textos.recuperando);
        if (!rep->detem(id, m_cfg.secao)) {
            carregar(*rep, id);
        }
        return m_entidade;
    }

    void salvar(const IdDeclaracao& id) override {
        const auto rep = repositorio(m_cfg.textos.salvarAntes);
        if (!rep->detem(id, m_cfg.secao)) {
            throw erroRepositorio(m_cfg.textos.salvarAntes);
        }
        comErroRepositorio(m_cfg.textos.salvando, [&] {
            const char* ns = rep->espacoNomes();
            pugi::xml_node pai = elementoPai(*rep);
            const pugi::xml_node antigo = FerramentasXML::filho(pai, FerramentasXML::nomeLocal(elemento()));
            pugi::xml_node novo = FerramentasXML::criarNoLugar(pai, elemento(), ns, antigo,
                                                              m_cfg.ancora ? std::string_view(m_cfg.ancora)
                                                                           : std::string_view());
            try {
                m_cfg.descritor->escreverConteudo(*m_entidade, novo, ns);
            } catch (...) {
                pai.remove_child(novo);
                throw;
            }
            if (antigo) {
                pai.remove_child(antigo);
            }
            DetalheRepositorioXML::gravar(*rep, m_cfg.arquivo);
        });
    }

    // The entity held now, loaded or not.
    const std::shared_ptr<T>& entidade() const { return m_entidade; }

protected:
    const Configuracao& configuracao() const { return m_cfg; }
    const char* elemento() const { return m_cfg.descritor->elemento(); }

    std::shared_ptr<IRepositorioZORBXML> repositorio(const QString& textoFalha) const {
        auto rep = m_repositorio.lock();
        if (!rep) {
            throw erroRepositorio(textoFalha);
        }
        return rep;
    }

    pugi::xml_node elementoPai(IRepositorioZORBXML& rep) const {
        pugi::xml_node pai = m_cfg.pai(DetalheRepositorioXML::documento(rep, m_cfg.arquivo), rep.espacoNomes());
        if (!pai) {
            throw DetalheRepositorioXML::ErroEstrutura();
        }
        return pai;
    }

private:
    // A missing section reads as a blank entity; salvar creates it after its anchor.
    void carregar(IRepositorioZORBXML& rep, const IdDeclaracao& id) {
        try {
            if (!rep.ehDeclaracaoAberta(id)) {
                rep.abrirArquivos(id);
            }
            rep.definirDonoCache(id, m_cfg.secao);
            const pugi::xml_node el = FerramentasXML::filho(elementoPai(rep), FerramentasXML::nomeLocal(elemento()));
            std::shared_ptr<T> nova = m_cfg.criar();
            if (el) {
                m_cfg.descritor->ler(*nova, el);
            }
            if (m_cfg.normalizar) {
                m_cfg.normalizar(*nova);
            }
            m_entidade = std::move(nova);
        } catch (const std::exception& e) {
            m_entidade = m_cfg.criar();
            try {
                rep.definirDonoCache(std::nullopt, m_cfg.secao);
            } catch (...) {
            }
            if (const auto* erro = dynamic_cast<const ERepositorioXMLError*>(&e)) {
                throw *erro;
            }
            throw erroRepositorio(m_cfg.textos.recuperando);
        }
    }

    std::weak_ptr<IRepositorioZORBXML> m_repositorio;
    Configuracao m_cfg;
    std::shared_ptr<T> m_entidade;
};
