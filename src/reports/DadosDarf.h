#pragma once
// The values of the DARF of one quota of a declaration's balance, as both forms print them: the
// plain form the program draws itself and the texts handed to the barcode form.
//
// The quota count and the quota value always come together from the declaration
// (numeroQuotasEfetivo, valorQuota), so a count stored above what the balance allows never prints a
// quota that does not exist nor a value that does not match the count.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

class Declaracao;
class FachadaZORB;
class IdDeclaracao;

class DadosDarf {
public:
    // Fixed values of every DARF of this year's declaration.
    static constexpr QStringView PeriodoApuracao = u"31/12/2002";
    static constexpr QStringView CodigoReceita = u"0211";
    static constexpr QStringView NumeroReferencia = u"";
    static constexpr QStringView NomePrograma = u"ZORB2003";
    static constexpr int QuotasMaximas = 6;
    // Characters of the name on each of its two lines.
    static constexpr int CaracteresLinhaNome = 40;
    // The texts of the barcode form, in the order it takes them.
    static constexpr int TextosCodigoBarras = 17;

    // The DARF of quota `quota` (from 1) of the declaration; the telephone is the taxpayer's area code
    // and number. EErroZorb "Não existe Darf a ser impresso" with nothing to pay, the minimum-DARF
    // message when one quota is below R$ 10,00, and a message of its own for a quota number outside
    // 1 to the effective count.
    DadosDarf(const Declaracao& declaracao, const QString& dddFone, const QString& numeroFone, int quota);

    // The same for the declaration of `id` through the facade: the declaration is opened (or taken if
    // it is already open) and left open for the caller; the telephone comes from the taxpayer's address.
    static DadosDarf daDeclaracao(FachadaZORB& fachada, const IdDeclaracao& id, int quota);

    // Due date of quota 1 to 6 (the single quota has the date of quota 1); a null date outside that.
    static QDate vencimentoDaQuota(int quota);

    const QString& nome() const { return m_nome; }
    // The name on the form's two lines: characters 1 to 40, then 41 to 80.
    QString nomeLinha1() const;
    QString nomeLinha2() const;
    // Area code, two blanks, number.
    const QString& telefone() const { return m_telefone; }
    // ###.###.###-##
    const QString& cpf() const { return m_cpf; }
    int quota() const { return m_quota; }
    // The declaration is paid in one quota.
    bool quotaUnica() const { return m_quotaUnica; }
    const QDate& vencimento() const { return m_vencimento; }
    QString vencimentoTexto() const;
    // One quota in whole cents and as printed ("1.234,56").
    qint64 valorCentavos() const { return m_valorCentavos; }
    const QString& valor() const { return m_valor; }

    // "Quota única do ZORB2003", or "2ª quota do ZORB2003".
    QString textoQuota() const;
    // The print job's name: formatted CPF, "Darf", "2ª quota", "ZORB2003" joined with hyphens.
    QString nomeDocumento() const;
    // The 17 texts of the barcode form, in its order.
    QStringList textosCodigoBarras() const;

private:
    QString m_nome;
    QString m_telefone;
    QString m_cpf;
    int m_quota = 0;
    bool m_quotaUnica = false;
    QDate m_vencimento;
    qint64 m_valorCentavos = 0;
    QString m_valor;
};
