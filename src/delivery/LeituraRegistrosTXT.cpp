/*
 * Converts the fields of parsed fixed-width records into values. Zeros mean "none" for codes and
 * dates, and out-of-range or unparsable values raise `EInvalido` through `naoLido`.
 * `RegistrosLidos` groups a document's records by code once, so later lookups by code need no
 * further pass over the document.
 */
#include "delivery/LeituraRegistrosTXT.h"

#include <limits>

namespace LeituraRegistrosTXT {

namespace {

// An empty text counts as all zeros.
bool somenteZeros(const QString& texto) {
    for (const QChar c : texto) {
        if (c != u'0') {
            return false;
        }
    }
    return true;
}

} // namespace

// The message quotes the field's raw text and its name.
EInvalido naoLido(const TCampoTXT& campo) {
    return EInvalido(QStringLiteral("Erro na atribuição de \"") + campo.comoTexto() +
                     QStringLiteral("\" ao campo ") + campo.nome());
}

QString texto(const TCampoTXT& campo) {
    return campo.comoTexto();
}

QString codigo(const TCampoTXT& campo) {
    const QString& digitos = campo.comoTexto();
    // For example, "000" gives an empty string, while "012" is kept as "012".
    return somenteZeros(digitos) ? QString() : digitos;
}

double decimal(const TCampoTXT& campo) {
    return campo.comoDecimal();
}

int inteiro(const TCampoTXT& campo) {
    const qint64 valor = campo.comoInteiro();
    // A value read as 64 bits that does not fit an int is refused, not truncated.
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max()) {
        throw naoLido(campo);
    }
    return static_cast<int>(valor);
}

bool logico(const TCampoTXT& campo) {
    return campo.comoLogico();
}

RespostaSN triestado(const TCampoTXT& campo) {
    return campo.comoTriestado();
}

QDate data(const TCampoTXT& campo) {
    // Trimmed first, so a blank field also counts as all zeros and gives a null date.
    const QString valor = campo.comoTexto().trimmed();
    if (somenteZeros(valor)) {
        return DataNula();
    }
    const QDate lida = campo.comoData();
    // Non-zero text that does not parse as a date is an error, not a null date.
    if (lida == DataNula()) {
        throw naoLido(campo);
    }
    return lida;
}

RegistrosLidos::RegistrosLidos(const DocumentoTXT& documento, const QStringList& codigos) {
    for (const QString& codigo : codigos) {
        ListaRegistros registros = documento.registrosDoTipo(codigo);
        // Codes with no records are not stored; `doTipo` answers them with an empty list.
        if (!registros.empty()) {
            m_registros.emplace(codigo, std::move(registros));
        }
    }
}

const ListaRegistros& RegistrosLidos::doTipo(const QString& codigo) const {
    // A static empty list, so the reference returned for an absent code stays valid.
    static const ListaRegistros nenhum;
    const auto it = m_registros.find(codigo);
    return it == m_registros.end() ? nenhum : it->second;
}

const TRegistroZORBTXT* RegistrosLidos::primeiro(const QString& codigo) const {
    const ListaRegistros& registros = doTipo(codigo);
    // Null when the code has no records; otherwise the first one in document order.
    return registros.empty() ? nullptr : registros.front().get();
}

} // namespace LeituraRegistrosTXT
