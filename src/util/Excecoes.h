#pragma once
// The program's exception types. Every one carries only its Portuguese message.

#include <QString>
#include <QByteArray>
#include <exception>

// Base of every exception the program raises itself.
class Excecao : public std::exception {
public:
    explicit Excecao(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toUtf8()) {}
    ~Excecao() override = default;

    const QString& mensagem() const noexcept { return m_mensagem; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

#define ZORB_DECLARAR_EXCECAO(Classe, Base)                                                       \
    class Classe : public Base {                                                                  \
    public:                                                                                       \
        explicit Classe(QString mensagem) : Base(std::move(mensagem)) {}                          \
    };

// The two severities of the declaration: an error blocks the delivery, a warning does not.
ZORB_DECLARAR_EXCECAO(Ezorb, Excecao)
ZORB_DECLARAR_EXCECAO(EErroZorb, Ezorb)
ZORB_DECLARAR_EXCECAO(EAvisoZorb, Ezorb)

// Validator failures.
ZORB_DECLARAR_EXCECAO(EInvalido, Excecao)
ZORB_DECLARAR_EXCECAO(ENIInvalido, EInvalido)
ZORB_DECLARAR_EXCECAO(ECpfInvalido, ENIInvalido)
ZORB_DECLARAR_EXCECAO(ECNPJInvalido, ENIInvalido)
ZORB_DECLARAR_EXCECAO(ETituloEleitorInvalido, ENIInvalido)
ZORB_DECLARAR_EXCECAO(ENomeInvalido, EInvalido)
ZORB_DECLARAR_EXCECAO(ENomeEspolioInvalido, ENomeInvalido)
ZORB_DECLARAR_EXCECAO(EDataInvalida, EInvalido)
ZORB_DECLARAR_EXCECAO(EDDDInvalido, EInvalido)
ZORB_DECLARAR_EXCECAO(ECepInvalido, EInvalido)
ZORB_DECLARAR_EXCECAO(EValorMonetarioInvalido, EInvalido)
ZORB_DECLARAR_EXCECAO(EValorMonetarioNegativo, EValorMonetarioInvalido)
ZORB_DECLARAR_EXCECAO(ECadastroTabelas, EInvalido)
ZORB_DECLARAR_EXCECAO(ENumericoNaoPreenchido, EInvalido)
ZORB_DECLARAR_EXCECAO(EInternetInvalido, EInvalido)
ZORB_DECLARAR_EXCECAO(ENumeroReciboInvalido, EInvalido)

// Outside the validator family.
ZORB_DECLARAR_EXCECAO(ENaturezaOcupacaoEspolio, Excecao)
ZORB_DECLARAR_EXCECAO(ElementoTabelaInvalidoException, Excecao)

// Input and output.
ZORB_DECLARAR_EXCECAO(EInOutError, Excecao)
ZORB_DECLARAR_EXCECAO(EInOutBasesError, EInOutError)
ZORB_DECLARAR_EXCECAO(ERepositorioXMLError, Excecao)
// A store used against its protocol (a save before any load, and the like).
ZORB_DECLARAR_EXCECAO(ERepositorioError, Excecao)

#undef ZORB_DECLARAR_EXCECAO
