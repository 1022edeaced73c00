#pragma once
// The grid of the fichas that declare amounts row by row in a fixed table: the twelve months (Jan to
// Dez) with a "Total:" row under them and one money column per amount of the month, or another fixed
// set of rows the form gives (the five species of a herd, with their code and name). The fixed
// columns on the left caption the rows; the typed value columns follow; after them may come columns
// the form computes from the row (shown, never typed). It holds no data of the declaration: the form
// gives it how to read a row's value, how to check one, how to store a row and the totals of the
// columns, and the grid only shows them. The rows are counted from 1 ("mes": a month, or the key of
// the row in its fixed table) and the columns by their place in the grid, the fixed ones first.
//
// Typing into a selected cell starts editing it with the key typed, as in a spreadsheet. A cell
// takes digits and "," while its text is shorter than 14 characters (a selection the key replaces
// does not count); backspace, "." and "#" always reach it, and any other character is refused, the
// minus sign included. A grid of whole numbers (counts of animals) refuses "," as well, and refuses
// a text with cents when the cell is left; its values are shown with two decimals as the amounts
// are. Enter moves to the next value cell (to the right, then the first column of the next row, then
// from the last row back to the first); Tab moves the same way but leaves the grid after the last
// cell; Escape gives the typing up.
//
// Leaving a changed cell, whatever the way (Enter, Tab, an arrow, a click on another cell, the focus
// going to another control, or confirmarCelula before a command), stores it:
// - an empty cell is 0,00; a text that is not an amount is refused with the error dialog;
// - the amount, cut to cents, goes through the form's check: EErroZorb refuses it with the error
//   dialog, EAvisoZorb shows the warning and keeps it;
// - the row is stored through the form, the cell shown as money, the computed cells of the row and
//   the totals read again and celulaGravada emitted.
// A refused value keeps the focus in its cell and stores nothing; a cell left unchanged stores
// nothing either.
//
// The calculator's value dropped on a typed cell is written into it and stored the same way.

#include "util/Tipos.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <vector>

#include <QLineEdit>

class CabecalhoGrade;

class TGradeMensal : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Meses = 12;
    // The row of the totals of the monthly grid, after December.
    static constexpr int LinhaTotal = Meses + 1;
    // The three-letter names of the months, in turn.
    static inline const QString NomesMeses = QStringLiteral("JanFevMarAbrMaiJunJulAgoSetOutNovDez");
    static inline const QString LegendaTotal = QStringLiteral("Total:");
    static inline const QString PerguntaExclusao = QStringLiteral("Confirma a exclusão da linha?");
    // A cell whose text is no amount at all (or, in a grid of whole numbers, one with cents).
    static inline const QString ValorInvalido = QStringLiteral("Valor inválido.");

    // The rows of a grid and the columns that caption them.
    struct Estrutura {
        // The captions of the fixed columns, on the left ("Mês"; "Código", "Espécie").
        QStringList colunasFixas;
        // Each row's texts in the fixed columns, in order.
        QList<QStringList> linhas;
        // The caption of a row of totals after the rows (bold, in the first column); none when empty.
        QString legendaTotal;
        // Whole numbers are typed, shown with two decimals.
        bool inteiros = false;
    };
    // The twelve months under the caption legendaMes ("Mês"), and the "Total:" row.
    static Estrutura meses(const QString& legendaMes, const QString& legendaTotal = LegendaTotal);

    // A band over the captions of the value columns primeira to ultima.
    struct GrupoColunas {
        QString titulo;
        int primeira = 1;
        int ultima = 1;
    };

    // Rows count from 1 (January) to quantidadeLinhas(); value columns by their place in the grid,
    // from primeiraColuna() (1 in the monthly grid) on.
    using Leitor = std::function<Moeda(int mes, int coluna)>;
    using Verificador = std::function<void(int mes, int coluna, Moeda valor)>;
    using Gravador = std::function<void(int mes, const std::vector<Moeda>& valores)>;
    using Totalizador = std::function<Moeda(int coluna)>;

    // The monthly grid: legendaMes captions the month column ("Mês"), legendasValores the value
    // columns, in order.
    TGradeMensal(const QString& legendaMes, const QStringList& legendasValores, QWidget* parent = nullptr);
    // Any fixed table of rows: legendasValores the typed columns, then legendasCalculadas the
    // computed ones.
    TGradeMensal(const Estrutura& estrutura, const QStringList& legendasValores,
                 const QStringList& legendasCalculadas, QWidget* parent = nullptr);
    ~TGradeMensal() override;

    void definirGrupos(const QList<GrupoColunas>& grupos);
    // The header this many rows high, its captions wrapped over them.
    void definirLinhasCabecalho(int linhas);
    // The widths of the columns follow the grid's: the unit is the grid's width less a grid line per
    // column and two more, divided by `divisor`; the first columns take fatores (in units), the others
    // one unit each.
    void definirProporcoes(const QList<double>& fatores, double divisor);

    // What the form gives the grid (each may be left empty):
    // the value of a row in a column, typed or computed;
    Leitor lerValor;
    // the check of a value typed into a column (may raise EErroZorb or EAvisoZorb);
    Verificador validarValor;
    // the store of a row, every typed column in order (may raise EErroZorb or EAvisoZorb);
    Gravador gravarLinha;
    // the total of a column, for the row of totals.
    Totalizador totalColuna;

    int quantidadeLinhas() const { return m_linhas; }
    // The typed value columns: how many, the first and the last.
    int quantidadeColunas() const { return m_digitadas; }
    int primeiraColuna() const { return m_fixas; }
    int ultimaColuna() const { return m_fixas + m_digitadas - 1; }

    // Every cell and total read again; anything being typed is dropped.
    void recarregar();

    // Stores the current cell when it was changed, as leaving it would. False when its value was
    // refused: the error was shown and the focus is back in the cell.
    bool confirmarCelula();

    // After the confirmation question, every value of the current row becomes 0,00 and the row is
    // stored.
    void excluirLinha();
    // The last value cell of the last row; the first or the last row in the current column. Each
    // runs the leaving step of the current cell first and puts the focus in the grid.
    void irParaUltimaCelula();
    void irParaPrimeiraLinha();
    void irParaUltimaLinha();
    // Selects the cell and puts the focus on it; false when the current cell refused its value or
    // the cell is not a typed cell of a row.
    bool posicionar(int mes, int coluna);
    // Writes the value into the cell as if typed, then leaves it; false when it was refused (the
    // cell keeps it and the focus) or the current cell could not be left.
    bool definirValor(int mes, int coluna, Moeda valor);
    // The same with a text, as typed (the calculator's value dropped on a cell comes this way).
    bool definirTexto(int mes, int coluna, const QString& texto);

    // The current cell; 0 for both when there is none.
    int mesAtual() const;
    int colunaAtual() const;
    // The text shown in a cell: linha 1 to quantidadeLinhas() for the rows, the one after them for
    // the totals (LinhaTotal in the monthly grid); coluna 0 is the first caption column.
    QString texto(int linha, int coluna) const;
    // The editor open on the current cell, nullptr when none is.
    QLineEdit* editorAberto() const { return m_editor; }

    QSize sizeHint() const override;

signals:
    // A row was stored (the main window's follow-up of the active control may run).
    void celulaGravada(int mes);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool focusNextPrevChild(bool proximo) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void setSelection(const QRect& area, QItemSelectionModel::SelectionFlags comando) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;

private:
    friend class DelegadoGradeMensal;
    friend class SelecaoGradeMensal;

    struct Recusa {
        int linha;
        int coluna;
        QString texto;
    };

    bool celulaDeValor(const QModelIndex& indice) const;
    // The cell after this one in the order of Enter (wrapping from the last row to the first).
    QModelIndex proximaCelula(const QModelIndex& indice) const;
    bool irPara(int linha, int coluna);
    // Enter: the next cell in that order, after the leaving step.
    void avancar();
    // Up, Down, Page Up and Page Down typed in the editor move as they do in the grid.
    void moverPorTecla(int tecla);

    // The text of the current cell: the editor's while it is open.
    QString textoAtual() const;
    void mostrarValor(int linha, int coluna, Moeda valor);
    void mostrarTotais();
    // The computed cells of a row (0-based), read again.
    void mostrarCalculadas(int linha);
    void aplicarProporcoes();
    // Opens the editor on the current cell; with limpar, empty (a typed key replaces the value).
    bool abrirEditor(bool limpar);
    // Closes the editor without writing its text into the cell.
    void fecharEditor();
    void devolverFoco();
    // The focus left the grid or its editor; when it went to another control of the window the cell
    // is left. False when its value was refused and the focus taken back.
    bool aoPerderFoco(Qt::FocusReason motivo);
    // The editor's key filter: true when the key is refused and dropped.
    bool recusarTecla(const QKeyEvent& tecla) const;
    // What of a text put into the editor at once (by an input method) the key filter lets in.
    QString filtrarTexto(const QString& texto) const;

    CabecalhoGrade* m_cabecalho;
    // Fixed columns, rows, typed and computed columns; the row of totals (0-based), -1 when none.
    int m_fixas;
    int m_linhas;
    int m_digitadas;
    int m_calculadas;
    int m_linhaTotais;
    bool m_inteiros;
    QList<double> m_proporcoes;
    double m_divisorProporcoes = 0;
    QPointer<QLineEdit> m_editor;
    bool m_confirmando = false;
    bool m_devolvendoFoco = false;
    bool m_encaminhando = false;
    // The last refusal, while the gesture that caused it is handled: a command confirming the same
    // text again does not show the dialog a second time.
    std::optional<Recusa> m_recusa;
};
