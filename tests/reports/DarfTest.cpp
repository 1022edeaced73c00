// The DARF of one quota: its values taken from the declaration (quota count and value together,
// the refusals), the plain page with its two copies and the barcode form, both written to PDF and
// read back as text (pdftotext) and, for the barcode, as bars (pdftoppm and zbarimg).

#include "AmbienteImpressos.h"
#include "reports/CodigoBarrasDarf.h"
#include "reports/DadosDarf.h"
#include "reports/DarfCodigoBarras.h"
#include "reports/DarfSimples.h"

#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/LeituraImpressos.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/Ordenacao.h"
#include "model/RendPJ.h"
#include "util/CatalogoMensagens.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A declaration whose tax due and tax paid are given, for the quota rules alone.
class DeclaracaoFixa : public Declaracao {
public:
    // The DARF charges from these two amounts: 1234.56 + 2000 due with 2000 paid gives the 123456
    // cents expected in the first test.
    DeclaracaoFixa(Moeda devido, Moeda pago, const QString& nome = u"Maria da Silva"_s)
        : Declaracao(identidade(nome)), m_devido(devido), m_pago(pago) {}
    // The declaration always reports itself complete and every other total is zero, so only tax
    // due and tax paid steer the quota rules.
    bool completa() const override { return true; }
    Moeda totalRendimentosTributaveis() const override { return 0; }
    Moeda totalDeducoes() const override { return 0; }
    Moeda totalRendimentosIsentos() const override { return 0; }
    Moeda totalTributacaoExclusiva() const override { return 0; }
    Moeda impostoDevido() const override { return m_devido; }
    Moeda impostoPago() const override { return m_pago; }

private:
    // The CPF and the identifier are both apoio::CpfB, which the printed texts show as
    // 529.982.247-25.
    static std::shared_ptr<IdDeclaracao> identidade(const QString& nome) {
        auto id = std::make_shared<IdDeclaracao>();
        id->setCPF(apoio::CpfB);
        id->setIdentificador(apoio::CpfB);
        id->setNome(nome);
        return id;
    }
    Moeda m_devido;
    Moeda m_pago;
};

// ---- Printing to PDF and reading it back ----

using apoio::programa;
using apoio::textoPdf;

// Paints one A4 page of a PDF file; the painter's result is returned.
bool gerarPdf(const QString& arquivo, const std::function<bool(QPainter&)>& desenhar) {
    // The page is written at 1200 dpi on A4 with 6.35 mm margins on every side.
    QPdfWriter escritor(arquivo);
    escritor.setResolution(1200);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    // The painter is declared after the writer, so it is destroyed first. This ends the page
    // before the writer closes the file that textoPdf then reads.
    QPainter pintor(&escritor);
    return desenhar(pintor);
}

qsizetype ocorrencias(const QString& texto, const QString& procurado) { return texto.count(procurado); }

// Every text appears once in each of the two copies.
void emCadaVia(const QString& texto, const QStringList& procurados) {
    for (const QString& procurado : procurados) {
        // The count must be exactly two, once per copy, so a third occurrence anywhere also fails.
        EXPECT_EQ(ocorrencias(texto, procurado), 2) << procurado.toStdString() << "\n" << texto.toStdString();
    }
}

class Darf : public ::testing::Test {
protected:
    void SetUp() override {
        // Without pdftotext the page cannot be read back, so the whole fixture is skipped rather
        // than failed.
        if (programa(u"pdftotext"_s).isEmpty()) {
            GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
        }
        // The temporary folder holds every PDF of the test and is removed together with the
        // fixture.
        ASSERT_TRUE(m_saida.isValid());
    }

    // The text of the plain DARF page of `dados`.
    QString paginaSimples(const DadosDarf& dados, const QString& nome = u"darf.pdf"_s) {
        const QString arquivo = m_saida.filePath(nome);
        // A false from the drawing is recorded, but the text is still read, so the content checks
        // report as well.
        EXPECT_TRUE(gerarPdf(arquivo, [&](QPainter& p) { return DarfSimples::desenhar(p, dados); }));
        return textoPdf(arquivo);
    }

    QTemporaryDir m_saida;
};

// ---- Values of the DARF ----

TEST(DadosDarfTextos, TheSeventeenTextsInTheirOrder) {
    DeclaracaoFixa declaracao(1234.56 + 2000, 2000);
    const DadosDarf dados(declaracao, u"61"_s, u"32231234"_s, 1);
    EXPECT_TRUE(dados.quotaUnica());
    EXPECT_EQ(dados.valorCentavos(), 123456);
    // The texts are matched position by position, so any change of order fails. The telephone
    // joins 61 and 32231234 with two blanks. Positions 6, 12 and 16 are the ones the refusal test
    // below spoils.
    EXPECT_EQ(dados.textosCodigoBarras(),
              (QStringList{u"Maria da Silva"_s, u"61  32231234"_s, u"31/12/2002"_s, u"1"_s, u" "_s, u" "_s,
                           u"30/04/2003"_s, u"Quota 1"_s, u"ZORB2003"_s, u"1.234,56"_s, u"0,00"_s, u"0,00"_s,
                           u"1.234,56"_s, u"30/04/2003"_s, QString(), u"0211"_s, u"529.982.247-25"_s}));
    // The document name is the formatted CPF, "Darf", the quota and the exercise label, joined by
    // hyphens.
    EXPECT_EQ(dados.nomeDocumento(), u"529.982.247-25-Darf-1ª quota-ZORB2003"_s);
}

TEST(DadosDarfTextos, DueDatesOfTheSixQuotas) {
    const QStringList esperadas{u"30/04/2003"_s, u"30/05/2003"_s, u"30/06/2003"_s,
                                u"31/07/2003"_s, u"29/08/2003"_s, u"30/09/2003"_s};
    // A balance of 600,00 split into six quotas gives 100,00 each.
    DeclaracaoFixa declaracao(600, 0);
    declaracao.setNumeroQuotas(6);
    // This is an ASSERT because the loop needs all six quotas to be allowed.
    ASSERT_EQ(declaracao.numeroQuotasEfetivo(), 6);
    for (int quota = 1; quota <= 6; ++quota) {
        const DadosDarf dados(declaracao, QString(), QString(), quota);
        EXPECT_EQ(dados.vencimentoTexto(), esperadas[quota - 1]) << quota;
        EXPECT_EQ(dados.valor(), u"100,00"_s) << quota;
        EXPECT_EQ(dados.textoQuota(), QString::number(quota) + u"ª quota do ZORB2003"_s);
        EXPECT_FALSE(dados.quotaUnica());
    }
    // Quota numbers outside 1 to 6 have no due date.
    EXPECT_FALSE(DadosDarf::vencimentoDaQuota(0).isValid());
    EXPECT_FALSE(DadosDarf::vencimentoDaQuota(7).isValid());
}

// The refusals, each with the message the taxpayer sees.
TEST(DadosDarfTextos, RefusedQuotas) {
    struct Caso {
        const char* descricao;
        Moeda saldo;
        int quotasGuardadas;
        int quota;
        QString mensagem;
    };
    // The minimum-value message is taken from the catalogue, so the test follows its wording.
    const QString minimo = CatalogoMensagens::DARFMinimo.toString();
    const std::vector<Caso> casos{
        {"one quota of 9,99", 9.99, 1, 1, minimo},
        {"nothing to pay", 0, 1, 1, u"Não existe Darf a ser impresso"_s},
        // 120,00 in the 6 quotas stored is paid in 2 of 60,00: there is no third.
        {"quota above the effective count", 120, 6, 3,
         u"A declaração não tem a 3ª quota: o imposto é pago em 2 quota(s)."_s},
        {"quota zero", 120, 2, 0, u"A declaração não tem a 0ª quota: o imposto é pago em 2 quota(s)."_s},
    };
    // Each case uses a fresh declaration with nothing paid, so the balance is caso.saldo.
    for (const Caso& caso : casos) {
        DeclaracaoFixa declaracao(caso.saldo, 0);
        declaracao.setNumeroQuotas(caso.quotasGuardadas);
        try {
            // A temporary is built only to see whether it throws; reaching the next line means
            // there was no refusal.
            DadosDarf(declaracao, QString(), QString(), caso.quota);
            ADD_FAILURE() << caso.descricao << ": not refused";
        } catch (const EErroZorb& e) {
            // The whole message is compared, because it is the text the taxpayer sees.
            EXPECT_EQ(e.mensagem(), caso.mensagem) << caso.descricao;
        }
    }
    // Exactly the minimum is printed.
    DeclaracaoFixa dez(10, 0);
    // 10,00 is printed; 9,99 is the case refused above.
    EXPECT_EQ(DadosDarf(dez, QString(), QString(), 1).valor(), u"10,00"_s);
}

// ---- The plain page ----

// 120,00 with 6 quotas stored: quota 2 is printed with the value of 2 quotas, 60,00.
TEST_F(Darf, QuotaCountAndValueAgreeWhenMoreQuotasAreStoredThanAllowed) {
    DeclaracaoFixa declaracao(120, 0);
    declaracao.setNumeroQuotas(6);
    const QString texto = paginaSimples(DadosDarf(declaracao, QString(), QString(), 2));
    emCadaVia(texto, {u"2ª quota do ZORB2003"_s, u"30/05/2003"_s});
    // The leading blank keeps a larger amount ending in 60,00 out of the count.
    EXPECT_EQ(ocorrencias(texto, u" 60,00"_s), 2) << texto.toStdString();
    // 120 / 6 = 20,00 would be the value if the stored count of six were used.
    EXPECT_EQ(ocorrencias(texto, u"20,00"_s), 0) << "a sixth of the balance must not appear";
}

// A name of 60 characters: 40 on the first line, the rest on the second.
TEST_F(Darf, LongNameIsSplitAtFortyCharacters) {
    // 40 characters plus the first 20 of the second piece make the 60.
    const QString nome = u"ANTONIO CARLOS DE OLIVEIRA MAGALHAES FIL"_s + u"HO DOS SANTOS PEREIRA"_s.left(20);
    ASSERT_EQ(nome.size(), 60);
    DeclaracaoFixa declaracao(500, 0, nome);
    const DadosDarf dados(declaracao, QString(), QString(), 1);
    EXPECT_EQ(dados.nomeLinha1(), nome.left(40));
    EXPECT_EQ(dados.nomeLinha2(), nome.mid(40));

    const QString texto = paginaSimples(dados);
    const QStringList linhas = texto.split(u'\n');
    qsizetype primeiras = 0;
    qsizetype segundas = 0;
    for (const QString& linha : linhas) {
        const QString t = linha.trimmed();
        // A line counts as a first half only if it does not also hold the second half, so a name
        // printed whole is not mistaken for the split.
        primeiras += t.startsWith(nome.left(40)) && !t.contains(nome.mid(40)) ? 1 : 0;
        segundas += t.startsWith(nome.mid(40)) ? 1 : 0;
    }
    EXPECT_EQ(primeiras, 2) << texto.toStdString();
    EXPECT_EQ(segundas, 2) << texto.toStdString();
    // The whole 60-character name must not be found anywhere in the text.
    EXPECT_EQ(ocorrencias(texto, nome), 0) << "the name must not be printed on one line";

    // Beyond 80 characters nothing more is printed.
    const QString longo = nome + u"X"_s.repeated(30);
    // 60 + 30 = 90 characters: the second line still holds 40, and characters 81 to 90 are
    // dropped.
    EXPECT_EQ(DadosDarf(DeclaracaoFixa(500, 0, longo), QString(), QString(), 1).nomeLinha2().size(), 40);
}

// ---- Through the facade, a declaration with tax to pay ----

class DarfDeclaracao : public AmbienteImpressos {
protected:
    void SetUp() override {
        AmbienteImpressos::SetUp();
        // Once the base SetUp has skipped, filling the declaration is left out.
        if (IsSkipped()) {
            return;
        }
        id = preencher();
    }

    // "JOSÉ DA CONCEIÇÃO", telephone 11 5555-1234, 30000,00 from one company with 2000,00 withheld.
    IdDeclaracao preencher() {
        IdDeclaracao novo = apoio::identidade(apoio::CpfA, u"JOSÉ DA CONCEIÇÃO"_s, true);
        // The declaration is opened, saved and closed before the generator fills it.
        f->recuperarDeclaracao(novo);
        f->salvarDeclaracao(novo);
        f->fecharDeclaracao();
        GeradorDeclaracoes::preencherSemPendencias(*f, novo, GeradorDeclaracoes::tituloValido());
        // The declaration is reopened after the generator, so the telephone and the income are
        // added on top of its data.
        f->recuperarDeclaracao(novo);
        auto contribuinte = f->contribuintes().recuperar(novo);
        contribuinte->endereco().setDDDFone(u"11"_s);
        contribuinte->endereco().setNumeroFone(u"55551234"_s);
        f->contribuintes().salvar(novo);
        auto& titular = f->rendPJ().titular();
        // The holder's income list is recovered in file order before the new entry is added and
        // saved.
        titular.recuperar(novo, Ordenacao::Arquivo);
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(u"11222333000181"_s);
        r->setNomeFontePagadora(u"Empresa Ação Ltda"_s);
        // 30000,00 of income with 2000,00 withheld must leave a balance over 100,00, as the
        // single-quota test asserts.
        r->setRedimentoPJ(30000);
        r->setImpostoRetidoFonte(2000);
        r->setPrevidenciaOficial(900);
        titular.incluir(novo, r);
        titular.salvar(novo);
        // The declaration is saved and closed, so escolherQuotas and daDeclaracao reopen it
        // through the facade.
        f->salvarDeclaracao(novo);
        f->fecharDeclaracao();
        return novo;
    }

    void escolherQuotas(int quotas) {
        // The stored quota count is saved before DadosDarf reads the declaration through the
        // facade.
        f->recuperarDeclaracao(id)->setNumeroQuotas(quotas);
        f->salvarDeclaracao(id);
    }

    QString pagina(const DadosDarf& dados, const QString& nome) {
        // This works like paginaSimples, but the file goes to the base environment's folder
        // through caminho.
        const QString arquivo = caminho(nome);
        EXPECT_TRUE(gerarPdf(arquivo, [&](QPainter& p) { return DarfSimples::desenhar(p, dados); }));
        return textoPdf(arquivo);
    }

    IdDeclaracao id;
};

TEST_F(DarfDeclaracao, SingleQuotaPrintsTwoIdenticalCopies) {
    escolherQuotas(1);
    const DadosDarf dados = DadosDarf::daDeclaracao(*f, id, 1);
    const std::shared_ptr<Declaracao> declaracao = f->recuperarDeclaracao(id);
    // This guards the rest of the test: with a balance this size the single quota can be printed.
    ASSERT_GT(declaracao->valorQuota(), 100.0);
    // One quota carries the whole balance, rounded to the cent.
    EXPECT_EQ(dados.valorCentavos(), std::llround(declaracao->saldo() * 100));
    EXPECT_EQ(dados.telefone(), u"11  55551234"_s);

    const QString texto = pagina(dados, u"unica.pdf"_s);
    emCadaVia(texto, {u"Quota única do ZORB2003"_s, u"30/04/2003"_s, u"111.444.777-35"_s, dados.valor(),
                            u"31/12/2002"_s, u"0211"_s, u"JOSÉ DA CONCEIÇÃO"_s, u"NOME/TELEFONE"_s,
                            u"SECRETARIA DA TAVREL"_s, u"AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"_s,
                            u"que o total seja igual ou superior a R$10,00."_s});
    // The blanks between the two telephone parts may come back as any number of spaces, hence the
    // pattern.
    EXPECT_EQ(texto.count(QRegularExpression(u"11 +55551234"_s)), 2) << texto.toStdString();
    for (const QString& numero : {u"02"_s, u"06"_s, u"07"_s, u"10"_s, u"11"_s}) {
        // Each of these two-digit tokens must stand alone, bounded by whitespace or the start of
        // the text, at least twice, once per copy.
        EXPECT_GE(texto.count(QRegularExpression(u"(^|\\s)"_s + numero + u"\\s"_s)), 2) << numero.toStdString();
    }
}

TEST_F(DarfDeclaracao, ThirdOfThreeQuotas) {
    escolherQuotas(3);
    const DadosDarf primeira = DadosDarf::daDeclaracao(*f, id, 1);
    const DadosDarf terceira = DadosDarf::daDeclaracao(*f, id, 3);
    EXPECT_FALSE(terceira.quotaUnica());
    // Every quota is the same amount.
    EXPECT_EQ(terceira.valor(), primeira.valor());
    // A third of the balance, cut to the cent.
    const qint64 saldo = std::llround(f->recuperarDeclaracao(id)->saldo() * 100);
    // The quota is the balance divided by three and cut to the cent, so three quotas fall short by
    // less than 3 cents. A balance of 10000 cents gives 3333, and 9999 <= 10000 < 10002.
    EXPECT_LE(terceira.valorCentavos() * 3, saldo);
    EXPECT_GT(terceira.valorCentavos() * 3 + 3, saldo);

    const QString texto = pagina(terceira, u"terceira.pdf"_s);
    emCadaVia(texto, {u"3ª quota do ZORB2003"_s, u"30/06/2003"_s, terceira.valor(), u"111.444.777-35"_s});
    // Only the third quota's due date is printed; the first quota's date is absent.
    EXPECT_EQ(ocorrencias(texto, u"30/04/2003"_s), 0);
    // A declaration in three quotas has no fourth.
    EXPECT_THROW(DadosDarf::daDeclaracao(*f, id, 4), EErroZorb);
}

// ---- The barcode form ----

TEST_F(DarfDeclaracao, BarcodeFormShowsTheTypedLineAndItsBarsDecode) {
    const QString pdftoppm = programa(u"pdftoppm"_s);
    const QString zbarimg = programa(u"zbarimg"_s);
    if (pdftoppm.isEmpty() || zbarimg.isEmpty()) {
        GTEST_SKIP() << "pdftoppm or zbarimg is not installed (packages poppler-utils, zbar-tools)";
    }
    escolherQuotas(1);
    const DadosDarf dados = DadosDarf::daDeclaracao(*f, id, 1);
    // The expected code is built apart from the form, from the quota's cents, the first due date
    // and CpfA.
    const CodigoBarrasDarf codigo(dados.valorCentavos(), QDate(2003, 4, 30), apoio::CpfA);

    const QString arquivo = caminho(u"barras.pdf"_s);
    // The form takes only the seventeen texts, not DadosDarf itself.
    ASSERT_TRUE(gerarPdf(arquivo, [&](QPainter& p) { return DarfCodigoBarras::imprimir(p, dados.textosCodigoBarras()); }));
    const QString texto = textoPdf(arquivo);
    // The typed line must appear exactly once on the page.
    EXPECT_EQ(ocorrencias(texto, codigo.linhaDigitavel()), 1) << texto.toStdString();
    for (const QString& valor : {u"JOSÉ DA CONCEIÇÃO"_s, u"111.444.777-35"_s, u"30/04/2003"_s, u"0211"_s}) {
        EXPECT_TRUE(texto.contains(valor)) << valor.toStdString();
    }

    // The page is rendered at 300 dpi for zbarimg, and the decoded bars must equal the 44 digits.
    const QString png = apoio::paginaPng(arquivo, caminho(u"barras"_s), 300);
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(apoio::lerCodigoBarras(png), codigo.digitos());
}

// Texts that do not parse make the form refuse, never crash.
TEST(DarfCodigoBarrasRecusa, BadTextsReturnFalse) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    DeclaracaoFixa declaracao(250, 0);
    // These are seventeen good texts, and each case spoils one of them.
    const QStringList bons = DadosDarf(declaracao, u"61"_s, u"32231234"_s, 1).textosCodigoBarras();
    struct Caso {
        const char* descricao;
        qsizetype posicao; // -1: drop the last text
        QString texto;
    };
    const std::vector<Caso> casos{
        {"16 texts", -1, QString()},
        {"value with letters", 12, u"25O,00"_s},
        {"value without cents", 12, u"250"_s},
        {"value zero", 12, u"0,00"_s},
        {"value beyond 11 digits", 12, u"1.000.000.000,00"_s},
        {"misplaced thousands", 12, u"2.50,00"_s},
        {"impossible date", 6, u"31/02/2003"_s},
        {"empty date", 6, QString()},
        {"short CPF", 16, u"529.982.247-2"_s},
        {"CPF with letters", 16, u"529.982.24A-25"_s},
    };
    for (const Caso& caso : casos) {
        // A fresh copy is made each time, so each case has only one wrong text.
        QStringList textos = bons;
        if (caso.posicao < 0) {
            textos.removeLast();
        } else {
            textos[caso.posicao] = caso.texto;
        }
        // Each spoiled set of texts must make imprimir answer false instead of drawing.
        EXPECT_FALSE(gerarPdf(pasta.filePath(u"r.pdf"_s),
                              [&](QPainter& p) { return DarfCodigoBarras::imprimir(p, textos); }))
            << caso.descricao;
    }
    // The unspoiled texts do print, so each refusal above comes from its one change.
    EXPECT_TRUE(gerarPdf(pasta.filePath(u"bom.pdf"_s), [&](QPainter& p) { return DarfCodigoBarras::imprimir(p, bons); }));
    // A painter on no device.
    QPainter inativo;
    // A default-built QPainter is not active, and both drawing functions must answer false on it.
    EXPECT_FALSE(DarfCodigoBarras::imprimir(inativo, bons));
    EXPECT_FALSE(DarfSimples::desenhar(inativo, DadosDarf(declaracao, QString(), QString(), 1)));
}

} // namespace
