#include "model/ClasseNumeroRecibo.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kBranco = u"Número de Recibo em branco"_s;
const QString kInvalido = u"Número de Recibo Inválido"_s;

// The message of the receipt-number failure, or "" when the operation passed.
template <class F>
QString falhaDe(F&& operacao) {
    try {
        operacao();
        return QString();
    } catch (const ENumeroReciboInvalido& e) {
        return e.mensagem();
    }
}

TEST(ClasseNumeroRecibo, Completar) {
    // Check digits worked out by hand: weights n + 1 down to 2, r = sum mod 11, 0 for r of 0 or 1.
    const std::pair<QString, QString> casos[] = {
        {u"0000000000"_s, u"000000000000"_s}, // both remainders 0
        {u"1234567890"_s, u"123456789091"_s}, // 255 mod 11 = 2 -> 9; 318 mod 11 = 10 -> 1
        {u"0000000006"_s, u"000000000604"_s}, // 12 mod 11 = 1 -> 0; 18 mod 11 = 7 -> 4
        {u" 1234567890 "_s, u"123456789091"_s},
    };
    for (const auto& [base, numero] : casos) {
        SCOPED_TRACE(base.toStdString());
        EXPECT_EQ(ClasseNumeroRecibo::completar(base), numero);
        EXPECT_EQ(falhaDe([&] { ClasseNumeroRecibo::validar(numero); }), QString());
    }
}

TEST(ClasseNumeroRecibo, CompletarRefusesWhatIsNotTenDigits) {
    const std::pair<QString, QString> casos[] = {
        {QString(), kBranco},
        {u"   "_s, kInvalido},
        {u"123456789"_s, kInvalido},
        {u"12345678901"_s, kInvalido},
        {u"123456789A"_s, kInvalido},
        {u"12345-7890"_s, kInvalido},
    };
    for (const auto& [base, mensagem] : casos) {
        SCOPED_TRACE(base.toStdString());
        EXPECT_EQ(falhaDe([&] { ClasseNumeroRecibo::completar(base); }), mensagem);
    }
}

TEST(ClasseNumeroRecibo, Validar) {
    const std::pair<QString, QString> casos[] = {
        {u"123456789091"_s, QString()},
        {u"123456789092"_s, kInvalido}, // last digit wrong
        {u"123456789081"_s, kInvalido}, // eleventh digit wrong
        {u"12345678909"_s, kInvalido},  // 11 digits
        {u"1234567890912"_s, kInvalido},
        {u"12345678909A"_s, kInvalido},
        {u" 23456789091"_s, kInvalido},
        {u"   "_s, kInvalido},
        {QString(), kBranco},
    };
    for (const auto& [numero, mensagem] : casos) {
        SCOPED_TRACE(numero.toStdString());
        EXPECT_EQ(falhaDe([&] { ClasseNumeroRecibo::validar(numero); }), mensagem);
    }
    EXPECT_THROW(ClasseNumeroRecibo::validar(QString()), EInvalido);
}

TEST(ClasseNumeroRecibo, DisplayForm) {
    EXPECT_EQ(ClasseNumeroRecibo::formatar(u"123456789091"_s), u"12.34.56.78.90-91"_s);
    EXPECT_EQ(ClasseNumeroRecibo::formatar(u"1234567890"_s), u"1234567890"_s);
}

} // namespace
