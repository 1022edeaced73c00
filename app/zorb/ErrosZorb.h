#pragma once
// The tool's own failures, apart from the program's exceptions: a command line the tool cannot run
// (exit 64) and an operation the tool itself refuses (exit 1). Each carries its Portuguese message.

#include <QString>

#include <stdexcept>

class EFerramentaZorb : public std::runtime_error {
public:
    explicit EFerramentaZorb(QString mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(std::move(mensagem)) {}
    const QString& mensagem() const noexcept { return m_mensagem; }

private:
    QString m_mensagem;
};

// Wrong usage: an unknown command or option, missing or extra arguments. `comando` names the command
// whose usage line is shown with the message (empty: the general hint).
class EUsoZorb : public EFerramentaZorb {
public:
    explicit EUsoZorb(QString mensagem, QString comando = QString())
        : EFerramentaZorb(std::move(mensagem)), m_comando(std::move(comando)) {}
    const QString& comando() const noexcept { return m_comando; }

private:
    QString m_comando;
};

// An operation the tool refuses, such as a CPF that has no declaration.
class ERecusaZorb : public EFerramentaZorb {
public:
    using EFerramentaZorb::EFerramentaZorb;
};
