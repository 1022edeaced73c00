// The declaration dialogs: the previous-year question, the new declaration (CPF, name, model), the
// open and delete dialogs and the declaration list with its sort kept in the settings file.
#include "AmbienteJanela.h"
#include "DialogoModal.h"

#include "ui/dialogos/DialogosQt.h"
#include "ui/dialogos/TDialogoMensagem.h"
#include "ui/dialogos/TfmAbrirDeclaracao.h"
#include "ui/dialogos/TfmConfirmarExcluir.h"
#include "ui/dialogos/TfmNovaDeclaracao.h"
#include "ui/dialogos/TfrExcluir.h"
#include "ui/dialogos/TfrListaIdDeclaracoes.h"
#include "ui/dialogos/TfrOpcaoDeclaracao.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <deque>

namespace {

QStringList nomes(const QList<IdDeclaracao>& ids) {
    QStringList lista;
    for (const IdDeclaracao& id : ids) {
        lista.append(id.nome());
    }
    return lista;
}

void mostrarAtivo(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

class DialogosDeclaracao : public AmbienteJanela {};

// ---------------------------------------------------------------------------------------------
// Previous-year question

TEST_F(DialogosDeclaracao, PerguntaDoAnoAnteriorVemPrimeiroENaoSegueParaOPreenchimento) {
    m_dialogos->responder(BotaoDialogo::Nao);
    EXPECT_TRUE(TfmNovaDeclaracao::perguntarExercicioAnterior());
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    const DialogoGravado& pergunta = m_dialogos->dialogos()[0];
    EXPECT_EQ(pergunta.titulo, QStringLiteral("Importação de dados da declaração do exercício de 2002"));
    EXPECT_EQ(pergunta.botoes, BotaoDialogo::Sim | BotaoDialogo::Nao | BotaoDialogo::Ajuda);
    const QStringList paragrafos = pergunta.mensagem.split(QStringLiteral("\r\r"));
    ASSERT_EQ(paragrafos.size(), 5);
    EXPECT_EQ(paragrafos[1],
              QStringLiteral("Para saber que  dados podem ser   importados,  clique  no botão <Ajuda> ou pressione a "
                             "tecla F1."));
    EXPECT_EQ(paragrafos[4], QStringLiteral("Deseja importar dados da declaração de 2002?"));
}

TEST_F(DialogosDeclaracao, SimNaPerguntaExplicaQueAImportacaoNaoExisteAinda) {
    m_dialogos->responder(BotaoDialogo::Sim);
    EXPECT_TRUE(TfmNovaDeclaracao::perguntarExercicioAnterior());
    ASSERT_EQ(m_dialogos->dialogos().size(), 2u);
    EXPECT_EQ(m_dialogos->dialogos()[1].tipo, TipoDialogo::Informacao);
    EXPECT_TRUE(m_dialogos->dialogos()[1].mensagem.contains(QStringLiteral("ainda não está disponível")));
}

TEST_F(DialogosDeclaracao, PerguntaFechadaSemRespostaCancelaOComando) {
    TMsgErro::instalarDialogos(std::make_shared<DialogosQt>());
    quandoAparecer<TDialogoMensagem>([](TDialogoMensagem* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(TfmNovaDeclaracao::executar(nullptr), std::nullopt);
    TMsgErro::instalarDialogos(m_dialogos);
    EXPECT_TRUE(QDir(caminho(QStringLiteral("Dados"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// New declaration

TEST_F(DialogosDeclaracao, CPFQueJaTemDeclaracaoERecusadoEOFocoVoltaAoCPF) {
    criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    TfmNovaDeclaracao dialogo;
    mostrarAtivo(dialogo);
    dialogo.campoCPF()->setFocus();
    QTest::keyClicks(dialogo.campoCPF(), QStringLiteral("11111111111"));
    QTest::keyClick(dialogo.campoCPF(), Qt::Key_Tab);
    QTest::qWait(20);

    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem,
              QStringLiteral("Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija "
                             "o CPF."));
    EXPECT_EQ(QApplication::focusWidget(), dialogo.campoCPF());

    // OK refuses it too, and the dialog stays open.
    dialogo.campoNome()->setText(QStringLiteral("JOSE DA SILVA"));
    dialogo.confirmar();
    EXPECT_EQ(m_dialogos->dialogos().size(), 2u);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_FALSE(dialogo.identidade().has_value());
}

struct CasoCampo {
    const char16_t* cpf;
    const char16_t* nome;
    TipoDialogo tipo;
    const char16_t* mensagem;
};

class NovaDeclaracaoCampos : public DialogosDeclaracao, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(NovaDeclaracaoCampos, OKRecusaOCampoInvalidoComSuaMensagem) {
    const CasoCampo& caso = GetParam();
    TfmNovaDeclaracao dialogo;
    dialogo.definirEscolhaModelo([]() -> std::optional<bool> {
        ADD_FAILURE() << "the model is chosen only after both fields are valid";
        return std::nullopt;
    });
    mostrarAtivo(dialogo);
    dialogo.campoCPF()->setText(QString::fromUtf16(caso.cpf));
    dialogo.campoNome()->setText(QString::fromUtf16(caso.nome));
    dialogo.confirmar();
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, caso.tipo);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, QString::fromUtf16(caso.mensagem));
    EXPECT_FALSE(dialogo.identidade().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    , NovaDeclaracaoCampos,
    ::testing::Values(CasoCampo{u"12345678900", u"JOSE DA SILVA", TipoDialogo::Erro, u"Número de inscrição no CPF inválido."},
                      CasoCampo{u"", u"JOSE DA SILVA", TipoDialogo::Erro, u"Número de inscrição no CPF em branco."},
                      CasoCampo{u"11111111111", u"JOSE", TipoDialogo::Erro, u"Nome tem menos de 2 partes."},
                      CasoCampo{u"11111111111", u"ESPOLIO DE JOSE DA SILVA", TipoDialogo::Aviso,
                                u"Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra "
                                u"ESPÓLIO."}));

TEST_F(DialogosDeclaracao, SairDoCPFParaCancelarNaoOValida) {
    TfmNovaDeclaracao dialogo;
    mostrarAtivo(dialogo);
    dialogo.campoCPF()->setFocus();
    QTest::keyClicks(dialogo.campoCPF(), QStringLiteral("123"));
    dialogo.botaoCancelar()->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(m_dialogos->dialogos().empty());
}

class NovaDeclaracaoModelo : public DialogosDeclaracao, public ::testing::WithParamInterface<bool> {};

TEST_P(NovaDeclaracaoModelo, OKCriaEGravaADeclaracaoDoModeloEscolhido) {
    const bool completa = GetParam();
    TfmNovaDeclaracao dialogo;
    std::deque<std::optional<bool>> escolhas{std::nullopt, completa};
    dialogo.definirEscolhaModelo([&escolhas] {
        const std::optional<bool> escolha = escolhas.front();
        escolhas.pop_front();
        return escolha;
    });
    mostrarAtivo(dialogo);
    dialogo.campoCPF()->setText(QStringLiteral("22222222222"));
    dialogo.campoNome()->setText(QStringLiteral("  MARIA SOUZA  "));

    // Cancelling the model choice leaves the dialog open and creates nothing.
    dialogo.confirmar();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_FALSE(existeArquivoDEC(QStringLiteral("22222222222")));

    dialogo.confirmar();
    ASSERT_TRUE(dialogo.identidade().has_value());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    const IdDeclaracao id = *dialogo.identidade();
    EXPECT_EQ(id.cpf(), QStringLiteral("22222222222"));
    EXPECT_EQ(id.identificador(), QStringLiteral("22222222222"));
    EXPECT_EQ(id.nome(), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(id.completa(), completa);
    EXPECT_EQ(id.retificadora(), RespostaSN::NaoRespondida);
    EXPECT_FALSE(id.gerada());

    EXPECT_TRUE(existeArquivoDEC(QStringLiteral("22222222222")));
    FabricaZORB::obterFachada()->fecharDeclaracao();
    const auto doIndice = FabricaZORB::obterFachada()->procurarIdDeclaracao(QStringLiteral("22222222222"));
    ASSERT_TRUE(doIndice);
    EXPECT_EQ(doIndice->nome(), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(doIndice->completa(), completa);
}

INSTANTIATE_TEST_SUITE_P(, NovaDeclaracaoModelo, ::testing::Bool());

TEST_F(DialogosDeclaracao, EscolhaDoModeloPorSeusBotoes) {
    TfrOpcaoDeclaracao opcao;
    EXPECT_EQ(opcao.windowTitle(), QStringLiteral("ZORB2003"));
    EXPECT_EQ(opcao.botao(TfrOpcaoDeclaracao::Escolha::Completa)->text(), QStringLiteral("&Declaração Completa"));
    EXPECT_TRUE(opcao.botao(TfrOpcaoDeclaracao::Escolha::Completa)->isDefault());
    opcao.botao(TfrOpcaoDeclaracao::Escolha::Simplificada)->click();
    EXPECT_EQ(opcao.escolha(), TfrOpcaoDeclaracao::Escolha::Simplificada);

    quandoAparecer<TfrOpcaoDeclaracao>(
        [](TfrOpcaoDeclaracao* d) { d->botao(TfrOpcaoDeclaracao::Escolha::Cancelar)->click(); });
    EXPECT_EQ(TfrOpcaoDeclaracao::escolher(nullptr), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Declaration list and its sort

TEST_F(DialogosDeclaracao, OrdemDaListaFicaGravadaNasConfiguracoes) {
    criarDeclaracao(QStringLiteral("33333333333"), QStringLiteral("ana lima"));
    criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("CARLOS NUNES"), false);
    criarDeclaracao(QStringLiteral("22222222222"), QStringLiteral("Bruno Reis"));

    TfrListaIdDeclaracoes lista(TfrListaIdDeclaracoes::Selecao::Unica);
    lista.carregar();
    // No settings yet: by name, ascending, letter case ignored.
    EXPECT_EQ(nomes(lista.identidadesMostradas()),
              (QStringList{QStringLiteral("ana lima"), QStringLiteral("Bruno Reis"), QStringLiteral("CARLOS NUNES")}));
    EXPECT_EQ(lista.lista()->topLevelItem(0)->text(0), QStringLiteral("333.333.333-33"));

    // A click on the name header again: descending, written at once.
    lista.show();
    QHeaderView* cabecalho = lista.lista()->header();
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                      QPoint(cabecalho->sectionViewportPosition(1) + 20, cabecalho->height() / 2));
    EXPECT_EQ(nomes(lista.identidadesMostradas()),
              (QStringList{QStringLiteral("CARLOS NUNES"), QStringLiteral("Bruno Reis"), QStringLiteral("ana lima")}));
    EXPECT_TRUE(lerIni().contains(QStringLiteral("OrdDescendente=1")));
    EXPECT_TRUE(lerIni().contains(QStringLiteral("OrdPorCPF=0")));

    // A new list (the dialog opened again) comes sorted the same way.
    TfrListaIdDeclaracoes outra(TfrListaIdDeclaracoes::Selecao::Multipla);
    outra.carregar();
    EXPECT_EQ(nomes(outra.identidadesMostradas()), nomes(lista.identidadesMostradas()));

    // The other column: ascending by CPF.
    outra.clicarCabecalho(0);
    EXPECT_EQ(nomes(outra.identidadesMostradas()),
              (QStringList{QStringLiteral("CARLOS NUNES"), QStringLiteral("Bruno Reis"), QStringLiteral("ana lima")}));
    EXPECT_TRUE(lerIni().contains(QStringLiteral("OrdPorCPF=1")));
    EXPECT_TRUE(lerIni().contains(QStringLiteral("OrdDescendente=0")));
    outra.clicarCabecalho(0);
    EXPECT_EQ(outra.identidadesMostradas().first().cpf(), QStringLiteral("33333333333"));
}

// ---------------------------------------------------------------------------------------------
// Open dialog

TEST_F(DialogosDeclaracao, AbrirSoComLinhaSelecionadaEDuploCliqueAbre) {
    criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    criarDeclaracao(QStringLiteral("22222222222"), QStringLiteral("MARIA SOUZA"), false);

    TfmAbrirDeclaracao dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Abrir declaração"));
    mostrarAtivo(dialogo);
    // It opens on the first row; with none selected, OK is off and confirming says so.
    EXPECT_TRUE(dialogo.botaoOk()->isEnabled());
    dialogo.lista()->limparSelecao();
    EXPECT_FALSE(dialogo.botaoOk()->isEnabled());
    dialogo.confirmar();
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, QStringLiteral("Nenhuma Declaração selecionada."));
    EXPECT_EQ(m_dialogos->dialogos()[0].titulo, QStringLiteral("ZORB2003"));
    EXPECT_TRUE(dialogo.isVisible());

    QTreeWidget* arvore = dialogo.lista()->lista();
    QTreeWidgetItem* maria = arvore->topLevelItem(1);
    ASSERT_EQ(maria->text(1), QStringLiteral("MARIA SOUZA"));
    const QPoint ponto = arvore->visualItemRect(maria).center();
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_TRUE(dialogo.botaoOk()->isEnabled());
    QTest::mouseDClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_TRUE(dialogo.identidade().has_value());
    EXPECT_EQ(dialogo.identidade()->identificador(), QStringLiteral("22222222222"));
    EXPECT_FALSE(dialogo.identidade()->completa());
}

TEST_F(DialogosDeclaracao, AbrirPeloTecladoSoComSetasEReturn) {
    criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    criarDeclaracao(QStringLiteral("22222222222"), QStringLiteral("MARIA SOUZA"), false);

    TfmAbrirDeclaracao dialogo;
    mostrarAtivo(dialogo);
    QTreeWidget* arvore = dialogo.lista()->lista();
    ASSERT_EQ(QApplication::focusWidget(), arvore);
    EXPECT_EQ(dialogo.lista()->selecionada()->identificador(), QStringLiteral("11111111111"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    ASSERT_TRUE(dialogo.identidade().has_value());
    EXPECT_EQ(dialogo.identidade()->identificador(), QStringLiteral("22222222222"));
}

TEST_F(DialogosDeclaracao, EscapeFechaOAbrirSemEscolha) {
    criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    TfmAbrirDeclaracao dialogo;
    mostrarAtivo(dialogo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_FALSE(dialogo.identidade().has_value());
}

// ---------------------------------------------------------------------------------------------
// Delete dialog

struct CasoExclusao {
    std::vector<TfmConfirmarExcluir::Resposta> respostas;
    int perguntas;
    std::vector<bool> restam; // of 111..., 222..., 333... in list order
};

class ExclusaoDeDeclaracoes : public DialogosDeclaracao, public ::testing::WithParamInterface<CasoExclusao> {};

TEST_P(ExclusaoDeDeclaracoes, CadaSelecionadaEConfirmadaNaOrdemDaLista) {
    const CasoExclusao& caso = GetParam();
    const QStringList cpfs{QStringLiteral("11111111111"), QStringLiteral("22222222222"), QStringLiteral("33333333333")};
    criarDeclaracao(cpfs[0], QStringLiteral("ANA LIMA"));
    criarDeclaracao(cpfs[1], QStringLiteral("BRUNO REIS"));
    criarDeclaracao(cpfs[2], QStringLiteral("CARLOS NUNES"));

    TfrExcluir dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Exclusão de declaração"));
    std::deque<TfmConfirmarExcluir::Resposta> roteiro(caso.respostas.begin(), caso.respostas.end());
    QStringList perguntados;
    dialogo.definirConfirmacao([&](const IdDeclaracao& id, bool varias) {
        EXPECT_TRUE(varias);
        perguntados.append(id.cpf());
        const auto r = roteiro.front();
        roteiro.pop_front();
        return r;
    });
    mostrarAtivo(dialogo);
    EXPECT_EQ(QApplication::focusWidget(), dialogo.lista()->lista());
    EXPECT_EQ(dialogo.lista()->selecionadas().size(), 1) << "it opens on the first row";
    EXPECT_TRUE(dialogo.botaoExcluir()->isEnabled());
    QTest::keyClick(dialogo.lista()->lista(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogo.lista()->selecionadas().size(), 3);
    EXPECT_TRUE(dialogo.botaoExcluir()->isEnabled());

    dialogo.botaoExcluir()->click();
    EXPECT_EQ(perguntados.size(), caso.perguntas);
    EXPECT_EQ(perguntados.first(), cpfs[0]);
    EXPECT_FALSE(dialogo.isVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(existeArquivoDEC(cpfs[i]), caso.restam[i]) << cpfs[i].toStdString();
        EXPECT_EQ(FabricaZORB::obterFachada()->procurarIdDeclaracao(cpfs[i]) != nullptr, caso.restam[i]);
    }
}

using R = TfmConfirmarExcluir::Resposta;
INSTANTIATE_TEST_SUITE_P(, ExclusaoDeDeclaracoes,
                         ::testing::Values(CasoExclusao{{R::Todos}, 1, {false, false, false}},
                                           CasoExclusao{{R::Sim, R::Nao, R::Sim}, 3, {false, true, false}},
                                           CasoExclusao{{R::Nao, R::Cancelar}, 2, {true, true, true}}));

TEST_F(DialogosDeclaracao, ConfirmacaoDeExclusaoMostraCPFENomeETodosSoComVarias) {
    IdDeclaracao id;
    id.setCPF(QStringLiteral("11111111111"));
    id.setNome(QStringLiteral("ANA LIMA"));
    TfmConfirmarExcluir uma(id, false);
    EXPECT_EQ(uma.windowTitle(), QStringLiteral("Confirmação"));
    EXPECT_EQ(uma.findChild<QLabel*>(QStringLiteral("lbCPF"))->text(), QStringLiteral("CPF: 111.111.111-11"));
    EXPECT_EQ(uma.findChild<QLabel*>(QStringLiteral("lbNome"))->text(), QStringLiteral("Nome: ANA LIMA"));
    EXPECT_FALSE(uma.botao(TfmConfirmarExcluir::Resposta::Todos)->isEnabled());
    TfmConfirmarExcluir varias(id, true);
    EXPECT_TRUE(varias.botao(TfmConfirmarExcluir::Resposta::Todos)->isEnabled());
    varias.botao(TfmConfirmarExcluir::Resposta::Todos)->click();
    EXPECT_EQ(varias.resposta(), TfmConfirmarExcluir::Resposta::Todos);
}
