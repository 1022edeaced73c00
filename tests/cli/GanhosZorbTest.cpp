// `zorb mostrar` on the two imported statements of a declaration, written by hand into their files:
// each section's items, the totals, the totals carried into the exempt and the exclusively-taxed
// income, and nothing written.
#include "AmbienteFerramenta.h"

using namespace ferramenta;
using namespace Qt::Literals::StringLiterals;

namespace {

// GanhosCapital statement written verbatim into the declaration's folder. Its TransportesTolv
// totals are the values expected to be carried into other fichas; the items only check how each
// section prints. The Bem in BensImoveis has empty nested collections, and "20000,5" checks the
// two-decimal output.
const char* const kGanhos =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<GanhosCapital xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<TransportesTolv TotalExclusivo=\"3000\" TotalPequenoValor=\"500\" TotalUnicoImovel=\"5000\" "
    "TotalReducao=\"1000\" TotalImpostoPago=\"450\"/>"
    "<BensImoveis><Bem NumeroItem=\"1\" DescricaoBem=\"Apartamento\" Alienacao=\"150000\" EnderecoUF=\"SP\">"
    "<ColecaoReducao/><ColecaoCPGC/></Bem></BensImoveis>"
    "<BensMoveis><Bem NumeroItem=\"2\" DescricaoBem=\"Barco\" Alienacao=\"20000,5\"/></BensMoveis>"
    "<BensParticipacao><PS NumeroItem=\"3\" NomeSociedade=\"Fabrica\" DescricaoBem=\"Quotas\"/>"
    "<PS NumeroItem=\"4\" NomeSociedade=\"Loja\" DescricaoBem=\"Ações\"/></BensParticipacao>"
    "</GanhosCapital>\n";

// VariacaoCambial statement. MISTAS holds one item spread over three child elements that share
// NumeroItem 5, and ESPECIES holds one item made of attributes only. REAIS and ESTRANGEIRAS are
// absent, so those sections must print nothing.
const char* const kVariacao =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<VariacaoCambial xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<TransportesVC IsentoBens=\"200\" ImpostoBens=\"30\" ExclusivoBens=\"700\" ImpostoEspecie=\"15\" "
    "ExclusivoEspecie=\"100\"/>"
    "<MISTAS><Variacao NumeroItem=\"5\"><IdentificacaoVC DescricaoBem=\"Imóvel em Lisboa\"/>"
    "<ApuracaoReal NumeroItem=\"5\" Alienacao=\"1000\"/><ApuracaoEstrangeira NumeroItem=\"5\" "
    "CotacaoVista=\"3,5\"/>"
    "</Variacao></MISTAS>"
    "<ESPECIES><Variacao NumeroItem=\"1\" NomePais=\"Estados Unidos\" NomeMoeda=\"Dólar\" "
    "GanhoCapital=\"100\" "
    "Imposto=\"15\"/></ESPECIES>"
    "</VariacaoCambial>\n";

class GanhosZorb : public AmbienteFerramenta {
protected:
    // Writes a statement file at Dados/<cpf>/<prefixo><cpf>.xml, for example GC before the CPF,
    // and truncates any earlier file. A failed open returns from this helper through ASSERT_TRUE
    // and marks the test as failed.
    void escrever(const QString& prefixo, const QString& cpf, const char* conteudo) const {
        QFile f(caminho(QStringLiteral("Dados/%1/%2%1.xml").arg(cpf, prefixo)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // Same as the fichas helper, but the ficha name goes into the failure message because the
    // tests call it for many sections in a row.
    QStringList mostrar(const QString& cpf, const QString& ficha) const {
        const Resultado r = zorb({QStringLiteral("mostrar"), cpf, ficha});
        EXPECT_EQ(r.codigo, 0) << ficha.toStdString() << ": " << r.erros.toStdString();
        return r.linhas();
    }
};

TEST_F(GanhosZorb, PrintsTheStatementsAndTheirCarriedTotalsAndWritesNothing) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    escrever(QStringLiteral("GC"), CpfB, kGanhos);
    escrever(QStringLiteral("VC"), CpfB, kVariacao);
    // The snapshot is taken after both statements are written, so the statements themselves are
    // part of what must stay unchanged.
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    const QStringList imoveis = mostrar(CpfB, QStringLiteral("BensImoveis"));
    ASSERT_EQ(imoveis.size(), 1);
    EXPECT_TRUE(imoveis[0].contains(u"\tSP\t"_s)) << imoveis[0].toStdString();
    EXPECT_TRUE(imoveis[0].contains(u"\t150000,00\t"_s)) << imoveis[0].toStdString();
    EXPECT_TRUE(imoveis[0].contains(u"\tApartamento\t1\t"_s)) << "description, then the item's number";
    const QStringList moveis = mostrar(CpfB, QStringLiteral("bensmoveis"));
    ASSERT_EQ(moveis.size(), 1);
    EXPECT_TRUE(moveis[0].contains(u"\t20000,50\t"_s)) << moveis[0].toStdString();
    const QStringList participacoes = mostrar(CpfB, QStringLiteral("BensParticipacao"));
    ASSERT_EQ(participacoes.size(), 2);
    // The leading tab is an empty CNPJ field, since the PS elements carry none.
    EXPECT_TRUE(participacoes[0].startsWith(u"\tFabrica\t"_s)) << "CNPJ, then the company's name";
    EXPECT_TRUE(participacoes[1].startsWith(u"\tLoja\t"_s));
    // TransportesTolv prints its five attributes in file order with two decimals.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("TransportesTolv")),
              QStringList{u"3000,00\t500,00\t5000,00\t1000,00\t450,00"_s});

    EXPECT_EQ(mostrar(CpfB, QStringLiteral("REAIS")), QStringList{}) << "a section the file lacks is empty";
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("ESTRANGEIRAS")), QStringList{});
    const QStringList mistas = mostrar(CpfB, QStringLiteral("MISTAS"));
    ASSERT_EQ(mistas.size(), 1);
    // The item number comes first, then two empty fields, then the description taken from the
    // IdentificacaoVC child. The row joins the Variacao element's attribute with values from its
    // children.
    EXPECT_TRUE(mistas[0].startsWith(u"5\t\t\tImóvel em Lisboa\t"_s)) << mistas[0].toStdString();
    EXPECT_TRUE(mistas[0].contains(u"\t1000,00\t"_s)) << "the assessment in reais follows";
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("ESPECIES")),
              QStringList{u"1\tEstados Unidos\tDólar\t100,00\t15,00"_s});
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("TransportesVC")),
              QStringList{u"200,00\t30,00\t700,00\t15,00\t100,00"_s});

    // Carried: 5000 + 1000 + 500 of exempt capital gains and 200 exempt in foreign currency; 3000
    // exclusively-taxed capital gains, 700 and 100 in foreign currency.
    const QStringList isentos = mostrar(CpfB, QStringLiteral("RendimentosIsento"));
    // ASSERT_GE guards the index [1]; row 1 is the totals row, as in the fichas test.
    ASSERT_GE(isentos.size(), 2);
    EXPECT_TRUE(isentos[1].startsWith(u"0,00\t6700,00\t"_s)) << isentos[1].toStdString();
    const QStringList exclusivos = mostrar(CpfB, QStringLiteral("RendTribExclusiva"));
    ASSERT_GE(exclusivos.size(), 2);
    EXPECT_TRUE(exclusivos[1].startsWith(u"0,00\t3000,00\t700,00\t100,00\t"_s))
        << exclusivos[1].toStdString();

    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes) << "showing writes nothing";
}

// A declaration with no statement files: every item section prints nothing, while each totals
// ficha still prints one row of zeros.
TEST_F(GanhosZorb, ADeclarationWithoutStatementsShowsEmptySectionsAndZeroTotals) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), false);
    for (const char* secao :
         {"BensImoveis", "BensMoveis", "BensParticipacao", "REAIS", "ESTRANGEIRAS", "MISTAS", "ESPECIES"}) {
        EXPECT_EQ(mostrar(CpfB, QString::fromLatin1(secao)), QStringList{}) << secao;
    }
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("TransportesTolv")),
              QStringList{u"0,00\t0,00\t0,00\t0,00\t0,00"_s});
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("TransportesVC")), QStringList{u"0,00\t0,00\t0,00\t0,00\t0,00"_s});
}

TEST_F(GanhosZorb, ASimplifiedDeclarationCarriesTheStatementsTotals) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), false);
    escrever(QStringLiteral("GC"), CpfB, kGanhos);
    escrever(QStringLiteral("VC"), CpfB, kVariacao);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    // `transportes` prints the carried totals of a simplified declaration as name and value rows.
    const Resultado r = zorb({QStringLiteral("transportes"), CpfB});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    // isentoGanhosCapital 6500,00 is TotalUnicoImovel 5000 + TotalReducao 1000 + TotalPequenoValor
    // 500, and subtotalIsentos 6700,00 adds IsentoBens 200. subtotalExclusivos 3800,00 is
    // TotalExclusivo 3000 + ExclusivoBens 700 + ExclusivoEspecie 100. TotalImpostoPago,
    // ImpostoBens and ImpostoEspecie appear in no row.
    EXPECT_EQ(r.linhas(), (QStringList{
                              u"tributavelAtividadeRural\t0,00"_s,
                              u"isentoAtividadeRural\t0,00"_s,
                              u"isentoGanhosCapital\t6500,00"_s,
                              u"isentoMoedaEstrangeira\t200,00"_s,
                              u"subtotalIsentos\t6700,00"_s,
                              u"exclusivoGanhosCapital\t3000,00"_s,
                              u"exclusivoMoedaEstrangeira\t700,00"_s,
                              u"exclusivoMoedaEspecie\t100,00"_s,
                              u"exclusivoRendaVariavel\t0,00"_s,
                              u"subtotalExclusivos\t3800,00"_s,
                          }));
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes) << "showing writes nothing";

    // A complete declaration carries them into its fichas instead.
    criar(CpfA, QStringLiteral("MARIA SOUZA"), true);
    // On a complete declaration (criar with true) the command exits 1, mentions "completa" on the
    // error stream and prints nothing on standard output.
    const Resultado completa = zorb({QStringLiteral("transportes"), CpfA});
    EXPECT_EQ(completa.codigo, 1);
    EXPECT_TRUE(completa.erros.contains(u"completa"_s)) << completa.erros.toStdString();
    EXPECT_TRUE(completa.saida.isEmpty());
}

} // namespace
