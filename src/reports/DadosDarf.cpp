/*
 * Gathers the values one quota's DARF prints from a declaration and a telephone, and lays them out
 * as the texts both forms use. The constructor checks, in this order, that there is something to
 * pay, that a quota reaches the minimum and that the quota number exists; only then does it set
 * the fields, which the accessors merely format. daDeclaracao reaches the same constructor through
 * the facade, fetching the declaration and the taxpayer's telephone first.
 */
#include "reports/DadosDarf.h"

#include "fachada/FachadaZORB.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "util/CatalogoMensagens.h"
#include "util/Excecoes.h"
#include "util/Formatador.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString NaoExisteDarf = u"Não existe Darf a ser impresso"_s;

} // namespace

// Quota n reads element n−1. The table holds exactly QuotasMaximas dates, in quota order.
QDate DadosDarf::vencimentoDaQuota(int quota) {
    static const std::array<QDate, QuotasMaximas> vencimentos{
        QDate(2003, 4, 30), QDate(2003, 5, 30), QDate(2003, 6, 30),
        QDate(2003, 7, 31), QDate(2003, 8, 29), QDate(2003, 9, 30),
    };
    // Zero, negatives and anything above six get a null date, which also keeps the array index in
    // range.
    if (quota < 1 || quota > QuotasMaximas) {
        return {};
    }
    return vencimentos[static_cast<std::size_t>(quota - 1)];
}

DadosDarf::DadosDarf(const Declaracao& declaracao, const QString& dddFone, const QString& numeroFone,
                     int quota) {
    // The effective count from the declaration, not a stored one, bounds the quota number checked
    // below.
    const int quotas = declaracao.numeroQuotasEfetivo();
    if (quotas <= 0) {
        throw EErroZorb(NaoExisteDarf);
    }
    if (!declaracao.quotaPermiteDARF()) {
        throw EErroZorb(CatalogoMensagens::DARFMinimo.toString());
    }
    // Checking QuotasMaximas as well means vencimentoDaQuota is never asked for a quota it has no
    // date for. Example: with 3 effective quotas, quota 4 is refused with "A declaração não tem a
    // 4ª quota: o imposto é pago em 3 quota(s).".
    if (quota < 1 || quota > quotas || quota > QuotasMaximas) {
        throw EErroZorb(u"A declaração não tem a %1ª quota: o imposto é pago em %2 quota(s)."_s.arg(quota).arg(quotas));
    }
    const IdDeclaracao& id = declaracao.id();
    m_nome = id.nome();
    m_telefone = dddFone + u"  "_s + numeroFone;
    m_cpf = Formatador::formatarCPF(id.cpf());
    m_quota = quota;
    m_quotaUnica = quotas == 1;
    m_vencimento = vencimentoDaQuota(quota);
    const double valor = declaracao.valorQuota();
    // llround rounds instead of truncating, so a value held as 123.4499… still gives 12345 cents.
    m_valorCentavos = std::llround(static_cast<long double>(valor) * 100);
    m_valor = Formatador::formatarValor(valor);
}

DadosDarf DadosDarf::daDeclaracao(FachadaZORB& fachada, const IdDeclaracao& id, int quota) {
    const std::shared_ptr<Declaracao> declaracao = fachada.recuperarDeclaracao(id);
    QString ddd;
    QString numero;
    // With no stored taxpayer both telephone parts stay empty, and the telephone text is just the
    // two blanks.
    if (const auto contribuinte = fachada.contribuintes().recuperar(id)) {
        ddd = contribuinte->endereco().dddFone();
        numero = contribuinte->endereco().numeroFone();
    }
    return DadosDarf(*declaracao, ddd, numero, quota);
}

QString DadosDarf::nomeLinha1() const { return m_nome.left(CaracteresLinhaNome); }

// Takes characters 41 to 80. A name of 40 characters or fewer leaves this line empty, and anything
// past 80 is not printed.
QString DadosDarf::nomeLinha2() const { return m_nome.mid(CaracteresLinhaNome, CaracteresLinhaNome); }

QString DadosDarf::vencimentoTexto() const { return m_vencimento.toString(u"dd/MM/yyyy"_s); }

QString DadosDarf::textoQuota() const {
    // A declaration paid in one quota prints "Quota única" rather than a number.
    if (m_quotaUnica) {
        return u"Quota única do "_s + NomePrograma.toString();
    }
    return QString::number(m_quota) + u"ª quota do "_s + NomePrograma.toString();
}

QString DadosDarf::nomeDocumento() const {
    // The CPF is already formatted, so its own hyphen sits among the joining ones, as in
    // "###.###.###-##-Darf-2ª quota-ZORB2003".
    return QStringList{m_cpf, u"Darf"_s, QString::number(m_quota) + u"ª quota"_s, NomePrograma.toString()}.join(u'-');
}

QStringList DadosDarf::textosCodigoBarras() const {
    const QString vencimento = vencimentoTexto();
    // The barcode form reads by position, so this order must match its parser. Positions 4 to 6
    // and 15 hold placeholders, and fine and interest print as zero, so the total equals the
    // principal.
    return {
        m_nome,                                  // 1
        m_telefone,                              // 2
        PeriodoApuracao.toString(),              // 3
        u"1"_s,                                  // 4
        u" "_s,                                  // 5
        u" "_s,                                  // 6
        vencimento,                              // 7
        u"Quota "_s + QString::number(m_quota),  // 8
        NomePrograma.toString(),                 // 9
        m_valor,                                 // 10 total
        u"0,00"_s,                               // 11
        u"0,00"_s,                               // 12
        m_valor,                                 // 13 principal
        vencimento,                              // 14
        QString(),                               // 15
        CodigoReceita.toString(),                // 16
        m_cpf,                                   // 17
    };
}
