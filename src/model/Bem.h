#pragma once
// One asset or right of the "Bens e Direitos" ficha.

#include "util/Tipos.h"

#include <QString>

class Bem {
public:
    static constexpr int Brasil = 0;
    static constexpr int Exterior = 1;

    // The setters store what they are given; the checks are the validators below and the ficha check.
    const QString& discriminacao() const { return m_discriminacao; }
    void setDiscriminacao(const QString& texto) { m_discriminacao = texto; }

    // Kind of asset, two digits of the "TipoBens" table.
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }

    // 0 "Brasil", 1 "Exterior".
    int localizacao() const { return m_localizacao; }
    void setLocalizacao(int localizacao) { m_localizacao = localizacao; }

    // Country of an asset abroad: its "Paises" code as a number; 0 when not given.
    int codigoPais() const { return m_codigoPais; }
    void setCodigoPais(int pais) { m_codigoPais = pais; }

    // Values on 31/12 of the previous and of the current year.
    Moeda valorAnoAnterior() const { return m_valorAnoAnterior; }
    void setValorAnoAnterior(Moeda valor) { m_valorAnoAnterior = valor; }
    Moeda valorAnoAtual() const { return m_valorAnoAtual; }
    void setValorAnoAtual(Moeda valor) { m_valorAnoAtual = valor; }

    // Field checks, each raising EErroZorb:
    // "Código de bem/direito em branco ou inválido" when the code is not in "TipoBens";
    static void validarCodigoBem(const QString& codigo);
    // "Discriminação do bem não pode ser omitida" for an empty text (blanks are a description);
    static void validarDiscriminacaoBem(const QString& texto);
    // "Código de pais inválido" when the number, left-padded with "0" to three digits, is not in "Paises".
    static void validarPaisBem(int pais);

    bool operator==(const Bem&) const = default;

private:
    QString m_discriminacao;
    QString m_codigo;
    int m_localizacao = Brasil;
    int m_codigoPais = 0;
    Moeda m_valorAnoAnterior = 0;
    Moeda m_valorAnoAtual = 0;
};
