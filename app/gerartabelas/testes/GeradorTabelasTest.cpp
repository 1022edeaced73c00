#include "GeradorTabelas.h"

#include "tables/ArquivoTabela.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace GeradorTabelas;

namespace {

const Definicao& def(const char* nome) {
    const Definicao* d = definicao(QString::fromLatin1(nome));
    if (d == nullptr) {
        throw std::runtime_error(nome);
    }
    return *d;
}

struct Leitura {
    Fonte fonte;
    QList<Problema> problemas;
};

Leitura ler(const char* tabela, const QByteArray& conteudo) {
    Leitura r;
    r.fonte = lerFonte(def(tabela), conteudo, QStringLiteral("X.tsv"), r.problemas);
    return r;
}

QString fonteShipada(const QString& nome) {
    return QStringLiteral(ZORB_SOURCE_DIR "/data/tabelas/") + nome + QStringLiteral(".tsv");
}

void gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// A folder of fourteen minimal valid sources.
void criarFontesMinimas(const QDir& pasta) {
    for (const Definicao& d : definicoes()) {
        QByteArray linha;
        if (d.nome == QStringLiteral("UFs")) {
            linha = "SP\tS\xC3\xA3o Paulo\n";
        } else if (d.nome == QStringLiteral("OcupPrincipal1")) {
            linha = "01\tProfissionais da sa\xC3\xBA" "de\n";
        } else if (d.nome == QStringLiteral("OcupPrincipal2")) {
            linha = "01\t225\tM\xC3\xA9" "dico\n";
        } else if (d.nome == QStringLiteral("Representacoes")) {
            linha = "063\tBuenos Aires\tArgentina\tEmbaixada do Brasil\n";
        } else {
            linha = QByteArray(d.larguras.first(), '1') + "\tDescri\xC3\xA7\xC3\xA3o\n";
        }
        gravar(pasta.filePath(d.nome + QStringLiteral(".tsv")), "# coment\xC3\xA1rio\n" + linha);
    }
}

} // namespace

TEST(GeradorTabelasDefinicoes, FourteenTablesWithTheirWidths) {
    ASSERT_EQ(definicoes().size(), 14);
    EXPECT_EQ(def("Paises").larguras, (QList<int>{3, 42}));
    EXPECT_EQ(def("Representacoes").larguras, (QList<int>{3, 25, 25, 40}));
    EXPECT_EQ(def("OcupPrincipal2").larguras, (QList<int>{2, 3, 140}));
    EXPECT_EQ(def("OcupPrincipal2").camposCodigo, 2);
    EXPECT_EQ(def("CondicoesExploracao").larguras, (QList<int>{1, 60}));
    EXPECT_FALSE(def("UFs").codigoNumerico);
    EXPECT_TRUE(def("Bancos").codigoNumerico);
    EXPECT_EQ(definicao(QStringLiteral("Inexistente")), nullptr);
}

TEST(GeradorTabelasFonte, CommentsEmptyLinesCrLfAndBomAreAccepted) {
    const Leitura r = ler("TipoDivida", "\xEF\xBB\xBF# d\xC3\xADvidas\r\n\r\n11\tBanco\r\n   \n12\tPessoas f\xC3\xADsicas");
    EXPECT_TRUE(r.problemas.isEmpty());
    ASSERT_EQ(r.fonte.linhas.size(), 2);
    EXPECT_EQ(r.fonte.linhas.at(0), (QStringList{QStringLiteral("11"), QStringLiteral("Banco")}));
    EXPECT_EQ(r.fonte.linhas.at(1).at(1), QStringLiteral("Pessoas físicas"));
    EXPECT_EQ(r.fonte.numerosLinha, (QList<int>{3, 5}));
}

TEST(GeradorTabelasFonte, TextExactlyAtItsWidthIsAccepted) {
    const QByteArray texto(60, 'a');
    const Leitura r = ler("TipoDivida", "11\t" + texto + "\n");
    EXPECT_TRUE(r.problemas.isEmpty());
    ASSERT_EQ(r.fonte.linhas.size(), 1);
    // Widths count characters, not UTF-8 bytes: sixty accented letters still fit.
    QByteArray acentos;
    for (int i = 0; i < 60; ++i) {
        acentos += "\xC3\xA9";
    }
    EXPECT_TRUE(ler("TipoDivida", "11\t" + acentos + "\n").problemas.isEmpty());
}

struct CasoRecusado {
    const char* tabela;
    QByteArray conteudo;
    int linha;
    const char* trecho; // part of the message
};

class GeradorTabelasRecusa : public testing::TestWithParam<CasoRecusado> {};

TEST_P(GeradorTabelasRecusa, RowIsRefusedWithFileLineAndReason) {
    const CasoRecusado& caso = GetParam();
    const Leitura r = ler(caso.tabela, caso.conteudo);
    ASSERT_EQ(r.problemas.size(), 1);
    const Problema& p = r.problemas.first();
    EXPECT_EQ(p.arquivo, QStringLiteral("X.tsv"));
    EXPECT_EQ(p.linha, caso.linha);
    EXPECT_TRUE(p.mensagem.contains(QString::fromUtf8(caso.trecho))) << p.mensagem.toStdString();
    EXPECT_TRUE(p.texto().startsWith(QStringLiteral("X.tsv:%1: ").arg(caso.linha))) << p.texto().toStdString();
    // The refused row is not kept.
    EXPECT_FALSE(r.fonte.numerosLinha.contains(caso.linha));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeradorTabelasRecusa,
    testing::Values(
        CasoRecusado{"TipoDivida", "11\t" + QByteArray(61, 'a') + "\n", 1, "tem 61 caracteres e cabe no máximo 60"},
        CasoRecusado{"OcupPrincipal2", "01\t225\t" + QByteArray(141, 'a') + "\n", 1, "cabe no máximo 140"},
        CasoRecusado{"Representacoes", "063\t" + QByteArray(26, 'c') + "\tArgentina\tEmbaixada\n", 1,
                     "o campo 2 tem 26 caracteres e cabe no máximo 25"},
        CasoRecusado{"TipoDivida", "# c\n11\tBanco\tExtra\n", 2, "3 campos separados por TAB; a tabela TipoDivida tem 2"},
        CasoRecusado{"TipoDivida", "11 Banco\n", 1, "1 campos separados por TAB"},
        CasoRecusado{"TipoBens", "1\tCasa\n", 1, "o código \"1\" deve ter exatamente 2 caracteres"},
        CasoRecusado{"Paises", "1058\tBrasil\n", 1, "deve ter exatamente 3 caracteres"},
        CasoRecusado{"Bancos", "0A1\tBanco\n", 1, "o código \"0A1\" deve ter somente dígitos"},
        CasoRecusado{"UFs", "sp\tSão Paulo\n", 1, "somente letras maiúsculas"},
        CasoRecusado{"UFs", "S1\tSão Paulo\n", 1, "somente letras maiúsculas"},
        CasoRecusado{"OcupPrincipal2", "1\t225\tMédico\n", 1, "o código do grupo \"1\" deve ter exatamente 2"},
        CasoRecusado{"TipoDivida", "11\tBanco\n12\tOutro\n11\tRepetido\n", 3, "o código \"11\" já aparece na linha 1"},
        CasoRecusado{"OcupPrincipal2", "01\t225\tMédico\n01\t225\tOutro\n", 2,
                     "o código \"225\" já aparece no grupo \"01\" na linha 1"},
        CasoRecusado{"TipoDivida", "11\t\n", 1, "o campo 2 está vazio"},
        CasoRecusado{"TipoDivida", "11\tBanco \n", 1, "começa ou termina com espaço"},
        CasoRecusado{"TipoDivida", " 11\tBanco\n", 1, "o código começa ou termina com espaço"},
        CasoRecusado{"TipoDivida", "11\tBanco \xE2\x86\x92 agência\n", 1, "não comporta (U+2192, posição 7)"},
        CasoRecusado{"TipoDivida", "11\tBan\x10\x0C" "co\n", 1, "não comporta (U+0010"}));

TEST(GeradorTabelasFonte, SameOccupationCodeInAnotherGroupIsAccepted) {
    const Leitura r = ler("OcupPrincipal2", "01\t225\tMédico\n02\t225\tMédico de outro grupo\n");
    EXPECT_TRUE(r.problemas.isEmpty());
    EXPECT_EQ(r.fonte.linhas.size(), 2);
}

TEST(GeradorTabelasFonte, EveryBadRowIsReportedNotOnlyTheFirst) {
    const Leitura r = ler("TipoDivida", "1\tA\n11\tBanco\nXX\tB\n12\t" + QByteArray(70, 'z') + "\n");
    ASSERT_EQ(r.problemas.size(), 3);
    EXPECT_EQ(r.problemas.at(0).linha, 1);
    EXPECT_EQ(r.problemas.at(1).linha, 3);
    EXPECT_EQ(r.problemas.at(2).linha, 4);
    EXPECT_EQ(r.fonte.linhas.size(), 1);
}

TEST(GeradorTabelasFonte, InvalidUtf8IsRefusedForTheWholeFile) {
    const Leitura r = ler("TipoDivida", "11\tS\xE3o Paulo\n");
    ASSERT_EQ(r.problemas.size(), 1);
    EXPECT_EQ(r.problemas.first().linha, 0);
    EXPECT_TRUE(r.problemas.first().mensagem.contains(QStringLiteral("UTF-8")));
    EXPECT_TRUE(r.fonte.linhas.isEmpty());
}

TEST(GeradorTabelasGrupos, OccupationOfAMissingGroupIsRefused) {
    QList<Problema> problemas;
    const Fonte grupos = lerFonte(def("OcupPrincipal1"), "01\tDirigentes\n", QStringLiteral("G.tsv"), problemas);
    const Fonte ocupacoes =
        lerFonte(def("OcupPrincipal2"), "01\t120\tDiretor\n# x\n02\t225\tMédico\n", QStringLiteral("O.tsv"), problemas);
    ASSERT_TRUE(problemas.isEmpty());
    verificarGrupos(grupos, QStringLiteral("G.tsv"), ocupacoes, QStringLiteral("O.tsv"), problemas);
    ASSERT_EQ(problemas.size(), 1);
    EXPECT_EQ(problemas.first().texto(), QStringLiteral("O.tsv:3: o grupo \"02\" não existe em G.tsv"));
}

class GeradorTabelasPasta : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        pasta = QDir(dir.path());
        criarFontesMinimas(pasta);
    }
    QTemporaryDir dir;
    QDir pasta;
};

TEST_F(GeradorTabelasPasta, BuildsTheFourteenFilesWithTheTableFormat) {
    const Resultado r = gerar(pasta.path());
    ASSERT_TRUE(r.problemas.isEmpty()) << r.problemas.first().texto().toStdString();
    ASSERT_EQ(r.arquivos.size(), 14);
    for (const Definicao& d : definicoes()) {
        ASSERT_TRUE(r.arquivos.contains(d.nome + QStringLiteral(".txt"))) << d.nome.toStdString();
    }
    const QList<QStringList> esperado{{QStringLiteral("SP"), QStringLiteral("São Paulo")}};
    EXPECT_EQ(r.arquivos.value(QStringLiteral("UFs.txt")), ArquivoTabela::montar({2, 20}, esperado));
    const ArquivoTabela::Leitura lida = ArquivoTabela::ler(r.arquivos.value(QStringLiteral("UFs.txt")), {2, 20});
    EXPECT_TRUE(lida.valido);
    EXPECT_EQ(lida.linhas, esperado);
    // The accented text reaches the file as Windows-1252 bytes.
    EXPECT_TRUE(r.arquivos.value(QStringLiteral("UFs.txt")).startsWith("SPS\xE3o Paulo"));
}

TEST_F(GeradorTabelasPasta, AnyProblemLeavesNoFileAtAll) {
    gravar(pasta.filePath(QStringLiteral("Bancos.tsv")), "1\tBanco curto demais no c\xC3\xB3" "digo\n");
    QFile::remove(pasta.filePath(QStringLiteral("TipoBensAR.tsv")));
    const Resultado r = gerar(pasta.path());
    EXPECT_TRUE(r.arquivos.isEmpty());
    ASSERT_EQ(r.problemas.size(), 2);
    QStringList textos;
    for (const Problema& p : r.problemas) {
        textos << p.texto();
    }
    const QString todos = textos.join(QLatin1Char('\n'));
    EXPECT_TRUE(todos.contains(QStringLiteral("Bancos.tsv:1: o código \"1\" deve ter exatamente 3 caracteres")))
        << todos.toStdString();
    EXPECT_TRUE(todos.contains(QStringLiteral("TipoBensAR.tsv: não foi possível ler o arquivo"))) << todos.toStdString();
}

TEST_F(GeradorTabelasPasta, OccupationGroupsAreCheckedAcrossFiles) {
    gravar(pasta.filePath(QStringLiteral("OcupPrincipal2.tsv")), "01\t225\tMédico\n09\t226\tOdontólogo\n");
    const Resultado r = gerar(pasta.path());
    ASSERT_EQ(r.problemas.size(), 1);
    EXPECT_EQ(r.problemas.first().linha, 2);
    EXPECT_TRUE(r.problemas.first().mensagem.contains(QStringLiteral("o grupo \"09\" não existe")));
}

// The sources shipped with the program pass every check.
TEST(GeradorTabelasFontesDoPrograma, PassEveryCheck) {
    const Resultado r = gerar(QStringLiteral(ZORB_SOURCE_DIR "/data/tabelas"));
    QStringList textos;
    for (const Problema& p : r.problemas) {
        textos << p.texto();
    }
    EXPECT_TRUE(r.problemas.isEmpty()) << textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.arquivos.size(), 14);
}

namespace {
QStringList codigosDe(const char* tabela, int campo = 0) {
    QFile f(fonteShipada(QString::fromLatin1(tabela)));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Problema> problemas;
    const Fonte fonte = lerFonte(def(tabela), f.readAll(), f.fileName(), problemas);
    QStringList codigos;
    for (const QStringList& linha : fonte.linhas) {
        codigos << linha.at(campo);
    }
    return codigos;
}
} // namespace

struct CodigoUsado {
    const char* tabela;
    int campo;
    const char* codigo;
};

class GeradorTabelasCodigosUsados : public testing::TestWithParam<CodigoUsado> {};

// Every code that a rule of the program names exists in its shipped table.
TEST_P(GeradorTabelasCodigosUsados, IsInTheShippedTable) {
    const CodigoUsado& c = GetParam();
    EXPECT_TRUE(codigosDe(c.tabela, c.campo).contains(QString::fromLatin1(c.codigo)))
        << c.tabela << " " << c.codigo;
}

INSTANTIATE_TEST_SUITE_P(
    Regras, GeradorTabelasCodigosUsados,
    testing::Values(CodigoUsado{"NaturezaOcupacao", 0, "81"}, CodigoUsado{"NaturezaOcupacao", 0, "13"},
                    CodigoUsado{"NaturezaOcupacao", 0, "61"}, CodigoUsado{"NaturezaOcupacao", 0, "71"},
                    CodigoUsado{"NaturezaOcupacao", 0, "72"}, CodigoUsado{"TipoPagamentos", 0, "01"},
                    CodigoUsado{"TipoPagamentos", 0, "02"}, CodigoUsado{"TipoPagamentos", 0, "03"},
                    CodigoUsado{"TipoPagamentos", 0, "04"}, CodigoUsado{"TipoPagamentos", 0, "05"},
                    CodigoUsado{"TipoPagamentos", 0, "06"}, CodigoUsado{"TipoPagamentos", 0, "07"},
                    CodigoUsado{"TipoPagamentos", 0, "08"}, CodigoUsado{"TipoPagamentos", 0, "09"},
                    CodigoUsado{"TipoPagamentos", 0, "10"}, CodigoUsado{"TipoBens", 0, "61"},
                    CodigoUsado{"TipoBens", 0, "62"}, CodigoUsado{"TipoAtividadesRurais", 0, "10"},
                    CodigoUsado{"TipoAtividadesRurais", 0, "11"}, CodigoUsado{"TipoAtividadesRurais", 0, "12"},
                    CodigoUsado{"TipoAtividadesRurais", 0, "13"}, CodigoUsado{"TipoAtividadesRurais", 0, "14"},
                    CodigoUsado{"TipoAtividadesRurais", 0, "15"}, CodigoUsado{"TipoAtividadesRurais", 0, "99"},
                    CodigoUsado{"CondicoesExploracao", 0, "1"}, CodigoUsado{"CondicoesExploracao", 0, "2"},
                    CodigoUsado{"CondicoesExploracao", 0, "3"}, CodigoUsado{"Bancos", 0, "001"},
                    CodigoUsado{"Paises", 0, "105"}));

TEST(GeradorTabelasFontesDoPrograma, TwentySevenStates) {
    EXPECT_EQ(codigosDe("UFs").size(), 27);
}
