// `zorb mostrar` and `zorb pendencias` on a declaration whose income, dependents, payments and estate fichas
// were written by hand into its file: what the tool prints is what the file holds, field by field,
// and the check lists the issues of those fichas in the declaration's order.
#include "AmbienteFerramenta.h"

#include <pugixml.hpp>

using namespace ferramenta;

namespace {

// Fixture that adds one helper over AmbienteFerramenta; the tests create a declaration with criar
// and then replace its sections with substituirSecoes before running the tool.
class FichasZorb : public AmbienteFerramenta {
protected:
    // Runs `zorb mostrar <cpf> <ficha>` and returns the printed lines. The exit code is checked
    // with EXPECT_EQ rather than ASSERT_EQ because googletest's fatal assertions can only be used
    // in functions returning void, so a failed run still returns its lines and the caller's
    // comparison reports the difference too.
    QStringList mostrar(const QString& cpf, const QString& ficha) const {
        const Resultado r = zorb({QStringLiteral("mostrar"), cpf, ficha});
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        return r.linhas();
    }
};

// Hand-written sections that mix complete and incomplete entries: the holder's second RendPJ has
// CNPJ/CPF "123" and no payer name, the dependent's RendPJ has an empty CpfBeneficiario, the
// second Dependente has no CPF or birth date, the second Pagamento has no name and the
// Inventariante no name. These gaps feed the pendencias test below, and fractional values such as
// "1000,5" and "0,5" check the two-decimal output.
const QString kSecoes = QStringLiteral(
    "<RendsPJ><Titular>"
    "<RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"Empresa A\" RedimentoPJ=\"1000,5\" "
    "ImpostoRetidoFonte=\"100\" DecimoTerceiro=\"50\" PrevidenciaOficial=\"10\"/>"
    "<RendPJ CGCCPF=\"123\" NomeFontePagadora=\"\" RedimentoPJ=\"5\" ImpostoRetidoFonte=\"0\" DecimoTerceiro=\"0\" "
    "PrevidenciaOficial=\"0\"/>"
    "</Titular><Dependente>"
    "<RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"B\" RedimentoPJ=\"7\" ImpostoRetidoFonte=\"0\" "
    "DecimoTerceiro=\"0\" PrevidenciaOficial=\"0\" EhDependente=\"true\" CpfBeneficiario=\"\"/>"
    "</Dependente></RendsPJ>"
    "<RendsPF><RendimentoPFExterior Mes=\"2\" RendPF=\"100\" RendExterior=\"0\" PrevidenciaOficial=\"0\" "
    "DeducaoDependentes=\"150\" PensaoAlimenticia=\"0\" LivroCaixa=\"0\" CarneLeao=\"0\"/></RendsPF>"
    "<RendimentosIsento IsentoDescricao=\"Bolsa\" IsentoLucros=\"1000\" IsentoIndenizacao=\"0\" IsentoPeculio=\"0\" "
    "IsentoAposentadoria=\"0\" IsentoPoupanca=\"0,5\" IsentoPensao=\"0\" IsentoPatrimonio=\"0\" IsentoOutros=\"0\" "
    "AvisoUnico=\"5\" AvisoMoeda=\"0\" AvisoPequeno=\"0\" AvisoOutros=\"0\">"
    "<LucroIsentoDependente CPF=\"11144477735\" Rendimento=\"20\"/></RendimentosIsento>"
    "<RendTribExclusiva RendAplicacoesFinanceiras=\"300\" Outros=\"0\" DescricaoOutros=\"\">"
    "<ExclusivosDependente CPF=\"11144477735\" Rendimento=\"7\"/></RendTribExclusiva>"
    "<Dependentes><Dependente Codigo=\"21\" CPF=\"11144477735\" Nome=\"Ana Souza\" DataNascimento=\"02/01/2000\"/>"
    "<Dependente Codigo=\"21\" CPF=\"\" Nome=\"Bia Souza\" DataNascimento=\"\"/></Dependentes>"
    "<Pagamentos><Pagamento Nome=\"Escola A\" Codigo=\"01\" NIBeneficiario=\"11222333000181\" ValorPago=\"1000,5\" "
    "ValorDedutivel=\"0\"/><Pagamento Nome=\"\" Codigo=\"03\" NIBeneficiario=\"\" ValorPago=\"5\" ValorDedutivel=\"1\"/>"
    "</Pagamentos>"
    "<Inventariante CPFInventariante=\"11144477735\" NomeInventariante=\"\" EndInventariante=\"Rua A\"/>"
    "<RendImpostoPago RendTribPFImpPago=\"12,3\" ImpComplementarPFImpPago=\"0\" RendTribIsenNTribPFImpPago=\"0\" "
    "RendTribExclPFImpPago=\"0\" RendTribExcl13Titular=\"1\" RendTribExcl13Dependentes=\"0\">"
    "<IsentosDependente/><ExclusivosDependente><RendDependente CPF=\"\" Rendimento=\"5\"/></ExclusivosDependente>"
    "</RendImpostoPago>");

// The snapshot with Detalhe::Tudo is taken after envelhecer and compared at the end, so a file
// rewritten by any mostrar call would make the final comparison fail.
TEST_F(FichasZorb, ShowPrintsWhatEachFichaHoldsAndWritesNothing) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    substituirSecoes(CpfB, kSecoes);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    // Holder rows come first, then the dependent's row with two extra fields: its EhDependente
    // value and the empty beneficiary CPF, which leaves a trailing tab. Values print with two
    // decimals after a comma, so "1000,5" becomes "1000,50" and "5" becomes "5,00".
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("RendsPJ")),
              QStringList({
                  QStringLiteral("11222333000181\tEmpresa A\t1000,50\t100,00\t50,00\t10,00"),
                  QStringLiteral("123\t\t5,00\t0,00\t0,00\t0,00"),
                  QStringLiteral("11222333000181\tB\t7,00\t0,00\t0,00\t0,00\ttrue\t"),
              }));
    // The ficha name is matched regardless of case ("rendspf", "DEPENDENTES" below). RendsPF
    // prints twelve month rows although the file holds only Mes="2": January prints zeros, and row
    // 2 carries 100,00 and the 150,00 dependents deduction.
    const QStringList meses = mostrar(CpfB, QStringLiteral("rendspf"));
    ASSERT_EQ(meses.size(), 12);
    EXPECT_EQ(meses[0], QStringLiteral("1\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00\t0,00"));
    EXPECT_EQ(meses[1], QStringLiteral("2\t100,00\t0,00\t0,00\t150,00\t0,00\t0,00\t0,00"));
    EXPECT_EQ(meses[11].section(u'\t', 0, 0), QStringLiteral("12"));
    // The typed values, the totals, the dependents.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("RendimentosIsento")),
              QStringList({
                  QStringLiteral("Bolsa\t1000,00\t0,00\t0,00\t0,00\t0,50\t0,00\t0,00\t0,00\t5,00\t0,00\t0,00\t0,00"),
                  QStringLiteral("5,00\t0,00\t0,00\t20,00\t1025,50"),
                  QStringLiteral("11144477735\t20,00"),
              }));
    // The second row is a totals row whose last field is the sum of the fields before it: 50,00 +
    // 7,00 + 300,00 = 357,00. The RendimentosIsento total above works the same way over its typed
    // values and dependent: 1000,00 + 0,50 + 5,00 + 20,00 = 1025,50. The third row is the
    // dependent's own 7,00.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("rendtribexclusiva")),
              QStringList({
                  QStringLiteral("300,00\t0,00\t"),
                  QStringLiteral("50,00\t0,00\t0,00\t0,00\t0,00\t7,00\t300,00\t357,00"),
                  QStringLiteral("11144477735\t7,00"),
              }));
    // An empty CPF or birth date prints as an empty field between tabs, so every row keeps the
    // same column count.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("DEPENDENTES")),
              QStringList({QStringLiteral("21\t11144477735\tAna Souza\t02/01/2000"),
                           QStringLiteral("21\t\tBia Souza\t")}));
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("Pagamentos")),
              QStringList({QStringLiteral("Escola A\t01\t11222333000181\t1000,50\t0,00"),
                           QStringLiteral("\t03\t\t5,00\t1,00")}));
    // A single-record ficha prints one row; the empty NomeInventariante leaves the middle field
    // empty.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("Inventariante")), QStringList{QStringLiteral("11144477735\t\tRua A")});
    // Only the six attributes of RendImpostoPago are printed; its nested RendDependente with
    // Rendimento 5 does not appear in the row.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("RendImpostoPago")),
              QStringList{QStringLiteral("12,30\t0,00\t0,00\t0,00\t1,00\t0,00")});
    // A ficha that the sections never mention prints no lines, and the helper still checks for
    // exit code 0.
    EXPECT_EQ(mostrar(CpfB, QStringLiteral("Bens")), QStringList());

    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
}

TEST_F(FichasZorb, ShowRefusesAnUnknownFichaAndAnUnknownDeclaration) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    const Resultado desconhecida = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("Veiculos")});
    // An unknown ficha name gives exit code 64 with "ficha desconhecida" on the error stream. An
    // unknown declaration gives 1, because CpfA was never created.
    EXPECT_EQ(desconhecida.codigo, 64);
    EXPECT_TRUE(desconhecida.erros.contains(QStringLiteral("ficha desconhecida: Veiculos"))) << desconhecida.erros.toStdString();
    EXPECT_EQ(zorb({QStringLiteral("mostrar"), CpfA, QStringLiteral("RendsPJ")}).codigo, 1);
    const Resultado ajuda = zorb({QStringLiteral("mostrar"), QStringLiteral("--help")});
    EXPECT_EQ(ajuda.codigo, 0);
    // The help of mostrar must name each of these fichas.
    for (const char* ficha : {"RendsPJ", "RendsPF", "RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Inventariante",
                              "RendImpostoPago", "Bens", "Dividas"}) {
        EXPECT_TRUE(ajuda.saida.contains(QString::fromLatin1(ficha))) << ficha;
    }
}

TEST_F(FichasZorb, CheckListsTheIssuesOfTheseFichasInOrder) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    substituirSecoes(CpfB, kSecoes);
    const Resultado r = zorb({QStringLiteral("pendencias"), CpfB});
    // The test expects exit code 2 when pendencias reports errors for these fichas.
    EXPECT_EQ(r.codigo, 2);
    QStringList fichas;
    for (const QString& linha : r.linhas()) {
        const QStringList campos = linha.split(u'\t');
        const QString ficha = campos.value(1);
        // Issues of the identification and other mandatory-information fichas are left out, so
        // only the fichas written from kSecoes are compared.
        if (ficha != u"Identificação do Contribuinte" && ficha != u"Outras Informações Obrigatórias") {
            // Fields are rearranged into kind|ficha|position|field: column 3 holds the item's
            // position and column 2 the field's name.
            fichas << campos.value(0) + u'|' + ficha + u'|' + campos.value(3) + u'|' + campos.value(2);
        }
    }
    // Positions count from 1 within each ficha and are 0 for the single Inventariante record. They
    // point to the holder's second RendPJ, the dependent's only RendPJ, month 2 of RendsPF, the
    // second Dependente and the second Pagamento. Espólio comes first although its element is near
    // the end of kSecoes, so the order is the declaration's and not the file's.
    EXPECT_EQ(fichas,
              QStringList({
                  QStringLiteral("ERRO|Espólio|0|Nome do Inventariante"),
                  QStringLiteral("ERRO|Rendimentos Tributáveis Recebidos de PJ pelo Titular|2|CNPJ/CPF da Principal Fonte Pagadora"),
                  QStringLiteral("ERRO|Rendimentos Tributáveis Recebidos de PJ pelos Dependentes|1|CPF do dependente"),
                  QStringLiteral("ERRO|Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior|2|Dependentes"),
                  QStringLiteral("ERRO|Dependentes|2|Data de Nascimento"),
                  QStringLiteral("ERRO|Pagamentos e Doações Efetuados|2|Nome do Beneficiário"),
              }))
        << r.saida.toStdString();
}

} // namespace
