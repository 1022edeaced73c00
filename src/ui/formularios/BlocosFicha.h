#pragma once
// Blocks of controls that several list fichas lay out alike.

class QGridLayout;
class QPlainTextEdit;
class QString;
class QWidget;
class TBevelLabel;
class TCaixaCodigo;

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
