#include "util/Cp1252.h"

namespace {

// Unicode of the bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteDe(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return u;
    }
    for (int i = 0; i < 32; ++i) {
        if (kFaixa80[i] == u) {
            return 0x80 + i;
        }
    }
    return -1;
}

} // namespace

namespace Cp1252 {

bool representavel(QChar c) { return byteDe(c.unicode()) >= 0; }

char* codificar(QStringView texto, char* destino) {
    const char16_t* u = texto.utf16();
    const qsizetype n = texto.size();
    // Most texts are plain ASCII: checked and narrowed in two branch-free loops.
    char16_t todos = 0;
    for (qsizetype i = 0; i < n; ++i) {
        todos |= u[i];
    }
    if (todos < 0x80) {
        for (qsizetype i = 0; i < n; ++i) {
            destino[i] = static_cast<char>(u[i]);
        }
        return destino + n;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80) {
            destino[i] = static_cast<char>(c);
            continue;
        }
        const int b = byteDe(c);
        destino[i] = b >= 0 ? static_cast<char>(b) : ' ';
    }
    return destino + n;
}

QByteArray codificar(const QString& texto) {
    QByteArray saida(texto.size(), Qt::Uninitialized);
    codificar(texto, saida.data());
    return saida;
}

void acrescentar(QByteArray& destino, QStringView texto) {
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    codificar(texto, destino.data() + inicio);
}

QString decodificar(const char* dados, qsizetype tamanho) {
    QString saida(tamanho, Qt::Uninitialized);
    QChar* destino = saida.data();
    for (qsizetype i = 0; i < tamanho; ++i) {
        const auto b = static_cast<unsigned char>(dados[i]);
        destino[i] = QChar(b >= 0x80 && b < 0xA0 ? kFaixa80[b - 0x80] : char16_t(b));
    }
    return saida;
}

QString decodificar(const QByteArray& bytes) { return decodificar(bytes.constData(), bytes.size()); }

} // namespace Cp1252
