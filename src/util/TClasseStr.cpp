#include "util/TClasseStr.h"

#include "util/Cp1252.h"
#include "util/Excecoes.h"

#include <QDate>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// A null QChar stands for "no such character".
bool mesmoCaractere(QChar c, QChar opcional) { return !opcional.isNull() && c == opcional; }

bool caractereNumerico(QChar c, QChar sep, QChar extra) {
    return c == u'-' || ehDigito(c) || mesmoCaractere(c, sep) || mesmoCaractere(c, extra);
}

// Adds one to a string of decimal digits.
void incrementar(std::string& digitos) {
    for (auto i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return;
        }
        digitos[i] = '0';
    }
    digitos.insert(digitos.begin(), '1');
}

void removerZerosEsquerda(std::string& digitos) {
    const auto primeiro = digitos.find_first_not_of('0');
    if (primeiro == std::string::npos) {
        digitos = "0";
    } else {
        digitos.erase(0, primeiro);
    }
}

// |x| (finite) in units of 10^-casas, as decimal digits without leading zeros: the exact binary
// value is first rounded to `significativos` significant digits, then at the casas-th decimal, half
// away from zero.
std::string unidadesDecimais(double x, int significativos, int casas) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific,
                                 std::max(significativos, 1) - 1);
    const std::string texto(buffer, r.ptr);
    const auto posE = texto.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < posE; ++i) {
        if (texto[i] != '.') {
            mantissa.push_back(texto[i]);
        }
    }
    const bool expNegativo = texto[posE + 1] == '-';
    int expoente = 0;
    std::from_chars(texto.data() + posE + 2, texto.data() + texto.size(), expoente);
    if (expNegativo) {
        expoente = -expoente;
    }

    // value = mantissa * 10^(expoente - (n - 1)); units = value * 10^casas
    const int n = static_cast<int>(mantissa.size());
    const int deslocamento = expoente - (n - 1) + casas;
    if (deslocamento >= 0) {
        mantissa.append(static_cast<std::size_t>(deslocamento), '0');
        removerZerosEsquerda(mantissa);
        return mantissa;
    }
    const int descartados = -deslocamento;
    if (descartados > n) {
        return "0";
    }
    std::string mantidos = mantissa.substr(0, static_cast<std::size_t>(n - descartados));
    if (mantidos.empty()) {
        mantidos = "0";
    }
    if (mantissa[static_cast<std::size_t>(n - descartados)] >= '5') {
        incrementar(mantidos);
    }
    removerZerosEsquerda(mantidos);
    return mantidos;
}

// Digits in units of 10^-casas as "int<sep>frac".
std::string comSeparador(std::string unidades, int casas, char sep) {
    if (casas <= 0) {
        return unidades;
    }
    const auto c = static_cast<std::size_t>(casas);
    if (unidades.size() <= c) {
        unidades.insert(0, c + 1 - unidades.size(), '0');
    }
    unidades.insert(unidades.size() - c, 1, sep);
    return unidades;
}

} // namespace

double TClasseStr::truncarDuasCasas(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    // Written with 4 decimals (17 significant digits), which rounds there; then cut after the 2nd.
    std::string unidades = unidadesDecimais(x, 17, 4);
    unidades = unidades.size() > 2 ? unidades.substr(0, unidades.size() - 2) : std::string("0");
    if (unidades == "0") {
        return 0.0; // never -0.0
    }
    const std::string texto = comSeparador(unidades, 2, '.');
    double valor = 0.0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return x < 0 ? -valor : valor;
}

QString TClasseStr::textoFixo(double x, int digitosSignificativos, int casas) {
    casas = std::max(casas, 0);
    const std::string unidades = std::isfinite(x) ? unidadesDecimais(x, digitosSignificativos, casas) : "0";
    QString texto = QString::fromLatin1(comSeparador(unidades, casas, ','));
    if (x < 0 && unidades != "0") {
        texto.prepend(u'-');
    }
    return texto;
}

QString TClasseStr::removerBrancos(const QString& texto) { return removerCaractere(texto, u' '); }

QString TClasseStr::compactarBrancos(const QString& texto) {
    const QString aparado = texto.trimmed();
    QString saida;
    saida.reserve(aparado.size());
    for (QChar c : aparado) {
        if (c == u' ' && saida.endsWith(u' ')) {
            continue;
        }
        saida.append(c);
    }
    return saida;
}

QString TClasseStr::formatarNumerico(const QString& texto, QChar c, int largura, QChar extra) {
    QString saida = filtrarNumerico(texto, c, extra);
    largura = std::max(largura, 0);
    if (saida.size() > largura) {
        saida.truncate(largura);
    } else if (saida.size() < largura) {
        saida.prepend(QString(largura - saida.size(), u'0'));
    }
    // A sign anywhere becomes the first character; no '-' stays inside the digits.
    if (saida.contains(u'-')) {
        saida.replace(u'-', u'0');
        saida[0] = u'-';
    }
    return saida;
}

bool TClasseStr::contemSomenteNumerico(const QString& texto, QChar c, QChar extra) {
    for (QChar ch : texto) {
        if (!caractereNumerico(ch, c, extra)) {
            return false;
        }
    }
    return true;
}

QString TClasseStr::filtrarNumerico(const QString& texto, QChar c, QChar extra) {
    QString saida;
    saida.reserve(texto.size());
    for (QChar ch : texto) {
        if (caractereNumerico(ch, c, extra)) {
            saida.append(ch);
        }
    }
    return saida;
}

long double TClasseStr::converterNumero(const QString& texto, QChar c) {
    std::string numero;
    numero.reserve(static_cast<std::size_t>(texto.size()));
    for (QChar ch : texto) {
        if (mesmoCaractere(ch, c)) {
            numero.push_back('.');
        } else if (ch == u'-' || ehDigito(ch)) {
            numero.push_back(static_cast<char>(ch.unicode()));
        }
    }
    if (numero.empty()) {
        return 0.0L;
    }
    long double valor = 0.0L;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valor,
                                   std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != numero.data() + numero.size() || !std::isfinite(valor)) {
        return 0.0L;
    }
    return valor;
}

int TClasseStr::contarCampos(const QString& texto, QChar sep) {
    if (texto.isEmpty()) {
        return 0;
    }
    const auto n = texto.count(sep);
    return static_cast<int>(texto.startsWith(sep) ? n : n + 1);
}

QString TClasseStr::extrairCampo(const QString& texto, QChar sep, int n) {
    if (texto.isEmpty() || n < 1) {
        return QString();
    }
    // Field k lies after the k-th separator of the text with a separator in front.
    qsizetype inicio = texto.startsWith(sep) ? 1 : 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype proximo = texto.indexOf(sep, inicio);
        if (proximo < 0) {
            return QString();
        }
        inicio = proximo + 1;
    }
    const qsizetype fim = texto.indexOf(sep, inicio);
    return fim < 0 ? texto.mid(inicio) : texto.mid(inicio, fim - inicio);
}

qint32 TClasseStr::somarBytes(const QString& texto, qint32 total) {
    // Wrapping 32-bit arithmetic, done unsigned.
    auto soma = static_cast<quint32>(total);
    const QByteArray bytes = Cp1252::codificar(texto);
    for (char b : bytes) {
        soma += static_cast<unsigned char>(b);
    }
    return static_cast<qint32>(soma);
}

QString TClasseStr::removerMascara(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    for (QChar c : texto) {
        if (c != u'-' && c != u'.' && c != u'/' && c != u'_') {
            saida.append(c);
        }
    }
    return saida;
}

QString TClasseStr::somenteDigitos(const QString& texto, qsizetype maximo) {
    QString saida;
    saida.reserve(qMin(texto.size(), qMax<qsizetype>(maximo, 0)));
    for (const QChar c : texto) {
        if (saida.size() >= maximo) {
            break;
        }
        if (c >= u'0' && c <= u'9') {
            saida.append(c);
        }
    }
    return saida;
}

QString TClasseStr::removerCaractere(const QString& texto, QChar c) {
    QString saida = texto;
    saida.remove(c);
    return saida;
}

QString TClasseStr::formatarCPFouCNPJ(const QString& texto) {
    // The separators go in front of the characters as they are: no mask is removed first.
    struct Insercao {
        int antesDe; // 1-based position of the character the separator goes before
        char16_t sep;
    };
    auto inserir = [&texto](std::initializer_list<Insercao> insercoes) {
        QString saida = texto;
        for (const Insercao& i : insercoes) { // from the right, so positions stay valid
            saida.insert(i.antesDe - 1, QChar(i.sep));
        }
        return saida;
    };
    if (texto.size() == 11) {
        return inserir({{10, u'-'}, {7, u'.'}, {4, u'.'}});
    }
    if (texto.size() == 14) {
        return inserir({{13, u'-'}, {9, u'/'}, {6, u'.'}, {3, u'.'}});
    }
    return texto;
}

std::optional<TClasseStr::PartesData> TClasseStr::partesData(const QString& texto) {
    const QString limpo = removerCaractere(texto, u'_').trimmed();
    const QStringList partes = limpo.split(u'/');
    if (partes.size() != 3) {
        return std::nullopt;
    }
    auto ler = [](const QString& parte, int maxDigitos, int& valor) {
        const QString p = parte.trimmed();
        if (p.isEmpty() || p.size() > maxDigitos) {
            return false;
        }
        valor = 0;
        for (QChar c : p) {
            if (!ehDigito(c)) {
                return false;
            }
            valor = valor * 10 + (c.unicode() - u'0');
        }
        return true;
    };
    PartesData d;
    if (!ler(partes[0], 2, d.dia) || !ler(partes[1], 2, d.mes) || !ler(partes[2], 4, d.ano)) {
        return std::nullopt;
    }
    return d;
}

int TClasseStr::anoCalendario(int ano) {
    // Two-digit years pivot on the last digit of 2002.
    if (ano >= 0 && ano <= 2) {
        return 2000 + ano;
    }
    if (ano >= 3 && ano <= 99) {
        return 1900 + ano;
    }
    return ano;
}

QString TClasseStr::normalizarData(const QString& texto) {
    static const QString vazia = QStringLiteral("__/__/____");
    if (texto == vazia) {
        return texto;
    }
    const auto partes = partesData(texto);
    const int ano = partes ? anoCalendario(partes->ano) : 0;
    if (!partes || !QDate(ano, partes->mes, partes->dia).isValid()) {
        throw EDataInvalida(QStringLiteral("Data inválida"));
    }
    return QStringLiteral("%1/%2/%3")
        .arg(partes->dia, 2, 10, QChar(u'0'))
        .arg(partes->mes, 2, 10, QChar(u'0'))
        .arg(ano, 4, 10, QChar(u'0'));
}

QString TClasseStr::completarZeros13(const QString& texto) {
    QString saida = texto.trimmed();
    if (saida.size() < 13) {
        saida.prepend(QString(13 - saida.size(), u'0'));
    }
    return saida == QString(13, u'0') ? QString() : saida;
}

QString TClasseStr::respostaParaTexto(RespostaSN resposta) {
    switch (resposta) {
    case RespostaSN::Nao:
        return QStringLiteral("N");
    case RespostaSN::Sim:
        return QStringLiteral("S");
    case RespostaSN::NaoRespondida:
        break;
    }
    return QStringLiteral(" ");
}

RespostaSN TClasseStr::textoParaResposta(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    if (t == u"N" || t == u"F") {
        return RespostaSN::Nao;
    }
    if (t == u"S" || t == u"V") {
        return RespostaSN::Sim;
    }
    return RespostaSN::NaoRespondida;
}

RespostaSN TClasseStr::indiceParaResposta(int indice) {
    switch (indice) {
    case 0:
        return RespostaSN::Sim;
    case 1:
        return RespostaSN::Nao;
    default:
        return RespostaSN::NaoRespondida;
    }
}

int TClasseStr::respostaParaIndice(RespostaSN resposta) {
    switch (resposta) {
    case RespostaSN::Sim:
        return 0;
    case RespostaSN::Nao:
        return 1;
    case RespostaSN::NaoRespondida:
        break;
    }
    return -1;
}
