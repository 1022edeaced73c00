#pragma once
// What the builders of the statement records share: a new record already carrying the declarant's
// CPF, a text cut to its field, and the sort of a list by record code and the keys of each code.

#include "delivery/TRegistroZORBTXT.h"

#include <QString>

#include <map>
#include <vector>

namespace MontagemRegistrosTXT {

// A new record of the delivery family appended to the list, with NR_CPF filled.
TRegistroZORBTXT& novoRegistro(ListaRegistros& lista, const QString& codigo, const QString& cpf);

// The text, blanks off both ends, cut to the width of the field: a long description never fails.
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
