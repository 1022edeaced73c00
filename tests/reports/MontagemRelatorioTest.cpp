// The pieces sections are laid out with, printed to PDF and read back: a table's total never starts a
// page alone, and one print output holds several documents, each starting on a page of its own.

#include "ImpressoEmTexto.h"

#include "apoio/LeituraImpressos.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/MontagemRelatorio.h"
#include "reports/SaidaImpressao.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MontagemRelatorioTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (apoio::programa(u"pdftotext"_s).isEmpty()) {
            GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
        }
        ASSERT_TRUE(m_pasta.isValid());
    }

    // A table of `linhas` rows ("LINHA 1"...) closed by its total, as one document.
    apoio::Impresso tabela(int linhas) {
        return apoio::imprimirEmPdf(m_pasta.path(), [&](SaidaImpressao& saida) {
            return ImpressaoDeclaracao::imprimirRelatorio(saida, u"teste"_s, [&](MontagemRelatorio& m) {
                m.cabecalhoSimples({u"CABEÇALHO"_s});
                m.titulo(u"TABELA"_s, true);
                m.tabela({{u"ITEM"_s, 3.0}, {u"VALOR"_s, 1.0, Qt::AlignRight}});
                for (int i = 1; i <= linhas; ++i) {
                    m.linha({u"LINHA %1"_s.arg(i), u"1,00"_s});
                }
                m.total({u"TOTAL"_s, QString::number(linhas) + u",00"_s});
            });
        });
    }

    QTemporaryDir m_pasta;
};

// The rows that fit on the first page: a table just that long would leave its total alone on the next
// page; the last row goes with it instead.
TEST_F(MontagemRelatorioTest, TotalKeepsTheLastRowWithIt) {
    const apoio::Impresso longa = tabela(200);
    ASSERT_TRUE(longa.impresso);
    const QString primeira = longa.texto.section(u'\f', 0, 0);
    const int cabem = static_cast<int>(primeira.count(u"LINHA "_s));
    ASSERT_GT(cabem, 10);

    const apoio::Impresso justa = tabela(cabem);
    ASSERT_TRUE(justa.impresso);
    ASSERT_EQ(justa.paginas, 2) << justa.texto.toStdString();
    const QString segunda = justa.texto.section(u'\f', 1, 1);
    EXPECT_TRUE(segunda.contains(u"LINHA %1 "_s.arg(cabem))) << segunda.toStdString();
    EXPECT_TRUE(segunda.contains(u"TOTAL"_s));
    EXPECT_FALSE(justa.texto.section(u'\f', 0, 0).contains(u"LINHA %1 "_s.arg(cabem)));
}

// A table continued on the next page has its column headings again above the rows; the section's
// title is not repeated.
TEST_F(MontagemRelatorioTest, HeadingsRepeatOnEveryPageOfATable) {
    const apoio::Impresso longa = tabela(200);
    ASSERT_TRUE(longa.impresso);
    ASSERT_GE(longa.paginas, 3);
    for (int pagina = 0; pagina < longa.paginas; ++pagina) {
        const QString texto = longa.texto.section(u'\f', pagina, pagina);
        EXPECT_TRUE(texto.contains(u"ITEM"_s)) << pagina;
        EXPECT_TRUE(texto.contains(u"VALOR"_s)) << pagina;
        EXPECT_EQ(texto.contains(u"TABELA"_s), pagina == 0) << pagina;
        // The headings stand above the page's first row.
        EXPECT_LT(texto.indexOf(u"ITEM"_s), texto.indexOf(u"LINHA "_s)) << pagina;
    }
}

// Two documents in one PDF output: each starts on its own page, with its own page count.
TEST_F(MontagemRelatorioTest, DocumentsFollowEachOtherInOnePdf) {
    const apoio::Impresso impresso = apoio::imprimirEmPdf(m_pasta.path(), [](SaidaImpressao& saida) {
        for (const QString& nome : {u"PRIMEIRO"_s, u"SEGUNDO"_s}) {
            const bool ok = ImpressaoDeclaracao::imprimirRelatorio(saida, nome, [&](MontagemRelatorio& m) {
                m.cabecalhoSimples({nome});
                m.texto(u"corpo de "_s + nome);
            });
            if (!ok) {
                return false;
            }
        }
        return saida.documentos() == 2;
    });
    ASSERT_TRUE(impresso.impresso);
    ASSERT_EQ(impresso.paginas, 2);
    EXPECT_TRUE(impresso.texto.section(u'\f', 0, 0).contains(u"corpo de PRIMEIRO"_s));
    EXPECT_TRUE(impresso.texto.section(u'\f', 1, 1).contains(u"corpo de SEGUNDO"_s));
    EXPECT_EQ(impresso.texto.count(u"Página 1 de 1"_s), 2);
}

// A file that cannot be written (its folder would be inside a plain file): the output says so.
TEST_F(MontagemRelatorioTest, UnwritableFileIsReported) {
    QFile arquivo(m_pasta.filePath(u"arquivo"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    SaidaPdf saida(m_pasta.filePath(u"arquivo/impresso.pdf"_s));
    EXPECT_TRUE(ImpressaoDeclaracao::imprimirRelatorio(saida, u"teste"_s,
                                                       [](MontagemRelatorio& m) { m.texto(u"x"_s); }));
    EXPECT_FALSE(saida.concluir());
    EXPECT_FALSE(saida.erro().isEmpty());
    EXPECT_FALSE(QFile::exists(m_pasta.filePath(u"arquivo/impresso.pdf"_s)));
}

} // namespace
