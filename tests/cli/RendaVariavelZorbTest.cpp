// `zorb renda-variavel` and `zorb mostrar ... RendaVariaveis` on a declaration whose variable-income
// months were written by hand into its file: the computed months as the statement works them out,
// amounts cut to cents, the typed values month by month, and nothing written.
#include "AmbienteFerramenta.h"

#include <pugixml.hpp>

using namespace ferramenta;

namespace {

class RendaVariavelZorb : public AmbienteFerramenta {
protected:
    // The declaration created by the tool, its variable-income section replaced by the given one.
    void trocarSecao(const QString& cpf, const QString& secao) const {
        const QByteArray caminho = QFile::encodeName(dec(cpf));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(caminho.constData()));
        pugi::xml_node raiz = doc.document_element();
        pugi::xml_node velha = raiz.child("RendaVariaveis");
        ASSERT_TRUE(velha);
        const QByteArray nova = secao.toUtf8();
        pugi::xml_document fragmento;
        ASSERT_TRUE(fragmento.load_buffer(nova.constData(), static_cast<std::size_t>(nova.size())));
        raiz.insert_copy_after(fragmento.document_element(), velha);
        raiz.remove_child(velha);
        ASSERT_TRUE(doc.save_file(caminho.constData()));
    }
};

// January: a common loss of 1 000,00, 20,00 of day-trade withholding carried in and 30,00 withheld;
// February: a common gain of 3 000,00 and a day-trade gain of 500,00; March: a day-trade gain of
// 0,03, whose tax of 0,006 is cut to 0,00; every other month empty (and absent from the file).
const QString kSecao = QStringLiteral(
    "<RendaVariaveis xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<RendaVariavel Mes=\"1\" IRFonteDayTradeMes=\"30\" IRFonteDayTradeAnteriorJaneiro=\"20\" ImpostoPago=\"0\" "
    "ResultNegAteMesAnteriorOpComuns=\"0\" ResultNegAteMesAnteriorOpDayTrade=\"-250\">"
    "<GCComuns MercVistaAcoes=\"-1000\"/><GCDayTrade/></RendaVariavel>"
    "<RendaVariavel Mes=\"2\" ImpostoPago=\"400,5\">"
    "<GCComuns MercVistaAcoes=\"2500\" MercTermoOutros=\"500\"/><GCDayTrade MercFuturoJuros=\"750\"/></RendaVariavel>"
    "<RendaVariavel Mes=\"3\"><GCComuns/><GCDayTrade MercFuturoIndices=\"0,03\"/></RendaVariavel>"
    "</RendaVariaveis>");

TEST_F(RendaVariavelZorb, PrintsTheComputedMonthsAndWritesNothing) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), false);
    trocarSecao(CpfB, kSecao);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    const Resultado r = zorb({QStringLiteral("renda-variavel"), CpfB});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList linhas = r.linhas();
    ASSERT_EQ(linhas.size(), 12);
    // month, bases (common, day-trade), losses to carry (common, day-trade), tax due, withholding
    // from earlier months, withholding to carry, tax to pay
    EXPECT_EQ(linhas[0], QStringLiteral("1\t0,00\t0,00\t1000,00\t250,00\t0,00\t20,00\t50,00\t0,00"));
    EXPECT_EQ(linhas[1], QStringLiteral("2\t2000,00\t500,00\t0,00\t0,00\t500,00\t50,00\t0,00\t450,00"));
    EXPECT_EQ(linhas[2], QStringLiteral("3\t0,00\t0,03\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00"));
    EXPECT_EQ(linhas[11], QStringLiteral("12\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00"));

    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
}

TEST_F(RendaVariavelZorb, ShowPrintsTheTypedValuesOfEveryMonth) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    trocarSecao(CpfB, kSecao);
    const Resultado r = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("rendavariaveis")});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList meses = r.linhas();
    ASSERT_EQ(meses.size(), 12);
    const QString zeros13 = QStringLiteral("\t0,00").repeated(13);
    EXPECT_EQ(meses[0], QStringLiteral("1\t30,00\t20,00\t0,00\t0,00\t-250,00\t-1000,00") +
                            QStringLiteral("\t0,00").repeated(12) + zeros13);
    EXPECT_EQ(meses[1], QStringLiteral("2\t0,00\t0,00\t400,50\t0,00\t0,00\t2500,00") +
                            QStringLiteral("\t0,00").repeated(11) + QStringLiteral("\t500,00") +
                            QStringLiteral("\t0,00").repeated(9) + QStringLiteral("\t750,00") +
                            QStringLiteral("\t0,00").repeated(3));
    EXPECT_EQ(meses[6], QStringLiteral("7\t0,00\t0,00\t0,00\t0,00\t0,00") + zeros13 + zeros13);
}

TEST_F(RendaVariavelZorb, RefusesAnUnknownDeclarationAndWrongUsage) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    const Resultado desconhecida = zorb({QStringLiteral("renda-variavel"), CpfA});
    EXPECT_EQ(desconhecida.codigo, 1);
    EXPECT_TRUE(desconhecida.saida.isEmpty());
    EXPECT_TRUE(desconhecida.erros.contains(QStringLiteral("não existe declaração para este CPF"))) << desconhecida.erros.toStdString();
    EXPECT_EQ(zorb({QStringLiteral("renda-variavel")}).codigo, 64);
    EXPECT_EQ(zorb({QStringLiteral("renda-variavel"), CpfB, CpfB}).codigo, 64);
    const Resultado ajuda = zorb({QStringLiteral("--help")});
    EXPECT_TRUE(ajuda.saida.contains(QStringLiteral("renda-variavel"))) << ajuda.saida.toStdString();
}

} // namespace
