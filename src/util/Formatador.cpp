#include "util/Formatador.h"

#include <algorithm>

#include "util/TClasseStr.h"

#include <cmath>
#include <initializer_list>

namespace {

struct Insercao {
    int antesDe; // 1-based position of the character the separator goes before
    char16_t sep;
};

// Separators inserted from the right, each only in front of a character that exists, so a number
// typed in part shows the separators it has reached.
QString inserirSeparadores(QString texto, std::initializer_list<Insercao> insercoes) {
    for (const Insercao& i : insercoes) {
        if (texto.size() >= i.antesDe) {
            texto.insert(i.antesDe - 1, QChar(i.sep));
        }
    }
    return texto;
}

bool entre(char16_t c, char16_t de, char16_t ate) { return c >= de && c <= ate; }

// The delivery-file form of one character: itself, its base letter, or a blank.
QChar normalizarCaractere(QChar ch) {
    const char16_t c = ch.unicode();
    if (entre(c, u'a', u'z')) {
        return QChar(char16_t(c - u'a' + u'A'));
    }
    if (c == u' ' || c == u'!' || entre(c, u'#', u'&') || entre(c, u'(', u'<') || entre(c, u'>', u'Z') ||
        c == u'_') {
        return ch;
    }
    if (c == u'\u0178' || c == u'\u00DD' || c == u'\u00FD' || c == u'\u00FF') {
        return QChar(u'Y');
    }
    if (c == u'\u00A2' || c == u'\u00C7' || c == u'\u00E7') {
        return QChar(u'C');
    }
    if (c == u'\u00AA' || entre(c, u'\u00C0', u'\u00C6') || entre(c, u'\u00E0', u'\u00E6')) {
        return QChar(u'A');
    }
    if (c == u'\u00BA' || entre(c, u'\u00D2', u'\u00D6') || entre(c, u'\u00F2', u'\u00F6')) {
        return QChar(u'O');
    }
    if (entre(c, u'\u00C8', u'\u00CB') || entre(c, u'\u00E8', u'\u00EB')) {
        return QChar(u'E');
    }
    if (entre(c, u'\u00CC', u'\u00CF') || entre(c, u'\u00EC', u'\u00EF')) {
        return QChar(u'I');
    }
    if (c == u'\u00D1' || c == u'\u00F1') {
        return QChar(u'N');
    }
    if (entre(c, u'\u00D9', u'\u00DC') || entre(c, u'\u00F9', u'\u00FC')) {
        return QChar(u'U');
    }
    return QChar(u' ');
}

} // namespace

QString Formatador::formatarCPFouCNPJ(const QString& texto) {
    const QString numero = TClasseStr::removerMascara(texto);
    if (numero.size() == 11) {
        return formatarCPF(numero);
    }
    if (numero.size() == 14) {
        return formatarCNPJ(numero);
    }
    return numero;
}

QString Formatador::formatarCPF(const QString& texto) {
    if (texto.size() == 11 && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); })) {
        // The usual case, eleven digits (every list of declarations shows one per line): at once.
        QString saida(14, Qt::Uninitialized);
        QChar* d = saida.data();
        const QChar* o = texto.constData();
        for (int i = 0, j = 0; i < 11; ++i) {
            if (i == 3 || i == 6) {
                d[j++] = u'.';
            } else if (i == 9) {
                d[j++] = u'-';
            }
            d[j++] = o[i];
        }
        return saida;
    }
    return inserirSeparadores(TClasseStr::removerMascara(texto), {{10, u'-'}, {7, u'.'}, {4, u'.'}});
}

QString Formatador::formatarCNPJ(const QString& texto) {
    return inserirSeparadores(TClasseStr::removerMascara(texto),
                              {{13, u'-'}, {9, u'/'}, {6, u'.'}, {3, u'.'}});
}

QString Formatador::formatarValor(double valor) {
    // Fixed number format: 13 significant digits, 2 decimals.
    const QString fixo = TClasseStr::textoFixo(valor, 13, 2);
    const bool negativo = fixo.startsWith(u'-');
    const qsizetype virgula = fixo.indexOf(u',');
    const QString inteiro = fixo.mid(negativo ? 1 : 0, virgula - (negativo ? 1 : 0));

    QString saida;
    saida.reserve(fixo.size() + inteiro.size() / 3 + 1);
    if (negativo) {
        saida.append(u'-');
    }
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0) {
            saida.append(u'.');
        }
        saida.append(inteiro[i]);
    }
    saida.append(QStringView(fixo).mid(virgula));
    return saida;
}

QString Formatador::limparValor(const QString& texto) {
    QString saida;
    int virgulas = 0;
    bool temDigito = false;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            temDigito = true;
            saida.append(c);
        } else if (c == u',') {
            ++virgulas;
            saida.append(c);
        }
    }
    // What is left must read as a number: digits with at most one decimal comma.
    if (!temDigito || virgulas > 1) {
        return QStringLiteral("0,00");
    }
    return saida;
}

QString Formatador::normalizarTexto(const QString& texto) {
    QString saida(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        saida[i] = normalizarCaractere(texto[i]);
    }
    return saida;
}
