#pragma once
// Display forms of CPF, CNPJ and money, and the text folding of the delivery file.

#include <QString>

class Formatador {
public:
    Formatador() = delete;

    // Mask removed first; 11 digits as CPF, 14 as CNPJ, otherwise the stripped text.
    static QString formatarCPFouCNPJ(const QString& texto);
    // 999.999.999-99
    static QString formatarCPF(const QString& texto);
    // 99.999.999/9999-99
    static QString formatarCNPJ(const QString& texto);
    // "1.234.567,89": thousands separators and exactly two decimals.
    static QString formatarValor(double valor);
    // Only digits and commas kept; "0,00" when nothing sensible is left.
    static QString limparValor(const QString& texto);
    // Upper case, accents folded, every character the delivery file cannot carry made a blank.
    static QString normalizarTexto(const QString& texto);
};
