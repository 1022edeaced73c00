#pragma once
// One field of a fixed-width record: its kind, width and implied decimals, and the conversions of its
// value to and from the text it occupies in a line. Kinds: "C" text (left-aligned, blank-filled),
// "N" number (right-aligned, zero-filled, implied decimals, a leading "-"), "I" one-character
// indicator, "D" date ddmmyyyy. Every failure raises EInvalido with the field's name (a blank number
// ENumericoNaoPreenchido) and leaves the previous value.

#include "util/Tipos.h"

#include <QDate>
#include <QString>
#include <QStringView>

class TCampoTXT {
public:
    // The layout format is a letter and a width: "C60", "N10", "N13,2" (width with the decimals), "I1",
    // "D8". EInvalido "Tipo de Campo inválido! - X" for another letter.
    TCampoTXT(QString nome, QStringView formato, bool chave = false);

    const QString& nome() const { return m_nome; }
    QChar tipo() const { return m_tipo; }
    int tamanho() const { return m_tamanho; }
    int decimais() const { return m_decimais; }
    bool chave() const { return m_chave; }

    void atribuirTexto(const QString& texto);
    void atribuirInteiro(qint64 valor);
    void atribuirDecimal(double valor);
    void atribuirData(const QDate& data);
    void atribuirLogico(bool valor);
    void atribuirTriestado(RespostaSN valor);

    const QString& comoTexto() const { return m_valor; }
    qint64 comoInteiro() const;
    double comoDecimal() const;
    QDate comoData() const;
    bool comoLogico() const;
    RespostaSN comoTriestado() const;

    // The text without the blanks and control characters at both ends, as every field keeps a value.
    static QStringView aparado(QStringView texto);

    // The field as it stands in a line: exactly tamanho() characters.
    QString textoFormatado() const;
    // The same appended to a line being made.
    void formatarEm(QString& linha) const;
    // True when the field counts as content of its record (never for a key field).
    bool preenchido() const;

private:
    void formatarNumeroEm(QString& linha) const;

    QString m_nome;
    QString m_valor;
    QChar m_tipo;
    int m_tamanho = 0;
    int m_decimais = 0;
    bool m_chave = false;
};
