/*
 * Checks the facade as the factory builds it, on the fixture's working folder. The factory hands
 * out one shared instance, and that instance's registries are the very objects each declaration it
 * loads uses. The tests cover building the facade with null registries, loading every shipped code
 * table, the validators that look codes up in those tables, and a table whose bytes no longer
 * match its checksum.
 */
#include "fachada/FachadaZORB.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FabricaZORB.h"
#include "model/Declaracao.h"
#include "tables/ElementoTabela.h"
#include "util/Excecoes.h"
#include "util/TIni.h"
#include "util/Validador.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class FachadaComTabelas : public PastaDeTrabalho {
protected:
    // Drains the iterator and collects each element's code, so the iterator cannot be used again
    // afterwards.
    static QStringList codigos(const std::shared_ptr<IIteratorTabela>& it) {
        QStringList lista;
        while (it->temProximo()) {
            lista << it->proximo()->codigo();
        }
        return lista;
    }
};

} // namespace

TEST_F(FachadaComTabelas, BuiltOnceAndReturnedAgain) {
    const auto a = FabricaZORB::obterFachada();
    const auto b = FabricaZORB::obterFachada();
    // Two calls without descartarFachada in between return the same pointer.
    EXPECT_EQ(a, b);
}

TEST_F(FachadaComTabelas, EachFamilyIsTheRegistryTheDeclarationsUse) {
    const auto f = FabricaZORB::obterFachada();
    IdDeclaracao id;
    id.setCPF(QStringLiteral("11144477735"));
    id.setIdentificador(id.cpf());
    id.setNome(QStringLiteral("JOSE DA SILVA"));
    const auto declaracao = f->recuperarDeclaracao(id);
    // The addresses are compared, not the contents: the facade and the declaration must share each
    // registry.
    EXPECT_EQ(&f->bens(), declaracao->cadastros().bens.get());
    EXPECT_EQ(&f->dividas(), declaracao->cadastros().dividas.get());
    EXPECT_EQ(&f->contribuintes(), declaracao->cadastros().contribuintes.get());
    EXPECT_EQ(&f->conjuges(), declaracao->cadastros().conjuges.get());
    // The typed ficha lookup returns the same object as bens(), seen as its CadastroLista base.
    EXPECT_EQ(&f->ficha<FichaBens>(), static_cast<CadastroLista<FichaBens>*>(&f->bens()));
    // What the family includes, the declaration's totals see.
    auto bem = std::make_shared<Bem>();
    bem->setValorAnoAtual(12.5);
    f->bens().incluir(id, bem);
    // The asset is only included, never saved, and the declaration's total already shows its 12.5.
    EXPECT_EQ(declaracao->totalBensAnoAtual(), 12.5);
}

// Null arguments with empty registries are refused when the facade is built.
TEST(FachadaZORB, IsNotBuiltWithoutEveryRegistry) {
    EXPECT_THROW(FachadaZORB(nullptr, CadastrosDeclaracao(), nullptr), ERepositorioError);
}

TEST_F(FachadaComTabelas, ShippedTablesLoadAndHoldTheCodesTheRulesName) {
    const auto f = FabricaZORB::obterFachada();
    const struct {
        const char* tabela;
        TabelaCodigo codigo;
        QStringList exigidos;
    } casos[] = {
        {"NaturezaOcupacao",
         TabelaCodigo::NaturezaOcupacao,
         {u"81"_qs, u"13"_qs, u"61"_qs, u"71"_qs, u"72"_qs}},
        {"OcupacaoPrincipal", TabelaCodigo::OcupacaoPrincipal, {}},
        {"Representacoes", TabelaCodigo::Representacoes, {}},
        {"UFs", TabelaCodigo::UFs, {u"SP"_qs, u"DF"_qs, u"TO"_qs}},
        {"Paises", TabelaCodigo::Paises, {u"105"_qs}},
        {"Dependencias", TabelaCodigo::Dependencias, {}},
        {"TipoBens", TabelaCodigo::TipoBens, {u"61"_qs, u"62"_qs}},
        {"TipoBensAR", TabelaCodigo::TipoBensAR, {}},
        {"TipoDivida", TabelaCodigo::TipoDivida, {}},
        {"TipoPagamentos",
         TabelaCodigo::TipoPagamentos,
         {u"01"_qs, u"02"_qs, u"03"_qs, u"04"_qs, u"05"_qs, u"06"_qs, u"07"_qs, u"08"_qs, u"09"_qs,
          u"10"_qs}},
        {"TipoAtividadesRurais",
         TabelaCodigo::TipoAtividadesRurais,
         {u"10"_qs, u"11"_qs, u"12"_qs, u"13"_qs, u"14"_qs, u"15"_qs, u"99"_qs}},
        {"CondicoesExploracao", TabelaCodigo::CondicoesExploracao, {u"1"_qs, u"2"_qs, u"3"_qs}},
        {"Bancos", TabelaCodigo::Bancos, {u"001"_qs}},
    };
    // Each table must load without throwing, hold at least one element and contain every listed
    // code; an empty list checks only that the table is not empty.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        std::shared_ptr<IIteratorTabela> it;
        ASSERT_NO_THROW(it = f->recuperarTabela(c.codigo));
        EXPECT_GT(it->quantidade(), 0);
        const QStringList lidos = codigos(it);
        for (const QString& codigo : c.exigidos) {
            EXPECT_TRUE(lidos.contains(codigo)) << codigo.toStdString();
        }
    }
    EXPECT_EQ(f->recuperarTabela(TabelaCodigo::UFs)->quantidade(), 27);
}

TEST_F(FachadaComTabelas, ValidatorsCheckCodesThroughTheShippedTables) {
    const auto f = FabricaZORB::obterFachada();
    EXPECT_NO_THROW(Validador::verificarUF(QStringLiteral("SP")));
    // The lookup is case-sensitive: "SP" passes and "sp" is refused.
    EXPECT_THROW(Validador::verificarUF(QStringLiteral("sp")), ElementoTabelaInvalidoException);
    EXPECT_NO_THROW(Validador::verificarNaturezaOcupacao(QStringLiteral("81")));
    EXPECT_THROW(Validador::verificarNaturezaOcupacao(QStringLiteral("")), ElementoTabelaInvalidoException);
    EXPECT_NO_THROW(Validador::verificarCondicaoExploracao(QStringLiteral("1")));
    EXPECT_NO_THROW(Validador::verificarTipoAtividadeRural(QStringLiteral("99")));
}

TEST_F(FachadaComTabelas, ATamperedTableFailsOnceThenIsEmpty) {
    const QString arquivoBancos = caminho(QStringLiteral("TabelasBase/Bancos.txt"));
    QFile arquivo(arquivoBancos);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    QByteArray bytes = arquivo.readAll();
    // The byte at index 5 becomes 'B' if it was 'A' and 'A' otherwise, so it always changes while
    // the length stays the same.
    bytes[5] = bytes[5] == 'A' ? 'B' : 'A';
    arquivo.seek(0);
    arquivo.write(bytes);
    arquivo.close();

    // The facade is obtained only after the file was changed, so its first read of Bancos meets
    // the altered bytes.
    const auto f = FabricaZORB::obterFachada();
    try {
        f->recuperarTabela(TabelaCodigo::Bancos);
        FAIL() << "expected EInOutBasesError";
    } catch (const EInOutBasesError& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Erro de checksum ao ler o arquivo %1")
                                    .arg(QDir::toNativeSeparators(arquivoBancos)));
    }
    // After the failed load, Bancos reads as an empty table instead of failing again.
    EXPECT_EQ(f->recuperarTabela(TabelaCodigo::Bancos)->quantidade(), 0);
    // The other tables are unaffected.
    EXPECT_GT(f->recuperarTabela(TabelaCodigo::UFs)->quantidade(), 0);
}
