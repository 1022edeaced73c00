#pragma once
// The walking protocol of a list ficha over its collection of T, written once for every list ficha:
// load, first, prior, next, last, insert, delete, the pending new record, storing, the ordering and
// the search, and the positioning at a pending issue's record.
//
// The form gives the facade operations of its family (OperacoesLista) and declares its fields over the
// record shown (registro()).

#include "base/Colecao.h"
#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "ui/fichas/TFichaLista.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <memory>

template <class D> class TFichaListaDe : public TFichaLista {
public:
    using T = typename D::Item;
    using Item = std::shared_ptr<T>;

    explicit TFichaListaDe(ConfiguracaoLista configuracao, QWidget* parent = nullptr)
        : TFichaLista(D::Nome, std::move(configuracao), parent) {
        // A stored field: the facade is told the record changed, and the totals follow.
        m_campos.aoGravar = [this](TVinculo&) {
            atualizarAtual();
            mostrarTotais();
        };
    }

    void Carregar(const IdDeclaracao& id) override {
        carregarLista(id);
        setControleInicial(primeiroCampo());
    }

    // Loads, walks from the first record to the item number (or the last record) and sets
    // ControleInicial to the field. Item numbers count in file order, so the item-number
    // ordering is put in force first.
    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override {
        m_ordem = Ordenacao::Arquivo;
        mostrarOrdem(false);
        carregarLista(id);
        if (m_colecao && !m_colecao->vazia()) {
            Item item = m_colecao->primeiro();
            while (item && m_colecao->posicao(item) + 1 != pendencia.item) {
                Item seguinte = m_colecao->proximo(item);
                if (!seguinte) {
                    break;
                }
                item = seguinte;
            }
            m_atual = item;
            mostrarRegistro();
        }
        posicionarPendencia(pendencia);
    }

    // Leaving the form: a changed record is stored; an untouched new record is removed.
    void Salvar() override {
        if (Alterado()) {
            armazenar();
        } else if (m_novo) {
            removerNovo();
            salvarFicha();
        }
    }

    void AoDesativar() override {
        if (m_novo) {
            removerNovo();
            salvarFicha();
        }
    }

    // Outside changes reach the totals; the record shown keeps what is being typed.
    void Atualizar() override {
        if (m_colecao) {
            mostrarTotais();
        }
    }

    // The record shown (what the fields edit), the collection, the pending new record.
    T* registro() const { return m_atual.get(); }
    const Item& atual() const { return m_atual; }
    const std::shared_ptr<Colecao<D>>& colecao() const { return m_colecao; }
    bool novoPendente() const { return m_novo != nullptr; }

protected:
    // Before the records are shown: what depends on the declaration (its model shows or hides fields).
    virtual void aoCarregar(const IdDeclaracao& /*id*/) {}
    // Fills the code drop-downs (once; they keep their rows).
    virtual void preencherTabelas() {}
    // A code drop-down filled with the rows of the descriptor's table, and the search by code, when
    // the form has one, with the same rows.
    void preencherCodigos(TCaixaCodigo* caixa, int larguraCodigo, int larguraDescricao) {
        caixa->preencher(*this->fachada()->recuperarTabela(D::TabelaCodigos), larguraCodigo, larguraDescricao);
        if (caixaPesquisaCodigo() != nullptr) {
            caixaPesquisaCodigo()->preencher(caixa->tabela(), larguraCodigo, larguraDescricao);
        }
    }
    // A new, blank record for the declaration: the descriptor's new item (novoItemDaFicha).
    virtual Item novoItem() { return novoItemDaFicha<D>(this->idAtual()); }
    // The code of a record, for the search by code: the entity's codigo() when it has one.
    virtual QString codigoDe(const T& item) const {
        return DetalheColecao::codigoDe(item);
    }
    // After a record is shown: the enabling rules that depend on its values.
    virtual void aoMostrarRegistro() {}
    virtual void mostrarTotais() {}
    // The ficha's family on the facade: its registry (a ficha kept per section gives the section's).
    virtual CadastroLista<D>& familia() const { return this->fachada()->template ficha<D>(); }

    // Every field left stores the ficha too, not only the leaving of the record. A blank record shown
    // waits: the store leaves blank records out of the collection, and the record would be lost to it.
    void salvarAoDeixarCampo() {
        m_campos.aoGravar = [this, gravar = m_campos.aoGravar](TVinculo& campo) {
            gravar(campo);
            if (m_atual && !m_atual->vazio()) {
                salvarFicha();
            }
        };
    }

    // Stores the record shown: the facade updates it, the ficha is stored, nothing is pending.
    void armazenar() {
        const int antes = m_colecao ? m_colecao->posicao(m_atual) : -1;
        atualizarAtual();
        salvarFicha();
        SetAlterado(false);
        m_novo.reset();
        // The store leaves blank records out: if the record shown was one, a neighbour takes its place.
        if (m_colecao && m_atual && m_colecao->posicao(m_atual) < 0) {
            if (m_colecao->vazia()) {
                m_atual.reset();
                inserir();
            } else {
                m_atual = m_colecao->item(qBound(0, antes, m_colecao->quantidade() - 1));
                mostrarRegistro();
            }
        }
    }

    void primeiro() override {
        if (!m_colecao) {
            return;
        }
        if (Alterado()) {
            armazenar();
        } else if (m_novo && m_atual) {
            removerNovo();
        }
        if (m_colecao->vazia()) {
            inserir();
        } else {
            m_atual = m_colecao->primeiro();
            mostrarRegistro();
        }
    }

    void ultimo() override {
        if (!m_colecao) {
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        if (m_colecao->vazia()) {
            inserir();
        } else {
            m_atual = m_colecao->ultimo();
            mostrarRegistro();
        }
    }

    void proximo() override {
        if (!m_colecao) {
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        if (Item seguinte = m_colecao->proximo(m_atual)) {
            m_atual = seguinte;
            mostrarRegistro();
        }
    }

    void anterior() override {
        if (!m_colecao) {
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        Item previo = m_colecao->anterior(m_atual);
        if (!previo) {
            return;
        }
        if (m_novo) {
            // The unfilled new record goes; its neighbour is shown.
            removerNovo();
            if (m_colecao->posicao(previo) < 0) {
                previo = m_colecao->ultimo();
            }
        }
        m_atual = previo;
        mostrarRegistro();
    }

    void inserir() override {
        if (!m_colecao) {
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        if (!m_novo) {
            m_novo = novoItem();
            familia().incluir(idAtual(), m_novo);
        }
        // A second insert while a new record is pending shows the same blank record.
        m_atual = m_novo;
        mostrarRegistro();
        focarPrimeiroCampo();
    }

    void excluir() override {
        if (!m_colecao || m_colecao->vazia() || !m_atual) {
            return;
        }
        if (TMsgErro::Confirmar(configuracao().perguntaExclusao) != BotaoDialogo::Sim) {
            return;
        }
        // Whatever was half typed in the record goes with it.
        m_campos.carregar();
        m_novo.reset();
        Item mostrar = m_colecao->proximo(m_atual);
        if (!mostrar) {
            mostrar = m_colecao->anterior(m_atual);
        }
        familia().excluir(idAtual(), m_atual);
        SetAlterado(true);
        m_atual = mostrar;
        if (m_colecao->vazia()) {
            inserir();
        } else {
            mostrarRegistro();
        }
    }

    bool temProximo() const override { return m_colecao && m_colecao->temProximo(m_atual); }

    void ordenar(int ordem) override {
        if (!m_colecao) {
            return;
        }
        if (!confirmarCampoAtual() || !podeDeixarRegistro()) {
            mostrarOrdem(m_ordem == Ordenacao::Codigo);
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        m_ordem = ordem;
        familia().mudarOrdenacao(idAtual(), ordem);
        m_colecao = familia().recuperar(idAtual(), ordem);
        mostrarOrdem(ordem == Ordenacao::Codigo);
        if (!m_atual || m_colecao->posicao(m_atual) < 0) {
            m_atual = m_colecao->primeiro();
        }
        mostrarRegistro();
    }

    // A 1-based item number typed in the search field; anything outside 1..count is ignored.
    void irParaPosicao(int posicao) override {
        if (!m_colecao || posicao < 1 || posicao > m_colecao->quantidade()) {
            return;
        }
        if (!podeDeixarRegistro()) {
            mostrarPosicao(m_colecao->posicao(m_atual) + 1, m_colecao->quantidade());
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        if (Item item = m_colecao->item(posicao - 1)) {
            m_atual = item;
            mostrarRegistro();
        }
    }

    // The first record with the code chosen in the search drop-down.
    void irParaCodigo(const QString& codigo) override {
        if (!m_colecao) {
            return;
        }
        if (!podeDeixarRegistro()) {
            caixaPesquisaCodigo()->definirCodigo(m_atual ? codigoDe(*m_atual) : QString());
            return;
        }
        if (Alterado()) {
            armazenar();
        }
        try {
            if (Item item = m_colecao->procurar(codigo)) {
                m_atual = item;
                mostrarRegistro();
            }
        } catch (const Ezorb& e) {
            TMsgErro::MostrarErro(e.mensagem());
        }
    }

    // Shows the record shown now, the change events detached.
    void mostrarRegistro() {
        m_campos.carregar();
        const int posicao = m_colecao ? m_colecao->posicao(m_atual) : -1;
        mostrarPosicao(posicao + 1, m_colecao ? m_colecao->quantidade() : 0);
        if (caixaPesquisaCodigo() != nullptr) {
            caixaPesquisaCodigo()->definirCodigo(m_atual ? codigoDe(*m_atual) : QString());
        }
        areaRegistro()->setEnabled(m_atual != nullptr);
        aoMostrarRegistro();
        mostrarTotais();
    }

    // The record shown was changed outside a field (a button of the form): the facade is told and the
    // record counts as changed.
    void registroAlterado() {
        atualizarAtual();
        SetAlterado(true);
        mostrarTotais();
        emit controleAtivoMudou();
    }

private:
    void carregarLista(const IdDeclaracao& id) {
        aoCarregar(id);
        preencherTabelas();
        m_colecao = familia().recuperar(id, m_ordem);
        if (m_novo && m_colecao->posicao(m_novo) < 0) {
            m_novo.reset();
        }
        if (m_colecao->vazia()) {
            m_atual.reset();
            inserir();
        } else {
            m_atual = m_colecao->primeiro();
            mostrarRegistro();
        }
    }

    void salvarFicha() { familia().salvar(idAtual()); }
    // The facade is told the record shown changed.
    void atualizarAtual() {
        if (m_atual) {
            familia().atualizar(idAtual(), m_atual);
        }
    }

    void removerNovo() {
        if (!m_novo) {
            return;
        }
        Item novo = std::move(m_novo);
        m_novo.reset();
        familia().excluir(idAtual(), novo);
        if (m_atual == novo) {
            m_atual.reset();
        }
    }

    std::shared_ptr<Colecao<D>> m_colecao;
    Item m_atual;
    // The record inserted by the insert button and not yet stored.
    Item m_novo;
    int m_ordem = Ordenacao::Arquivo;
};
