#include "model/ClasseNumeroRecibo.h"

#include "util/Excecoes.h"
#include "util/Validador.h"

namespace {

bool somenteDigitos(const QString& texto, qsizetype tamanho) {
    if (texto.size() != tamanho) {
        return false;
    }
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

[[noreturn]] void emBranco() { throw ENumeroReciboInvalido(QStringLiteral("Número de Recibo em branco")); }
[[noreturn]] void invalido() { throw ENumeroReciboInvalido(QStringLiteral("Número de Recibo Inválido")); }

QChar digito(int valor) { return QChar(u'0' + valor); }

} // namespace

int ClasseNumeroRecibo::digitoVerificador(const QString& digitos) {
    // 11 - r, with 10 and 11 (r of 1 and 0) giving 0.
    return Validador::digitoVerificador(digitos, QString(), Validador::VarianteZeroAcimaDeNove);
}

void ClasseNumeroRecibo::validar(const QString& numero) {
    if (numero.isEmpty()) {
        emBranco();
    }
    if (!somenteDigitos(numero, Tamanho) ||
        digitoVerificador(numero.first(TamanhoBase)) != numero[TamanhoBase].unicode() - u'0' ||
        digitoVerificador(numero.first(TamanhoBase + 1)) != numero[TamanhoBase + 1].unicode() - u'0') {
        invalido();
    }
}

QString ClasseNumeroRecibo::completar(const QString& base) {
    if (base.isEmpty()) {
        emBranco();
    }
    QString numero = base.trimmed();
    if (!somenteDigitos(numero, TamanhoBase)) {
        invalido();
    }
    numero.append(digito(digitoVerificador(numero)));
    numero.append(digito(digitoVerificador(numero)));
    return numero;
}

QString ClasseNumeroRecibo::formatar(const QString& numero) {
    if (!somenteDigitos(numero, Tamanho)) {
        return numero;
    }
    return numero.mid(0, 2) + u'.' + numero.mid(2, 2) + u'.' + numero.mid(4, 2) + u'.' + numero.mid(6, 2) + u'.' +
           numero.mid(8, 2) + u'-' + numero.mid(10, 2);
}
