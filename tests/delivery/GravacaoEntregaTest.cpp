// Writing a declaration's delivery file through GeradorTXT: the file byte for byte for hand-checked
// declarations of both models, the written mark kept only when the file was written, the checks of
// the folder and the CPF, and the backup copy.

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/GeradorTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"

#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/Conversao.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Declaracao.h"
#include "model/Ordenacao.h"
#include "model/RendPJ.h"
#include "util/Cp1252.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Fixture and tests for writing a declaration's delivery file with GeradorTXT into a fresh
// "GRAVADAS" folder under the work folder. preencher builds one fixed declaration of either model
// through the facade, leaving it saved and closed, and each test then calls gerar or gerarCopia on
// it. Results are checked three ways: the bytes on disk, the written mark on the IdDeclaracao
// passed in, and the same mark in the facade's index. The failure tests place folders where the
// delivery file or its backup must go, so the write fails without any mocking.
class GravacaoEntrega : public PastaDeTrabalho {
protected:
    void SetUp() override {
        PastaDeTrabalho::SetUp();
        f = FabricaZORB::obterFachada();
        pasta = caminho(QStringLiteral("GRAVADAS"));
        QDir().mkpath(pasta);
    }

    // "JOSÉ DA CONCEIÇÃO" living in São Paulo, 30000,00 from one company with 2000,00 withheld,
    // 900,00 of official social security and 2500,00 of 13th salary, and one house.
    IdDeclaracao preencher(bool completa) {
        // completa picks the model; the CPF and name are the same for both, so both models write
        // to the same file name.
        IdDeclaracao id = apoio::identidade(apoio::CpfA, QStringLiteral("JOSÉ DA CONCEIÇÃO"), completa);
        // Recover, save and close creates the declaration in storage before it is filled.
        f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
        // After this fill the declaration is reopened so that the income and the house are added
        // on top of a declaration with no pending items.
        GeradorDeclaracoes::preencherSemPendencias(*f, id, GeradorDeclaracoes::tituloValido());
        f->recuperarDeclaracao(id);
        auto& titular = f->rendPJ().titular();
        // The titular list is loaded before incluir, and salvar writes it back; the bens list
        // below follows the same order.
        titular.recuperar(id, Ordenacao::Arquivo);
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(QStringLiteral("11222333000181"));
        r->setNomeFontePagadora(QStringLiteral("Empresa Ação Ltda"));
        r->setRedimentoPJ(30000);
        r->setImpostoRetidoFonte(2000);
        r->setPrevidenciaOficial(900);
        r->setDecimoTerceiro(2500);
        titular.incluir(id, r);
        titular.salvar(id);
        f->bens().recuperar(id, Ordenacao::Arquivo);
        auto bem = std::make_shared<Bem>();
        bem->setCodigo(QStringLiteral("11"));
        bem->setDiscriminacao(QStringLiteral("Casa na Rua São João, 45"));
        bem->setValorAnoAnterior(100000);
        bem->setValorAnoAtual(100000);
        f->bens().incluir(id, bem);
        f->bens().salvar(id);
        f->salvarDeclaracao(id);
        f->fecharDeclaracao();
        return id;
    }

    // EXPECT_TRUE does not stop the test: if the file cannot be opened, readAll returns an empty
    // array and the comparison that follows fails.
    QByteArray ler(const QString& arquivo) const {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return f.readAll();
    }
    // Reads the mark from the facade's index entry found by identifier, which is separate from the
    // copy held in the IdDeclaracao.
    bool gravadaNoIndice(const IdDeclaracao& id) const { return f->procurarIdDeclaracao(id.identificador())->gerada(); }

    std::shared_ptr<FachadaZORB> f;
    QString pasta;
};

// The files were checked field by field against the layouts; any change of a byte shows here.
TEST_F(GravacaoEntrega, TheFileOfEachModelByteForByte) {
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        IdDeclaracao id = preencher(completa);
        const QString arquivo = GeradorTXT(*f).gerar(id, pasta);
        // Only the folder part is variable; the name comes from the declaration's identity and is
        // the same for both passes.
        EXPECT_EQ(arquivo, pasta + QStringLiteral("/11144477735-ZORB-2003-2002-ORIGI.DEC"));
        const QString esperado = QStringLiteral(ZORB_TEST_DATA_DIR) +
                                 (completa ? QStringLiteral("/completa.DEC") : QStringLiteral("/simplificada.DEC"));
        // When this variable is set, the expected file is replaced with the one just written, so
        // the comparison below always passes on that run.
        if (qEnvironmentVariableIsSet("ZORB_GRAVAR_ESPERADOS")) {
            QFile::remove(esperado);
            QFile::copy(arquivo, esperado);
        }
        EXPECT_EQ(ler(arquivo), ler(esperado));
        EXPECT_TRUE(id.gerada());
        EXPECT_TRUE(gravadaNoIndice(id));
        // Reads the written file back as a central-repository TXT to check its structure, apart
        // from the byte comparison.
        RepositorioDeclaracaoCentralTXT lido(FamiliaTXT::Declaracao, {}, arquivo);
        EXPECT_NO_THROW(lido.verificarArquivo());
        // Removes the declaration so that the second pass fills it again from nothing.
        f->excluirDeclaracao(id);
    }
}

TEST_F(GravacaoEntrega, AFailedWriteLeavesTheDeclarationNotWrittenAndThePreviousFileWhole) {
    IdDeclaracao id = preencher(true);
    // The name is taken from nomeArquivo without writing, so that a folder can take its place.
    const QString arquivo = GeradorTXT::nomeArquivo(id, pasta, false);
    // A folder where the file goes: the write fails.
    QDir().mkpath(arquivo);
    try {
        GeradorTXT(*f).gerar(id, pasta);
        FAIL() << "written";
    } catch (const EInOutError& e) {
        // The message carries the full path of the file that could not be written.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Erro ao gravar arquivo - ") + arquivo);
    }
    EXPECT_FALSE(id.gerada());
    EXPECT_FALSE(gravadaNoIndice(id));
    // A new facade reads the index from storage again, so this check shows that the mark was never
    // saved, not only that memory was left unchanged.
    FabricaZORB::descartarFachada();
    f = FabricaZORB::obterFachada();
    EXPECT_FALSE(gravadaNoIndice(id)) << "not stored either";

    // Written once, then a write that fails keeps the first file under its own name.
    QDir(arquivo).removeRecursively();
    GeradorTXT(*f).gerar(id, pasta);
    const QByteArray primeiro = ler(arquivo);
    // The copy of the previous file cannot be made (a folder has its name): nothing is replaced.
    QDir().mkpath(DocumentoTXT::caminhoBak(arquivo));
    // gerar must copy the previous file before replacing it; when the copy fails it throws, and
    // the first file keeps its bytes.
    EXPECT_THROW(GeradorTXT(*f).gerar(id, pasta), EInOutError);
    EXPECT_EQ(ler(arquivo), primeiro);
}

TEST_F(GravacaoEntrega, FolderAndCpfChecks) {
    IdDeclaracao id = preencher(true);
    const auto mensagem = [&](const QString& destino) {
        try {
            GeradorTXT(*f).gerar(id, destino);
        } catch (const Excecao& e) {
            return e.mensagem();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(caminho(QStringLiteral("nao-existe"))),
              QStringLiteral("Pasta de gravação não encontrada: ") + caminho(QStringLiteral("nao-existe/.")));
    EXPECT_FALSE(QDir(caminho(QStringLiteral("nao-existe"))).exists());
    IdDeclaracao invalido = id;
    // This CPF differs from the valid one only in its last digit.
    invalido.setCPF(QStringLiteral("11144477736"));
    try {
        GeradorTXT(*f).gerar(invalido, pasta);
        FAIL();
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("CPF da Identificacao da Declaracao inválido: 11144477736"));
    }
    // The CPF check fails before anything reaches the folder, which preencher left empty.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

TEST_F(GravacaoEntrega, TheBackupCopyKeepsItsTextAndNeverSplitsALine) {
    IdDeclaracao id = preencher(true);
    f->recuperarDeclaracao(id);
    auto bens = f->bens().recuperar(id, Ordenacao::Arquivo);
    // A CR LF inside a field tests that the copy writes each record on one line.
    bens->primeiro()->setDiscriminacao(QStringLiteral("Casa térrea\r\nna praia"));
    f->bens().salvar(id);
    f->salvarDeclaracao(id);
    f->fecharDeclaracao();

    const QString copia = GeradorTXT(*f).gerarCopia(id, pasta);
    // The copy gets a ".DBK" name and, unlike gerar, leaves the written mark unset.
    EXPECT_TRUE(copia.endsWith(QStringLiteral("-ORIGI.DBK")));
    EXPECT_FALSE(gravadaNoIndice(id));
    DocumentoAjusteTXT documento(FamiliaTXT::Declaracao, {}, copia);
    documento.lerArquivo();
    QStringList codigos;
    for (const QString& linha : documento.linhas()) {
        codigos.append(linha.left(2));
    }
    // One two-letter code per line, in file order, from the header "ZO" to the trailer "T9"; an
    // extra line from the CR LF would show up here.
    EXPECT_EQ(codigos.join(u','), QStringLiteral("ZO,16,19,20,21,24,27,29,T9"));
    // The copy's header carries a hash of all zeros.
    EXPECT_EQ(documento.cabecalho()->campo(QStringLiteral("NR_HASH")).textoFormatado(), QStringLiteral("0000000000"));
    const ListaRegistros lidos = documento.registrosDoTipo(QStringLiteral("27"));
    ASSERT_EQ(lidos.size(), 1u);
    // The CR LF was replaced by two spaces, so the text keeps its length.
    EXPECT_EQ(lidos.front()->campo(QStringLiteral("TX_BEM")).comoTexto(), QStringLiteral("Casa térrea  na praia"));
    EXPECT_NO_THROW(documento.verificarCabecalho(id));
}

} // namespace
