// The banded report: bands flowing across pages under a page header and above a "Página N de M"
// footer, printed to PDF (through the PDF writer and through a printer set to print to a file) and
// read back page by page with pdftotext.

#include "reports/RelatorioBandas.h"

#include "apoio/LeituraImpressos.h"
#include "reports/DesenhoMm.h"
#include "reports/DestinoImpressao.h"

#include "util/QStringGTest.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using apoio::programa;

const QString TituloCabecalho = u"CABEÇALHO DO RELATÓRIO DE TESTE"_s;
const DesenhoMm::Estilo EstiloLinha{.pontos = 9.0};
const DesenhoMm::Estilo EstiloTitulo{.pontos = 11.0, .negrito = true};

// A page header: a frame around a centred bold title.
Banda cabecalho() {
    return {[](const QPainter&, double) { return 12.0; },
            [](QPainter& p, const QRectF& caixa) {
                DesenhoMm::moldura(p, caixa);
                DesenhoMm::texto(p, caixa, TituloCabecalho, EstiloTitulo, Qt::AlignCenter);
            }};
}

// One line of text, as tall as the font asks.
Banda linha(const QString& texto, const DesenhoMm::Estilo& estilo = EstiloLinha,
            bool manterComProxima = false) {
    return {[estilo](const QPainter& p, double) { return DesenhoMm::alturaLinha(p, estilo); },
            [texto, estilo](QPainter& p, const QRectF& caixa) { DesenhoMm::texto(p, caixa, texto, estilo); },
            manterComProxima};
}

// Where a report is printed: the PDF writer, or a printer printing to a PDF file.
enum class Destino { Pdf, Impressora };

struct Saida {
    std::unique_ptr<QPdfWriter> escritor;
    std::unique_ptr<QPrinter> impressora;
    QPagedPaintDevice& dispositivo() const {
        return escritor ? static_cast<QPagedPaintDevice&>(*escritor)
                        : static_cast<QPagedPaintDevice&>(*impressora);
    }
};

Saida abrir(Destino destino, const QString& arquivo) {
    const QString nome = DestinoImpressao::nomeDocumento({u"123.456.789-09"_s, u"Teste"_s, u"ZORB2003"_s});
    Saida saida;
    if (destino == Destino::Pdf) {
        saida.escritor = DestinoImpressao::pdf(arquivo, nome);
    } else {
        saida.impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        DestinoImpressao::configurarImpressora(*saida.impressora, nome);
        saida.impressora->setOutputFormat(QPrinter::PdfFormat);
        saida.impressora->setOutputFileName(arquivo);
    }
    return saida;
}

// The text of every page of the PDF as pdftotext -layout gives it.
QStringList paginasPdf(const QString& arquivo) {
    QStringList paginas = apoio::textoPdf(arquivo).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) {
        paginas.removeLast();
    }
    return paginas;
}

// The lines of a page that match `padrao`, in order.
QStringList linhasCom(const QString& pagina, const QRegularExpression& padrao) {
    QStringList achadas;
    for (const QString& l : pagina.split(u'\n')) {
        if (padrao.match(l).hasMatch()) {
            achadas << l.trimmed();
        }
    }
    return achadas;
}

// One page of the PDF rendered in grey at 100 dots per inch.
constexpr double PontosPorMm = 100 / 25.4;

QImage pagina(const QString& arquivo, int numero) {
    return QImage(apoio::paginaPng(arquivo, arquivo + u"-"_s + QString::number(numero), 100, numero, true));
}

// Whether anything is printed in a rectangle (mm) of the page.
bool temTinta(const QImage& imagem, const QRectF& mm) {
    const QRect pontos(QPoint(qRound(mm.left() * PontosPorMm), qRound(mm.top() * PontosPorMm)),
                       QPoint(qRound(mm.right() * PontosPorMm), qRound(mm.bottom() * PontosPorMm)));
    for (int y = pontos.top(); y <= pontos.bottom() && y < imagem.height(); ++y) {
        for (int x = pontos.left(); x <= pontos.right() && x < imagem.width(); ++x) {
            if (qGray(imagem.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// Where the tall band writes a text that falls past the page's last band line, beside the footer.
constexpr double AlemDoFimMm = 287.0;

class RelatorioBandasPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (programa(u"pdftotext"_s).isEmpty()) {
            GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
        }
        ASSERT_TRUE(m_pasta.isValid());
    }

    // Prints the report and returns the text of its pages.
    QStringList imprimir(RelatorioBandas& relatorio, Destino destino = Destino::Pdf,
                         const QString& nome = u"relatorio.pdf"_s) {
        const QString arquivo = m_pasta.filePath(nome);
        Saida saida = abrir(destino, arquivo);
        EXPECT_TRUE(relatorio.imprimir(saida.dispositivo()));
        saida = {};
        return paginasPdf(arquivo);
    }

    QTemporaryDir m_pasta;
};

// The header once and the footer "Página i de N" on every page, N being the composed page count.
void molduraEmCadaPagina(const QStringList& paginas, int total) {
    ASSERT_EQ(paginas.size(), total);
    for (int i = 0; i < total; ++i) {
        const QString& pagina = paginas[i];
        EXPECT_EQ(pagina.count(TituloCabecalho), 1) << "page " << i + 1;
        EXPECT_EQ(pagina.count(u"Página "_s), 1) << "page " << i + 1;
        EXPECT_TRUE(pagina.contains(RelatorioBandas::textoRodape(i + 1, total))) << pagina.toStdString();
    }
}

class RelatorioBandasDestino : public RelatorioBandasPdf, public ::testing::WithParamInterface<Destino> {};

TEST_P(RelatorioBandasDestino, TwoHundredRowsFlowInOrderUnderTheHeaderOnEveryPage) {
    RelatorioBandas relatorio;
    relatorio.definirCabecalho(cabecalho());
    for (int i = 1; i <= 200; ++i) {
        relatorio.adicionar(linha(u"Linha %1 do detalhe"_s.arg(i, 3, 10, QChar(u'0'))));
    }
    const QStringList paginas = imprimir(relatorio, GetParam());
    ASSERT_GT(relatorio.paginas(), 2);
    molduraEmCadaPagina(paginas, relatorio.paginas());

    // Every row once, in order, every page holding some of them.
    const QRegularExpression padrao(u"Linha (\\d{3}) do detalhe"_s);
    QList<int> vistas;
    for (const QString& pagina : paginas) {
        const QStringList linhas = linhasCom(pagina, padrao);
        EXPECT_FALSE(linhas.isEmpty());
        for (const QString& l : linhas) {
            vistas << padrao.match(l).captured(1).toInt();
        }
    }
    QList<int> esperadas;
    for (int i = 1; i <= 200; ++i) {
        esperadas << i;
    }
    EXPECT_EQ(vistas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(Destinos, RelatorioBandasDestino,
                         ::testing::Values(Destino::Pdf, Destino::Impressora), [](const auto& info) {
                             return info.param == Destino::Pdf ? std::string("PdfWriter")
                                                               : std::string("Printer");
                         });

TEST_F(RelatorioBandasPdf, EmptyReportIsOnePageWithHeaderAndFooter) {
    RelatorioBandas relatorio;
    relatorio.definirCabecalho(cabecalho());
    const QStringList paginas = imprimir(relatorio);
    EXPECT_EQ(relatorio.paginas(), 1);
    molduraEmCadaPagina(paginas, 1);
    EXPECT_TRUE(paginas.value(0).contains(u"Página 1 de 1"_s));
}

// Sections of a varying number of items, each under a title. Kept with its first item, no title ever
// ends a page; without that, the same sections leave some title alone at a page's foot (so the
// fixture does reach the case).
TEST_F(RelatorioBandasPdf, KeepWithNextTitleNeverEndsAPage) {
    for (const bool manter : {true, false}) {
        SCOPED_TRACE(manter ? "kept with next" : "not kept");
        RelatorioBandas relatorio;
        relatorio.definirCabecalho(cabecalho());
        for (int s = 1; s <= 60; ++s) {
            const QString secao = u"%1"_s.arg(s, 2, 10, QChar(u'0'));
            relatorio.adicionar(linha(u"SEÇÃO "_s + secao, EstiloTitulo, manter));
            for (int item = 1; item <= (s * 5) % 7 + 1; ++item) {
                relatorio.adicionar(linha(u"Item %1.%2"_s.arg(secao).arg(item)));
            }
        }
        const QStringList paginas =
            imprimir(relatorio, Destino::Pdf, manter ? u"manter.pdf"_s : u"solto.pdf"_s);
        molduraEmCadaPagina(paginas, relatorio.paginas());

        const QRegularExpression conteudo(u"SEÇÃO \\d\\d|Item \\d\\d\\.\\d"_s);
        int paginasTerminadasEmTitulo = 0;
        int titulos = 0;
        for (const QString& pagina : paginas) {
            const QStringList linhas = linhasCom(pagina, conteudo);
            ASSERT_FALSE(linhas.isEmpty());
            titulos += static_cast<int>(linhas.filter(u"SEÇÃO"_s).size());
            if (linhas.last().startsWith(u"SEÇÃO"_s)) {
                ++paginasTerminadasEmTitulo;
            }
        }
        EXPECT_EQ(titulos, 60);
        if (manter) {
            EXPECT_EQ(paginasTerminadasEmTitulo, 0);
        } else {
            EXPECT_GT(paginasTerminadasEmTitulo, 0);
        }
    }
}

// A band taller than a page gets a page of its own, cut at its foot; the report goes on after it. A
// title kept with such a band stays on its page.
TEST_F(RelatorioBandasPdf, BandTallerThanAPageIsCutOnItsOwnPage) {
    const Banda alta{[](const QPainter&, double) { return 400.0; },
                     [](QPainter& p, const QRectF& caixa) {
                         DesenhoMm::texto(p, QRectF(caixa.left(), caixa.top(), caixa.width(), 6),
                                          u"INÍCIO DA BANDA ALTA"_s, EstiloLinha);
                         DesenhoMm::texto(p, QRectF(caixa.left(), caixa.top() + 200, caixa.width(), 6),
                                          u"MEIO DA BANDA ALTA"_s, EstiloLinha);
                         // Beside the footer, below where the page's bands end: cut away.
                         DesenhoMm::texto(p, QRectF(caixa.left(), AlemDoFimMm, caixa.width(), 3.5),
                                          u"ALÉM DO FIM"_s, EstiloLinha);
                     }};
    RelatorioBandas relatorio;
    relatorio.definirCabecalho(cabecalho());
    relatorio.adicionar(linha(u"Antes da banda alta"_s));
    relatorio.adicionar(alta);
    relatorio.adicionar(linha(u"Título da banda alta"_s, EstiloTitulo, true));
    relatorio.adicionar(alta);
    relatorio.adicionar(linha(u"Depois da banda alta"_s));

    const QStringList paginas = imprimir(relatorio);
    ASSERT_EQ(relatorio.paginas(), 4);
    molduraEmCadaPagina(paginas, 4);
    EXPECT_TRUE(paginas[0].contains(u"Antes da banda alta"_s));
    EXPECT_FALSE(paginas[0].contains(u"INÍCIO DA BANDA ALTA"_s));
    for (const int i : {1, 2}) {
        EXPECT_EQ(paginas[i].count(u"INÍCIO DA BANDA ALTA"_s), 1);
        EXPECT_EQ(paginas[i].count(u"MEIO DA BANDA ALTA"_s), 1);
    }
    // The cut text is still in the file (pdftotext ignores clipping) but not on the page: look at it.
    if (programa(u"pdftoppm"_s).isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed (package poppler-utils)";
    }
    const QImage pagina2 = pagina(m_pasta.filePath(u"relatorio.pdf"_s), 2);
    ASSERT_FALSE(pagina2.isNull());
    EXPECT_FALSE(temTinta(pagina2, QRectF(10, AlemDoFimMm, 80, 3.5)));
    EXPECT_TRUE(temTinta(pagina2, QRectF(10, 20, 80, 10)));            // the band's first line
    EXPECT_TRUE(temTinta(pagina2, QRectF(150, AlemDoFimMm, 50, 3.5))); // the footer
    EXPECT_TRUE(paginas[2].contains(u"Título da banda alta"_s));
    EXPECT_LT(paginas[2].indexOf(u"Título da banda alta"_s), paginas[2].indexOf(u"INÍCIO DA BANDA ALTA"_s));
    EXPECT_TRUE(paginas[3].contains(u"Depois da banda alta"_s));
}

// A PDF that cannot be written and a printer's file that cannot be created both give false.
TEST_F(RelatorioBandasPdf, UnwritableDestinationGivesFalse) {
    for (const Destino destino : {Destino::Pdf, Destino::Impressora}) {
        RelatorioBandas relatorio;
        relatorio.definirCabecalho(cabecalho());
        relatorio.adicionar(linha(u"Linha"_s));
        Saida saida = abrir(destino, m_pasta.filePath(u"não existe/relatorio.pdf"_s));
        EXPECT_FALSE(relatorio.imprimir(saida.dispositivo()));
        EXPECT_EQ(relatorio.paginas(), 0);
    }
}

TEST(DestinoImpressaoNome, PartsJoinedWithHyphens) {
    EXPECT_EQ(DestinoImpressao::nomeDocumento({u"123.456.789-09"_s, u"Declaração"_s, u"ZORB2003"_s}),
              u"123.456.789-09-Declaração-ZORB2003"_s);
    EXPECT_EQ(DestinoImpressao::nomeDocumento({u"Lista de Declarações"_s, u"ZORB2003"_s}),
              u"Lista de Declarações-ZORB2003"_s);
}

TEST_F(RelatorioBandasPdf, PdfCarriesTheDocumentNameAsTitle) {
    if (programa(u"pdfinfo"_s).isEmpty()) {
        GTEST_SKIP() << "pdfinfo is not installed (package poppler-utils)";
    }
    RelatorioBandas relatorio;
    relatorio.adicionar(linha(u"Linha"_s));
    imprimir(relatorio);
    QProcess info;
    info.start(programa(u"pdfinfo"_s), {u"-enc"_s, u"UTF-8"_s, m_pasta.filePath(u"relatorio.pdf"_s)});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString saida = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QRegularExpression(u"Title:\\s+123\\.456\\.789-09-Teste-ZORB2003"_s)))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(
        QRegularExpression(u"Page size:\\s+59[45](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s)))
        << saida.toStdString();
}

// A long description wraps to the width it is given: more lines in a narrower column, one line for an
// empty text.
TEST(DesenhoMmMultilinha, HeightGrowsAsTheWidthShrinks) {
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    QPdfWriter escritor(&buffer);
    escritor.setResolution(DestinoImpressao::ResolucaoPdf);
    QPainter pintor(&escritor);
    ASSERT_TRUE(DesenhoMm::usarMilimetros(pintor));

    const QString descricao = u"Apartamento residencial situado na rua das Palmeiras, número 100, bloco B, "
                              "adquirido em 1998 por escritura pública lavrada no cartório do 2º ofício"_s;
    const double umaLinha = DesenhoMm::alturaLinha(pintor, EstiloLinha);
    EXPECT_GT(umaLinha, 3.0); // 9 points are about 3.2 mm
    EXPECT_LT(umaLinha, 6.0);
    EXPECT_DOUBLE_EQ(DesenhoMm::alturaMultilinha(pintor, 100, QString(), EstiloLinha), umaLinha);
    const double larga = DesenhoMm::alturaMultilinha(pintor, 190, descricao, EstiloLinha);
    const double media = DesenhoMm::alturaMultilinha(pintor, 100, descricao, EstiloLinha);
    const double estreita = DesenhoMm::alturaMultilinha(pintor, 40, descricao, EstiloLinha);
    EXPECT_LT(larga, media);
    EXPECT_LT(media, estreita);
    EXPECT_GT(estreita, 5 * umaLinha - 1.0);
    EXPECT_GT(DesenhoMm::alturaMultilinha(pintor, 190, u"uma\nduas\ntrês"_s, EstiloLinha), 2.5 * umaLinha);
}

} // namespace
