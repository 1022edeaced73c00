#pragma once
// What a money field lets the user type: digits, "." thousands separators and at most one "," with
// at most two decimals, 14 characters at most besides the separators of thousands (fewer for a
// field narrower than an amount, as an area or a percentage) and 13 digits; a minus sign only where
// negative amounts are allowed (never in the list fichas, where a typed minus is simply refused).

#include "util/Tipos.h"

#include <QValidator>

class ValidadorMoeda : public QValidator {
    Q_OBJECT
public:
    // Characters of a typed amount, not counting the thousands separators.
    static constexpr int TamanhoMaximo = 14;
    // Digits of an amount (integer and decimal together): what the amount shown keeps exactly.
    static constexpr int DigitosMaximos = 13;

    explicit ValidadorMoeda(bool aceitaNegativo, QObject* parent = nullptr);

    // Characters typed at most, not counting the thousands separators (TamanhoMaximo at most).
    void setTamanhoMaximo(int tamanho) { m_tamanhoMaximo = qMin(tamanho, TamanhoMaximo); }

    State validate(QString& texto, int& posicao) const override;

    // The amount of a money text ("1.234,56"): separators of thousands dropped, "," the decimal
    // separator; 0 for an empty or unreadable text.
    static Moeda valorDe(const QString& texto);

private:
    bool m_aceitaNegativo;
    int m_tamanhoMaximo = TamanhoMaximo;
};
