#pragma once
// Checks of what the taxpayer types: identification numbers, names, dates, telephone codes, postal
// code, money values and codes of the code tables. Each check returns when the value is acceptable
// and raises an exception of the EInvalido family (or ElementoTabelaInvalidoException for a code not
// in its table) carrying the message shown to the user.

#include <QDate>
#include <QString>

class Validador {
public:
    Validador() = delete;

    // Variants of the modulo-11 check digit.
    static constexpr int VarianteUmParaOnze = 1; // 10 -> 0, 11 -> 1
    static constexpr int VarianteZeroAcimaDeNove = 2; // 10 and 11 -> 0

    // The modulo-11 check digit of a string of digits. Without weights, the weights run from n + 1
    // for the first of n digits down to 2 for the last; otherwise the k-th digit takes the k-th
    // character of `pesos` as its weight. Any other variant leaves 11 - r as it is (10 or 11 then
    // never matches a digit). -1 when a digit or a weight is not a digit, or a weight is missing.
    static int digitoVerificador(const QString& digitos, const QString& pesos, int variante);
    // True when the last character of the text is the check digit of the characters before it.
    static bool conferirDigito(const QString& texto, const QString& pesos, int variante);

    // CPF and CNPJ as their digits only.
    static void verificarCPF(const QString& texto);
    static void verificarCNPJ(const QString& texto);
    static void verificarCPFouCNPJ(const QString& texto);
    // A day/month/year date whose year is 0 or from 1873 to 2002.
    static void verificarData(const QString& texto);
    static void verificarNome(const QString& texto);
    // The 13-character form of the voter registration number (TClasseStr::completarZeros13).
    static void verificarTituloEleitor(const QString& texto);
    static void verificarDDD(const QString& texto);
    static void verificarDDI(const QString& texto);
    static void verificarCEP(const QString& texto);
    static void verificarValor(double x);
    static void verificarValorNaoNegativo(double x);
    // True when the date is later than DataNula.
    static bool dataPreenchida(const QDate& data);

    // Codes that must exist in their code table (compared as exact text).
    static void verificarNaturezaOcupacao(const QString& codigo);
    static void verificarOcupacaoPrincipal(const QString& codigo);
    static void verificarUF(const QString& codigo);
    static void verificarTipoAtividadeRural(const QString& codigo);
    static void verificarCondicaoExploracao(const QString& codigo);
    static void verificarRepresentacao(const QString& codigo);
};
