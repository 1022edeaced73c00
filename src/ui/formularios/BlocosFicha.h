#pragma once
// Blocks of controls that several fichas lay out alike.

class QGridLayout;
class QPlainTextEdit;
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
};
BlocoCodigo montarCodigo(QGridLayout* grade, QWidget* area, int linha, int colunas);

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
