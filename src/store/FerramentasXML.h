#pragma once
// Small helpers over pugixml for the declaration files.
//
// pugixml does no namespace processing: elements are matched by their local name (the part after
// any prefix), and an element this program creates is put in the store's namespace by declaring it
// as the default namespace wherever the one in scope differs (normally only the root carries it).

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <cstddef>
#include <string_view>

namespace FerramentasXML {

// The first line of every file the store writes.
inline constexpr std::string_view Cabecalho = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The part of a qualified name after its prefix.
std::string_view nomeLocal(const char* nome);
bool temNomeLocal(const pugi::xml_node& no, std::string_view local);

// The first child element with the local name; an empty handle when there is none.
pugi::xml_node filho(const pugi::xml_node& pai, std::string_view local);

// Declares ns as the default namespace on the element when the one in scope is another.
void garantirEspacoNomes(pugi::xml_node elemento, const char* ns);

// A new element in the namespace, appended to the parent, or inserted right after `depoisDe` when
// that is a child of the parent.
pugi::xml_node criarElemento(pugi::xml_node pai, const char* nome, const char* ns,
                             const pugi::xml_node& depoisDe = pugi::xml_node());
// The anchor of an element created as the first child of its parent.
inline constexpr const char* Inicio = "^";
// A new element in the namespace inserted right after the parent's first child with the anchor's
// local name, or appended at the end when there is no such child (or no anchor is given); with the
// anchor Inicio, inserted as the parent's first child.
pugi::xml_node criarDepoisDe(pugi::xml_node pai, const char* nome, const char* ns, std::string_view ancora);
// The new element of a section written anew: right after the section it replaces when there is one,
// else where criarDepoisDe puts it.
pugi::xml_node criarNoLugar(pugi::xml_node pai, const char* nome, const char* ns, const pugi::xml_node& antigo,
                            std::string_view ancora);
// The child with the local name; when missing, created as criarDepoisDe does.
pugi::xml_node obterOuCriar(pugi::xml_node pai, const char* nome, const char* ns, std::string_view ancora);

// A document holding only an empty root element that declares ns as the default namespace.
pugi::xml_node iniciarDocumento(pugi::xml_document& documento, const char* raiz, const char* ns);

// Attribute text as a QString (empty when missing).
QString texto(const pugi::xml_attribute& atributo);
inline QString texto(const pugi::xml_node& no, const char* atributo) { return texto(no.attribute(atributo)); }

// Line and column (both from 1) of a byte offset in UTF-8 text; the column counts characters.
struct Posicao {
    int linha = 1;
    int coluna = 1;
};
Posicao posicaoNoTexto(const QByteArray& dados, std::ptrdiff_t deslocamento);

// Result of reading a file into a document.
struct ResultadoCarga {
    enum class Situacao { Ok, NaoEncontrado, Ilegivel, Corrompido };
    Situacao situacao = Situacao::Ok;
    Posicao posicao; // where the text is not well-formed, when Corrompido
    bool ok() const { return situacao == Situacao::Ok; }
};
// Parses UTF-8 text into the document (cleared first).
ResultadoCarga analisar(pugi::xml_document& documento, const QByteArray& dados);
// Reads and parses the file; a document whose root is not `raiz` (local name) counts as Ilegivel.
ResultadoCarga carregar(pugi::xml_document& documento, const QString& caminho, std::string_view raiz);

// The document as the store writes it: the UTF-8 declaration line, then the elements indented.
// tamanhoPrevisto: room reserved at once (the size of the file being replaced, say).
QByteArray serializar(const pugi::xml_document& documento, qsizetype tamanhoPrevisto = 0);

} // namespace FerramentasXML
