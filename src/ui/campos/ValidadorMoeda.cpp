#include "ui/campos/ValidadorMoeda.h"

#include "util/TClasseStr.h"

#include <QRegularExpression>

ValidadorMoeda::ValidadorMoeda(bool aceitaNegativo, QObject* parent)
    : QValidator(parent), m_aceitaNegativo(aceitaNegativo) {}

QValidator::State ValidadorMoeda::validate(QString& texto, int& /*posicao*/) const {
    static const QRegularExpression semSinal(QStringLiteral("^[0-9.]*(,[0-9]{0,2})?$"));
    static const QRegularExpression comSinal(QStringLiteral("^-?[0-9.]*(,[0-9]{0,2})?$"));
    if (!(m_aceitaNegativo ? comSinal : semSinal).match(texto).hasMatch()) {
        return Invalid;
    }
    // The thousands separators do not count: they come back by themselves when the amount is shown.
    if (texto.size() - texto.count(QLatin1Char('.')) > m_tamanhoMaximo) {
        return Invalid;
    }
    // Amounts are shown with 13 significant digits: a fourteenth would be lost on the way back.
    int digitos = 0;
    for (const QChar c : texto) {
        digitos += c.isDigit() ? 1 : 0;
    }
    return digitos <= DigitosMaximos ? Acceptable : Invalid;
}

Moeda ValidadorMoeda::valorDe(const QString& texto) {
    QString limpo = texto.trimmed();
    limpo.remove(QLatin1Char('.'));
    return TClasseStr::truncarDuasCasas(static_cast<double>(TClasseStr::converterNumero(limpo, QLatin1Char(','))));
}
