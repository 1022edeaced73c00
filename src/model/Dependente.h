#pragma once
// One dependent of the complete model: the kind of dependency (the "Dependencias" table), the CPF,
// the name and the birth date.

#include "util/Tipos.h"

#include <QDate>
#include <QString>

class Dependente {
public:
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }
    // Digits.
    const QString& cpf() const { return m_cpf; }
    void setCPF(const QString& cpf) { m_cpf = cpf; }
    const QString& nome() const { return m_nome; }
    void setNome(const QString& nome) { m_nome = nome; }
    // DataNula when not given.
    const QDate& dataNascimento() const { return m_dataNascimento; }
    void setDataNascimento(const QDate& data) { m_dataNascimento = data.isValid() ? data : DataNula(); }

    // Field checks, each raising EErroZorb: "Código de dependente em branco ou inválido" for a code
    // not in the table; the name and date checks' messages.
    static void validarCodigo(const QString& codigo);
    static void validarNome(const QString& nome);
    static void validarDataNascimento(const QString& texto);

    // Nothing filled: such a record is no dependent (neither stored nor counted).
    bool vazio() const {
        return m_codigo.isEmpty() && m_cpf.isEmpty() && m_nome.isEmpty() && m_dataNascimento == DataNula();
    }

    bool operator==(const Dependente&) const = default;

private:
    QString m_codigo;
    QString m_cpf;
    QString m_nome;
    QDate m_dataNascimento = DataNula();
};
