/*
 * Builds and orders the records of the delivery file. New records come with the declarant's CPF
 * already set, and texts are cut to the width of their field. A finished list is sorted by a key
 * vector worked out once per record. Sorting moves the owning pointers into a new list, so the
 * records themselves stay where they are and a reference returned by novoRegistro still names the
 * same record afterwards.
 */
#include "delivery/MontagemRegistrosTXT.h"

#include <algorithm>
#include <numeric>
#include <variant>

namespace MontagemRegistrosTXT {

namespace {

using Chave = std::variant<qint64, QString>;

// The sort key of a record is its code as a number (0 when the code is not numeric), then one
// value per key field of that code. A date is stored as its Julian day, so it compares in calendar
// order. Example: codes "26" and "27" already differ at the first element, so no key field is
// consulted.
std::vector<Chave> chavesDe(const TRegistroZORBTXT& registro, const ChavesPorCodigo& chaves) {
    std::vector<Chave> resultado;
    bool ok = false;
    const qint64 codigo = registro.tipoRegistro().toLongLong(&ok);
    resultado.emplace_back(ok ? codigo : qint64(0));
    const auto it = chaves.find(registro.tipoRegistro());
    if (it == chaves.end()) {
        return resultado;
    }
    for (const ChaveOrdem& chave : it->second) {
        const TCampoTXT& campo = registro.campo(chave.campo);
        switch (chave.tipo) {
        case TipoChave::Numero:
            resultado.emplace_back(campo.comoInteiro());
            break;
        case TipoChave::Data:
            resultado.emplace_back(static_cast<qint64>(campo.comoData().toJulianDay()));
            break;
        case TipoChave::Texto:
            resultado.emplace_back(campo.comoTexto());
            break;
        }
    }
    return resultado;
}

} // namespace

std::unique_ptr<TRegistroZORBTXT> criarRegistro(const QString& codigo, const QString& cpf, bool somenteSePreenchido) {
    auto registro = std::make_unique<TRegistroZORBTXT>(FamiliaTXT::Declaracao, codigo, somenteSePreenchido);
    registro->campo(QStringLiteral("NR_CPF")).atribuirTexto(cpf);
    return registro;
}

TRegistroZORBTXT& novoRegistro(ListaRegistros& lista, const QString& codigo, const QString& cpf) {
    lista.push_back(criarRegistro(codigo, cpf));
    return *lista.back();
}

QString textoCortado(const TCampoTXT& campo, const QString& texto) {
    // Example: a field of width 8 given " 01234-567890 " holds "01234-56".
    return TCampoTXT::aparado(texto).left(campo.tamanho()).toString();
}

void atribuirTextoCortado(TCampoTXT& campo, const QString& texto) { campo.atribuirTexto(textoCortado(campo, texto)); }

void ordenar(ListaRegistros& lista, const ChavesPorCodigo& chaves) {
    // The keys are read once per record, not once per comparison.
    std::vector<std::vector<Chave>> chavesRegistro;
    chavesRegistro.reserve(lista.size());
    for (const auto& registro : lista) {
        chavesRegistro.push_back(chavesDe(*registro, chaves));
    }
    std::vector<std::size_t> ordem(lista.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    // stable_sort over indexes, so records whose key vectors are equal keep the order in which
    // they were built.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](std::size_t a, std::size_t b) { return chavesRegistro[a] < chavesRegistro[b]; });
    ListaRegistros ordenada;
    ordenada.reserve(lista.size());
    for (std::size_t i : ordem) {
        ordenada.push_back(std::move(lista[i]));
    }
    lista = std::move(ordenada);
}

} // namespace MontagemRegistrosTXT
