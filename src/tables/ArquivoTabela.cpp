#include "tables/ArquivoTabela.h"

#include "util/Cp1252.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>

// Line ends. Lines are written with CR LF. On reading, a line ends at LF, and a CR just before that LF
// belongs to the line end; a lone LF is therefore accepted as well. A lone CR (one not followed by LF)
// is not a line end: it is an ordinary byte of its line, counted in the checksum and kept in the field
// it falls in. A file converted to CR-only line ends thus reads as one long line without a trailer and
// is refused, instead of loading rows that nobody checked.
//
// Checksum. The bytes of every record line (without its line end) are summed in a signed 32-bit
// accumulator that wraps around. It is written as ten digits left-padded with "0"; a sum that wrapped
// to a negative value is written as "-" and the ten digits of its magnitude. Both sides use the same
// formatting, so a file written here always reads back.

namespace {

constexpr char kControle1 = 0x10;
constexpr char kControle2 = 0x0C;

bool ehTrailer(QByteArrayView linha) {
    return linha.size() >= 2 && linha[0] == kControle1 && linha[1] == kControle2;
}

// The field's characters of the line, trailing blanks removed. Characters beyond the line's end are the
// blanks the reader pads with, so they need not exist.
QString campoDaLinha(QByteArrayView linha, qsizetype deslocamento, qsizetype largura) {
    if (deslocamento >= linha.size() || largura <= 0) {
        return QString();
    }
    qsizetype tamanho = std::min(largura, linha.size() - deslocamento);
    const char* inicio = linha.data() + deslocamento;
    while (tamanho > 0 && inicio[tamanho - 1] == ' ') {
        --tamanho;
    }
    return Cp1252::decodificar(inicio, tamanho);
}

} // namespace

namespace ArquivoTabela {

std::int32_t somarLinha(std::int32_t soma, QByteArrayView linha) {
    auto total = static_cast<std::uint32_t>(soma); // unsigned, so that the wrap-around is defined
    for (const char c : linha) {
        total += static_cast<unsigned char>(c);
    }
    return static_cast<std::int32_t>(total);
}

QByteArray textoChecksum(std::int32_t soma) {
    const qint64 valor = soma;
    const QByteArray digitos = QByteArray::number(valor < 0 ? -valor : valor).rightJustified(10, '0');
    return valor < 0 ? QByteArray("-") + digitos : digitos;
}

QByteArray montar(const QList<int>& larguras, const QList<QStringList>& linhas) {
    qsizetype tamanhoLinha = 1; // the record and one trailing blank
    for (const int largura : larguras) {
        tamanhoLinha += std::max(largura, 0);
    }

    QByteArray saida;
    saida.reserve(linhas.size() * (tamanhoLinha + 2) + 16);
    std::int32_t soma = 0;
    for (const QStringList& campos : linhas) {
        QByteArray linha(tamanhoLinha, ' ');
        qsizetype deslocamento = 0;
        for (qsizetype i = 0; i < larguras.size(); ++i) {
            const qsizetype largura = std::max(larguras[i], 0);
            if (i < campos.size()) {
                // One character is one byte: a longer value is cut to its width.
                const QByteArray valor = Cp1252::codificar(campos[i].left(largura));
                for (qsizetype j = 0; j < valor.size(); ++j) {
                    // A control character would break the line or make it look like a trailer.
                    const char c = valor[j];
                    linha[deslocamento + j] = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
                }
            }
            deslocamento += largura;
        }
        soma = somarLinha(soma, linha);
        saida.append(linha);
        saida.append("\r\n");
    }
    saida.append(kControle1);
    saida.append(kControle2);
    saida.append(textoChecksum(soma));
    saida.append("\r\n");
    return saida;
}

Leitura ler(const QByteArray& bytes, const QList<int>& larguras) {
    QList<qsizetype> deslocamentos;
    deslocamentos.reserve(larguras.size());
    qsizetype deslocamento = 0;
    for (const int largura : larguras) {
        deslocamentos.append(deslocamento);
        deslocamento += std::max(largura, 0);
    }

    Leitura leitura;
    std::int32_t soma = 0;
    bool algumaLinha = false;
    bool ultimaEhTrailer = false;
    QByteArrayView restoDoTrailer;

    const QByteArrayView todos(bytes);
    qsizetype inicio = 0;
    while (inicio < todos.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        qsizetype seguinte = fim + 1;
        if (fim < 0) {
            fim = todos.size(); // the last line has no line end
            seguinte = fim;
        } else if (fim > inicio && todos[fim - 1] == '\r') {
            --fim;
        }
        const QByteArrayView linha = todos.sliced(inicio, fim - inicio);
        inicio = seguinte;
        algumaLinha = true;

        if (ehTrailer(linha)) {
            // Not a record, not counted; it matters only when it turns out to be the last line.
            ultimaEhTrailer = true;
            restoDoTrailer = linha.sliced(2);
            continue;
        }
        ultimaEhTrailer = false;
        soma = somarLinha(soma, linha);
        QStringList campos;
        campos.reserve(larguras.size());
        for (qsizetype i = 0; i < larguras.size(); ++i) {
            campos.append(campoDaLinha(linha, deslocamentos[i], larguras[i]));
        }
        leitura.linhas.append(std::move(campos));
    }

    leitura.valido = algumaLinha && ultimaEhTrailer && restoDoTrailer == QByteArrayView(textoChecksum(soma));
    return leitura;
}

} // namespace ArquivoTabela
