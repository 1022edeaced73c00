#pragma once
// The taxpayer ficha: birth date, voter registration, occupation, address and spouse.

#include "model/Conjuge.h"
#include "model/Endereco.h"
#include "tables/ElementoTabela.h"

#include <QDate>
#include <QString>

#include <memory>

class Contribuinte {
public:
    // The nature of occupation of an estate.
    static inline const QString NaturezaEspolio = QStringLiteral("81");

    Contribuinte();
    // A copy has its own spouse record; an assignment copies into the spouse record already held,
    // so that whoever holds it sees the new values.
    Contribuinte(const Contribuinte& outro);
    Contribuinte& operator=(const Contribuinte& outro);

    // DataNula() until given.
    const QDate& dataNascimento() const { return m_dataNascimento; }
    void setDataNascimento(const QDate& data) { m_dataNascimento = data; }

    // Voter registration number, without mask.
    const QString& tituloEleitoral() const { return m_tituloEleitoral; }
    void setTituloEleitoral(const QString& titulo) { m_tituloEleitoral = titulo; }

    // NaturezaOcupacao table.
    const ElementoTabela& naturezaOcupacao() const { return m_naturezaOcupacao; }
    void setNaturezaOcupacao(const ElementoTabela& natureza);
    // Main-occupation table (an occupation of any group; only its code and description are kept).
    const ElementoTabela& ocupacaoPrincipal() const { return m_ocupacaoPrincipal; }
    void setOcupacaoPrincipal(const ElementoTabela& ocupacao);

    Endereco& endereco() { return m_endereco; }
    const Endereco& endereco() const { return m_endereco; }
    void setEndereco(const Endereco& endereco) { m_endereco = endereco; }

    // Never null: the spouse record is one with the taxpayer's and is shared with the spouse ficha.
    const std::shared_ptr<Conjuge>& conjuge() const { return m_conjuge; }
    // A null record puts an empty one in its place.
    void setConjuge(std::shared_ptr<Conjuge> conjuge);

    // Checks of the fields, each raising the severity the form and the declaration check report.
    // Voter registration: checked in its 13-digit form (zeros on the left); EAvisoZorb with the
    // validator's message.
    static void validarTituloEleitoral(const QString& texto);
    // Birth date typed as "DD/MM/YYYY": EErroZorb with the validator's message.
    static void validarDataNascimento(const QString& texto);
    // The birth date held: written as text and checked as typed.
    static void validarDataNascimento(const QDate& data);
    // The estate code raises ENaturezaOcupacaoEspolio (the main occupation must then stay empty);
    // a code not in its table EErroZorb "Código de Natureza da Ocupação em branco ou inválido".
    static void validarNaturezaOcupacao(const QString& codigo);
    // Given the nature: for an estate only an empty code passes; natures 13, 61, 71 and 72 need no
    // main occupation; any other asks the table ("Código de Ocupação Principal em branco ou inválido").
    static void validarOcupacaoPrincipal(const QString& codigo, const QString& natureza);

private:
    QDate m_dataNascimento = DataNula();
    QString m_tituloEleitoral;
    ElementoTabela m_naturezaOcupacao;
    ElementoTabela m_ocupacaoPrincipal;
    Endereco m_endereco;
    std::shared_ptr<Conjuge> m_conjuge;
};
