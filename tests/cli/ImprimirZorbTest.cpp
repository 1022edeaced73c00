// `zorb imprimir` end to end: the DARF of a declaration with tax to pay written as PDF and read back
// (pdftotext, and pdftoppm with zbarimg for the barcode), the refusals that write nothing, the usage
// errors, and a run on a machine without display settings.
#include "AmbienteFerramenta.h"

#include "apoio/LeituraImpressos.h"

#include "util/CatalogoMensagens.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace ferramenta;
using namespace Qt::Literals::StringLiterals;

namespace {

using apoio::programa;
using apoio::textoPdf;

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ImprimirZorb : public AmbienteFerramenta {
protected:
    void SetUp() override {
        AmbienteFerramenta::SetUp();
        ASSERT_TRUE(m_saida.isValid());
    }

    // A complete declaration of CpfA with the given tax withheld, nothing else pending.
    void declaracaoComImposto(const QString& retido) {
        criar(CpfA, u"JOSE DA SILVA"_s, true);
        preencher(CpfA, tituloValido());
        substituirSecoes(CpfA, rendimentos(retido));
    }

    // A line of "zorb resumo" (valorQuota, numeroQuotas...).
    QString resumo(const QString& nome) const {
        for (const QString& linha : zorb({u"resumo"_s, CpfA}).linhas()) {
            if (linha.section(u'\t', 0, 0) == nome) {
                return linha.section(u'\t', 1, 1);
            }
        }
        return {};
    }

    QString pdf(const QString& nome = u"darf.pdf"_s) const { return m_saida.filePath(nome); }

    QTemporaryDir m_saida;
};

#define EXIGIR(PROGRAMA)                                                                           \
    if (programa(u"" PROGRAMA ""_s).isEmpty()) {                                                   \
        GTEST_SKIP() << PROGRAMA " is not installed (package poppler-utils or zbar-tools)";        \
    }

TEST_F(ImprimirZorb, PlainDarfOfTheSingleQuotaReadsOnly) {
    EXIGIR("pdftotext");
    declaracaoComImposto(u"2500"_s);
    const QString valor = resumo(u"valorQuota"_s);
    ASSERT_EQ(resumo(u"numeroQuotas"_s), u"1"_s);
    ASSERT_NE(valor, u"0,00"_s);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    const Resultado r = zorb({u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--darf"_s, u"1"_s});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(r.saida, pdf() + u'\n');
    EXPECT_EQ(r.erros, QString());
    const QString texto = textoPdf(pdf());
    // Both copies of the page carry the values.
    for (const QString& procurado : {u"Quota única do ZORB2003"_s, u"30/04/2003"_s, valor, u"111.444.777-35"_s,
                                     u"JOSE DA SILVA"_s}) {
        EXPECT_EQ(texto.count(procurado), 2) << procurado.toStdString() << "\n" << texto.toStdString();
    }
    // The declaration is only read: nothing in the working folder changes.
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
    // No temporary file is left beside the PDF.
    EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"darf.pdf"_s});
}

TEST_F(ImprimirZorb, EveryQuotaOnItsOwnPage) {
    EXIGIR("pdftotext");
    declaracaoComImposto(u"2500"_s);
    ASSERT_EQ(zorb({u"quotas"_s, CpfA, u"3"_s}).codigo, 0);
    const QString valor = resumo(u"valorQuota"_s);

    const Resultado r = zorb({u"imprimir"_s, CpfA, u"--pdf="_s + pdf(), u"--darf=todas"_s});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    const QStringList vencimentos{u"30/04/2003"_s, u"30/05/2003"_s, u"30/06/2003"_s};
    for (int quota = 1; quota <= 3; ++quota) {
        const QString pagina = textoPdf(pdf(), quota, quota);
        EXPECT_EQ(pagina.count(QString::number(quota) + u"ª quota do ZORB2003"_s), 2) << pagina.toStdString();
        EXPECT_EQ(pagina.count(vencimentos[quota - 1]), 2) << pagina.toStdString();
        EXPECT_EQ(pagina.count(valor), 2) << pagina.toStdString();
    }
    // pdftotext ends every page with a form feed: three pages, no more.
    EXPECT_EQ(textoPdf(pdf()).count(u'\f'), 3);

    // One quota of the three: its own page only.
    ASSERT_EQ(zorb({u"imprimir"_s, CpfA, u"--pdf"_s, pdf(u"q2.pdf"_s), u"--darf"_s, u"2"_s}).codigo, 0);
    const QString segunda = textoPdf(pdf(u"q2.pdf"_s));
    EXPECT_EQ(segunda.count(u"2ª quota do ZORB2003"_s), 2) << segunda.toStdString();
    EXPECT_EQ(segunda.count(u"30/05/2003"_s), 2) << segunda.toStdString();
}

// Refused as the print dialog refuses: exit 1 with the message, and no file written (an earlier file
// with that name stays as it was).
TEST_F(ImprimirZorb, RefusalsWriteNothing) {
    struct Caso {
        const char* descricao;
        QString retido; // empty: a new declaration, nothing to pay
        QString quota;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"nothing to pay", QString(), u"1"_s, u"Não existe Darf a ser impresso"_s},
        {"nothing to pay, barcode form", QString(), QString(), u"Não existe Darf a ser impresso"_s},
        {"quota 2 of a single quota", u"2500"_s, u"2"_s, u"2ª quota"_s},
        {"quota 0", u"2500"_s, u"0"_s, u"0ª quota"_s},
        {"every quota below the minimum", u"3165"_s, u"todas"_s, CatalogoMensagens::DARFMinimo.toString()},
        {"below the minimum, barcode form", u"3165"_s, QString(), CatalogoMensagens::DARFMinimo.toString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        zorb({u"excluir"_s, CpfA, u"--forcar"_s});
        if (caso.retido.isEmpty()) {
            criar(CpfA, u"JOSE DA SILVA"_s, true);
        } else {
            declaracaoComImposto(caso.retido);
        }
        const QString arquivo = pdf(u"anterior.pdf"_s);
        QFile anterior(arquivo);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly | QIODevice::Truncate));
        anterior.write("anterior");
        anterior.close();

        QStringList argumentos{u"imprimir"_s, CpfA, u"--pdf"_s, arquivo};
        argumentos << (caso.quota.isEmpty() ? QStringList{u"--darf-barras"_s} : QStringList{u"--darf"_s, caso.quota});
        const Resultado r = zorb(argumentos);
        EXPECT_EQ(r.codigo, 1) << r.erros.toStdString();
        EXPECT_EQ(r.saida, QString());
        EXPECT_TRUE(r.erros.contains(caso.mensagem)) << r.erros.toStdString();
        EXPECT_EQ(conteudo(arquivo), QByteArray("anterior"));
        EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"anterior.pdf"_s});
    }
}

TEST_F(ImprimirZorb, UsageErrors) {
    criar(CpfA, u"JOSE DA SILVA"_s, true);
    const QList<QStringList> linhas{
        {u"imprimir"_s, CpfA, u"--darf"_s, u"1"_s},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--darf"_s, u"1"_s, u"--darf-barras"_s},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--demonstrativos"_s, u"--pendencias"_s},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--lista"_s},
        {u"imprimir"_s, u"--pdf"_s, pdf()},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--partes"_s, u"bens,imoveis"_s},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--partes"_s, u","_s},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--darf"_s, u"primeira"_s},
        {u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--darf"_s},
        {u"imprimir"_s, u"--pdf"_s, pdf(), u"--darf"_s, u"1"_s},
    };
    for (const QStringList& argumentos : linhas) {
        const Resultado r = zorb(argumentos);
        EXPECT_EQ(r.codigo, 64) << argumentos.join(u' ').toStdString() << "\n" << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(u"Uso: zorb"_s)) << r.erros.toStdString();
        EXPECT_FALSE(QFile::exists(pdf()));
    }
}

// The 44 digits of the collection code, read from the bars, hold the declaration's own values.
TEST_F(ImprimirZorb, BarcodeDarfDecodesBack) {
    EXIGIR("pdftotext");
    EXIGIR("pdftoppm");
    EXIGIR("zbarimg");
    declaracaoComImposto(u"2500"_s);
    const QString valor = resumo(u"valorQuota"_s);
    const Resultado r = zorb({u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--darf-barras"_s});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_EQ(r.saida, pdf() + u'\n');
    const QString texto = textoPdf(pdf());
    for (const QString& procurado : {u"JOSE DA SILVA"_s, u"111.444.777-35"_s, u"30/04/2003"_s, valor}) {
        EXPECT_TRUE(texto.contains(procurado)) << procurado.toStdString() << "\n" << texto.toStdString();
    }

    const QString png = apoio::paginaPng(pdf(), m_saida.filePath(u"barras"_s), 300);
    ASSERT_FALSE(png.isEmpty());
    const QString digitos = apoio::lerCodigoBarras(png);
    ASSERT_EQ(digitos.size(), 44) << digitos.toStdString();
    QString centavos = valor;
    centavos.remove(u',');
    EXPECT_EQ(digitos.left(3), u"856"_s);
    EXPECT_EQ(digitos.mid(4, 11), centavos.rightJustified(11, u'0'));
    EXPECT_EQ(digitos.mid(19, 4), u"0211"_s);
    EXPECT_EQ(digitos.mid(23, 8), u"20030430"_s);
    EXPECT_EQ(digitos.mid(31, 11), CpfA);
    // The typed line printed on the form is the same code, each block of 11 followed by its check digit.
    for (int bloco = 0; bloco < 4; ++bloco) {
        EXPECT_TRUE(texto.contains(digitos.mid(bloco * 11, 11) + u'-')) << bloco << "\n" << texto.toStdString();
    }
}

// Started as on a server (no display settings at all) and as from a session whose display is out of
// reach (a platform asked for that cannot start): the tool paints off-screen and works the same.
TEST_F(ImprimirZorb, RunsWhateverTheDisplaySettings) {
    declaracaoComImposto(u"2500"_s);
    struct Caso {
        const char* nome;
        QList<QPair<QString, QString>> definidas;
    };
    const Caso casos[] = {
        {"no display settings", {}},
        {"display out of reach", {{u"DISPLAY"_s, u":999"_s}, {u"QT_QPA_PLATFORM"_s, u"xcb"_s}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const QString& variavel : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}) {
            ambiente.remove(variavel);
        }
        for (const auto& [variavel, valor] : caso.definidas) {
            ambiente.insert(variavel, valor);
        }
        const auto executar = [&](const QStringList& argumentos) {
            QProcess processo;
            processo.setProcessEnvironment(ambiente);
            processo.setWorkingDirectory(pasta());
            processo.start(QStringLiteral(ZORB_BINARIO), argumentos);
            processo.closeWriteChannel();
            Resultado r;
            EXPECT_TRUE(processo.waitForFinished(60000));
            EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
            r.codigo = processo.exitCode();
            r.saida = QString::fromUtf8(processo.readAllStandardOutput());
            r.erros = QString::fromUtf8(processo.readAllStandardError());
            return r;
        };
        QFile::remove(pdf());
        Resultado r = executar({u"imprimir"_s, CpfA, u"--pdf"_s, pdf(), u"--darf"_s, u"1"_s});
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        EXPECT_EQ(r.erros, QString());
        EXPECT_TRUE(conteudo(pdf()).startsWith("%PDF-"));
        // The other commands too, with nothing from the platform on standard error.
        r = executar({u"listar"_s});
        EXPECT_EQ(r.codigo, 0);
        EXPECT_TRUE(r.saida.startsWith(CpfA)) << r.saida.toStdString();
        EXPECT_EQ(r.erros, QString());
    }
}

} // namespace

// The declaration itself: by default the whole of it, in its model's sections, reading only.
TEST_F(ImprimirZorb, WholeDeclarationAndPartsOfIt) {
    EXIGIR("pdftotext");
    declaracaoComImposto(u"2500"_s);
    criar(CpfB, u"MARIA SOUZA"_s, false);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    const Resultado toda = zorb({u"imprimir"_s, CpfA, u"--pdf"_s, pdf(u"toda.pdf"_s)});
    ASSERT_EQ(toda.codigo, 0) << toda.erros.toStdString();
    EXPECT_EQ(toda.saida, pdf(u"toda.pdf"_s) + u'\n');
    const QString texto = textoPdf(pdf(u"toda.pdf"_s));
    for (const QString& procurado :
         {u"IMPOSTO DE RENDA - PESSOA FÍSICA"_s, u"DECLARAÇÃO DE AJUSTE ANUAL"_s, u"EXERCÍCIO 2003"_s,
          u"JOSE DA SILVA"_s, u"111.444.777-35"_s, u"IDENTIFICAÇÃO DO CONTRIBUINTE"_s,
          u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s, u"RESUMO"_s, u"Página 1 de"_s}) {
        EXPECT_TRUE(texto.contains(procurado)) << procurado.toStdString();
    }
    // No statement: the declaration has no rural or variable-income data.
    EXPECT_FALSE(texto.contains(u"ATIVIDADE RURAL"_s));
    EXPECT_FALSE(texto.contains(u"RENDA VARIÁVEL"_s));
    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);

    // Parts: only the summary of the complete model.
    const Resultado resumo = zorb({u"imprimir"_s, CpfA, u"--pdf"_s, pdf(u"resumo.pdf"_s), u"--partes=resumo"_s});
    ASSERT_EQ(resumo.codigo, 0) << resumo.erros.toStdString();
    const QString soResumo = textoPdf(pdf(u"resumo.pdf"_s));
    EXPECT_TRUE(soResumo.contains(u"RESUMO"_s));
    EXPECT_FALSE(soResumo.contains(u"IDENTIFICAÇÃO DO CONTRIBUINTE"_s));

    // The simplified declaration has its own header and no payments part.
    const Resultado simplificada = zorb({u"imprimir"_s, CpfB, u"--pdf"_s, pdf(u"s.pdf"_s)});
    ASSERT_EQ(simplificada.codigo, 0) << simplificada.erros.toStdString();
    EXPECT_TRUE(textoPdf(pdf(u"s.pdf"_s)).contains(u"DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"_s));
    const Resultado pagamentos =
        zorb({u"imprimir"_s, CpfB, u"--pdf"_s, pdf(u"p.pdf"_s), u"--partes"_s, u"pagamentos"_s});
    EXPECT_EQ(pagamentos.codigo, 1);
    EXPECT_TRUE(pagamentos.erros.contains(u"pagamentos"_s)) << pagamentos.erros.toStdString();
    EXPECT_FALSE(QFile::exists(pdf(u"p.pdf"_s)));

    // Statements asked of a declaration that has none: refused, nothing written.
    for (const QStringList& pedido : {QStringList{u"--demonstrativos"_s}, QStringList{u"--partes=renda-variavel"_s}}) {
        const Resultado r = zorb(QStringList{u"imprimir"_s, CpfA, u"--pdf"_s, pdf(u"d.pdf"_s)} + pedido);
        EXPECT_EQ(r.codigo, 1) << pedido.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(pdf(u"d.pdf"_s)));
    }
}

// The two lists: the declarations of the index and the pending issues of one declaration.
TEST_F(ImprimirZorb, TheLists) {
    EXIGIR("pdftotext");
    criar(CpfA, u"JOSE DA SILVA"_s, true);
    criar(CpfB, u"MARIA SOUZA"_s, false);

    const Resultado lista = zorb({u"imprimir"_s, u"--lista"_s, u"--pdf"_s, pdf(u"lista.pdf"_s)});
    ASSERT_EQ(lista.codigo, 0) << lista.erros.toStdString();
    const QString declaracoes = textoPdf(pdf(u"lista.pdf"_s));
    for (const QString& procurado : {u"RELAÇÃO DAS DECLARAÇÕES DO ZORB2003"_s, u"JOSE DA SILVA"_s, u"MARIA SOUZA"_s,
                                     u"Completa"_s, u"Simplificada"_s, u"111.444.777-35"_s}) {
        EXPECT_TRUE(declaracoes.contains(procurado)) << procurado.toStdString() << "\n" << declaracoes.toStdString();
    }

    // A new declaration has pending issues; the printout lists what `zorb pendencias` lists.
    const Resultado pendencias = zorb({u"imprimir"_s, CpfA, u"--pendencias"_s, u"--pdf"_s, pdf(u"pend.pdf"_s)});
    ASSERT_EQ(pendencias.codigo, 0) << pendencias.erros.toStdString();
    const QString relacao = textoPdf(pdf(u"pend.pdf"_s));
    EXPECT_TRUE(relacao.contains(u"RELAÇÃO DAS PENDÊNCIAS DO ZORB2003"_s)) << relacao.toStdString();
    EXPECT_TRUE(relacao.contains(u"111.444.777-35"_s));
    int erros = 0;
    int avisos = 0;
    for (const QString& linha : zorb({u"pendencias"_s, CpfA}).linhas()) {
        erros += linha.startsWith(u"ERRO\t"_s) ? 1 : 0;
        avisos += linha.startsWith(u"AVISO\t"_s) ? 1 : 0;
    }
    ASSERT_GT(erros, 0);
    // pdftotext gives the kind column's double blank back as one.
    EXPECT_EQ(relacao.count(QRegularExpression(u"ERRO +- "_s)), erros) << relacao.toStdString();
    EXPECT_TRUE(relacao.contains(u"Total de Erros: "_s));
    EXPECT_TRUE(relacao.contains(u"Total de Avisos: "_s));
    EXPECT_EQ(relacao.count(QRegularExpression(u"AVISO +- "_s)), avisos);
}
