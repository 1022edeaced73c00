/*
 * Gives pugixml helpers that match elements by local name, ignoring any prefix, and that create
 * elements at a chosen place, declaring the default namespace only where the nearest inherited
 * xmlns differs. carregar reads the file into a buffer from pugixml's allocator, which the
 * document parses in place and owns. When that fails, it reads the file again and parses a copy
 * with analisar, which maps the parser status and, for a syntax error, the line and column.
 * serializar writes Cabecalho, then the indented tree without pugixml's own declaration.
 */
#include "store/FerramentasXML.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace FerramentasXML {

std::string_view nomeLocal(const char* nome) {
    // The local part follows the first colon: "ns:Bem" gives "Bem", and a name with no colon is
    // returned whole.
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? std::string_view(doisPontos + 1) : std::string_view(nome);
}

bool temNomeLocal(const pugi::xml_node& no, std::string_view local) {
    return no.type() == pugi::node_element && nomeLocal(no.name()) == local;
}

pugi::xml_node filho(const pugi::xml_node& pai, std::string_view local) {
    // The first matching direct child wins; the namespace URI is not compared, and a null node
    // means there is no match.
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
        if (temNomeLocal(n, local)) {
            return n;
        }
    }
    return pugi::xml_node();
}

void garantirEspacoNomes(pugi::xml_node elemento, const char* ns) {
    // Climbs from the element through its ancestors and stops at the document node, and the
    // nearest xmlns decides. Example: with ns "a", a parent carrying xmlns "a" adds nothing, while
    // a parent carrying "b" makes the element declare "a" itself.
    for (pugi::xml_node n = elemento; n && n.type() == pugi::node_element; n = n.parent()) {
        if (const pugi::xml_attribute xmlns = n.attribute("xmlns")) {
            if (std::strcmp(xmlns.value(), ns) != 0) {
                elemento.append_attribute("xmlns").set_value(ns);
            }
            return;
        }
    }
    elemento.append_attribute("xmlns").set_value(ns);
}

pugi::xml_node criarElemento(pugi::xml_node pai, const char* nome, const char* ns, const pugi::xml_node& depoisDe) {
    // depoisDe counts only when it is a direct child of pai. Otherwise, including when it is null,
    // the element is appended as the last child.
    pugi::xml_node novo = depoisDe && depoisDe.parent() == pai ? pai.insert_child_after(nome, depoisDe)
                                                                : pai.append_child(nome);
    garantirEspacoNomes(novo, ns);
    return novo;
}

pugi::xml_node criarDepoisDe(pugi::xml_node pai, const char* nome, const char* ns, std::string_view ancora) {
    // Inicio makes the element the first child and an empty anchor appends it. Any other anchor
    // inserts it after the first child with that local name, or appends it when there is none.
    if (ancora == Inicio) {
        pugi::xml_node novo = pai.prepend_child(nome);
        garantirEspacoNomes(novo, ns);
        return novo;
    }
    return criarElemento(pai, nome, ns, ancora.empty() ? pugi::xml_node() : filho(pai, ancora));
}

pugi::xml_node criarNoLugar(pugi::xml_node pai, const char* nome, const char* ns, const pugi::xml_node& antigo,
                            std::string_view ancora) {
    // An existing node antigo fixes the place, right after it; only when there is none does the
    // anchor decide.
    return antigo ? criarElemento(pai, nome, ns, antigo) : criarDepoisDe(pai, nome, ns, ancora);
}

pugi::xml_node obterOuCriar(pugi::xml_node pai, const char* nome, const char* ns, std::string_view ancora) {
    // The lookup uses only the local part of nome, so an existing element is returned as it is,
    // whatever its prefix or namespace.
    if (pugi::xml_node existente = filho(pai, nomeLocal(nome))) {
        return existente;
    }
    return criarDepoisDe(pai, nome, ns, ancora);
}

pugi::xml_node iniciarDocumento(pugi::xml_document& documento, const char* raiz, const char* ns) {
    documento.reset();
    pugi::xml_node r = documento.append_child(raiz);
    r.append_attribute("xmlns").set_value(ns);
    return r;
}

QString texto(const pugi::xml_attribute& atributo) { return QString::fromUtf8(atributo.value()); }

Posicao posicaoNoTexto(const QByteArray& dados, std::ptrdiff_t deslocamento) {
    Posicao p;
    // The offset is clamped between 0 and the data size. Example: for "a", CR, LF, "b" and offset
    // 4, the CR LF pair counts as one line break, the column resets to 1, and "b" then adds one.
    const qsizetype fim = std::min<qsizetype>(std::max<std::ptrdiff_t>(deslocamento, 0), dados.size());
    for (qsizetype i = 0; i < fim; ++i) {
        const unsigned char c = static_cast<unsigned char>(dados[i]);
        if (c == '\n') {
            ++p.linha;
            p.coluna = 1;
        } else if (c == '\r') {
            // CR LF and a lone CR both end a line.
            if (i + 1 < fim && dados[i + 1] == '\n') {
                ++i;
            }
            ++p.linha;
            p.coluna = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++p.coluna; // continuation bytes of a UTF-8 character do not count
        }
    }
    return p;
}

ResultadoCarga analisar(pugi::xml_document& documento, const QByteArray& dados) {
    ResultadoCarga r;
    const pugi::xml_parse_result resultado =
        documento.load_buffer(dados.constData(), static_cast<std::size_t>(dados.size()), pugi::parse_default,
                              pugi::encoding_utf8);
    // Only a syntax error gets a position, taken from the parser's offset; a missing file or a
    // read or memory failure carries none.
    switch (resultado.status) {
    case pugi::status_ok:
        break;
    case pugi::status_file_not_found:
        r.situacao = ResultadoCarga::Situacao::NaoEncontrado;
        break;
    case pugi::status_io_error:
    case pugi::status_out_of_memory:
    case pugi::status_internal_error:
        r.situacao = ResultadoCarga::Situacao::Ilegivel;
        break;
    default:
        r.situacao = ResultadoCarga::Situacao::Corrompido;
        r.posicao = posicaoNoTexto(dados, resultado.offset);
        break;
    }
    if (!r.ok()) {
        // On failure the partial tree is dropped, so callers never see half a document.
        documento.reset();
    }
    return r;
}

namespace {

// The whole file into a buffer of pugixml's allocator, which the document then owns; null when the
// file is empty or could not be read whole at its size.
void* lerParaODocumento(QFile& arquivo, std::size_t& tamanho) {
    const qint64 esperado = arquivo.size();
    if (esperado <= 0) {
        return nullptr;
    }
    // Allocated with pugixml's function so that the document, once it owns the buffer, releases it
    // with the matching deallocation function.
    void* buffer = pugi::get_memory_allocation_function()(static_cast<std::size_t>(esperado));
    if (!buffer) {
        return nullptr;
    }
    qint64 lidos = 0;
    while (lidos < esperado) {
        const qint64 n = arquivo.read(static_cast<char*>(buffer) + lidos, esperado - lidos);
        if (n <= 0) {
            break;
        }
        lidos += n;
    }
    char sobra = 0;
    // The extra one-byte read must return 0, so a file that grew after its size was taken, or that
    // came up short, is rejected rather than parsed in part.
    if (lidos != esperado || arquivo.error() != QFileDevice::NoError || arquivo.read(&sobra, 1) != 0) {
        pugi::get_memory_deallocation_function()(buffer);
        return nullptr;
    }
    tamanho = static_cast<std::size_t>(esperado);
    return buffer;
}

// Reads the file anew and parses a copy of its bytes: the way that tells where a text is broken.
ResultadoCarga carregarCopia(pugi::xml_document& documento, const QString& caminho) {
    ResultadoCarga r;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        documento.reset();
        r.situacao = ResultadoCarga::Situacao::Ilegivel;
        return r;
    }
    const QByteArray dados = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) {
        documento.reset();
        r.situacao = ResultadoCarga::Situacao::Ilegivel;
        return r;
    }
    return analisar(documento, dados);
}

} // namespace

ResultadoCarga carregar(pugi::xml_document& documento, const QString& caminho, std::string_view raiz) {
    ResultadoCarga r;
    QFile arquivo(caminho);
    if (!arquivo.exists()) {
        documento.reset();
        r.situacao = ResultadoCarga::Situacao::NaoEncontrado;
        return r;
    }
    if (!arquivo.open(QIODevice::ReadOnly)) {
        documento.reset();
        r.situacao = ResultadoCarga::Situacao::Ilegivel;
        return r;
    }
    // The bytes go straight into a buffer the document takes over and parses in place: a large
    // declaration is neither copied nor held twice. Parsing in place changes the bytes, so a text
    // that is not well-formed is read again to tell where.
    std::size_t tamanho = 0;
    void* buffer = lerParaODocumento(arquivo, tamanho);
    arquivo.close();
    // When there is no buffer, as for an empty file, or the in-place parse fails, carregarCopia
    // reads and parses the file again, and its result replaces r.
    if (!buffer || !documento.load_buffer_inplace_own(buffer, tamanho, pugi::parse_default, pugi::encoding_utf8)) {
        r = carregarCopia(documento, caminho);
    }
    // A well-formed file whose root has another local name is reported as Ilegivel, and the
    // document is emptied.
    if (r.ok() && !temNomeLocal(documento.document_element(), raiz)) {
        documento.reset();
        r.situacao = ResultadoCarga::Situacao::Ilegivel;
    }
    return r;
}

namespace {
// Appends each chunk pugixml emits to the referenced QByteArray, which must outlive the writer.
class EscritorBytes : public pugi::xml_writer {
public:
    explicit EscritorBytes(QByteArray& destino) : m_destino(destino) {}
    void write(const void* dados, std::size_t tamanho) override {
        m_destino.append(static_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    }

private:
    QByteArray& m_destino;
};
} // namespace

QByteArray serializar(const pugi::xml_document& documento, qsizetype tamanhoPrevisto) {
    QByteArray saida;
    saida.reserve(std::max<qsizetype>(tamanhoPrevisto, 4096));
    // The header goes first, and format_no_declaration stops pugixml from adding its own
    // declaration, so only Cabecalho precedes the tree.
    saida.append(Cabecalho.data(), static_cast<qsizetype>(Cabecalho.size()));
    EscritorBytes escritor(saida);
    documento.save(escritor, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return saida;
}

} // namespace FerramentasXML
