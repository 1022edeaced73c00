#pragma once
// The list of declaration identities shared by the open and the delete dialogs: CPF and name, an icon
// for the model and for a declaration written for delivery, sorted by a column header click. The
// column and direction are kept in the settings file.

#include "base/IdDeclaracao.h"
#include "ui/fichas/TFrameGenerico.h"

#include <QList>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

class TfrListaIdDeclaracoes : public TFrameGenerico {
    Q_OBJECT
public:
    enum class Selecao { Unica, Multipla };

    explicit TfrListaIdDeclaracoes(Selecao selecao, bool legenda = true, QWidget* parent = nullptr);

    // Reads the identities of the index through the facade and shows them sorted.
    void Carregar(const IdDeclaracao& id) override;
    void Salvar() override {}
    void carregar() { Carregar(IdDeclaracao()); }

    // Shows the given identities, sorted as the settings say.
    void definirIdentidades(const QList<IdDeclaracao>& identidades);

    // A click on a column header: the same column reverses the direction, the other column sorts
    // ascending; the choice is written at once to the settings.
    void clicarCabecalho(int coluna);

    // The identities of the selected rows, in list order.
    QList<IdDeclaracao> selecionadas() const;
    std::optional<IdDeclaracao> selecionada() const;
    // The identities in the order shown.
    QList<IdDeclaracao> identidadesMostradas() const;
    int quantidade() const;
    void removerLinha(const IdDeclaracao& id);
    void selecionarTodas();
    void limparSelecao();

    QTreeWidget* lista() const { return m_lista; }

    static QString textoCPF(const IdDeclaracao& id);

signals:
    void selecaoMudou();
    // A double click on a row.
    void linhaAtivada();

private:
    void preencher();
    IdDeclaracao identidadeDe(const QTreeWidgetItem* item) const;

    QTreeWidget* m_lista = nullptr;
    QList<IdDeclaracao> m_identidades;
};
