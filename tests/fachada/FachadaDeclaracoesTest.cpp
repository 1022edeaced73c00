// The declaration families through the facade, end to end on a temporary data folder.
#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/Divida.h"
#include "model/Ordenacao.h"
#include "util/Excecoes.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const QString kCpfCompleta = QStringLiteral("11111111111");
const QString kCpfSimplificada = QStringLiteral("22222222222");

IdDeclaracao novaIdentidade(const QString& cpf, const QString& nome, bool completa) {
    return apoio::identidade(cpf, nome, completa);
}

// Creates a declaration as the new-declaration steps do, fills the taxpayer, two assets and a debt.
void criarEPreencher(FachadaZORB& f, const IdDeclaracao& id) {
    // Fails if the CPF already has a declaration, since the two steps below are meant to create
    // one.
    ASSERT_FALSE(f.existeDeclaracao(id));
    f.recuperarDeclaracao(id);
    f.salvarDeclaracao(id);

    auto contribuinte = f.contribuintes().recuperar(id);
    GeradorDeclaracoes::preencherContribuinte(*contribuinte);
    // The spouse is set through the taxpayer, and conferir reads it back through the spouse
    // registry, so the two must reach the same record.
    contribuinte->conjuge()->setCPF(QStringLiteral("33333333333"));
    f.contribuintes().salvar(id);

    auto casa = std::make_shared<Bem>();
    casa->setCodigo(QStringLiteral("11"));
    casa->setDiscriminacao(QStringLiteral("Apartamento na Rua das Flores, 10"));
    casa->setValorAnoAnterior(150000.0);
    casa->setValorAnoAtual(150000.0);
    auto conta = std::make_shared<Bem>();
    conta->setCodigo(QStringLiteral("61"));
    conta->setDiscriminacao(QStringLiteral("Conta corrente no Banco do Brasil"));
    conta->setValorAnoAnterior(1234.56);
    conta->setValorAnoAtual(7890.12);
    f.bens().incluir(id, casa);
    f.bens().incluir(id, conta);
    f.bens().salvar(id);

    auto emprestimo = std::make_shared<Divida>();
    emprestimo->setCodigo(QStringLiteral("11"));
    emprestimo->setDiscriminacao(QStringLiteral("Empréstimo do Banco X, CNPJ 00.000.000/0001-91"));
    emprestimo->setValorAnoAnterior(0);
    emprestimo->setValorAnoAtual(5000.5);
    f.dividas().incluir(id, emprestimo);
    f.dividas().salvar(id);
    // Closed once everything is saved.
    f.fecharDeclaracao();
}

// Reads everything back and checks it field by field.
void conferir(FachadaZORB& f, const QString& cpf, bool completa) {
    // Found by the unmasked CPF even though the complete declaration was created with
    // "111.111.111-11", so the identifier is stored as digits only.
    const auto id = f.procurarIdDeclaracao(cpf);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->completa(), completa);
    EXPECT_EQ(id->nome(), completa ? QStringLiteral("JOSE DA SILVA") : QStringLiteral("MARIA SOUZA"));
    const auto declaracao = f.recuperarDeclaracao(*id);
    ASSERT_TRUE(declaracao);

    const auto contribuinte = f.contribuintes().recuperar(*id);
    // These taxpayer values must match what GeradorDeclaracoes::preencherContribuinte fills.
    EXPECT_EQ(contribuinte->tituloEleitoral(), QStringLiteral("0123456789012"));
    EXPECT_EQ(contribuinte->dataNascimento(), QDate(1960, 5, 17));
    EXPECT_EQ(contribuinte->endereco().cidade(), QStringLiteral("São Paulo"));
    EXPECT_EQ(contribuinte->endereco().cep(), QStringLiteral("01310100"));
    EXPECT_EQ(f.conjuges().recuperar(*id)->cpf(), QStringLiteral("33333333333"));

    const auto bens = f.bens().recuperar(*id, Ordenacao::Arquivo);
    // File order keeps the order of insertion: the flat at item 0, the account at item 1.
    ASSERT_EQ(bens->quantidade(), 2);
    EXPECT_EQ(bens->item(0)->discriminacao(), QStringLiteral("Apartamento na Rua das Flores, 10"));
    EXPECT_EQ(bens->item(1)->codigo(), QStringLiteral("61"));
    EXPECT_DOUBLE_EQ(bens->item(1)->valorAnoAnterior(), 1234.56);
    // 150000 + 7890.12, the current values of the two assets.
    EXPECT_DOUBLE_EQ(f.bens().totalAnoAtual(*id), 157890.12);
    const auto dividas = f.dividas().recuperar(*id, Ordenacao::Arquivo);
    ASSERT_EQ(dividas->quantidade(), 1);
    EXPECT_EQ(dividas->item(0)->discriminacao(),
              QStringLiteral("Empréstimo do Banco X, CNPJ 00.000.000/0001-91"));
    EXPECT_DOUBLE_EQ(f.dividas().totalAnoAtual(*id), 5000.5);
}

class FachadaDeclaracoes : public PastaDeTrabalho {};

} // namespace

// The reading half, run by the test below in a new process of this program.
TEST(FachadaNovoProcesso, LeituraDoQueOutroProcessoGravou) {
    // The child process gets the parent's temporary folder in this variable; in an ordinary run
    // the variable is unset and the test skips.
    const QString pasta = qEnvironmentVariable("ZORB_TESTE_PASTA_LEITURA");
    if (pasta.isEmpty()) {
        GTEST_SKIP() << "run by FachadaDeclaracoes.SavedInOneProcessReadInAnother";
    }
    // Discarded before the start folder is set, so the facade obtained next is built on the other
    // process's folder.
    FabricaZORB::descartarFachada();
    TIni::definirPastaInicio(pasta);
    auto f = FabricaZORB::obterFachada();
    conferir(*f, kCpfCompleta, true);
    conferir(*f, kCpfSimplificada, false);
    FabricaZORB::descartarFachada();
}

TEST_F(FachadaDeclaracoes, SavedInOneProcessReadInAnother) {
    {
        // The block ends before the child starts, so neither facade pointer from this process is
        // held while the other process reads.
        auto f = FabricaZORB::obterFachada();
        // Created with a masked CPF, so the reading checks that the mask is stripped.
        criarEPreencher(
            *f, novaIdentidade(QStringLiteral("111.111.111-11"), QStringLiteral("JOSE DA SILVA"), true));
        criarEPreencher(*f, novaIdentidade(kCpfSimplificada, QStringLiteral("MARIA SOUZA"), false));
        // Read back in this process too, from a facade built anew.
        FabricaZORB::descartarFachada();
        auto g = FabricaZORB::obterFachada();
        conferir(*g, kCpfCompleta, true);
        FabricaZORB::descartarFachada();
    }
    // Runs this same test binary again, filtered to the reading test and with the folder in its
    // environment; /proc/self/exe exists only on Linux.
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ZORB_TESTE_PASTA_LEITURA"), m_pasta.path());
    filho.setProcessEnvironment(ambiente);
    filho.start(QStringLiteral("/proc/self/exe"),
                {QStringLiteral("--gtest_filter=FachadaNovoProcesso.LeituraDoQueOutroProcessoGravou")});
    // Waits at most 60000 ms, so a child that hangs fails here instead of blocking the run.
    ASSERT_TRUE(filho.waitForFinished(60000));
    const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    // Exit code 0 would also hold if the child skipped its test or matched none; the count of one
    // passed test rules those out.
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
}

TEST_F(FachadaDeclaracoes, ListedFoundAndDeletedWithItsFolder) {
    auto f = FabricaZORB::obterFachada();
    EXPECT_EQ(f->listarIdDeclaracoes()->quantidade(), 0);
    EXPECT_EQ(f->procurarIdDeclaracao(kCpfCompleta), nullptr);
    const IdDeclaracao id = novaIdentidade(kCpfCompleta, QStringLiteral("JOSE DA SILVA"), true);
    criarEPreencher(*f, id);
    EXPECT_TRUE(f->existeDeclaracao(id));
    ASSERT_EQ(f->listarIdDeclaracoes()->quantidade(), 1);
    EXPECT_EQ(f->listarIdDeclaracoes()->primeiro()->identificador(), kCpfCompleta);
    // Each declaration lives in Dados/<CPF>, and its main file is DEC<CPF>.xml.
    const QString pastaDeclaracao = caminho(QStringLiteral("Dados/") + kCpfCompleta);
    EXPECT_TRUE(
        QFileInfo(pastaDeclaracao + QStringLiteral("/DEC") + kCpfCompleta + QStringLiteral(".xml")).isFile());

    // Deleting removes the whole folder, not only the XML, and drops the entry from the list.
    f->excluirDeclaracao(id);
    EXPECT_FALSE(QFileInfo::exists(pastaDeclaracao));
    EXPECT_FALSE(f->existeDeclaracao(id));
    EXPECT_EQ(f->listarIdDeclaracoes()->quantidade(), 0);
}

TEST_F(FachadaDeclaracoes, NewDeclarationListsTheTaxpayerAndQuestionIssuesInOrder) {
    auto f = FabricaZORB::obterFachada();
    for (bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        const IdDeclaracao id = novaIdentidade(completa ? kCpfCompleta : kCpfSimplificada,
                                               QStringLiteral("JOSE DA SILVA"), completa);
        auto declaracao = f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
        ListaPendencias lista;
        // Checks a freshly created declaration of either model; the list must hold these
        // pendencies in exactly this order, E for an error and A for a warning.
        declaracao->verificar(lista);
        QStringList vistos;
        for (const Pendencia& p : lista) {
            vistos << (p.erro ? QStringLiteral("E|") : QStringLiteral("A|")) + p.ficha + u'|' + p.campo;
        }
        const QString ident = QStringLiteral("Identificação do Contribuinte|");
        const QString outras = QStringLiteral("Outras Informações Obrigatórias|");
        const QStringList esperados = {
            QStringLiteral("A|") + ident + QStringLiteral("Título Eleitoral"),
            QStringLiteral("E|") + ident + QStringLiteral("Data de Nascimento"),
            QStringLiteral("E|") + ident + QStringLiteral("Código de Natureza da Ocupação"),
            QStringLiteral("E|") + ident + QStringLiteral("Código de Ocupação Principal"),
            QStringLiteral("E|") + ident + QStringLiteral("Nome do Logradouro"),
            QStringLiteral("E|") + ident + QStringLiteral("UF"),
            QStringLiteral("E|") + ident + QStringLiteral("CEP"),
            QStringLiteral("E|") + ident + QStringLiteral("Município"),
            QStringLiteral("E|") + outras +
                QStringLiteral("Pergunta \"O atual endereço é diferente do constante na última declaração\""),
            QStringLiteral("E|") + outras + QStringLiteral("Pergunta \"Esta declaração é em conjunto\""),
            QStringLiteral("E|") + outras + QStringLiteral("Pergunta \"Esta declaração é retificadora\""),
        };
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(classificarPendencias(lista), 2);
    }
}

TEST_F(FachadaDeclaracoes, ACorruptDeclarationIsReportedAndLeftUntouched) {
    auto f = FabricaZORB::obterFachada();
    const IdDeclaracao id = novaIdentidade(kCpfCompleta, QStringLiteral("JOSE DA SILVA"), true);
    criarEPreencher(*f, id);
    // Discarded so the facade built after the corruption reads the file from disk.
    FabricaZORB::descartarFachada();

    const QString dec = caminho(QStringLiteral("Dados/%1/DEC%1.xml").arg(kCpfCompleta));
    QFile arquivo(dec);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    QByteArray bytes = arquivo.readAll();
    // Only the first half of the bytes is kept, so the XML ends in the middle.
    bytes.truncate(bytes.size() / 2);
    arquivo.resize(0);
    arquivo.write(bytes);
    arquivo.close();

    f = FabricaZORB::obterFachada();
    // The truncated declaration still counts as existing, so its CPF stays taken.
    EXPECT_TRUE(f->existeDeclaracao(id)); // "new declaration" must refuse this CPF
    try {
        f->recuperarDeclaracao(id);
        FAIL() << "expected ERepositorioXMLError";
    } catch (const ERepositorioXMLError& e) {
        EXPECT_TRUE(e.mensagem().startsWith(
            QStringLiteral("Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : ")))
            << e.mensagem().toStdString();
    }
    // Reading the broken file did not rewrite it: it still holds the same truncated bytes.
    QFile depois(dec);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), bytes);
}
