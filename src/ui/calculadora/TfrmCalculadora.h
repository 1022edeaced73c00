#pragma once
// "Calculadora": the calculator's tool window over its arithmetic (MotorCalculadora). One window at
// a time, created on first use with the window that asks for it as owner, shown modeless and
// destroyed when closed; the value, the pending operation, the memory and the decimal mode belong to
// the calculator and outlive the window, the tape does not.
//
// Keys by button or keyboard (see MotorCalculadora::traduzir); the indicators "M" (memory in use)
// and the pending operation's sign; the tape of the operations; the decimal modes "0,00", "0,0000"
// and "&Livre". "&Transportar", or the mouse pressed on the display, drags the display's text to a
// grid that takes it (TransporteCalculadora).

#include "ui/calculadora/MotorCalculadora.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TfrmCalculadora : public QWidget {
    Q_OBJECT
public:
    static const QString Titulo; // "Calculadora"

    // Shows the calculator in front, created with `dono` as owner when none is open. An open one
    // that belongs to another window while a modal window is up passes to `dono`, which must then
    // be that modal window, since it could not be used otherwise.
    static TfrmCalculadora* exibir(QWidget* dono);
    // The open window; nullptr when none is.
    static TfrmCalculadora* aberta();
    // The calculator itself, for the whole run.
    static MotorCalculadora& motor();

    // A key, as its button does.
    void pressionar(MotorCalculadora::Tecla tecla);
    // Drags the display's text ("&Transportar").
    void transportar();

    QPushButton* botao(MotorCalculadora::Tecla tecla) const;
    // The display's text without its alignment, as it is carried.
    QString textoVisor() const;

    QLabel* lbVisor = nullptr;
    QLabel* lbMemoria = nullptr;
    QLabel* lbOperacao = nullptr;
    QPlainTextEdit* mmFita = nullptr;
    QPushButton* btTransportar = nullptr;
    QRadioButton* rbDuasCasas = nullptr;
    QRadioButton* rbQuatroCasas = nullptr;
    QRadioButton* rbLivre = nullptr;

signals:
    // A drag of the display's text starts.
    void transporteIniciado(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TfrmCalculadora(QWidget* dono);
    void escolherCasas(MotorCalculadora::Casas casas);
    // The display and the indicators as the calculator is.
    void mostrar();

    std::array<QPushButton*, MotorCalculadora::QuantidadeTeclas> m_botoes{};
};
