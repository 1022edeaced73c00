/*
 * Checks the fields of one rural property and computes the check digit of its TVL number. For the
 * name, location and area, exigir decides by the activity code whether a missing value is an
 * error, a warning or nothing. The other checks raise EErroZorb, except the TVL number, which only
 * warns.
 */
#include "model/rural/IdentificacaoAR.h"

#include "model/ValidacaoCampo.h"
#include "model/rural/SecaoAR.h"
#include "util/IConsultaTabelas.h"

namespace {

// Activities 10, 11 and 12 are the ones that must give the name, location and area.
bool obrigatorio(const QString& codigo) { return SecaoAR::codigoEm(codigo, {u"10", u"11", u"12"}); }

// Throws the error for the activities that need the field and the warning for those that are only
// warned of it.
void exigir(bool falta, const QString& codigo, std::initializer_list<const char16_t*> avisados, const QString& texto) {
    if (!falta) {
        return;
    }
    // The required activities are tested first, so they get the error; a code in neither list
    // raises nothing.
    if (obrigatorio(codigo)) {
        throw EErroZorb(texto);
    }
    if (SecaoAR::codigoEm(codigo, avisados)) {
        throw EAvisoZorb(texto);
    }
}

} // namespace

bool IdentificacaoAR::vazio() const {
    // Only the TVL number is trimmed, so a number of blanks alone still counts as empty.
    return m_codigo.isEmpty() && m_nomeImovel.isEmpty() && m_localizacaoImovel.isEmpty() && m_area == 0 &&
           m_participacao == 0 && m_condicaoExploracao.isEmpty() && m_numeroTVL.trimmed().isEmpty();
}

void IdentificacaoAR::validarCodigo(const QString& codigo) {
    // A blank code is caught before the table lookup and gets its own message.
    if (codigo.trimmed().isEmpty()) {
        throw EErroZorb(QStringLiteral("Informe primeiramente o código da atividade."));
    }
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        QStringLiteral("Código da Atividade Rural inválido."),
        [&] { ConsultaTabelas::atual().checarCodigo(TabelaCodigo::TipoAtividadesRurais, codigo); });
}

void IdentificacaoAR::validarNome(const QString& nome, const QString& codigo) {
    exigir(nome.trimmed().isEmpty(), codigo, {u"13", u"14", u"15", u"99"},
           QStringLiteral("Nome do imóvel não informado."));
}

void IdentificacaoAR::validarLocalizacao(const QString& localizacao, const QString& codigo) {
    exigir(localizacao.trimmed().isEmpty(), codigo, {u"13", u"14", u"99"},
           QStringLiteral("Localização do imóvel não informada."));
}

void IdentificacaoAR::validarArea(double area, const QString& codigo) {
    exigir(area == 0, codigo, {u"13", u"14", u"99"}, QStringLiteral("Área do imóvel não informada."));
}

void IdentificacaoAR::validarParticipacao(double participacao) {
    // Both ends are allowed; a negative share raises the same message as one above 100.
    if (participacao < 0 || participacao > 100) {
        throw EErroZorb(QStringLiteral("Percentual de participação não pode ser maior que 100,00."));
    }
}

void IdentificacaoAR::validarCondicao(const QString& condicao, double participacao) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        QStringLiteral("Condição da Exploração inválida."),
        [&] { ConsultaTabelas::atual().checarCodigo(TabelaCodigo::CondicoesExploracao, condicao); });
    // Checked after the table lookup. Condition "1" with a share of 50 fails; "2" or "3" with 100
    // fails, with 99.5 it passes; other conditions accept any share.
    if (condicao == u"1" && participacao != 100) {
        throw EErroZorb(
            QStringLiteral("Para proprietário único ou posseiro, o percentual de participação é sempre 100%."));
    }
    if ((condicao == u"2" || condicao == u"3") && participacao >= 100) {
        throw EErroZorb(
            QStringLiteral("Para condomínio ou parceria, o percentual de participação não pode ser de 100%."));
    }
}

int IdentificacaoAR::digitoTVL(QStringView seteDigitos) {
    int soma = 0;
    for (int i = 0; i < 7; ++i) {
        // Weights 8 down to 2. For 1234567 the sum is 112, the remainder 2, so the digit is 9 and
        // "12345679" is valid; a remainder of 0 or 1 gives 0.
        soma += (8 - i) * seteDigitos[i].digitValue();
    }
    const int resto = soma % 11;
    return resto > 1 ? 11 - resto : 0;
}

void IdentificacaoAR::validarNumeroTVL(const QString& numero) {
    const QString n = numero.trimmed();
    // Exactly eight characters after trimming, all ASCII digits; the loop stops at the first
    // non-digit.
    bool valido = n.size() == 8;
    for (int i = 0; valido && i < n.size(); ++i) {
        valido = n[i] >= u'0' && n[i] <= u'9';
    }
    // The test on valido comes first, so n[7] and the seven digits are read only once the number
    // is eight digits long.
    if (!valido || digitoTVL(QStringView(n).left(7)) != n[7].digitValue()) {
        throw EAvisoZorb(QStringLiteral("Número do imóvel na TVL inválido."));
    }
}
