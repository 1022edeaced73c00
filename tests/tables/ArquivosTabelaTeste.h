#pragma once
// Table files built by the tests themselves, with a checksum computed here independently of the code
// under test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (const char c : bytes.left(200)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            *os << c;
        } else {
            *os << "\\x" << QByteArray::number(b, 16).rightJustified(2, '0').toStdString();
        }
    }
    *os << (bytes.size() > 200 ? "...\"" : "\"");
}

namespace teste {

inline QByteArray trailer(qint64 soma) {
    return QByteArray("\x10\x0C") + QByteArray::number(soma).rightJustified(10, '0');
}

// The byte sum of the record lines (lines starting with 0x10 0x0C are not records).
inline qint64 somaDe(const QList<QByteArray>& linhas) {
    qint64 soma = 0;
    for (const QByteArray& linha : linhas) {
        if (linha.startsWith("\x10\x0C")) {
            continue;
        }
        for (const char c : linha) {
            soma += static_cast<unsigned char>(c);
        }
    }
    return soma;
}

// The lines ended by CR LF, then the trailer with their checksum.
inline QByteArray arquivo(const QList<QByteArray>& linhas) {
    QByteArray bytes;
    for (const QByteArray& linha : linhas) {
        bytes += linha + "\r\n";
    }
    return bytes + trailer(somaDe(linhas)) + "\r\n";
}

// A record line: each value left-aligned in its width, plus one trailing blank.
inline QByteArray registro(const QList<QByteArray>& valores, const QList<int>& larguras) {
    QByteArray linha;
    for (qsizetype i = 0; i < larguras.size(); ++i) {
        linha += (i < valores.size() ? valores[i] : QByteArray()).leftJustified(larguras[i], ' ', true);
    }
    return linha + ' ';
}

inline bool gravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray lerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace teste
