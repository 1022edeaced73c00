#pragma once
// One debt or real charge of the "Dívidas e Ônus Reais" ficha.

#include "util/Tipos.h"

#include <QString>

class Divida {
public:
    // The setters store what they are given; the checks are the validators below and the ficha check.
    // The creditor's name, its CNPJ or CPF and the nature of the debt.
    const QString& discriminacao() const { return m_discriminacao; }
    void setDiscriminacao(const QString& texto) { m_discriminacao = texto; }

    // Kind of debt, from the "TipoDivida" table.
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }

    // Amounts owed on 31/12 of the previous and of the current year.
    Moeda valorAnoAnterior() const { return m_valorAnoAnterior; }
    void setValorAnoAnterior(Moeda valor) { m_valorAnoAnterior = valor; }
    Moeda valorAnoAtual() const { return m_valorAnoAtual; }
    void setValorAnoAtual(Moeda valor) { m_valorAnoAtual = valor; }

    // Field checks, each raising EErroZorb:
    // "Código de dívida/obrigação em branco ou inválido" when the code is not in "TipoDivida";
    static void validarCodigoDivida(const QString& codigo);
    // "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida" when
    // the text is empty after trimming.
    static void validarDiscriminacaoDivida(const QString& texto);

    bool operator==(const Divida&) const = default;

private:
    QString m_discriminacao;
    QString m_codigo;
    Moeda m_valorAnoAnterior = 0;
    Moeda m_valorAnoAtual = 0;
};
