// The declaration commands of `zorb` run as a program: create, list, check and delete; wrong usage,
// refusals, a missing data folder and a damaged declaration, with the folder compared before and after.
#include "AmbienteFerramenta.h"

using namespace ferramenta;

namespace {

class DeclaracoesZorb : public AmbienteFerramenta {};

const QString kJaExiste = QStringLiteral("Atenção: Já existe Declaração para este CPF. Utilize a opção Abrir "
                                         "no Menu Declaração ou corrija o CPF.\n");

} // namespace

TEST_F(DeclaracoesZorb, CreatesListsChecksAndDeletes) {
    Resultado r = zorb({QStringLiteral("nova"), QStringLiteral("111.444.777-35"),
                        QStringLiteral("JOSE DA SILVA"), QStringLiteral("--completa")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida, CpfA + u'\n');
    EXPECT_EQ(r.erros, QString());
    // The model option may come anywhere among the arguments.
    r = zorb({QStringLiteral("nova"), QStringLiteral("--simplificada"), CpfB, QStringLiteral("MARIA SOUZA")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida, CpfB + u'\n');
    EXPECT_TRUE(QFileInfo(dec(CpfA)).isFile());

    r = zorb({QStringLiteral("listar")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida, CpfA + QStringLiteral("\tJOSE DA SILVA\tcompleta\tnao-gravada\t-\n") + CpfB +
                           QStringLiteral("\tMARIA SOUZA\tsimplificada\tnao-gravada\t-\n"));
    EXPECT_EQ(r.erros, QString());

    // A new declaration: the taxpayer ficha's issues, then the three unanswered questions.
    r = zorb({QStringLiteral("pendencias"), QStringLiteral("111.444.777-35")});
    EXPECT_EQ(r.codigo, 2) << r.erros.toStdString();
    EXPECT_EQ(r.erros, QString());
    const QStringList linhas = r.linhas();
    ASSERT_EQ(linhas.size(), 11) << r.saida.toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("AVISO\tIdentificação do Contribuinte\tTítulo Eleitoral\t0\t"
                                        "Número do título eleitoral em branco. Informe-o, se houver."));
    EXPECT_EQ(linhas[1], QStringLiteral("ERRO\tIdentificação do Contribuinte\tData de Nascimento\t0\t"
                                        "Data de nascimento em branco."));
    EXPECT_TRUE(linhas[10].startsWith(QStringLiteral(
        "ERRO\tOutras Informações Obrigatórias\tPergunta \"Esta declaração é retificadora\"\t0\t")))
        << linhas[10].toStdString();
    for (const QString& linha : linhas) {
        EXPECT_EQ(linha.split(u'\t').size(), 5) << linha.toStdString();
    }

    r = zorb({QStringLiteral("excluir"), CpfA});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.saida + r.erros, QString());
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Dados/") + CpfA)));
    r = zorb({QStringLiteral("listar")});
    EXPECT_EQ(r.saida, CpfB + QStringLiteral("\tMARIA SOUZA\tsimplificada\tnao-gravada\t-\n"));
}

TEST_F(DeclaracoesZorb, ControlCharactersNeverBreakARecord) {
    // A TAB separates the parts of a name as a blank does, so the name check accepts it.
    criar(CpfA, QStringLiteral("JOSE\tDA SILVA"), true);
    const Resultado r = zorb({QStringLiteral("listar")});
    EXPECT_EQ(r.saida, CpfA + QStringLiteral("\tJOSE DA SILVA\tcompleta\tnao-gravada\t-\n"));
}

TEST_F(DeclaracoesZorb, StartFolderIsTheCurrentFolderOrTheOneGiven) {
    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    QTemporaryDir outra;
    ASSERT_TRUE(outra.isValid());
    const QString esperado = CpfA + QStringLiteral("\tJOSE DA SILVA\tcompleta\tnao-gravada\t-\n");
    EXPECT_EQ(executarEm(outra.path(), {QStringLiteral("--pasta"), pasta(), QStringLiteral("listar")}).saida,
              esperado);
    EXPECT_EQ(
        executarEm(outra.path(), {QStringLiteral("--pasta=") + pasta(), QStringLiteral("listar")}).saida,
        esperado);
    EXPECT_EQ(executarEm(outra.path(), {QStringLiteral("listar")}).saida, QString())
        << "another folder, no declaration";
    EXPECT_TRUE(QDir(outra.path()).isEmpty()) << "and nothing created there";

    // The data folder named by the settings file.
    QDir().rename(caminho(QStringLiteral("Dados")), caminho(QStringLiteral("Outros")));
    QFile ini(caminho(QStringLiteral("ZORB2003.INI")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[DirDados]\r\nDir=Outros\r\n");
    ini.close();
    EXPECT_EQ(zorb({QStringLiteral("listar")}).saida, esperado);
}

TEST_F(DeclaracoesZorb, WrongUsageExitsWith64AndWritesNothing) {
    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    const QString dica = QStringLiteral("Use \"zorb --help\" para ver os comandos.\n");
    const QString usoNova =
        QStringLiteral("Uso: zorb [--pasta DIR] nova CPF NOME (--completa|--simplificada)\n");
    struct Caso {
        QStringList argumentos;
        QString erros; // exact, or only its first line when it ends without "\n"
    } casos[] = {
        {{QStringLiteral("voar")}, QStringLiteral("zorb: comando desconhecido: voar\n") + dica},
        {{QStringLiteral("--xyz"), QStringLiteral("listar")},
         QStringLiteral("zorb: opção desconhecida: --xyz\n") + dica},
        {{QStringLiteral("--pasta")}, QStringLiteral("zorb: a opção --pasta precisa de uma pasta\n") + dica},
        {{QStringLiteral("listar"), QStringLiteral("tudo")},
         QStringLiteral("zorb: argumentos demais para listar: tudo\nUso: zorb [--pasta DIR] listar\n")},
        {{QStringLiteral("nova"), CpfB}, QStringLiteral("zorb: faltam argumentos para nova\n") + usoNova},
        {{QStringLiteral("nova"), CpfB, QStringLiteral("MARIA SOUZA")},
         QStringLiteral("zorb: falta o modelo: --completa ou --simplificada\n") + usoNova},
        {{QStringLiteral("nova"), CpfB, QStringLiteral("MARIA SOUZA"), QStringLiteral("--completa"),
          QStringLiteral("--simplificada")},
         QStringLiteral("zorb: escolha um só modelo: --completa ou --simplificada\n") + usoNova},
        {{QStringLiteral("nova"), CpfB, QStringLiteral("MARIA SOUZA"), QStringLiteral("--completo")},
         QStringLiteral("zorb: opção desconhecida para nova: --completo\n") + usoNova},
        {{QStringLiteral("excluir")}, QStringLiteral("zorb: faltam argumentos para excluir")},
        {{QStringLiteral("pendencias"), CpfA, CpfB},
         QStringLiteral("zorb: argumentos demais para pendencias: ") + CpfB},
        {{QStringLiteral("tabela"), QStringLiteral("Planetas")},
         QStringLiteral("zorb: tabela desconhecida: Planetas\nUso: zorb [--pasta DIR] tabela NOME\n")},
        {{QStringLiteral("validar"), QStringLiteral("placa"), QStringLiteral("ABC1234")},
         QStringLiteral("zorb: tipo desconhecido: placa\nUso: zorb [--pasta DIR] validar TIPO VALOR\n")},
        {{QStringLiteral("validar"), QStringLiteral("cpf")},
         QStringLiteral("zorb: faltam argumentos para validar")},
        {{}, QStringLiteral("Uso: zorb [--pasta DIR] COMANDO [ARGUMENTOS]")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Resultado r = zorb(c.argumentos);
        EXPECT_EQ(r.codigo, 64);
        EXPECT_EQ(r.saida, QString());
        if (c.erros.endsWith(u'\n')) {
            EXPECT_EQ(r.erros, c.erros);
        } else {
            EXPECT_EQ(r.erros.section(u'\n', 0, 0), c.erros);
        }
    }
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
}

TEST_F(DeclaracoesZorb, HelpIsPrintedInPortugueseAndSucceeds) {
    Resultado r = zorb({QStringLiteral("--help")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.startsWith(QStringLiteral("Uso: zorb [--pasta DIR] COMANDO [ARGUMENTOS]\n")));
    for (const char* uso : {"listar", "nova CPF NOME (--completa|--simplificada)", "excluir CPF [--forcar]",
                            "pendencias CPF", "tabela NOME", "validar TIPO VALOR"}) {
        EXPECT_TRUE(r.saida.contains(QStringLiteral("\n  ") + QString::fromUtf8(uso))) << uso;
    }
    EXPECT_EQ(zorb({QStringLiteral("-h")}).saida, r.saida);

    r = zorb({QStringLiteral("nova"), QStringLiteral("--help")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_TRUE(r.saida.startsWith(
        QStringLiteral("Uso: zorb [--pasta DIR] nova CPF NOME (--completa|--simplificada)\n")));
    r = zorb({QStringLiteral("tabela"), QStringLiteral("-h")});
    EXPECT_TRUE(r.saida.contains(QStringLiteral("OcupPrincipal2"))) << "the help names the tables";
    EXPECT_EQ(r.erros, QString());
}

TEST_F(DeclaracoesZorb, RefusalsExitWith1WithTheProgramsMessageAndWriteNothing) {
    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    const QString completa = QStringLiteral("--completa");
    struct Caso {
        QStringList argumentos;
        QString erros;
    } casos[] = {
        {{QStringLiteral("nova"), QStringLiteral("111.444.777-36"), QStringLiteral("MARIA SOUZA"), completa},
         QStringLiteral("Erro: Número de inscrição no CPF inválido.\n")},
        {{QStringLiteral("nova"), QString(), QStringLiteral("MARIA SOUZA"), completa},
         QStringLiteral("Erro: Número de inscrição no CPF em branco.\n")},
        {{QStringLiteral("nova"), CpfA, QStringLiteral("OUTRO NOME"), completa}, kJaExiste},
        {{QStringLiteral("nova"), CpfB, QStringLiteral("MARIA"), completa},
         QStringLiteral("Erro: Nome tem menos de 2 partes.\n")},
        {{QStringLiteral("nova"), CpfB, QStringLiteral("Espólio de Jose Silva"), completa},
         QStringLiteral(
             "Aviso: Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra "
             "ESPÓLIO.\n")},
        {{QStringLiteral("pendencias"), CpfB},
         QStringLiteral("zorb: não existe declaração para este CPF: ") + CpfB + u'\n'},
        {{QStringLiteral("excluir"), QStringLiteral("529.982.247-25")},
         QStringLiteral("zorb: não existe declaração para este CPF: 529.982.247-25\n")},
        {{QStringLiteral("--pasta"), caminho(QStringLiteral("nao-existe")), QStringLiteral("listar")},
         QStringLiteral("zorb: a pasta de início não existe: ") + caminho(QStringLiteral("nao-existe")) +
             u'\n'},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Resultado r = zorb(c.argumentos);
        EXPECT_EQ(r.codigo, 1);
        EXPECT_EQ(r.saida, QString());
        EXPECT_EQ(r.erros, c.erros);
    }
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("nao-existe"))));
}

TEST_F(DeclaracoesZorb, ReadOnlyCommandsWriteNothing) {
    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    criar(CpfB, QStringLiteral("MARIA SOUZA"), false);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    const QList<QStringList> comandos = {
        {QStringLiteral("listar")},
        {QStringLiteral("pendencias"), CpfA},
        {QStringLiteral("pendencias"), CpfB},
        {QStringLiteral("tabela"), QStringLiteral("UFs")},
        {QStringLiteral("tabela"), QStringLiteral("OcupPrincipal")},
        {QStringLiteral("validar"), QStringLiteral("cpf"), CpfA},
        {QStringLiteral("--help")},
    };
    for (const QStringList& argumentos : comandos) {
        SCOPED_TRACE(argumentos.join(u' ').toStdString());
        const Resultado r = zorb(argumentos);
        EXPECT_TRUE(r.codigo == 0 || (argumentos.first() == u"pendencias" && r.codigo == 2)) << r.codigo;
        EXPECT_EQ(r.erros, QString());
    }
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
}

TEST_F(DeclaracoesZorb, MissingDataFolderIsNeitherCreatedNorReadAndNovaCreatesIt) {
    ASSERT_TRUE(QDir(caminho(QStringLiteral("Dados"))).removeRecursively());
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    const QString semPasta =
        QStringLiteral("zorb: a pasta de dados não existe: ") + caminho(QStringLiteral("Dados/")) + u'\n';
    struct Caso {
        QStringList argumentos;
        int codigo;
        QString erros;
    } casos[] = {
        {{QStringLiteral("listar")}, 0, QString()},
        {{QStringLiteral("pendencias"), CpfA}, 1, semPasta},
        {{QStringLiteral("excluir"), CpfA}, 1, semPasta},
        {{QStringLiteral("excluir"), CpfA, QStringLiteral("--forcar")}, 1, semPasta},
        {{QStringLiteral("validar"), QStringLiteral("cpf"), CpfA}, 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Resultado r = zorb(c.argumentos);
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_EQ(r.erros, c.erros);
        EXPECT_EQ(r.codigo == 0 && c.argumentos.first() == u"validar" ? QStringLiteral("ok\n") : QString(),
                  r.saida);
    }
    const Resultado tabela = zorb({QStringLiteral("tabela"), QStringLiteral("UFs")});
    EXPECT_EQ(tabela.codigo, 0);
    EXPECT_TRUE(tabela.linhas().contains(QStringLiteral("SP\tSão Paulo")));
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes) << "the data folder is not created by reading";

    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    EXPECT_TRUE(QFileInfo(dec(CpfA)).isFile());
    EXPECT_EQ(zorb({QStringLiteral("listar")}).linhas().size(), 1);
}

TEST_F(DeclaracoesZorb, DamagedDeclarationIsLeftUntouchedAndDeletedOnlyWhenForced) {
    criar(CpfA, QStringLiteral("JOSE DA SILVA"), true);
    criar(CpfB, QStringLiteral("MARIA SOUZA"), false);
    {
        QFile arquivo(dec(CpfA));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
        const QByteArray bytes = arquivo.readAll();
        ASSERT_TRUE(arquivo.resize(bytes.size() / 2));
    }
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);
    const QString corrompida =
        QStringLiteral("Erro: Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : ");

    Resultado r = zorb({QStringLiteral("listar")});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.linhas().size(), 2) << "still in the index";

    r = zorb({QStringLiteral("pendencias"), CpfA});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida, QString());
    EXPECT_TRUE(r.erros.startsWith(corrompida)) << r.erros.toStdString();
    EXPECT_EQ(r.erros.count(u'\n'), 1);

    r = zorb(
        {QStringLiteral("nova"), CpfA, QStringLiteral("JOSE DA SILVA"), QStringLiteral("--simplificada")});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.erros, kJaExiste);

    r = zorb({QStringLiteral("excluir"), CpfA});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida, QString());
    const QStringList erros = r.erros.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(erros.size(), 2) << r.erros.toStdString();
    EXPECT_TRUE(erros[0].startsWith(corrompida));
    EXPECT_EQ(erros[1], QStringLiteral("zorb: a declaração deste CPF não pode ser aberta e não foi excluída; "
                                       "para excluí-la assim mesmo, use --forcar: ") +
                            CpfA);

    EXPECT_EQ(zorb({QStringLiteral("pendencias"), CpfB}).codigo, 2)
        << "the other declaration is checked as usual";
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes)
        << "the damaged declaration and everything else stay as they were";

    r = zorb({QStringLiteral("excluir"), CpfA, QStringLiteral("--forcar")});
    EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("Dados/") + CpfA)));
    EXPECT_EQ(zorb({QStringLiteral("listar")}).saida,
              CpfB + QStringLiteral("\tMARIA SOUZA\tsimplificada\tnao-gravada\t-\n"));
}
