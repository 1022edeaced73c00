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

    // The account for a refund, as the "Dados da Restituição" dialog takes it: EErroZorb "O código do
    // banco deve ter 3 dígitos" when the bank is not three digits, "Código de Banco Inválido" when it
    // is not in the table of banks; agency up to 5 characters with a check digit of 1, account up to
    // 13 with a check digit of up to 2.
    static void validarRestituicao(const InformacoesBancarias& conta);
    // The bank's part of that check.
    static void validarBanco(const QString& codigo);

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
