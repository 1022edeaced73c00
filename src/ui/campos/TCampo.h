#pragma once
// A bound field of an entity of type E holding a value of type V: the getter and setter of the
// field, its check, and how the control shows and gives the value.

#include "model/ValidacaoCampo.h"
#include "ui/campos/TVinculo.h"
#include "util/Excecoes.h"

#include <QString>

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

template <class E, class V>
class TCampo : public TVinculo {
public:
    // The entity the field edits now (the record shown); nullptr when there is none.
    using Fonte = std::function<E*()>;
    using Leitor = std::function<V(const E&)>;
    using Escritor = std::function<void(E&, const V&)>;
    using Verificador = std::function<void(const V&)>;

    TCampo(QWidget* controle, Fonte fonte, Leitor ler, Escritor escrever)
        : TVinculo(controle), m_fonte(std::move(fonte)), m_ler(std::move(ler)), m_escrever(std::move(escrever)) {}

    // The check run before the setter: EErroZorb refuses the value, EAvisoZorb stores it with a warning.
    TCampo& validar(Verificador verificador) {
        m_validar = std::move(verificador);
        return *this;
    }
    // A blank text is stored without the check: leaving a field empty never holds the user there,
    // and the declaration check reports the value where the ficha needs one.
    TCampo& vazioSemVerificar()
        requires std::same_as<V, QString>
    {
        m_vazioSemVerificar = true;
        return *this;
    }
    // A refused value also clears what the entity held (the stored value becomes `vazio`).
    TCampo& limparSeRecusado(V vazio) {
        m_vazio = std::move(vazio);
        return *this;
    }

    void carregar() override {
        if (E* e = entidade()) {
            mostrar(m_ler(*e));
        } else {
            limpar();
        }
    }

    void gravar() override {
        E* e = entidade();
        if (e == nullptr) {
            return;
        }
        try {
            const V valor = valorDoControle();
            ValidacaoCampo::atribuirValidando(
                [&] {
                    if (m_validar && !dispensado(valor)) {
                        m_validar(valor);
                    }
                },
                [&] { m_escrever(*e, valor); });
        } catch (const EAvisoZorb&) {
            mostrar(m_ler(*e));
            throw;
        } catch (const EErroZorb&) {
            if (m_vazio) {
                m_escrever(*e, *m_vazio);
            }
            throw;
        }
        mostrar(m_ler(*e));
    }

    E* entidade() const { return m_fonte ? m_fonte() : nullptr; }
    // The value the control holds now, as it would be stored.
    V valor() const { return valorDoControle(); }

protected:
    // Writes straight into the entity, without the check.
    void escreverDireto(E& e, const V& valor) const { m_escrever(e, valor); }

    // The control's value; may raise EErroZorb when the text cannot be a value at all.
    virtual V valorDoControle() const = 0;
    virtual void mostrar(const V& valor) = 0;
    virtual void limpar() = 0;

private:
    bool dispensado(const V& valor) const {
        if constexpr (std::same_as<V, QString>) {
            return m_vazioSemVerificar && valor.trimmed().isEmpty();
        } else {
            return false;
        }
    }

    Fonte m_fonte;
    Leitor m_ler;
    Escritor m_escrever;
    Verificador m_validar;
    std::optional<V> m_vazio;
    bool m_vazioSemVerificar = false;
};
