// The exempt and the exclusively-taxed income forms of the complete model: typed lines are stored
// when left and the total follows; the exempt capital gains and the dependents' lists come from
// their windows and their totals reach the lines; every field name of the ficha's issues reaches its
// control, and a name the form does not know opens it on its first field.
#include "AmbienteFicha.h"
#include "DialogoModal.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/formularios/TFmBeneficiarioValor.h"
#include "ui/formularios/TfmLucrosDependentes.h"
#include "ui/formularios/TfmRendimentoIsento.h"
#include "ui/formularios/TfmTribExcl.h"
#include "ui/formularios/TfrAvisoIsentosGanhos.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kCpfDependente = QStringLiteral("11144477735");

// One dependent's amount added through the dependents' list, confirmed.
void adicionarDependente(Moeda valor) {
    // The outer handler only answers the list once the caller opens it, so it must be registered
    // before the key or button that opens the list. The inner one is registered before adicionar()
    // because that call runs the line window.
    quandoAparecer<TfmLucrosDependentes>([valor](TfmLucrosDependentes* janela) {
        quandoAparecer<TFmBeneficiarioValor>([valor](TFmBeneficiarioValor* linha) {
            linha->carregar(RendimentoDependente(kCpfDependente, valor));
            linha->confirmar();
        });
        janela->adicionar();
        janela->confirmar();
    });
}

class RendimentosIsentosForm : public AmbienteFicha {};

// Each line is typed and then left with tab. Leaving the field is what stores the value and
// updates the total.
TEST_F(RendimentosIsentosForm, TypedLinesAreStoredAndTheTotalFollows) {
    auto form = ativar<TfmRendimentoIsento>();
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->lbRural->text(), QStringLiteral("0,00")) << "no rural result yet";
    const std::pair<QLineEdit*, QString> linhas[] = {
        {form->edIndenizacao, QStringLiteral("1000")}, {form->edLucros, QStringLiteral("200,5")},
        {form->edAposentadoria, QStringLiteral("30")}, {form->edPeculio, QStringLiteral("4")},
        {form->edPensao, QStringLiteral("0,5")},        {form->edPoupanca, QStringLiteral("0,05")},
        {form->edPatrimonio, QStringLiteral("6")},     {form->edOutros, QStringLiteral("7")},
    };
    for (const auto& [campo, texto] : linhas) {
        digitar(campo, texto);
        tab(campo);
    }
    // 1000 + 200,5 + 30 + 4 + 0,5 + 0,05 + 6 + 7 = 1248,05, shown with a thousands dot and two
    // decimals.
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("1.248,05"));
    digitar(form->edDescricao, QStringLiteral("Bolsa de estudos"));
    tab(form->edDescricao);
    // The declaration file is only read after the form is deactivated. Its attributes keep the
    // text as typed ("200,5", not "200,50").
    form->Desativar();

    const auto doc = lerDEC();
    const pugi::xml_node r = elemento(doc, "RendimentosIsento");
    EXPECT_EQ(atributo(r, "IsentoIndenizacao"), QStringLiteral("1000"));
    EXPECT_EQ(atributo(r, "IsentoLucros"), QStringLiteral("200,5"));
    EXPECT_EQ(atributo(r, "IsentoAposentadoria"), QStringLiteral("30"));
    EXPECT_EQ(atributo(r, "IsentoPeculio"), QStringLiteral("4"));
    EXPECT_EQ(atributo(r, "IsentoPensao"), QStringLiteral("0,5"));
    EXPECT_EQ(atributo(r, "IsentoPoupanca"), QStringLiteral("0,05"));
    EXPECT_EQ(atributo(r, "IsentoPatrimonio"), QStringLiteral("6"));
    EXPECT_EQ(atributo(r, "IsentoOutros"), QStringLiteral("7"));
    EXPECT_EQ(atributo(r, "IsentoDescricao"), QStringLiteral("Bolsa de estudos"));
    // No dialog is expected for any of these values.
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(RendimentosIsentosForm, AMinusCannotBeTypedAndTheDescriptionHoldsSixtyCharacters) {
    auto form = ativar<TfmRendimentoIsento>();
    // The minus is dropped while typing, so the field shows 12 and stores a positive 12.
    digitar(form->edLucros, QStringLiteral("-12"));
    EXPECT_EQ(form->edLucros->text(), QStringLiteral("12"));
    tab(form->edLucros);
    EXPECT_EQ(m_fachada->rendIsentos().recuperar(m_id)->isentoLucros(), 12);
    // Seventy characters typed, only the first sixty stored.
    digitar(form->edDescricao, QString(70, u'a'));
    tab(form->edDescricao);
    EXPECT_EQ(m_fachada->rendIsentos().recuperar(m_id)->isentoDescricao(), QString(60, u'a'));
}

TEST_F(RendimentosIsentosForm, Line02ReceivesTheTotalOfTheExemptGainsWindow) {
    auto form = ativar<TfmRendimentoIsento>();
    digitar(form->edLucros, QStringLiteral("1000"));
    // Set inside the handler, so the test fails when the window never appears instead of passing
    // without running its checks.
    bool vista = false;
    quandoAparecer<TfrAvisoIsentosGanhos>([&](TfrAvisoIsentosGanhos* janela) {
        vista = true;
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital"));
        EXPECT_FALSE(janela->btAjuda->isEnabled());
        EXPECT_TRUE(janela->btCalculadora->isEnabled());
        EXPECT_TRUE(janela->btOk->isEnabled());
        EXPECT_EQ(janela->lbTotalTransportado->text(), QStringLiteral("0,00"));
        // The offscreen platform has no window manager to activate the window.
        janela->activateWindow();
        // Typing starts only after focus has reached the first row, edPequeno.
        ASSERT_TRUE(QTest::qWaitFor([janela] { return QApplication::focusWidget() == janela->edPequeno; }));
        // Typed as the user does, from the first row down.
        for (const QString& texto : {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30,25")}) {
            QWidget* campo = QApplication::focusWidget();
            qobject_cast<QLineEdit*>(campo)->selectAll();
            QTest::keyClicks(campo, texto);
            tab(campo);
        }
        // With nothing carried (lbTotalTransportado 0,00), the window's total equals the typed
        // total: 10 + 20 + 30,25 = 60,25.
        EXPECT_EQ(janela->lbTotalInformado->text(), QStringLiteral("60,25"));
        EXPECT_EQ(janela->lbTotal->text(), QStringLiteral("60,25"));
        // The last one is still being typed when Return presses OK: it is stored all the same.
        ASSERT_EQ(QApplication::focusWidget(), janela->edMoeda);
        // Return is pressed with 4 still in the editor. The record below still holds moedaEspecie
        // = 4.
        janela->edMoeda->selectAll();
        QTest::keyClicks(janela->edMoeda, QStringLiteral("4"));
        QTest::keyClick(janela->edMoeda, Qt::Key_Return);
        // Return presses OK, which closes the window.
        EXPECT_FALSE(janela->isVisible());
    });
    form->btGanhosCapital->click();
    ASSERT_TRUE(vista);
    // The window returns 60,25 + 4 = 64,25. The form total becomes 1000 + 64,25 = 1064,25.
    EXPECT_EQ(form->edGanhosCapital->text(), QStringLiteral("64,25"));
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("1.064,25")) << "the line typed before was stored first";
    // The four values the window received are kept on the record apart from the line's total.
    const auto registro = m_fachada->rendIsentos().recuperar(m_id);
    EXPECT_EQ(registro->ganhosInformados(),
              (GanhosIsentos{.pequenoValor = 10, .unicoImovel = 20, .outrosImoveis = 30.25, .moedaEspecie = 4}));

    const auto doc = lerDEC();
    const pugi::xml_node r = elemento(doc, "RendimentosIsento");
    EXPECT_EQ(atributo(r, "AvisoPequeno"), QStringLiteral("10"));
    EXPECT_EQ(atributo(r, "AvisoOutros"), QStringLiteral("30,25"));
    EXPECT_EQ(atributo(r, "AvisoMoeda"), QStringLiteral("4"));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(RendimentosIsentosForm, Line11ReceivesTheDependentsTotal) {
    auto form = ativar<TfmRendimentoIsento>();
    // Only registers the answer for the list; the key press below is what opens it.
    adicionarDependente(123.45);
    // A key typed into the line opens its list as the button does.
    form->edDependentes->setFocus();
    // The typed 1 is not kept: the line shows the list's total of the one dependent added.
    QTest::keyClick(form->edDependentes, Qt::Key_1);
    EXPECT_EQ(form->edDependentes->text(), QStringLiteral("123,45"));
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("123,45"));
    form->Desativar();

    const auto doc = lerDEC();
    // Each dependent is written as a child element of the exempt income element.
    const pugi::xml_node dependente = elemento(elemento(doc, "RendimentosIsento"), "LucroIsentoDependente");
    EXPECT_EQ(atributo(dependente, "CPF"), kCpfDependente);
    EXPECT_EQ(atributo(dependente, "Rendimento"), QStringLiteral("123,45"));
    EXPECT_TRUE(mensagens().isEmpty());
}

class TribExclForm : public AmbienteFicha {};

TEST_F(TribExclForm, CarriedLinesTypedLinesAndTheTotal) {
    // The 13th salaries of the income from legal entities.
    auto titular = std::make_shared<RendPJ>();
    titular->setCGCCPF(QStringLiteral("11222333000181"));
    titular->setRedimentoPJ(10000);
    titular->setDecimoTerceiro(900);
    m_fachada->rendPJ().titular().incluir(m_id, titular);
    auto dependente = std::make_shared<RendPJ>();
    dependente->setEhDependente(true);
    dependente->setDecimoTerceiro(80);
    m_fachada->rendPJ().dependentes().incluir(m_id, dependente);

    auto form = ativar<TfmTribExcl>();
    EXPECT_EQ(form->lbDecimoTerceiro->text(), QStringLiteral("900,00"));
    EXPECT_EQ(form->lbGanhoCapital->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->edDependentes->text(), QStringLiteral("80,00"));
    // 900 + 80 = 980 before anything is typed.
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("980,00"));
    // The minus is dropped, so 300 is stored. 980 + 300 + 40,5 = 1320,50.
    digitar(form->edAplicacoes, QStringLiteral("-300"));
    tab(form->edAplicacoes);
    digitar(form->edOutros, QStringLiteral("40,5"));
    tab(form->edOutros);
    digitar(form->edDescricao, QStringLiteral("Prêmio"));
    tab(form->edDescricao);
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("1.320,50"));

    // Line 08: the dependents' 13th salary shown in the list, and returned with the list's total.
    quandoAparecer<TfmLucrosDependentes>([](TfmLucrosDependentes* janela) {
        // The same list window serves both forms. Opened from this one, it has a 13th-salary row
        // showing the 80 from the legal-entity entry.
        EXPECT_EQ(janela->tipo(), TipoListaDependentes::TributacaoExclusiva);
        ASSERT_NE(janela->rotuloDecimoTerceiro(), nullptr);
        EXPECT_EQ(janela->campoDecimoTerceiro()->text(), QStringLiteral("80,00"));
        quandoAparecer<TFmBeneficiarioValor>([](TFmBeneficiarioValor* linha) {
            linha->carregar(RendimentoDependente(kCpfDependente, 7));
            linha->confirmar();
        });
        janela->adicionar();
        janela->confirmar();
    });
    form->btDependentes->click();
    EXPECT_EQ(form->edDependentes->text(), QStringLiteral("87,00"));
    EXPECT_EQ(form->lbTotal->text(), QStringLiteral("1.327,50"));
    form->Desativar();

    const auto doc = lerDEC();
    const pugi::xml_node r = elemento(doc, "RendTribExclusiva");
    EXPECT_EQ(atributo(r, "RendAplicacoesFinanceiras"), QStringLiteral("300"));
    EXPECT_EQ(atributo(r, "Outros"), QStringLiteral("40,5"));
    EXPECT_EQ(atributo(r, "DescricaoOutros"), QStringLiteral("Prêmio"));
    const pugi::xml_node linha = elemento(r, "ExclusivosDependente");
    EXPECT_EQ(atributo(linha, "CPF"), kCpfDependente);
    // Only the line added through the list is written, with its value as stored (7).
    EXPECT_EQ(atributo(linha, "Rendimento"), QStringLiteral("7"));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TribExclForm, CancellingTheDependentsListChangesNothing) {
    // A dependent line of 5 stored before the form opens, so the form starts showing 5,00.
    m_fachada->rendTribExclusiva().recuperar(m_id)->setExclusivosDependente({RendimentoDependente(kCpfDependente, 5)});
    auto form = ativar<TfmTribExcl>();
    EXPECT_EQ(form->edDependentes->text(), QStringLiteral("5,00"));
    quandoAparecer<TfmLucrosDependentes>([](TfmLucrosDependentes* janela) {
        quandoAparecer<TFmBeneficiarioValor>([](TFmBeneficiarioValor* linha) {
            linha->carregar(RendimentoDependente(QStringLiteral("52998224725"), 1000));
            linha->confirmar();
        });
        janela->adicionar();
        // A line is added and then the list is cancelled. Both the shown total and the stored list
        // keep their single line of 5.
        janela->botaoCancelar()->click();
    });
    form->btDependentes->click();
    EXPECT_EQ(form->edDependentes->text(), QStringLiteral("5,00"));
    EXPECT_EQ(m_fachada->rendTribExclusiva().recuperar(m_id)->exclusivosDependente().size(), 1u);
}

// ---- pending issues ----

struct CasoCampo {
    // Name of the ficha the issue belongs to. It also picks the form to open.
    const char16_t* ficha;
    // Field name as the issue carries it.
    const char16_t* campo;
    // objectName of the widget expected to have focus after the issue is activated.
    const char* controle;
};

// Makes test output name each case by its field instead of printing raw bytes.
void PrintTo(const CasoCampo& c, std::ostream* os) { *os << QString::fromUtf16(c.campo).toStdString(); }

// Any ficha name other than the exempt one gets the exclusively-taxed form.
std::unique_ptr<TFichaComCampos> formularioDa(const QString& ficha) {
    if (ficha == FichaRendIsentos::Nome) {
        return std::make_unique<TfmRendimentoIsento>();
    }
    return std::make_unique<TfmTribExcl>();
}

class PendenciaIsentosExclusivos : public AmbienteFicha, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(PendenciaIsentosExclusivos, FocusGoesToTheIssuesField) {
    const CasoCampo& c = GetParam();
    auto form = formularioDa(QString::fromUtf16(c.ficha));
    form->AtivarPendencia(m_host, m_id,
                          Pendencia(true, 0, QStringLiteral("mensagem"), QString::fromUtf16(c.campo),
                                    QString::fromUtf16(c.ficha)));
    // Lets the queued focus change run before focus is checked.
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.controle));
    EXPECT_TRUE(mensagens().isEmpty());
    form->Desativar();
}

// Several field names share one control. The four exempt capital gains names go to the button that
// opens their window, and the dependents' names go to the dependents' button.
const CasoCampo kCampos[] = {
    {u"Rendimentos Isentos e Não-Tributáveis", u"Lucros e Dividendos Recebidos", "edLucros"},
    {u"Rendimentos Isentos e Não-Tributáveis",
     u"Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e "
     u"FGTS ",
     "edIndenizacao"},
    {u"Rendimentos Isentos e Não-Tributáveis",
     u"Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 Anos "
     u"ou mais",
     "edAposentadoria"},
    {u"Rendimentos Isentos e Não-Tributáveis",
     u"Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente",
     "edPeculio"},
    {u"Rendimentos Isentos e Não-Tributáveis",
     u"Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
     u"Serviço",
     "edPensao"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Rendimentos de Cadernetas de Poupança e Letras Hipotecárias",
     "edPoupanca"},
    {u"Rendimentos Isentos e Não-Tributáveis",
     u"Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
     u"Familiar",
     "edPatrimonio"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Outros - Especifique", "edOutros"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Único Imóvel", "btGanhosCapital"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Moeda Estrangeira em Espécie", "btGanhosCapital"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Bens de Pequeno Valor", "btGanhosCapital"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Outros Bens Imóveis (Valor da Redução)", "btGanhosCapital"},
    {u"Rendimentos Isentos e Não-Tributáveis", u"Rendimento Isento Recebido por Dependente", "btDependentes"},
    {u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
     u"Rendimento Tributação Exclusiva Recebido por Dependente", "btDependentes"},
    {u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva",
     u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", "edAplicacoes"},
    {u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", u"Rendimentos de Aplicações Financeiras",
     "edAplicacoes"},
    {u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", u"Outros (Especifique):", "edOutros"},
    // A name the form does not know: its first field.
    {u"Rendimentos Isentos e Não-Tributáveis", u"Campo que não existe", "edIndenizacao"},
    {u"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", u"Campo que não existe", "edAplicacoes"},
};

// One test instance per row of kCampos.
INSTANTIATE_TEST_SUITE_P(Campos, PendenciaIsentosExclusivos, ::testing::ValuesIn(kCampos));

class PendenciasIsentosExclusivos : public AmbienteFicha {};

TEST_F(PendenciasIsentosExclusivos, EveryIssueOfTheChecksReachesItsOwnField) {
    // Every value is set to -1 and each dependents' list gets a line with an empty CPF, so the
    // checks raise issues on both fichas.
    auto isentos = m_fachada->rendIsentos().recuperar(m_id);
    isentos->setIsentoLucros(-1);
    isentos->setIsentoIndenizacao(-1);
    isentos->setIsentoPeculio(-1);
    isentos->setIsentoAposentadoria(-1);
    isentos->setIsentoPoupanca(-1);
    isentos->setIsentoPensao(-1);
    isentos->setIsentoPatrimonio(-1);
    isentos->setIsentoOutros(-1);
    isentos->setAvisoPequeno(-1);
    isentos->setAvisoUnico(-1);
    isentos->setAvisoOutros(-1);
    isentos->setAvisoMoeda(-1);
    isentos->setLucroIsentoDependente({RendimentoDependente(QString(), 1)});
    auto exclusiva = m_fachada->rendTribExclusiva().recuperar(m_id);
    exclusiva->setRendAplicacoesFinanceiras(-1);
    exclusiva->setOutros(-1);
    exclusiva->setExclusivosDependente({RendimentoDependente(QString(), 1)});
    ListaPendencias lista;
    // Runs the declaration's checks and collects every issue into lista.
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    int vistas = 0;
    for (const Pendencia& p : lista) {
        // Issues of other fichas are not handled by these two forms.
        if (p.ficha != FichaRendIsentos::Nome && p.ficha != FichaRendTribExclusiva::Nome) {
            continue;
        }
        auto form = formularioDa(p.ficha);
        // A field the form does not know would still open it: the table must hold every name.
        ASSERT_NE(form->controlePendencia(p.campo), nullptr) << p.campo.toStdString();
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        // Focus must land on the exact control the table maps the name to. A fallback to the first
        // field would not pass for names mapped elsewhere.
        EXPECT_EQ(QApplication::focusWidget(), form->controlePendencia(p.campo)) << p.campo.toStdString();
        form->Desativar();
        ++vistas;
    }
    // The exempt record had thirteen values spoiled above. Five issues are expected from the
    // exclusively-taxed ficha.
    EXPECT_EQ(vistas, 13 + 5);
}

TEST_F(PendenciasIsentosExclusivos, AnUnknownFieldIsLogged) {
    // The preferences file is written before the form is activated so logging is on when the
    // unknown name is met.
    QFile ini(caminho(QStringLiteral("ZORB2003.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Preferencias]\r\nEfetuarLog=1\r\n");
    ini.close();
    TfmTribExcl form;
    form.AtivarPendencia(m_host, m_id,
                         Pendencia(true, 0, QStringLiteral("m"), QStringLiteral("Campo que não existe"),
                                   FichaRendTribExclusiva::Nome));
    // The log holds the ficha name and the unknown field name after a fixed message.
    QFile log(caminho(QStringLiteral("ZORB.TXT")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("O campo pendente especificado não foi tratado pela ficha: Rendimentos "
                                             "Sujeitos à Tributação Exclusiva/Definitiva - Campo que não existe")));
    // An unknown name still opens the form.
    EXPECT_TRUE(form.isVisible());
    form.Desativar();
}

} // namespace
