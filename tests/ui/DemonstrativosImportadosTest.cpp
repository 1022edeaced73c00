// The read-only views of the imported capital-gains and foreign-currency statements, over statement
// files written by hand: the notice each opens with, the list of items, and every page of an item
// with its values, questions, grids and navigator; a declaration without a statement shows the
// views empty.
#include "AmbienteFicha.h"
#include "JanelasGravadas.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TZORBNavigator.h"
#include "ui/fichas/RegistroFormularios.h"
#include "ui/fichas/TVisaoDemonstrativo.h"
#include "ui/formularios/VisoesGanhosCapital.h"
#include "ui/formularios/VisoesVariacaoCambial.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// A hand-written capital-gains statement. It holds a real-estate item numbered 3 with two
// reductions and one instalment, a movable item with only a sale value, and a shareholding with
// one species row. Amounts are plain numbers with a decimal comma and dates are day/month/year.
// The views format them, so Alienacao 150000 is shown as 150.000,00.
const char* const kGanhos =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<GanhosCapital xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<TransportesTolv TotalExclusivo=\"3000\" TotalPequenoValor=\"500\" TotalUnicoImovel=\"5000\" "
    "TotalReducao=\"1000\"/>"
    "<BensImoveis>"
    "<Bem NumeroItem=\"3\" DescricaoBem=\"Apartamento 12\" NomeAdquirente=\"Maria Souza\" "
    "CGCCPFAdquirente=\"11144477735\" "
    "EnderecoLogradouro=\"Rua das Flores\" EnderecoNumero=\"100\" EnderecoComplemento=\"ap 12\" "
    "EnderecoBairro=\"Centro\" "
    "EnderecoCEP=\"01001000\" EnderecoMunicipio=\"São Paulo\" EnderecoUF=\"SP\" DescricaoOperacao=\"Venda\" "
    "Alienacao=\"150000\" DataAquisicao=\"10/01/1990\" DataAlienacao=\"15/06/2002\" Custo=\"100000\" "
    "Resultado1=\"50000\" "
    "Resultado2=\"29500\" GanhoCapital=\"29500\" ImpostoDevido=\"4425\" ImpostoPago=\"1500\" "
    "Isento=\"20500\" "
    "Exclusivo=\"29500\" IndAlienacaoPrazo=\"true\" CustoPermuta=\"2500\">"
    "<ColecaoReducao><Reducao PercentualReducao=\"40\" Reducao=\"20000\" Ano=\"1990\" "
    "CoeficienteCusto=\"90,5\" "
    "PassivelReducao=\"50000\"/><Reducao PercentualReducao=\"10\" Reducao=\"500\" CoeficienteCusto=\"9,5\" "
    "PassivelReducao=\"5000\"/></ColecaoReducao>"
    "<ColecaoCPGC><CPGC MesRecebimento=\"6\" Recebido=\"50000\" PercentDiferimento=\"33,33\" "
    "GanhoCapital=\"10000\" "
    "ImpostoDevido=\"1500\" ImpostoPago=\"1500\"/></ColecaoCPGC></Bem>"
    "</BensImoveis>"
    "<BensMoveis><Bem NumeroItem=\"1\" DescricaoBem=\"Barco\" Alienacao=\"20000\"/></BensMoveis>"
    "<BensParticipacao><PS NumeroItem=\"2\" DescricaoBem=\"Quotas\" NomeSociedade=\"Loja Ltda\" "
    "CidadeSociedade=\"Recife\" "
    "SiglaUF=\"PE\" CNPJSociedade=\"11222333000181\" Custo=\"1000\" IndFichaCusto=\"true\">"
    "<ColecaoCAGC><CAPS DescricaoEspecie=\"Quotas\" QuantidadeAlienada=\"10\" ValorPonderado=\"100\" "
    "ValorCusto=\"1000\"/>"
    "</ColecaoCAGC></PS></BensParticipacao>"
    "</GanhosCapital>\n";

// A hand-written foreign-currency statement with one item in each of four groups. These are a
// reais operation with an instalment and an adjustment, a foreign-currency operation with dollar
// rates, a mixed operation with two consolidated-tax dates, and cash currency with three sales for
// the navigator to walk.
const char* const kVariacao =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<VariacaoCambial xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<TransportesVC IsentoBens=\"200\"/>"
    "<REAIS><Variacao NumeroItem=\"1\" Aquisicao=\"800\" Alienacao=\"1000\" GanhoCapital1=\"200\" "
    "IndFichaAjuste=\"true\" "
    "GanhoCapital4=\"150\"><ColecaoPrazoVCReal><PRAZOVC DataRecebimentoParcela=\"05/03/2002\" "
    "RecebidoParcela=\"500\" "
    "CustoParcela=\"400\" GanhoCapital1Parcela=\"100\" ReducaoParcela=\"0\" GanhoCapital2Parcela=\"100\" "
    "ImpostoDevidoParcela=\"15\" ImpostoPagoParcela=\"15\"/></ColecaoPrazoVCReal>"
    "<IdentificacaoVC DescricaoBem=\"Ações da Empresa X\" NomeAdquirente=\"Pedro\" "
    "IndicadorPrestacao=\"true\"/></Variacao></REAIS>"
    "<ESTRANGEIRAS><Variacao NumeroItem=\"2\" Aquisicao=\"100\" CotacaoVista=\"3,5325\" "
    "GanhoCapital1Reais=\"353,25\">"
    "<ColecaoPrazoVCE><PRAZOVC CotacaoDolar=\"3,61\" GanhoCapital1Real=\"36,1\"/></ColecaoPrazoVCE>"
    "<IdentificacaoVC DescricaoBem=\"Título no exterior\"/></Variacao></ESTRANGEIRAS>"
    "<MISTAS><Variacao NumeroItem=\"5\"><IdentificacaoVC DescricaoBem=\"Imóvel em Lisboa\"/>"
    "<ApuracaoReal NumeroItem=\"5\" Alienacao=\"1000\"/><ApuracaoEstrangeira NumeroItem=\"5\" "
    "CotacaoVista=\"3,5\"/>"
    "<ColecaoICM><ICMVC Data=\"01/11/2002\" Imposto1=\"10\" Imposto2=\"20\" ImpostoConsolidado=\"30\"/>"
    "<ICMVC Data=\"01/12/2002\" Imposto1=\"1\" Imposto2=\"2\" "
    "ImpostoConsolidado=\"3\"/></ColecaoICM></Variacao></MISTAS>"
    "<ESPECIES><Variacao NumeroItem=\"1\" NomePais=\"Estados Unidos\" NomeMoeda=\"Dólar\" "
    "GanhoCapital=\"100\" Imposto=\"15\">"
    "<ColecaoCAE><CustoAlienacao NumeroItem=\"1\" NomeAdquirente=\"Banco A\" Alienacao=\"1000\" "
    "QuantidadeAlienada=\"300\"/>"
    "<CustoAlienacao NumeroItem=\"2\" NomeAdquirente=\"Banco B\" Alienacao=\"2000\" "
    "QuantidadeAlienada=\"600,5\"/>"
    "<CustoAlienacao NumeroItem=\"3\" NomeAdquirente=\"Banco C\" Alienacao=\"3000\" "
    "QuantidadeAlienada=\"900\"/>"
    "</ColecaoCAE></Variacao></ESPECIES>"
    "</VariacaoCambial>\n";

// Fixture that installs a JanelasGravadas as the modal-window handler for each test. This lets the
// notice each view opens with be counted by its class name. TearDown uninstalls it before the base
// environment is torn down, the reverse of SetUp.
class DemonstrativosImportados : public AmbienteFicha {
protected:
    void SetUp() override {
        AmbienteFicha::SetUp();
        m_janelas = std::make_shared<JanelasGravadas>();
        JanelasModais::instalar(m_janelas);
    }
    void TearDown() override {
        JanelasModais::instalar(nullptr);
        AmbienteFicha::TearDown();
    }

    // The declaration's statement files replaced by hand-written ones, and the declaration opened again.
    void escreverDemonstrativos() {
        // The declaration is closed before its statement files are overwritten and reopened
        // afterwards, so the views load the hand-written content.
        m_fachada->fecharDeclaracao();
        for (const auto& [prefixo, conteudo] : {std::pair{"GC", kGanhos}, std::pair{"VC", kVariacao}}) {
            // With the prefix GC, the path becomes Dados/<Cpf>/GC<Cpf>.xml; the VC file sits
            // beside it.
            QFile f(caminho(QStringLiteral("Dados/%1/%2%1.xml").arg(Cpf, QLatin1String(prefixo))));
            // Truncate ensures nothing of an earlier, longer file is left after the new content.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(conteudo);
        }
        // Reopening is what makes the later ativar calls read the new statements.
        m_fachada->recuperarDeclaracao(m_id);
    }

    // Opens the first item of the list with Enter, as the user does.
    static void abrirPrimeiro(TVisaoDemonstrativo& form) {
        form.lvItens->setFocus();
        // Enter on the list opens the current item and switches the page stack from the list page
        // to the item page. An ASSERT inside a void helper only returns from the helper, so the
        // calling test carries on even when it fails.
        QTest::keyClick(form.lvItens, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(form.pcPaginas->currentWidget(), form.tsBem);
    }

    // The tabs of the item shown, those that do not apply marked.
    static QString abas(const TVisaoDemonstrativo& form) {
        // Builds a string such as "Identificação | Apuração | Cálculo do Imposto (não se aplica)".
        // One comparison then checks both the captions and which tabs apply.
        QStringList saida;
        for (int i = 0; i < form.tcPaginasItem->count(); ++i) {
            saida << form.tcPaginasItem->tabText(i) +
                         (form.tcPaginasItem->isTabEnabled(i) ? u""_s : u" (não se aplica)"_s);
        }
        return saida.join(u" | "_s);
    }

    // The page of the tab with this caption.
    static QWidget* pagina(const TVisaoDemonstrativo& form, const QString& aba) {
        // Returns the widget of the first tab with exactly this caption. Otherwise it records a
        // failure and returns null, which valor and grade both accept.
        for (int i = 0; i < form.tcPaginasItem->count(); ++i) {
            if (form.tcPaginasItem->tabText(i) == aba) {
                return form.tcPaginasItem->widget(i);
            }
        }
        ADD_FAILURE() << "no tab " << aba.toStdString();
        return nullptr;
    }

    // The value shown beside a caption on a page (the first one with that caption).
    static QString valor(QWidget* pagina, const QString& legenda) {
        if (pagina == nullptr) {
            return {};
        }
        // Finds a label with exactly this caption and reads the TBevelLabel set as its buddy. A
        // matching label without such a buddy is passed over, so the first one that has one wins.
        // Trailing spaces count, as in "Ganho de capital ".
        for (const QLabel* rotulo : pagina->findChildren<QLabel*>()) {
            if (rotulo->text() == legenda) {
                if (const auto* bevel = qobject_cast<const TBevelLabel*>(rotulo->buddy())) {
                    return bevel->text();
                }
            }
        }
        ADD_FAILURE() << "no value " << legenda.toStdString();
        return {};
    }

    static QStringList colunas(const QTableWidget* grade) {
        // The header captions in column order, compared as one list against the expected titles.
        QStringList saida;
        for (int c = 0; c < grade->columnCount(); ++c) {
            saida << grade->horizontalHeaderItem(c)->text();
        }
        return saida;
    }
    static QStringList linha(const QTableWidget* grade, int l) {
        // Reads one row, with an empty string for a cell that has no item, so a row always has as
        // many entries as the grid has columns.
        QStringList saida;
        for (int c = 0; c < grade->columnCount(); ++c) {
            saida << (grade->item(l, c) != nullptr ? grade->item(l, c)->text() : QString());
        }
        return saida;
    }
    static QTableWidget* grade(QWidget* pagina) {
        // The first table found on the page. A null page yields null and records a failure, so
        // callers still ASSERT before using it.
        auto* g = pagina != nullptr ? pagina->findChild<QTableWidget*>() : nullptr;
        EXPECT_NE(g, nullptr);
        return g;
    }

    std::shared_ptr<JanelasGravadas> m_janelas;
};

// One view class: the name it is registered under, its title and list header, the class of its
// notice window, and how many items it lists once the statements are written.
struct CasoVisao {
    const char* classe;
    const char16_t* titulo;
    const char16_t* relacao;
    const char* aviso;
    int itensComDemonstrativo;
};

// Each view expects exactly one item, because each group in kGanhos and kVariacao holds exactly
// one.
const CasoVisao kVisoes[] = {
    {"TfmBensImoveis", u"Ganhos de Capital - Bens Imóveis", u"Relação de bens imóveis alienados",
     "TFmAvisoAbreGC", 1},
    {"TfmBensMoveis", u"Ganhos de Capital - Bens Móveis", u"Relação de bens móveis alienados",
     "TFmAvisoAbreGC", 1},
    {"TfmBensParticipacoes", u"Ganhos de Capital - Participações Societárias",
     u"Relação de participações societárias alienadas", "TFmAvisoAbreGC", 1},
    {"TfmVarCambialAlienacaoReais", u"Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras",
     u"Relação de bens, direitos ou aplicações financeiras", "TFmAvisoAbreGCME", 1},
    {"TfmVarCambialAlienacaoMoedaEstrangeira", u"Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras",
     u"Relação de bens, direitos ou aplicações financeiras", "TFmAvisoAbreGCME", 1},
    {"TfmVarCambialAmbasMoedas", u"Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras",
     u"Relação de bens, direitos ou aplicações financeiras", "TFmAvisoAbreGCME", 1},
    {"TfmVarCambialAlienacaoEspecie", u"Moeda Estrangeira - Espécie", u"Relação de moedas alienadas",
     "TFmAvisoAbreGCME", 1},
};

// Each view, as the main window builds it by its class name: its notice, title and list, empty
// without a statement and filled with one.
TEST_F(DemonstrativosImportados, EveryViewOpensWithItsNoticeAndListsTheImportedItems) {
    // Forms are obtained by class name from a registry filled as the program fills it, and
    // released after each pass.
    RegistroFormularios registro;
    registrarFormulariosDoPrograma(registro);
    // The first pass runs on the declaration as created, without statement files. The second runs
    // after the hand-written files are in place.
    for (const bool comDemonstrativo : {false, true}) {
        if (comDemonstrativo) {
            escreverDemonstrativos();
        }
        for (const CasoVisao& caso : kVisoes) {
            SCOPED_TRACE(std::string(caso.classe) + (comDemonstrativo ? " with the statement" : " without"));
            auto* form = qobject_cast<TVisaoDemonstrativo*>(registro.obter(QString::fromLatin1(caso.classe)));
            ASSERT_NE(form, nullptr);
            // The count is taken before Ativar, so the check below holds in the second pass too,
            // after the first pass has already recorded notices.
            const int avisos = m_janelas->quantas(caso.aviso);
            form->Ativar(m_host, m_id);
            QApplication::processEvents();
            EXPECT_EQ(m_janelas->quantas(caso.aviso), avisos + 1) << "the notice, at every load";
            EXPECT_EQ(form->Titulo(), QString::fromUtf16(caso.titulo));
            EXPECT_EQ(form->lvItens->headerItem()->text(0), u"Item"_s);
            EXPECT_EQ(form->lvItens->headerItem()->text(1), QString::fromUtf16(caso.relacao));
            EXPECT_EQ(form->pcPaginas->currentWidget(), form->tsRelacao);
            const int esperados = comDemonstrativo ? caso.itensComDemonstrativo : 0;
            EXPECT_EQ(form->lvItens->topLevelItemCount(), esperados);
            // Open is enabled only when the list has an item to open.
            EXPECT_EQ(form->btAbrir->isEnabled(), esperados > 0);
            EXPECT_EQ(form->btImportar->text(), u"&Importar"_s);
            EXPECT_EQ(form->btAjuda->text(), u"&Ajuda"_s);
            if (esperados == 0) {
                // Enter on an empty list opens nothing.
                QTest::keyClick(form->lvItens, Qt::Key_Return);
                EXPECT_EQ(form->pcPaginas->currentWidget(), form->tsRelacao);
            }
            form->Desativar();
            registro.liberar(QString::fromLatin1(caso.classe));
        }
    }
    // The first recorded window is the notice of the first view loaded, TfmBensImoveis, so it must
    // carry the capital-gains notice header.
    const JanelaGravada& aviso = m_janelas->janelas().front();
    EXPECT_TRUE(aviso.textos.contains(TFmAvisoAbreGC::Cabecalho));
}

TEST_F(DemonstrativosImportados, RealEstateShowsEveryPageOfTheItem) {
    escreverDemonstrativos();
    auto form = ativar<TfmBensImoveis>();
    ASSERT_EQ(form->lvItens->topLevelItemCount(), 1);
    // NumeroItem 3 is shown zero-padded to two digits.
    EXPECT_EQ(form->lvItens->topLevelItem(0)->text(0), u"03"_s) << "the item's number in two digits";
    EXPECT_EQ(form->lvItens->topLevelItem(0)->text(1), u"Apartamento 12"_s);
    abrirPrimeiro(*form);
    EXPECT_EQ(form->lbNumero->text(), u"03"_s);
    EXPECT_EQ(form->lbDescricao->text(), u"Apartamento 12"_s);
    EXPECT_EQ(abas(*form),
              (QStringList{u"Identificação"_s, u"Apuração"_s, u"Redução"_s, u"Cálculo do Imposto"_s}.join(
                  u" | "_s)));

    QWidget* id = pagina(*form, u"Identificação"_s);
    // The CPF is formatted with dots and dash, while the CEP is shown as stored, 01001000 without
    // a dash.
    const std::pair<const char16_t*, const char16_t*> identificacao[] = {
        {u"Nome", u"Maria Souza"},
        {u"CPF/CNPJ", u"111.444.777-35"},
        {u"Especificação", u"Apartamento 12"},
        {u"Rua, Avenida, Praça, etc.", u"Rua das Flores"},
        {u"Número", u"100"},
        {u"Complemento", u"ap 12"},
        {u"Bairro", u"Centro"},
        {u"CEP", u"01001000"},
        {u"Município", u"São Paulo"},
        {u"UF", u"SP"},
        {u"Descrição", u"Venda"},
        {u"Valor de Alienação (R$)", u"150.000,00"},
        {u"Data de Aquisição", u"10/01/1990"},
        {u"Data de Alienação", u"15/06/2002"},
    };
    for (const auto& [legenda, texto] : identificacao) {
        EXPECT_EQ(valor(id, QString::fromUtf16(legenda)), QString::fromUtf16(texto))
            << QString::fromUtf16(legenda).toStdString();
    }
    QWidget* apuracao = pagina(*form, u"Apuração"_s);
    EXPECT_EQ(valor(apuracao, u"Custo de Aquisição"_s), u"100.000,00"_s);
    EXPECT_EQ(valor(apuracao, u"Ganho de capital - Resultado 1"_s), u"50.000,00"_s);
    EXPECT_EQ(valor(apuracao, u"Custo de Aquisição da Torna"_s), u"2.500,00"_s);

    // Two reductions: the deferred reduction's grid, one row each.
    QWidget* reducao = pagina(*form, u"Redução"_s);
    // Each reduction in ColecaoReducao is one row. In the first row, CoeficienteCusto 90,5 becomes
    // 90,50, PassivelReducao 50000 becomes 50.000,00, and PercentualReducao 40 becomes 40,00.
    QTableWidget* diferida = grade(reducao);
    ASSERT_NE(diferida, nullptr);
    EXPECT_EQ(colunas(diferida),
              (QStringList{u"Coeficiente custo / total (%)"_s, u"Valor passível de redução"_s,
                           u"Percentual de redução (%)"_s, u"Valor de redução"_s}));
    ASSERT_EQ(diferida->rowCount(), 2);
    EXPECT_EQ(linha(diferida, 0), (QStringList{u"90,50"_s, u"50.000,00"_s, u"40,00"_s, u"20.000,00"_s}));
    // Resultado2 29500 is shown on the same page as the reductions grid.
    EXPECT_EQ(valor(reducao, u"Ganho de Capital - Resultado 2"_s), u"29.500,00"_s);

    QWidget* calculo = pagina(*form, u"Cálculo do Imposto"_s);
    // The statement has no rate attribute; the 15% is what the view itself shows.
    const std::pair<const char16_t*, const char16_t*> imposto[] = {
        {u"Ganho de Capital", u"29.500,00"},
        {u"Alíquota", u"15%"},
        {u"Imposto Devido em Reais", u"4.425,00"},
        {u"Imposto Pago em Reais", u"1.500,00"},
        {u"Rendimento Isento e Não-Tributável", u"20.500,00"},
        {u"Rendimento Sujeito à Tributação Exclusiva", u"29.500,00"},
    };
    for (const auto& [legenda, texto] : imposto) {
        EXPECT_EQ(valor(calculo, QString::fromUtf16(legenda)), QString::fromUtf16(texto))
            << QString::fromUtf16(legenda).toStdString();
    }
    QTableWidget* parcelas = grade(calculo);
    ASSERT_NE(parcelas, nullptr);
    EXPECT_EQ(colunas(parcelas),
              (QStringList{u"Mês"_s, u"Valor Recebido em Reais"_s, u"Percentual de Diferimento (%)"_s,
                           u"Ganho de Capital Resultado 3"_s, u"Imposto Devido (Res. 3 x 15% )"_s,
                           u"Imposto Pago em Reais"_s}));
    // MesRecebimento 6 is shown as the month name Junho, and PercentDiferimento 33,33 keeps its
    // two decimals.
    EXPECT_EQ(linha(parcelas, 0), (QStringList{u"Junho"_s, u"50.000,00"_s, u"33,33"_s, u"10.000,00"_s,
                                               u"1.500,00"_s, u"1.500,00"_s}));
    // The instalment grid cannot be edited.
    EXPECT_EQ(parcelas->editTriggers(), QAbstractItemView::NoEditTriggers);

    // "A alienação foi a prazo?": Sim, and a click on Não puts it back.
    form->tcPaginasItem->setCurrentWidget(calculo);
    auto* sim = calculo->findChild<QRadioButton*>(u"rbSim"_s);
    auto* nao = calculo->findChild<QRadioButton*>(u"rbNao"_s);
    ASSERT_TRUE(sim && nao);
    // IndAlienacaoPrazo="true" in the statement checks Sim.
    EXPECT_TRUE(sim->isChecked());
    QTest::mouseClick(nao, Qt::LeftButton);
    // The click on Não leaves Sim checked: the view shows the imported answer and does not take a
    // new one.
    EXPECT_TRUE(sim->isChecked());
    EXPECT_FALSE(nao->isChecked());

    // Sair returns from the item page to the list page.
    QTest::mouseClick(form->btSair, Qt::LeftButton);
    EXPECT_EQ(form->pcPaginas->currentWidget(), form->tsRelacao);
    form->Desativar();
    // Walking every page of the item raises no dialog.
    EXPECT_TRUE(m_dialogos->dialogos().empty()) << "nothing to say";
}

TEST_F(DemonstrativosImportados, SharesAndMovableGoodsShowTheirOwnPages) {
    escreverDemonstrativos();
    auto acoes = ativar<TfmBensParticipacoes>();
    abrirPrimeiro(*acoes);
    // The statement left the calculation of these shares empty.
    EXPECT_EQ(abas(*acoes), (QStringList{u"Identificação"_s, u"Custo de Aquisição"_s, u"Apuração"_s,
                                         u"Cálculo do Imposto (não se aplica)"_s}
                                 .join(u" | "_s)));
    QWidget* id = pagina(*acoes, u"Identificação"_s);
    EXPECT_EQ(valor(id, u"Nome da sociedade"_s), u"Loja Ltda"_s);
    EXPECT_EQ(valor(id, u"Município"_s), u"Recife"_s);
    EXPECT_EQ(valor(id, u"UF"_s), u"PE"_s);
    // The 14 CNPJ digits 11222333000181 are formatted as 11.222.333/0001-81.
    EXPECT_EQ(valor(id, u"CNPJ da sociedade"_s), u"11.222.333/0001-81"_s);
    QWidget* custo = pagina(*acoes, u"Custo de Aquisição"_s);
    EXPECT_EQ(valor(custo, u"Total do custo de aquisição em Reais"_s), u"1.000,00"_s);
    QTableWidget* especies = grade(custo);
    ASSERT_NE(especies, nullptr);
    EXPECT_EQ(
        colunas(especies),
        (QStringList{u"Espécie de Participação Societária"_s, u"Quantidade de quotas/ ações alienadas"_s,
                     u"Custo médio pond. unitário em Reais"_s, u"Custo total de aquisição em Reais"_s}));
    // QuantidadeAlienada 10 stays a whole number, while ValorPonderado 100 and ValorCusto 1000 are
    // shown with two decimals.
    EXPECT_EQ(linha(especies, 0), (QStringList{u"Quotas"_s, u"10"_s, u"100,00"_s, u"1.000,00"_s}));
    acoes->Desativar();

    // A movable good whose statement filled only the sale: the calculation does not apply.
    auto moveis = ativar<TfmBensMoveis>();
    abrirPrimeiro(*moveis);
    EXPECT_EQ(abas(*moveis),
              (QStringList{u"Identificação"_s, u"Apuração"_s, u"Cálculo do Imposto (não se aplica)"_s}.join(
                  u" | "_s)));
    // The movable good's description fills Especificação, and its Alienacao 20000 is shown on
    // Apuração as 20.000,00.
    EXPECT_EQ(valor(pagina(*moveis, u"Identificação"_s), u"Especificação"_s), u"Barco"_s);
    EXPECT_EQ(valor(pagina(*moveis, u"Apuração"_s), u"Valor de Alienação (R$)"_s), u"20.000,00"_s);
    moveis->Desativar();
}

TEST_F(DemonstrativosImportados, ForeignCurrencyOperationsShowTheirAssessmentsAndInstalments) {
    escreverDemonstrativos();
    // The eight instalment columns of the reais grid. The dollar grid starts with the same eight
    // and adds its own after them.
    const QStringList parcelasReais = {u"Data do recebimento, liquidação ou resgate"_s,
                                       u"Valor da parcela recebida"_s,
                                       u"Custo de aquisição ou valor original"_s,
                                       u"Ganho de Capital 1"_s,
                                       u"Valor da redução"_s,
                                       u"Ganho de Capital 2"_s,
                                       u"Imposto devido"_s,
                                       u"Imposto pago"_s};

    auto reais = ativar<TfmVarCambialAlienacaoReais>();
    abrirPrimeiro(*reais);
    EXPECT_EQ(abas(*reais), (QStringList{u"Identificação"_s, u"Apuração"_s, u"Ajuste"_s}.join(u" | "_s)));
    EXPECT_EQ(valor(pagina(*reais, u"Identificação"_s), u"Nome"_s), u"Pedro"_s);
    QWidget* apuracao = pagina(*reais, u"Apuração"_s);
    EXPECT_EQ(valor(apuracao, u"Custo de Aquisição ou Valor Original"_s), u"800,00"_s);
    EXPECT_EQ(valor(apuracao, u"Ganho de capital 1"_s), u"200,00"_s);
    QTableWidget* parcelas = grade(apuracao);
    ASSERT_NE(parcelas, nullptr);
    EXPECT_EQ(colunas(parcelas), parcelasReais);
    // The single PRAZOVC row: ReducaoParcela 0 is shown as 0,00, and the date keeps the
    // statement's day/month/year form.
    EXPECT_EQ(linha(parcelas, 0), (QStringList{u"05/03/2002"_s, u"500,00"_s, u"400,00"_s, u"100,00"_s,
                                               u"0,00"_s, u"100,00"_s, u"15,00"_s, u"15,00"_s}));
    // IndFichaAjuste="true" with GanhoCapital4 150 puts the Ajuste tab in this item and shows the
    // value there.
    EXPECT_EQ(valor(pagina(*reais, u"Ajuste"_s), u"Ganho de Capital 4"_s), u"150,00"_s);
    reais->Desativar();

    auto estrangeira = ativar<TfmVarCambialAlienacaoMoedaEstrangeira>();
    abrirPrimeiro(*estrangeira);
    QWidget* dolar = pagina(*estrangeira, u"Apuração"_s);
    EXPECT_EQ(valor(dolar, u"Cotação US$ / R$"_s), u"3,5325"_s) << "a rate keeps its four decimals";
    EXPECT_EQ(valor(dolar, u"Ganho de capital 1 (R$)"_s), u"353,25"_s);
    QTableWidget* parcelasDolar = grade(dolar);
    ASSERT_NE(parcelasDolar, nullptr);
    EXPECT_EQ(colunas(parcelasDolar).mid(0, 8), parcelasReais);
    // Past the eight shared columns come CotacaoDolar 3,61, shown as 3,6100, and GanhoCapital1Real
    // 36,1, shown as 36,10.
    EXPECT_EQ(linha(parcelasDolar, 0).mid(8), (QStringList{u"3,6100"_s, u"36,10"_s}));
    estrangeira->Desativar();

    // Both currencies: the adjustment the statement left empty does not apply; the consolidated tax
    // date by date.
    auto mista = ativar<TfmVarCambialAmbasMoedas>();
    abrirPrimeiro(*mista);
    // NumeroItem 5 of the mixed item is shown as 05.
    EXPECT_EQ(mista->lbNumero->text(), u"05"_s);
    EXPECT_EQ(abas(*mista),
              (QStringList{u"Identificação"_s, u"Apuração-Reais"_s, u"Ajuste-Reais (não se aplica)"_s,
                           u"Apuração-M. estrang."_s, u"Imp. consolidado"_s}
                   .join(u" | "_s)));
    EXPECT_EQ(valor(pagina(*mista, u"Apuração-Reais"_s), u"Valor da Alienação, Liquidação ou Resgate"_s),
              u"1.000,00"_s);
    // CotacaoVista 3,5 from ApuracaoEstrangeira is shown with four decimals, as 3,5000.
    EXPECT_EQ(valor(pagina(*mista, u"Apuração-M. estrang."_s), u"Cotação US$ / R$"_s), u"3,5000"_s);
    QWidget* consolidado = pagina(*mista, u"Imp. consolidado"_s);
    QTableWidget* datas = grade(consolidado);
    ASSERT_NE(datas, nullptr);
    EXPECT_EQ(colunas(datas),
              (QStringList{u"\nData"_s, u"\nImp. devido 1(R$)(A)"_s, u"\nImp. devido 2(R$)(B)"_s,
                           u"Imp. consolidado devido (C=A+B)"_s}));
    // The second ICMVC row: Imposto1 1, Imposto2 2 and ImpostoConsolidado 3, each with two
    // decimals.
    EXPECT_EQ(linha(datas, 1), (QStringList{u"01/12/2002"_s, u"1,00"_s, u"2,00"_s, u"3,00"_s}));
    // The totals add up the date rows: 10 + 1 = 11, 20 + 2 = 22, and 30 + 3 = 33.
    EXPECT_EQ(valor(consolidado, u"Imposto devido 1"_s), u"11,00"_s);
    EXPECT_EQ(valor(consolidado, u"Imposto devido 2"_s), u"22,00"_s);
    EXPECT_EQ(valor(consolidado, u"Imposto consolidado devido"_s), u"33,00"_s);
    // A tab that does not apply cannot be chosen.
    mista->tcPaginasItem->setCurrentIndex(0);
    // Index 2 is "Ajuste-Reais", the disabled tab. Clicking the middle of its rectangle leaves
    // index 0 current.
    QTest::mouseClick(mista->tcPaginasItem->tabBar(), Qt::LeftButton, {},
                      mista->tcPaginasItem->tabBar()->tabRect(2).center());
    EXPECT_EQ(mista->tcPaginasItem->currentIndex(), 0);
    mista->Desativar();
}

TEST_F(DemonstrativosImportados, CurrencyInCashWalksThroughItsSales) {
    escreverDemonstrativos();
    auto form = ativar<TfmVarCambialAlienacaoEspecie>();
    // The cash list names its item by NomeMoeda, Dólar, in the description column.
    EXPECT_EQ(form->lvItens->topLevelItem(0)->text(1), u"Dólar"_s);
    abrirPrimeiro(*form);
    EXPECT_EQ(abas(*form), (QStringList{u"Identificação"_s, u"Apuração"_s}.join(u" | "_s)));
    QWidget* vendas = pagina(*form, u"Identificação"_s);
    EXPECT_EQ(valor(vendas, u"País"_s), u"Estados Unidos"_s);
    auto* navegador = vendas->findChild<TZORBNavigator*>();
    ASSERT_NE(navegador, nullptr);
    // The navigator shows only the four movement buttons.
    EXPECT_EQ(navegador->VisibleButtons(), (QList<TNavigateBtn>{TNavigateBtn::nbFirst, TNavigateBtn::nbPrior,
                                                                TNavigateBtn::nbNext, TNavigateBtn::nbLast}));
    EXPECT_EQ(navegador->Hints().mid(0, 4),
              (QStringList{u"primeiro"_s, u"anterior"_s, u"posterior"_s, u"último"_s}));

    // One navigator click and what it must lead to: the buyer and quantity shown, and whether
    // Prior and Next are enabled.
    struct Passo {
        TNavigateBtn botao;
        const char16_t* adquirente;
        const char16_t* quantidade;
        bool voltaHabilitado;
        bool avancaHabilitado;
    };
    EXPECT_EQ(valor(vendas, u"Nome"_s), u"Banco A"_s);
    // At the first sale there is nothing before it, so Prior starts disabled.
    EXPECT_FALSE(navegador->botao(TNavigateBtn::nbPrior)->isEnabled());
    // The walk over the three sales goes Next to Banco B, Last to Banco C with Next disabled,
    // Prior back to B, and First to A with Prior disabled. QuantidadeAlienada 600,5 is shown as
    // 600,50 and 300 as 300,00.
    const Passo passos[] = {
        {TNavigateBtn::nbNext, u"Banco B", u"600,50", true, true},
        {TNavigateBtn::nbLast, u"Banco C", u"900,00", true, false},
        {TNavigateBtn::nbPrior, u"Banco B", u"600,50", true, true},
        {TNavigateBtn::nbFirst, u"Banco A", u"300,00", false, true},
    };
    for (const Passo& p : passos) {
        QTest::mouseClick(navegador->botao(p.botao), Qt::LeftButton);
        EXPECT_EQ(valor(vendas, u"Nome"_s), QString::fromUtf16(p.adquirente));
        EXPECT_EQ(valor(vendas, u"Quant. da moeda alienada"_s), QString::fromUtf16(p.quantidade));
        EXPECT_EQ(navegador->botao(TNavigateBtn::nbPrior)->isEnabled(), p.voltaHabilitado);
        EXPECT_EQ(navegador->botao(TNavigateBtn::nbNext)->isEnabled(), p.avancaHabilitado);
    }
    QWidget* apuracao = pagina(*form, u"Apuração"_s);
    // These captions end in a space as the view writes them, and valor matches them exactly.
    EXPECT_EQ(valor(apuracao, u"Ganho de capital "_s), u"100,00"_s);
    EXPECT_EQ(valor(apuracao, u"Imposto devido "_s), u"15,00"_s);
    form->Desativar();
}

} // namespace
