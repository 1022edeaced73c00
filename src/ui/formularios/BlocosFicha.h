#pragma once
// Blocks of controls that several fichas lay out alike.

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;
class TBevelLabel;
class TCaixaCodigo;

// "Código:" with its drop-down (cbCodigo) and its description (lbDescricaoCodigo) on a row of the
// grid, the description over the columns after the second.
struct BlocoCodigo {
    TCaixaCodigo* codigo = nullptr;
    TBevelLabel* descricao = nullptr;
    QLabel* rotulo = nullptr;
};
BlocoCodigo montarCodigo(QGridLayout* grade, QWidget* area, int linha, int colunas);

// "País:" with the drop-down of the countries (cbPais, three digits) and its description
// (lbDescricaoPais) on a row of the grid, from the given column on.
BlocoCodigo montarPais(QGridLayout* grade, QWidget* area, int linha, int coluna);

// "Discriminação" on a row of the grid and its memo (mmDiscriminacao) on the next, over the given
// number of columns.
QPlainTextEdit* montarDiscriminacao(QGridLayout* grade, QWidget* area, int linha, int colunas);

// "Código:" with its drop-down and description on row 0, "Discriminação" and its memo on rows 1
// and 2, over a grid of the given number of columns.
struct BlocoCodigoDiscriminacao {
    TCaixaCodigo* codigo = nullptr;
    TBevelLabel* descricao = nullptr;
    QPlainTextEdit* discriminacao = nullptr;
};
BlocoCodigoDiscriminacao montarCodigoEDiscriminacao(QGridLayout* grade, QWidget* area, int colunas);

// A total the user reads and does not edit: a bevel of the given object name, its text right-aligned.
TBevelLabel* novoTotal(QWidget* area, const QString& nome);

// "Totais (R$)" with the totals of 31/12 of the previous and of the current year, right-aligned.
struct BlocoTotais {
    TBevelLabel* anterior = nullptr;
    TBevelLabel* atual = nullptr;
};
BlocoTotais montarTotais(QWidget* areaTotais);

// A "Sim"/"Não" question on a row of the grid: its text in column 0, the buttons (rb<nome>Sim,
// rb<nome>Nao) in column 1, inside the returned container (rg<nome>) the field binding watches.
struct BlocoPergunta {
    QWidget* botoes = nullptr;
    QRadioButton* sim = nullptr;
    QRadioButton* nao = nullptr;
};
BlocoPergunta montarPergunta(QGridLayout* grade, int linha, const QString& texto, const char* nome);

// A numbered line of a ficha on a row of the grid: its number ("01.") in column 0, its caption
// (wrapped, the buddy of the field) in column 1 and the field in column 2. The labels are returned
// for the forms whose lines change number or caption.
struct LinhaNumerada {
    QLabel* numero = nullptr;
    QLabel* legenda = nullptr;
};
LinhaNumerada montarLinhaNumerada(QGridLayout* grade, int linha, const QString& numero, const QString& legenda,
                                  QWidget* campo);

// A line whose amount comes from a window (the dependents' income, the exempt capital gains): the
// amount read-only and right-aligned, and a button "Informar..." (object name `nomeBotao`) in the
// grid at (linha, coluna). The button, a click on the amount or a key typed into it (Tab and
// Shift+Tab pass through) calls `abrir`, unless the amount is disabled.
QPushButton* montarLinhaJanela(QGridLayout* grade, int linha, int coluna, QLineEdit* campo, const char* nomeBotao,
                               std::function<void()> abrir);
