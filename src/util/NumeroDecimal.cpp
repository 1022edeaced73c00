#include "util/NumeroDecimal.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace NumeroDecimal {

namespace {

constexpr int DigitosSignificativos = 15;

bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

// "-ddd.ddd" with at most 15 significant digits and no exponent, as almost every amount is: the
// digits make an integer below 2^53 and the power of ten is exact, so one division gives the
// correctly rounded double, as the general conversion would. Anything else is left to it.
std::optional<double> decimalCurto(std::string_view t) {
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negativo = !t.empty() && t.front() == '-';
    std::uint64_t mantissa = 0;
    int significativos = 0;
    int decimais = 0;
    bool depoisDoPonto = false;
    for (std::size_t i = negativo ? 1 : 0; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch == '.') {
            depoisDoPonto = true;
            continue;
        }
        if (!ehDigito(ch)) {
            return std::nullopt; // an exponent
        }
        if (depoisDoPonto && ++decimais > 22) {
            return std::nullopt;
        }
        if (mantissa != 0 || ch != '0') {
            if (++significativos > DigitosSignificativos) {
                return std::nullopt;
            }
        }
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    const double valor = static_cast<double>(mantissa) / kPotencias[decimais];
    return negativo && valor != 0.0 ? -valor : valor;
}

// The value in scientific form ("-d.ddde±x"), its digits without leading sign or point, and the
// decimal exponent of the first digit.
struct Cientifico {
    bool negativo = false;
    char digitos[24] = {};
    int quantidade = 0;
    int expoente = 0;
};

// precisao < 0: the shortest form that reads back as the same double.
bool decompor(double valor, int precisao, Cientifico& c) {
    char buffer[64];
    const auto [fim, erro] =
        precisao < 0
            ? std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific, precisao);
    if (erro != std::errc()) {
        return false;
    }
    const std::string_view bruto(buffer, static_cast<std::size_t>(fim - buffer));
    const std::size_t posE = bruto.find('e');
    if (posE == std::string_view::npos) {
        return false;
    }
    c.negativo = bruto.front() == '-';
    c.quantidade = 0;
    for (char ch : bruto.substr(0, posE)) {
        if (ehDigito(ch)) {
            if (c.quantidade == static_cast<int>(sizeof c.digitos)) {
                return false;
            }
            c.digitos[c.quantidade++] = ch;
        }
    }
    std::string_view e = bruto.substr(posE + 1);
    if (!e.empty() && e.front() == '+') {
        e.remove_prefix(1);
    }
    c.expoente = 0;
    std::from_chars(e.data(), e.data() + e.size(), c.expoente);
    return c.quantidade > 0;
}

// True when the digits, as written, stand for more than the largest double.
bool acimaDoMaior(const Cientifico& c) {
    std::string texto(c.digitos, static_cast<std::size_t>(c.quantidade));
    texto.insert(1, ".");
    texto += 'e';
    texto += std::to_string(c.expoente);
    double valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return erro == std::errc::result_out_of_range || !std::isfinite(valor);
}

} // namespace

std::size_t fimDosDigitos(std::string_view t, std::size_t i) {
    while (i < t.size() && ehDigito(t[i])) {
        ++i;
    }
    return i;
}

std::string escreverNumero(double valor) {
    if (!std::isfinite(valor) || valor == 0.0) {
        return "0";
    }
    // The value rounded to 15 significant digits. When the shortest form that reads back as the
    // same normal double has at most 15 digits it is that rounding already: the double and that
    // form differ by less than half a unit of the 16th significant digit, less than half a unit of
    // the 15th. Amounts in cents are this case, and the shortest form costs a fraction of a fixed
    // precision. A subnormal double has fewer bits, so its shortest form may be shorter than that.
    Cientifico c;
    if (std::fpclassify(valor) != FP_NORMAL || !decompor(valor, -1, c) ||
        c.quantidade > DigitosSignificativos) {
        if (!decompor(valor, DigitosSignificativos - 1, c)) {
            return "0";
        }
        if (c.expoente >= 308 && acimaDoMaior(c)) {
            // Rounded up past the largest double: that text would not read back. The digits are
            // cut instead of rounded, which keeps the value below it.
            if (!decompor(valor, DigitosSignificativos, c)) {
                return "0";
            }
            c.quantidade = DigitosSignificativos;
        }
    }
    std::string digitos(c.digitos, static_cast<std::size_t>(c.quantidade));
    const int expoente = c.expoente;
    while (digitos.size() > 1 && digitos.back() == '0') {
        digitos.pop_back();
    }
    if (digitos == "0") {
        return "0";
    }

    std::string saida;
    if (c.negativo) {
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

QString numeroParaTexto(double valor) {
    return QString::fromLatin1(escreverNumero(valor));
}

std::optional<double> lerNumero(std::string_view texto) {
    // Grammar check first: from_chars alone would accept "inf", "nan" and hexadecimal forms. The
    // number is copied with "." and "e" into a buffer on the stack (a longer text into a string).
    std::string longo;
    char curto[64];
    char* c = curto;
    if (texto.size() >= sizeof curto) {
        longo.resize(texto.size() + 1);
        c = longo.data();
    }
    std::size_t n = 0;
    std::size_t i = 0;
    if (i < texto.size() && texto[i] == '-') {
        ++i;
    }
    std::size_t j = fimDosDigitos(texto, i);
    if (j == i) {
        return std::nullopt;
    }
    texto.copy(c, j);
    n = j;
    i = j;
    if (i < texto.size() && texto[i] == ',') {
        j = fimDosDigitos(texto, i + 1);
        if (j == i + 1) {
            return std::nullopt;
        }
        c[n++] = '.';
        n += texto.copy(c + n, j - i - 1, i + 1);
        i = j;
    }
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e')) {
        c[n++] = 'e';
        ++i;
        if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
            c[n++] = texto[i];
            ++i;
        }
        j = fimDosDigitos(texto, i);
        if (j == i) {
            return std::nullopt;
        }
        n += texto.copy(c + n, j - i, i);
        i = j;
    }
    if (i != texto.size()) {
        return std::nullopt;
    }
    if (const std::optional<double> exato = decimalCurto(std::string_view(c, n))) {
        return *exato;
    }
    double valor = 0;
    const auto [fim, erro] = std::from_chars(c, c + n, valor, std::chars_format::general);
    if (erro != std::errc() || fim != c + n || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor == 0.0 ? 0.0 : valor;
}

std::optional<double> textoParaNumero(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    return lerNumero(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace NumeroDecimal
