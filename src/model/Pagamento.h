#pragma once
// One payment or donation of the "Pagamentos e Doações Efetuados" ficha: the kind of payment (two
// digits of the "TipoPagamentos" table), the beneficiary, the amount paid and the part of it that was
// reimbursed or is not deductible. The declarant's CPF, given when the entry is made, only serves to
// refuse a beneficiary who is the declarant.

#include "util/Tipos.h"

#include <QString>

class Pagamento {
public:
    Pagamento() = default;
    explicit Pagamento(QString cpfDeclarante) : m_cpfDeclarante(std::move(cpfDeclarante)) {}

    const QString& cpfDeclarante() const { return m_cpfDeclarante; }

    // The setters store what they are given; the checks are the validators below and the ficha check.
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }
    const QString& nome() const { return m_nome; }
    void setNome(const QString& nome) { m_nome = nome; }
    // The beneficiary's CPF or CNPJ: only its digits are kept, at most 14.
    const QString& niBeneficiario() const { return m_niBeneficiario; }
    void setNIBeneficiario(const QString& texto);
    Moeda valorPago() const { return m_valorPago; }
    void setValorPago(Moeda valor) { m_valorPago = valor; }
    // The part of the amount paid that was reimbursed or is not deductible.
    Moeda valorDedutivel() const { return m_valorDedutivel; }
    void setValorDedutivel(Moeda valor) { m_valorDedutivel = valor; }

    // What the payment counts in its code's total: the amount paid less the reimbursed part.
    long double valorLiquido() const {
        return static_cast<long double>(m_valorPago) - static_cast<long double>(m_valorDedutivel);
    }

    // The codes whose payments may have a reimbursed or non-deductible part: education, medical
    // expenses, alimony and the incentive to culture. Exact codes (blanks around them ignored).
    static bool aceitaValorDedutivel(const QString& codigo);

    // Field checks:
    // EErroZorb "Código de pagamentos e doações em branco ou inválido" for a code not in the table;
    static void validarCodigo(const QString& codigo);
    // the beneficiary's number: EAvisoZorb "Número de inscrição no CNPJ/CPF inválido" when it is no
    // valid CPF or CNPJ, EErroZorb "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do
    // declarante" when it is the declarant's CPF;
    void validarNIBeneficiario(const QString& numero) const;
    // the reimbursed part: EErroZorb "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago"
    // when it is more than the amount paid (compared in whole cents).
    void validarValorDedutivel(Moeda valor) const;

    // No text and both values zero: nothing worth keeping.
    bool vazio() const;

    bool operator==(const Pagamento&) const = default;

private:
    QString m_cpfDeclarante;
    QString m_codigo;
    QString m_nome;
    QString m_niBeneficiario;
    Moeda m_valorPago = 0;
    Moeda m_valorDedutivel = 0;
};
