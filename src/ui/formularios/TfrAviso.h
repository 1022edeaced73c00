#pragma once
// A notice a form shows before its ficha: the program's caption, a heading in bold, the text ("\r" a
// line break) and an OK button. Each notice is a class of its own over this one, with its texts; a
// question asked the same way (TfrConversaoAR) puts its own buttons in place of the OK button.

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

class TfrAviso : public QDialog {
    Q_OBJECT
public:
    TfrAviso(const QString& legenda, const QString& cabecalho, const QString& texto,
             QWidget* parent = nullptr);

    QLabel* lbCabecalho = nullptr;
    QLabel* lbTexto = nullptr;
    QPushButton* btOK = nullptr;

protected:
    struct SemOK {};
    // The heading and the text with an empty row of buttons, which the question fills.
    TfrAviso(const QString& legenda, const QString& cabecalho, const QString& texto, SemOK, QWidget* parent);
    // A button added at the end of the centred row.
    QPushButton* acrescentarBotao(const QString& texto, const QString& nome);

private:
    QHBoxLayout* m_botoes = nullptr;
};
