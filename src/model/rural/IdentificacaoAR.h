#pragma once
// One property exploited in the rural activity, in Brazil or abroad: the activity (the
// "TipoAtividadesRurais" table), the property's name, location and area, the taxpayer's share and
// the condition of the exploitation (the "CondicoesExploracao" table), and, in Brazil, the number of
// the property at the tax authority (TVL).

#include "util/Tipos.h"

#include <QString>

class IdentificacaoAR {
public:
    // The delivery file holds this many characters of the location.
    static constexpr int TamanhoLocalizacao = 55;

    const QString& pais() const { return m_pais; }
    void setPais(const QString& pais) { m_pais = pais; }
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }
    const QString& nomeImovel() const { return m_nomeImovel; }
    void setNomeImovel(const QString& nome) { m_nomeImovel = nome; }
    const QString& localizacaoImovel() const { return m_localizacaoImovel; }
    void setLocalizacaoImovel(const QString& localizacao) { m_localizacaoImovel = localizacao; }
    double area() const { return m_area; }
    void setArea(double area) { m_area = area; }
    // Percentage, 0 to 100.
    double participacao() const { return m_participacao; }
    void setParticipacao(double participacao) { m_participacao = participacao; }
    const QString& condicaoExploracao() const { return m_condicaoExploracao; }
    void setCondicaoExploracao(const QString& condicao) { m_condicaoExploracao = condicao; }
    // Eight digits, Brazil only.
    const QString& numeroTVL() const { return m_numeroTVL; }
    void setNumeroTVL(const QString& numero) { m_numeroTVL = numero; }

    bool vazio() const;

    // Field checks. Each raises EErroZorb, or EAvisoZorb where noted:
    // "Informe primeiramente o código da atividade." for an empty code, "Código da Atividade Rural
    // inválido." for one not in the table;
    static void validarCodigo(const QString& codigo);
    // activities 10, 11 and 12 need the name, the location and the area (EErroZorb); activities 13,
    // 14, 15 and 99 are warned of a missing name (EAvisoZorb), 13, 14 and 99 of a missing location or
    // area; any other activity needs none of them;
    static void validarNome(const QString& nome, const QString& codigo);
    static void validarLocalizacao(const QString& localizacao, const QString& codigo);
    static void validarArea(double area, const QString& codigo);
    // "Percentual de participação não pode ser maior que 100,00." outside 0..100;
    static void validarParticipacao(double participacao);
    // the condition in the table, and a share that fits it: 100 for a sole owner or squatter ("1"),
    // less than 100 in a condominium or partnership ("2", "3");
    static void validarCondicao(const QString& condicao, double participacao);
    // EAvisoZorb "Número do imóvel na TVL inválido." unless the number (blanks around it aside) is
    // eight digits whose last is the check digit of the first seven.
    static void validarNumeroTVL(const QString& numero);
    // The check digit of seven digits: weights 8 down to 2, 11 less the remainder by 11 when that
    // remainder is above 1, else 0.
    static int digitoTVL(QStringView seteDigitos);

    bool operator==(const IdentificacaoAR&) const = default;

private:
    QString m_pais;
    QString m_codigo;
    QString m_nomeImovel;
    QString m_localizacaoImovel;
    double m_area = 0;
    double m_participacao = 0;
    QString m_condicaoExploracao;
    QString m_numeroTVL;
};
