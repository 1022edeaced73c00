#include "store/FormatoXML.h"

#include "util/TClasseStr.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace FormatoXML {

namespace {

constexpr int DigitosSignificativos = 15;

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// Index after a run of digits starting at i (i itself when there is none).
std::size_t fimDosDigitos(std::string_view t, std::size_t i) {
    while (i < t.size() && ehDigito(t[i])) {
        ++i;
    }
    return i;
}

} // namespace

std::string escreverNumero(double valor) {
    if (!std::isfinite(valor) || valor == 0.0) {
        return "0";
    }
    // d.dddddddddddddde±x: the value rounded to 15 significant digits, locale-free.
    char buffer[64];
    const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific,
                                           DigitosSignificativos - 1);
    if (erro != std::errc()) {
        return "0";
    }
    const std::string_view bruto(buffer, static_cast<std::size_t>(fim - buffer));
    const bool negativo = bruto.front() == '-';
    const std::size_t posE = bruto.find('e');
    std::string digitos;
    for (char c : bruto.substr(0, posE)) {
        if (ehDigito(c)) {
            digitos.push_back(c);
        }
    }
    int expoente = 0;
    {
        std::string_view e = bruto.substr(posE + 1);
        if (!e.empty() && e.front() == '+') {
            e.remove_prefix(1);
        }
        std::from_chars(e.data(), e.data() + e.size(), expoente);
    }
    while (digitos.size() > 1 && digitos.back() == '0') {
        digitos.pop_back();
    }
    if (digitos == "0") {
        return "0";
    }

    std::string saida;
    if (negativo) {
        saida.push_back('-');
    }
    // The first digit stands for 10^expoente: below -5 the value is under 0,00001; from 15 on it has
    // more than 15 integer digits.
    if (expoente < -5 || expoente >= DigitosSignificativos) {
        saida.push_back(digitos.front());
        if (digitos.size() > 1) {
            saida.push_back(',');
            saida.append(digitos, 1, std::string::npos);
        }
        saida.push_back('E');
        saida.append(std::to_string(expoente));
        return saida;
    }
    if (expoente < 0) {
        saida.append("0,");
        saida.append(static_cast<std::size_t>(-expoente - 1), '0');
        saida.append(digitos);
        return saida;
    }
    const std::size_t inteiros = static_cast<std::size_t>(expoente) + 1;
    if (digitos.size() <= inteiros) {
        saida.append(digitos);
        saida.append(inteiros - digitos.size(), '0');
    } else {
        saida.append(digitos, 0, inteiros);
        saida.push_back(',');
        saida.append(digitos, inteiros, std::string::npos);
    }
    return saida;
}

QString numeroParaTexto(double valor) { return QString::fromLatin1(escreverNumero(valor)); }

std::optional<double> lerNumero(std::string_view texto) {
    // Grammar check first: from_chars alone would accept "inf", "nan" and hexadecimal forms.
    std::size_t i = 0;
    if (i < texto.size() && texto[i] == '-') {
        ++i;
    }
    std::size_t j = fimDosDigitos(texto, i);
    if (j == i) {
        return std::nullopt;
    }
    std::string c(texto.substr(0, j));
    i = j;
    if (i < texto.size() && texto[i] == ',') {
        j = fimDosDigitos(texto, i + 1);
        if (j == i + 1) {
            return std::nullopt;
        }
        c.push_back('.');
        c.append(texto.substr(i + 1, j - i - 1));
        i = j;
    }
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e')) {
        c.push_back('e');
        ++i;
        if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
            c.push_back(texto[i]);
            ++i;
        }
        j = fimDosDigitos(texto, i);
        if (j == i) {
            return std::nullopt;
        }
        c.append(texto.substr(i, j - i));
        i = j;
    }
    if (i != texto.size()) {
        return std::nullopt;
    }
    double valor = 0;
    const auto [fim, erro] = std::from_chars(c.data(), c.data() + c.size(), valor, std::chars_format::general);
    if (erro != std::errc() || fim != c.data() + c.size() || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor == 0.0 ? 0.0 : valor;
}

std::optional<double> textoParaNumero(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    return lerNumero(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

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
    return TClasseStr::textoParaResposta(
        QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
}

} // namespace FormatoXML
