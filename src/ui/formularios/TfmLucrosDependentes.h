#pragma once
// The amounts received by the dependents, listed by the dependent's CPF, that an income ficha
// carries in one of its fields: the exempt and non-taxable income and the income subject to
// exclusive taxation, of the complete and of the simplified model. The field's button opens this
// modal window over the ficha's list; "&Ok" hands back the list and the amount the field shows,
// "&Cancelar" (Escape, the close box) leaves the list as it was.
//
// The rows are added and edited in TFmBeneficiarioValor. A row with no CPF but with an amount is
// never dropped on the way: "&Ok" refuses it ("CPF do dependente inválido") and selects it; a row
// with neither is dropped.

#include "model/RendimentoDependente.h"
#include "util/Tipos.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QTreeWidget;
class TBevelLabel;

// Which list the window edits: it gives the window's caption, instruction and total label.
enum class TipoListaDependentes {
    // Complete model: exempt and non-taxable income.
    Isentos,
    // Complete model: income subject to exclusive taxation. The ficha's amount also carries the 13th
    // salary of the ficha of taxable income from legal entities, which the window shows.
    TributacaoExclusiva,
    // Simplified model: exempt and non-taxable income.
    IsentosSimplificada,
    // Simplified model: income subject to exclusive taxation, the 13th salary excepted.
    TributacaoExclusivaSimplificada,
};

class TfmLucrosDependentes : public QDialog {
    Q_OBJECT
public:
    struct Textos {
        QString legenda;
        QString instrucao;
        QString rotuloTotal;
    };
    static Textos textos(TipoListaDependentes tipo);
    // The caption of the 13th salary shown with the income subject to exclusive taxation.
    static const QString RotuloDecimoTerceiro;
    // The question "E&xcluir" asks before a row goes.
    static const QString PerguntaExclusao;

    // The window over a copy of `lista`; `decimoTerceiro` counts only for TributacaoExclusiva.
    TfmLucrosDependentes(TipoListaDependentes tipo, const RendimentosDependentes& lista,
                         Moeda decimoTerceiro = 0, QWidget* pai = nullptr);

    // The whole command: the window modally over `lista`. On "&Ok" the list is replaced by the
    // window's rows and the amount for the calling field is returned (valorDoCampo); cancelled, the
    // list is untouched and nothing is returned.
    static std::optional<Moeda> editar(QWidget* pai, TipoListaDependentes tipo, RendimentosDependentes& lista,
                                       Moeda decimoTerceiro = 0);
    // The same over the list an entity keeps: read with `ler`, replaced with `escrever` on "&Ok".
    template <class E, class G, class S>
    static std::optional<Moeda> editar(QWidget* pai, TipoListaDependentes tipo, E& entidade, G ler, S escrever,
                                       Moeda decimoTerceiro = 0) {
        RendimentosDependentes lista = std::invoke(ler, std::as_const(entidade));
        const std::optional<Moeda> valor = editar(pai, tipo, lista, decimoTerceiro);
        if (valor) {
            std::invoke(escrever, entidade, std::move(lista));
        }
        return valor;
    }

    TipoListaDependentes tipo() const { return m_tipo; }
    // The rows as the window holds them now, amounts cut to cents.
    const RendimentosDependentes& linhas() const { return m_linhas; }
    // The sum of the rows.
    Moeda total() const;
    // What the calling field receives: the total, plus the 13th salary for TributacaoExclusiva.
    Moeda valorDoCampo() const;

    // The commands of the buttons. adicionar and alterar open TFmBeneficiarioValor; alterar and
    // excluir act on the selected row.
    void adicionar();
    void alterar();
    void excluir();
    void confirmar();

    QTreeWidget* lista() const { return m_lista; }
    QLabel* rotuloInstrucao() const { return m_instrucao; }
    QLabel* rotuloTotal() const { return m_rotuloTotal; }
    TBevelLabel* campoTotal() const { return m_total; }
    // Only for TributacaoExclusiva; nullptr otherwise.
    QLabel* rotuloDecimoTerceiro() const { return m_rotuloDecimoTerceiro; }
    TBevelLabel* campoDecimoTerceiro() const { return m_decimoTerceiro; }
    QPushButton* botaoAdicionar() const { return m_adicionar; }
    QPushButton* botaoExcluir() const { return m_excluir; }
    QPushButton* botaoEditar() const { return m_editar; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoAjuda() const { return m_ajuda; }
    QPushButton* botaoCancelar() const { return m_cancelar; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The list view and the total rebuilt from m_linhas; the row `selecionar` made the current one.
    void mostrarLinhas(int selecionar);
    int linhaAtual() const;
    void selecaoMudou();

    TipoListaDependentes m_tipo;
    RendimentosDependentes m_linhas;
    Moeda m_valorDecimoTerceiro = 0;

    QTreeWidget* m_lista = nullptr;
    QLabel* m_instrucao = nullptr;
    QLabel* m_rotuloTotal = nullptr;
    TBevelLabel* m_total = nullptr;
    QLabel* m_rotuloDecimoTerceiro = nullptr;
    TBevelLabel* m_decimoTerceiro = nullptr;
    QPushButton* m_adicionar = nullptr;
    QPushButton* m_excluir = nullptr;
    QPushButton* m_editar = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_ajuda = nullptr;
    QPushButton* m_cancelar = nullptr;
};
