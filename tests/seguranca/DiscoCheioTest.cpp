// A full disk during a save: the child process saves under a file-size limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored, so that a write past the limit fails with EFBIG as on a full disk). The save
// fails with the store's own message, the program goes on, and the old file stays whole.

#include "ProcessoFilho.h"

#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Ordenacao.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace seguranca;

namespace {

const QString kCpf = CpfA;
constexpr int kBens = 300;

IdDeclaracao identidade() {
    return apoio::identidade(kCpf, QStringLiteral("JOSÉ DO DISCO CHEIO"));
}

QString descricao(int i) { return QStringLiteral("Apartamento número %1 na Rua José Bonifácio, São Paulo").arg(i); }

struct CasoDiscoCheio {
    const char* nome;
    double limite; // the file-size limit as a share of the declaration file's size
};

void PrintTo(const CasoDiscoCheio& c, std::ostream* os) { *os << c.nome; }

} // namespace

// Every description doubles, so the file needs more room; the limit comes into force before the save.
TEST(Filho, GravaComLimiteDeTamanho) {
    const QString pasta = pastaDoFilho();
    const qint64 limite = qEnvironmentVariable("ZORB_FILHO_LIMITE").toLongLong();
    if (pasta.isEmpty() || limite <= 0) {
        GTEST_SKIP() << "run by DiscoCheio";
    }
    auto f = iniciarPrograma(pasta);
    const IdDeclaracao id = identidade();
    f->recuperarDeclaracao(id);
    const auto bens = f->bens().recuperar(id, Ordenacao::Arquivo);
    for (int i = 0; i < bens->quantidade(); ++i) {
        const auto bem = bens->item(i);
        bem->setDiscriminacao(bem->discriminacao() + QStringLiteral(" e ") + bem->discriminacao());
        f->bens().atualizar(id, bem);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{static_cast<rlim_t>(limite), static_cast<rlim_t>(limite)};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &r), 0);
    try {
        f->bens().salvar(id);
        std::printf("GRAVOU\n");
    } catch (const Excecao& e) {
        std::printf("ERRO %s\n", e.mensagem().toUtf8().constData());
    }
    std::fflush(stdout);
    // The program goes on: the declaration is still open and its assets are still there.
    EXPECT_EQ(f->bens().recuperar(id, Ordenacao::Arquivo)->quantidade(), kBens);
    f->fecharDeclaracao();
    FabricaZORB::descartarFachada();
}

class DiscoCheio : public ::testing::TestWithParam<CasoDiscoCheio> {};

TEST_P(DiscoCheio, SaveFailsWithTheStoresMessageAndTheOldFileStaysWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pasta = dir.path();
    prepararPasta(pasta);
    {
        auto f = iniciarPrograma(pasta);
        const IdDeclaracao id = identidade();
        f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
        for (int i = 0; i < kBens; ++i) {
            auto bem = std::make_shared<Bem>();
            bem->setCodigo(QStringLiteral("11"));
            bem->setDiscriminacao(descricao(i));
            bem->setValorAnoAtual(1000.0 + i);
            f->bens().incluir(id, bem);
        }
        f->bens().salvar(id);
        FabricaZORB::descartarFachada();
    }
    const QString pastaDeclaracao = pasta + QStringLiteral("/Dados/") + kCpf;
    const QString dec = pastaDeclaracao + QStringLiteral("/DEC") + kCpf + QStringLiteral(".xml");
    const Retrato antes = retrato(pastaDeclaracao);
    const qint64 tamanho = QFileInfo(dec).size();

    QProcess filho;
    iniciarFilho(filho, QStringLiteral("GravaComLimiteDeTamanho"), pasta,
                 {{QStringLiteral("ZORB_FILHO_LIMITE"), QString::number(static_cast<qint64>(tamanho * GetParam().limite))}});
    ASSERT_TRUE(filho.waitForFinished(120000));
    const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
    ASSERT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString() << filho.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("ERRO Repositório XML - Erro salvando o arquivo de Declaração!\n")))
        << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("GRAVOU")));

    // The declaration file is the old one, byte for byte; no temporary file was left behind.
    const Retrato depois = retrato(pastaDeclaracao);
    EXPECT_EQ(depois.keys(), antes.keys());
    EXPECT_TRUE(depois.value(QFileInfo(dec).fileName()) == antes.value(QFileInfo(dec).fileName()));
    auto f = iniciarPrograma(pasta);
    const auto id = f->procurarIdDeclaracao(kCpf);
    ASSERT_TRUE(id);
    f->recuperarDeclaracao(*id);
    const auto bens = f->bens().recuperar(*id, Ordenacao::Arquivo);
    ASSERT_EQ(bens->quantidade(), kBens);
    EXPECT_EQ(bens->item(kBens - 1)->discriminacao(), descricao(kBens - 1));
    FabricaZORB::descartarFachada();
}

INSTANTIATE_TEST_SUITE_P(Limites, DiscoCheio,
                         ::testing::Values(CasoDiscoCheio{"NoRoomForTheBackupCopy", 0.5},
                                           CasoDiscoCheio{"NoRoomForTheNewText", 1.1}),
                         [](const auto& info) { return std::string(info.param.nome); });
