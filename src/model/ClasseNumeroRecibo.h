#pragma once
// The receipt number of a delivered declaration: the 10 digits of the delivery file's hash followed
// by two modulo-11 check digits.

#include <QString>

class ClasseNumeroRecibo {
public:
    ClasseNumeroRecibo() = delete;

    static constexpr int TamanhoBase = 10;
    static constexpr int Tamanho = 12;

    // Returns when the text is 12 digits whose 11th is the check digit of the first 10 and whose
    // 12th is the check digit of the first 11; ENumeroReciboInvalido otherwise ("Número de Recibo em
    // branco" for an empty text, "Número de Recibo Inválido" for any other failure).
    static void validar(const QString& numero);
    // The 12-digit number of a 10-digit base (blanks around it ignored); ENumeroReciboInvalido with
    // the same two messages otherwise.
    static QString completar(const QString& base);
    // NN.NN.NN.NN.NN-DD for a number of 12 digits; any other text unchanged.
    static QString formatar(const QString& numero);
    // The check digit of a string of digits: weights n + 1 down to 2, r the sum modulo 11, 0 when r
    // is 0 or 1, 11 - r otherwise. -1 when a character is not a digit.
    static int digitoVerificador(const QString& digitos);
};
