#pragma once
// The application object of the desktop program: no exception leaves an event's handling; whatever
// a handler let through goes to the program's exception handler (TratadorExcecoes).

#include <QApplication>

class AplicacaoZORB : public QApplication {
    Q_OBJECT
public:
    AplicacaoZORB(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};
