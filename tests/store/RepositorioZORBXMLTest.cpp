// The declaration store: new declarations, the index, opening, saving, closing and deleting, and
// the files it must never touch.

#include "AmbienteRepositorio.h"

#include "model/CadastroConjuges.h"
#include "model/CadastroContribuintes.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "store/FabricasXML.h"
#include "store/RepositorioConjugeXML.h"
#include "store/RepositorioContribuinteXML.h"
#include "store/CadastrosXML.h"
#include "store/SecoesXML.h"

#include <QDateTime>
#include <QFileInfo>

using namespace ambiente;

namespace {

// Adds nothing to Ambiente; every test reaches the store and its files only through Ambiente's
// helpers, such as novoRepositorio, ler, escrever, retrato and raizDoArquivo.
class RepositorioZORBXMLTest : public Ambiente {};

// Namespace that the root element of a new declaration file must carry in its xmlns attribute; it
// is compared as a plain string, so any change to the text fails the check.
constexpr const char* kNs = "http://www.tvl.gov.br/declaracao";

} // namespace

TEST_F(RepositorioZORBXMLTest, NewDeclarationHasItsFolderFilesAndEverySectionInOrder) {
    auto rep = novoRepositorio();
    const IdDeclaracao a = id(CpfA, false);
    EXPECT_FALSE(rep->existeDeclaracao(a));
    // recuperarDeclaracao does not fail on an unknown identity: it creates the declaration, its
    // files and its index entry, and here the result must be a DeclaracaoSimplificada.
    const auto declaracao = rep->recuperarDeclaracao(a);
    ASSERT_TRUE(declaracao);
    EXPECT_TRUE(dynamic_cast<DeclaracaoSimplificada*>(declaracao.get()));
    EXPECT_TRUE(rep->existeDeclaracao(a));
    EXPECT_TRUE(rep->ehDeclaracaoAberta(a));
    // The comparison is between shared pointers, so a second call for the open identity must hand
    // back the same object rather than reading the files again.
    EXPECT_EQ(rep->recuperarDeclaracao(a), declaracao) << "the open declaration is served again";

    // Each of the four files, the index included, must begin with exactly this XML declaration and
    // a newline; startsWith compares raw bytes, so quoting, case and the line break all count.
    for (const QString& caminho : {dec(CpfA), gc(CpfA), vc(CpfA), indice()}) {
        SCOPED_TRACE(caminho.toStdString());
        EXPECT_TRUE(ler(caminho).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    }
    pugi::xml_document d;
    const pugi::xml_node raiz = raizDoArquivo(d, dec(CpfA));
    EXPECT_STREQ(raiz.name(), "Declaracao");
    EXPECT_STREQ(raiz.attribute("xmlns").value(), kNs);
    // Comparing whole vectors checks the names, their number and their order at once, so a section
    // that is missing, extra or moved fails the test.
    EXPECT_EQ(nomesFilhos(raiz),
              (std::vector<std::string>{"DadosDeclaracao", "IdDeclaracao", "Contribuinte", "RendsPJ", "RendsPF",
                                        "RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens",
                                        "Dividas", "Inventariante", "RendaVariaveis", "Procurador", "RendImpostoPago",
                                        "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}));
    EXPECT_EQ(nomesFilhos(raiz.child("RendsPJ")), (std::vector<std::string>{"Titular", "Dependente"}));
    // The counter both counts the months and checks that the Mes attributes run 1, 2, 3 and so on
    // in document order; a month out of place shows as a mismatch at its position.
    int mes = 0;
    for (pugi::xml_node n : raiz.child("RendsPF").children("RendimentoPFExterior")) {
        EXPECT_EQ(n.attribute("Mes").as_int(), ++mes);
        EXPECT_STREQ(n.attribute("CarneLeao").value(), "0");
    }
    // The loop alone cannot detect a short list, because it only checks the months that are there;
    // this count catches eleven or thirteen.
    EXPECT_EQ(mes, 12);
    EXPECT_EQ(nomesFilhos(raiz.child("RendaVariaveis")).size(), 12u);
    // Only the first of the twelve RendaVariaveis children is checked for its two child elements.
    EXPECT_EQ(nomesFilhos(raiz.child("RendaVariaveis").first_child()), (std::vector<std::string>{"GCComuns", "GCDayTrade"}));
    for (const char* rural : {"ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}) {
        SCOPED_TRACE(rural);
        const pugi::xml_node secao = raiz.child(rural);
        EXPECT_EQ(nomesFilhos(secao),
                  (std::vector<std::string>{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"}));
        int codigo = 0;
        // As with the months, the counter checks that RebanhoAR codes run from 1 in order, and the
        // check after the loop requires exactly five.
        for (pugi::xml_node r : secao.child("RebanhosAR").children("RebanhoAR")) {
            EXPECT_EQ(r.attribute("Codigo").as_int(), ++codigo);
        }
        EXPECT_EQ(codigo, 5);
        // Worked example: for ATIVIDADERURAL_BRASIL ends_with matches and twelve RDsAR children
        // are expected; for ATIVIDADERURAL_EXTERIOR it does not, so the list must be empty.
        EXPECT_EQ(nomesFilhos(secao.child("RDsAR")).size(), std::string(rural).ends_with("BRASIL") ? 12u : 0u);
    }
    pugi::xml_document g;
    // The GanhosCapital root of a new declaration has no children; document_element on the same
    // parsed document then gives the root's name.
    EXPECT_EQ(nomesFilhos(raizDoArquivo(g, gc(CpfA))).size(), 0u);
    EXPECT_STREQ(g.document_element().name(), "GanhosCapital");
    pugi::xml_document v;
    EXPECT_STREQ(raizDoArquivo(v, vc(CpfA)).name(), "VariacaoCambial");

    // The identity is in the index at once.
    const auto achada = rep->procurarIdDeclaracao(CpfA);
    ASSERT_TRUE(achada);
    EXPECT_EQ(*achada, a);
}

TEST_F(RepositorioZORBXMLTest, HandWrittenSetIsReadFieldByField) {
    // The fixture is copied before the store starts and brings no index file, so the listing below
    // can only have come from reading the declaration file.
    copiarFixture(QStringLiteral("minima"), dados());
    auto rep = novoRepositorio();

    // The index did not exist: it was built from the declaration file.
    const auto lista = rep->listarIdDeclaracoes();
    ASSERT_EQ(lista->quantidade(), 1);
    const IdDeclaracao& i = *lista->primeiro();
    EXPECT_EQ(i.identificador(), CpfMinima);
    EXPECT_EQ(i.nome(), QStringLiteral("Maria Exemplo"));
    EXPECT_FALSE(i.gerada()) << "\"True\" is not \"true\"";
    EXPECT_EQ(i.retificadora(), RespostaSN::Sim);
    EXPECT_TRUE(i.completa());

    const auto declaracao = rep->recuperarDeclaracao(i);
    const auto* completa = dynamic_cast<DeclaracaoCompleta*>(declaracao.get());
    ASSERT_TRUE(completa);
    EXPECT_EQ(completa->declaracaoConjunta(), RespostaSN::Sim);
    EXPECT_EQ(completa->mudancaEndereco(), RespostaSN::Nao);
    EXPECT_EQ(completa->numeroQuotas(), 3);
    EXPECT_EQ(completa->numeroReciboDeclaracaoAnterior(), QString());
    EXPECT_EQ(completa->informacoesBancarias().codigoBanco(), QStringLiteral("104"));
    EXPECT_EQ(completa->informacoesBancarias().codigoAgencia(), QStringLiteral("0012"));
    EXPECT_EQ(completa->informacoesBancarias().dvAgencia(), QStringLiteral("3"));
    EXPECT_EQ(completa->informacoesBancarias().contaCorrente(), QStringLiteral("5555"));
    EXPECT_EQ(completa->informacoesBancarias().dvContaCorrente(), QStringLiteral("0"));
    EXPECT_EQ(completa->instrucaoDependentes(), 1);
    EXPECT_EQ(completa->instrucaoAlimentandos(), 0);
    // EXPECT_EQ on doubles compares exactly, so the value must be read without rounding.
    EXPECT_EQ(completa->impostoPagoExterior(), 10.5);
    EXPECT_EQ(completa->impostoComplementar(), 0.0);
    // Comparing addresses shows that the declaration keeps the store's identity object itself;
    // that is why a rename in salvarDeclaracao shows up in declaracao->id() in a later test
    // without a reload.
    EXPECT_EQ(&declaracao->id(), rep->idCarregada().get()) << "the declaration holds the store's identity";
}

TEST_F(RepositorioZORBXMLTest, GarbageOrMissingIndexIsRebuiltFromTheDeclarationFiles) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB, false, QStringLiteral("Beltrano")));
    // Captured after two clean creations; every rebuilt index below must match these bytes
    // exactly.
    const QByteArray indiceBom = ler(indice());
    // Four kinds of bad index: text that is not XML, a well-formed document with the wrong root,
    // an empty file, and a document cut off inside an element.
    const std::vector<QByteArray> estragos = {
        QByteArrayLiteral("<<< isto não é XML"),
        QByteArrayLiteral("<Outro xmlns='x'/>"),
        QByteArray(),
        QByteArrayLiteral("<Declaracoes><IdDeclaracao IDDeclaracao='1'"),
    };
    for (const QByteArray& estrago : estragos) {
        SCOPED_TRACE(estrago.toStdString());
        escrever(indice(), estrago);
        // A fresh store for each damaged index, because the index is read when the store starts.
        auto rep = novoRepositorio();
        EXPECT_EQ(identificadoresListados(*rep), (QStringList{CpfA, CpfB}));
        EXPECT_EQ(rep->procurarIdDeclaracao(CpfB)->nome(), QStringLiteral("Beltrano"));
        EXPECT_FALSE(rep->procurarIdDeclaracao(CpfB)->completa());
        EXPECT_EQ(ler(indice()), indiceBom) << "the rebuilt index is written";
    }
    // Deleting the index file outright must give the same result as a damaged one.
    QFile::remove(indice());
    auto rep = novoRepositorio();
    EXPECT_EQ(identificadoresListados(*rep), (QStringList{CpfA, CpfB}));
    EXPECT_EQ(ler(indice()), indiceBom) << "a missing index is written again";
}

TEST_F(RepositorioZORBXMLTest, StartingWithAnIndexThatAgreesWithTheFoldersWritesNothing) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    // No backup copy of the index yet, and an old modification time: a rewrite would show in both.
    QFile::remove(indice() + QStringLiteral(".BAK"));
    const QDateTime antigo = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(indice());
        // setFileTime works only on an open file; the index is backdated three days, so any
        // rewrite during the start would change lastModified.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(antigo, QFileDevice::FileModificationTime));
    }
    // retrato snapshots the whole data folder; it is compared only after the store is destroyed,
    // so writes made on destruction are caught as well.
    const auto antes = retrato(dados());

    auto rep = novoRepositorio();
    EXPECT_EQ(identificadoresListados(*rep), (QStringList{CpfA, CpfB}));
    rep.reset();
    EXPECT_EQ(retrato(dados()), antes);
    EXPECT_EQ(QFileInfo(indice()).lastModified(), antigo);
}

TEST_F(RepositorioZORBXMLTest, IndexFollowsFoldersAddedAndRemovedByHand) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    // A's folder is removed by hand and the fixture folder is added by hand, so both the index and
    // the folders must be reconciled at start.
    ASSERT_TRUE(QDir(dados() + CpfA).removeRecursively());
    copiarFixture(QStringLiteral("minima"), dados());
    // Entries that name no folder, repeat one, or lack their identifier leave the index too.
    QByteArray texto = ler(indice());
    // Three bad entries are appended: one whose identifier is a relative path, one with a CPF but
    // no identifier, and a second entry for B under another name.
    texto.replace("</Declaracoes>",
                  "<IdDeclaracao IDDeclaracao=\"../x\" Nome=\"fora\"/>"
                  "<IdDeclaracao CPF=\"99999999999\"/>"
                  "<IdDeclaracao IDDeclaracao=\"" + CpfB.toUtf8() + "\" Nome=\"repetida\"/></Declaracoes>");
    escrever(indice(), texto);

    auto rep = novoRepositorio();
    EXPECT_EQ(identificadoresListados(*rep), (QStringList{CpfB, CpfMinima}));
    // The duplicate entry's name does not replace B's.
    EXPECT_EQ(rep->procurarIdDeclaracao(CpfB)->nome(), QStringLiteral("Fulano de Tal"));
    EXPECT_FALSE(rep->procurarIdDeclaracao(CpfA));
    pugi::xml_document d;
    // Only B and the fixture declaration stay in the rewritten index file.
    EXPECT_EQ(nomesFilhos(raizDoArquivo(d, indice())).size(), 2u) << "the index file is written in step";
}

TEST_F(RepositorioZORBXMLTest, IdentityWrittenAfterTheIndexIsReadAgainAtStart) {
    // A save cut short between the declaration file and the index leaves the index one name behind.
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    // The index as it was before the rename below.
    const QByteArray indiceAntigo = ler(indice());
    {
        auto rep = novoRepositorio();
        rep->recuperarDeclaracao(id(CpfA));
        // Saving under a new name rewrites both the declaration file and the index entry; the
        // index is then put back to its older bytes by hand.
        rep->salvarDeclaracao(id(CpfA, false, QStringLiteral("Nome Novo")));
    }
    escrever(indice(), indiceAntigo); // the index as it was before that save
    QFile f(dec(CpfA));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Moving the declaration file's modification time five seconds ahead makes it newer than the
    // restored index, which is the case in which the start must read the identity from the
    // declaration file again.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();

    auto rep = novoRepositorio();
    EXPECT_EQ(rep->procurarIdDeclaracao(CpfA)->nome(), QStringLiteral("Nome Novo"));
    EXPECT_FALSE(rep->procurarIdDeclaracao(CpfA)->completa());
    EXPECT_EQ(rep->procurarIdDeclaracao(CpfB)->nome(), QStringLiteral("Fulano de Tal"));
    EXPECT_NE(ler(indice()), indiceAntigo) << "the index file is written in step";
}

TEST_F(RepositorioZORBXMLTest, AStartThatFindsTheIndexInStepWritesNothing) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    // The result is thrown away at once; this start only brings the folder to a steady state
    // before the snapshot.
    novoRepositorio(); // a first start may write it once
    const auto antes = retrato(dados());
    const QDateTime gravado = QFileInfo(indice()).lastModified();
    auto rep = novoRepositorio();
    EXPECT_EQ(identificadoresListados(*rep), (QStringList{CpfA, CpfB}));
    EXPECT_EQ(retrato(dados()), antes);
    // The start after that must leave both the folder contents and the index's modification time
    // as they were.
    EXPECT_EQ(QFileInfo(indice()).lastModified(), gravado);
}

TEST_F(RepositorioZORBXMLTest, WhatACreationCutShortLeftIsMadeAnew) {
    // A new declaration's files are written capital gains, foreign currency, declaration: a crash
    // before the last leaves the first two, empty, and no declaration.
    criarDeclaracao(id(CpfA));
    // Only the declaration file goes; the other two files stay in the folder, as a creation cut
    // short before its last write would leave them.
    ASSERT_TRUE(QFile::remove(dec(CpfA)));
    auto rep = novoRepositorio();
    EXPECT_FALSE(rep->procurarIdDeclaracao(CpfA));
    EXPECT_FALSE(rep->existeDeclaracao(id(CpfA)));
    // The leftovers neither count as a declaration nor block a new one: recuperarDeclaracao
    // creates it again and the save writes the declaration file.
    ASSERT_TRUE(rep->recuperarDeclaracao(id(CpfA, true, QStringLiteral("De Novo"))));
    rep->salvarDeclaracao(id(CpfA, true, QStringLiteral("De Novo")));
    EXPECT_TRUE(QFileInfo(dec(CpfA)).isFile());
    EXPECT_EQ(novoRepositorio()->procurarIdDeclaracao(CpfA)->nome(), QStringLiteral("De Novo"));
}

TEST_F(RepositorioZORBXMLTest, EmptyIndexFindsNothing) {
    auto rep = novoRepositorio();
    EXPECT_EQ(rep->listarIdDeclaracoes()->quantidade(), 0);
    EXPECT_FALSE(rep->procurarIdDeclaracao(CpfA));
    // An empty identifier finds nothing rather than matching an entry.
    EXPECT_FALSE(rep->procurarIdDeclaracao(QString()));
    // Starting against a data folder that does not exist must not create it.
    EXPECT_FALSE(QFileInfo::exists(dados())) << "a data folder that does not exist is not created at start";
    ASSERT_TRUE(QDir().mkpath(dados()));
    novoRepositorio();
    // rep was built before the folder existed and is still used below; its first new declaration
    // writes the index.
    EXPECT_TRUE(retrato(dados()).isEmpty()) << "nor is an empty index written into an empty one";

    rep->recuperarDeclaracao(id(CpfA));
    EXPECT_TRUE(QFileInfo(indice()).isFile()) << "the first declaration writes the index";
    EXPECT_EQ(identificadoresListados(*novoRepositorio()), (QStringList{CpfA}));
}

// ---- files that exist but cannot be read ----

namespace {
// One damaged-file case: which of the three files is damaged, what it holds, and the exact error
// text every reader must report.
struct CasoArquivo {
    const char* descricao;
    const char* arquivo;     // "DEC", "GC" or "VC"
    const char* conteudo;    // nullptr: the file is deleted
    const char16_t* mensagem;
    const char* ganhos = nullptr; // when given, the capital-gains file holds this
};
// GoogleTest finds PrintTo by argument-dependent lookup in the same namespace as CasoArquivo and
// uses it to print the parameter, so failures name the case by its description.
void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.descricao; }
} // namespace

// Parameterised fixture; each entry of the INSTANTIATE_TEST_SUITE_P list runs the test below once.
class ArquivoDanificado : public Ambiente, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoDanificado, ErrorReachesTheCallerAndEveryFileStaysAsItWas) {
    const CasoArquivo& caso = GetParam();
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    // Builds the damaged file's path as folder named by the identifier, then the kind prefix, the
    // identifier and .xml; for kind "GC" and identifier X this gives Dados/X/GCX.xml under the
    // data folder.
    const QString caminho = dados() + CpfA + u'/' + QString::fromLatin1(caso.arquivo) + CpfA + QStringLiteral(".xml");
    // Written before the case's own file, so in the DEC missing case the folder holds a non-empty
    // statement and is not taken for the leftovers of a cut-short creation, which would be made
    // anew.
    if (caso.ganhos) {
        escrever(gc(CpfA), caso.ganhos);
    }
    if (caso.conteudo) {
        escrever(caminho, caso.conteudo);
    } else {
        ASSERT_TRUE(QFile::remove(caminho));
    }

    auto rep = novoRepositorio();
    // B is open first, so the failed load of A must also leave B closed, as the two checks after
    // the error require.
    rep->recuperarDeclaracao(id(CpfB)); // another declaration open before
    // Taken after B is open, so any difference at the end comes from the failed reads of A alone.
    const auto antes = retrato(dados());
    auto bens = SecoesXML::criarLista<FichaBens>(rep);
    const QString esperado = QString::fromUtf16(caso.mensagem);

    EXPECT_EQ(erroDe([&] { rep->recuperarDeclaracao(id(CpfA)); }), esperado);
    EXPECT_FALSE(rep->declaracaoAberta()) << "after a load failure no declaration is open";
    EXPECT_FALSE(rep->declaracaoCarregada());
    // Worked example: for DEC missing the kind is "DEC" and conteudo is null, so false is
    // expected; for DEC empty conteudo is a non-null empty string, so true is expected, as for
    // every GC and VC case.
    EXPECT_EQ(rep->existeDeclaracao(id(CpfA)), QString::fromLatin1(caso.arquivo) != u"DEC" || caso.conteudo != nullptr)
        << "true whenever the declaration file exists";
    EXPECT_EQ(erroDe([&] { bens->recuperar(id(CpfA), 0); }), esperado);
    // podeAbrir gives false, and recuperar throws the same text as the store itself.
    EXPECT_FALSE(bens->podeAbrir(id(CpfA)));
    // The statements' own sections refuse the same way: an unreadable statement is never read as
    // an empty one that a later save would write over it.
    auto imoveis = SecoesXML::criarLista<FichaGanhoImoveis>(rep);
    auto totaisVC = SecoesXML::criarEntidade<FichaTransportesVariacaoCambial>(rep);
    EXPECT_EQ(erroDe([&] { imoveis->recuperar(id(CpfA), 0); }), esperado);
    EXPECT_EQ(erroDe([&] { totaisVC->recuperar(id(CpfA)); }), esperado);
    EXPECT_EQ(erroDe([&] { rep->recuperarDeclaracao(id(CpfA)); }), esperado) << "and again: never a new one";
    // The section stores and the store are released before the final snapshot, so anything they
    // write on destruction would also show as a difference.
    bens.reset();
    imoveis.reset();
    totaisVC.reset();
    rep.reset();
    EXPECT_EQ(retrato(dados()), antes) << "no file written, replaced or added";
    // For GC and VC cases the declaration must still be listed after a new start; for DEC cases
    // either outcome is accepted.
    EXPECT_TRUE(novoRepositorio()->procurarIdDeclaracao(CpfA) || QString::fromLatin1(caso.arquivo) == u"DEC")
        << "a declaration whose file is there stays in the index";
}

// Every message is compared whole, Portuguese text, line and column included. Worked example for
// GC corrupt: the second line starts with "<Ganho a=", nine characters, so the unquoted 1 is
// column 10. In DEC corrupt the Bens opened on the third line is still open when the fourth line
// closes Declaracao. A file whose root is of another kind gives the "não pode ser aberto" text
// rather than a corruption text.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoDanificado,
    ::testing::ValuesIn(std::vector<CasoArquivo>{
        {"GC missing", "GC", nullptr,
         u"Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
        {"VC missing", "VC", nullptr,
         u"Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
        // (without a declaration file beside two empty ones there is nothing to keep: see
        // WhatACreationCutShortLeftIsMadeAnew)
        {"DEC missing", "DEC", nullptr,
         u"Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!",
         "<GanhosCapital xmlns=\"http://www.tvl.gov.br/declaracao\"><Ganho/></GanhosCapital>"},
        {"DEC corrupt", "DEC", "<?xml version=\"1.0\"?>\n<Declaracao>\n  <Bens>\n</Declaracao>\n",
         u"Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 4 Coluna : 3"},
        {"DEC empty", "DEC", "",
         u"Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 1"},
        {"DEC of another kind", "DEC", "<VariacaoCambial/>",
         u"Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!"},
        {"GC corrupt", "GC", "<GanhosCapital>\n<Ganho a=1/></GanhosCapital>",
         u"Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : 2 Coluna : 10"},
        {"GC of another kind", "GC", "<Declaracao/>",
         u"Repositório XML - Erro Fatal, arquivo de Ganhos de Capital não pode ser aberto!"},
        {"VC corrupt", "VC", "<VariacaoCambial>ção<</VariacaoCambial>",
         u"Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : 1 Coluna : 22"},
        {"VC of another kind", "VC", "<GanhosCapital/>",
         u"Repositório XML - Erro Fatal, arquivo de Variação Cambial não pode ser aberto!"},
    }));

// ---- opening another declaration ----

TEST_F(RepositorioZORBXMLTest, SectionStoreOpeningAnotherDeclarationWritesTheOpenOneFirst) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    auto rep = novoRepositorio();
    auto bens = SecoesXML::criarLista<FichaBens>(rep);
    auto bem = std::make_shared<Bem>();
    bem->setCodigo(QStringLiteral("11"));
    bem->setDiscriminacao(QStringLiteral("Casa incluída"));
    // incluir changes only A's document in memory, as the file check right after shows.
    bens->incluir(id(CpfA), bem); // in A's document, not yet in its file
    EXPECT_FALSE(ler(dec(CpfA)).contains("Casa incluída"));

    // Opening B through a section store writes A's documents to disk before B is loaded, so the
    // pending Bem is kept.
    bens->recuperar(id(CpfB), 0);
    EXPECT_TRUE(ler(dec(CpfA)).contains("Casa incluída")) << "A's documents were written before B was loaded";
    EXPECT_TRUE(rep->ehDeclaracaoAberta(id(CpfB)));
}

TEST_F(RepositorioZORBXMLTest, RecuperarDeclaracaoOfAnotherDoesNotWriteTheOpenOne) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    auto rep = novoRepositorio();
    auto bens = SecoesXML::criarLista<FichaBens>(rep);
    auto bem = std::make_shared<Bem>();
    bem->setCodigo(QStringLiteral("11"));
    rep->recuperarDeclaracao(id(CpfA));
    bens->incluir(id(CpfA), bem);
    const auto antes = retrato(dados());

    // Unlike the section store, recuperarDeclaracao for another identity closes A without writing,
    // and the Bem added to A is lost.
    rep->recuperarDeclaracao(id(CpfB));
    EXPECT_EQ(retrato(dados()), antes) << "A closed without writing";

    // A's section cache belongs to a declaration no longer open: it never writes into B.
    EXPECT_EQ(erroDe([&] { bens->salvar(id(CpfA)); }), QStringLiteral("Repositório XML - Salvar Bens antes de Recuperar Bens"));
    EXPECT_EQ(erroDe([&] { bens->excluir(id(CpfA), bem); }),
              QStringLiteral("Repositório XML - Excluir Bens antes de Recuperar Bens"));
    EXPECT_EQ(erroDe([&] { bens->atualizar(id(CpfA)); }),
              QStringLiteral("Repositório XML - Atualizar Bens antes de Recuperar Bens"));
    // B was opened through the store, not through this section store, so its Bens section has no
    // cache to save either.
    EXPECT_EQ(erroDe([&] { bens->salvar(id(CpfB)); }), QStringLiteral("Repositório XML - Salvar Bens antes de Recuperar Bens"))
        << "B's section was never loaded";
    bens.reset();
    rep.reset();
    EXPECT_EQ(retrato(dados()), antes) << "closing the store writes nothing either";
}

// ---- saving ----

TEST_F(RepositorioZORBXMLTest, SaveBeforeRecoverIsRefused) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    auto rep = novoRepositorio();
    const QString texto = QStringLiteral("Repositório XML - Salvar Declaracao antes de recuperar Declaracao");
    // Saving is refused until the declaration has been loaded by recuperarDeclaracao, and only for
    // that same identity.
    EXPECT_EQ(erroDe([&] { rep->salvarDeclaracao(id(CpfA)); }), texto);
    // Open through a section store only: open, but not loaded.
    SecoesXML::criarLista<FichaBens>(rep)->recuperar(id(CpfA), 0);
    // Opening through a section store makes A open but not loaded, which is still not enough to
    // save.
    EXPECT_EQ(erroDe([&] { rep->salvarDeclaracao(id(CpfA)); }), texto);
    rep->recuperarDeclaracao(id(CpfA));
    // The loaded declaration is A, so saving B is refused; saving A gives no error, shown by the
    // empty text.
    EXPECT_EQ(erroDe([&] { rep->salvarDeclaracao(id(CpfB)); }), texto);
    EXPECT_EQ(erroDe([&] { rep->salvarDeclaracao(id(CpfA)); }), QString());
}

TEST_F(RepositorioZORBXMLTest, SavingWritesDataIdentityAndIndexAndRoundTripsTheFile) {
    auto rep = novoRepositorio();
    IdDeclaracao a = id(CpfA);
    auto declaracao = std::dynamic_pointer_cast<DeclaracaoCompleta>(rep->recuperarDeclaracao(a));
    ASSERT_TRUE(declaracao);
    declaracao->setNumeroQuotas(8);
    declaracao->setImpostoComplementar(321.09);
    declaracao->informacoesBancarias().setCodigoBanco(QStringLiteral("237"));
    // The identity is changed in a local copy; the store takes the new name, flags and
    // retificadora from the argument to salvarDeclaracao.
    a.setNome(QStringLiteral("Nome Novo"));
    a.setGerada(true);
    a.setRetificadora(RespostaSN::Nao);
    rep->salvarDeclaracao(a);
    EXPECT_EQ(declaracao->id().nome(), QStringLiteral("Nome Novo")) << "the declaration's identity follows";

    pugi::xml_document d;
    const pugi::xml_node raiz = raizDoArquivo(d, dec(CpfA));
    EXPECT_EQ(nomesFilhos(raiz)[0], "DadosDeclaracao");
    EXPECT_EQ(nomesFilhos(raiz)[1], "IdDeclaracao");
    EXPECT_STREQ(raiz.child("DadosDeclaracao").attribute("NumeroQuotas").value(), "8");
    // Worked example: 321.09 is written with a decimal comma as "321,09", and the reload further
    // down turns it back into 321.09.
    EXPECT_STREQ(raiz.child("DadosDeclaracao").child("Completa").attribute("ImpostoComplementar").value(), "321,09");
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("Nome").value(), "Nome Novo");
    // A fresh store reads the index file, so this checks the saved entry on disk rather than the
    // in-memory one.
    const auto noIndice = novoRepositorio()->procurarIdDeclaracao(CpfA);
    EXPECT_EQ(*noIndice, a);
    EXPECT_EQ(rep->listarIdDeclaracoes()->quantidade(), 1) << "replaced, not appended";

    // Read back and saved again: the same bytes.
    const QByteArray primeiro = ler(dec(CpfA));
    // Closing forces the next recuperarDeclaracao to read the file; saving again must then give
    // back the exact bytes, so nothing is reordered or reformatted on a round trip.
    rep->fecharDeclaracao();
    auto relida = std::dynamic_pointer_cast<DeclaracaoCompleta>(rep->recuperarDeclaracao(a));
    EXPECT_EQ(relida->numeroQuotas(), 8);
    EXPECT_EQ(relida->impostoComplementar(), 321.09);
    EXPECT_EQ(relida->informacoesBancarias().codigoBanco(), QStringLiteral("237"));
    rep->salvarDeclaracao(a);
    EXPECT_EQ(ler(dec(CpfA)), primeiro);
}

TEST_F(RepositorioZORBXMLTest, SavingAFileWithoutDataOrIdentityPutsThemFirstAndSecond) {
    criarDeclaracao(id(CpfA));
    // A hand-written file holding only Bens, with no DadosDeclaracao or IdDeclaracao.
    escrever(dec(CpfA), "<Declaracao xmlns='http://www.tvl.gov.br/declaracao'><Bens/></Declaracao>");
    auto rep = novoRepositorio();
    rep->recuperarDeclaracao(id(CpfA));
    rep->salvarDeclaracao(id(CpfA));
    pugi::xml_document d;
    // The save puts DadosDeclaracao and IdDeclaracao first and appends the two rural sections
    // after Bens, but adds none of the other sections a new declaration has.
    EXPECT_EQ(nomesFilhos(raizDoArquivo(d, dec(CpfA))),
              (std::vector<std::string>{"DadosDeclaracao", "IdDeclaracao", "Bens", "ATIVIDADERURAL_BRASIL",
                                        "ATIVIDADERURAL_EXTERIOR"}));
}

TEST_F(RepositorioZORBXMLTest, CompleteModelDataSurviveAChangeToTheSimplifiedModel) {
    auto rep = novoRepositorio();
    IdDeclaracao a = id(CpfA, true);
    auto completa = std::dynamic_pointer_cast<DeclaracaoCompleta>(rep->recuperarDeclaracao(a));
    completa->setInstrucaoDependentes(3);
    completa->setImpostoPagoExterior(99.9);
    rep->salvarDeclaracao(a);

    // Switching to the simplified model is done only through the identity passed on close and
    // reload.
    a.setCompleta(false);
    rep->fecharDeclaracao();
    auto simplificada = rep->recuperarDeclaracao(a);
    ASSERT_TRUE(dynamic_cast<DeclaracaoSimplificada*>(simplificada.get()));
    simplificada->setNumeroQuotas(2);
    rep->salvarDeclaracao(a);
    pugi::xml_document d;
    const pugi::xml_node dadosDeclaracao = raizDoArquivo(d, dec(CpfA)).child("DadosDeclaracao");
    EXPECT_STREQ(dadosDeclaracao.attribute("NumeroQuotas").value(), "2");
    // The Completa element keeps InstrucaoDependentes while the declaration is simplified, so
    // switching back later restores it.
    EXPECT_STREQ(dadosDeclaracao.child("Completa").attribute("InstrucaoDependentes").value(), "3");
    // The index follows the saved identity and lists the declaration as not complete.
    EXPECT_FALSE(novoRepositorio()->procurarIdDeclaracao(CpfA)->completa());

    a.setCompleta(true);
    rep->fecharDeclaracao();
    auto deVolta = std::dynamic_pointer_cast<DeclaracaoCompleta>(rep->recuperarDeclaracao(a));
    ASSERT_TRUE(deVolta);
    // Data from both models come back: the complete-model fields from before the switch and the
    // quota count set while simplified.
    EXPECT_EQ(deVolta->instrucaoDependentes(), 3);
    EXPECT_EQ(deVolta->impostoPagoExterior(), 99.9);
    EXPECT_EQ(deVolta->numeroQuotas(), 2);
}

TEST_F(RepositorioZORBXMLTest, WriteFailuresGiveTheirTexts) {
    criarDeclaracao(id(CpfA));
    auto rep = novoRepositorio();
    rep->recuperarDeclaracao(id(CpfA));
    // A folder where the declaration file should be: it cannot be written.
    ASSERT_TRUE(QFile::remove(dec(CpfA)));
    // A folder at the file's path makes the write fail without touching permissions.
    ASSERT_TRUE(QDir().mkpath(dec(CpfA)));
    EXPECT_EQ(erroDe([&] { rep->gravarArquivoDeclaracao(); }),
              QStringLiteral("Repositório XML - Erro salvando o arquivo de Declaração!"));
    // salvarDeclaracao passes the lower write error up with its text unchanged instead of wrapping
    // it.
    EXPECT_EQ(erroDe([&] { rep->salvarDeclaracao(id(CpfA)); }),
              QStringLiteral("Repositório XML - Erro salvando o arquivo de Declaração!"))
        << "a lower store error keeps its text";
    ASSERT_TRUE(QFile::remove(gc(CpfA)));
    ASSERT_TRUE(QDir().mkpath(gc(CpfA)));
    EXPECT_EQ(erroDe([&] { rep->gravarArquivoGanhosCapital(); }),
              QStringLiteral("Repositório XML - Erro salvando o arquivo de Ganhos de Capital!"));
    ASSERT_TRUE(QFile::remove(vc(CpfA)));
    ASSERT_TRUE(QDir().mkpath(vc(CpfA)));
    EXPECT_EQ(erroDe([&] { rep->gravarArquivoVariacaoCambial(); }),
              QStringLiteral("Repositório XML - Erro salvando o arquivo de Variação Cambial!"));
    ASSERT_TRUE(QFile::remove(indice()));
    ASSERT_TRUE(QDir().mkpath(indice()));
    // Only A was created here, yet deleting B still rewrites the index, and the folder at the
    // index's path makes that write fail.
    EXPECT_EQ(erroDe([&] { rep->excluirDeclaracao(id(CpfB)); }),
              QStringLiteral("Repositório XML - Erro salvando o arquivo de Identificação de Declarações!"));

    // An index that cannot be written never stops the start.
    auto outro = novoRepositorio();
    // The new start neither throws on the index it cannot write nor lists A, whose declaration
    // path is now a folder.
    EXPECT_EQ(outro->listarIdDeclaracoes()->quantidade(), 0) << "the only declaration cannot be read";

    rep->fecharDeclaracao();
    // With nothing open gravarArquivoDeclaracao does nothing, so it gives no error even though the
    // path is still a folder.
    EXPECT_EQ(erroDe([&] { rep->gravarArquivoDeclaracao(); }), QString()) << "nothing open: nothing written";
}

TEST_F(RepositorioZORBXMLTest, NewDeclarationThatCannotBeWrittenLeavesNothingHalfMade) {
    novoRepositorio();
    // The capital-gains file cannot be created: a folder holds its name.
    ASSERT_TRUE(QDir().mkpath(gc(CpfA)));
    auto rep = novoRepositorio();
    EXPECT_EQ(erroDe([&] { rep->recuperarDeclaracao(id(CpfA)); }),
              QStringLiteral("Repositório XML - Erro salvando o arquivo de Ganhos de Capital!"));
    // The failed creation leaves no declaration file, no index entry and nothing open.
    EXPECT_FALSE(QFileInfo::exists(dec(CpfA)));
    EXPECT_FALSE(rep->procurarIdDeclaracao(CpfA));
    EXPECT_FALSE(rep->declaracaoAberta());
}

// ---- closing and deleting ----

TEST_F(RepositorioZORBXMLTest, ClosingForgetsTheOpenAndLoadedDeclarations) {
    auto rep = novoRepositorio();
    const auto primeira = rep->recuperarDeclaracao(id(CpfA));
    // Registers A as owner of the Bens cache, so the close below must clear this table too.
    rep->definirDonoCache(id(CpfA), QStringLiteral("Bens"));
    rep->fecharDeclaracao();
    EXPECT_FALSE(rep->declaracaoAberta());
    EXPECT_FALSE(rep->donoCache(QStringLiteral("Bens")));
    EXPECT_FALSE(rep->declaracaoCarregada());
    // Closing drops the in-memory declaration, so the next recuperarDeclaracao builds a new object
    // from the files.
    EXPECT_NE(rep->recuperarDeclaracao(id(CpfA)), primeira) << "read again from the files";
}

TEST_F(RepositorioZORBXMLTest, DeletingRemovesFilesIndexEntryAndAFolderLeftEmpty) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    auto rep = novoRepositorio();
    rep->recuperarDeclaracao(id(CpfA));
    // The save keeps a .BAK copy of the declaration file, which deletion must also remove for A's
    // folder to end up empty.
    rep->salvarDeclaracao(id(CpfA)); // leaves a backup copy beside the file
    ASSERT_TRUE(QFileInfo::exists(dec(CpfA) + QStringLiteral(".BAK")));
    // A file the store did not write, so B's folder must survive the deletion.
    escrever(dados() + CpfB + QStringLiteral("/anotacoes.txt"), "do usuário");

    rep->excluirDeclaracao(id(CpfA));
    rep->excluirDeclaracao(id(CpfB));
    EXPECT_FALSE(rep->declaracaoAberta());
    // A's folder held only the store's own files and the .BAK, so the folder itself is removed.
    EXPECT_FALSE(QFileInfo::exists(dados() + CpfA)) << "the folder held only the store's files";
    EXPECT_TRUE(QFileInfo::exists(dados() + CpfB + QStringLiteral("/anotacoes.txt")));
    EXPECT_FALSE(QFileInfo::exists(dec(CpfB)));
    EXPECT_FALSE(QFileInfo::exists(gc(CpfB)));
    EXPECT_FALSE(QFileInfo::exists(vc(CpfB)));
    EXPECT_EQ(rep->listarIdDeclaracoes()->quantidade(), 0);
    EXPECT_EQ(novoRepositorio()->listarIdDeclaracoes()->quantidade(), 0);
    // Deleting an identity that is already gone is not an error.
    EXPECT_EQ(erroDe([&] { rep->excluirDeclaracao(id(CpfA)); }), QString()) << "nothing left to delete";
}

// ---- identifiers read from files ----

TEST_F(RepositorioZORBXMLTest, IdentifiersReadFromFilesNeverBecomePaths) {
    // A victim outside the data folder, where "../vitima" would lead.
    const QString vitima = raizTemporaria() + QStringLiteral("/vitima/DEC../vitima.xml");
    escrever(vitima, "<Declaracao/>");
    escrever(raizTemporaria() + QStringLiteral("/vitima/GC../vitima.xml"), "<GanhosCapital/>");
    escrever(raizTemporaria() + QStringLiteral("/vitima/VC../vitima.xml"), "<VariacaoCambial/>");
    const auto fora = retrato(raizTemporaria() + QStringLiteral("/vitima"));

    // A declaration file whose identity names another place, and an index naming it.
    copiarFixture(QStringLiteral("minima"), dados());
    QByteArray texto = ler(dec(CpfMinima));
    // The fixture's own declaration file is edited to claim "../vitima" as its identifier, and the
    // index is replaced by one naming it too.
    texto.replace("IDDeclaracao=\"12345678909\"", "IDDeclaracao=\"../vitima\"");
    escrever(dec(CpfMinima), texto);
    escrever(indice(), "<Declaracoes><IdDeclaracao IDDeclaracao=\"../vitima\" CPF=\"1\"/></Declaracoes>");

    auto rep = novoRepositorio();
    // Neither the index entry nor the declaration file's claimed identity is listed.
    EXPECT_EQ(rep->listarIdDeclaracoes()->quantidade(), 0);
    const IdDeclaracao maliciosa(QStringLiteral("../vitima"));
    EXPECT_FALSE(rep->existeDeclaracao(maliciosa));
    // The store and the section store refuse with different texts, and neither reads the files
    // outside the data folder.
    EXPECT_EQ(erroDe([&] { rep->recuperarDeclaracao(maliciosa); }),
              QStringLiteral("Repositório XML - Erro recuperando cache local de Declaração"));
    auto bens = SecoesXML::criarLista<FichaBens>(rep);
    EXPECT_EQ(erroDe([&] { bens->recuperar(maliciosa, 0); }),
              QStringLiteral("Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"));
    // Deleting "../vitima", ".." or an empty identifier must remove nothing inside or outside the
    // data folder.
    rep->excluirDeclaracao(maliciosa);
    rep->excluirDeclaracao(IdDeclaracao(QStringLiteral("..")));
    rep->excluirDeclaracao(IdDeclaracao(QString()));
    EXPECT_EQ(retrato(raizTemporaria() + QStringLiteral("/vitima")), fora);
    EXPECT_TRUE(QFileInfo::exists(dec(CpfMinima))) << "the folder with the odd identity is left alone";
    // Nothing was created outside the data folder.
    EXPECT_EQ(QDir(raizTemporaria()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Dados"), QStringLiteral("vitima")}));
}

// ---- the cache-owner table ----

TEST_F(RepositorioZORBXMLTest, CacheOwnerTableIsClearedWhenTheOpenDeclarationChanges) {
    criarDeclaracao(id(CpfA));
    criarDeclaracao(id(CpfB));
    auto rep = novoRepositorio();
    // abrirArquivos opens A without loading it; the owner table is set after that.
    rep->abrirArquivos(id(CpfA));
    rep->definirDonoCache(id(CpfA), QStringLiteral("Bens"));
    EXPECT_TRUE(rep->detem(id(CpfA), QStringLiteral("Bens")));
    EXPECT_FALSE(rep->detem(id(CpfA), QStringLiteral("Dividas")));
    // Opening the identity that is already open leaves the owner table as it was.
    rep->abrirArquivos(id(CpfA));
    EXPECT_TRUE(rep->detem(id(CpfA), QStringLiteral("Bens"))) << "opening the open one again changes nothing";
    // Opening a different identity clears the table, so no section keeps an owner from A.
    rep->abrirArquivos(id(CpfB));
    EXPECT_FALSE(rep->donoCache(QStringLiteral("Bens")));
    // An owner of std::nullopt holds nothing: detem gives false for B.
    rep->definirDonoCache(std::nullopt, QStringLiteral("Bens"));
    EXPECT_FALSE(rep->detem(id(CpfB), QStringLiteral("Bens")));
}

// ---- the registries handed to every declaration ----

TEST_F(RepositorioZORBXMLTest, EveryDeclarationGetsTheRegistriesAndReachesItsFichasThroughThem) {
    copiarFixture(QStringLiteral("minima"), dados());
    auto rep = novoRepositorio();
    // The registries are built from the store and then handed back to it, so every declaration it
    // loads or creates shares the same instances.
    CadastrosDeclaracao cadastros = CadastrosXML::criar(rep);
    const auto cadastroBens = cadastros.bens;
    rep->definirCadastros(cadastros);

    const IdDeclaracao minima = id(CpfMinima);
    auto declaracao = rep->recuperarDeclaracao(minima);
    EXPECT_EQ(declaracao->cadastros().bens, cadastroBens);
    // The expected total is written as a sum of the fixture's values and compared exactly with
    // EXPECT_EQ, so the result must match to the last bit.
    EXPECT_EQ(declaracao->totalBensAnoAtual(), 80000 + 18000.5 + 1e-6);
    EXPECT_EQ(declaracao->totalDividasAnoAtual(), 250.25);
    // Every section is loaded and saved through the registries given to the declaration.
    declaracao->carregarTudo();
    declaracao->salvarTudo();

    // A new declaration gets them too.
    auto nova = rep->recuperarDeclaracao(id(CpfA));
    EXPECT_EQ(nova->cadastros().bens, cadastroBens);
    EXPECT_EQ(nova->totalBensAnoAtual(), 0.0);
    // Nothing holds the store in a cycle: the leak check at exit sees everything freed.
}
