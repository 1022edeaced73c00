// `zorb` run as a program: the exit codes of the check, the code tables, the value checks and a
// standard output that cannot be written.
#include "AmbienteFerramenta.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "tables/ElementoTabelaComposite.h"
#include "util/Excecoes.h"
#include "util/TIni.h"
#include "util/Validador.h"

using namespace ferramenta;

namespace {

class ConsultasZorb : public AmbienteFerramenta {};

} // namespace

TEST_F(ConsultasZorb, CheckExitsWith0WithoutIssues1WithWarningsOnly2WithErrors) {
    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    criar(CpfB, QStringLiteral("MARIA SOUZA"), false);
    EXPECT_EQ(zorb({QStringLiteral("pendencias"), CpfA}).codigo, 2);

    preencher(CpfA, QString());
    Resultado r = zorb({QStringLiteral("pendencias"), CpfA});
    EXPECT_EQ(r.codigo, 1) << r.saida.toStdString() << r.erros.toStdString();
    EXPECT_EQ(r.saida, QStringLiteral("AVISO\tIdentificação do Contribuinte\tTítulo Eleitoral\t0\t"
                                      "Número do título eleitoral em branco. Informe-o, se houver.\n"));
    EXPECT_EQ(r.erros, QString());

    const QString titulo = tituloValido();
    ASSERT_FALSE(titulo.isEmpty());
    for (const QString& cpf : {CpfA, CpfB}) {
        SCOPED_TRACE(cpf.toStdString());
        preencher(cpf, titulo);
        r = zorb({QStringLiteral("pendencias"), cpf});
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erros.toStdString();
        EXPECT_EQ(r.saida + r.erros, QString());
    }
    r = zorb({QStringLiteral("listar")});
    EXPECT_EQ(r.linhas().first(), CpfA + QStringLiteral("\tJOSE DA SILVA\tcompleta\tnao-gravada\tN"))
        << "answered: N";
}

TEST_F(ConsultasZorb, EveryCodeTableIsListedWithItsFields) {
    struct Caso {
        const char* nome;
        int campos;
    } casos[] = {
        {"Paises", 2},
        {"UFs", 2},
        {"NaturezaOcupacao", 2},
        {"Representacoes", 4},
        {"OcupPrincipal1", 2},
        {"OcupPrincipal2", 3},
        {"OcupPrincipal", 3},
        {"Dependencias", 2},
        {"TipoBens", 2},
        {"TipoBensAR", 2},
        {"TipoDivida", 2},
        {"TipoPagamentos", 2},
        {"TipoAtividadesRurais", 2},
        {"CondicoesExploracao", 2},
        {"Bancos", 2},
    };
    QMap<QString, Resultado> listadas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado& r = listadas[QString::fromUtf8(c.nome)] =
            zorb({QStringLiteral("tabela"), QString::fromUtf8(c.nome)});
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.erros, QString());
        const QStringList linhas = r.linhas();
        EXPECT_GE(linhas.size(), 3);
        for (const QString& linha : linhas) {
            const QStringList campos = linha.split(u'\t');
            EXPECT_EQ(campos.size(), c.campos) << linha.toStdString();
            EXPECT_FALSE(campos.first().isEmpty()) << linha.toStdString();
        }
    }
    // Texts decoded from the table files, trailing blanks gone; occupations carry their group.
    const Resultado ufs = listadas.value(QStringLiteral("UFs"));
    EXPECT_TRUE(ufs.linhas().contains(QStringLiteral("SP\tSão Paulo"))) << ufs.saida.toStdString();
    EXPECT_TRUE(listadas.value(QStringLiteral("Representacoes"))
                    .linhas()
                    .contains(QStringLiteral("023\tBerlim\tAlemanha\tEmbaixada do Brasil")));
    const QStringList grupos = listadas.value(QStringLiteral("OcupPrincipal1")).linhas();
    const QStringList ocupacoes = listadas.value(QStringLiteral("OcupPrincipal")).linhas();
    QStringList codigosGrupos;
    for (const QString& g : grupos) {
        codigosGrupos << g.section(u'\t', 0, 0);
    }
    for (const QString& o : ocupacoes) {
        EXPECT_TRUE(codigosGrupos.contains(o.section(u'\t', 0, 0))) << o.toStdString();
    }
    EXPECT_EQ(zorb({QStringLiteral("tabela"), QStringLiteral("ufs")}).saida, ufs.saida)
        << "names in any case";
}

TEST_F(ConsultasZorb, TableThatFailsToLoadGivesItsMessage) {
    const QString arquivo = caminho(QStringLiteral("TabelasBase/UFs.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        bytes[0] = bytes[0] == 'A' ? 'B' : 'A';
        f.seek(0);
        f.write(bytes);
    }
    Resultado r = zorb({QStringLiteral("tabela"), QStringLiteral("UFs")});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida, QString());
    EXPECT_EQ(r.erros,
              QStringLiteral("Erro: Erro de checksum ao ler o arquivo ") + arquivo + QStringLiteral(".\n"));

    ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("TabelasBase/Bancos.txt"))));
    r = zorb({QStringLiteral("tabela"), QStringLiteral("Bancos")});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.startsWith(QStringLiteral("Erro: "))) << r.erros.toStdString();
    EXPECT_EQ(zorb({QStringLiteral("tabela"), QStringLiteral("Paises")}).codigo, 0)
        << "the other tables still load";
}

// The checks themselves are tested with their code; here each type's value reaches its check in the
// form the program's fields store it (masks removed, zeros completed), and the tool answers with the
// check's message and exit code. One accepted and one refused value per type.
TEST_F(ConsultasZorb, ValuesAreCheckedAsTheProgramChecksThem) {
    struct Caso {
        const char* tipo;
        QString valor;
        QString erros; // empty: accepted
    } casos[] = {
        {"cpf", QStringLiteral("111.444.777-35"), {}},
        {"cpf", QStringLiteral("00000000191"),
         QStringLiteral("Erro: Número de inscrição no CPF inválido.\n")},
        {"cnpj", QStringLiteral("00.000.000/0001-91"), {}},
        {"cnpj", QStringLiteral("00000000000192"),
         QStringLiteral("Erro: Número de inscrição no CNPJ inválido.\n")},
        {"titulo", QStringLiteral("43568701007"), {}},
        {"titulo", QStringLiteral("1023456780100"),
         QStringLiteral("Erro: Número do título eleitoral inválido.\n")},
        {"nome", QStringLiteral("JOSE DA SILVA III"), {}},
        {"nome", QStringLiteral("JOSE III SILVA"),
         QStringLiteral("Erro: Nome com 3 caracteres iguais consecutivos.\n")},
        {"data", QStringLiteral("17/05/1960"), {}},
        {"data", QStringLiteral("01/01/2003"), QStringLiteral("Erro: Data inválida.\n")},
        // Amounts are read by the tool itself before their check.
        {"valor", QStringLiteral("-1234,56"), {}},
        {"valor", QStringLiteral("1234,567"),
         QStringLiteral("Erro: Parte fracionária com mais de dois dígitos.\n")},
        {"valor", QStringLiteral("1234.56"),
         QStringLiteral("zorb: valor não numérico: 1234.56 (escreva-o como 1234,56)\n")},
        {"recibo", QStringLiteral("12.34.56.78.90-91"), {}},
        {"recibo", QStringLiteral("123456789000"), QStringLiteral("Erro: Número de Recibo Inválido.\n")},
        {"cep", QStringLiteral("01310-100"), {}},
        {"cep", QStringLiteral("0131010"),
         QStringLiteral("Erro: CEP inválido. Informe-o com oito dígitos numéricos.\n")},
        {"ddd", QStringLiteral("61"), {}},
        {"ddd", QStringLiteral("6x"), QStringLiteral("Erro: DDD inválido.\n")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor.toStdString());
        const Resultado r = zorb({QStringLiteral("validar"), QString::fromUtf8(c.tipo), c.valor});
        EXPECT_EQ(r.codigo, c.erros.isEmpty() ? 0 : 1);
        EXPECT_EQ(r.saida, c.erros.isEmpty() ? QStringLiteral("ok\n") : QString());
        EXPECT_EQ(r.erros, c.erros);
    }
}

TEST_F(ConsultasZorb, OutputThatCannotBeWrittenIsAnUnexpectedFailure) {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const Resultado r = executarEm(pasta(), {QStringLiteral("tabela"), QStringLiteral("Paises")},
                                   QStringLiteral("/dev/full"));
    EXPECT_EQ(r.codigo, 70);
    EXPECT_EQ(r.erros, QStringLiteral("zorb: erro de escrita na saída padrão\n"));
}
