// The two list printouts, made into PDF and read back as text: the declarations of the open
// dialog's list in the order given, with their model, written state, CPF and name; the pending
// issues of one declaration as the pending-issue panel shows them (a group line whenever the ficha
// changes, the kind column, the text on one line) with the counts. Long lists flow over pages under
// the page header; each printout is one document under its own name.

#include "ImpressoEmTexto.h"
#include "PalavrasPdf.h"

#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/LeituraImpressos.h"
#include "base/IdDeclaracao.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/ListasImpressas.h"
#include "reports/SaidaImpressao.h"
#include "reports/TextosImpressos.h"
#include "util/QStringGTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using apoio::compacto;

// Passes every document to another output and keeps the names they were started under.
class SaidaComNomes : public SaidaImpressao {
public:
    explicit SaidaComNomes(SaidaImpressao& destino) : m_destino(destino) {}
    FolhasImpressao* iniciar(const QString& nome) override {
        nomes << nome;
        return m_destino.iniciar(nome);
    }
    bool terminar() override { return m_destino.terminar(); }
    bool concluir() override { return m_destino.concluir(); }

    QStringList nomes;

private:
    SaidaImpressao& m_destino;
};

IdDeclaracao declaracao(const QString& cpf, const QString& nome, bool completa, bool gerada) {
    IdDeclaracao id = apoio::identidade(cpf, nome, completa);
    id.setGerada(gerada);
    return id;
}

// Each of `esperados` in `texto` after the one before it (and, when `unicos`, only once).
void emOrdem(const QString& texto, const QStringList& esperados, bool unicos = true) {
    qsizetype anterior = -1;
    for (const QString& esperado : esperados) {
        if (unicos) {
            EXPECT_EQ(texto.count(esperado), 1) << esperado.toStdString() << "\n" << texto.toStdString();
        }
        const qsizetype p = texto.indexOf(esperado, anterior + 1);
        EXPECT_GT(p, anterior) << esperado.toStdString() << "\n" << texto.toStdString();
        anterior = p;
    }
}

class ListasImpressasPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (apoio::programa(u"pdftotext"_s).isEmpty()) {
            GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
        }
        ASSERT_TRUE(m_pasta.isValid());
    }

    apoio::Impresso declaracoes(const QList<IdDeclaracao>& lista) {
        return imprimir(
            [&](SaidaImpressao& s) { return ImpressaoDeclaracao::imprimirListaDeclaracoes(s, lista); });
    }
    apoio::Impresso pendencias(const QString& cpf, const ListaPendencias& lista) {
        return imprimir(
            [&](SaidaImpressao& s) { return ImpressaoDeclaracao::imprimirPendencias(s, cpf, lista); });
    }

    QStringList nomes; // the document names of the last printout

private:
    apoio::Impresso imprimir(const std::function<bool(SaidaImpressao&)>& fazer) {
        auto impresso = apoio::imprimirEmPdf(m_pasta.path(), [&](SaidaImpressao& pdf) {
            SaidaComNomes saida(pdf);
            const bool feito = fazer(saida);
            nomes = saida.nomes;
            return feito;
        });
        EXPECT_TRUE(impresso.impresso);
        return impresso;
    }

    QTemporaryDir m_pasta;
};

// ---- The declarations ----

TEST_F(ListasImpressasPdf, DeclarationsInTheOrderGivenWithModelAndWrittenState) {
    const QList<IdDeclaracao> lista{
        declaracao(apoio::CpfB, u"ZULMIRA DOS SANTOS"_s, true, true),
        declaracao(apoio::CpfA, u"ANA ÁVILA"_s, false, false),
        declaracao(apoio::CpfMinima, u"MARCOS DA CONCEIÇÃO"_s, true, false),
        declaracao(GeradorDeclaracoes::cpf(7), u"BEATRIZ LIMA"_s, false, true),
    };
    const auto impresso = declaracoes(lista);
    EXPECT_EQ(impresso.paginas, 1);
    EXPECT_EQ(nomes, QStringList{u"Lista de Declarações-ZORB2003"_s});
    EXPECT_EQ(ListasImpressas::nomeDocumentoDeclaracoes(), u"Lista de Declarações-ZORB2003"_s);

    const QString c = compacto(impresso.texto);
    emOrdem(c,
            {u"RELAÇÃO DAS DECLARAÇÕES DO ZORB2003"_s, u"DECLARAÇÃO GRAVADA CPF NOME"_s,
             u"Completa Sim 529.982.247-25 ZULMIRA DOS SANTOS"_s,
             u"Simplificada Não 111.444.777-35 ANA ÁVILA"_s,
             u"Completa Não 123.456.789-09 MARCOS DA CONCEIÇÃO"_s,
             u"Simplificada Sim "_s + TextosImpressos::cpf(GeradorDeclaracoes::cpf(7)) + u" BEATRIZ LIMA"_s,
             u"Página 1 de 1"_s});
    // The words of this list, not the yes/no answers of the declaration.
    EXPECT_FALSE(c.contains(u"SIM"_s));
    EXPECT_FALSE(c.contains(u"NÃO"_s));
}

TEST_F(ListasImpressasPdf, ManyDeclarationsFlowOntoASecondPageUnderTheHeader) {
    QList<IdDeclaracao> lista;
    QStringList linhas;
    for (int i = 1; i <= 100; ++i) {
        const QString nome = u"CONTRIBUINTE NÚMERO %1"_s.arg(i);
        lista << declaracao(GeradorDeclaracoes::cpf(i), nome, i % 2 == 0, i % 3 == 0);
        linhas << (i % 2 == 0 ? u"Completa "_s : u"Simplificada "_s) + (i % 3 == 0 ? u"Sim "_s : u"Não "_s) +
                      TextosImpressos::cpf(GeradorDeclaracoes::cpf(i)) + u' ' + nome + u'\n';
    }
    const auto impresso = declaracoes(lista);
    ASSERT_EQ(impresso.paginas, 2);
    const QString c = compacto(impresso.texto);
    EXPECT_EQ(c.count(u"RELAÇÃO DAS DECLARAÇÕES DO ZORB2003"_s), 2);
    EXPECT_TRUE(c.contains(u"Página 1 de 2"_s));
    EXPECT_TRUE(c.contains(u"Página 2 de 2"_s));
    // Every row once, in order, rows on both pages.
    emOrdem(c, linhas);
    const qsizetype quebra = c.indexOf(u'\f');
    EXPECT_GT(c.indexOf(linhas.last()), quebra);
    EXPECT_LT(c.indexOf(linhas.first()), quebra);
}

// ---- The pending issues ----

TEST_F(ListasImpressasPdf, PendingIssuesGroupedAsThePanelShowsThem) {
    const QString identificacao = u"Identificação do Contribuinte"_s;
    const QString bens = u"Declaração de Bens e Direitos"_s;
    const ListaPendencias lista{
        Pendencia(true, 0, u"Nome em branco%lPreencha o nome"_s, u"Nome"_s, identificacao),
        Pendencia(false, 0, u"Título eleitoral em branco"_s, u"Título Eleitoral"_s, identificacao),
        Pendencia(false, 1, u"Discriminação vazia\r\nno item"_s, u"Discriminação"_s, bens),
        // Back to a ficha already listed: a group line again, as on the panel.
        Pendencia(true, 0, u"CEP inválido!"_s, u"CEP"_s, identificacao),
    };
    const auto impresso = pendencias(u"111.444.777-35"_s, lista);
    EXPECT_EQ(impresso.paginas, 1);
    EXPECT_EQ(nomes, QStringList{u"111.444.777-35-Relação de Pendências-ZORB2003"_s});

    const QString c = compacto(impresso.texto);
    emOrdem(c,
            {u"RELAÇÃO DAS PENDÊNCIAS DO ZORB2003"_s, u"CPF : 111.444.777-35"_s, identificacao + u'\n',
             u"ERRO - Nome em branco Preencha o nome.\n"_s, u"AVISO - Título eleitoral em branco.\n"_s,
             bens + u'\n', u"AVISO - Discriminação vazia no item.\n"_s, identificacao + u'\n',
             u"ERRO - CEP inválido!\n"_s, u"Total de Erros: 2"_s, u"Total de Avisos: 2"_s},
            false);
    EXPECT_EQ(c.count(identificacao), 2);
    EXPECT_EQ(c.count(u"ERRO - "_s), 2);
    EXPECT_EQ(c.count(u"AVISO - "_s), 2);

    // "ERRO  - " keeps its two blanks: its gap is twice that of "AVISO - ".
    const auto palavras = apoio::palavrasPdf(impresso.arquivo);
    const double aviso = apoio::intervalo(palavras, {u"AVISO"_s, u"-"_s, u"Título"_s});
    ASSERT_GT(aviso, 0);
    EXPECT_NEAR(apoio::intervalo(palavras, {u"ERRO"_s, u"-"_s, u"Nome"_s}) / aviso, 2.0, 0.35);
    // A group line has blanks for its kind: the ficha's name starts where the issue texts do.
    double grupo = -1;
    double textoPendencia = -1;
    for (const apoio::Palavra& p : palavras) {
        if (p.texto == u"Identificação"_s && grupo < 0) {
            grupo = p.x0;
        }
        if (p.texto == u"Título"_s) {
            textoPendencia = p.x0;
        }
    }
    ASSERT_GT(grupo, 0);
    EXPECT_NEAR(grupo, textoPendencia, 0.5);
}

TEST_F(ListasImpressasPdf, NoPendingIssuesPrintsTheHeaderAndZeroCounts) {
    const auto impresso = pendencias(u"529.982.247-25"_s, {});
    EXPECT_EQ(impresso.paginas, 1);
    const QString c = compacto(impresso.texto);
    emOrdem(c, {u"RELAÇÃO DAS PENDÊNCIAS DO ZORB2003"_s, u"CPF : 529.982.247-25"_s, u"Total de Erros: 0"_s,
                u"Total de Avisos: 0"_s});
    EXPECT_FALSE(c.contains(u"ERRO"_s));
    EXPECT_FALSE(c.contains(u"AVISO"_s));
}

TEST_F(ListasImpressasPdf, ManyPendingIssuesFlowOntoASecondPage) {
    ListaPendencias lista;
    for (int i = 1; i <= 90; ++i) {
        lista << Pendencia(i % 4 == 0, i, u"Pendência número %1"_s.arg(i), u"Campo"_s,
                           i <= 45 ? u"Ficha A"_s : u"Ficha B"_s);
    }
    const auto impresso = pendencias(u"111.444.777-35"_s, lista);
    ASSERT_EQ(impresso.paginas, 2);
    const QString c = compacto(impresso.texto);
    EXPECT_EQ(c.count(u"RELAÇÃO DAS PENDÊNCIAS DO ZORB2003"_s), 2);
    EXPECT_EQ(c.count(u"CPF : 111.444.777-35"_s), 2);
    EXPECT_TRUE(c.contains(u"Página 1 de 2"_s));
    EXPECT_TRUE(c.contains(u"Página 2 de 2"_s));
    EXPECT_EQ(c.count(u"Ficha A\n"_s), 1);
    EXPECT_EQ(c.count(u"Ficha B\n"_s), 1);
    // 22 of the 90 are errors (every fourth).
    EXPECT_TRUE(c.contains(u"Total de Erros: 22"_s));
    EXPECT_TRUE(c.contains(u"Total de Avisos: 68"_s));
    EXPECT_GT(c.indexOf(u"Total de Erros: 22"_s), c.indexOf(u'\f'));
    QStringList linhas;
    for (int i = 1; i <= 90; ++i) {
        linhas << (i % 4 == 0 ? u"ERRO - "_s : u"AVISO - "_s) + u"Pendência número %1.\n"_s.arg(i);
    }
    emOrdem(c, linhas);
}

} // namespace
