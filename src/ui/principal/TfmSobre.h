#pragma once
// "Sobre o ZORB2003": the program's name, version and picture.

#include <QDialog>

class TfmSobre : public QDialog {
    Q_OBJECT
public:
    explicit TfmSobre(QWidget* parent = nullptr);
};
