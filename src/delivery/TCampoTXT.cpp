/*
 * Stores one fixed-width field's value as text and converts it. The constructor parses the layout
 * format into kind, width and decimals. The atribuir methods validate a value and store its text
 * only after every check passes, and the como methods read that text back as a number, date or
 * answer. formatarEm writes exactly the field's width into a line: numbers go through
 * formatarNumeroEm, which drops sign and separators and pads with zeros, and the other kinds are
 * trimmed, cut and blank-padded. The helpers at the top hold the digit rules shared by assignment
 * and reading.
 */
#include "delivery/TCampoTXT.h"

#include "util/Excecoes.h"
#include "util/TClasseStr.h"

#include <QVarLengthArray>

namespace {

// Put around the offending text in the error messages below.
const QChar Aspas = u'"';

// An owned copy of the trimmed view, for callers that keep or compare the text.
QString aparar(const QString& texto) { return TCampoTXT::aparado(texto).toString(); }

// True only for a non-empty run of ASCII digits; other Unicode digits fail, and an empty text is
// never a number.
bool somenteDigitos(QStringView texto) {
    if (texto.isEmpty()) {
        return false;
    }
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// An optional sign, digits, and at most one "," followed by digits.
bool numeroDecimal(QStringView texto) {
    // One leading sign is dropped; a second one, as in "+-1", then fails the digit test.
    if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
        texto = texto.mid(1);
    }
    const qsizetype virgula = texto.indexOf(u',');
    if (virgula < 0) {
        return somenteDigitos(texto);
    }
    const QStringView inteira = texto.left(virgula);
    const QStringView fracao = texto.mid(virgula + 1);
    // Either side of the comma may be empty but not both: "-,5" and "5," pass, while "," and ""
    // fail.
    return (inteira.isEmpty() || somenteDigitos(inteira)) && (fracao.isEmpty() || somenteDigitos(fracao)) &&
           !(inteira.isEmpty() && fracao.isEmpty());
}

bool numeroInteiro(QStringView texto) {
    if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
        texto = texto.mid(1);
    }
    // At most 18 digits are accepted, so any text that passes fits a qint64.
    if (!somenteDigitos(texto) || texto.size() > 18) {
        return false;
    }
    return true;
}

} // namespace

QStringView TCampoTXT::aparado(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    // Every code unit at or below 0x20 counts as blank, so tabs and line breaks are stripped as
    // well; a text made only of such characters gives an empty view.
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20) {
        ++inicio;
    }
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20) {
        --fim;
    }
    // The view points into the caller's text, which must outlive it.
    return texto.mid(inicio, fim - inicio);
}

TCampoTXT::TCampoTXT(QString nome, QStringView formato, bool chave) : m_nome(std::move(nome)), m_chave(chave) {
    // The kind is the first letter with case ignored, so "n13,2" works as "N13,2"; an empty format
    // yields a null QChar and is refused below.
    const QChar letra = formato.isEmpty() ? QChar() : formato.at(0).toUpper();
    if (letra != u'C' && letra != u'N' && letra != u'I' && letra != u'D') {
        throw EInvalido(QStringLiteral("Tipo de Campo inválido! - ") + (formato.isEmpty() ? QString() : formato.left(1).toString()));
    }
    m_tipo = letra;
    // Indicator and date widths are fixed whatever follows the letter: "I5" is still 1 wide, and
    // "D" alone is 8.
    if (letra == u'I') {
        m_tamanho = 1;
        return;
    }
    if (letra == u'D') {
        m_tamanho = 8;
        return;
    }
    const QStringView resto = formato.mid(1);
    const qsizetype virgula = resto.indexOf(u',');
    // The width is the number before the comma: "N13,2" gives m_tamanho 13 and, below, m_decimais
    // 2. Text that toInt cannot read gives 0, and a "C" format's comma part is ignored.
    m_tamanho = (virgula < 0 ? resto : resto.left(virgula)).toInt();
    if (letra == u'N' && virgula >= 0) {
        m_decimais = resto.mid(virgula + 1).toInt();
        // Decimals count inside the width, so "N2,3" is refused while "N3,3" is allowed.
        if (m_decimais > m_tamanho) {
            throw EInvalido(QStringLiteral("Quantidade de decimais( %1 ) maior que o tamanho do campo ( %2 )")
                                .arg(m_decimais)
                                .arg(m_tamanho));
        }
    }
}

void TCampoTXT::atribuirTexto(const QString& texto) {
    // Length is checked after trimming, so a blank-padded slice of a line fits its width.
    const QString valor = aparar(texto);
    if (valor.size() > m_tamanho) {
        throw EInvalido(QStringLiteral("Erro atribuindo conteúdo (") + texto +
                        QStringLiteral(") maior que o tamanho do campo (") + m_nome + u')');
    }
    // Text is stored trimmed; formatarEm pads it again.
    if (m_tipo == u'C') {
        m_valor = valor;
        return;
    }
    if (m_tipo == u'N') {
        if (valor.isEmpty()) {
            // A blank number raises its own exception type, so callers can tell it apart from
            // malformed text.
            throw ENumericoNaoPreenchido(QStringLiteral("Campo ") + m_nome + QStringLiteral(" (numérico) em branco."));
        }
        // With decimals a comma is allowed; without them only an integer passes, so "1,5" fails
        // for "N10".
        const bool valido = m_decimais > 0 ? numeroDecimal(valor) : numeroInteiro(valor);
        if (!valido) {
            throw EInvalido(QStringLiteral("Erro na atribuicao de ") + Aspas + texto + Aspas +
                            QStringLiteral(" ao campo ") + m_nome);
        }
        const qsizetype virgula = valor.indexOf(u',');
        // Example: "N13,2" with "12,345" has 6 - 2 - 1 = 3 decimals, more than 2, and is refused;
        // "12,3" passes and is padded when formatted.
        if (m_decimais > 0 && virgula >= 0 && valor.size() - virgula - 1 > m_decimais) {
            throw EInvalido(QStringLiteral("Quantidade de decimais maior que o permitido no campo ") + m_nome);
        }
        m_valor = valor;
        return;
    }
    // Indicator and date fields read from a line hold "S", "N" or nothing.
    const QString maiuscula = valor.toUpper();
    // The letter is kept in the case given; only the comparison ignores case.
    if (maiuscula == u"S" || maiuscula == u"N") {
        m_valor = valor;
    } else if (valor.isEmpty()) {
        // A blank becomes one space rather than nothing, so preenchido counts it and formatarEm
        // still fills the width.
        m_valor = QStringLiteral(" ");
    } else if (m_tipo == u'D' && valor.size() == 8 && somenteDigitos(valor)) {
        // A date as the builders and the lines write it.
        m_valor = valor;
    } else if (m_tipo == u'I' && (valor == u"0" || valor == u"1")) {
        m_valor = valor;
    } else {
        throw EInvalido(QStringLiteral("Erro na atribuição de ") + Aspas + texto + Aspas + QStringLiteral(" ao campo ") +
                        m_nome);
    }
}

void TCampoTXT::atribuirInteiro(qint64 valor) {
    // Checked before the width, so an indicator refuses 2 with this message rather than a width
    // one.
    if (m_tipo == u'I' && valor != 0 && valor != 1) {
        throw EInvalido(QStringLiteral("Erro atribuindo valor diferente de 0 e 1 para campo indicador (") + m_nome +
                        u')');
    }
    // A negative number needs one place for its sign.
    const QString texto = QString::number(valor);
    // Example: -5 in "N1" is "-5", two places, and is refused; 5 fits.
    if (texto.size() > m_tamanho) {
        throw EInvalido(QStringLiteral("Erro atribuindo campo inteiro com tamanho maior que o definido (") + m_nome +
                        u')');
    }
    // Stored without a comma, so comoDecimal reads it with the field's implied decimals.
    m_valor = texto;
}

void TCampoTXT::atribuirDecimal(double valor) {
    if (m_tipo == u'I') {
        if (valor != 0.0 && valor != 1.0) {
            throw EInvalido(QStringLiteral("Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (") +
                            m_nome + u')');
        }
        m_valor = valor == 1.0 ? QStringLiteral("1") : QStringLiteral("0");
        return;
    }
    // The checks below measure the text textoFixo produced instead of assuming its length.
    const QString texto = TClasseStr::textoFixo(valor, m_tamanho, m_decimais);
    const bool negativo = texto.startsWith(u'-');
    qsizetype digitos = 0;
    for (QChar c : texto) {
        if (c.isDigit()) {
            ++digitos;
        }
    }
    // The sign of a negative number takes one place of the field.
    if (digitos + (negativo ? 1 : 0) > m_tamanho) {
        throw EInvalido(QStringLiteral("Erro atribuindo campo decimal com tamanho maior que o definido - ") + m_nome);
    }
    const qsizetype virgula = texto.indexOf(u',');
    // The digits after the comma may not exceed the field's decimals.
    if (virgula >= 0 && texto.size() - virgula - 1 > m_decimais) {
        throw EInvalido(QStringLiteral("Tamanho de campos decimais maior que o definido no campo ") + m_nome);
    }
    m_valor = texto;
}

void TCampoTXT::atribuirData(const QDate& data) {
    // Invalid dates and those not after DataNula() become eight blanks, which comoData reads back
    // as DataNula().
    if (data.isValid() && data > DataNula()) {
        m_valor = data.toString(QStringLiteral("ddMMyyyy"));
    } else {
        m_valor = QString(8, u' ');
    }
}

void TCampoTXT::atribuirLogico(bool valor) {
    // Text and indicator fields get "S" or "N", and number and date fields get "1" or "0";
    // comoLogico accepts both pairs.
    if (m_tipo == u'I' || m_tipo == u'C') {
        m_valor = valor ? QStringLiteral("S") : QStringLiteral("N");
    } else {
        m_valor = valor ? QStringLiteral("1") : QStringLiteral("0");
    }
}

void TCampoTXT::atribuirTriestado(RespostaSN valor) {
    switch (valor) {
    case RespostaSN::Nao:
        m_valor = QStringLiteral("N");
        break;
    case RespostaSN::Sim:
        m_valor = QStringLiteral("S");
        break;
    case RespostaSN::NaoRespondida:
        // Unanswered is a single blank, the same value atribuirTexto gives an empty indicator.
        m_valor = QStringLiteral(" ");
        break;
    }
}

qint64 TCampoTXT::comoInteiro() const {
    const QString valor = aparar(m_valor);
    if (m_tipo == u'N') {
        bool ok = false;
        // An integer text converts directly; anything else, such as "12,50" set through
        // atribuirTexto, goes through converterNumero, and the cast drops the fraction.
        const qint64 n = valor.toLongLong(&ok);
        if (ok) {
            return n;
        }
        return static_cast<qint64>(TClasseStr::converterNumero(valor, u','));
    }
    if (m_tipo == u'C') {
        if (valor.isEmpty()) {
            throw ENumericoNaoPreenchido(QStringLiteral("Campo numérico (") + m_nome + QStringLiteral(") em branco."));
        }
        bool ok = false;
        const qint64 n = valor.toLongLong(&ok);
        if (!ok) {
            throw EInvalido(QStringLiteral("Erro acessando campo ") + Aspas + u'C' + Aspas + QStringLiteral(" (") +
                            m_nome + QStringLiteral(") como inteiro."));
        }
        return n;
    }
    // Indicator and date fields: 1 for "S", "s" or "1", otherwise 0, a blank included.
    return valor.toUpper() == u"S" || valor == u"1" ? 1 : 0;
}

double TCampoTXT::comoDecimal() const {
    const QString valor = aparar(m_valor);
    if (m_tipo == u'N') {
        const long double numero = TClasseStr::converterNumero(valor, u',');
        // A value read from a line carries its decimals implied; one set from a number carries its comma.
        if (valor.contains(u',')) {
            return static_cast<double>(numero);
        }
        // Example: "N7,2" holding "12345" gives 12345 / 100 = 123.45, while holding "12,5" gives
        // 12.5 directly.
        long double divisor = 1;
        for (int i = 0; i < m_decimais; ++i) {
            divisor *= 10;
        }
        return static_cast<double>(numero / divisor);
    }
    if (m_tipo == u'C') {
        if (!numeroDecimal(valor)) {
            throw EInvalido(QStringLiteral("Erro acessando campo (") + m_nome + QStringLiteral(") ") + Aspas + u'C' +
                            Aspas + QStringLiteral(" como decimal."));
        }
        return static_cast<double>(TClasseStr::converterNumero(valor, u','));
    }
    return valor.toUpper() == u"S" || valor == u"1" ? 1.0 : 0.0;
}

QDate TCampoTXT::comoData() const {
    const QString valor = m_valor.trimmed();
    if (valor.size() != 8 || !somenteDigitos(valor)) {
        return DataNula();
    }
    // Day at positions 0–1, month at 2–3 and year at 4–7, as atribuirData writes them; an
    // impossible day or month makes the QDate invalid, and DataNula() is returned.
    const QDate data(valor.mid(4, 4).toInt(), valor.mid(2, 2).toInt(), valor.left(2).toInt());
    return data.isValid() ? data : DataNula();
}

bool TCampoTXT::comoLogico() const {
    // The match is exact, case-sensitive and on the untrimmed value, so a blank or a lower-case
    // letter throws.
    if (m_valor == u"S" || m_valor == u"1") {
        return true;
    }
    if (m_valor == u"N" || m_valor == u"0") {
        return false;
    }
    throw EInvalido(QStringLiteral("Erro acessando campo tipo ") + m_tipo + QStringLiteral(" como booleano - conteúdo = ") +
                    m_valor);
}

RespostaSN TCampoTXT::comoTriestado() const {
    // Anything other than exactly "N" or "S" is unanswered, the blank and the empty value
    // included.
    if (m_valor == u"N") {
        return RespostaSN::Nao;
    }
    if (m_valor == u"S") {
        return RespostaSN::Sim;
    }
    return RespostaSN::NaoRespondida;
}

void TCampoTXT::formatarEm(QString& linha) const {
    if (m_tipo == u'N') {
        formatarNumeroEm(linha);
        return;
    }
    // Text, indicator and date: left-aligned, cut to the width, blank-filled; no copy of the value.
    const QStringView valor = aparado(m_valor);
    // Longer values are cut on the right; "ab" in "C5" becomes "ab" followed by three blanks.
    const qsizetype usados = std::min<qsizetype>(valor.size(), m_tamanho);
    linha += valor.left(usados);
    linha.resize(linha.size() + (m_tamanho - usados), u' ');
}

QString TCampoTXT::textoFormatado() const {
    QString texto;
    texto.reserve(m_tamanho);
    formatarEm(texto);
    return texto;
}

void TCampoTXT::formatarNumeroEm(QString& linha) const {
    // The digits without sign or separators, the decimals given exactly as many as the field implies.
    QVarLengthArray<char16_t, 32> digitos;
    bool negativo = false;
    bool virgula = false;
    int decimais = 0;
    // Reads the trimmed value; '+' and '.' are dropped, so "1.234" reads as 1234.
    for (const QChar caractere : aparado(m_valor)) {
        const char16_t c = caractere.unicode();
        if (c == u'-') {
            negativo = true;
        } else if (c == u'+' || c == u'.') {
            continue;
        } else if (c == u',' && !virgula) {
            virgula = true;
        } else if (!virgula) {
            digitos.append(c);
        } else if (decimais < m_decimais) {
            digitos.append(c);
            ++decimais;
        }
    }
    // Padding applies only when a comma was seen; a value without one is taken as already carrying
    // its implied decimals.
    if (virgula) {
        for (; decimais < m_decimais; ++decimais) {
            digitos.append(u'0');
        }
    }
    bool zero = true;
    for (const char16_t c : digitos) {
        zero = zero && c == u'0';
    }
    // A sign takes one place; a value that comes to zero carries none.
    const bool comSinal = negativo && !zero;
    // Example: "N7,2" with "-12,5" gives digits "1250", which are not zero, so the sign is kept;
    // that is 5 places, written as "-001250". An empty value gives seven zeros.
    const qsizetype ocupados = digitos.size() + (comSinal ? 1 : 0);
    // The check comes before anything is appended, so a refused value leaves the line unchanged.
    if (ocupados > m_tamanho) {
        throw EInvalido(QStringLiteral("Erro atribuindo conteúdo (") + m_valor +
                        QStringLiteral(") maior que o tamanho do campo (") + m_nome + u')');
    }
    if (comSinal) {
        linha += u'-';
    }
    // Zeros fill the gap between the sign and the digits.
    linha.resize(linha.size() + (m_tamanho - ocupados), u'0');
    // QChar holds one UTF-16 unit, as char16_t does, so the buffer is appended without conversion.
    linha.append(reinterpret_cast<const QChar*>(digitos.constData()), digitos.size());
}

bool TCampoTXT::preenchido() const {
    // Key fields never count, so a record made only of key fields never has content.
    if (m_chave || m_valor.isEmpty()) {
        return false;
    }
    if (m_tipo == u'N') {
        for (QChar c : m_valor) {
            // A number counts only with a nonzero digit: "0", "000" and "-0,00" do not.
            if (c >= u'1' && c <= u'9') {
                return true;
            }
        }
        return false;
    }
    // Any other non-empty value counts, a single blank included.
    return true;
}
