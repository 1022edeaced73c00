#pragma once
// Where every exception that no one else handled ends: the program's handler (installed at start)
// shows it as the kind of failure asks; with none installed it is raised again, so that a test sees it.

#include <QString>

#include <exception>
#include <functional>

class TratadorExcecoes {
public:
    using Tratador = std::function<void(std::exception_ptr)>;

    TratadorExcecoes() = delete;

    // nullptr removes the handler.
    static void instalar(Tratador tratador);
    static bool instalado();
    // Hands the exception to the installed handler (a failure of the handler itself is only logged);
    // raises it again when none is installed.
    static void tratar(std::exception_ptr excecao);

    // The program's handler:
    // - a declaration-store error: shown as an error, the open declaration closed (fecharDeclaracao),
    //   then the warning "A declaração atual foi fechada.";
    // - a table-file error: "Arquivo corrompido: %s", then the program ends (encerrar);
    // - anything else with a message: shown only when the settings ask for it (Excecao/Status);
    // - in every case the log receives "EXCEÇÃO ---> " and the message.
    static Tratador tratadorDoPrograma(std::function<void()> fecharDeclaracao, std::function<void()> encerrar);

    // An exception of the program that a command met and chose to report as unexpected: logged and
    // shown only when the settings ask for it.
    static void mostrarNaoTratada(const QString& mensagem);
};
