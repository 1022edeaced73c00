/*
 * Prints the barcode DARF from the texts a caller hands over, building the collection code here
 * from those texts. imprimir parses the principal value, the due date and the CPF, builds a
 * CodigoBarrasDarf from them, sets the painter to millimetres and draws one copy of the form. It
 * then draws the typed line and the bars beneath the form. A parse or code failure returns false
 * before anything is drawn.
 */
#include "reports/DarfCodigoBarras.h"

#include "reports/CodigoBarrasDarf.h"
#include "reports/DesenhoCodigoBarras.h"
#include "reports/DesenhoMm.h"
#include "reports/FormularioDarf.h"

#include <QDate>
#include <QPainter>
#include <QRegularExpression>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Must equal DadosDarf::TextosCodigoBarras; a list of any other size is refused.
constexpr qsizetype Textos = 17;
constexpr double PontosLinhaDigitavel = 10.0;

// Positions (from 0) of the texts the form reads.
enum Texto : qsizetype {
    // Positions count from 0, one less than the numbers in the header's table.
    Nome = 0,
    Telefone = 1,
    Periodo = 2,
    Vencimento = 6,
    Quota = 7,
    Programa = 8,
    ValorTotal = 9,
    ValorMulta = 10,
    ValorJuros = 11,
    ValorPrincipal = 12,
    Referencia = 14,
    Receita = 15,
    Cpf = 16,
};

// "1.234,56" or "1234,56" in whole cents; none for anything else.
std::optional<qint64> centavos(const QString& texto) {
    // Thousands groups must be complete groups of three, with exactly two decimals: "1.234,56" and
    // "1234,56" pass, "1.23,45" and "12,5" do not. The 20-character cap keeps the digits within
    // qint64.
    static const QRegularExpression formato(u"^(?:\\d{1,3}(?:\\.\\d{3})*|\\d+),\\d{2}$"_s);
    if (texto.size() > 20 || !formato.match(texto).hasMatch()) {
        return std::nullopt;
    }
    QString digitos = texto;
    // Removing the separators gives the cents directly: "1.234,56" → "123456" → 123456.
    digitos.remove(u'.').remove(u',');
    bool ok = false;
    const qint64 valor = digitos.toLongLong(&ok);
    return ok ? std::optional<qint64>(valor) : std::nullopt;
}

// "###.###.###-##" or eleven digits, as the eleven digits; empty for anything else.
QString digitosCpf(const QString& texto) {
    // Accepts the full mask or eleven bare digits; a partly masked CPF is refused.
    static const QRegularExpression formato(u"^(?:\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}|\\d{11})$"_s);
    if (!formato.match(texto).hasMatch()) {
        return {};
    }
    QString digitos = texto;
    return digitos.remove(u'.').remove(u'-');
}

} // namespace

bool DarfCodigoBarras::imprimir(QPainter& pintor, const QStringList& textos) {
    if (textos.size() != Textos) {
        return false;
    }
    const std::optional<qint64> valor = centavos(textos[ValorPrincipal]);
    const QDate vencimento = QDate::fromString(textos[Vencimento], u"dd/MM/yyyy"_s);
    const QString cpf = digitosCpf(textos[Cpf]);
    // The date is also refused when its text is not exactly in dd/MM/yyyy form.
    if (!valor || !vencimento.isValid() || cpf.isEmpty()) {
        return false;
    }
    QString digitos;
    QString linhaDigitavel;
    // The constructor raises on a zero or oversized value, an empty date or a bad CPF; catching
    // here turns those into a false return.
    try {
        const CodigoBarrasDarf codigo(*valor, vencimento, cpf);
        digitos = codigo.digitos();
        linhaDigitavel = codigo.linhaDigitavel();
    } catch (const std::exception&) {
        return false;
    }
    // This comes after the code is built, so a text that fails to parse leaves the page untouched.
    if (!DesenhoMm::usarMilimetros(pintor)) {
        return false;
    }

    CamposFormularioDarf campos;
    // Split at 40 characters, the same as DadosDarf::nomeLinha1 and nomeLinha2.
    campos.nomeLinha1 = textos[Nome].left(40);
    campos.nomeLinha2 = textos[Nome].mid(40, 40);
    campos.telefone = textos[Telefone];
    // Example: "Quota 2" and "ZORB2003" give "Quota 2 do ZORB2003".
    campos.textoQuota = textos[Quota] + u" do "_s + textos[Programa];
    campos.periodoApuracao = textos[Periodo];
    campos.cpf = textos[Cpf];
    campos.codigoReceita = textos[Receita];
    campos.numeroReferencia = textos[Referencia];
    campos.vencimento = textos[Vencimento];
    campos.valorPrincipal = textos[ValorPrincipal];
    campos.valorMulta = textos[ValorMulta];
    campos.valorJuros = textos[ValorJuros];
    campos.valorTotal = textos[ValorTotal];
    const double x = FormularioDarf::MargemEsquerdaMm;
    FormularioDarf::desenharVia(pintor, QPointF(x, TopoViaMm), campos);

    // The typed line sits one gap below the form. The bars start half a gap below the line.
    double y = TopoViaMm + FormularioDarf::AlturaMm + EspacoLinhaDigitavelMm;
    pintor.save();
    pintor.setPen(Qt::black);
    pintor.setFont(DesenhoMm::fonte(pintor, PontosLinhaDigitavel, true, true));
    pintor.drawText(QRectF(x, y, FormularioDarf::LarguraMm, AlturaLinhaDigitavelMm), Qt::AlignLeft | Qt::AlignVCenter,
                    linhaDigitavel);
    pintor.restore();
    y += AlturaLinhaDigitavelMm + EspacoLinhaDigitavelMm / 2;
    // The area is 2 mm taller than the bars' own height.
    const QRectF areaBarras(x, y, FormularioDarf::LarguraMm, DesenhoCodigoBarras::AlturaMm + 2.0);
    // If the bar drawing fails, the form and the typed line stay on the page even though false is
    // returned.
    return DesenhoCodigoBarras::desenhar(pintor, areaBarras, digitos);
}
