#pragma once
// One asset of the rural activity: its kind (the "TipoBensAR" table), its description, its value on
// 31/12 of the year and, for an asset abroad, its country.

#include "util/Tipos.h"

#include <QString>

class BemAR {
public:
    const QString& pais() const { return m_pais; }
    void setPais(const QString& pais) { m_pais = pais; }
    // Country of an asset abroad: its "Paises" code as a number; 0 when not given.
    int paisBem() const { return m_paisBem; }
    void setPaisBem(int pais) { m_paisBem = pais; }
    const QString& discriminacao() const { return m_discriminacao; }
    void setDiscriminacao(const QString& texto) { m_discriminacao = texto; }
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }
    Moeda valorAnoAtual() const { return m_valorAnoAtual; }
    void setValorAnoAtual(Moeda valor) { m_valorAnoAtual = valor; }

    bool vazio() const {
        return m_codigo.isEmpty() && m_discriminacao.isEmpty() && m_paisBem == 0 && m_valorAnoAtual == 0;
    }

    // Field checks, each raising EErroZorb:
    // "Código de bem inválido" when the code is not in "TipoBensAR";
    static void validarCodigo(const QString& codigo);
    // "Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, quando
    // for o caso." for an empty text;
    static void validarDiscriminacao(const QString& texto);
    // "Código de país inválido" when the number, left-padded with "0" to three digits, is not in "Paises".
    static void validarPaisBem(int pais);

    bool operator==(const BemAR&) const = default;

private:
    QString m_pais;
    int m_paisBem = 0;
    QString m_discriminacao;
    QString m_codigo;
    Moeda m_valorAnoAtual = 0;
};
