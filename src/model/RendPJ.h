#pragma once
// One statement of taxable income received from a legal entity (or an individual paying as one):
// the paying source, the income, the tax withheld, the 13th salary and the official social security.
// A dependent's statement also names the dependent.

#include "util/Tipos.h"

#include <QString>

class RendPJ {
public:
    // CNPJ or CPF of the paying source: only its digits are kept, at most 14.
    const QString& cgccpf() const { return m_cgccpf; }
    void setCGCCPF(const QString& texto);
    // The CPF form for 11 digits, the CNPJ form for 14, the stored text otherwise.
    QString cgccpfFormatado() const;

    const QString& nomeFontePagadora() const { return m_nomeFontePagadora; }
    void setNomeFontePagadora(const QString& nome) { m_nomeFontePagadora = nome; }

    Moeda redimentoPJ() const { return m_redimentoPJ; }
    void setRedimentoPJ(Moeda valor) { m_redimentoPJ = valor; }
    Moeda impostoRetidoFonte() const { return m_impostoRetidoFonte; }
    void setImpostoRetidoFonte(Moeda valor) { m_impostoRetidoFonte = valor; }
    Moeda decimoTerceiro() const { return m_decimoTerceiro; }
    void setDecimoTerceiro(Moeda valor) { m_decimoTerceiro = valor; }
    Moeda previdenciaOficial() const { return m_previdenciaOficial; }
    void setPrevidenciaOficial(Moeda valor) { m_previdenciaOficial = valor; }

    // The statement belongs to a dependent, whose CPF (digits, at most 11) it names.
    bool ehDependente() const { return m_ehDependente; }
    void setEhDependente(bool dependente) { m_ehDependente = dependente; }
    const QString& cpfBeneficiario() const { return m_cpfBeneficiario; }
    void setCpfBeneficiario(const QString& cpf);

    // Field checks, as the form uses them: EErroZorb with the CPF check's message for the
    // dependent's CPF; EAvisoZorb "CNPJ/CPF da fonte pagadora em branco ou inválido." for the source.
    static void validarCpfBeneficiario(const QString& cpf);
    static void validarCGCCPF(const QString& texto);

    // No text and every value zero: nothing worth keeping.
    bool vazio() const;
    // Tax withheld with no taxable income: the taxpayer is asked to confirm such a statement.
    bool impostoRetidoSemRendimento() const { return m_impostoRetidoFonte > 0 && m_redimentoPJ == 0; }

    bool operator==(const RendPJ&) const = default;

private:
    QString m_cgccpf;
    QString m_nomeFontePagadora;
    Moeda m_redimentoPJ = 0;
    Moeda m_impostoRetidoFonte = 0;
    Moeda m_decimoTerceiro = 0;
    Moeda m_previdenciaOficial = 0;
    bool m_ehDependente = false;
    QString m_cpfBeneficiario;
};
