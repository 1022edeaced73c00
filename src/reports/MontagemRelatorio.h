#pragma once
// The pieces every section of a printout is made of, laid out over the banded report: the page header
// of the declaration's printouts, a section's title (with "(Valores em Reais)" under it when the
// section prints amounts), label and value lines, amount lines with the amount in a right-hand column,
// tables with their column headings, rows and "TOTAL" line, and the text of an empty section.
//
// A section only says what it prints; where it goes, how it flows across pages and how it looks is
// decided here, so every printout looks the same.

#include "reports/DesenhoMm.h"
#include "reports/RelatorioBandas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// One column of a table: its heading (lines separated by '\n'), its share of the width and how its
// cells are aligned. Cells wrap within their column.
struct Coluna {
    QString titulo;
    double peso = 1.0;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

class MontagemRelatorio {
public:
    // Sizes of the texts, in points.
    static constexpr double PontosTitulo = 9.0;
    static constexpr double PontosTexto = 8.0;
    static constexpr double PontosColunas = 7.0;
    // Width of the amount column of valor().
    static constexpr double LarguraValorMm = 40.0;

    explicit MontagemRelatorio(RelatorioBandas& relatorio) : m_relatorio(relatorio) {}

    // The frame at the top of every page: "IMPOSTO DE RENDA - PESSOA FÍSICA", the printout's name,
    // "EXERCÍCIO 2003", "Ano-Calendário 2002", "NOME:" with the name and "CPF:" with the CPF.
    void cabecalhoDeclaracao(const QString& nomeImpresso, const QString& nome, const QString& cpfFormatado);
    // A page header of plain lines (the lists): the first bold.
    void cabecalhoSimples(const QStringList& linhas);

    // A section's title, kept on the page of what follows it.
    void titulo(const QString& texto, bool valoresEmReais = false);
    // A bold line inside a section (a group of lines), kept with what follows.
    void subtitulo(const QString& texto);
    // A paragraph, wrapped.
    void texto(const QString& texto, bool negrito = false);
    // The text of a section whose list is empty.
    void semInformacoes(const QString& texto);

    // "Label value" on one line; the value wraps under itself when long.
    void campo(const QString& rotulo, const QString& valor);
    // Several label and value pairs side by side, sharing the width.
    void campos(const QList<std::pair<QString, QString>>& pares);
    // A label at the left (wrapped) and its value right-aligned in the amount column; `recuoMm`
    // indents the label.
    void valor(const QString& rotulo, const QString& valor, bool negrito = false, double recuoMm = 0);

    // Starts a table: its column headings as a band kept with the first row.
    void tabela(const QList<Coluna>& colunas);
    // A row of the current table (missing cells are empty).
    void linha(const QStringList& celulas, bool negrito = false);
    // The table's closing line, bold, under a rule.
    void total(const QStringList& celulas);

    // Blank space.
    void espaco(double mm = 2.0);
    // The end of a section: a little space.
    void fimSecao();

private:
    void adicionar(Banda banda);

    RelatorioBandas& m_relatorio;
    QList<Coluna> m_colunas;
    // The current table's headings, drawn again above its rows on every page they continue on.
    std::shared_ptr<const Banda> m_cabecalhoTabela;
    int m_linhasTabela = 0;
};
