#include "ui/campos/TraducaoMascara.h"

namespace {

// The characters Qt reads as mask codes or switches: a literal that is one of them is escaped.
bool especialQt(QChar c) {
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb<>!\\[]{}");
    return especiais.contains(c);
}

void literal(QChar c, MascaraQt& r, QString& saida) {
    if (especialQt(c)) {
        saida += QLatin1Char('\\');
    }
    saida += c;
    if (!r.literais.contains(c)) {
        r.literais += c;
    }
}

} // namespace

QString MascaraQt::valor(const QString& texto) const {
    if (salvaLiterais || literais.isEmpty()) {
        return texto;
    }
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (!literais.contains(c)) {
            r += c;
        }
    }
    return r;
}

MascaraQt traduzirMascara(QStringView mascara) {
    MascaraQt r;
    if (mascara.isEmpty()) {
        return r;
    }
    // "picture;literals;blank". The picture may itself hold an escaped ';', so the fields are cut
    // from the right: the last two ';' (when present) end the picture.
    QStringView figura = mascara;
    const qsizetype ultimo = mascara.lastIndexOf(QLatin1Char(';'));
    if (ultimo > 0 && mascara[ultimo - 1] != QLatin1Char('\\')) {
        const QStringView depois = mascara.mid(ultimo + 1);
        const QStringView antes = mascara.left(ultimo);
        const qsizetype penultimo = antes.lastIndexOf(QLatin1Char(';'));
        if (penultimo > 0 && antes[penultimo - 1] != QLatin1Char('\\')) {
            figura = antes.left(penultimo);
            r.salvaLiterais = antes.mid(penultimo + 1).trimmed() != u"0";
            if (!depois.isEmpty()) {
                r.branco = depois[0];
            }
        } else {
            figura = antes;
            r.salvaLiterais = depois.trimmed() != u"0";
        }
    }

    QString saida;
    qsizetype i = 0;
    if (i < figura.size() && figura[i] == QLatin1Char('!')) {
        ++i;
    }
    for (; i < figura.size(); ++i) {
        const QChar c = figura[i];
        switch (c.unicode()) {
        case '0': saida += QLatin1Char('9'); break;
        case '9': saida += QLatin1Char('0'); break;
        case '#': saida += QLatin1Char('#'); break;
        case 'L': saida += QLatin1Char('A'); break;
        case 'l': saida += QLatin1Char('a'); break;
        case 'A': saida += QLatin1Char('N'); break;
        case 'a': saida += QLatin1Char('n'); break;
        case 'C': saida += QLatin1Char('X'); break;
        case 'c': saida += QLatin1Char('x'); break;
        case '>':
            if (i + 1 < figura.size() && figura[i + 1] == QLatin1Char('<')) {
                saida += QLatin1Char('!');
                ++i;
            } else {
                saida += QLatin1Char('>');
            }
            break;
        case '<':
            if (i + 1 < figura.size() && figura[i + 1] == QLatin1Char('>')) {
                saida += QLatin1Char('!');
                ++i;
            } else {
                saida += QLatin1Char('<');
            }
            break;
        case '\\':
            if (i + 1 < figura.size()) {
                literal(figura[++i], r, saida);
            }
            break;
        case '_': literal(QLatin1Char(' '), r, saida); break;
        default: literal(c, r, saida); break;
        }
    }
    r.mascara = saida + QLatin1Char(';') + r.branco;
    return r;
}
