#include "util/Validador.h"

#include "util/Excecoes.h"
#include "util/Formatador.h"
#include "util/IConsultaTabelas.h"
#include "util/TClasseStr.h"
#include "util/Tipos.h"

#include <QStringList>

#include <cmath>

namespace {

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }

bool somenteDigitos(const QString& texto) {
    for (QChar c : texto) {
        if (!ehDigito(c)) {
            return false;
        }
    }
    return true;
}

int valorDigito(QChar c) { return ehDigito(c) ? c.unicode() - u'0' : -1; }

// Runs of non-blank characters.
QStringList partesNome(const QString& nome) {
    QStringList partes;
    QString atual;
    for (QChar c : nome) {
        if (c.isSpace()) {
            if (!atual.isEmpty()) {
                partes.append(atual);
                atual.clear();
            }
        } else {
            atual.append(c);
        }
    }
    if (!atual.isEmpty()) {
        partes.append(atual);
    }
    return partes;
}

bool tresIguaisConsecutivos(const QString& parte) {
    for (qsizetype i = 2; i < parte.size(); ++i) {
        if (parte[i] == parte[i - 1] && parte[i] == parte[i - 2]) {
            return true;
        }
    }
    return false;
}

} // namespace

int Validador::digitoVerificador(const QString& digitos, const QString& pesos, int variante) {
    const qsizetype n = digitos.size();
    if (!pesos.isEmpty() && pesos.size() < n) {
        return -1;
    }
    int soma = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const int digito = valorDigito(digitos[k]);
        const int peso = pesos.isEmpty() ? static_cast<int>(n - k + 1) : valorDigito(pesos[k]);
        if (digito < 0 || peso < 0) {
            return -1;
        }
        soma = (soma + digito * peso) % 11;
    }
    int d = 11 - soma;
    if (variante == VarianteZeroAcimaDeNove) {
        if (d > 9) {
            d = 0;
        }
    } else if (variante == VarianteUmParaOnze) {
        if (d == 10) {
            d = 0;
        } else if (d == 11) {
            d = 1;
        }
    }
    return d;
}

bool Validador::conferirDigito(const QString& texto, const QString& pesos, int variante) {
    if (texto.isEmpty()) {
        return false;
    }
    const int ultimo = valorDigito(texto.back());
    if (ultimo < 0) {
        return false;
    }
    const int calculado = digitoVerificador(texto.first(texto.size() - 1), pesos, variante);
    return calculado >= 0 && calculado == ultimo;
}

void Validador::verificarCPF(const QString& texto) {
    const QString cpf = texto.trimmed();
    if (cpf.isEmpty()) {
        throw ECpfInvalido(QStringLiteral("Número de inscrição no CPF em branco"));
    }
    // The stored form is the 11 digits; punctuation inside is refused like any other wrong number.
    const bool valido = cpf.size() == 11 && somenteDigitos(cpf) && cpf != u"00000000000" &&
                        cpf != u"00000000191" && cpf != u"99999999999" &&
                        conferirDigito(cpf.first(10), QString(), VarianteZeroAcimaDeNove) &&
                        conferirDigito(cpf, QString(), VarianteZeroAcimaDeNove);
    if (!valido) {
        throw ECpfInvalido(QStringLiteral("Número de inscrição no CPF inválido"));
    }
}

void Validador::verificarCNPJ(const QString& texto) {
    const bool valido = texto.size() == 14 && somenteDigitos(texto) &&
                        conferirDigito(texto.first(13), QStringLiteral("543298765432"),
                                       VarianteZeroAcimaDeNove) &&
                        conferirDigito(texto, QStringLiteral("6543298765432"), VarianteZeroAcimaDeNove);
    if (!valido) {
        throw ECNPJInvalido(QStringLiteral("Número de inscrição no CNPJ inválido"));
    }
}

void Validador::verificarCPFouCNPJ(const QString& texto) {
    if (texto.size() == 11) {
        verificarCPF(texto);
    } else if (texto.size() == 14) {
        verificarCNPJ(texto);
    } else {
        throw ENIInvalido(QStringLiteral("Tamanho de CNPJ/CPF inválido"));
    }
}

void Validador::verificarData(const QString& texto) {
    const auto partes = TClasseStr::partesData(texto);
    if (!partes || !QDate(TClasseStr::anoCalendario(partes->ano), partes->mes, partes->dia).isValid()) {
        throw EDataInvalida(QStringLiteral("Data inválida"));
    }
    // The year as typed: 0 passes, a year of 3 digits is a typing slip, nothing before 1873 or after 2002.
    const int ano = partes->ano;
    if (ano > 2002) {
        throw EDataInvalida(QStringLiteral("Data inválida"));
    }
    if (ano >= 100 && ano <= 999) {
        throw EDataInvalida(QStringLiteral("O ano informado tem 3 dígitos. Corrija-o"));
    }
    if (ano >= 1 && ano <= 1872) {
        throw EDataInvalida(QStringLiteral("Data inválida."));
    }
}

void Validador::verificarNome(const QString& texto) {
    const QString nome = texto.trimmed();
    for (QChar c : nome) {
        if (c.isDigit()) {
            throw ENomeInvalido(QStringLiteral("Nome não pode ter números"));
        }
        if (c == u'\'' || c == u',') {
            throw ENomeInvalido(QStringLiteral("Nome tem caracteres inválidos"));
        }
    }
    if (nome.size() > 60) {
        throw ENomeInvalido(QStringLiteral("Nome tem mais que 60 caracteres"));
    }
    const QStringList partes = partesNome(nome);
    if (partes.size() < 2) {
        throw ENomeInvalido(QStringLiteral("Nome tem menos de 2 partes"));
    }
    if (partes.size() > 15) {
        throw ENomeInvalido(QStringLiteral("Nome tem mais de 15 partes"));
    }
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        if (i == 0 && parte.size() == 1) {
            throw ENomeInvalido(QStringLiteral("Primeira parte do nome tem somente um caracter"));
        }
        if (parte.size() > 20) {
            throw ENomeInvalido(QStringLiteral("Parte do nome tem mais de 20 caracteres"));
        }
        const bool sufixoIII = i == partes.size() - 1 && parte == u"III";
        if (!sufixoIII && tresIguaisConsecutivos(parte)) {
            throw ENomeInvalido(QStringLiteral("Nome com 3 caracteres iguais consecutivos"));
        }
    }
    if (Formatador::normalizarTexto(partes.first()).toUpper() == u"ESPOLIO") {
        throw ENomeEspolioInvalido(QStringLiteral(
            "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"));
    }
}

void Validador::verificarTituloEleitor(const QString& texto) {
    const QString titulo = texto.trimmed();
    if (titulo.isEmpty()) {
        throw ETituloEleitorInvalido(
            QStringLiteral("Número do título eleitoral em branco. Informe-o, se houver"));
    }
    bool valido = titulo.size() == 13 && somenteDigitos(titulo);
    if (valido) {
        // Characters 10 and 11 are the state; the first states use the other variant.
        const int uf = valorDigito(titulo[9]) * 10 + valorDigito(titulo[10]);
        const int variante = (uf == 1 || uf == 2) ? VarianteUmParaOnze : VarianteZeroAcimaDeNove;
        valido = conferirDigito(titulo.first(9) + titulo[11], QString(), variante) &&
                 conferirDigito(titulo.mid(9, 4), QString(), variante);
    }
    if (!valido) {
        throw ETituloEleitorInvalido(QStringLiteral("Número do título eleitoral inválido"));
    }
}

void Validador::verificarDDD(const QString& texto) {
    if (texto.isEmpty() || !somenteDigitos(texto)) {
        throw EDDDInvalido(QStringLiteral("DDD inválido"));
    }
    if (texto.size() != 2) {
        throw EDDDInvalido(QStringLiteral("O campo DDD deve ter 2 dígitos"));
    }
}

void Validador::verificarDDI(const QString& texto) {
    if (texto.isEmpty() || !somenteDigitos(texto)) {
        throw EDDDInvalido(QStringLiteral("DDI inválido."));
    }
    // Up to 4 digits are accepted; the message keeps its wording.
    if (texto.size() > 4) {
        throw EDDDInvalido(QStringLiteral("O campo DDI deve ter 2 dígitos"));
    }
}

void Validador::verificarCEP(const QString& texto) {
    if (texto.size() != 8 || !somenteDigitos(texto)) {
        throw ECepInvalido(QStringLiteral("CEP inválido. Informe-o com oito dígitos numéricos"));
    }
}

void Validador::verificarValor(double x) {
    // At most 11 integer digits; NaN and infinities fit no field either.
    if (!std::isfinite(x) || std::trunc(std::fabs(static_cast<long double>(x))) >= 1e11L) {
        throw EValorMonetarioInvalido(QStringLiteral("Valor informado excede o tamanho do campo"));
    }
    const long double centavos = std::round(static_cast<long double>(x) * 100.0L) / 100.0L;
    if (std::fabs(static_cast<long double>(x) - centavos) >= 0.0001L) {
        throw EValorMonetarioInvalido(QStringLiteral("Parte fracionária com mais de dois dígitos"));
    }
}

void Validador::verificarValorNaoNegativo(double x) {
    if (x < 0) {
        throw EValorMonetarioNegativo(QStringLiteral("Valor negativo"));
    }
    verificarValor(x);
}

bool Validador::dataPreenchida(const QDate& data) { return data.isValid() && data > DataNula(); }

void Validador::verificarNaturezaOcupacao(const QString& codigo) {
    ConsultaTabelas::atual().checarCodigo(TabelaCodigo::NaturezaOcupacao, codigo);
}

void Validador::verificarOcupacaoPrincipal(const QString& codigo) {
    ConsultaTabelas::atual().checarCodigo(TabelaCodigo::OcupacaoPrincipal, codigo);
}

void Validador::verificarUF(const QString& codigo) {
    ConsultaTabelas::atual().checarCodigo(TabelaCodigo::UFs, codigo);
}

void Validador::verificarTipoAtividadeRural(const QString& codigo) {
    ConsultaTabelas::atual().checarCodigo(TabelaCodigo::TipoAtividadesRurais, codigo);
}

void Validador::verificarCondicaoExploracao(const QString& codigo) {
    ConsultaTabelas::atual().checarCodigo(TabelaCodigo::CondicoesExploracao, codigo);
}

void Validador::verificarRepresentacao(const QString& codigo) {
    ConsultaTabelas::atual().checarCodigo(TabelaCodigo::Representacoes, codigo);
}
