#pragma once
// The regional formats the program uses whatever the system says: "R$" before the amount without a
// blank, negative amounts in parentheses, "." for thousands, "," for decimals, two decimals,
// dd/MM/yyyy dates and hh:mm:ss times.

#include <QDate>
#include <QLocale>
#include <QString>

namespace FormatosRegionais {

inline const QString kSimboloMoeda = QStringLiteral("R$");
inline const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
inline const QString kFormatoHora = QStringLiteral("hh:mm:ss");
constexpr int kCasasMoeda = 2;

// Makes these conventions the process's default locale (numbers, dates and the widgets that show them).
void aplicar();
QLocale localidade();

// 1234.5 -> "1.234,50"
QString valor(double x);
// 1234.5 -> "R$1.234,50"; -3 -> "(R$3,00)"
QString moeda(double x);
QString data(const QDate& d);

} // namespace FormatosRegionais
