#include "store/FormatoXML.h"

#include "util/TClasseStr.h"

#include <charconv>
#include <system_error>

namespace FormatoXML {

using NumeroDecimal::fimDosDigitos;

std::string escreverInteiro(long long valor) { return std::to_string(valor); }

std::optional<int> lerInteiro(std::string_view texto) {
    std::size_t i = !texto.empty() && texto.front() == '-' ? 1 : 0;
    if (fimDosDigitos(texto, i) != texto.size() || texto.size() == i) {
        return std::nullopt;
    }
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (erro != std::errc() || fim != texto.data() + texto.size()) {
        return std::nullopt;
    }
    return valor;
}

std::string escreverData(const QDate& data) {
    if (!data.isValid() || data == DataNula()) {
        return std::string();
    }
    char buffer[16];
    const int dia = data.day();
    const int mes = data.month();
    const int ano = data.year();
    if (ano < 1 || ano > 9999) {
        return std::string();
    }
    buffer[0] = static_cast<char>('0' + dia / 10);
    buffer[1] = static_cast<char>('0' + dia % 10);
    buffer[2] = '/';
    buffer[3] = static_cast<char>('0' + mes / 10);
    buffer[4] = static_cast<char>('0' + mes % 10);
    buffer[5] = '/';
    buffer[6] = static_cast<char>('0' + ano / 1000);
    buffer[7] = static_cast<char>('0' + ano / 100 % 10);
    buffer[8] = static_cast<char>('0' + ano / 10 % 10);
    buffer[9] = static_cast<char>('0' + ano % 10);
    return std::string(buffer, 10);
}

std::optional<QDate> lerData(std::string_view texto) {
    int partes[3] = {0, 0, 0};
    const std::size_t maximo[3] = {2, 2, 4};
    const std::size_t minimo[3] = {1, 1, 4};
    std::size_t i = 0;
    for (int p = 0; p < 3; ++p) {
        const std::size_t j = fimDosDigitos(texto, i);
        const std::size_t n = j - i;
        if (n < minimo[p] || n > maximo[p]) {
            return std::nullopt;
        }
        std::from_chars(texto.data() + i, texto.data() + j, partes[p]);
        i = j;
        if (p < 2) {
            if (i >= texto.size() || texto[i] != '/') {
                return std::nullopt;
            }
            ++i;
        }
    }
    if (i != texto.size()) {
        return std::nullopt;
    }
    const QDate data(partes[2], partes[1], partes[0]);
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data;
}

std::string escreverResposta(RespostaSN resposta) {
    return TClasseStr::respostaParaTexto(resposta).toStdString();
}

RespostaSN lerResposta(std::string_view texto) {
    if (texto.size() == 1) {
        // The forms this program writes, one character each: no text need be made for them.
        switch (texto.front()) {
        case 'S':
        case 's':
        case 'V':
        case 'v':
            return RespostaSN::Sim;
        case 'N':
        case 'n':
        case 'F':
        case 'f':
            return RespostaSN::Nao;
        default:
            if (static_cast<unsigned char>(texto.front()) < 0x80) {
                return RespostaSN::NaoRespondida;
            }
        }
    }
    return TClasseStr::textoParaResposta(
        QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}

} // namespace FormatoXML
