#pragma once
// The XML store as its section stores see it: the open declaration, its three loaded documents,
// the namespace, the cache-owner table and the writers of the three files.

#include "base/IdDeclaracao.h"

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <optional>

class IRepositorioZORBXML;

// A section store with changes of its own held in memory, saved when the store is closed.
class ISecaoXML {
public:
    virtual ~ISecaoXML() = default;
    // Saves the section for the store's open declaration when it holds it and has unsaved changes.
    virtual void gravarPendente(IRepositorioZORBXML& repositorio) = 0;
};

class IRepositorioZORBXML {
public:
    virtual ~IRepositorioZORBXML() = default;

    // An open identity exists and has the same identifier.
    virtual bool ehDeclaracaoAberta(const IdDeclaracao& id) const = 0;
    // Makes the declaration the open one, writing the documents of the one open before.
    virtual void abrirArquivos(const IdDeclaracao& id) = 0;

    // The loaded documents. A handle into them is valid only until the next call that opens,
    // closes or reloads a declaration.
    virtual pugi::xml_document& documentoDeclaracao() = 0;
    virtual pugi::xml_document& documentoGanhosCapital() = 0;
    virtual pugi::xml_document& documentoVariacaoCambial() = 0;

    // The namespace every created element is put in (UTF-8).
    virtual const char* espacoNomes() const = 0;

    virtual std::optional<IdDeclaracao> declaracaoAberta() const = 0;

    // The cache-owner table: whose data each section store holds in memory.
    virtual std::optional<IdDeclaracao> donoCache(const QString& secao) const = 0;
    virtual void definirDonoCache(const std::optional<IdDeclaracao>& id, const QString& secao) = 0;

    // Write one loaded document to its file; nothing when no declaration is open.
    virtual void gravarArquivoDeclaracao() = 0;
    virtual void gravarArquivoGanhosCapital() = 0;
    virtual void gravarArquivoVariacaoCambial() = 0;

    // A section store with changes of its own; saved before the store closes for good.
    virtual void registrarSecao(std::weak_ptr<ISecaoXML> secao) = 0;

    // True when the declaration is the open one and the section's cache holds it.
    bool detem(const IdDeclaracao& id, const QString& secao) const {
        if (!ehDeclaracaoAberta(id)) {
            return false;
        }
        const std::optional<IdDeclaracao> dono = donoCache(secao);
        return dono && dono->identificador() == id.identificador();
    }
};
