#pragma once
// The executor of an estate (espólio): filled when the declaration is an estate's.

#include <QString>

class Inventariante {
public:
    // Only the digits are kept.
    const QString& cpfInventariante() const { return m_cpf; }
    void setCPFInventariante(const QString& cpf);
    const QString& nomeInventariante() const { return m_nome; }
    void setNomeInventariante(const QString& nome) { m_nome = nome; }
    const QString& endInventariante() const { return m_endereco; }
    void setEndInventariante(const QString& endereco) { m_endereco = endereco; }

    // Field checks raising EErroZorb with the CPF and name checks' messages.
    static void validarCPF(const QString& cpf);
    static void validarNome(const QString& nome);

    bool vazio() const { return m_cpf.isEmpty() && m_nome.isEmpty() && m_endereco.isEmpty(); }

    bool operator==(const Inventariante&) const = default;

private:
    QString m_cpf;
    QString m_nome;
    QString m_endereco;
};
