#pragma once
// The account for the refund or for the automatic debit of the instalments.

#include <QString>

class InformacoesBancarias {
public:
    const QString& codigoBanco() const { return m_codigoBanco; }
    void setCodigoBanco(const QString& codigo) { m_codigoBanco = codigo; }

    const QString& codigoAgencia() const { return m_codigoAgencia; }
    void setCodigoAgencia(const QString& codigo) { m_codigoAgencia = codigo; }

    const QString& dvAgencia() const { return m_dvAgencia; }
    void setDVAgencia(const QString& dv) { m_dvAgencia = dv; }

    const QString& contaCorrente() const { return m_contaCorrente; }
    void setContaCorrente(const QString& conta) { m_contaCorrente = conta; }

    const QString& dvContaCorrente() const { return m_dvContaCorrente; }
    void setDVContaCorrente(const QString& dv) { m_dvContaCorrente = dv; }

    // Empties all five fields.
    void limpar() { *this = InformacoesBancarias(); }

    bool operator==(const InformacoesBancarias&) const = default;

private:
    QString m_codigoBanco;
    QString m_codigoAgencia;
    QString m_dvAgencia;
    QString m_contaCorrente;
    QString m_dvContaCorrente;
};
