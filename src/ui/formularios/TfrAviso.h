#pragma once
// A notice a form shows before its ficha: the program's caption, a heading in bold, the text ("\r" a
// line break) and an OK button. Each notice is a class of its own over this one, with its texts.

#include <QDialog>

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
};
