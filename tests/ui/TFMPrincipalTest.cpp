// The main window: both states, the tree of fichas of each model, navigation, the commands that ask
// first, the pending-issue check and a click that reaches the ficha.
#include "AmbienteJanela.h"
#include "JanelasGravadas.h"

#include "model/Declaracao.h"
#include "ui/fichas/RegistroFormularios.h"
#include "ui/gravacao/TfmGravarDeclaracao.h"
#include "ui/pendencias/TLabelLink.h"
#include "ui/pendencias/TPanelLink.h"
#include "ui/pendencias/TfmPendencia.h"
#include "ui/principal/ArvoreFichas.h"
#include "ui/principal/TFMPrincipal.h"
#include "ui/principal/TfmFichaIndisponivel.h"
#include "ui/principal/TratadorExcecoes.h"

#include <QAction>
#include <QPrinterInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Every test that calls abrir() without arguments creates its declaration with this CPF and name;
// the title checks expect the eleven digits shown as 111.111.111-11, followed by the name.
const QString kCpf = QStringLiteral("11111111111");
const QString kNome = QStringLiteral("JOSE DA SILVA");

} // namespace

// Fixture shared by most tests. It registers three test forms under class names, builds the window
// lazily with dialog lambdas that count their calls and hand back preset ids, and lets each test
// read the forms the window created through the QPointer members.
class JanelaPrincipal : public AmbienteJanela {
protected:
    // The factories are registered before any window exists, because janela() hands the registry
    // to the window when it builds it.
    void SetUp() override {
        AmbienteJanela::SetUp();
        // The title passed here is what the form reports from Titulo(), so it is also what the
        // title strip shows when this form is current.
        registrar(QStringLiteral("TFMContribuinte"), QStringLiteral("Identificação do Contribuinte"), &m_contribuinte);
        registrar(QStringLiteral("TfmBens"), QStringLiteral("Bens e Direitos"), &m_bens);
        // One form for the Brazil and the abroad node, as the rural forms are.
        registrar(QStringLiteral("TfmResultadoAR"), QStringLiteral("Apuração do Resultado"), &m_resultadoAR);
    }
    // Tears down in the reverse of the build order: the window that holds the forms goes first,
    // then the registry releases its forms, then the base environment.
    void TearDown() override {
        m_janela.reset();
        m_registro.liberarTodos();
        AmbienteJanela::TearDown();
    }

    // Each time the window asks for this class, the factory builds a new TfmTeste and stores it in
    // *destino. The QPointer therefore follows the latest instance and turns null when that
    // instance is deleted, which SairPergunta... relies on.
    void registrar(const QString& classe, const QString& titulo, QPointer<TfmTeste>* destino) {
        m_registro.registrar(classe, [titulo, destino] {
            auto* form = new TfmTeste(titulo);
            *destino = form;
            return form;
        });
    }

    // Builds the window only on the first call and returns the same one afterwards. After
    // m_janela.reset(), the next call builds a fresh window with no declaration open.
    TFMPrincipal& janela() {
        if (!m_janela) {
            m_janela = std::make_unique<TFMPrincipal>(&m_registro);
            TFMPrincipal::DialogosDeclaracao dialogos;
            // The "new" dialog counts its calls and returns whatever the test stored in
            // m_novaDevolve; that is an empty optional unless the test sets it.
            dialogos.nova = [this](QWidget*) {
                ++m_chamadasNova;
                return m_novaDevolve;
            };
            dialogos.abrir = [this](QWidget*) {
                ++m_chamadasAbrir;
                return m_abrirDevolve;
            };
            // The delete dialog removes each id listed in m_excluir through the facade. The window
            // only learns of the change from the index once the dialog returns.
            dialogos.excluir = [this](QWidget*) {
                ++m_chamadasExcluir;
                for (const IdDeclaracao& id : m_excluir) {
                    FabricaZORB::obterFachada()->excluirDeclaracao(id);
                }
            };
            m_janela->definirDialogos(dialogos);
            m_janela->show();
            m_janela->activateWindow();
            // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be
            // used in a function that returns a reference. Focus and key tests depend on the
            // window being active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_janela.get()));
        }
        return *m_janela;
    }

    // Opens a stored declaration in the window.
    IdDeclaracao abrir(bool completa = true) {
        // The declaration is stored first and then selected. Selecting it builds the tree for its
        // model and loads the first ficha, "Identificação do Contribuinte".
        const IdDeclaracao id = criarDeclaracao(kCpf, kNome, completa);
        janela().SelecionarDeclaracao(id);
        return id;
    }

    // Linear search over the nodes in tree order by column-0 text, so the first node with that
    // text wins. If none matches, it records a non-fatal failure and returns nullptr, and the test
    // goes on.
    QTreeWidgetItem* no(const QString& texto) {
        for (QTreeWidgetItem* item : janela().nosEmOrdem()) {
            if (item->text(0) == texto) {
                return item;
            }
        }
        ADD_FAILURE() << "no node " << texto.toStdString();
        return nullptr;
    }

    // Both helpers return an empty string when there is no current ficha or node, so they can be
    // called in any state.
    QString tituloAtual() { return janela().fichaAtual() ? janela().fichaAtual()->Titulo() : QString(); }
    QString noAtual() { return janela().arvore()->currentItem() ? janela().arvore()->currentItem()->text(0) : QString(); }

    // Sends F5 to the widget that has focus, as a real key press would, so the shortcut takes the
    // normal path. When nothing has focus, the key goes to the window.
    void pressionarF5() {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : m_janela.get();
        QTest::keyClick(alvo, Qt::Key_F5);
    }

    RegistroFormularios m_registro;
    std::unique_ptr<TFMPrincipal> m_janela;
    // Each of these holds the latest form built for its class and becomes null once the window
    // deletes that form.
    QPointer<TfmTeste> m_contribuinte;
    QPointer<TfmTeste> m_bens;
    QPointer<TfmTeste> m_resultadoAR;
    // Tests compare these counts to tell whether a command reached its dialog or stopped at the
    // confirmation before it.
    int m_chamadasNova = 0;
    int m_chamadasAbrir = 0;
    int m_chamadasExcluir = 0;
    // Values the new and open dialogs return to the window; both stay empty unless a test sets
    // them.
    std::optional<IdDeclaracao> m_novaDevolve;
    std::optional<IdDeclaracao> m_abrirDevolve;
    // Ids the delete dialog removes from the store when it runs.
    QList<IdDeclaracao> m_excluir;
};

// ---------------------------------------------------------------------------------------------
// States

TEST_F(JanelaPrincipal, SemDeclaracaoAbertaMostraAFiguraEComandosDeCadastroVazio) {
    TFMPrincipal& j = janela();
    // With no declaration open, the title is the program name alone.
    EXPECT_EQ(j.windowTitle(), QStringLiteral("ZORB2003"));
    EXPECT_FALSE(j.menuPreenchimento()->menuAction()->isVisible());
    EXPECT_FALSE(j.menuFichas()->menuAction()->isVisible());
    EXPECT_TRUE(j.faixaTitulo()->text().isEmpty());
    EXPECT_FALSE(j.areaFicha()->isVisible());
    EXPECT_TRUE(j.acao(QStringLiteral("miNova"))->isEnabled());
    // Every command that needs an open declaration or an entry in the index starts disabled. The
    // streamed name tells which action failed.
    for (const char* nome : {"miAbrir", "miExcluir", "miFechar", "miPendencias", "tbAnterior", "tbProximo",
                             "miPrintRecibo", "miPreparar", "MiInternet", "miGravar", "miPrintDeclaracao",
                             "miPrintDarf"}) {
        EXPECT_FALSE(j.acao(QString::fromLatin1(nome))->isEnabled()) << nome;
    }
    EXPECT_EQ(j.acao(QStringLiteral("miAbrir"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(j.acao(QStringLiteral("miPendencias"))->toolTip(), QStringLiteral("Verificar pendências (F5)"));

    // With a declaration in the index the open and delete commands light up at the next refresh.
    criarDeclaracao(kCpf, kNome);
    // Creating the declaration does not notify the window. atualizarAtivacao() has to be called
    // for the window to read the index again.
    j.atualizarAtivacao();
    EXPECT_TRUE(j.acao(QStringLiteral("miAbrir"))->isEnabled());
    EXPECT_TRUE(j.acao(QStringLiteral("miExcluir"))->isEnabled());
    // So do printing the declaration and the DARF; the DARF with barcode is never changed by the index.
    EXPECT_TRUE(j.acao(QStringLiteral("miPrintDeclaracao"))->isEnabled());
    EXPECT_TRUE(j.acao(QStringLiteral("miPrintDarf"))->isEnabled());
    // The DARF-with-barcode action is checked here only for being enabled, with an index entry
    // present.
    EXPECT_TRUE(j.acao(QStringLiteral("miPrintDarfBarras"))->isEnabled());
    EXPECT_TRUE(j.acao(QStringLiteral("miImprimir"))->isEnabled());
}

// Without any printer installed, setting one up says so (and opens no dialog of the system).
TEST_F(JanelaPrincipal, ConfigurarImpressoraSemImpressora) {
    // The expected message only appears when the printer list is empty, so the test runs only on
    // such machines.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "this machine has printers";
    }
    TFMPrincipal& j = janela();
    QAction* configurar = j.acao(QStringLiteral("miConfigurarImpr"));
    ASSERT_TRUE(configurar->isEnabled());
    configurar->trigger();
    // m_dialogos records each message instead of showing it, so its text can be compared exactly.
    EXPECT_EQ(m_dialogos->mensagens(), QStringList{QStringLiteral("Não há impressora instalada neste computador.")});
}

// The bool parameter picks the model: true opens a complete declaration, false a simplified one
// (names set at the instantiation below).
class ArvoreDoModelo : public JanelaPrincipal, public ::testing::WithParamInterface<bool> {};

TEST_P(ArvoreDoModelo, AbrirMontaAArvoreDoModeloEMostraAIdentificacao) {
    const bool completa = GetParam();
    const IdDeclaracao id = abrir(completa);
    TFMPrincipal& j = janela();

    // Title layout: program name, then the CPF with punctuation (11111111111 becomes
    // 111.111.111-11), then the taxpayer's name.
    EXPECT_EQ(j.windowTitle(), QStringLiteral("ZORB2003 111.111.111-11 JOSE DA SILVA"));
    EXPECT_EQ(noAtual(), QStringLiteral("Identificação do Contribuinte"));
    ASSERT_TRUE(m_contribuinte);
    EXPECT_EQ(j.fichaAtual(), m_contribuinte.data());
    // Opening loads the first ficha exactly once, for the opened declaration's identifier.
    EXPECT_EQ(m_contribuinte->carregamentos, 1);
    EXPECT_EQ(m_contribuinte->ultimaId.identificador(), id.identificador());
    EXPECT_EQ(j.faixaTitulo()->text(), QStringLiteral("Identificação do Contribuinte"));

    QStringList topo;
    for (int i = 0; i < j.arvore()->topLevelItemCount(); ++i) {
        topo.append(j.arvore()->topLevelItem(i)->text(0));
    }
    // Only the first top-level heading depends on the model; the other five are the same in both
    // models.
    EXPECT_EQ(topo, (QStringList{completa ? QStringLiteral("Declaração Completa") : QStringLiteral("Declaração Simplificada"),
                                 QStringLiteral("Atividade Rural"), QStringLiteral("Ganhos de Capital"),
                                 QStringLiteral("Moeda Estrangeira"), QStringLiteral("Renda Variável"),
                                 QStringLiteral("Resumo da Declaração")}));
    // Counts every node in tree order, headings included. The complete model has seven more nodes
    // than the simplified one (46 against 39).
    EXPECT_EQ(j.nosEmOrdem().size(), completa ? 46 : 39);
    // The summary heading has three children in the complete model and none in the simplified one,
    // where it is a leaf.
    EXPECT_EQ(no(QStringLiteral("Resumo da Declaração"))->childCount(), completa ? 3 : 0);
    QStringList textos;
    for (const QTreeWidgetItem* item : j.nosEmOrdem()) {
        textos.append(item->text(0));
    }
    // "Transportes" exists only in the simplified tree and "Dependentes" only in the complete one.
    EXPECT_EQ(textos.contains(QStringLiteral("Transportes")), !completa);
    EXPECT_EQ(textos.contains(QStringLiteral("Dependentes")), completa);

    EXPECT_TRUE(j.menuPreenchimento()->menuAction()->isVisible());
    // Only the entry for the current model is visible in the "Preenchimento" menu.
    EXPECT_EQ(j.acao(QStringLiteral("miCompleta"))->isVisible(), completa);
    EXPECT_EQ(j.acao(QStringLiteral("miSimplificada"))->isVisible(), !completa);
    // Both expected texts are compared verbatim, spacing included.
    EXPECT_EQ(j.acao(QStringLiteral("miConverter"))->text(), completa
                                                                 ? QStringLiteral("Converter declaração para Simplificada")
                                                                 : QStringLiteral("Converter declaração  para Completa"));
    // The first ficha has nothing before it, so "Anterior" starts disabled.
    EXPECT_FALSE(j.acao(QStringLiteral("tbAnterior"))->isEnabled()) << "first ficha";
    EXPECT_TRUE(j.acao(QStringLiteral("tbProximo"))->isEnabled());
    EXPECT_TRUE(j.acao(QStringLiteral("miFechar"))->isEnabled());
    // The "Fichas" menu lists the siblings of the ficha shown.
    ASSERT_FALSE(j.menuFichas()->actions().isEmpty());
    EXPECT_EQ(j.menuFichas()->actions().first()->text(), QStringLiteral("Identificação do Contribuinte"));
}

TEST_P(ArvoreDoModelo, CadaNoDaArvoreMostraUmaFichaSemExcecao) {
    abrir(GetParam());
    TFMPrincipal& j = janela();
    const QList<QTreeWidgetItem*> nos = j.nosEmOrdem();
    // The loop visits every node, headings included, and clicks each one in tree order.
    for (QTreeWidgetItem* item : nos) {
        SCOPED_TRACE(item->text(0).toStdString());
        j.clicarNo(item);
        TFrameGenerico* ficha = j.fichaAtual();
        ASSERT_NE(ficha, nullptr);
        EXPECT_TRUE(ficha->isVisible());
        // Whatever item ends up current must map to the ficha on screen. For a heading, that item
        // is the first ficha after it, not the heading itself.
        EXPECT_EQ(ficha, j.fichaDoNo(j.arvore()->currentItem()));
        EXPECT_EQ(j.faixaTitulo()->text(), ficha->Titulo());
        // fichaDoNo returns null for a group heading, which has no form of its own.
        if (j.fichaDoNo(item) == nullptr) {
            // A group heading shows the first ficha after it.
            EXPECT_NE(j.arvore()->currentItem(), item);
        } else {
            EXPECT_EQ(j.arvore()->currentItem(), item);
        }
        // When the ficha shown is the unavailable-ficha type, its label named "aviso" must carry
        // the notice.
        if (auto* provisoria = qobject_cast<TfmFichaIndisponivel*>(ficha)) {
            EXPECT_TRUE(provisoria->findChild<QLabel*>(QStringLiteral("aviso"))->text().contains(
                QStringLiteral("ainda não está disponível")));
        }
        // The ficha fills the ficha area.
        QApplication::processEvents();
        // The check runs after processEvents so that the layout has set the ficha's geometry
        // inside the area.
        EXPECT_EQ(ficha->parentWidget(), j.areaFicha());
        EXPECT_EQ(ficha->height(), j.areaFicha()->height());
        // Only the active ficha is shown in the ficha area.
        int visiveis = 0;
        // Only direct children are counted, so frames nested inside a ficha do not add to the
        // total.
        for (const TFrameGenerico* f : j.areaFicha()->findChildren<TFrameGenerico*>(Qt::FindDirectChildrenOnly)) {
            visiveis += f->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(visiveis, 1);
    }
    // After the last node has been clicked, nothing comes next.
    EXPECT_FALSE(j.acao(QStringLiteral("tbProximo"))->isEnabled()) << "last ficha";
    // Moving through every node must not raise any dialog.
    EXPECT_TRUE(m_dialogos->dialogos().empty());
}

TEST_P(ArvoreDoModelo, ProximaEAnteriorPercorremTodasAsFichas) {
    abrir(GetParam());
    TFMPrincipal& j = janela();
    // Only nodes with a ficha are counted, because "Próxima" and "Anterior" skip headings.
    int folhas = 0;
    for (QTreeWidgetItem* item : j.nosEmOrdem()) {
        folhas += j.fichaDoNo(item) != nullptr ? 1 : 0;
    }
    QStringList visitados{noAtual()};
    // The size bound stops the loop if "Próxima" never turns off; the count check below then fails
    // instead of the loop hanging.
    while (j.acao(QStringLiteral("tbProximo"))->isEnabled() && visitados.size() <= folhas) {
        j.acao(QStringLiteral("tbProximo"))->trigger();
        visitados.append(noAtual());
    }
    // The walk starts at the first leaf and adds one entry per step, so reaching the last leaf
    // gives exactly folhas entries.
    EXPECT_EQ(visitados.size(), folhas);
    EXPECT_EQ(visitados.last(), j.nosEmOrdem().last()->text(0));
    // The walk back adds folhas-1 more entries. With 3 leaves A,B,C the list is A,B,C,B,A, which
    // is 5 entries, or 2*3-1.
    while (j.acao(QStringLiteral("tbAnterior"))->isEnabled() && visitados.size() <= 2 * folhas) {
        j.acao(QStringLiteral("tbAnterior"))->trigger();
        visitados.append(noAtual());
    }
    EXPECT_EQ(visitados.size(), 2 * folhas - 1);
    EXPECT_EQ(noAtual(), QStringLiteral("Identificação do Contribuinte"));
}

// The test names get the suffix Completa or Simplificada from the parameter.
INSTANTIATE_TEST_SUITE_P(, ArvoreDoModelo, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Completa" : "Simplificada");
                         });

TEST_F(JanelaPrincipal, ListasDosBotoesDeNavegacaoEMenusDeIrPara) {
    abrir();
    TFMPrincipal& j = janela();
    // IrParaFicha goes to the node whose text matches the given name.
    j.IrParaFicha(QStringLiteral("pelos Dependentes"));
    EXPECT_EQ(noAtual(), QStringLiteral("pelos Dependentes"));
    // Before: the siblings of the node, then those of its parent, nearest first.
    QStringList anteriores;
    for (const QAction* a : j.listaAnteriores()) {
        anteriores.append(a->text());
    }
    // The nearest entries come first: the node's own sibling, then its parent's earlier siblings
    // walking up.
    EXPECT_EQ(anteriores, (QStringList{QStringLiteral("pelo Titular"), QStringLiteral("Outras Informações Obrigatórias"),
                                       QStringLiteral("Identificação do Contribuinte")}));
    QStringList proximas;
    for (const QAction* a : j.listaProximas()) {
        proximas.append(a->text());
    }
    EXPECT_EQ(proximas.first(), QStringLiteral("Rend. Trib. Receb. de PF/Exterior"));
    EXPECT_EQ(proximas.last(), QStringLiteral("Resumo da Declaração"));
    // The last entry is the summary heading. Triggering it selects the first ficha under that
    // heading.
    j.listaProximas().last()->trigger();
    EXPECT_EQ(noAtual(), QStringLiteral("Rendimentos Tributáveis e Deduções"));

    // The "Preenchimento" items go to their node; a group heading leads to its first ficha.
    j.acao(QStringLiteral("miRuralExterior"))->trigger();
    EXPECT_EQ(noAtual(), QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"));
    // "Renda Variável" is a top-level leaf and is selected itself.
    j.acao(QStringLiteral("MiRendaVar"))->trigger();
    EXPECT_EQ(noAtual(), QStringLiteral("Renda Variável"));
    EXPECT_FALSE(j.menuFichas()->menuAction()->isVisible()) << "a top-level leaf has no siblings menu";
    // The model entry leads to the first ficha under the model heading, and the siblings menu
    // shows again.
    j.acao(QStringLiteral("miCompleta"))->trigger();
    EXPECT_EQ(noAtual(), QStringLiteral("Identificação do Contribuinte"));
    EXPECT_TRUE(j.menuFichas()->menuAction()->isVisible());
}

TEST_F(JanelaPrincipal, FormularioCompartilhadoEFichaDaPendencia) {
    abrir();
    TFMPrincipal& j = janela();
    QTreeWidgetItem* brasil = no(QStringLiteral("Apuração do Resultado - Brasil"));
    QTreeWidgetItem* exterior = no(QStringLiteral("Apuração do Resultado - Exterior"));
    ASSERT_TRUE(m_resultadoAR);
    // Both rural result nodes map to one single form instance.
    EXPECT_EQ(j.fichaDoNo(brasil), m_resultadoAR.data());
    EXPECT_EQ(j.fichaDoNo(exterior), m_resultadoAR.data());

    // LocalizarFicha tells apart nodes that share a form by the full node text; an unknown name
    // gives nullptr.
    EXPECT_EQ(j.LocalizarFicha(QStringLiteral("Apuração do Resultado - Exterior")), exterior);
    EXPECT_EQ(j.LocalizarFicha(QStringLiteral("Apuração do Resultado - Brasil")), brasil);
    EXPECT_EQ(j.LocalizarFicha(QStringLiteral("Receitas e Despesas - Exterior")),
              no(QStringLiteral("Receitas e Despesas - Exterior")));
    EXPECT_EQ(j.LocalizarFicha(QStringLiteral("Bens e Direitos")), no(QStringLiteral("Bens e Direitos")));
    EXPECT_EQ(j.LocalizarFicha(QStringLiteral("Ficha que não existe")), nullptr);

    // Going from one node to the other reloads the shared form: it stores what it holds first, and
    // learns its new location (the parent node's text) only then.
    j.clicarNo(brasil);
    // The save count is taken and the event log cleared here, so only the events of the switch
    // below are compared.
    const int salvos = m_resultadoAR->salvamentos;
    m_resultadoAR->eventos.clear();
    j.clicarNo(exterior);
    EXPECT_EQ(m_resultadoAR->salvamentos, salvos + 1);
    // One load for each of the two nodes shown.
    EXPECT_EQ(m_resultadoAR->carregamentos, 2);
    EXPECT_EQ(m_resultadoAR->eventos,
              (QStringList{QStringLiteral("salvar"), QStringLiteral("local:Exterior"), QStringLiteral("carregar")}));
    EXPECT_TRUE(m_resultadoAR->isVisible());
}

// A form that asks for the change of model while it loads (the rural result of a simplified
// declaration with a loss) has it run by the window once the load is over: the declaration is
// closed, converted and opened again in the complete model.
TEST_F(JanelaPrincipal, MudancaDeModeloPedidaAoCarregarCorreDepoisDaCarga) {
    // The simplified model is used, so the change of model asked for leads to the complete one.
    abrir(false);
    TFMPrincipal& j = janela();
    ASSERT_TRUE(m_resultadoAR);
    int pedidos = 0;
    int mensagensAoPedir = -1;
    // The request is sent only on the first load. The load after the declaration is reopened in
    // the complete model must not ask again.
    m_resultadoAR->aoCarregar = [&](TfmTeste& form) {
        if (++pedidos == 1) {
            emit form.mudancaModeloPedida();
            // The message count is taken at the moment of the request. Zero shows the window did
            // not start the change inside the form's load.
            mensagensAoPedir = static_cast<int>(m_dialogos->mensagens().size());
        }
    };
    // A queued answer for the confirmation the change asks first.
    m_dialogos->responder(BotaoDialogo::Ok);
    j.clicarNo(no(QStringLiteral("Apuração do Resultado - Exterior")));
    ASSERT_EQ(pedidos, 1);
    EXPECT_EQ(mensagensAoPedir, 0) << "nothing runs inside the form's load";
    // processEvents lets the deferred change of model run.
    QApplication::processEvents();
    // Two messages in all; only the last one, the transfer notice, is compared.
    ASSERT_EQ(m_dialogos->mensagens().size(), 2);
    EXPECT_EQ(m_dialogos->mensagens().last(),
              QStringLiteral("Os dados da Declaração Simplificada foram transferidos para a Declaração Completa."));
    ASSERT_TRUE(j.declaracao().has_value());
    EXPECT_TRUE(j.declaracao()->completa());
    // The stored index agrees with the window: the declaration under this CPF is now complete.
    EXPECT_TRUE(FabricaZORB::obterFachada()->procurarIdDeclaracao(kCpf)->completa());
}

// The menu command converts the open declaration (the command is confirmed first); cancelled, the
// declaration is opened again as it was.
TEST_F(JanelaPrincipal, ConverterDeclaracaoPeloMenu) {
    abrir(true);
    TFMPrincipal& j = janela();
    EXPECT_TRUE(j.acao(QStringLiteral("miConverter"))->isEnabled());
    // Cancel: the command still reopens the declaration, and it keeps the complete model.
    m_dialogos->responder(BotaoDialogo::Cancelar);
    j.acao(QStringLiteral("miConverter"))->trigger();
    ASSERT_TRUE(j.declaracao().has_value());
    EXPECT_TRUE(j.declaracao()->completa());

    m_dialogos->responder(BotaoDialogo::Ok);
    j.acao(QStringLiteral("miConverter"))->trigger();
    ASSERT_TRUE(j.declaracao().has_value());
    EXPECT_FALSE(j.declaracao()->completa());
    // After conversion the menu text offers the opposite conversion.
    EXPECT_EQ(j.acao(QStringLiteral("miConverter"))->text(), QStringLiteral("Converter declaração  para Completa"));
}

// The writing command: the window lets go of the open declaration while the dialog works on it; the
// pending issues asked for from the dialog are shown for that declaration, opened again.
TEST_F(JanelaPrincipal, GravarPeloMenu) {
    const IdDeclaracao id = abrir(true);
    TFMPrincipal& j = janela();
    // JanelasGravadas records each modal dialog shown and runs aoExibir while the dialog is up, so
    // the test can act inside it.
    auto janelas = std::make_shared<JanelasGravadas>();
    bool soltou = false;
    janelas->aoExibir = [&](QDialog& dialogo) {
        if (auto* gravacao = qobject_cast<TfmGravarDeclaracao*>(&dialogo)) {
            // Captured while the writing dialog is open: the window holds no declaration at that
            // moment.
            soltou = !j.declaracao().has_value();
            // A new declaration has blocking errors: the list of pending issues is asked for.
            m_dialogos->responder(BotaoDialogo::Sim);
            // gravar() returns nothing here because the user chose to see the pending issues
            // instead of writing.
            EXPECT_EQ(gravacao->gravar(), std::nullopt);
        }
    };
    // The recorder is installed only around the trigger and removed right after it, so later
    // modals go back to the default.
    JanelasModais::instalar(janelas);
    ASSERT_TRUE(j.acao(QStringLiteral("miPreparar"))->isEnabled());
    j.acao(QStringLiteral("miPreparar"))->trigger();
    JanelasModais::instalar(nullptr);
    // The writing dialog was shown exactly once.
    EXPECT_EQ(janelas->quantas("TfmGravarDeclaracao"), 1);
    EXPECT_TRUE(soltou);
    ASSERT_TRUE(j.declaracao().has_value());
    // After the dialog the declaration with the same CPF is open again.
    EXPECT_EQ(j.declaracao()->cpf(), id.cpf());
}

// ---------------------------------------------------------------------------------------------
// Every navigation stores the focused field first

struct Navegacao {
    // The name passed to the instantiation as the test name suffix.
    const char* nome;
    std::function<void(JanelaPrincipal&, TFMPrincipal&)> executar;
    // The command had its effect.
    std::function<bool(TFMPrincipal&)> aconteceu;
    // Answers the command asks for when it goes on.
    std::vector<BotaoDialogo> respostas;
};

// Exposes protected fixture helpers to the case lambdas. Those lambdas sit outside the class and
// receive the fixture only as JanelaPrincipal&.
class NavegacaoConfirmaCampo : public JanelaPrincipal, public ::testing::WithParamInterface<Navegacao> {
public:
    using JanelaPrincipal::no;
    QPointer<TfmTeste> bens() const { return m_bens; }
    void f5() { pressionarF5(); }
};

TEST_P(NavegacaoConfirmaCampo, CampoRecusadoDetemOComandoEAceitoDeixaSeguir) {
    const Navegacao& caso = GetParam();
    abrir();
    TFMPrincipal& j = janela();
    j.IrParaFicha(QStringLiteral("Bens e Direitos"));
    ASSERT_TRUE(m_bens);
    int confirmacoes = 0;
    // Counts each time the window asks the form to confirm its focused field.
    m_bens->aoConfirmar = [&confirmacoes] { ++confirmacoes; };
    // A field of the form must hold focus so that there is something to confirm before the command
    // goes on.
    m_bens->outro()->setFocus();

    // A refused field: the command must confirm once and then stop, leaving the same declaration,
    // the same node and no dialog.
    m_bens->aceitarCampo = false;
    caso.executar(*this, j);
    QApplication::processEvents();
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_FALSE(caso.aconteceu(j));
    EXPECT_TRUE(j.declaracaoAberta());
    EXPECT_EQ(noAtual(), QStringLiteral("Bens e Direitos"));
    EXPECT_TRUE(m_dialogos->dialogos().empty());

    // An accepted field: the answers the command needs are queued, it confirms a second time and
    // its effect must take place.
    m_bens->aceitarCampo = true;
    for (BotaoDialogo r : caso.respostas) {
        m_dialogos->responder(r);
    }
    caso.executar(*this, j);
    QApplication::processEvents();
    EXPECT_EQ(confirmacoes, 2);
    EXPECT_TRUE(caso.aconteceu(j));
}

INSTANTIATE_TEST_SUITE_P(
    , NavegacaoConfirmaCampo,
    ::testing::Values(
        Navegacao{"CliqueNaArvore",
                  [](JanelaPrincipal& t, TFMPrincipal& j) {
                      // The downcast is valid because every case runs on a NavegacaoConfirmaCampo
                      // object.
                      auto& teste = static_cast<NavegacaoConfirmaCampo&>(t);
                      QTreeWidgetItem* alvo = teste.no(QStringLiteral("Dependentes"));
                      // The x coordinate is the middle of the part of the item inside the
                      // viewport. For example, left 20, width 300 and a viewport 200 wide give
                      // min(300,180)/2 = 90, so x = 110.
                      const QRect r = j.arvore()->visualItemRect(alvo);
                      const QPoint ponto(r.left() + qMin(r.width(), j.arvore()->viewport()->width() - r.left()) / 2,
                                         r.center().y());
                      QTest::mouseClick(j.arvore()->viewport(), Qt::LeftButton, {}, ponto);
                  },
                  [](TFMPrincipal& j) { return j.arvore()->currentItem()->text(0) == u"Dependentes"; },
                  {}},
        Navegacao{"ProximaFicha", [](JanelaPrincipal&, TFMPrincipal& j) { j.acao(QStringLiteral("tbProximo"))->trigger(); },
                  [](TFMPrincipal& j) { return j.arvore()->currentItem()->text(0) == u"Dívidas e Ônus Reais"; },
                  {}},
        Navegacao{"FichaAnterior",
                  [](JanelaPrincipal&, TFMPrincipal& j) { j.acao(QStringLiteral("tbAnterior"))->trigger(); },
                  [](TFMPrincipal& j) {
                      return j.arvore()->currentItem()->text(0) == u"Pagamentos e Doações Efetuados";
                  },
                  {}},
        Navegacao{"MenuFichas",
                  [](JanelaPrincipal&, TFMPrincipal& j) { j.menuFichas()->actions().first()->trigger(); },
                  [](TFMPrincipal& j) {
                      return j.arvore()->currentItem()->text(0) == u"Identificação do Contribuinte";
                  },
                  {}},
        Navegacao{"MenuPreenchimento",
                  [](JanelaPrincipal&, TFMPrincipal& j) { j.acao(QStringLiteral("miResumo"))->trigger(); },
                  [](TFMPrincipal& j) {
                      return j.arvore()->currentItem()->text(0) == u"Rendimentos Tributáveis e Deduções";
                  },
                  {}},
        Navegacao{"TeclaF5", [](JanelaPrincipal& t, TFMPrincipal&) { static_cast<NavegacaoConfirmaCampo&>(t).f5(); },
                  [](TFMPrincipal& j) { return j.janelaPendencias() != nullptr && j.janelaPendencias()->isVisible(); },
                  {}},
        Navegacao{"Fechar", [](JanelaPrincipal&, TFMPrincipal& j) { j.acao(QStringLiteral("miFechar"))->trigger(); },
                  [](TFMPrincipal& j) { return !j.declaracaoAberta(); },
                  {}},
        Navegacao{"Nova", [](JanelaPrincipal&, TFMPrincipal& j) { j.acao(QStringLiteral("miNova"))->trigger(); },
                  [](TFMPrincipal& j) { return !j.declaracaoAberta(); },
                  {BotaoDialogo::Sim}},
        Navegacao{"SairDoPrograma", [](JanelaPrincipal&, TFMPrincipal& j) { j.close(); },
                  [](TFMPrincipal& j) { return !j.isVisible() && !j.declaracaoAberta(); },
                  {BotaoDialogo::Sim}}),
    [](const ::testing::TestParamInfo<Navegacao>& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// Questions before closing

TEST_F(JanelaPrincipal, SairPerguntaSoComDeclaracaoAbertaEGravaAFichaAoSair) {
    abrir();
    TFMPrincipal& j = janela();
    ASSERT_TRUE(m_contribuinte);
    // Answering Não refuses the close: the window stays with the declaration, and nothing is
    // saved.
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_FALSE(j.close());
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(j.declaracaoAberta());
    EXPECT_EQ(m_contribuinte->salvamentos, 0);
    // Exactly one question, with this text and title.
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, QStringLiteral("Deseja sair do programa?"));
    EXPECT_EQ(m_dialogos->dialogos()[0].titulo, QStringLiteral("Confirmação"));

    // Answering Sim saves the ficha, closes the declaration and lets the window close.
    m_dialogos->responder(BotaoDialogo::Sim);
    QPointer<TfmTeste> contribuinte = m_contribuinte;
    EXPECT_TRUE(j.close());
    EXPECT_FALSE(j.declaracaoAberta());
    // A copy of the QPointer, because it turns null once the window deletes the forms.
    EXPECT_TRUE(contribuinte.isNull()) << "the forms are released with the tree";
    // The old window is discarded so that janela() builds a fresh one with no declaration.
    m_janela.reset();

    // Without a declaration the window closes without a question.
    janela();
    EXPECT_TRUE(m_janela->close());
    // Still two dialogs, the two from the closes above, so closing without a declaration asked
    // nothing.
    EXPECT_EQ(m_dialogos->dialogos().size(), 2u);
}

TEST_F(JanelaPrincipal, ComandoQueExigeFecharADeclaracaoPerguntaAntes) {
    abrir();
    TFMPrincipal& j = janela();
    // The open dialog will hand back this simplified declaration.
    m_abrirDevolve = criarDeclaracao(QStringLiteral("22222222222"), QStringLiteral("MARIA SOUZA"), false);
    FabricaZORB::obterFachada()->recuperarDeclaracao(*j.declaracao());

    // Answering Não to the close question keeps the current declaration, and the open dialog never
    // runs.
    m_dialogos->responder(BotaoDialogo::Nao);
    j.acao(QStringLiteral("miAbrir"))->trigger();
    EXPECT_EQ(m_dialogos->mensagens(),
              (QStringList{QStringLiteral("Para abrir uma declaração, é necessário fechar a atual. Deseja fechar?")}));
    EXPECT_EQ(m_chamadasAbrir, 0);
    EXPECT_EQ(j.declaracao()->identificador(), kCpf);

    // Answering Sim closes the current declaration and opens the one the dialog returns.
    m_dialogos->responder(BotaoDialogo::Sim);
    j.acao(QStringLiteral("miAbrir"))->trigger();
    EXPECT_EQ(m_chamadasAbrir, 1);
    ASSERT_TRUE(j.declaracaoAberta());
    EXPECT_EQ(j.declaracao()->identificador(), QStringLiteral("22222222222"));
    EXPECT_EQ(j.windowTitle(), QStringLiteral("ZORB2003 222.222.222-22 MARIA SOUZA"));
    // The newly opened declaration is simplified, so the complete-model entry is hidden.
    EXPECT_FALSE(j.acao(QStringLiteral("miCompleta"))->isVisible());
}

TEST_F(JanelaPrincipal, NovaDeclaracaoEExclusao) {
    TFMPrincipal& j = janela();
    // The new dialog returns this id, and the window opens it.
    m_novaDevolve = criarDeclaracao(QStringLiteral("22222222222"), QStringLiteral("MARIA SOUZA"));
    j.acao(QStringLiteral("miNova"))->trigger();
    EXPECT_EQ(m_chamadasNova, 1);
    ASSERT_TRUE(j.declaracaoAberta());
    EXPECT_EQ(j.declaracao()->identificador(), QStringLiteral("22222222222"));
    EXPECT_TRUE(j.acao(QStringLiteral("miAbrir"))->isEnabled());

    // Deleting asks to close first, then runs the delete dialog and refreshes the commands.
    m_excluir = {*m_novaDevolve};
    m_dialogos->responder(BotaoDialogo::Sim);
    j.acao(QStringLiteral("miExcluir"))->trigger();
    EXPECT_EQ(m_chamadasExcluir, 1);
    EXPECT_FALSE(j.declaracaoAberta());
    EXPECT_FALSE(existeArquivoDEC(QStringLiteral("22222222222")));
    // With the index now empty, open and delete turn off again.
    EXPECT_FALSE(j.acao(QStringLiteral("miAbrir"))->isEnabled());
    EXPECT_FALSE(j.acao(QStringLiteral("miExcluir"))->isEnabled());
}

TEST_F(JanelaPrincipal, EsconderARelacaoDeFichasPerguntaAntes) {
    abrir();
    TFMPrincipal& j = janela();
    QAction* arvore = j.acao(QStringLiteral("miMostrarTreeView"));
    ASSERT_TRUE(arvore->isChecked());

    // Cancel keeps the tree: the action stays checked and the tree visible.
    m_dialogos->responder(BotaoDialogo::Cancelar);
    arvore->trigger();
    EXPECT_TRUE(arvore->isChecked());
    EXPECT_TRUE(j.arvore()->isVisible());
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    // The message uses \r as its line break; only its start is compared.
    EXPECT_TRUE(m_dialogos->dialogos()[0].mensagem.startsWith(
        QStringLiteral("Essa opção esconde a relação das fichas e a seleção das mesmas é feita\rpor meio dos 4º e 5º")));

    m_dialogos->responder(BotaoDialogo::Ok);
    arvore->trigger();
    EXPECT_FALSE(arvore->isChecked());
    EXPECT_FALSE(j.arvore()->isVisible());

    // Showing the tree again adds no dialog.
    arvore->trigger();
    EXPECT_TRUE(j.arvore()->isVisible());
    EXPECT_EQ(m_dialogos->dialogos().size(), 2u) << "showing the tree asks nothing";
}

// ---------------------------------------------------------------------------------------------
// Pending issues

TEST_F(JanelaPrincipal, F5ListaAsPendenciasEOCliqueLevaAFicha) {
    const IdDeclaracao id = abrir();
    TFMPrincipal& j = janela();
    pressionarF5();
    TfmPendencia* pendencias = j.janelaPendencias();
    ASSERT_NE(pendencias, nullptr);
    EXPECT_TRUE(pendencias->isVisible());
    // By default the issues go to their own window, and the panel inside the main window stays
    // hidden.
    EXPECT_FALSE(j.painelPendencias()->isVisible());
    EXPECT_GE(m_contribuinte->atualizacoes, 1) << "the ficha shown is refreshed after the check";

    // An issue of the questions' ficha: its node is selected.
    const TLabelLink* pergunta = nullptr;
    const TLabelLink* cep = nullptr;
    // Only clickable lines are searched. The first line of the questions' ficha is kept, while cep
    // ends on the last line whose field is CEP.
    for (const TLabelLink* linha : pendencias->painel()->linhas()) {
        if (!linha->clicavel()) {
            continue;
        }
        if (linha->pendencia()->ficha == u"Outras Informações Obrigatórias" && pergunta == nullptr) {
            pergunta = linha;
        }
        if (linha->pendencia()->campo == u"CEP") {
            cep = linha;
        }
    }
    ASSERT_NE(pergunta, nullptr);
    ASSERT_NE(cep, nullptr);
    // The click point (40,9) lies inside the line's label.
    QTest::mouseClick(const_cast<TLabelLink*>(pergunta), Qt::LeftButton, {}, QPoint(40, 9));
    QApplication::processEvents();
    EXPECT_EQ(noAtual(), QStringLiteral("Outras Informações Obrigatórias"));
    EXPECT_TRUE(j.fichaAtual()->isVisible());

    // An issue of the taxpayer form: the form gets the issue. It does not know the field "CEP", so
    // it is shown as on a plain click, without a word (the settings do not ask for it).
    const int carregamentos = m_contribuinte->carregamentos;
    QTest::mouseClick(const_cast<TLabelLink*>(cep), Qt::LeftButton, {}, QPoint(40, 9));
    QApplication::processEvents();
    EXPECT_EQ(noAtual(), QStringLiteral("Identificação do Contribuinte"));
    EXPECT_EQ(m_contribuinte->carregamentosPendencia, 1);
    EXPECT_EQ(m_contribuinte->ultimaPendencia.campo, QStringLiteral("CEP"));
    EXPECT_GT(m_contribuinte->carregamentos, carregamentos + 1) << "loaded for the issue, then plainly";
    EXPECT_TRUE(m_contribuinte->isVisible());
    EXPECT_TRUE(m_dialogos->dialogos().empty());

    // A field the form knows gets the cursor.
    j.IrParaPendencia(id, Pendencia(true, 0, QStringLiteral("x"), QStringLiteral("Campo"),
                                    QStringLiteral("Identificação do Contribuinte")));
    // The check waits for the window to be active, because focus moves to a widget only in an
    // active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
    EXPECT_EQ(QApplication::focusWidget(), m_contribuinte->campo());
}

TEST_F(JanelaPrincipal, CampoDesconhecidoEMostradoQuandoAConfiguracaoPede) {
    // Writes the settings file; Status=1 under [Excecao] asks for an unknown field to be reported
    // in a message.
    escreverIni(QStringLiteral("[Excecao]\r\nStatus=1\r\n"));
    const IdDeclaracao id = abrir();
    janela().IrParaPendencia(id, Pendencia(true, 0, QStringLiteral("x"), QStringLiteral("Desconhecido"),
                                           QStringLiteral("Identificação do Contribuinte")));
    EXPECT_EQ(m_dialogos->mensagens(),
              (QStringList{QStringLiteral("Mensagem de exceção não tratada :\r--> O campo pendente especificado não "
                                          "foi tratado pela ficha: Identificação do Contribuinte.")}));
    EXPECT_TRUE(m_contribuinte->isVisible());
}

TEST_F(JanelaPrincipal, PendenciaDeDeclaracaoFechadaSoAbreSeAindaExistir) {
    const IdDeclaracao id = abrir();
    TFMPrincipal& j = janela();
    const Pendencia p(true, 0, QStringLiteral("x"), QStringLiteral("Campo"), QStringLiteral("Bens e Direitos"));
    // Selecting nullopt closes the declaration; IrParaPendencia then reopens it from the id alone.
    j.SelecionarDeclaracao(std::nullopt);
    j.IrParaPendencia(id, p);
    ASSERT_TRUE(j.declaracaoAberta());
    EXPECT_EQ(noAtual(), QStringLiteral("Bens e Direitos"));

    j.SelecionarDeclaracao(std::nullopt);
    // Once the declaration is deleted, the issue leads nowhere: nothing is opened and no file is
    // written.
    FabricaZORB::obterFachada()->excluirDeclaracao(id);
    j.IrParaPendencia(id, p);
    EXPECT_FALSE(j.declaracaoAberta());
    EXPECT_FALSE(existeArquivoDEC(kCpf)) << "a deleted declaration is not created again";
}

TEST_F(JanelaPrincipal, PendenciasNaPropriaJanelaSeguemOFoco) {
    // PendenciaAberta=1 puts the issues in a panel inside the main window instead of a separate
    // window.
    escreverIni(QStringLiteral("[Preferencias]\r\nPendenciaAberta=1\r\n"));
    abrir();
    TFMPrincipal& j = janela();
    EXPECT_TRUE(j.pendenciasNaJanela());
    EXPECT_FALSE(j.painelPendencias()->isVisible());
    pressionarF5();
    EXPECT_TRUE(j.painelPendencias()->isVisible());
    ASSERT_NE(j.janelaPendencias(), nullptr);
    EXPECT_FALSE(j.janelaPendencias()->isVisible());
    // The issues window's panel is moved into the main window's panel, and the issues window
    // itself stays hidden.
    EXPECT_EQ(j.janelaPendencias()->painel()->parentWidget(), j.painelPendencias());

    // The taxpayer ficha has issues: moving between its fields checks again.
    const int antes = m_contribuinte->atualizacoes;
    // Focus leaves the field and comes back so that the window checks again.
    m_contribuinte->outro()->setFocus();
    m_contribuinte->campo()->setFocus();
    // The short wait lets queued events and timers run before the count is compared.
    QTest::qWait(20);
    EXPECT_GT(m_contribuinte->atualizacoes, antes);
}

// ---------------------------------------------------------------------------------------------
// Keys, identity

TEST_F(JanelaPrincipal, TeclasChegamAFicha) {
    abrir();
    ASSERT_TRUE(m_contribuinte);
    m_contribuinte->outro()->setFocus();
    // Return on the first field moves focus to the next one.
    QTest::keyClick(m_contribuinte->outro(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), m_contribuinte->campo()) << "Enter moves to the next field";
    QTest::keyClick(m_contribuinte->campo(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m_contribuinte->teclasTab, 1);
    // Ctrl+Delete reaches the form from whatever widget now has focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_contribuinte->ctrlDelete, 1);
}

TEST_F(JanelaPrincipal, IdentidadeGravadaPorUmaFichaERelidaPelaJanela) {
    abrir();
    TFMPrincipal& j = janela();
    // A form stores the identity with another name (as the taxpayer form does).
    auto fachada = FabricaZORB::obterFachada();
    // The stored declaration is renamed and saved outside the window, as a form would do.
    IdDeclaracao alterada = fachada->recuperarDeclaracao(*j.declaracao())->id();
    alterada.setNome(QStringLiteral("JOSE DA SILVA SAURO"));
    fachada->salvarDeclaracao(alterada);

    // Moving to another ficha makes the window read the identity again: the next form gets the new
    // name, and the title shows it.
    j.IrParaFicha(QStringLiteral("Bens e Direitos"));
    ASSERT_TRUE(m_bens);
    EXPECT_EQ(m_bens->ultimaId.nome(), QStringLiteral("JOSE DA SILVA SAURO"));
    EXPECT_EQ(j.windowTitle(), QStringLiteral("ZORB2003 111.111.111-11 JOSE DA SILVA SAURO"));
}

TEST(TelaInicial, TelaPequenaEscondeArvoreEAvisaExata800x600Maximiza) {
    struct Caso {
        int largura, altura;
        double ppp;
        bool esconder, avisar, maximizar;
    };
    // Expected outcomes: 1280x1024 at 96 dpi does nothing; exactly 800x600 only maximizes; 640x480
    // hides the tree, warns and maximizes; 1024x600 only maximizes; 1280x1024 at 120 dpi hides,
    // warns and maximizes.
    const Caso casos[] = {{1280, 1024, 96, false, false, false}, {800, 600, 96, false, false, true},
                          {640, 480, 96, true, true, true},      {1024, 600, 96, false, false, true},
                          {1280, 1024, 120, true, true, true}};
    for (const Caso& c : casos) {
        const auto d = TFMPrincipal::avaliarTela(c.largura, c.altura, c.ppp);
        EXPECT_EQ(d.esconderArvore, c.esconder) << c.largura << "x" << c.altura;
        EXPECT_EQ(d.avisar, c.avisar) << c.largura << "x" << c.altura;
        EXPECT_EQ(d.maximizar, c.maximizar) << c.largura << "x" << c.altura;
    }
}

TEST_F(JanelaPrincipal, DeclaracaoQueNaoAbreDeixaAJanelaFechadaEOTratadorAvisa) {
    const IdDeclaracao id = criarDeclaracao(kCpf, kNome);
    {
        // Overwrites the declaration's file with XML that is cut off, so reading it fails.
        QFile dec(caminho(QStringLiteral("Dados/") + kCpf + QStringLiteral("/DEC") + kCpf + QStringLiteral(".xml")));
        ASSERT_TRUE(dec.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dec.write("<Declaracao><nao fechada");
    }
    TFMPrincipal& j = janela();
    // A direct call lets the store's error through and leaves the window empty: no declaration,
    // menu or tree.
    EXPECT_THROW(j.SelecionarDeclaracao(id), ERepositorioXMLError);
    EXPECT_FALSE(j.declaracaoAberta());
    EXPECT_FALSE(j.menuPreenchimento()->menuAction()->isVisible());
    EXPECT_EQ(j.arvore()->topLevelItemCount(), 0);

    // Through a command, the program's handler shows the store's message and the closing notice.
    TratadorExcecoes::instalar(
        TratadorExcecoes::tratadorDoPrograma([&j] { j.fecharAposErro(); }, [] { ADD_FAILURE() << "not a table file"; }));
    // The open dialog returns the damaged id, so the command reaches the failing load through the
    // handler installed just above.
    m_abrirDevolve = id;
    j.acao(QStringLiteral("miAbrir"))->trigger();
    QApplication::processEvents();
    TratadorExcecoes::instalar(nullptr);
    // Two dialogs: an error with the store's message, then the notice that the declaration was
    // closed.
    ASSERT_EQ(m_dialogos->dialogos().size(), 2u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(m_dialogos->dialogos()[1].mensagem, QStringLiteral("A declaração atual foi fechada."));
    EXPECT_FALSE(j.declaracaoAberta());
    EXPECT_TRUE(existeArquivoDEC(kCpf)) << "a file that cannot be read is left as it is";
}
