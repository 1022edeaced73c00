#include "ui/principal/AplicacaoZORB.h"

#include "ui/principal/TratadorExcecoes.h"

#include <exception>

AplicacaoZORB::AplicacaoZORB(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacaoZORB::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        const std::exception_ptr excecao = std::current_exception();
        try {
            TratadorExcecoes::tratar(excecao);
        } catch (...) {
            // No handler installed: nothing may cross the event loop all the same.
        }
    }
    return false;
}
