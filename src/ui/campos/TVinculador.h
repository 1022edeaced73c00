#pragma once
// How a form declares its fields: one line per field, binding a control to the getter and setter of
// the entity the form edits now. For example
//
//     TVinculador<Bem> bem(m_campos, [this] { return m_atual.get(); });
//     bem.codigo(cbCodigo, lbDescricao, &Bem::codigo, &Bem::setCodigo).validar(&Bem::validarCodigoBem);
//     bem.memo(mmDiscriminacao, 512, &Bem::discriminacao, &Bem::setDiscriminacao);
//     bem.moeda(edAnterior, &Bem::valorAnoAnterior, &Bem::setValorAnoAnterior);

#include "tables/ElementoTabela.h"
#include "ui/campos/TCampoCPF.h"
#include "ui/campos/TCampoCodigo.h"
#include "ui/campos/TCampoData.h"
#include "ui/campos/TCampoEscolha.h"
#include "ui/campos/TCampoInteiro.h"
#include "ui/campos/TCampoMoeda.h"
#include "ui/campos/TCampoTexto.h"
#include "ui/campos/TGrupoCampos.h"
#include "util/Tipos.h"

#include <QDate>

#include <functional>
#include <memory>

template <class E>
class TVinculador {
public:
    using Fonte = std::function<E*()>;

    TVinculador(TGrupoCampos& grupo, Fonte fonte) : m_grupo(grupo), m_fonte(std::move(fonte)) {}

    template <class G, class S>
    TCampoTexto<E>& texto(QLineEdit* edicao, G ler, S escrever) {
        return incluir(std::make_unique<TCampoTexto<E>>(edicao, m_fonte, leitor<QString>(ler),
                                                        escritor<QString>(escrever)));
    }

    template <class G, class S>
    TCampoMemo<E>& memo(QPlainTextEdit* memo, int maximo, G ler, S escrever) {
        return incluir(std::make_unique<TCampoMemo<E>>(memo, maximo, m_fonte, leitor<QString>(ler),
                                                       escritor<QString>(escrever)));
    }

    // Money that can never be negative (list fichas and most others).
    template <class G, class S>
    TCampoMoeda<E>& moeda(QLineEdit* edicao, G ler, S escrever) {
        return incluir(std::make_unique<TCampoMoeda<E>>(edicao, false, m_fonte, leitor<Moeda>(ler),
                                                        escritor<Moeda>(escrever)));
    }

    // Money that may be negative (a balance, an adjustment).
    template <class G, class S>
    TCampoMoeda<E>& moedaComSinal(QLineEdit* edicao, G ler, S escrever) {
        return incluir(std::make_unique<TCampoMoeda<E>>(edicao, true, m_fonte, leitor<Moeda>(ler),
                                                        escritor<Moeda>(escrever)));
    }

    // A count of at most `digitos` digits.
    template <class G, class S>
    TCampoInteiro<E>& inteiro(QLineEdit* edicao, int digitos, G ler, S escrever) {
        return incluir(std::make_unique<TCampoInteiro<E>>(edicao, digitos, m_fonte, leitor<int>(ler),
                                                          escritor<int>(escrever)));
    }

    // A date held as QDate; the check receives the typed text, never an empty one.
    template <class G, class S, class C>
    TCampoData<E>& data(QLineEdit* edicao, G ler, S escrever, C verificar) {
        auto& campo = incluir(std::make_unique<TCampoData<E>>(
            edicao, m_fonte,
            [ler = leitor<QDate>(ler)](const E& e) { return CampoData::texto(ler(e)); },
            [escrever = escritor<QDate>(escrever)](E& e, const QString& t) { escrever(e, CampoData::data(t)); }));
        campo.validar([verificar = std::function<void(const QString&)>(verificar)](const QString& t) {
            if (!t.isEmpty()) {
                verificar(t);
            }
        });
        return campo;
    }

    template <class G, class S>
    TCampoCPF<E>& cpf(QLineEdit* edicao, G ler, S escrever, int digitos = 11) {
        return incluir(std::make_unique<TCampoCPF<E>>(edicao, digitos, m_fonte, leitor<QString>(ler),
                                                      escritor<QString>(escrever)));
    }

    // A code kept as its text.
    template <class G, class S>
    TCampoCodigo<E>& codigo(TCaixaCodigo* caixa, TBevelLabel* rotulo, G ler, S escrever) {
        return incluir(std::make_unique<TCampoCodigo<E>>(caixa, rotulo, m_fonte, leitor<QString>(ler),
                                                         escritor<QString>(escrever)));
    }
    // A country of the "Paises" table kept as its number (0 for none) and shown with three digits; a
    // text that is not a number is refused with `naoNumero` and clears the country.
    template <class G, class S>
    TCampoCodigo<E>& pais(TCaixaCodigo* caixa, TBevelLabel* rotulo, const QString& naoNumero, G ler, S escrever) {
        return codigo(
                   caixa, rotulo,
                   [ler = leitor<int>(ler)](const E& e) {
                       const int numero = ler(e);
                       return numero == 0 ? QString() : TabelaCodigos::codigoPais(numero);
                   },
                   [escrever = escritor<int>(escrever)](E& e, const QString& pais) { escrever(e, pais.toInt()); })
            .numerico(3, naoNumero);
    }
    // A code kept as the table row (code and description).
    template <class G, class S>
    TCampoCodigo<E>& elemento(TCaixaCodigo* caixa, TBevelLabel* rotulo, G ler, S escrever) {
        auto descricao = std::make_shared<std::function<QString(const QString&)>>();
        auto& campo = incluir(std::make_unique<TCampoCodigo<E>>(
            caixa, rotulo, m_fonte, leitorElemento(ler), escritorElemento(escrever, descricao)));
        *descricao = [&campo](const QString& c) { return campo.descricao(c); };
        return campo;
    }
    template <class G, class S>
    TCampoCodigo<E>& elemento(QLineEdit* edicao, const TabelaCodigos* tabela, TBevelLabel* rotulo, G ler,
                              S escrever) {
        auto descricao = std::make_shared<std::function<QString(const QString&)>>();
        auto& campo = incluir(std::make_unique<TCampoCodigo<E>>(
            edicao, tabela, rotulo, m_fonte, leitorElemento(ler), escritorElemento(escrever, descricao)));
        *descricao = [&campo](const QString& c) { return campo.descricao(c); };
        return campo;
    }

    // Radio buttons standing for integer values.
    template <class G, class S>
    TCampoEscolha<E>& escolha(QWidget* container, const QList<QPair<QRadioButton*, int>>& opcoes, G ler,
                              S escrever) {
        return incluir(
            std::make_unique<TCampoEscolha<E>>(container, opcoes, m_fonte, leitor<int>(ler), escritor<int>(escrever)));
    }
    // A "Sim"/"Não" question; no button checked is the unanswered state.
    template <class G, class S>
    TCampoEscolha<E>& simNao(QWidget* container, QRadioButton* sim, QRadioButton* nao, G ler, S escrever) {
        return incluir(std::make_unique<TCampoEscolha<E>>(
            container, QList<QPair<QRadioButton*, int>>{{sim, 1}, {nao, 0}}, m_fonte,
            [ler = std::function<RespostaSN(const E&)>(ler)](const E& e) {
                const RespostaSN r = ler(e);
                return r == RespostaSN::Sim ? 1 : r == RespostaSN::Nao ? 0 : TCampoEscolha<E>::SemResposta;
            },
            [escrever = std::function<void(E&, RespostaSN)>(escrever)](E& e, const int& v) {
                escrever(e, v == 1 ? RespostaSN::Sim : v == 0 ? RespostaSN::Nao : RespostaSN::NaoRespondida);
            }));
    }

private:
    template <class V, class G>
    static std::function<V(const E&)> leitor(G ler) {
        return [ler = std::move(ler)](const E& e) -> V { return V(std::invoke(ler, e)); };
    }
    template <class V, class S>
    static std::function<void(E&, const V&)> escritor(S escrever) {
        return [escrever = std::move(escrever)](E& e, const V& v) { std::invoke(escrever, e, v); };
    }
    template <class G>
    static std::function<QString(const E&)> leitorElemento(G ler) {
        return [ler = std::move(ler)](const E& e) -> QString { return std::invoke(ler, e).codigo(); };
    }
    template <class S>
    static std::function<void(E&, const QString&)>
    escritorElemento(S escrever, std::shared_ptr<std::function<QString(const QString&)>> descricao) {
        return [escrever = std::move(escrever), descricao](E& e, const QString& codigo) {
            std::invoke(escrever, e, ElementoTabela(codigo, codigo.isEmpty() ? QString() : (*descricao)(codigo)));
        };
    }

    template <class C>
    C& incluir(std::unique_ptr<C> campo) {
        C& r = m_grupo.adicionar(std::move(campo));
        r.conectar(m_grupo);
        return r;
    }

    TGrupoCampos& m_grupo;
    Fonte m_fonte;
};
