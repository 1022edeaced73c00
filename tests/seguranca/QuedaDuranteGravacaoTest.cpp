// A crash at any moment of a save: a child process saves a declaration in a loop and is killed
// with SIGKILL at random moments; after each kill every file is whole, the declaration opens and
// holds the content of the last save that finished or of the one that was under way, and the index
// lists exactly the declaration folders, each with the identity its declaration file holds.

#include "ProcessoFilho.h"

#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Ordenacao.h"
#include "store/FabricasXML.h"
#include "store/FerramentasXML.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <random>

using namespace seguranca;

namespace {

const QString kCpf = CpfA;
const QString kCpfOutra = CpfB;
const QString kCpfNova = CpfMinima;
constexpr int kBens = 20;

QString nomeDaGeracao(int g) { return QStringLiteral("CONTRIBUINTE GERAÇÃO %1").arg(g); }
QString descricaoDaGeracao(int item, int g) {
    return QStringLiteral("Bem número %1 na geração %2 — apartamento na Rua José Bonifácio").arg(item).arg(g);
}

// Every asset carries the generation that wrote it; -1 when they do not all agree.
int geracaoDosBens(FachadaZORB& f, const IdDeclaracao& id) {
    const auto bens = f.bens().recuperar(id, Ordenacao::Arquivo);
    if (bens->quantidade() != kBens) {
        return -1;
    }
    const int g = static_cast<int>(bens->item(0)->valorAnoAtual());
    for (int i = 0; i < kBens; ++i) {
        const auto& bem = bens->item(i);
        if (bem->valorAnoAtual() != g || bem->discriminacao() != descricaoDaGeracao(i, g)) {
            return -1;
        }
    }
    return g;
}

int geracaoDoNome(const QString& nome) {
    bool ok = false;
    const int g = nome.section(u' ', -1).toInt(&ok);
    return ok && nome == nomeDaGeracao(g) ? g : -1;
}

// The last generation the child reported for each kind of save ("B g" assets, "D g" identity).
struct Progresso {
    int bens = -1;
    int nome = -1;
    bool pronto = false;
};

Progresso lerProgresso(const QByteArray& saida) {
    Progresso p;
    for (const QByteArray& linha : saida.split('\n')) {
        if (linha == "pronto") {
            p.pronto = true;
        } else if (linha.startsWith("B ")) {
            p.bens = linha.mid(2).toInt();
        } else if (linha.startsWith("D ")) {
            p.nome = linha.mid(2).toInt();
        }
    }
    return p;
}

std::optional<IdDeclaracao> identidadeNoArquivo(const QString& dados, const QString& identificador) {
    pugi::xml_document documento;
    const QString caminho = dados + u'/' + identificador + QStringLiteral("/DEC") + identificador + QStringLiteral(".xml");
    if (!FerramentasXML::carregar(documento, caminho, "Declaracao").ok()) {
        return std::nullopt;
    }
    return FabricasXML::lerIdDeclaracao(FerramentasXML::filho(documento.document_element(), "IdDeclaracao"));
}

// Every XML file of the data folder and every backup copy parses: none was left torn.
void arquivosInteiros(const QString& dados) {
    QDirIterator it(dados, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        pugi::xml_document documento;
        EXPECT_TRUE(FerramentasXML::analisar(documento, ler(arquivo)).ok()) << arquivo.toStdString();
    }
}

// The index lists exactly the folders that hold a declaration file, each with the identity that
// file holds, and every declaration listed opens.
void indiceConfereComPastas(FachadaZORB& f, const QString& dados) {
    QStringList pastas;
    for (const QString& nome : QDir(dados).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo(dados + u'/' + nome + QStringLiteral("/DEC") + nome + QStringLiteral(".xml")).isFile()) {
            pastas << nome;
        }
    }
    const auto lista = f.listarIdDeclaracoes();
    QStringList indexados;
    for (const auto& id : *lista) {
        indexados << id->identificador();
        const auto noArquivo = identidadeNoArquivo(dados, id->identificador());
        ASSERT_TRUE(noArquivo) << id->identificador().toStdString();
        EXPECT_EQ(id->nome().toStdString(), noArquivo->nome().toStdString());
        EXPECT_TRUE(*id == *noArquivo) << id->identificador().toStdString();
        try {
            f.recuperarDeclaracao(*id);
            f.bens().recuperar(*id, Ordenacao::Arquivo);
        } catch (const Excecao& e) {
            ADD_FAILURE() << id->identificador().toStdString() << ": " << e.mensagem().toStdString();
        }
    }
    f.fecharDeclaracao();
    pastas.sort();
    indexados.sort();
    EXPECT_EQ(indexados, pastas);
}

// One line to the parent, at once.
void escreverLinha(const char* texto) {
    std::fputs(texto, stdout);
    std::fflush(stdout);
}

void escreverGeracao(char tipo, int g) {
    std::printf("%c %d\n", tipo, g);
    std::fflush(stdout);
}

// Starts the child, waits for it to be saving (or kills it early, while it starts), kills it at a
// random moment and returns what it printed.
QByteArray matarEmMomentoAleatorio(const QString& teste, const QString& pasta, std::mt19937& gerador, bool cedo) {
    QProcess filho;
    iniciarFilho(filho, teste, pasta);
    EXPECT_TRUE(filho.waitForStarted(30000));
    QByteArray saida;
    if (cedo) {
        // During the start: the index synchronisation and the first saves.
        QThread::msleep(std::uniform_int_distribution<int>(0, 400)(gerador));
    } else {
        QElapsedTimer relogio;
        relogio.start();
        while (!saida.contains("pronto\n") && relogio.elapsed() < 60000 && filho.state() == QProcess::Running) {
            filho.waitForReadyRead(100);
            saida += filho.readAllStandardOutput();
        }
        QThread::msleep(std::uniform_int_distribution<int>(0, 80)(gerador));
    }
    EXPECT_EQ(filho.state(), QProcess::Running) << "the child stopped by itself:\n"
                                                << (saida + filho.readAll()).toStdString()
                                                << filho.readAllStandardError().toStdString();
    filho.kill(); // SIGKILL
    filho.waitForFinished(30000);
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);
    return saida + filho.readAllStandardOutput();
}

unsigned semente() {
    const QByteArray fixa = qgetenv("ZORB_SEGURANCA_SEMENTE");
    return fixa.isEmpty() ? std::random_device{}() : fixa.toUInt();
}

} // namespace

// ---- the children ----

// Saves the assets, then the identity, each time with the next generation, until it is killed.
TEST(Filho, GravaEmLaco) {
    const QString pasta = pastaDoFilho();
    if (pasta.isEmpty()) {
        GTEST_SKIP() << "run by QuedaDuranteGravacao";
    }
    auto f = iniciarPrograma(pasta);
    auto encontrada = f->procurarIdDeclaracao(kCpf);
    ASSERT_TRUE(encontrada);
    IdDeclaracao id = *encontrada;
    f->recuperarDeclaracao(id);
    const auto bens = f->bens().recuperar(id, Ordenacao::Arquivo);
    ASSERT_EQ(bens->quantidade(), kBens);
    // The next generation follows both the assets and the identity (a kill between the two saves
    // leaves the identity one behind).
    int g = std::max(static_cast<int>(bens->item(0)->valorAnoAtual()), geracaoDoNome(id.nome()));
    escreverLinha("pronto\n");
    for (;;) {
        ++g;
        for (int i = 0; i < kBens; ++i) {
            const auto bem = bens->item(i);
            bem->setValorAnoAtual(g);
            bem->setDiscriminacao(descricaoDaGeracao(i, g));
            f->bens().atualizar(id, bem);
        }
        f->bens().salvar(id);
        escreverGeracao('B', g);
        id.setNome(nomeDaGeracao(g));
        f->salvarDeclaracao(id);
        escreverGeracao('D', g);
    }
}

// Creates a declaration and deletes it again, until it is killed.
TEST(Filho, CriaEExcluiEmLaco) {
    const QString pasta = pastaDoFilho();
    if (pasta.isEmpty()) {
        GTEST_SKIP() << "run by QuedaDuranteGravacao";
    }
    auto f = iniciarPrograma(pasta);
    const IdDeclaracao nova = identidade(kCpfNova, QStringLiteral("MARIA CRIADA E EXCLUÍDA"));
    escreverLinha("pronto\n");
    for (;;) {
        f->recuperarDeclaracao(nova);
        f->salvarDeclaracao(nova);
        escreverLinha("C\n");
        f->excluirDeclaracao(nova);
        escreverLinha("E\n");
    }
}

// ---- the parents ----

TEST(QuedaDuranteGravacao, EveryKillLeavesTheOldOrTheNewContentAndAnIndexThatAgrees) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pasta = dir.path();
    const QString dados = pasta + QStringLiteral("/Dados");
    prepararPasta(pasta);
    {
        auto f = iniciarPrograma(pasta);
        const IdDeclaracao id = identidade(kCpf, nomeDaGeracao(0));
        f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
        for (int i = 0; i < kBens; ++i) {
            auto bem = std::make_shared<Bem>();
            bem->setCodigo(QStringLiteral("11"));
            bem->setDiscriminacao(descricaoDaGeracao(i, 0));
            f->bens().incluir(id, bem);
        }
        f->bens().salvar(id);
        const IdDeclaracao outra = identidade(kCpfOutra, QStringLiteral("OUTRA QUE NINGUÉM MUDA"));
        f->recuperarDeclaracao(outra);
        f->salvarDeclaracao(outra);
        FabricaZORB::descartarFachada();
    }

    const unsigned s = semente();
    SCOPED_TRACE("ZORB_SEGURANCA_SEMENTE=" + std::to_string(s));
    std::mt19937 gerador(s);
    int geracaoBens = 0;
    int geracaoNome = 0;
    constexpr int kMortes = 100;
    for (int k = 0; k < kMortes && !HasFatalFailure(); ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const Progresso p = lerProgresso(matarEmMomentoAleatorio(QStringLiteral("GravaEmLaco"), pasta, gerador, k % 5 == 0));
        arquivosInteiros(dados);

        auto f = iniciarPrograma(pasta);
        indiceConfereComPastas(*f, dados);
        const auto id = f->procurarIdDeclaracao(kCpf);
        ASSERT_TRUE(id);
        f->recuperarDeclaracao(*id);
        // The last save that finished, or the one under way when the kill came: the child's first
        // generation follows the greater of the two it found.
        const int primeira = std::max(geracaoBens, geracaoNome) + 1;
        const int bensConfirmados = p.bens >= 0 ? p.bens : geracaoBens;
        const int bensSeguinte = p.bens >= 0 ? p.bens + 1 : primeira;
        const int bens = geracaoDosBens(*f, *id);
        EXPECT_TRUE(bens == bensConfirmados || bens == bensSeguinte)
            << "assets of generation " << bens << ", last saved " << bensConfirmados;
        const int nomeConfirmado = p.nome >= 0 ? p.nome : geracaoNome;
        const int nomeSeguinte = p.nome >= 0 ? p.nome + 1 : primeira;
        const int nome = geracaoDoNome(id->nome());
        EXPECT_TRUE(nome == nomeConfirmado || nome == nomeSeguinte)
            << "identity of generation " << nome << ", last saved " << nomeConfirmado;
        geracaoBens = bens;
        geracaoNome = nome;
        FabricaZORB::descartarFachada();
    }
    // The kills came while saves were going on, not only before the first one.
    EXPECT_GT(geracaoBens, kMortes / 2);
    EXPECT_GT(geracaoNome, kMortes / 2);
}

TEST(QuedaDuranteGravacao, KillsWhileCreatingAndDeletingLeaveEveryListedDeclarationWholeAndTheRestCreatable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pasta = dir.path();
    const QString dados = pasta + QStringLiteral("/Dados");
    prepararPasta(pasta);
    {
        auto f = iniciarPrograma(pasta);
        const IdDeclaracao outra = identidade(kCpfOutra, QStringLiteral("OUTRA QUE NINGUÉM MUDA"));
        f->recuperarDeclaracao(outra);
        f->salvarDeclaracao(outra);
        FabricaZORB::descartarFachada();
    }
    const unsigned s = semente();
    SCOPED_TRACE("ZORB_SEGURANCA_SEMENTE=" + std::to_string(s));
    std::mt19937 gerador(s);
    for (int k = 0; k < 50 && !HasFatalFailure(); ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        matarEmMomentoAleatorio(QStringLiteral("CriaEExcluiEmLaco"), pasta, gerador, k % 5 == 0);
        arquivosInteiros(dados);
        auto f = iniciarPrograma(pasta);
        indiceConfereComPastas(*f, dados);
        ASSERT_TRUE(f->procurarIdDeclaracao(kCpfOutra));
        // Whatever the kill left, the declaration can be opened or made anew.
        const IdDeclaracao nova = identidade(kCpfNova, QStringLiteral("MARIA CRIADA E EXCLUÍDA"));
        try {
            f->recuperarDeclaracao(nova);
            f->salvarDeclaracao(nova);
        } catch (const Excecao& e) {
            ADD_FAILURE() << e.mensagem().toStdString();
        }
        FabricaZORB::descartarFachada();
    }
}
