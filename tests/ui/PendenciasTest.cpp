// The pending-issue list and window: group lines per ficha, counters, the empty-list lines, and a
// click that reaches the main window with the issue.
#include "AmbienteJanela.h"

#include "model/Declaracao.h"
#include "ui/pendencias/IAlvoPendencia.h"
#include "ui/pendencias/TLabelLink.h"
#include "ui/pendencias/TPanelLink.h"
#include "ui/pendencias/TfmPendencia.h"

#include <QLabel>
#include <QTest>

namespace {

Pendencia pendencia(bool erro, const QString& ficha, const QString& mensagem, const QString& campo = QStringLiteral("X"),
                    int item = 0) {
    return Pendencia(erro, item, mensagem, campo, ficha);
}

QStringList textos(const TPanelLink& painel) {
    QStringList lista;
    for (const TLabelLink* linha : painel.linhas()) {
        lista.append(linha->texto());
    }
    return lista;
}

class AlvoGravado : public IAlvoPendencia {
public:
    void IrParaPendencia(const IdDeclaracao& id, const Pendencia& p) override { chamadas.append({id, p}); }
    QList<std::pair<IdDeclaracao, Pendencia>> chamadas;
};

} // namespace

TEST(TPanelLink, UmaLinhaDeGrupoACadaMudancaDeFichaEOsContadores) {
    TPanelLink painel;
    painel.preencher({pendencia(true, QStringLiteral("A"), QStringLiteral("Erro um")),
                      pendencia(false, QStringLiteral("A"), QStringLiteral("Aviso dois")),
                      pendencia(true, QStringLiteral("B"), QStringLiteral("Erro três")),
                      pendencia(true, QStringLiteral("A"), QStringLiteral("Linha um%lLinha dois"))});
    EXPECT_EQ(textos(painel), (QStringList{QStringLiteral("A"), QStringLiteral("Erro um."), QStringLiteral("Aviso dois."),
                                           QStringLiteral("B"), QStringLiteral("Erro três."), QStringLiteral("A"),
                                           QStringLiteral("Linha um Linha dois.")}));
    EXPECT_EQ(painel.erros(), 3);
    EXPECT_EQ(painel.avisos(), 1);

    const QList<TLabelLink*>& linhas = painel.linhas();
    EXPECT_FALSE(linhas[0]->clicavel());
    EXPECT_EQ(linhas[0]->tipoIcone(), -1);
    EXPECT_EQ(linhas[1]->tipoIcone(), 1);
    EXPECT_EQ(linhas[2]->tipoIcone(), 0);
    for (int i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i]->y(), i * 18);
        EXPECT_EQ(linhas[i]->height(), 18);
        EXPECT_EQ(linhas[i]->cursor().shape(), linhas[i]->clicavel() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    EXPECT_TRUE(painel.temGrupo(QStringLiteral("B")));
    EXPECT_FALSE(painel.temGrupo(QStringLiteral("Erro um.")));

    // Filling again starts from nothing.
    painel.preencher({pendencia(false, QStringLiteral("C"), QStringLiteral("Só um aviso"))});
    EXPECT_EQ(textos(painel), (QStringList{QStringLiteral("C"), QStringLiteral("Só um aviso.")}));
    EXPECT_EQ(painel.erros(), 0);
    EXPECT_EQ(painel.avisos(), 1);
}

TEST(TPanelLink, CliqueNumaPendenciaInformaAPendenciaENumGrupoNada) {
    TPanelLink painel;
    painel.resize(400, 200);
    const Pendencia alvo = pendencia(true, QStringLiteral("Bens e Direitos"), QStringLiteral("Valor inválido"),
                                     QStringLiteral("Valor"), 2);
    painel.preencher({alvo});
    painel.show();
    QList<Pendencia> cliques;
    QObject::connect(&painel, &TPanelLink::pendenciaClicada, [&cliques](const Pendencia& p) { cliques.append(p); });

    QTest::mouseClick(painel.linhas()[0], Qt::LeftButton, {}, QPoint(40, 9));
    EXPECT_TRUE(cliques.isEmpty());
    QTest::mouseClick(painel.linhas()[1], Qt::LeftButton, {}, QPoint(40, 9));
    ASSERT_EQ(cliques.size(), 1);
    EXPECT_EQ(cliques[0], alvo);
}

class JanelaPendencias : public AmbienteJanela {};

TEST_F(JanelaPendencias, DeclaracaoNovaListaAsPendenciasDaIdentificacaoEDasPerguntas) {
    const IdDeclaracao id = criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    ListaPendencias esperadas;
    FabricaZORB::obterFachada()->recuperarDeclaracao(id)->verificar(esperadas);
    ASSERT_FALSE(esperadas.isEmpty());

    TfmPendencia janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Verificação de Pendências"));
    EXPECT_EQ(janela.size(), QSize(625, 474));
    EXPECT_EQ(janela.Verificar(id), 2);

    int erros = 0;
    for (const Pendencia& p : esperadas) {
        erros += p.erro ? 1 : 0;
    }
    EXPECT_EQ(janela.textoErros(), QString::number(erros));
    EXPECT_EQ(janela.textoAvisos(), QString::number(esperadas.size() - erros));
    EXPECT_EQ(janela.faixaAviso()->text(),
              QStringLiteral("Para corrigir erro ou aviso, clique na respectiva descrição, que o programa mostrará o "
                             "campo a ser corrigido."));
    const QStringList linhas = textos(*janela.painel());
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), QStringLiteral("Identificação do Contribuinte"));
    EXPECT_EQ(linhas.count(QStringLiteral("Outras Informações Obrigatórias")), 1);
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("Pergunta \"Esta declaração é em conjunto\" sem resposta.")));
    EXPECT_TRUE(janela.painel()->isEnabled());
}

TEST_F(JanelaPendencias, SemPendenciaMostraAsDuasLinhasEOsContadoresZerados) {
    TfmPendencia janela;
    EXPECT_EQ(janela.mostrarResultado({}), 0);
    EXPECT_EQ(textos(*janela.painel()),
              (QStringList{QString(), QString(),
                           QStringLiteral("                    Não há erro nem aviso para esta declaração,"),
                           QStringLiteral("            de acordo com as informações fornecidas até o momento.")}));
    EXPECT_FALSE(janela.painel()->isEnabled());
    EXPECT_TRUE(janela.faixaAviso()->isHidden());
    EXPECT_EQ(janela.faixaAviso()->text(),
              QStringLiteral("        Não há erro nem aviso para esta declaração,de acordo com as informações "
                             "fornecidas até o momento."));
    EXPECT_EQ(janela.textoErros(), QStringLiteral("0"));
    EXPECT_EQ(janela.textoAvisos(), QStringLiteral("0"));
    for (const TLabelLink* linha : janela.painel()->linhas()) {
        EXPECT_FALSE(linha->clicavel());
    }
}

TEST_F(JanelaPendencias, CliqueLevaAPendenciaAoAlvoComAIdentidadeVerificada) {
    const IdDeclaracao id = criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    TfmPendencia janela;
    AlvoGravado alvo;
    EXPECT_EQ(janela.MostrarLista(id, &alvo, false), nullptr);
    EXPECT_TRUE(janela.isVisible());

    const TLabelLink* linha = nullptr;
    for (const TLabelLink* l : janela.painel()->linhas()) {
        if (l->clicavel() && l->pendencia()->campo == u"CEP") {
            linha = l;
        }
    }
    ASSERT_NE(linha, nullptr);
    QTest::mouseClick(const_cast<TLabelLink*>(linha), Qt::LeftButton, {}, QPoint(40, 9));
    QApplication::processEvents();
    ASSERT_EQ(alvo.chamadas.size(), 1);
    EXPECT_EQ(alvo.chamadas[0].first.identificador(), id.identificador());
    EXPECT_EQ(alvo.chamadas[0].second.campo, QStringLiteral("CEP"));
    EXPECT_EQ(alvo.chamadas[0].second.ficha, QStringLiteral("Identificação do Contribuinte"));
}

TEST_F(JanelaPendencias, TeclaEnterOuEspacoNaLinhaComFocoLevaAPendenciaAoAlvo) {
    const IdDeclaracao id = criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    TfmPendencia janela;
    AlvoGravado alvo;
    janela.MostrarLista(id, &alvo, false);

    QList<TLabelLink*> clicaveis;
    for (TLabelLink* l : janela.painel()->linhas()) {
        EXPECT_EQ(l->focusPolicy(), l->clicavel() ? Qt::StrongFocus : Qt::NoFocus) << l->texto().toStdString();
        if (l->clicavel()) {
            clicaveis.append(l);
        }
    }
    ASSERT_GE(clicaveis.size(), 2);
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(clicaveis[1], tecla);
    }
    QTest::keyClick(clicaveis[0], Qt::Key_A); // any other key opens nothing
    QApplication::processEvents();
    ASSERT_EQ(alvo.chamadas.size(), 3);
    for (const auto& [identidade, p] : alvo.chamadas) {
        EXPECT_EQ(identidade.identificador(), id.identificador());
        EXPECT_EQ(p, *clicaveis[1]->pendencia());
    }
}

TEST_F(JanelaPendencias, ListaEmbutidaSoEVerificadaDeNovoParaOutraDeclaracao) {
    const IdDeclaracao primeira = criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    const IdDeclaracao segunda = criarDeclaracao(QStringLiteral("22222222222"), QStringLiteral("MARIA SOUZA"));
    TfmPendencia janela;
    AlvoGravado alvo;
    janela.Verificar(primeira);
    janela.mostrarResultado({}); // stands for a list that a new check would replace
    TPanelLink* painel = janela.MostrarLista(primeira, &alvo, true);
    EXPECT_EQ(painel, janela.painel());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(painel->isEnabled()) << "same declaration: not checked again";

    janela.MostrarLista(segunda, &alvo, true);
    EXPECT_TRUE(painel->isEnabled()) << "another declaration: checked";
    EXPECT_EQ(janela.idVerificada()->identificador(), segunda.identificador());
}
