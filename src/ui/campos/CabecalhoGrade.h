#pragma once
// The column header of a grid, drawn as PinturaGrade draws header cells, with optional bands above
// the captions: a band names a run of neighbouring columns ("Rendimentos" over two columns,
// "Deduções" over four), spans exactly their widths and follows them when they are resized.
// A column under no band has its caption over the whole height. The header may be made several
// lines high, its captions then wrapped over them.

#include <QHeaderView>
#include <QList>
#include <QString>

class CabecalhoGrade : public QHeaderView {
    Q_OBJECT
public:
    struct Faixa {
        QString titulo;
        // Logical columns of the header, first and last included.
        int primeira = 0;
        int ultima = 0;
    };

    explicit CabecalhoGrade(QWidget* parent = nullptr);

    void definirFaixas(const QList<Faixa>& faixas);
    // The header's height in lines (at least the lines the bands need).
    void definirLinhas(int linhas);
    const QList<Faixa>& faixas() const { return m_faixas; }
    // The band over a column; nullptr when there is none.
    const Faixa* faixaDe(int coluna) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void paintSection(QPainter* painter, const QRect& area, int coluna) const override;

private:
    int alturaLinha() const;

    QList<Faixa> m_faixas;
    int m_linhas = 1;
};
