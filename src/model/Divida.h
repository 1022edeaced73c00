#pragma once
// One debt or real charge of the "Dívidas e Ônus Reais" ficha: the code is the kind of debt (the
// "TipoDivida" table), the description names the creditor, its CNPJ or CPF and the nature of the
// debt, and the values are the amounts owed on 31/12 of the previous and of the current year.

#include "model/ItemPatrimonio.h"

#include <QString>

class Divida : public ItemPatrimonio {
public:
    // Field checks, each raising EErroZorb:
    // "Código de dívida/obrigação em branco ou inválido" when the code is not in "TipoDivida";
    static void validarCodigoDivida(const QString& codigo);
    // "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida" when
    // the text is empty after trimming.
    static void validarDiscriminacaoDivida(const QString& texto);

    bool operator==(const Divida&) const = default;
};
