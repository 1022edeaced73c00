/*
 * Formats the values that go on the printed declaration. CPF, CNPJ and CEP first strip their input
 * to digits, then format by the digit count and fall back to the trimmed input. `lido` runs a
 * reading and turns an `Excecao` or `std::exception` into an empty text plus a log line, and
 * `valorLido` builds on it for amounts.
 */
#include "reports/TextosImpressos.h"

#include "util/Excecoes.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

using namespace Qt::StringLiterals;

namespace TextosImpressos {

namespace {

// Keeps only the characters that are digits, so masks, dots, hyphens and spaces drop out:
// "123.456.789-09" gives 11 digits.
QString digitos(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.isDigit()) {
            saida.append(c);
        }
    }
    return saida;
}

} // namespace

QString valor(Moeda v) { return Formatador::formatarValor(v); }

QString decimal(double v) { return Formatador::formatarValor(v); }

QString data(const QDate& d) {
    // An invalid date, or one `Validador` does not count as filled, prints as an empty text.
    return d.isValid() && Validador::dataPreenchida(d) ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

QString cpf(const QString& numero) {
    const QString d = digitos(numero);
    // With a masked or bare 11-digit input the mask is rebuilt; "12345" has 5 digits and comes
    // back as typed, only trimmed.
    return d.size() == 11 ? Formatador::formatarCPF(d) : numero.trimmed();
}

QString cnpj(const QString& numero) {
    const QString d = digitos(numero);
    return d.size() == 14 ? Formatador::formatarCNPJ(d) : numero.trimmed();
}

QString cpfOuCnpj(const QString& numero) {
    const QString d = digitos(numero);
    if (d.size() == 11) {
        return Formatador::formatarCPF(d);
    }
    if (d.size() == 14) {
        return Formatador::formatarCNPJ(d);
    }
    return numero.trimmed();
}

QString cep(const QString& texto) {
    const QString d = digitos(texto);
    if (d.isEmpty()) {
        return {};
    }
    QString saida = d;
    // The hyphen goes in first, at 5, so that the dot inserted at 2 does not shift it: "12345678"
    // becomes "12345-678", then "12.345-678". A short input is masked only partly: "123" gives
    // "12.3".
    if (saida.size() > 5) {
        saida.insert(5, u'-');
    }
    if (saida.size() > 2) {
        saida.insert(2, u'.');
    }
    return saida;
}

QString simNao(RespostaSN resposta) {
    switch (resposta) {
    case RespostaSN::Sim:
        return u"SIM"_s;
    case RespostaSN::Nao:
        return u"NÃO"_s;
    case RespostaSN::NaoRespondida:
        break;
    }
    // `NaoRespondida` and any value outside the listed cases give the empty text.
    return {};
}

QString numeroComDigito(const QString& numero, const QString& digito) {
    const QString n = numero.trimmed();
    const QString d = digito.trimmed();
    // The hyphen is written whenever either part is filled, so "1234" with an empty digit prints
    // "1234-".
    if (n.isEmpty() && d.isEmpty()) {
        return {};
    }
    return n + u'-' + d;
}

QString lido(const std::function<QString()>& ler, const QString& oque) {
    try {
        return ler();
    } catch (const Excecao& e) {
        TClasseStr::registrarLog(u"Impressão: valor omitido (%1): %2"_s.arg(oque, e.mensagem()));
    } catch (const std::exception& e) {
        TClasseStr::registrarLog(u"Impressão: valor omitido (%1): %2"_s.arg(oque, QString::fromUtf8(e.what())));
    }
    return {};
}

QString valorLido(const std::function<Moeda()>& ler, const QString& oque) {
    // The formatting happens inside `lido`, so a reading that raises gives an empty text and not
    // "0,00".
    return lido([&] { return valor(ler()); }, oque);
}

QString nomeDocumento(const QString& cpfFormatado, const QString& documento) {
    // Empty parts are still joined, so an empty `documento` leaves two hyphens side by side.
    return QStringList{cpfFormatado, documento, NomePrograma}.join(u'-');
}

} // namespace TextosImpressos
