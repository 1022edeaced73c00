#include "util/HashAdaptor.h"

#include "util/Cp1252.h"

#include <zlib.h>

#include <limits>

std::uint32_t HashAdaptor::crc32(const char* dados, qsizetype tamanho, std::uint32_t estado) {
    uLong crc = estado;
    const auto* bytes = reinterpret_cast<const Bytef*>(dados);
    // zlib takes at most a uInt at a time.
    while (tamanho > 0) {
        const auto parte = static_cast<uInt>(
            std::min<qsizetype>(tamanho, static_cast<qsizetype>(std::numeric_limits<uInt>::max())));
        crc = ::crc32(crc, bytes, parte);
        bytes += parte;
        tamanho -= parte;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t HashAdaptor::crc32(QStringView texto, std::uint32_t estado) {
    // Encoded a piece at a time: no copy of the whole text is made.
    constexpr qsizetype Pedaco = 1024;
    char bytes[Pedaco];
    for (qsizetype inicio = 0; inicio < texto.size(); inicio += Pedaco) {
        const QStringView parte = texto.mid(inicio, std::min(Pedaco, texto.size() - inicio));
        estado = crc32(bytes, Cp1252::codificar(parte, bytes) - bytes, estado);
    }
    return estado;
}

QString HashAdaptor::dezDigitos(std::uint32_t valor) {
    QString texto(10, u'0');
    for (qsizetype i = 9; i >= 0 && valor != 0; --i) {
        texto[i] = QChar(u'0' + static_cast<char16_t>(valor % 10));
        valor /= 10;
    }
    return texto;
}

QString HashAdaptor::controleDe(QStringView texto) { return dezDigitos(crc32(texto, 0)); }

std::uint32_t HashAdaptor::encadear(const QStringList& textos, std::uint32_t estado) {
    for (const QString& texto : textos) {
        estado = crc32(texto, estado);
    }
    return estado;
}

QString HashAdaptor::assinaturaDe(const QString& ni, const QString& controle, int dia, int mes, int ano,
                                  int hora, int minuto, int segundo) {
    const auto n = [](int valor, int largura) {
        return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
    };
    return controleDe(ni + controle + n(dia, 2) + n(mes, 2) + n(ano, 4) + n(hora, 2) + n(minuto, 2) +
                      n(segundo, 2));
}

bool HashAdaptor::va5(const QString& assinatura, const QString& ni, const QString& controle, int dia, int mes,
                      int ano, int hora, int minuto, int segundo) {
    return assinatura == assinaturaDe(ni, controle, dia, mes, ano, hora, minuto, segundo);
}
