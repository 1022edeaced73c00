#pragma once
// What the taxpayer declares of the spouse's own declaration.

#include "util/Tipos.h"

#include <QString>

class Conjuge {
public:
    // The spouse's CPF, digits.
    const QString& cpf() const { return m_cpf; }
    void setCPF(const QString& cpf) { m_cpf = cpf; }
    // "999.999.999-99" when the stored CPF has 11 characters, the stored text otherwise.
    QString cpfFormatado() const;

    Moeda baseCalculo() const { return m_baseCalculo; }
    void setBaseCalculo(Moeda valor) { m_baseCalculo = valor; }
    Moeda impostoRetidoFonte() const { return m_impostoRetidoFonte; }
    void setImpostoRetidoFonte(Moeda valor) { m_impostoRetidoFonte = valor; }
    Moeda carneLeao() const { return m_carneLeao; }
    void setCarneLeao(Moeda valor) { m_carneLeao = valor; }
    Moeda rendIsentos() const { return m_rendIsentos; }
    void setRendIsentos(Moeda valor) { m_rendIsentos = valor; }
    Moeda rendTribExclusiva() const { return m_rendTribExclusiva; }
    void setRendTribExclusiva(Moeda valor) { m_rendTribExclusiva = valor; }

    RespostaSN bensComunsInformados() const { return m_bensComunsInformados; }
    void setBensComunsInformados(RespostaSN resposta) { m_bensComunsInformados = resposta; }
    // The spouse filed the simplified model.
    RespostaSN ehSimplificada() const { return m_ehSimplificada; }
    void setEhSimplificada(RespostaSN resposta) { m_ehSimplificada = resposta; }

    // The five amounts all zero; zeroes them (the CPF and the answers stay).
    bool valoresZerados() const;
    void zerarValores();

    // The spouse's net income: the tax base less the tax withheld (and less the monthly tax too,
    // unless the spouse answered that the simplified model was not used), plus the exempt and the
    // exclusively-taxed income; never below zero. Cut to whole cents.
    Moeda rendimentoLiquidoConjuge() const;

    // An empty or blank CPF is accepted; any other fails as EAvisoZorb with the validator's message.
    static void validarCPF(const QString& texto);

    bool operator==(const Conjuge&) const = default;

private:
    QString m_cpf;
    Moeda m_baseCalculo = 0;
    Moeda m_impostoRetidoFonte = 0;
    Moeda m_carneLeao = 0;
    Moeda m_rendIsentos = 0;
    Moeda m_rendTribExclusiva = 0;
    RespostaSN m_bensComunsInformados = RespostaSN::NaoRespondida;
    RespostaSN m_ehSimplificada = RespostaSN::NaoRespondida;
};
