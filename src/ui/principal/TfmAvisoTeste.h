#pragma once
// The opening window: a still picture of the program, shown while it starts; it closes by its
// button, after a few seconds, or through the link to the program's news.

#include <QDialog>

class QPushButton;

class TfmAvisoTeste : public QDialog {
    Q_OBJECT
public:
    explicit TfmAvisoTeste(QWidget* parent = nullptr, int duracaoMs = 5000);

    QPushButton* botaoFechar() const { return m_fechar; }

signals:
    // "Principais novidades do ZORB 2003" was clicked: the tutorial should follow.
    void novidadesPedidas();

private:
    QPushButton* m_fechar = nullptr;
};
