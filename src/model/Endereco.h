#pragma once
// The taxpayer's address, in Brazil or abroad.

#include "tables/ElementoTabela.h"

#include <QString>

class Endereco {
public:
    static constexpr int Brasil = 0;
    static constexpr int Exterior = 1;
    static constexpr int TamanhoCEPBrasil = 8;
    static constexpr int TamanhoCEPExterior = 13;

    // 0 in Brazil, 1 abroad; any other value is stored as 0.
    int tipoEndereco() const { return m_tipoEndereco; }
    void setTipoEndereco(int tipo);
    bool noExterior() const { return m_tipoEndereco == Exterior; }

    const QString& logradouro() const { return m_logradouro; }
    void setLogradouro(const QString& texto) { m_logradouro = texto; }
    const QString& numero() const { return m_numero; }
    void setNumero(const QString& texto) { m_numero = texto; }
    const QString& complemento() const { return m_complemento; }
    void setComplemento(const QString& texto) { m_complemento = texto; }
    const QString& bairro() const { return m_bairro; }
    void setBairro(const QString& texto) { m_bairro = texto; }
    const QString& cidade() const { return m_cidade; }
    void setCidade(const QString& texto) { m_cidade = texto; }

    // Cut to 8 characters in Brazil and to 13 abroad, by the type in force when it is set: whoever
    // fills an address (a form, a file reader) sets TipoEndereco first.
    const QString& cep() const { return m_cep; }
    void setCEP(const QString& texto);

    // State of an address in Brazil (UFs table).
    const ElementoTabela& uf() const { return m_uf; }
    void setUF(const ElementoTabela& uf) { m_uf = ElementoTabela(uf.codigo(), uf.descricao()); }

    // Code of the representation abroad (Representacoes table), for an address abroad.
    const QString& codigoExterior() const { return m_codigoExterior; }
    void setCodigoExterior(const QString& codigo) { m_codigoExterior = codigo; }

    // Area codes in Brazil, international dialling codes abroad.
    const QString& dddFone() const { return m_dddFone; }
    void setDDDFone(const QString& texto) { m_dddFone = texto; }
    const QString& numeroFone() const { return m_numeroFone; }
    void setNumeroFone(const QString& texto) { m_numeroFone = texto; }
    const QString& dddFax() const { return m_dddFax; }
    void setDDDFax(const QString& texto) { m_dddFax = texto; }
    const QString& numeroFax() const { return m_numeroFax; }
    void setNumeroFax(const QString& texto) { m_numeroFax = texto; }

    const QString& email() const { return m_email; }
    void setEmail(const QString& texto) { m_email = texto; }

    // Always false: true shows "Endereco.setContactarViaEmail: parâmetro inválido" and stores false.
    bool contactarViaEmail() const { return m_contactarViaEmail; }
    void setContactarViaEmail(bool contactar);

    // Checks of the fields, each raising the severity the form and the declaration check report.
    // CEP of an address in Brazil: EErroZorb with the validator's message; abroad any text passes.
    void validarCEP(const QString& texto) const;
    // Telephone or fax code: the international code abroad, the area code in Brazil; EAvisoZorb with
    // the validator's message.
    void validarDDD(const QString& texto) const;
    // EErroZorb "UF em branco ou sigla inválida".
    static void validarUF(const QString& codigo);
    // EErroZorb "Código exterior em branco ou inválido.".
    static void validarCodigoExterior(const QString& codigo);

private:
    int m_tipoEndereco = Brasil;
    QString m_logradouro;
    QString m_numero;
    QString m_complemento;
    QString m_bairro;
    QString m_cidade;
    QString m_cep;
    ElementoTabela m_uf;
    QString m_codigoExterior;
    QString m_dddFone;
    QString m_numeroFone;
    QString m_dddFax;
    QString m_numeroFax;
    QString m_email;
    bool m_contactarViaEmail = false;
};
