#pragma once
// The identity of one declaration: the key of its files and of its index entry.

#include "util/Tipos.h"

#include <QString>

class IdDeclaracao {
public:
    explicit IdDeclaracao(QString identificador = QString());

    // Key in the store and in the index: the taxpayer's CPF, 11 digits.
    const QString& identificador() const { return m_identificador; }
    void setIdentificador(const QString& identificador) { m_identificador = identificador; }

    // Only the digits of the given text are kept, at most 11 of them.
    const QString& cpf() const { return m_cpf; }
    void setCPF(const QString& texto);
    // "999.999.999-99" when the CPF has 11 digits, the stored text otherwise.
    QString cpfFormatado() const;

    const QString& nome() const { return m_nome; }
    void setNome(const QString& nome) { m_nome = nome; }

    // The delivery file of this declaration has been written.
    bool gerada() const { return m_gerada; }
    void setGerada(bool gerada) { m_gerada = gerada; }

    RespostaSN retificadora() const { return m_retificadora; }
    void setRetificadora(RespostaSN resposta) { m_retificadora = resposta; }

    // true: complete model; false: simplified model.
    bool completa() const { return m_completa; }
    void setCompleta(bool completa) { m_completa = completa; }

    // The CPF and name validators, their failures raised as EErroZorb with the same message.
    static void validarCPF(const QString& texto);
    static void validarNome(const QString& texto);

    // True when the identifier can name the declaration's folder and files: exactly 11 digits.
    static bool identificadorSeguro(const QString& identificador);

    bool operator==(const IdDeclaracao& outro) const = default;

private:
    QString m_identificador;
    QString m_cpf;
    QString m_nome;
    bool m_gerada = false;
    RespostaSN m_retificadora = RespostaSN::NaoRespondida;
    bool m_completa = true;
};
