// `zorb resumo`, `comparar`, `quotas`, `conta` and `converter` end to end on a declaration whose income
// was written into its file: the summary of each model, the instalments, the refund's account and the
// change of model.
#include "AmbienteFerramenta.h"

using namespace ferramenta;
using namespace Qt::Literals::StringLiterals;

namespace {

// 30000,00 from one company with 2000,00 withheld: the complete model owes 3173,10, the simplified
// one 1695,60.
const QString kRendimentos = rendimentos(u"2000"_s);

// Fixture whose only helper turns the summary output into a map from name to value.
class ImpostoZorb : public AmbienteFerramenta {
protected:
    // The summary as name → value.
    QMap<QString, QString> resumo(const QString& cpf) const {
        // Each line must be exactly name, tab, value. QMap::insert replaces an existing key, so a
        // repeated name keeps its last value, and a line without a tab stores an empty value after
        // the EXPECT_EQ fails.
        const Resultado r = zorb({u"resumo"_s, cpf});
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        QMap<QString, QString> linhas;
        for (const QString& linha : r.linhas()) {
            const QStringList campos = linha.split(u'\t');
            EXPECT_EQ(campos.size(), 2) << linha.toStdString();
            linhas.insert(campos.value(0), campos.value(1));
        }
        return linhas;
    }
};

} // namespace

TEST_F(ImpostoZorb, SummaryComparisonAndQuotasOfACompleteDeclaration) {
    criar(CpfB, u"JOSE DA SILVA"_s, true);
    substituirSecoes(CpfB, kRendimentos);
    envelhecer();
    // The snapshot is compared before `quotas` runs, because quotas stores the chosen count (a
    // later resumo reports 6) and would change the folder.
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    const Resultado r = zorb({u"resumo"_s, CpfB});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList linhas = r.linhas();
    // The complete model's summary has 37 lines followed by four about the balance and quotas; the
    // first line is the holder's PJ income of 30000,00.
    ASSERT_EQ(linhas.size(), 37 + 4);
    EXPECT_EQ(linhas.first(), u"rendimentosPJTitular\t30000,00"_s);
    // The saldo is 3173,10 owed less 2000,00 withheld, which gives 1173,10. It is paid in one
    // quota, with six as the maximum.
    EXPECT_EQ(linhas.mid(37), QStringList({u"saldo\t1173,10"_s, u"maximoQuotas\t6"_s, u"numeroQuotas\t1"_s,
                                           u"valorQuota\t1173,10"_s}));
    const auto valores = resumo(CpfB);
    EXPECT_EQ(valores.value(u"baseCalculo"_s), u"30000,00"_s);
    EXPECT_EQ(valores.value(u"impostoDevidoResumo"_s), u"3173,10"_s);
    EXPECT_EQ(valores.value(u"totalImpostoPago"_s), u"2000,00"_s);
    EXPECT_EQ(valores.value(u"impostoAPagar"_s), u"1173,10"_s);
    EXPECT_EQ(valores.value(u"impostoARestituir"_s), u"0,00"_s);

    const Resultado comparacao = zorb({u"comparar"_s, CpfB});
    EXPECT_EQ(comparacao.codigo, 0) << comparacao.erros.toStdString();
    // Each row gives the model, its refund and its amount to pay. The simplified model owes
    // 1695,60 against 2000,00 withheld, a refund of 304,40, and is named as the more favourable
    // one.
    EXPECT_EQ(comparacao.linhas(), QStringList({u"completa\t0,00\t1173,10"_s, u"simplificada\t304,40\t0,00"_s,
                                               u"mais-favoravel\tsimplificada"_s}));
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes) << "reading commands write nothing";

    // Nine quotas are cut to the six the balance allows, with the message.
    const Resultado quotas = zorb({u"quotas"_s, CpfB, u"9"_s});
    EXPECT_EQ(quotas.codigo, 0) << quotas.erros.toStdString();
    EXPECT_TRUE(quotas.erros.contains(u"poderá ser pago em até 6 (seis) quotas"_s)) << quotas.erros.toStdString();
    // 1173,10 / 6 = 195,516... is cut to 195,51 without rounding up, and 1173,10 / 3 = 391,033...
    // gives 391,03. A count within the maximum leaves the error stream empty.
    EXPECT_EQ(quotas.linhas(), QStringList({u"numeroQuotas\t6"_s, u"valorQuota\t195,51"_s}));
    EXPECT_EQ(resumo(CpfB).value(u"numeroQuotas"_s), u"6"_s);
    const Resultado tres = zorb({u"quotas"_s, CpfB, u"3"_s});
    EXPECT_TRUE(tres.erros.isEmpty()) << tres.erros.toStdString();
    EXPECT_EQ(tres.linhas(), QStringList({u"numeroQuotas\t3"_s, u"valorQuota\t391,03"_s}));

    // A balance to pay takes no refund account.
    EXPECT_EQ(zorb({u"conta"_s, CpfB, u"001"_s, u"1234"_s, u"5"_s, u"123456"_s, u"01"_s}).codigo, 1);
}

TEST_F(ImpostoZorb, ConvertingToSimplifiedAndTheRefundAccount) {
    criar(CpfB, u"JOSE DA SILVA"_s, true);
    substituirSecoes(CpfB, kRendimentos);

    // converter prints the CPF and the new model. Running it again at the end of the test switches
    // the declaration back to complete.
    const Resultado conversao = zorb({u"converter"_s, CpfB});
    ASSERT_EQ(conversao.codigo, 0) << conversao.erros.toStdString();
    EXPECT_EQ(conversao.linhas(), QStringList({CpfB + u"\tsimplificada"_s}));
    EXPECT_TRUE(zorb({u"listar"_s}).saida.contains(u"\tsimplificada\t"_s));

    const Resultado r = zorb({u"resumo"_s, CpfB});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    // The simplified summary has 16 + 10 + 4 lines instead of 37 + 4.
    ASSERT_EQ(r.linhas().size(), 16 + 10 + 4);
    const auto valores = resumo(CpfB);
    // descontoSimplificado 6000,00 is a fifth of the 30000,00 income. The negative saldo of
    // -304,40 is a refund, so maximoQuotas is 0, and both comparar and quotas exit 1.
    EXPECT_EQ(valores.value(u"descontoSimplificado"_s), u"6000,00"_s);
    EXPECT_EQ(valores.value(u"impostoDevidoResumo"_s), u"1695,60"_s);
    EXPECT_EQ(valores.value(u"impostoARestituir"_s), u"304,40"_s);
    EXPECT_EQ(valores.value(u"subtotalExclusivos"_s), u"0,00"_s);
    EXPECT_EQ(valores.value(u"saldo"_s), u"-304,40"_s);
    EXPECT_EQ(valores.value(u"maximoQuotas"_s), u"0"_s);
    EXPECT_EQ(valores.value(u"valorQuota"_s), u"0,00"_s);
    EXPECT_EQ(zorb({u"comparar"_s, CpfB}).codigo, 1);
    EXPECT_EQ(zorb({u"quotas"_s, CpfB, u"2"_s}).codigo, 1) << "nothing to pay";

    struct Caso {
        QStringList conta;
        int codigo;
        const char* mensagem;
    };
    // The cases are, in order: an empty bank code, a one-digit code, code 998, a six-digit agency
    // and a valid account. The last case's empty message matches any error text, because
    // QString::contains of an empty string is true, so that case checks only the exit code.
    const Caso casos[] = {
        {{u""_s, u"1234"_s, u"5"_s, u"123456"_s, u"01"_s}, 1, "O código do banco deve ter 3 dígitos"},
        {{u"1"_s, u"1234"_s, u"5"_s, u"123456"_s, u"01"_s}, 1, "O código do banco deve ter 3 dígitos"},
        {{u"998"_s, u"1234"_s, u"5"_s, u"123456"_s, u"01"_s}, 1, "Código de Banco Inválido"},
        {{u"001"_s, u"123456"_s, u"5"_s, u"123456"_s, u"01"_s}, 1, "agência"},
        {{u"001"_s, u"1234"_s, u"5"_s, u"123456"_s, u"01"_s}, 0, ""},
    };
    for (const Caso& c : casos) {
        const Resultado conta = zorb(QStringList({u"conta"_s, CpfB}) + c.conta);
        EXPECT_EQ(conta.codigo, c.codigo) << c.conta.join(u' ').toStdString() << conta.erros.toStdString();
        EXPECT_TRUE(conta.erros.contains(QString::fromUtf8(c.mensagem))) << conta.erros.toStdString();
    }
    // After the valid case the account is stored in the declaration file at dec(CpfB), which the
    // test reads as UTF-8 to look for the account number.
    QFile arquivo(dec(CpfB));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(conteudo.contains(u"123456"_s)) << "the account is stored with the declaration";

    // And back to the complete model.
    const Resultado volta = zorb({u"converter"_s, CpfB});
    EXPECT_EQ(volta.linhas(), QStringList({CpfB + u"\tcompleta"_s}));
}

TEST_F(ImpostoZorb, ARuralLossIsGivenUpOnlyWithItsOption) {
    criar(CpfB, u"JOSE DA SILVA"_s, true);
    // The appended rural section records a loss of 500 from the previous year, which makes
    // converter ask whether to offset it.
    substituirSecoes(CpfB, kRendimentos + u"<ATIVIDADERURAL_BRASIL><ResultadoAR PrejuizoExercicioAnterior=\"500\"/></ATIVIDADERURAL_BRASIL>"_s);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    // Without --sem-compensar the question goes to the error stream, the command exits 1 and the
    // snapshot shows nothing changed.
    const Resultado sem = zorb({u"converter"_s, CpfB});
    EXPECT_EQ(sem.codigo, 1);
    EXPECT_TRUE(sem.erros.contains(u"Deseja compensar o prejuízo?"_s)) << sem.erros.toStdString();
    EXPECT_TRUE(sem.erros.contains(u"Não foi feita a conversão"_s)) << sem.erros.toStdString();
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes) << "nothing changes";

    // With --sem-compensar the loss is given up and the conversion goes ahead.
    const Resultado com = zorb({u"converter"_s, CpfB, u"--sem-compensar"_s});
    EXPECT_EQ(com.codigo, 0) << com.erros.toStdString();
    EXPECT_EQ(com.linhas(), QStringList({CpfB + u"\tsimplificada"_s}));
}
