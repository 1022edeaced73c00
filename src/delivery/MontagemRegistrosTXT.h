#pragma once
// What the builders of the statement records share: a new record already carrying the declarant's
// CPF, a text cut to its field, and the sort of a list by record code and the keys of each code.

#include "delivery/TRegistroZORBTXT.h"

#include <QString>

#include <map>
#include <vector>

namespace MontagemRegistrosTXT {

// A new record of the delivery family with NR_CPF filled.
std::unique_ptr<TRegistroZORBTXT> criarRegistro(const QString& codigo, const QString& cpf,
                                                bool somenteSePreenchido = false);
// The same, appended to the list.
TRegistroZORBTXT& novoRegistro(ListaRegistros& lista, const QString& codigo, const QString& cpf);

// The text as a field of that width holds it: blanks and control characters off both ends, then cut
// to the width (the model allows longer texts than some fields: a foreign postal code, a rural
// location, a description), so a long text never fails.
QString textoCortado(const TCampoTXT& campo, const QString& texto);
void atribuirTextoCortado(TCampoTXT& campo, const QString& texto);

// How a key field compares.
enum class TipoChave { Numero, Data, Texto };

struct ChaveOrdem {
    QString campo;
    TipoChave tipo;
};

// The key fields of each record code, in order of precedence; a code absent from the map keeps the
// order in which its records were built.
using ChavesPorCodigo = std::map<QString, std::vector<ChaveOrdem>>;

// By record code (compared as a number), then by the keys of the code. Equal keys keep the order in
// which the records were built, so the same statement always gives the same lines.
void ordenar(ListaRegistros& lista, const ChavesPorCodigo& chaves);

} // namespace MontagemRegistrosTXT
