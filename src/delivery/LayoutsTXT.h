#pragma once
// The record layouts of the fixed-width files, as data: for each family and record code, the fields in
// line order with their layout format ("C60", "N13,2", "I1") and whether they are key fields (the
// record code, the CPF, the control, a month and the like, which never count as content).

#include <QString>

#include <vector>

struct CampoLayout {
    const char* nome;
    const char* formato;
    bool chave;
};

struct LayoutRegistro {
    QString codigo;
    // The width of a line; the sum of the fields' widths.
    int tamanho;
    std::vector<CampoLayout> campos;
};

namespace LayoutsTXT {

// The layout of a code in a family, or null when the family lays out no such record. Family 10 (the
// control file) has one record, whatever the code.
const LayoutRegistro* layout(int familia, const QString& codigo);

// The codes of the delivery family in the order the trailer counts them (from "16" to "78").
const std::vector<QString>& codigosContados();

} // namespace LayoutsTXT
