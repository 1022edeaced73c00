#include "ui/principal/FormatosRegionais.h"

#include <cmath>

namespace FormatosRegionais {

QLocale localidade() {
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    local.setNumberOptions(QLocale::DefaultNumberOptions);
    return local;
}

void aplicar() { QLocale::setDefault(localidade()); }

QString valor(double x) { return localidade().toString(x, 'f', kCasasMoeda); }

QString moeda(double x) {
    const QString texto = kSimboloMoeda + valor(std::fabs(x));
    return x < 0 && std::round(std::fabs(x) * 100) > 0 ? u'(' + texto + u')' : texto;
}

QString data(const QDate& d) { return d.toString(kFormatoData); }

} // namespace FormatosRegionais
