#pragma once
// One asset or right of the "Bens e Direitos" ficha: the code is the kind of asset (two digits of the
// "TipoBens" table), and where the asset lies.

#include "model/ItemPatrimonio.h"

#include <QString>

class Bem : public ItemPatrimonio {
public:
    static constexpr int Brasil = 0;
    static constexpr int Exterior = 1;

    // 0 "Brasil", 1 "Exterior".
    int localizacao() const { return m_localizacao; }
    void setLocalizacao(int localizacao) { m_localizacao = localizacao; }

    // Country of an asset abroad: its "Paises" code as a number; 0 when not given.
    int codigoPais() const { return m_codigoPais; }
    void setCodigoPais(int pais) { m_codigoPais = pais; }

    // Field checks, each raising EErroZorb:
    // "Código de bem/direito em branco ou inválido" when the code is not in "TipoBens";
    static void validarCodigoBem(const QString& codigo);
    // "Discriminação do bem não pode ser omitida" for an empty text (blanks are a description);
    static void validarDiscriminacaoBem(const QString& texto);
    // "Código de pais inválido" when the number, left-padded with "0" to three digits, is not in "Paises".
    static void validarPaisBem(int pais);

    bool operator==(const Bem&) const = default;

private:
    int m_localizacao = Brasil;
    int m_codigoPais = 0;
};
