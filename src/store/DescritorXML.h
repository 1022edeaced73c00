#pragma once
// The field-descriptor table of one entity: its element name and, in writing order, each attribute
// (name, value format, getter, setter) and each child element (written and read by the child's own
// descriptor). One table drives both the writing and the reading of the entity.
//
// Reading fills the fields one by one: an unreadable value, or a setter that refuses it, leaves that
// field as a fresh entity has it and the reading goes on with the next one. A missing attribute
// reads as an empty text. Getters and setters are anything std::invoke can call: member function
// pointers or lambdas.

#include "store/FerramentasXML.h"
#include "store/FormatoXML.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class DescritorXML {
public:
    // Value formats (see FormatoXML).
    enum class Formato { Texto, Inteiro, Numero, Data, Booleano, Resposta };

    explicit DescritorXML(const char* elemento) : m_elemento(elemento) {}

    const char* elemento() const { return m_elemento; }

    // ---- building the table ----

    template <class G, class S>
    DescritorXML& texto(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Texto,
                        [getter](const T& e, pugi::xml_attribute a) {
                            const QString v = std::invoke(getter, e);
                            a.set_value(v.toUtf8().constData());
                        },
                        [setter](T& e, const pugi::xml_attribute& a) {
                            std::invoke(setter, e, QString::fromUtf8(a.value()));
                        },
                        [getter](const T& e, const T& b) { return QString(std::invoke(getter, e)) == QString(std::invoke(getter, b)); });
    }

    // I: a value that is not an integer leaves the field as it is.
    template <class G, class S>
    DescritorXML& inteiro(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Inteiro,
                        [getter](const T& e, pugi::xml_attribute a) {
                            a.set_value(FormatoXML::escreverInteiro(static_cast<long long>(std::invoke(getter, e))).c_str());
                        },
                        [setter](T& e, const pugi::xml_attribute& a) {
                            if (const auto v = FormatoXML::lerInteiro(a.value())) {
                                std::invoke(setter, e, *v);
                            }
                        },
                        [getter](const T& e, const T& b) { return std::invoke(getter, e) == std::invoke(getter, b); });
    }

    // N: an unreadable value sets the field to 0.
    template <class G, class S>
    DescritorXML& numero(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Numero,
                        [getter](const T& e, pugi::xml_attribute a) {
                            a.set_value(FormatoXML::escreverNumero(static_cast<double>(std::invoke(getter, e))).c_str());
                        },
                        [setter](T& e, const pugi::xml_attribute& a) {
                            std::invoke(setter, e, FormatoXML::lerNumero(a.value()).value_or(0.0));
                        },
                        [getter](const T& e, const T& b) {
                            return static_cast<double>(std::invoke(getter, e)) == static_cast<double>(std::invoke(getter, b));
                        });
    }

    // D over a date value: an unreadable value sets the empty date (DataNula).
    template <class G, class S>
    DescritorXML& data(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Data,
                        [getter](const T& e, pugi::xml_attribute a) {
                            a.set_value(FormatoXML::escreverData(std::invoke(getter, e)).c_str());
                        },
                        [setter](T& e, const pugi::xml_attribute& a) {
                            std::invoke(setter, e, FormatoXML::lerData(a.value()).value_or(DataNula()));
                        },
                        [getter](const T& e, const T& b) {
                            return FormatoXML::escreverData(std::invoke(getter, e)) == FormatoXML::escreverData(std::invoke(getter, b));
                        });
    }

    // The attribute added last is left out of the element when its text is empty (a date not set,
    // in the files that write a date only when there is one).
    DescritorXML& omitidoSeVazio() {
        m_atributos.back().omitirVazio = true;
        return *this;
    }

    // D over a date kept as "dd/mm/yyyy" text: an unreadable value sets the empty text.
    template <class G, class S>
    DescritorXML& dataTexto(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Data,
                        [getter](const T& e, pugi::xml_attribute a) {
                            const QString v = std::invoke(getter, e);
                            const QByteArray u = v.toUtf8();
                            a.set_value(FormatoXML::lerData(u.constData()) ? u.constData() : "");
                        },
                        [setter](T& e, const pugi::xml_attribute& a) {
                            const auto d = FormatoXML::lerData(a.value());
                            std::invoke(setter, e, d ? QString::fromLatin1(FormatoXML::escreverData(*d)) : QString());
                        },
                        [getter](const T& e, const T& b) { return QString(std::invoke(getter, e)) == QString(std::invoke(getter, b)); });
    }

    template <class G, class S>
    DescritorXML& booleano(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Booleano,
                        [getter](const T& e, pugi::xml_attribute a) {
                            a.set_value(FormatoXML::escreverBooleano(static_cast<bool>(std::invoke(getter, e))));
                        },
                        [setter](T& e, const pugi::xml_attribute& a) { std::invoke(setter, e, FormatoXML::lerBooleano(a.value())); },
                        [getter](const T& e, const T& b) {
                            return static_cast<bool>(std::invoke(getter, e)) == static_cast<bool>(std::invoke(getter, b));
                        });
    }

    template <class G, class S>
    DescritorXML& resposta(const char* nome, G getter, S setter) {
        return atributo(nome, Formato::Resposta,
                        [getter](const T& e, pugi::xml_attribute a) {
                            a.set_value(FormatoXML::escreverResposta(std::invoke(getter, e)).c_str());
                        },
                        [setter](T& e, const pugi::xml_attribute& a) { std::invoke(setter, e, FormatoXML::lerResposta(a.value())); },
                        [getter](const T& e, const T& b) { return std::invoke(getter, e) == std::invoke(getter, b); });
    }

    // A child entity held inside the parent: `acesso` gives it, const or not. The child element is
    // written by its descriptor; when reading, a missing child element leaves the child as it is.
    template <class C, class A>
    DescritorXML& filho(const DescritorXML<C>& descritor, A acesso) {
        Filho f;
        f.escrever = [&descritor, acesso](const T& e, pugi::xml_node pai, const char* ns) {
            const C& c = std::invoke(acesso, e);
            descritor.escrever(c, pai, ns);
        };
        f.ler = [&descritor, acesso](T& e, const pugi::xml_node& pai) {
            if (const pugi::xml_node el = FerramentasXML::filho(pai, descritor.elemento())) {
                C& c = std::invoke(acesso, e);
                descritor.ler(c, el);
            }
        };
        f.igual = [&descritor, acesso](const T& e, const T& b) {
            return descritor.igual(std::invoke(acesso, e), std::invoke(acesso, b));
        };
        f.textos = [&descritor, acesso](const T& e) { return descritor.textos(std::invoke(acesso, e)); };
        m_filhos.push_back(std::move(f));
        return *this;
    }

    // A child entity the parent holds by value and replaces through a setter (a code-table row and
    // the like). The child element is named `nome`; when reading, a missing child element leaves
    // the field as it is.
    template <class C, class G, class S>
    DescritorXML& filhoValor(const char* nome, const DescritorXML<C>& descritor, G getter, S setter) {
        Filho f;
        f.escrever = [nome, &descritor, getter](const T& e, pugi::xml_node pai, const char* ns) {
            const C c = std::invoke(getter, e);
            descritor.escreverComo(nome, c, pai, ns);
        };
        f.ler = [nome, &descritor, setter](T& e, const pugi::xml_node& pai) {
            if (const pugi::xml_node el = FerramentasXML::filho(pai, nome)) {
                std::invoke(setter, e, descritor.lerValor(el));
            }
        };
        f.igual = [&descritor, getter](const T& e, const T& b) {
            return descritor.igual(std::invoke(getter, e), std::invoke(getter, b));
        };
        m_filhos.push_back(std::move(f));
        return *this;
    }

    // A list of child entities the parent holds by value (a std::vector): each written as an element
    // named `item` by the child's descriptor, inside a container element `conteiner` or, when that
    // is null, right inside the parent. Reading takes every `item` element in document order; a
    // missing container leaves the list as it is.
    template <class C, class G, class S>
    DescritorXML& lista(const char* conteiner, const char* item, const DescritorXML<C>& descritor, G getter,
                        S setter) {
        Filho f;
        f.escrever = [conteiner, item, &descritor, getter](const T& e, pugi::xml_node pai, const char* ns) {
            pugi::xml_node destino = conteiner ? FerramentasXML::criarElemento(pai, conteiner, ns) : pai;
            for (const C& c : std::invoke(getter, e)) {
                descritor.escreverComo(item, c, destino, ns);
            }
        };
        f.ler = [conteiner, item, &descritor, setter](T& e, const pugi::xml_node& pai) {
            const pugi::xml_node origem = conteiner ? FerramentasXML::filho(pai, conteiner) : pai;
            if (!origem) {
                return;
            }
            std::vector<C> itens;
            const std::string_view nome = FerramentasXML::nomeLocal(item);
            for (pugi::xml_node n = origem.first_child(); n; n = n.next_sibling()) {
                if (FerramentasXML::temNomeLocal(n, nome)) {
                    itens.push_back(descritor.lerValor(n));
                }
            }
            std::invoke(setter, e, std::move(itens));
        };
        f.igual = [&descritor, getter](const T& a, const T& b) {
            const auto& la = std::invoke(getter, a);
            const auto& lb = std::invoke(getter, b);
            if (la.size() != lb.size()) {
                return false;
            }
            for (std::size_t i = 0; i < la.size(); ++i) {
                if (!descritor.igual(la[i], lb[i])) {
                    return false;
                }
            }
            return true;
        };
        m_filhos.push_back(std::move(f));
        return *this;
    }

    // The same over a data member of a plain record (or of a base of it): `numero("Custo", &Bem::custo)`.
    template <class M, class B>
    requires std::is_base_of_v<B, T> DescritorXML& texto(const char* nome, M B::*campo) {
        return texto(nome, lerCampo(campo), gravarCampo(campo));
    }
    template <class M, class B>
    requires std::is_base_of_v<B, T> DescritorXML& inteiro(const char* nome, M B::*campo) {
        return inteiro(nome, lerCampo(campo), gravarCampo(campo));
    }
    template <class M, class B>
    requires std::is_base_of_v<B, T> DescritorXML& numero(const char* nome, M B::*campo) {
        return numero(nome, lerCampo(campo), gravarCampo(campo));
    }
    template <class M, class B>
    requires std::is_base_of_v<B, T> DescritorXML& data(const char* nome, M B::*campo) {
        return data(nome, lerCampo(campo), gravarCampo(campo));
    }
    template <class M, class B>
    requires std::is_base_of_v<B, T> DescritorXML& booleano(const char* nome, M B::*campo) {
        return booleano(nome, lerCampo(campo), gravarCampo(campo));
    }
    template <class C, class B>
    requires std::is_base_of_v<B, T> DescritorXML& lista(const char* conteiner, const char* item,
                                                         const DescritorXML<C>& descritor, std::vector<C> B::*campo) {
        return lista(conteiner, item, descritor, [campo](const T& e) -> const std::vector<C>& { return e.*campo; },
                     gravarCampo(campo));
    }

    // Reads the named attribute before the others (a field that decides how the others are kept).
    DescritorXML& lerPrimeiro(const char* nome) {
        for (std::size_t i = 0; i < m_leitura.size(); ++i) {
            if (std::string_view(m_atributos[m_leitura[i]].nome) == nome) {
                const std::size_t indice = m_leitura[i];
                m_leitura.erase(m_leitura.begin() + static_cast<std::ptrdiff_t>(i));
                m_leitura.insert(m_leitura.begin(), indice);
                break;
            }
        }
        return *this;
    }

    // For an entity built from its element at once (immutable ones): how to build it.
    DescritorXML& construtor(std::function<T(const pugi::xml_node&)> construir) {
        m_construir = std::move(construir);
        return *this;
    }

    // ---- using the table ----

    // Writes the entity as a new element appended to the parent (or right after `depoisDe`).
    pugi::xml_node escrever(const T& entidade, pugi::xml_node pai, const char* ns,
                            const pugi::xml_node& depoisDe = pugi::xml_node()) const {
        return escreverComo(m_elemento, entidade, pai, ns, depoisDe);
    }

    pugi::xml_node escreverComo(const char* nome, const T& entidade, pugi::xml_node pai, const char* ns,
                                const pugi::xml_node& depoisDe = pugi::xml_node()) const {
        pugi::xml_node el = FerramentasXML::criarElemento(pai, nome, ns, depoisDe);
        escreverConteudo(entidade, el, ns);
        return el;
    }

    // The attributes in table order, then the children.
    void escreverConteudo(const T& entidade, pugi::xml_node elemento, const char* ns) const {
        for (const Atributo& a : m_atributos) {
            pugi::xml_attribute at = elemento.append_attribute(a.nome);
            a.escrever(entidade, at);
            if (a.omitirVazio && *at.value() == '\0') {
                elemento.remove_attribute(at);
            }
        }
        for (const Filho& f : m_filhos) {
            f.escrever(entidade, elemento, ns);
        }
    }

    // Fills the entity's fields from the element, one by one.
    void ler(T& entidade, const pugi::xml_node& elemento) const {
        // The attributes are found from where the last one was: in a file written here they come in
        // table order, and each is then found at once instead of by a walk from the first.
        pugi::xml_attribute dica = elemento.first_attribute();
        for (const std::size_t i : m_leitura) {
            const Atributo& a = m_atributos[i];
            try {
                // a missing attribute is an empty handle, whose value is the empty text
                a.ler(entidade, elemento.attribute(a.nome, dica));
            } catch (const Excecao&) {
                // a value the entity refuses leaves the field as it was
            }
        }
        for (const Filho& f : m_filhos) {
            try {
                f.ler(entidade, elemento);
            } catch (const Excecao&) {
            }
        }
    }

    // A fresh entity read from the element.
    T lerValor(const pugi::xml_node& elemento) const {
        if (m_construir) {
            return m_construir(elemento);
        }
        T entidade{};
        ler(entidade, elemento);
        return entidade;
    }

    // True when every field of a equals that of b, children included.
    bool igual(const T& a, const T& b) const {
        for (const Atributo& at : m_atributos) {
            if (!at.igual(a, b)) {
                return false;
            }
        }
        for (const Filho& f : m_filhos) {
            if (!f.igual(a, b)) {
                return false;
            }
        }
        return true;
    }

    // The entity's attributes in writing order as text, for people and scripts: amounts with two
    // decimals and a decimal comma ("1234,56"), integers in decimal, dates "dd/mm/yyyy" (empty when
    // not set), booleans "true"/"false", answers "S", "N" or a blank, texts as they are. Then the
    // attributes of each child entity held inside (filho), in the order of the children; lists of
    // children and code-table rows are not part of the line.
    QStringList textos(const T& entidade) const {
        pugi::xml_document rascunho;
        pugi::xml_node el = rascunho.append_child("e");
        QStringList saida;
        for (const Atributo& a : m_atributos) {
            pugi::xml_attribute at = el.append_attribute(a.nome);
            a.escrever(entidade, at);
            if (a.formato == Formato::Numero) {
                saida.append(TClasseStr::textoFixo(FormatoXML::lerNumero(at.value()).value_or(0.0), 15, 2));
            } else {
                saida.append(QString::fromUtf8(at.value()));
            }
        }
        for (const Filho& f : m_filhos) {
            if (f.textos) {
                saida.append(f.textos(entidade));
            }
        }
        return saida;
    }

    struct InfoAtributo {
        const char* nome;
        Formato formato;
    };
    std::vector<InfoAtributo> atributos() const {
        std::vector<InfoAtributo> r;
        for (const Atributo& a : m_atributos) {
            r.push_back({a.nome, a.formato});
        }
        return r;
    }

private:
    template <class M, class B> static auto lerCampo(M B::*campo) {
        return [campo](const T& e) -> const M& { return e.*campo; };
    }
    template <class M, class B> static auto gravarCampo(M B::*campo) {
        return [campo](T& e, auto valor) { e.*campo = static_cast<M>(std::move(valor)); };
    }

    struct Atributo {
        const char* nome;
        Formato formato;
        std::function<void(const T&, pugi::xml_attribute)> escrever;
        std::function<void(T&, const pugi::xml_attribute&)> ler;
        std::function<bool(const T&, const T&)> igual;
        bool omitirVazio = false; // not written at all when its text is empty
    };
    struct Filho {
        std::function<void(const T&, pugi::xml_node, const char*)> escrever;
        std::function<void(T&, const pugi::xml_node&)> ler;
        std::function<bool(const T&, const T&)> igual;
        // The child's own line (textos), for a child entity held inside; none for the others.
        std::function<QStringList(const T&)> textos;
    };

    template <class E, class L, class I>
    DescritorXML& atributo(const char* nome, Formato formato, E escrever, L ler, I igual) {
        m_atributos.push_back(Atributo{nome, formato, std::move(escrever), std::move(ler), std::move(igual)});
        m_leitura.push_back(m_atributos.size() - 1);
        return *this;
    }

    const char* m_elemento;
    std::vector<Atributo> m_atributos;
    std::vector<std::size_t> m_leitura; // reading order of the attributes
    std::vector<Filho> m_filhos;
    std::function<T(const pugi::xml_node&)> m_construir;
};
