// The print dialog: its pages for each entry, the refusals and notices as dialogs, and what it prints
// into a PDF file (this machine has no printer, so the PDF is what the dialog offers), read back as
// text. Also the print buttons of the open dialog and of the pending-issue window.

#include "AmbienteJanela.h"
#include "JanelasGravadas.h"

#include "apoio/LeituraImpressos.h"
#include "model/Declaracao.h"
#include "model/Ordenacao.h"
#include "model/RendPJ.h"
#include "reports/DestinoImpressao.h"
#include "ui/dialogos/TfmAbrirDeclaracao.h"
#include "ui/dialogos/TfrListaIdDeclaracoes.h"
#include "ui/impressao/EscolhaSaida.h"
#include "ui/impressao/TfrImpressao.h"
#include "ui/pendencias/TfmPendencia.h"
#include "util/CatalogoMensagens.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Three taxpayers' CPFs. The tests expect kCpfA to be shown as 111.444.777-35 and kCpfC as
// 390.533.447-05, so the dialog formats the eleven digits with dots and a dash.
const QString kCpfA = QStringLiteral("11144477735");
const QString kCpfB = QStringLiteral("52998224725");
const QString kCpfC = QStringLiteral("39053344705");

// The fixture skips where a default printer exists or pdftotext is missing. It replaces the modal
// dialogs with a recorder and the file chooser with a queue of PDF paths that pdf() fills.
class Impressao : public AmbienteJanela {
protected:
    void SetUp() override {
        AmbienteJanela::SetUp();
        // The skips come after the base SetUp. A default printer would take the output away from
        // the readable file the tests check.
        if (DestinoImpressao::haImpressoraPadrao()) {
            GTEST_SKIP() << "this machine has a default printer: the dialog would print on it";
        }
        // apoio::textoPdf reads each printed file back through pdftotext, so without it no
        // assertion on printed text could run.
        if (apoio::programa(QStringLiteral("pdftotext")).isEmpty()) {
            GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
        }
        m_janelas = std::make_shared<JanelasGravadas>();
        JanelasModais::instalar(m_janelas);
        // The chooser stub records every suggested file name in m_sugestoes, then hands out the
        // paths queued by pdf() in order. With the queue empty it returns std::nullopt, which the
        // dialog takes as the user giving up.
        EscolhaSaida::instalarEscolha([this](QWidget*, const QString& sugestao) -> std::optional<QString> {
            m_sugestoes << sugestao;
            if (m_arquivos.empty()) {
                return std::nullopt;
            }
            const QString arquivo = m_arquivos.front();
            m_arquivos.pop_front();
            return arquivo;
        });
    }
    void TearDown() override {
        // These undo SetUp in reverse order, leaving the chooser and the modal windows empty for
        // the next test.
        EscolhaSaida::instalarEscolha({});
        JanelasModais::instalar(nullptr);
        AmbienteJanela::TearDown();
    }

    // A complete declaration with income of 30000,00 from one company and the tax withheld given
    // (3173,10 is due), paid in `quotas` quotas.
    IdDeclaracao comImposto(const QString& cpf, const QString& nome, double retido, int quotas = 1) {
        // The titular list is recovered in file order before the income is added, so incluir adds
        // to what is already stored. Worked numbers: retido 2000 leaves 1173,10 to pay; retido
        // 3165 leaves 8,10, which is below the R$ 10,00 DARF minimum that DarfRefusals and
        // ChoosingDeclarations rely on.
        IdDeclaracao id = criarDeclaracao(cpf, nome);
        FachadaZORB& f = *FabricaZORB::obterFachada();
        const auto declaracao = f.recuperarDeclaracao(id);
        auto& titular = f.rendPJ().titular();
        titular.recuperar(id, Ordenacao::Arquivo);
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(QStringLiteral("11222333000181"));
        r->setNomeFontePagadora(QStringLiteral("Empresa A"));
        r->setRedimentoPJ(30000);
        r->setImpostoRetidoFonte(retido);
        titular.incluir(id, r);
        titular.salvar(id);
        declaracao->escolherNumeroQuotas(quotas);
        f.salvarDeclaracao(id);
        f.fecharDeclaracao();
        return id;
    }

    // The next file the chooser gives.
    QString pdf(const QString& nome) {
        // Paths are queued at the back, so the chooser hands them out first-queued first. The
        // returned path is where the test later reads the PDF from.
        const QString arquivo = caminho(nome);
        m_arquivos.push_back(arquivo);
        return arquivo;
    }

    // Selects exactly the listed CPFs and clears every other row. It pairs row i of the tree with
    // entry i of identidadesMostradas(), so it needs both in the same order.
    static void selecionar(TfrImpressao& d, const QStringList& cpfs) {
        QTreeWidget* arvore = d.lista->lista();
        for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
            arvore->topLevelItem(i)->setSelected(cpfs.contains(d.lista->identidadesMostradas().at(i).cpf()));
        }
    }

    // Read from m_dialogos, the same recorder the tests answer through responder().
    QStringList mensagens() const { return m_dialogos->mensagens(); }

    std::shared_ptr<JanelasGravadas> m_janelas;
    // Each print that asks for a file takes the front path; pdf() pushes to the back.
    std::deque<QString> m_arquivos;
    // Every name the dialog suggested, even when the chooser was given up. A print refused before
    // reaching the chooser leaves it empty.
    QStringList m_sugestoes;
};

TEST_F(Impressao, WholeDeclarationOfTheOpenDeclaration) {
    const IdDeclaracao id = comImposto(kCpfA, QStringLiteral("JOSE DA SILVA"), 2000);
    // Given an id, the dialog opens on the declaration page for that CPF instead of the list.
    TfrImpressao d(ModoImpressao::Declaracao, id);
    ASSERT_TRUE(d.iniciar());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ZORB2003 Impressão"));
    EXPECT_EQ(d.contextoAjuda(), 15513);
    EXPECT_EQ(d.paginas->currentWidget(), d.pgDeclaracao);
    EXPECT_EQ(d.lbTopo->text(), QStringLiteral("CPF selecionado: 111.444.777-35"));
    // isVisibleTo(&d) checks visibility relative to the dialog, so it does not depend on whether
    // the dialog window itself is on screen.
    EXPECT_FALSE(d.btOk->isVisibleTo(&d));
    EXPECT_TRUE(d.btImprimir->isVisibleTo(&d));
    EXPECT_TRUE(d.rbToda->isChecked());
    // No printer here: the PDF file is chosen and the dialog says why.
    EXPECT_TRUE(d.rbPdf->isChecked());
    EXPECT_FALSE(d.rbImpressora->isEnabled());
    EXPECT_TRUE(d.lbSemImpressora->isVisibleTo(&d));

    const QString arquivo = pdf(QStringLiteral("toda.pdf"));
    // With toda.pdf queued, imprimir asks the chooser once, writes the file, accepts the dialog
    // and records FimImpressao as the only message.
    d.imprimir();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(mensagens(), QStringList{TfrImpressao::FimImpressao});
    // The suggested name is the formatted CPF, then Declaração and the program name.
    EXPECT_EQ(m_sugestoes, QStringList{QStringLiteral("111.444.777-35-Declaração-ZORB2003.pdf")});
    const QString texto = apoio::textoPdf(arquivo);
    for (const QString& titulo : {QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"), QStringLiteral("RESUMO"),
                                  QStringLiteral("JOSE DA SILVA")}) {
        EXPECT_TRUE(texto.contains(titulo)) << titulo.toStdString();
    }
}

TEST_F(Impressao, PartsOfTheDeclaration) {
    const IdDeclaracao id = comImposto(kCpfA, QStringLiteral("JOSE DA SILVA"), 2000);
    TfrImpressao d(ModoImpressao::Declaracao, id);
    ASSERT_TRUE(d.iniciar());
    // rbPartes brings up the page of check boxes: 14 of them here, against 10 in
    // SimplifiedModelHasItsOwnParts.
    d.rbPartes->setChecked(true);
    EXPECT_TRUE(d.pgPartes->isVisibleTo(&d));
    QStringList legendas;
    for (const QCheckBox* c : d.quadrosDeclaracao) {
        legendas << c->text();
    }
    EXPECT_EQ(legendas.size(), 14);
    EXPECT_EQ(legendas.last(), QStringLiteral("Espolio"));

    // Nothing checked: the warning, and the dialog stays.
    d.imprimir();
    EXPECT_EQ(mensagens(), QStringList{TfrImpressao::SelecioneOQueImprimir});
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The refusal comes before the file chooser, so no name was suggested.
    EXPECT_TRUE(m_sugestoes.isEmpty());

    // "Marcar/desmarcar" checks every box of its group, and unchecks them.
    d.cbMarcarDeclaracao->setChecked(true);
    for (const QCheckBox* c : d.quadrosDeclaracao) {
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
    }
    d.cbMarcarDeclaracao->setChecked(false);
    for (const QCheckBox* c : d.quadrosDeclaracao) {
        EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
    }

    // Only the debts: the section alone under the page header.
    for (QCheckBox* c : d.quadrosDeclaracao) {
        // Checks the debts box and clears the other 13. selecao() then reports Dividas but neither
        // Bens nor ResumoCompleta.
        c->setChecked(c->text() == QStringLiteral("Dívidas e ônus reais"));
    }
    const SrVisible selecao = d.selecao();
    EXPECT_TRUE(selecao.visivel(SecaoImpressa::Dividas));
    EXPECT_FALSE(selecao.visivel(SecaoImpressa::Bens));
    EXPECT_FALSE(selecao.visivel(SecaoImpressa::ResumoCompleta));
    const QString arquivo = pdf(QStringLiteral("dividas.pdf"));
    d.imprimir();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QString texto = apoio::textoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("DÍVIDAS E ÔNUS REAIS"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE")));
    // The page header still carries the form title even though the identification section is left
    // out.
    EXPECT_TRUE(texto.contains(QStringLiteral("IMPOSTO DE RENDA - PESSOA FÍSICA")));
}

TEST_F(Impressao, SimplifiedModelHasItsOwnParts) {
    const IdDeclaracao id = criarDeclaracao(kCpfB, QStringLiteral("MARIA SOUZA"), false);
    TfrImpressao d(ModoImpressao::Declaracao, id);
    ASSERT_TRUE(d.iniciar());
    QStringList legendas;
    for (const QCheckBox* c : d.quadrosDeclaracao) {
        legendas << c->text();
    }
    // Ten parts in this order, ending in Espólio and Transportes.
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("Identificação do contribuinte"),
                                     QStringLiteral("Outras informações obrigatórias"),
                                     QStringLiteral("Rend. receb. de pes. jurídicas pelo titular"),
                                     QStringLiteral("Rend. receb. de pes. jur. pelos dependentes"),
                                     QStringLiteral("Demais rendimentos e imposto pago"),
                                     QStringLiteral("Declaração de bens e direitos"),
                                     QStringLiteral("Dívidas e ônus reais"), QStringLiteral("Informações do cônjuge"),
                                     QStringLiteral("Espólio"), QStringLiteral("Transportes")}));
}

TEST_F(Impressao, DarfQuotasOfTheOpenDeclaration) {
    const IdDeclaracao id = comImposto(kCpfA, QStringLiteral("JOSE DA SILVA"), 2000, 3);
    // Darf mode opens on the quota page, with its own help context.
    TfrImpressao d(ModoImpressao::Darf, id);
    ASSERT_TRUE(d.iniciar());
    EXPECT_EQ(d.contextoAjuda(), 15522);
    EXPECT_EQ(d.paginas->currentWidget(), d.pgQuotas);
    EXPECT_EQ(d.quotas(), 3);
    // More than one quota: the SELIC notice, with OK and Help.
    ASSERT_EQ(m_dialogos->dialogos().size(), 1U);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, TfrImpressao::AvisoSelic);
    EXPECT_EQ(m_dialogos->dialogos()[0].botoes, BotaoDialogo::Ok | BotaoDialogo::Ajuda);
    // Only the first quotas() boxes are enabled: with 3 quotas, indexes 0 to 2.
    for (std::size_t i = 0; i < d.cbQuotas.size(); ++i) {
        EXPECT_EQ(d.cbQuotas[i]->isEnabled(), i < 3) << i;
    }
    // None checked: the warning.
    d.imprimir();
    EXPECT_EQ(mensagens().last(), TfrImpressao::SelecioneOQueImprimir);

    // "Todas as quotas" checks the enabled ones only.
    d.cbTodasQuotas->setChecked(true);
    // With 3 quotas, index 2 is the last enabled box and index 3 the first disabled one, which
    // stays unchecked.
    EXPECT_TRUE(d.cbQuotas[2]->isChecked());
    EXPECT_FALSE(d.cbQuotas[3]->isChecked());
    d.cbTodasQuotas->setChecked(false);

    d.cbQuotas[2]->setChecked(true);
    const QString arquivo = pdf(QStringLiteral("q3.pdf"));
    d.imprimir();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(mensagens().last(), TfrImpressao::FimImpressao);
    const QString texto = apoio::textoPdf(arquivo);
    // The third quota's text appears twice, and pdftotext ends each page with a form feed. One
    // '\f' therefore means the single quota filled one page.
    EXPECT_EQ(texto.count(QStringLiteral("3ª quota do ZORB2003")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(u'\f'), 1);
}

TEST_F(Impressao, DarfRefusals) {
    // Nothing to pay: the notice, and the dialog ends before it is shown.
    {
        // criarDeclaracao alone leaves no tax to pay. iniciar returns false, the print button
        // stays disabled and NaoExisteDarf is the only message.
        const IdDeclaracao id = criarDeclaracao(kCpfA, QStringLiteral("JOSE DA SILVA"));
        TfrImpressao d(ModoImpressao::Darf, id);
        EXPECT_FALSE(d.iniciar());
        EXPECT_FALSE(d.btImprimir->isEnabled());
        EXPECT_EQ(mensagens(), QStringList{TfrImpressao::NaoExisteDarf});
    }
    // One quota below R$ 10,00: the minimum, and nothing printed.
    {
        // 3173,10 due minus 3165 withheld leaves 8,10 in one quota, below R$ 10,00. imprimir stops
        // with DARFMinimo before the chooser.
        const IdDeclaracao id = comImposto(kCpfB, QStringLiteral("MARIA SOUZA"), 3165);
        TfrImpressao d(ModoImpressao::Darf, id);
        ASSERT_TRUE(d.iniciar());
        EXPECT_EQ(d.quotas(), 1);
        d.cbQuotas[0]->setChecked(true);
        d.imprimir();
        EXPECT_EQ(mensagens().last(), CatalogoMensagens::DARFMinimo.toString());
        EXPECT_TRUE(m_sugestoes.isEmpty());
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

TEST_F(Impressao, BarcodeDarfNoticeFirstAndOneQuota) {
    const IdDeclaracao id = comImposto(kCpfA, QStringLiteral("JOSE DA SILVA"), 2000, 3);
    // DarfCodigoBarras caps quotas() at 1 even though the declaration has 3.
    TfrImpressao d(ModoImpressao::DarfCodigoBarras, id);
    ASSERT_TRUE(d.iniciar());
    // The notice only (no SELIC notice in this mode), and one quota at most.
    EXPECT_EQ(mensagens(), QStringList{TfrImpressao::AvisoCodigoBarras});
    // The notice text must contain the word driver in double quotes.
    EXPECT_TRUE(TfrImpressao::AvisoCodigoBarras.contains(QStringLiteral("\"driver\"")));
    EXPECT_EQ(d.quotas(), 1);
    EXPECT_TRUE(d.cbQuotas[0]->isEnabled());
    EXPECT_FALSE(d.cbQuotas[1]->isEnabled());
    d.cbQuotas[0]->setChecked(true);
    const QString arquivo = pdf(QStringLiteral("barras.pdf"));
    d.imprimir();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(mensagens().last(), TfrImpressao::FimImpressao);
    EXPECT_TRUE(apoio::textoPdf(arquivo).contains(QStringLiteral("111.444.777-35")));
}

TEST_F(Impressao, ChoosingDeclarations) {
    // A, with 2 quotas, is the only one printed. B has nothing to pay, and C owes 8,10, which is
    // below the minimum.
    comImposto(kCpfA, QStringLiteral("JOSE DA SILVA"), 2000, 2);
    criarDeclaracao(kCpfB, QStringLiteral("MARIA SOUZA"));     // nothing to pay: skipped silently
    comImposto(kCpfC, QStringLiteral("ANA PEREIRA"), 3165); // below the minimum: skipped, said which
    // With no id the dialog opens on the list page, with an OK button in place of the print
    // button.
    TfrImpressao d(ModoImpressao::Darf, std::nullopt);
    ASSERT_TRUE(d.iniciar());
    EXPECT_EQ(d.paginas->currentWidget(), d.pgLista);
    EXPECT_EQ(d.lbTopo->text(), QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir."));
    EXPECT_TRUE(d.btOk->isVisibleTo(&d));
    EXPECT_FALSE(d.btImprimir->isVisibleTo(&d));

    // confirmarLista with an empty selection refuses with SelecioneContribuintes and prints
    // nothing.
    d.lista->limparSelecao();
    d.confirmarLista();
    EXPECT_EQ(mensagens(), QStringList{TfrImpressao::SelecioneContribuintes});

    selecionar(d, {kCpfA, kCpfB, kCpfC});
    const QString arquivo = pdf(QStringLiteral("darfs.pdf"));
    d.confirmarLista();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QStringList m = mensagens();
    // One SELIC notice comes from A's two quotas. C's refusal puts its formatted CPF before the
    // DARFMinimo text, and B adds no message.
    EXPECT_EQ(m.count(TfrImpressao::AvisoSelic), 1);
    EXPECT_EQ(m.count(QStringLiteral("CPF 390.533.447-05: ") + CatalogoMensagens::DARFMinimo.toString()), 1)
        << m.join(u'\n').toStdString();
    EXPECT_EQ(m.last(), TfrImpressao::FimImpressao);
    const QString texto = apoio::textoPdf(arquivo);
    // Both of A's quotas end up in the one file, each text twice, as in
    // DarfQuotasOfTheOpenDeclaration.
    EXPECT_EQ(texto.count(QStringLiteral("1ª quota do ZORB2003")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("2ª quota do ZORB2003")), 2);
    EXPECT_FALSE(texto.contains(QStringLiteral("MARIA SOUZA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("ANA PEREIRA")));
}

TEST_F(Impressao, OneDeclarationChosenGoesOnAsTheOpenOne) {
    comImposto(kCpfA, QStringLiteral("JOSE DA SILVA"), 2000);
    // In declaration mode with no id, picking a single taxpayer moves to that declaration's page
    // instead of printing.
    TfrImpressao d(ModoImpressao::Declaracao, std::nullopt);
    ASSERT_TRUE(d.iniciar());
    selecionar(d, {kCpfA});
    d.confirmarLista();
    EXPECT_EQ(d.paginas->currentWidget(), d.pgDeclaracao);
    EXPECT_EQ(d.lbTopo->text(), QStringLiteral("CPF selecionado: 111.444.777-35"));
    EXPECT_TRUE(d.btImprimir->isVisibleTo(&d));
    EXPECT_FALSE(d.btOk->isVisibleTo(&d));

    // The file chooser given up: nothing printed, the dialog stays.
    d.imprimir();
    EXPECT_EQ(m_sugestoes.size(), 1);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.paginas->currentWidget(), d.pgDeclaracao);
}

TEST_F(Impressao, ListPrintButtons) {
    criarDeclaracao(kCpfA, QStringLiteral("JOSE DA SILVA"));
    criarDeclaracao(kCpfB, QStringLiteral("MARIA SOUZA"), false);
    {
        // The open dialog's print button is found by object name. Both declarations created above
        // must appear in the printed list.
        TfmAbrirDeclaracao abrir;
        auto* botao = abrir.findChild<QPushButton*>(QStringLiteral("btImprimir"));
        ASSERT_NE(botao, nullptr);
        EXPECT_TRUE(botao->isEnabled());
        // No printer: asked whether to write a PDF file instead.
        m_dialogos->responder(BotaoDialogo::Sim);
        const QString arquivo = pdf(QStringLiteral("lista.pdf"));
        botao->click();
        EXPECT_EQ(mensagens(), QStringList{EscolhaSaida::SemImpressora});
        const QString texto = apoio::textoPdf(arquivo);
        EXPECT_TRUE(texto.contains(QStringLiteral("MARIA SOUZA"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("JOSE DA SILVA")));
    }
    {
        TfmPendencia pendencias;
        // procurarIdDeclaracao(kCpfA) is dereferenced, so the declaration created above must be
        // found.
        pendencias.Verificar(*FabricaZORB::obterFachada()->procurarIdDeclaracao(kCpfA));
        auto* botao = pendencias.findChild<QPushButton*>(QStringLiteral("btImprimir"));
        ASSERT_NE(botao, nullptr);
        m_dialogos->responder(BotaoDialogo::Sim);
        const QString arquivo = pdf(QStringLiteral("pendencias.pdf"));
        botao->click();
        const QString texto = apoio::textoPdf(arquivo);
        EXPECT_TRUE(texto.contains(QStringLiteral("111.444.777-35"))) << texto.toStdString();
        // The pattern allows one or more spaces between ERRO and "- ", so the test does not rest
        // on the printed column width.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("ERRO +- ")))) << texto.toStdString();
        // Closes the open declaration before the fixture's TearDown.
        FabricaZORB::obterFachada()->fecharDeclaracao();
    }
}

} // namespace
