// Creating a declaration in the new-declaration steps, on a temporary working folder.
#include "fachada/NovaDeclaracao.h"
#include "apoio/Arquivos.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

#include <functional>

using apoio::retrato;

namespace {

const QString kCpf = QStringLiteral("11144477735");
const QString kNome = QStringLiteral("JOSE DA SILVA");

// "E:" or "A:" and the message of the program's exception the call raises; empty when none.
QString falha(const std::function<void()>& f) {
    // Any other exception type is not caught and leaves the test.
    try {
        f();
    } catch (const EErroZorb& e) {
        return QStringLiteral("E:") + e.mensagem();
    } catch (const EAvisoZorb& e) {
        return QStringLiteral("A:") + e.mensagem();
    }
    return QString();
}

class NovaDeclaracaoTest : public PastaDeTrabalho {};

} // namespace

// The CPF is typed with its mask in both rounds; the identity and the folder use the digits only.
TEST_F(NovaDeclaracaoTest, CreatesTheDeclarationOfEitherModelWithTheNewIdentityFlags) {
    auto f = FabricaZORB::obterFachada();
    for (bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        const QString cpf = completa ? QStringLiteral("111.444.777-35") : QStringLiteral("529.982.247-25");
        const IdDeclaracao id = NovaDeclaracao::criar(*f, cpf, kNome, completa);
        const QString digitos = TClasseStr::removerMascara(cpf);
        EXPECT_EQ(id.identificador(), digitos);
        EXPECT_EQ(id.cpf(), digitos);
        EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Dados/%1/DEC%1.xml").arg(digitos))).isFile());

        FabricaZORB::descartarFachada();
        f = FabricaZORB::obterFachada();
        // Read through a rebuilt facade, so the flags come from the saved index: not generated,
        // rectifying not answered.
        const auto guardada = f->procurarIdDeclaracao(digitos);
        ASSERT_TRUE(guardada);
        EXPECT_EQ(guardada->nome(), kNome);
        EXPECT_EQ(guardada->completa(), completa);
        EXPECT_FALSE(guardada->gerada());
        EXPECT_EQ(guardada->retificadora(), RespostaSN::NaoRespondida);
    }
    EXPECT_EQ(f->listarIdDeclaracoes()->quantidade(), 2);
}

TEST_F(NovaDeclaracaoTest, EachStepRefusesWithItsSeverityAndCreatesNothing) {
    auto f = FabricaZORB::obterFachada();
    // The complete declaration that the "already exists" cases collide with.
    NovaDeclaracao::criar(*f, kCpf, kNome, true);
    f->fecharDeclaracao();
    // A picture of the data folder before the refusals, compared after them to show that no
    // refusal left anything behind.
    const auto antes = retrato(caminho(QStringLiteral("Dados")));
    const QString jaExiste = NovaDeclaracao::MensagemJaExiste.toString();

    struct Caso {
        const char* descricao;
        QString cpf;
        QString nome;
        QString esperado;
    } casos[] = {
        {"blank CPF", QStringLiteral("   "), kNome, QStringLiteral("E:Número de inscrição no CPF em branco")},
        {"wrong check digit", QStringLiteral("11144477736"), kNome,
         QStringLiteral("E:Número de inscrição no CPF inválido")},
        // Extra digits are refused, not cut to the first eleven.
        {"twelve digits", kCpf + u'1', kNome, QStringLiteral("E:Número de inscrição no CPF inválido")},
        {"letters", QStringLiteral("1114447773a"), kNome,
         QStringLiteral("E:Número de inscrição no CPF inválido")},
        {"existing, typed with its mask", QStringLiteral("111.444.777-35"), kNome,
         QStringLiteral("A:") + jaExiste},
        // The CPF is checked before the name.
        {"existing and a bad name", kCpf, QStringLiteral("X"), QStringLiteral("A:") + jaExiste},
        {"name with digits", QStringLiteral("52998224725"), QStringLiteral("JOSE 2 SILVA"),
         QStringLiteral("E:Nome não pode ter números")},
        {"one-part name", QStringLiteral("52998224725"), QStringLiteral("JOSE"),
         QStringLiteral("E:Nome tem menos de 2 partes")},
        {"estate name", QStringLiteral("52998224725"), QStringLiteral("Espólio de Jose Silva"),
         QStringLiteral(
             "A:Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO")},
    };
    // Every case asks for a simplified declaration, so an existing one that is still complete at
    // the end proves it was not overwritten.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The case that pairs an existing CPF with a one-part name gets the existing-CPF warning,
        // not the name error, because the CPF is checked first.
        EXPECT_EQ(falha([&] { NovaDeclaracao::criar(*f, c.cpf, c.nome, false); }), c.esperado);
    }
    EXPECT_EQ(retrato(caminho(QStringLiteral("Dados"))), antes);
    const auto existente = f->procurarIdDeclaracao(kCpf);
    ASSERT_TRUE(existente);
    EXPECT_TRUE(existente->completa()) << "the existing declaration keeps its model";
    EXPECT_EQ(f->listarIdDeclaracoes()->quantidade(), 1);

    // The steps one at a time, as the dialog runs them when a field is left.
    EXPECT_EQ(falha([&] { NovaDeclaracao::conferirCPF(*f, kCpf); }), QStringLiteral("A:") + jaExiste);
    // A free masked CPF passes and returns an identity holding only the digits.
    EXPECT_EQ(NovaDeclaracao::conferirCPF(*f, QStringLiteral("529.982.247-25")).identificador(),
              QStringLiteral("52998224725"));
    // A name of several parts ending in "III" raises nothing.
    EXPECT_EQ(falha([] { NovaDeclaracao::conferirNome(QStringLiteral("JOSE DA SILVA III")); }), QString());
}
