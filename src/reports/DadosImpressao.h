#pragma once
// What a section of a printout reads: the facade (the fichas' registries and the tables), the
// declaration's identity, the declaration itself (opened by the report) and the CPF as printed.
// Sections only read; none of them stores anything.

#include "base/IdDeclaracao.h"

#include <QString>

class Declaracao;
class FachadaZORB;

struct DadosImpressao {
    FachadaZORB& fachada;
    const IdDeclaracao& id;
    const Declaracao& declaracao;
    QString cpfFormatado;
};
