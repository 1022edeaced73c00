#include "ui/calculadora/MotorCalculadora.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The display keeps nine decimals at most.
constexpr long double EscalaDecimais = 1e9L;
constexpr int CasasMaximas = 9;
// The first value with more than 10 integer digits, counted in billionths.
constexpr long double LimiteEscalado = 1e19L;

// A value counted in billionths, as the display rounds it.
long double escalado(long double valor) {
    return std::round(std::fabs(valor) * EscalaDecimais);
}

// Two values the display cannot tell apart.
bool mesmoValor(long double a, long double b) {
    return std::round(a * EscalaDecimais) == std::round(b * EscalaDecimais);
}

// The integer digits with a point every three, from the right.
QString comPontos(const QString& inteiros) {
    QString texto;
    const qsizetype n = inteiros.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            texto.append(u'.');
        }
        texto.append(inteiros.at(i));
    }
    return texto;
}

bool temDigitoSignificativo(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// Right-aligned in the display's positions, one more per point or comma.
QString alinhar(const QString& texto) {
    const auto largura = MotorCalculadora::Posicoes + texto.count(u'.') + texto.count(u',');
    return texto.rightJustified(largura, u' ');
}

} // namespace

QString MotorCalculadora::legenda(Tecla tecla) {
    switch (tecla) {
    case Tecla::Virgula:
        return QStringLiteral(",");
    case Tecla::Dividir:
        return QStringLiteral("/");
    case Tecla::Multiplicar:
        return QStringLiteral("x");
    case Tecla::Subtrair:
        return QStringLiteral("--");
    case Tecla::Somar:
        return QStringLiteral("+");
    case Tecla::Igual:
        return QStringLiteral("=");
    case Tecla::AC:
        return QStringLiteral("AC");
    case Tecla::CE:
        return QStringLiteral("CE");
    case Tecla::TrocarSinal:
        return QStringLiteral("+/--");
    case Tecla::MC:
        return QStringLiteral("MC");
    case Tecla::MR:
        return QStringLiteral("MR");
    case Tecla::MMenos:
        return QStringLiteral("M--");
    case Tecla::MMais:
        return QStringLiteral("M+");
    default:
        return QString(QChar(static_cast<char16_t>(u'0' + static_cast<int>(tecla))));
    }
}

QString MotorCalculadora::sinal(Operacao operacao) {
    switch (operacao) {
    case Operacao::Somar:
        return QStringLiteral("+");
    case Operacao::Subtrair:
        return QStringLiteral("--");
    case Operacao::Multiplicar:
        return QStringLiteral("x");
    case Operacao::Dividir:
        return QStringLiteral("/");
    case Operacao::Nenhuma:
        break;
    }
    return QString();
}

MotorCalculadora::Resultado MotorCalculadora::operar(long double primeiro, Operacao operacao,
                                                     long double segundo) {
    long double r = segundo;
    switch (operacao) {
    case Operacao::Somar:
        r = primeiro + segundo;
        break;
    case Operacao::Subtrair:
        r = primeiro - segundo;
        break;
    case Operacao::Multiplicar:
        r = primeiro * segundo;
        break;
    case Operacao::Dividir:
        if (segundo == 0) {
            return {0, Falha::DivisaoPorZero};
        }
        r = primeiro / segundo;
        break;
    case Operacao::Nenhuma:
        break;
    }
    if (std::isnan(r)) {
        return {0, Falha::Outra};
    }
    if (std::isinf(r)) {
        return {0, Falha::Estouro};
    }
    const bool produto = operacao == Operacao::Multiplicar || operacao == Operacao::Dividir;
    if ((r != 0 && std::fabs(r) < std::numeric_limits<long double>::min()) ||
        (r == 0 && produto && primeiro != 0 && segundo != 0)) {
        return {0, Falha::Subfluxo};
    }
    return {r, Falha::Nenhuma};
}

std::optional<QString> MotorCalculadora::formatar(long double valor, Casas casas) {
    if (!std::isfinite(valor)) {
        return std::nullopt;
    }
    const long double bilionesimos = escalado(valor);
    if (bilionesimos >= LimiteEscalado) {
        return std::nullopt;
    }
    const auto n = static_cast<std::uint64_t>(bilionesimos);
    const auto escala = static_cast<std::uint64_t>(EscalaDecimais);
    const QString inteiros = QString::number(n / escala);
    QString decimais = QString::number(n % escala).rightJustified(CasasMaximas, u'0');
    // Integer and decimal digits together are 12 at most.
    decimais.truncate(std::min<qsizetype>(CasasMaximas, Posicoes - inteiros.size()));
    switch (casas) {
    case Casas::Duas:
        decimais.truncate(2);
        break;
    case Casas::Quatro:
        decimais.truncate(4);
        break;
    case Casas::Livre:
        while (decimais.endsWith(u'0')) {
            decimais.chop(1);
        }
        break;
    }
    QString texto = comPontos(inteiros);
    if (!decimais.isEmpty()) {
        texto += u',' + decimais;
    }
    if (valor < 0 && temDigitoSignificativo(texto)) {
        texto.prepend(u'-');
    }
    return texto;
}

QString MotorCalculadora::textoVisor() const {
    if (m_estado == Estado::Erro) {
        return m_textoErro.trimmed();
    }
    if (m_estado == Estado::Digitando) {
        // Every typed decimal stays, the comma too.
        const qsizetype virgula = m_entrada.indexOf(u',');
        const QString inteiros = virgula < 0 ? m_entrada : m_entrada.left(virgula);
        QString texto = comPontos(inteiros.isEmpty() ? QStringLiteral("0") : inteiros);
        if (virgula >= 0) {
            texto += m_entrada.mid(virgula);
        }
        return texto;
    }
    return formatar(m_valor, m_casas).value_or(VisorErro.trimmed());
}

QString MotorCalculadora::visor() const {
    return m_estado == Estado::Erro ? m_textoErro : alinhar(textoVisor());
}

bool MotorCalculadora::negativo() const {
    return m_estado != Estado::Erro && textoVisor().startsWith(u'-');
}

bool MotorCalculadora::memoriaOcupada() const {
    return escalado(m_memoria) != 0;
}

QString MotorCalculadora::indicadorOperacao() const {
    return sinal(m_operacao);
}

long double MotorCalculadora::valorDaEntrada() const {
    std::uint64_t digitos = 0;
    int casas = 0;
    bool decimal = false;
    for (const QChar c : m_entrada) {
        if (c == u',') {
            decimal = true;
            continue;
        }
        digitos = digitos * 10 + static_cast<std::uint64_t>(c.digitValue());
        if (decimal) {
            ++casas;
        }
    }
    return static_cast<long double>(digitos) / std::pow(10.0L, casas);
}

std::optional<MotorCalculadora::Tecla> MotorCalculadora::traduzir(QChar caractere) {
    const char16_t c = caractere.toUpper().unicode();
    if (m_prefixoMemoria) {
        m_prefixoMemoria = false;
        switch (c) {
        case u'+':
            return Tecla::MMais;
        case u'-':
            return Tecla::MMenos;
        case u'C':
            return Tecla::MC;
        case u'R':
            return Tecla::MR;
        default:
            // Any other key is itself.
            break;
        }
    }
    if (c >= u'0' && c <= u'9') {
        return static_cast<Tecla>(c - u'0');
    }
    switch (c) {
    case u',':
    case u'.':
        return Tecla::Virgula;
    case u'+':
        return Tecla::Somar;
    case u'-':
        return Tecla::Subtrair;
    case u'*':
        return Tecla::Multiplicar;
    case u'/':
        return Tecla::Dividir;
    case u'=':
    case u'\r':
    case u'\n':
        return Tecla::Igual;
    case u'\b':
        return Tecla::CE;
    case u'C':
        return Tecla::AC;
    case u'S':
        return Tecla::TrocarSinal;
    case u'M':
        m_prefixoMemoria = true;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QStringList MotorCalculadora::pressionar(Tecla tecla) {
    QStringList fita;
    if (m_estado == Estado::Erro && tecla != Tecla::AC) {
        // The key after an error starts afresh (the failure cleared value, operand and operation).
        m_estado = Estado::Digitando;
    }
    switch (tecla) {
    case Tecla::Virgula:
        virgula();
        break;
    case Tecla::Dividir:
        operacao(Operacao::Dividir, fita);
        break;
    case Tecla::Multiplicar:
        operacao(Operacao::Multiplicar, fita);
        break;
    case Tecla::Subtrair:
        operacao(Operacao::Subtrair, fita);
        break;
    case Tecla::Somar:
        operacao(Operacao::Somar, fita);
        break;
    case Tecla::Igual:
        igual(fita);
        break;
    case Tecla::AC:
        limparTudo(fita);
        break;
    case Tecla::CE:
        corrigir(fita);
        break;
    case Tecla::TrocarSinal:
        trocarSinal(fita);
        break;
    case Tecla::MC:
        m_memoria = 0;
        break;
    case Tecla::MR:
        recuperarMemoria(fita);
        break;
    case Tecla::MMenos:
    case Tecla::MMais:
        encerrarEntrada();
        m_memoria += tecla == Tecla::MMais ? m_valor : -m_valor;
        if (!memoriaOcupada()) {
            m_memoria = 0;
        }
        break;
    default:
        digito(QChar(static_cast<char16_t>(u'0' + static_cast<int>(tecla))));
        break;
    }
    return fita;
}

void MotorCalculadora::digito(QChar d) {
    if (m_estado != Estado::Digitando) {
        m_entrada.clear();
        m_estado = Estado::Digitando;
    }
    const int limite = m_entrada.contains(u',') ? MaximoEntradaComVirgula : MaximoEntrada;
    if (m_entrada.size() >= limite) {
        return;
    }
    if (m_entrada == QStringLiteral("0")) {
        m_entrada = d;
    } else {
        m_entrada.append(d);
    }
    m_valor = valorDaEntrada();
}

void MotorCalculadora::virgula() {
    if (m_estado != Estado::Digitando) {
        m_entrada = QStringLiteral("0,");
        m_estado = Estado::Digitando;
        m_valor = 0;
        return;
    }
    if (m_entrada.contains(u',') || m_entrada.size() > MaximoEntrada) {
        return;
    }
    if (m_entrada.isEmpty()) {
        m_entrada = QStringLiteral("0");
    }
    m_entrada.append(u',');
}

void MotorCalculadora::encerrarEntrada() {
    if (m_estado == Estado::Digitando) {
        m_entrada.clear();
        m_estado = Estado::Novo;
    }
}

bool MotorCalculadora::mostrarValor(long double valor, QStringList& fita) {
    if (!formatar(valor, m_casas)) {
        falhar(VisorErro, fita);
        return false;
    }
    m_valor = valor;
    return true;
}

void MotorCalculadora::falhar(const QString& texto, QStringList& fita) {
    m_textoErro = texto;
    m_estado = Estado::Erro;
    m_valor = 0;
    m_operando = 0;
    m_operacao = Operacao::Nenhuma;
    m_entrada.clear();
    fita << LinhaErro;
}

bool MotorCalculadora::completar(const QString& sufixo, QStringList& fita) {
    encerrarEntrada();
    fita << textoVisor() + sufixo;
    const Resultado r = operar(m_operando, m_operacao, m_valor);
    m_operacao = Operacao::Nenhuma;
    switch (r.falha) {
    case Falha::DivisaoPorZero:
        falhar(VisorDivisaoPorZero, fita);
        return false;
    case Falha::Estouro:
        falhar(VisorEstouro, fita);
        return false;
    case Falha::Subfluxo:
        falhar(VisorSubfluxo, fita);
        return false;
    case Falha::Outra:
        falhar(VisorErro, fita);
        return false;
    case Falha::Nenhuma:
        break;
    }
    if (!mostrarValor(r.valor, fita)) {
        return false;
    }
    m_estado = Estado::AposResultado;
    fita << textoVisor() + u'=';
    return true;
}

void MotorCalculadora::operacao(Operacao nova, QStringList& fita) {
    if (m_estado == Estado::AposOperacao) {
        // Another operation key at once replaces the one just chosen.
        m_operacao = nova;
        fita << textoVisor() + sinal(nova);
        return;
    }
    if (m_operacao != Operacao::Nenhuma && !completar(sinal(m_operacao), fita)) {
        return;
    }
    encerrarEntrada();
    m_operando = m_valor;
    m_operacao = nova;
    m_estado = Estado::AposOperacao;
    fita << textoVisor() + sinal(nova);
}

void MotorCalculadora::igual(QStringList& fita) {
    if (m_operacao == Operacao::Nenhuma) {
        encerrarEntrada();
        m_estado = Estado::AposResultado;
        return;
    }
    completar(QStringLiteral(" "), fita);
}

void MotorCalculadora::limparTudo(QStringList& fita) {
    const bool limpos =
        m_estado != Estado::Erro && m_valor == 0 && m_operando == 0 && m_operacao == Operacao::Nenhuma;
    m_valor = 0;
    m_operando = 0;
    m_operacao = Operacao::Nenhuma;
    // The display shows a bare "0", whatever the decimal mode: the entry starts again.
    m_entrada.clear();
    m_estado = Estado::Digitando;
    if (limpos) {
        m_memoria = 0;
    }
    fita << LinhaLimpeza;
}

void MotorCalculadora::corrigir(QStringList& fita) {
    switch (m_estado) {
    case Estado::Digitando:
        m_entrada.chop(1);
        m_valor = valorDaEntrada();
        break;
    case Estado::AposOperacao:
        m_operacao = Operacao::Nenhuma;
        m_estado = Estado::Novo;
        break;
    case Estado::AposResultado:
        limparTudo(fita);
        break;
    case Estado::Novo:
    case Estado::Erro:
        // Nothing typed to take back: the entry starts again from zero.
        m_valor = 0;
        m_entrada.clear();
        m_estado = Estado::Digitando;
        break;
    }
}

void MotorCalculadora::trocarSinal(QStringList& fita) {
    encerrarEntrada();
    m_valor = -m_valor;
    m_estado = Estado::Novo;
    fita << textoVisor() + u'=';
}

void MotorCalculadora::recuperarMemoria(QStringList& fita) {
    encerrarEntrada();
    if (mesmoValor(m_memoria, m_valor)) {
        m_memoria = 0;
    } else if (!mostrarValor(m_memoria, fita)) {
        return;
    }
    m_estado = Estado::Novo;
    fita << textoVisor() + u'M';
}
