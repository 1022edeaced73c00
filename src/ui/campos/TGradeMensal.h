#pragma once
// The month-by-month grid of the fichas that declare amounts per month: a fixed column with the
// months (Jan to Dez) and a "Total:" row under them, and one money column per amount of the month.
// It holds no data of the declaration: the form gives it how to read a month's amount, how to check
// one, how to store a month's row and the totals of the columns, and the grid only shows them.
//
// Typing into a selected cell starts editing it with the key typed, as in a spreadsheet. A cell
// takes digits and "," while its text is shorter than 14 characters (a selection the key replaces
// does not count); backspace, "." and "#" always reach it, and any other character is refused, the
// minus sign included. Enter moves to the next value cell (to the right, then the first column of
// the next month, then from December back to January); Tab moves the same way but leaves the grid
// after the last cell; Escape gives the typing up.
//
// Leaving a changed cell, whatever the way (Enter, Tab, an arrow, a click on another cell, the focus
// going to another control, or confirmarCelula before a command), stores it:
// - an empty cell is 0,00; a text that is not an amount is refused with the error dialog;
// - the amount, cut to cents, goes through the form's check: EErroZorb refuses it with the error
//   dialog, EAvisoZorb shows the warning and keeps it;
// - the month's row is stored through the form, the cell shown as money, the totals read again and
//   celulaGravada emitted.
// A refused value keeps the focus in its cell and stores nothing; a cell left unchanged stores
// nothing either.

#include "util/Tipos.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <vector>

class CabecalhoGrade;
#include <QLineEdit>

class TGradeMensal : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Meses = 12;
    // The row of the totals, after December.
    static constexpr int LinhaTotal = Meses + 1;
    // The three-letter names of the months, in turn.
    static inline const QString NomesMeses = QStringLiteral("JanFevMarAbrMaiJunJulAgoSetOutNovDez");
    static inline const QString LegendaTotal = QStringLiteral("Total:");
    static inline const QString PerguntaExclusao = QStringLiteral("Confirma a exclusão da linha?");
    // A cell whose text is no amount at all.
    static inline const QString ValorInvalido = QStringLiteral("Valor inválido.");

    // A band over the captions of the value columns primeira to ultima (counted from 1).
    struct GrupoColunas {
        QString titulo;
        int primeira = 1;
        int ultima = 1;
    };

    // Months count from 1 (January) to 12, value columns from 1 to quantidadeColunas().
    using Leitor = std::function<Moeda(int mes, int coluna)>;
    using Verificador = std::function<void(int mes, int coluna, Moeda valor)>;
    using Gravador = std::function<void(int mes, const std::vector<Moeda>& valores)>;
    using Totalizador = std::function<Moeda(int coluna)>;

    // legendaMes captions the month column ("Mês"), legendasValores the value columns, in order.
    TGradeMensal(const QString& legendaMes, const QStringList& legendasValores, QWidget* parent = nullptr);
    ~TGradeMensal() override;

    void definirGrupos(const QList<GrupoColunas>& grupos);

    // What the form gives the grid (each may be left empty):
    // the amount of a month in a column;
    Leitor lerValor;
    // the check of an amount typed into a column (may raise EErroZorb or EAvisoZorb);
    Verificador validarValor;
    // the store of a month's row, every value column in order (may raise EErroZorb or EAvisoZorb);
    Gravador gravarLinha;
    // the total of a column, for the "Total:" row.
    Totalizador totalColuna;

    int quantidadeColunas() const { return columnCount() - 1; }

    // Every cell and total read again; anything being typed is dropped.
    void recarregar();

    // Stores the current cell when it was changed, as leaving it would. False when its value was
    // refused: the error was shown and the focus is back in the cell.
    bool confirmarCelula();

    // After the confirmation question, every value of the current month becomes 0,00 and the month
    // is stored.
    void excluirLinha();
    // The last value column of December; January or December in the current column. Each runs the
    // leaving step of the current cell first and puts the focus in the grid.
    void irParaUltimaCelula();
    void irParaPrimeiraLinha();
    void irParaUltimaLinha();
    // Selects the cell and puts the focus on it; false when the current cell refused its value or
    // the cell is not a value cell of a month.
    bool posicionar(int mes, int coluna);
    // Writes the amount into the cell as if typed, then leaves it; false when it was refused (the
    // cell keeps it and the focus) or the current cell could not be left.
    bool definirValor(int mes, int coluna, Moeda valor);

    // The current cell; 0 for both when there is none.
    int mesAtual() const;
    int colunaAtual() const;
    // The text shown in a cell: linha 1 to 12 for the months, LinhaTotal for the totals; coluna 0 is
    // the caption column.
    QString texto(int linha, int coluna) const;
    // The editor open on the current cell, nullptr when none is.
    QLineEdit* editorAberto() const { return m_editor; }

    QSize sizeHint() const override;

signals:
    // A month's row was stored (the main window's follow-up of the active control may run).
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
    // The cell after this one in the order of Enter (wrapping from December to January).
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
    QPointer<QLineEdit> m_editor;
    bool m_confirmando = false;
    bool m_devolvendoFoco = false;
    bool m_encaminhando = false;
    // The last refusal, while the gesture that caused it is handled: a command confirming the same
    // text again does not show the dialog a second time.
    std::optional<Recusa> m_recusa;
};
