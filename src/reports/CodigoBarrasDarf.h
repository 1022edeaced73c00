#pragma once
// The 44-digit collection code of the DARF, in the layout banks read from collection documents of
// government bodies, and its typed line ("linha digitável").
//
//   pos.  1      product: 8 (collection)
//   pos.  2      segment: 5 (government bodies)
//   pos.  3      value indicator: 6 (value in reais, check digits by modulo 10)
//   pos.  4      general check digit: modulo 10 over the other 43 digits
//   pos.  5-15   the value in cents, 11 digits, zeros on the left
//   pos. 16-19   the collector identifier (IdentificadorArrecadador)
//   pos. 20-44   the free field, 25 digits:
//                  20-23  the tax code (CodigoReceita)
//                  24-31  the due date, yyyymmdd
//                  32-42  the CPF's 11 digits
//                  43-44  zeros
//
// Modulo 10 (the banks' rule): from the rightmost digit leftwards the digits take the weights 2, 1,
// 2, 1...; the digits of every product are added (14 counts 1 + 4); the check digit is
// (10 - sum mod 10) mod 10.
//
// The typed line splits the 44 digits into four blocks of 11, each followed by its own modulo-10
// check digit: "XXXXXXXXXXX-D XXXXXXXXXXX-D XXXXXXXXXXX-D XXXXXXXXXXX-D".

#include <QDate>
#include <QString>
#include <QStringView>

class CodigoBarrasDarf {
public:
    static constexpr int Tamanho = 44;
    static constexpr int TamanhoValor = 11;
    static constexpr int TamanhoCampoLivre = 25;
    static constexpr int TamanhoBlocoLinha = 11;

    static constexpr QStringView Produto = u"8";
    static constexpr QStringView Segmento = u"5";
    static constexpr QStringView IdentificadorValor = u"6";
    static constexpr QStringView IdentificadorArrecadador = u"0064";
    static constexpr QStringView CodigoReceita = u"0211";

    // The largest value that fits the 11 digits: R$ 999.999.999,99.
    static constexpr qint64 ValorMaximoCentavos = 99'999'999'999LL;

    // Raises EValorMonetarioInvalido for a value of zero or less or one that does not fit 11 digits,
    // EDataInvalida for an invalid or empty due date (or a year past 9999) and ECpfInvalido for a CPF
    // that is not exactly 11 digits.
    CodigoBarrasDarf(qint64 valorCentavos, const QDate& vencimento, const QString& cpf);

    // The 44 digits.
    const QString& digitos() const { return m_digitos; }
    // The four blocks of 11 digits, each with its check digit after a hyphen, separated by blanks.
    QString linhaDigitavel() const;

    // The modulo-10 check digit of a string of digits; -1 when a character is not a digit.
    static int modulo10(QStringView digitos);

private:
    QString m_digitos;
};
