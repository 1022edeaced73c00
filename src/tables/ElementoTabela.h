#pragma once
// The rows of the code tables. Texts are kept right-trimmed, as read from the table file.

#include <QString>
#include <QStringList>

// A row of every table except the representations and the second level of the main occupations.
class ElementoTabela {
public:
    explicit ElementoTabela(QString codigo = QString(), QString descricao = QString());
    virtual ~ElementoTabela() = default;

    const QString& codigo() const { return m_codigo; }
    const QString& descricao() const { return m_descricao; }

    // The texts of the row in the field order of its table file.
    virtual QStringList campos() const;

private:
    QString m_codigo;
    QString m_descricao;
};

// A diplomatic representation. Its description is the name of the representation.
class Representacao : public ElementoTabela {
public:
    Representacao(QString codigo, QString cidade, QString pais, QString representacao);

    const QString& cidade() const { return m_cidade; }
    const QString& pais() const { return m_pais; }
    const QString& representacao() const { return descricao(); }

    QStringList campos() const override;

private:
    QString m_cidade;
    QString m_pais;
};

// An occupation of the main-occupation table, with the code of its group.
class OcupacaoPrincipalNivel2 : public ElementoTabela {
public:
    OcupacaoPrincipalNivel2(QString codigoGrupo, QString codigo, QString descricao);

    const QString& codigoGrupo() const { return m_codigoGrupo; }

    QStringList campos() const override;

private:
    QString m_codigoGrupo;
};
