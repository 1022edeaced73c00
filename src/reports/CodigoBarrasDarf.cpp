/*
 * Builds the DARF's 44-digit collection code from a value in cents, a due date and a CPF, and
 * derives its typed line. The constructor checks all three inputs before anything is put together,
 * so a built object holds a complete code. The general check digit and each block of the typed
 * line both come from the static modulo10, which reads digits from right to left.
 */
#include "reports/CodigoBarrasDarf.h"

#include "util/Excecoes.h"
#include "util/Validador.h"

using namespace Qt::StringLiterals;

namespace {

// An empty view also returns true, so the CPF check tests the size as well.
bool somenteDigitos(QStringView texto) {
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

CodigoBarrasDarf::CodigoBarrasDarf(qint64 valorCentavos, const QDate& vencimento, const QString& cpf) {
    if (valorCentavos <= 0) {
        throw EValorMonetarioInvalido(u"O valor do DARF deve ser maior que zero."_s);
    }
    if (valorCentavos > ValorMaximoCentavos) {
        throw EValorMonetarioInvalido(u"O valor do DARF excede o máximo do código de barras (R$ 999.999.999,99)."_s);
    }
    // The year limit keeps the yyyyMMdd text at eight digits, so the free field keeps its layout.
    if (!vencimento.isValid() || !Validador::dataPreenchida(vencimento) || vencimento.year() > 9999) {
        throw EDataInvalida(u"Data de vencimento do DARF inválida."_s);
    }
    if (cpf.size() != 11 || !somenteDigitos(cpf)) {
        throw ECpfInvalido(u"O CPF do DARF deve ter 11 dígitos."_s);
    }

    // Example: 12345 cents becomes "00000012345". The maximum check above keeps the number within
    // 11 digits, so the field is always exactly 11 wide.
    const QString valor = QString::number(valorCentavos).rightJustified(TamanhoValor, u'0');
    // Tax code (4 digits) + date (8) + CPF (11) make 23 digits, padded on the right with two zeros
    // to the free field's 25.
    const QString campoLivre = (CodigoReceita.toString() + vencimento.toString(u"yyyyMMdd"_s) + cpf)
                                   .leftJustified(TamanhoCampoLivre, u'0');
    const QString inicio = Produto.toString() + Segmento.toString() + IdentificadorValor.toString();
    const QString resto = valor + IdentificadorArrecadador.toString() + campoLivre;
    // The check digit is computed over the other 43 digits, then inserted at position 4, after the
    // three fixed digits.
    const int dvGeral = modulo10(QString(inicio + resto));
    m_digitos = inicio + QString::number(dvGeral) + resto;
    Q_ASSERT(m_digitos.size() == Tamanho);
}

QString CodigoBarrasDarf::linhaDigitavel() const {
    QStringList blocos;
    // Runs at offsets 0, 11, 22 and 33. Each block's check digit is computed over that block
    // alone.
    for (int inicio = 0; inicio < Tamanho; inicio += TamanhoBlocoLinha) {
        const QStringView bloco = QStringView(m_digitos).mid(inicio, TamanhoBlocoLinha);
        blocos << bloco.toString() + u'-' + QString::number(modulo10(bloco));
    }
    return blocos.join(u' ');
}

int CodigoBarrasDarf::modulo10(QStringView digitos) {
    int soma = 0;
    int peso = 2;
    // Walking from the last digit means the rightmost digit always weighs 2. Example "18": 8×2=16
    // counts 1+6=7, then 1×1=1, so the sum is 8 and the digit is (10−8)%10 = 2.
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        if (c < u'0' || c > u'9') {
            return -1;
        }
        const int produto = (c.unicode() - u'0') * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    // The outer mod turns a sum that is already a multiple of 10 into 0 rather than 10.
    return (10 - soma % 10) % 10;
}
