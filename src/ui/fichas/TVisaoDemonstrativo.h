#pragma once
// The read-only view of a statement filled in a companion program and imported into the declaration
// (capital gains, foreign currency). Every such ficha behaves alike: a notice first, then the list of
// the imported items ("Item" and a description) with "&Importar", "&Abrir ..." and "&Ajuda"; opening
// an item shows its number and description above a tab set of its pages, each page read-only values,
// a Sim/Não question that always shows the stored answer, grids, and records shown one at a time
// with a navigator; "&Sair" goes back to the list.
//
// A view only describes its items: TVisaoDe<D> fetches the statement's list of descriptor D and
// each form gives the pages of one item (descrever); the widgets are built here from that
// description, the same way for every view.

#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "ui/fichas/TFrameGenerico.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace visao {

// One read-only value with its caption, or a heading over the values after it.
struct Valor {
    QString legenda;
    QString texto;
    bool titulo = false;
};
inline Valor titulo(const QString& texto) {
    return {texto, QString(), true};
}

// A grid: its column headings ("\r" a line break inside a heading) and its rows.
struct Grade {
    explicit Grade(QStringList c = {}) : colunas(std::move(c)) {}
    QStringList colunas;
    QList<QStringList> linhas;
};

// A question answered "Sim" or "Não".
struct Pergunta {
    QString texto;
    bool resposta = false;
};

// One page of an item (one tab).
struct Pagina {
    explicit Pagina(QString a = {}) : aba(std::move(a)) {}
    QString aba;
    // A page that does not apply to the item: its tab is greyed and cannot be selected.
    bool aplica = true;
    std::vector<Valor> valores;
    std::vector<Pergunta> perguntas;
    std::vector<Grade> grades;
    // Records shown one at a time under the values, with a navigator (first, previous, next, last).
    std::vector<std::vector<Valor>> registros;
};

struct Item {
    Item(int n = 0, QString d = {}) : numero(n), descricao(std::move(d)) {}
    int numero = 0;
    QString descricao;
    std::vector<Pagina> paginas;
};

// The texts of the values.
QString moeda(double valor);              // "1.234,56"
QString decimal(double valor, int casas); // rates, percentages, quantities
QString dataTexto(const QDate& data);     // "dd/mm/aaaa", empty when not given
QString documento(const QString& cpfOuCnpj);
QString mes(int mes); // "Janeiro" ... "Dezembro", the number outside 1 to 12
// True when some value of the page is not zero or empty, or a grid or a record list has rows.
bool temDados(const Pagina& pagina);

} // namespace visao

class TVisaoDemonstrativo : public TFrameGenerico {
    Q_OBJECT
public:
    // legendaLista: the heading of the description column ("Relação de bens imóveis alienados").
    TVisaoDemonstrativo(const QString& titulo, const QString& legendaLista, int contextoAjuda,
                        QWidget* parent = nullptr);

    int contextoAjuda() const override { return m_contextoAjuda; }

    // The notice, then the imported items in the list.
    void Carregar(const IdDeclaracao& id) override;
    // Nothing is typed here.
    void Salvar() override {}

    // Shows the page of the item selected in the list; nothing when the list is empty.
    void abrirSelecionado();
    // Back to the list.
    void voltarParaLista();

    QStackedWidget* pcPaginas = nullptr;
    // "Relacao"
    QWidget* tsRelacao = nullptr;
    QTreeWidget* lvItens = nullptr;
    QPushButton* btImportar = nullptr;
    QPushButton* btAbrir = nullptr;
    QPushButton* btAjuda = nullptr;
    // "Bem"
    QWidget* tsBem = nullptr;
    QLabel* lbNumero = nullptr;
    QLabel* lbDescricao = nullptr;
    QTabWidget* tcPaginasItem = nullptr;
    QPushButton* btSair = nullptr;

    // The items shown.
    const std::vector<visao::Item>& itens() const { return m_itens; }

protected:
    // The modal notice the ficha opens with.
    virtual void mostrarAviso() = 0;
    // The imported items of the declaration, in the file's order.
    virtual std::vector<visao::Item> lerItens(const IdDeclaracao& id) = 0;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarItem(const visao::Item& item);
    QWidget* criarPagina(const visao::Pagina& pagina);

    int m_contextoAjuda;
    std::vector<visao::Item> m_itens;
};

// The view of the statement's list of descriptor D: each form says how one item is shown.
template <class D> class TVisaoDe : public TVisaoDemonstrativo {
public:
    using TVisaoDemonstrativo::TVisaoDemonstrativo;

protected:
    virtual visao::Item descrever(const typename D::Item& item) const = 0;

    std::vector<visao::Item> lerItens(const IdDeclaracao& id) override {
        std::vector<visao::Item> itens;
        for (const auto& item : *fachada()->template demonstrativo<D>().recuperar(id, Ordenacao::Arquivo)) {
            itens.push_back(descrever(*item));
        }
        return itens;
    }
};
