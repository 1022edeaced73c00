#pragma once
// What the tool writes: records on standard output (UTF-8, one a line, fields separated by one TAB)
// and its own messages on standard error ("zorb: ..."). The program's messages reach standard error
// through TMsgErro and the dialogs installed by the tool (DialogosSaidaErro).

#include <QString>
#include <QStringList>

#include <iosfwd>

class SaidaZorb {
public:
    // The streams must outlive this object.
    SaidaZorb(std::ostream& saida, std::ostream& erros);

    // One record: every control character inside a field (a TAB, a line break, a carriage return)
    // is written as a blank, so a record is always one line of exactly that many fields.
    void registro(const QStringList& campos);
    // Text as it is (the help), on standard output.
    void texto(const QString& texto);
    // "zorb: <mensagem>" on standard error.
    void mensagem(const QString& mensagem);
    // Text as it is on standard error.
    void textoErro(const QString& texto);

    // Flushes standard output; false when anything written to it failed (a full disk, a closed pipe).
    bool concluir();

    static QString campo(const QString& texto);
    // An amount as the tool writes it: cut to cents, "," before the two decimals, no thousands
    // separator ("1234,56", "-0,50").
    static QString valor(double valor);

private:
    std::ostream& m_saida;
    std::ostream& m_erros;
};
