#pragma once
// A sunken bevel carrying a label: descriptions of codes, totals and other values the user reads but
// does not edit.

#include <QFrame>
#include <QLabel>

class TBevelLabel : public QFrame {
    Q_OBJECT
public:
    explicit TBevelLabel(QWidget* parent = nullptr);

    QLabel* BLabel() const { return m_rotulo; }

    QString text() const { return m_rotulo->text(); }
    void setText(const QString& texto) { m_rotulo->setText(texto); }
    void clear() { m_rotulo->clear(); }
    void setAlignment(Qt::Alignment alinhamento) { m_rotulo->setAlignment(alinhamento); }

    // The label sits inside the bevel at these borders (3 and 3 pixels by default).
    int BorderWidth() const { return m_bordaLargura; }
    int BorderHeight() const { return m_bordaAltura; }
    void setBorders(int largura, int altura);

    QSize sizeHint() const override { return {121, minimumSizeHint().height()}; }
    QSize minimumSizeHint() const override;

private:
    QLabel* m_rotulo;
    int m_bordaLargura = 3;
    int m_bordaAltura = 3;
};
