#pragma once
// The tool from its command line to its exit code:
//   0  success;
//   1  a refused operation or an invalid value (the program's message on standard error);
//   64 wrong usage;
//   70 an unexpected failure (a fault, or standard output that could not be written).
// "pendencias" exits with 0, 1 or 2 after its check (no issue, warnings only, at least one error).
//
// The program's messages go to standard error through TMsgErro as DialogosSaidaErro writes them
// ("<caption>: <message>", one line); every question the program asks is answered with the button
// that leaves things as they are (Não, else Cancelar), since nobody is there to answer it.

#include "SaidaZorb.h"

#include <QString>
#include <QStringList>

#include <iosfwd>

struct ComandoZorb;

class FerramentaZorb {
public:
    // The streams must outlive this object.
    FerramentaZorb(std::ostream& saida, std::ostream& erros);

    // The words after the program's name.
    int executar(const QStringList& palavras);

    static QString ajudaGeral();
    static QString ajudaComando(const ComandoZorb& comando);

private:
    int executarComando(const QStringList& palavras);

    std::ostream& m_erros;
    SaidaZorb m_saida;
};
