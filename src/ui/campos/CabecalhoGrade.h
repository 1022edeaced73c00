#pragma once
// The column header of a grid, drawn as PinturaGrade draws header cells, with optional bands above
// the captions: a band names a run of neighbouring columns ("Rendimentos" over two columns,
// "Deduções" over four), spans exactly their widths and follows them when they are resized.
// A column under no band has its caption over the whole height.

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
};
