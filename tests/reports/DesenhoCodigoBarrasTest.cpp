/*
 * Paints the Interleaved 2 of 5 bars of a DARF code and checks them on the printed page. The bars
 * are painted on 300-dpi images and PDF pages, then read back with zbarimg, or with pdftoppm then
 * zbarimg for the PDF. The tests check the decoded digits, the bar and quiet-zone sizes in dots,
 * and that refused input returns false with the image still blank. Tests that need an external
 * program skip when it is not found.
 */
#include "reports/CodigoBarrasDarf.h"
#include "reports/DesenhoCodigoBarras.h"

#include "apoio/LeituraImpressos.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int Dpi = 300;
// Dots per metre for QImage: 300 / 0.0254 ≈ 11811.02, stored rounded as 11811, so saved PNGs carry
// 300 dpi.
constexpr double PontosPorMetro = Dpi / 0.0254;

QImage imagemBranca(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(qRound(PontosPorMetro));
    imagem.setDotsPerMeterY(qRound(PontosPorMetro));
    imagem.fill(Qt::white);
    return imagem;
}

class DesenhoCodigoBarrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_pasta.isValid());
    }
    // An empty path means the program was not found, and the tests that need it skip.
    static QString zbarimg() { return apoio::programa(u"zbarimg"_s); }
    QTemporaryDir m_pasta;
};

struct CasoLeitura {
    qint64 centavos;
    QDate vencimento;
    const char* cpf;
};

class LeituraCodigo : public DesenhoCodigoBarrasTest, public ::testing::WithParamInterface<CasoLeitura> {};

// Painted on a 300-dpi picture, the bars read back as the 44 digits.
TEST_P(LeituraCodigo, ImageAt300DpiDecodesToTheDigits) {
    const QString programa = zbarimg();
    if (programa.isEmpty()) {
        GTEST_SKIP() << "zbarimg is not installed (package zbar-tools)";
    }
    const CasoLeitura& caso = GetParam();
    const CodigoBarrasDarf codigo(caso.centavos, caso.vencimento, QString::fromLatin1(caso.cpf));

    // A strip of an A4 page: 180 mm by 25 mm at 300 dpi.
    QImage imagem = imagemBranca(2126, 295);
    {
        QPainter pintor(&imagem);
        // The rectangle leaves a 60-pixel white margin around the drawing area inside the strip.
        ASSERT_TRUE(DesenhoCodigoBarras::desenhar(pintor, QRectF(60, 60, 2000, 200), codigo.digitos()));
    }
    const QString arquivo = m_pasta.filePath(u"codigo.png"_s);
    ASSERT_TRUE(imagem.save(arquivo, "PNG"));
    EXPECT_EQ(apoio::lerCodigoBarras(arquivo), codigo.digitos());
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraCodigo,
                         ::testing::ValuesIn(std::vector<CasoLeitura>{
                             {12345, QDate(2003, 4, 30), "12345678909"},
                             {99'999'999'999LL, QDate(2003, 12, 31), "00000000191"},
                         }));

// The bars keep their printed size: 3 dots a narrow bar at 300 dpi, 13 mm high, the quiet zone blank.
TEST_F(DesenhoCodigoBarrasTest, BarsHaveTheirPrintedSize) {
    const CodigoBarrasDarf codigo(12345, QDate(2003, 4, 30), u"12345678909"_s);
    QImage imagem = imagemBranca(1500, 300);
    {
        QPainter pintor(&imagem);
        ASSERT_TRUE(DesenhoCodigoBarras::desenhar(pintor, QRectF(0, 0, 1500, 300), codigo.digitos()));
    }
    int esquerda = -1;
    int direita = -1;
    int altura = 0;
    for (int x = 0; x < imagem.width(); ++x) {
        // Row 10 is inside the bars; a pixel darker than mid-grey counts as bar, and the first and
        // last dark columns give the symbol's edges.
        if (qGray(imagem.pixel(x, 10)) < 128) {
            esquerda = esquerda < 0 ? x : esquerda;
            direita = x;
        }
    }
    for (int y = 0; y < imagem.height(); ++y) {
        // Counts the dark pixels down the leftmost bar's column to get the bar height in dots.
        altura += qGray(imagem.pixel(esquerda, y)) < 128 ? 1 : 0;
    }
    // Interleaved 2 of 5 of 44 digits: start 4 modules, 22 pairs of 18, stop 5: 405 modules.
    EXPECT_EQ(esquerda, 10 * 3);
    EXPECT_EQ(direita - esquerda + 1, 405 * 3);
    // 13 mm at 300 dpi is 153.54 dots, rounded to 154.
    EXPECT_EQ(altura, qRound(13.0 / 25.4 * Dpi));
    const QSizeF tamanho = DesenhoCodigoBarras::tamanhoMm(codigo.digitos());
    // 405 modules plus 10 quiet-zone modules on each side, at 0.254 mm a module: 425 × 0.254 =
    // 107.95 mm.
    EXPECT_NEAR(tamanho.width(), (405 + 20) * 0.254, 1e-9);
    EXPECT_NEAR(tamanho.height(), 13.0, 1e-9);
}

// The same call on a PDF page, the painter in millimetres: rendered back at 300 dpi, it reads.
TEST_F(DesenhoCodigoBarrasTest, PdfPageDecodes) {
    const QString programa = zbarimg();
    const QString pdftoppm = apoio::programa(u"pdftoppm"_s);
    if (programa.isEmpty() || pdftoppm.isEmpty()) {
        GTEST_SKIP() << "zbarimg or pdftoppm is not installed (packages zbar-tools, poppler-utils)";
    }
    const CodigoBarrasDarf codigo(4'567'890, QDate(2003, 7, 31), u"52998224725"_s);
    const QString pdf = m_pasta.filePath(u"darf.pdf"_s);
    {
        QPdfWriter escritor(pdf);
        escritor.setResolution(1200);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        QPainter pintor(&escritor);
        // 1200 / 25.4 ≈ 47.24 device dots per mm; after the scale, the area below is given in
        // millimetres.
        const double pontosPorMm = escritor.resolution() / 25.4;
        pintor.scale(pontosPorMm, pontosPorMm);
        ASSERT_TRUE(DesenhoCodigoBarras::desenhar(pintor, QRectF(15, 40, 170, 20), codigo.digitos()));
    }
    const QString png = apoio::paginaPng(pdf, m_pasta.filePath(u"pagina"_s), 300, 1, true);
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(apoio::lerCodigoBarras(png), codigo.digitos());
}

// zint's refusals and an area too small come back as false with nothing painted.
TEST_F(DesenhoCodigoBarrasTest, RefusalsReturnFalseAndPaintNothing) {
    struct Caso {
        QString digitos;
        QRectF area;
    };
    const QString valido = CodigoBarrasDarf(12345, QDate(2003, 4, 30), u"12345678909"_s).digitos();
    const std::vector<Caso> casos{
        {QString(), QRectF(0, 0, 400, 100)},
        {u"12a4"_s, QRectF(0, 0, 400, 100)},
        {u"85630000001 23450064021"_s, QRectF(0, 0, 400, 100)},
        {QString(300, u'1'), QRectF(0, 0, 400, 100)}, // longer than the symbology holds
        {valido, QRectF(0, 0, 100, 100)},              // less than one dot a narrow bar
        {valido, QRectF()},
    };
    for (const Caso& caso : casos) {
        QImage imagem = imagemBranca(400, 100);
        {
            QPainter pintor(&imagem);
            // Each case must fail on its own, whether from bad digits or from an area too small or
            // empty.
            EXPECT_FALSE(DesenhoCodigoBarras::desenhar(pintor, caso.area, caso.digitos))
                << caso.digitos.toStdString();
        }
        QImage branca = imagemBranca(400, 100);
        // A fresh white image of the same size is the reference; any painted pixel makes the
        // images unequal.
        EXPECT_EQ(imagem, branca) << caso.digitos.toStdString();
    }
    // Digits that cannot be encoded also give an empty size.
    EXPECT_TRUE(DesenhoCodigoBarras::tamanhoMm(u"12a4"_s).isEmpty());
}

} // namespace
