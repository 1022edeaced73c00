#pragma once
// One debt tied to the rural activity: the creditor and the nature of the debt, the amounts
// contracted up to the previous year and in the year, and the amount paid in the year.

#include "util/Tipos.h"

#include <QString>

class DividaAR {
public:
    const QString& discriminacao() const { return m_discriminacao; }
    void setDiscriminacao(const QString& texto) { m_discriminacao = texto; }
    const QString& pais() const { return m_pais; }
    void setPais(const QString& pais) { m_pais = pais; }
    Moeda contraidaAnoAnterior() const { return m_contraidaAnoAnterior; }
    void setContraidaAnoAnterior(Moeda valor) { m_contraidaAnoAnterior = valor; }
    Moeda contraidaAnoAtual() const { return m_contraidaAnoAtual; }
    void setContraidaAnoAtual(Moeda valor) { m_contraidaAnoAtual = valor; }
    Moeda pagaAnoAtual() const { return m_pagaAnoAtual; }
    void setPagaAnoAtual(Moeda valor) { m_pagaAnoAtual = valor; }

    bool vazio() const {
        return m_discriminacao.isEmpty() && m_contraidaAnoAnterior == 0 && m_contraidaAnoAtual == 0 &&
               m_pagaAnoAtual == 0;
    }

    // EErroZorb "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da
    // dívida." for an empty text.
    static void validarDiscriminacao(const QString& texto);

    bool operator==(const DividaAR&) const = default;

private:
    QString m_discriminacao;
    QString m_pais;
    Moeda m_contraidaAnoAnterior = 0;
    Moeda m_contraidaAnoAtual = 0;
    Moeda m_pagaAnoAtual = 0;
};
