// The two fichas of taxable income received from legal entities (the holder's and the dependents'):
// what is typed reaches the saved file, the paying source's number, the fields of the complete
// model, the totals and the principal paying source, the question about tax withheld without
// income, fast entry with Tab, the pendências of every field, and the notice of the first load.
#include "AmbienteFicha.h"
#include "AmbienteJanela.h"

#include "apoio/Identidades.h"
#include "model/Ordenacao.h"
#include "ui/fichas/RegistroFormularios.h"
#include "ui/formularios/TFMRendPJ.h"
#include "ui/formularios/TFMRendPjDependentes.h"
#include "ui/principal/TFMPrincipal.h"
#include "util/CatalogoMensagens.h"

#include <QSet>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Text of the notice each form shows on its first load; the tests compare the recorded dialog
// messages against it, so changing the catalogue entry needs no change here.
const QString kAvisoComprovantes = CatalogoMensagens::ComprovantesPorAssistente.toString();
// Question asked when a record has tax withheld but no income; after each refused attempt to leave
// such a record it is the last message recorded.
const QString kPerguntaImposto = CatalogoMensagens::ImpostoRetidoSemRendimento.toString();
// kCnpjA is accepted without a warning in the number test, and neither number raises a warning in
// the statements test, whose only messages are the two notices.
const QString kCnpjA = u"11222333000181"_s;
const QString kCnpjB = u"11444777000161"_s;

// One statement as the user types it; empty texts are not typed.
struct Digitado {
    // Fields in the order preencher types them; cpfDependente is read only for the dependents'
    // form.
    QString cpfDependente, nome, cgccpf, rendimento, previdencia, imposto, decimoTerceiro;
};

class RendimentosPJ : public AmbienteFicha {
protected:
    // The forms are destroyed before the base fixture tears down, the titular's first; each test
    // fills only the pointers it uses, and reset on an empty pointer does nothing.
    void TearDown() override {
        titular.reset();
        dependentes.reset();
        AmbienteFicha::TearDown();
    }

    // Types the statement field by field with Tab, but for the last field, which is left typed (Tab
    // there goes on to the next record).
    template <class F> void preencher(F& form, const Digitado& d) {
        // Pairs of control and text, built in tab order so that each Tab leads towards the next
        // control to be typed.
        QList<std::pair<QLineEdit*, QString>> campos;
        // Only the dependents' form has the dependent's CPF, and it comes first; the compile-time
        // branch keeps the titular instantiation from naming a member that form lacks.
        if constexpr (std::is_same_v<F, TFMRendPjDependentes>) {
            campos.append({form.edCpfDependente, d.cpfDependente});
        }
        campos.append({{form.edNomeFontePagadora, d.nome},
                       {form.edCGCCPF, d.cgccpf},
                       {form.edRendimento, d.rendimento},
                       {form.edPrevidenciaOficial, d.previdencia},
                       {form.edImpostoRetido, d.imposto},
                       {form.edDecimoTerceiro, d.decimoTerceiro}});
        for (const auto& [campo, texto] : campos) {
            // A skipped text leaves the record's value as it was, which the saved file shows as 0
            // in the statements test.
            if (texto.isEmpty()) {
                continue;
            }
            digitar(campo, texto);
            // No Tab after the thirteenth-salary field: in the complete model Tab there stores the
            // record and opens a new one, which would change what the caller checks next.
            if (campo != form.edDecimoTerceiro) {
                tab(campo);
            }
        }
    }

    // Statements stored before the form opens: (CNPJ/CPF, name, income, tax withheld).
    void gravarTitular(const QList<std::tuple<QString, QString, double, double>>& rends) {
        auto& cadastro = m_fachada->ficha<FichaRendPJTitular>();
        for (const auto& [cgccpf, nome, rendimento, imposto] : rends) {
            auto r = FichaRendPJTitular::novoItem();
            r->setCGCCPF(cgccpf);
            r->setNomeFontePagadora(nome);
            r->setRedimentoPJ(rendimento);
            r->setImpostoRetidoFonte(imposto);
            cadastro.incluir(m_id, r);
        }
        cadastro.salvar(m_id);
    }

    // The statements of a section of the saved file ("Titular" or "Dependente"), the attributes asked.
    QList<QStringList> gravados(const char* secao, const QList<const char*>& atributos) {
        // Each child of the section element is one statement, in file order; each row lists the
        // attributes in the order asked, so a comparison names only what it cares about.
        QList<QStringList> r;
        const auto doc = lerDEC();
        const pugi::xml_node no = elemento(elemento(doc, "RendsPJ"), secao);
        for (pugi::xml_node n = no.first_child(); n; n = n.next_sibling()) {
            QStringList valores;
            for (const char* a : atributos) {
                valores << atributo(n, a);
            }
            r << valores;
        }
        return r;
    }

    // The caption reads "Dados da Fonte Pagadora de nº N" with N the position of the current
    // record, so tests use it to tell which record is shown.
    static QString cabecalho(const TFichaLista& form) { return form.rotuloCabecalho()->text(); }

    std::unique_ptr<TFMRendPJ> titular;
    std::unique_ptr<TFMRendPjDependentes> dependentes;
};

TEST_F(RendimentosPJ, FormsShowTheirTextsAndNoOrderingByCode) {
    titular = ativar<TFMRendPJ>();
    dependentes = ativar<TFMRendPjDependentes>();
    EXPECT_EQ(titular->Titulo(), u"Rendimentos Tributáveis Recebidos de PJ pelo Titular"_s);
    EXPECT_EQ(dependentes->Titulo(), u"Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"_s);
    for (const TFichaLista* form :
         {static_cast<TFichaLista*>(titular.get()), static_cast<TFichaLista*>(dependentes.get())}) {
        SCOPED_TRACE(form->Titulo().toStdString());
        EXPECT_EQ(form->configuracao().hints,
                  (QStringList{u"Primeira fonte pagadora"_s, u"Fonte pagadora anterior"_s,
                               u"Próxima fonte pagadora"_s, u"Última fonte pagadora"_s,
                               u"Nova fonte pagadora"_s, u"Excluir fonte pagadora"_s}));
        // Both forms return null for the code-ordering button and the search field, so neither
        // control exists on them.
        EXPECT_EQ(form->botaoOrdemCodigo(), nullptr);
        EXPECT_EQ(form->campoPesquisa(), nullptr);
        EXPECT_EQ(cabecalho(*form), u"Dados da Fonte Pagadora de nº 1"_s);
        // The record-number label exists but is hidden; the caption carries the number instead.
        EXPECT_FALSE(form->rotuloNumero()->isVisible());
        EXPECT_EQ(form->contextoAjuda(), 3902);
    }
    // The dependents' form, activated last, holds focus on its first field, the dependent's CPF.
    EXPECT_EQ(QApplication::focusWidget(), dependentes->edCpfDependente);
    // The answer is queued before the click because the confirmation is asked inside clicar;
    // answering No keeps the record, and only the wording of the question is checked.
    m_dialogos->responder(BotaoDialogo::Nao);
    dependentes->clicar(TNavigateBtn::nbDelete);
    EXPECT_EQ(mensagens().last(), u"Deseja excluir este rendimento?"_s);
}

TEST_F(RendimentosPJ, TypedStatementsReachTheirSectionsOfTheSavedFile) {
    titular = ativar<TFMRendPJ>();
    // Amounts are typed with a comma as decimal separator, and the saved file keeps them in that
    // form ("1000,5", "120,3").
    preencher(*titular, {{}, u"Empresa A"_s, kCnpjA, u"1000,5"_s, u"110"_s, u"120,3"_s, u"900"_s});
    // Insert stores the first record and opens record 2 with focus on the name, the titular form
    // having no CPF field.
    titular->clicar(TNavigateBtn::nbInsert);
    EXPECT_EQ(cabecalho(*titular), u"Dados da Fonte Pagadora de nº 2"_s);
    EXPECT_EQ(QApplication::focusWidget(), titular->edNomeFontePagadora);
    // Only name, number and income are typed; the other values are saved as 0.
    preencher(*titular, {{}, u"Pessoa B"_s, apoio::CpfA, u"20"_s, {}, {}, {}});
    titular->clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(titular->edNomeFontePagadora->text(), u"Empresa A"_s);
    // Once left, the number is shown formatted, while the record keeps digits only, as the saved
    // file below shows.
    EXPECT_EQ(titular->edCGCCPF->text(), u"11.222.333/0001-81"_s);
    // Deactivating writes the file; the dependents' form then adds its own section to it.
    titular->Desativar();

    dependentes = ativar<TFMRendPjDependentes>();
    preencher(*dependentes, {apoio::CpfB, u"Empresa C"_s, kCnpjB, u"300"_s, {}, u"30"_s, {}});
    // The dependent's CPF was left with Tab, so it is shown formatted.
    EXPECT_EQ(dependentes->edCpfDependente->text(), u"529.982.247-25"_s);
    // Moving to the last record stores the statement being typed, whose last typed field was left
    // with Tab but is still the current record.
    dependentes->clicar(TNavigateBtn::nbLast);
    dependentes->Desativar();

    // Titular rows in entry order: the untyped values of the second statement read "0", and
    // EhDependente is read back empty in this section.
    EXPECT_EQ(
        gravados("Titular", {"CGCCPF", "NomeFontePagadora", "RedimentoPJ", "PrevidenciaOficial",
                             "ImpostoRetidoFonte", "DecimoTerceiro", "EhDependente"}),
        (QList<QStringList>{{kCnpjA, u"Empresa A"_s, u"1000,5"_s, u"110"_s, u"120,3"_s, u"900"_s, QString()},
                            {apoio::CpfA, u"Pessoa B"_s, u"20"_s, u"0"_s, u"0"_s, u"0"_s, QString()}}));
    // The dependents' section marks its statement as a dependent's and keeps the beneficiary's CPF
    // as digits.
    EXPECT_EQ(gravados("Dependente", {"EhDependente", "CpfBeneficiario", "CGCCPF", "NomeFontePagadora",
                                      "RedimentoPJ", "ImpostoRetidoFonte"}),
              (QList<QStringList>{{u"true"_s, apoio::CpfB, kCnpjB, u"Empresa C"_s, u"300"_s, u"30"_s}}));
    // Only the notice of each form's first load.
    EXPECT_EQ(mensagens(), (QStringList{kAvisoComprovantes, kAvisoComprovantes}));
}

// The paying source's number: digits only, formatted when left, refused numbers kept with a warning.
TEST_F(RendimentosPJ, PayingSourceNumberIsFormattedAndARefusedOneKeptWithAWarning) {
    // guardado is both the text while editing and the record's value, mostrado is the text once
    // the field is left, and aviso says whether exactly one warning is expected.
    struct Caso {
        QString digitado, mostrado, guardado;
        bool aviso;
    };
    const Caso casos[] = {
        {kCnpjA, u"11.222.333/0001-81"_s, kCnpjA, false},
        {apoio::CpfA, u"111.444.777-35"_s, apoio::CpfA, false},
        {u"12345678901234"_s, u"12.345.678/9012-34"_s, u"12345678901234"_s, true},
        {u"12a3./"_s, u"123"_s, u"123"_s, true},
    };
    titular = ativar<TFMRendPJ>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        // Messages are counted from before each case, so a case sees only its own warning.
        const qsizetype antes = mensagens().size();
        digitar(titular->edCGCCPF, c.digitado);
        EXPECT_EQ(titular->edCGCCPF->text(), c.guardado) << "unformatted while edited";
        tab(titular->edCGCCPF);
        EXPECT_EQ(titular->edCGCCPF->text(), c.mostrado);
        EXPECT_EQ(titular->atual()->cgccpf(), c.guardado);
        EXPECT_EQ(mensagens().size() - antes, c.aviso ? 1 : 0);
        if (c.aviso) {
            EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Aviso);
            EXPECT_EQ(mensagens().last(), u"Número de inscrição no CNPJ/CPF inválido."_s);
        }
    }
    // Entering the field again shows the digits; money refuses a minus.
    titular->edCGCCPF->setFocus();
    EXPECT_EQ(titular->edCGCCPF->text(), u"123"_s);
    // The minus is dropped, so "-75,5" is stored as 75.5.
    digitar(titular->edRendimento, u"-75,5"_s);
    tab(titular->edRendimento);
    EXPECT_DOUBLE_EQ(titular->atual()->redimentoPJ(), 75.5);
}

TEST_F(RendimentosPJ, DependentsCpfIsRefusedWhenInvalid) {
    dependentes = ativar<TFMRendPjDependentes>();
    digitar(dependentes->edCpfDependente, u"12345678900"_s);
    tab(dependentes->edCpfDependente);
    // A refused CPF is an error, not a warning as for the paying source's number, and focus stays
    // in the field.
    EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Erro);
    EXPECT_EQ(QApplication::focusWidget(), dependentes->edCpfDependente);
    // The refused CPF is not stored, while the record is still marked as a dependent's.
    EXPECT_TRUE(dependentes->atual()->cpfBeneficiario().isEmpty());
    EXPECT_TRUE(dependentes->atual()->ehDependente());
}

// The fields, captions and totals of the complete model only; Tab in the last field shown goes on to
// a new record.
class ModeloRendimentosPJ : public RendimentosPJ, public ::testing::WithParamInterface<bool> {};

TEST_P(ModeloRendimentosPJ, ComplementaryFieldsFollowTheModelAndTabLeavesTheLastOne) {
    // true runs on the fixture's declaration as the complete model; false builds another
    // declaration with its flag false, recovered and saved before the form opens, and is named
    // Simplificada.
    const bool completa = GetParam();
    if (!completa) {
        m_id = apoio::identidade(apoio::CpfB, u"MARIA SOUZA"_s, false);
        m_fachada->recuperarDeclaracao(m_id);
        m_fachada->salvarDeclaracao(m_id);
    }
    titular = ativar<TFMRendPJ>();
    // Each model has its own help context.
    EXPECT_EQ(titular->contextoAjuda(), completa ? 3902 : 10502);
    // In the simplified model the social-security and thirteenth-salary fields, their captions,
    // their totals and the totals' captions are all hidden and disabled; in the complete model all
    // are visible and enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{
             titular->edPrevidenciaOficial, titular->lbPrevidenciaOficial, titular->edDecimoTerceiro,
             titular->lbDecimoTerceiro, titular->lbTotalPrevidenciaOficial,
             titular->rotuloTotal(titular->lbTotalPrevidenciaOficial), titular->lbTotalDecimoTerceiro,
             titular->rotuloTotal(titular->lbTotalDecimoTerceiro)}) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_EQ(w->isVisible(), completa);
        EXPECT_EQ(w->isEnabled(), completa);
    }
    // The income total and the principal paying source show in both models.
    EXPECT_TRUE(titular->lbTotalRendimentos->isVisible());
    EXPECT_TRUE(titular->lbPrincipalFontePagadora->isVisible());

    // The last field shown decides where Tab starts a new record: thirteenth salary in the
    // complete model, tax withheld in the simplified one.
    QLineEdit* ultimo = completa ? titular->edDecimoTerceiro : titular->edImpostoRetido;
    digitar(titular->edNomeFontePagadora, u"Empresa A"_s);
    tab(titular->edNomeFontePagadora);
    digitar(titular->edRendimento, u"500"_s);
    // Tab before the last field only moves on.
    titular->edImpostoRetido->setFocus();
    if (completa) {
        // In the complete model Tab in tax withheld only reaches the thirteenth-salary field, and
        // no record is added yet.
        tab(titular->edImpostoRetido);
        EXPECT_EQ(QApplication::focusWidget(), titular->edDecimoTerceiro);
        EXPECT_EQ(titular->colecao()->quantidade(), 1);
    }
    digitar(ultimo, u"7"_s);
    // Tab in the last field stores the record and opens record 2 with focus on the name.
    tab(ultimo);
    EXPECT_EQ(cabecalho(*titular), u"Dados da Fonte Pagadora de nº 2"_s);
    EXPECT_EQ(QApplication::focusWidget(), titular->edNomeFontePagadora);
    // Read back from the registry, the 7 sits in thirteenth salary or in tax withheld according to
    // the model, and the new record already counts as the second.
    const auto colecao = m_fachada->ficha<FichaRendPJTitular>().recuperar(m_id, Ordenacao::Arquivo);
    ASSERT_EQ(colecao->quantidade(), 2);
    EXPECT_DOUBLE_EQ(
        completa ? colecao->primeiro()->decimoTerceiro() : colecao->primeiro()->impostoRetidoFonte(), 7);
    // From the last record, Tab in the last field of an untouched new record keeps it.
    ultimo->setFocus();
    // Record 2 was left untouched, so Tab in its last field adds no third record and the caption
    // stays at 2.
    tab(ultimo);
    EXPECT_EQ(cabecalho(*titular), u"Dados da Fonte Pagadora de nº 2"_s);
}

INSTANTIATE_TEST_SUITE_P(Modelos, ModeloRendimentosPJ, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

TEST_F(RendimentosPJ, TotalsOfTheFormsKindAndThePrincipalPayingSource) {
    titular = ativar<TFMRendPJ>();
    EXPECT_EQ(titular->lbTotalRendimentos->text(), u"0,00"_s);
    EXPECT_TRUE(titular->lbPrincipalFontePagadora->text().isEmpty());

    // Two statements with the same income 1000,5 give 2.001,00; social security 10 + 1234,56 =
    // 1.244,56; tax 100 + 0,1 = 100,10; thirteenth 0,25 + 0,5 = 0,75.
    preencher(*titular, {{}, u"Empresa A"_s, kCnpjA, u"1000,5"_s, u"10"_s, u"100"_s, u"0,25"_s});
    // Tab in the last field stores the first statement and opens the second.
    tab(titular->edDecimoTerceiro);
    preencher(*titular, {{}, u"Pessoa B"_s, apoio::CpfA, u"1000,5"_s, u"1234,56"_s, u"0,1"_s, u"0,5"_s});
    // Leaving the last field by moving focus, not with Tab, stores the second statement without
    // adding a third.
    titular->edNomeFontePagadora->setFocus();
    const QList<std::pair<TBevelLabel*, QString>> esperados = {
        {titular->lbTotalRendimentos, u"2.001,00"_s},
        {titular->lbTotalPrevidenciaOficial, u"1.244,56"_s},
        {titular->lbTotalImpostoRetido, u"100,10"_s},
        {titular->lbTotalDecimoTerceiro, u"0,75"_s},
        {titular->lbPrincipalFontePagadora, u"11.222.333/0001-81"_s},
    };
    for (const auto& [total, texto] : esperados) {
        EXPECT_EQ(total->text(), texto) << total->objectName().toStdString();
    }
    // A larger income makes the later statement the principal one, as soon as the field is stored.
    digitar(titular->edRendimento, u"1000,51"_s);
    tab(titular->edRendimento);
    EXPECT_EQ(titular->lbPrincipalFontePagadora->text(), u"111.444.777-35"_s);
    EXPECT_EQ(titular->lbTotalRendimentos->text(), u"2.001,01"_s);
    titular->Desativar();

    // The dependents' totals are their own.
    dependentes = ativar<TFMRendPjDependentes>();
    // Starts at 0,00 although the titular's income total is 2.001,01.
    EXPECT_EQ(dependentes->lbTotalRendimentos->text(), u"0,00"_s);
    preencher(*dependentes, {apoio::CpfB, u"Empresa C"_s, kCnpjB, u"300"_s, {}, u"30"_s, {}});
    // The only dependents' statement has 300 and 30, so the totals equal them.
    EXPECT_EQ(dependentes->lbTotalRendimentos->text(), u"300,00"_s);
    EXPECT_EQ(dependentes->lbTotalImpostoRetido->text(), u"30,00"_s);
}

TEST_F(RendimentosPJ, TaxWithheldWithoutIncomeIsQuestionedUntilConfirmedOnce) {
    titular = ativar<TFMRendPJ>();
    // Tax 50 is typed with no income, which is what the question is about.
    preencher(*titular, {{}, u"Empresa A"_s, kCnpjA, {}, {}, u"50"_s, {}});
    const qsizetype antes = mensagens().size();

    // No: the record stays, with the cursor in the income, whatever tried to leave it.
    const std::function<void()> saidas[] = {
        [&] { titular->clicar(TNavigateBtn::nbInsert); },
        [&] { titular->clicar(TNavigateBtn::nbFirst); },
        [&] {
            titular->edDecimoTerceiro->setFocus();
            tab(titular->edDecimoTerceiro);
        },
    };
    for (const auto& sair : saidas) {
        // No is queued before each attempt, since each attempt asks anew.
        m_dialogos->responder(BotaoDialogo::Nao);
        sair();
        EXPECT_EQ(mensagens().last(), kPerguntaImposto);
        EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Confirmacao);
        // After No, focus returns to the income, no record is added and record 1 stays shown.
        EXPECT_EQ(QApplication::focusWidget(), titular->edRendimento);
        EXPECT_EQ(titular->colecao()->quantidade(), 1);
        EXPECT_EQ(cabecalho(*titular), u"Dados da Fonte Pagadora de nº 1"_s);
    }
    // One question per attempt, three in all.
    EXPECT_EQ(mensagens().size() - antes, 3);

    // Yes: the navigation goes on, and the question is not asked again by this form.
    m_dialogos->responder(BotaoDialogo::Sim);
    titular->clicar(TNavigateBtn::nbInsert);
    EXPECT_EQ(cabecalho(*titular), u"Dados da Fonte Pagadora de nº 2"_s);
    preencher(*titular, {{}, u"Empresa B"_s, kCnpjB, {}, {}, u"20"_s, {}});
    titular->clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(cabecalho(*titular), u"Dados da Fonte Pagadora de nº 1"_s);
    // Record 2 also has tax without income, yet leaving it asks nothing: the count rises only by
    // the one question answered Yes, 3 + 1 = 4.
    EXPECT_EQ(mensagens().size() - antes, 4);
    // Both records are saved with their tax and no income.
    EXPECT_EQ(gravados("Titular", {"ImpostoRetidoFonte"}), (QList<QStringList>{{u"50"_s}, {u"20"_s}}));
}

// Leaving the form through the tree of fichas is leaving its record.
class JanelaRendimentosPJ : public AmbienteJanela {
protected:
    // The main window is destroyed before the registry releases its forms, and both before the
    // base environment tears down.
    void TearDown() override {
        m_janela.reset();
        m_registro.liberarTodos();
        AmbienteJanela::TearDown();
    }

    // Returns the first node in nosEmOrdem whose first column matches; a missing node fails the
    // test and returns null to the caller.
    QTreeWidgetItem* no(const QString& texto) {
        for (QTreeWidgetItem* item : m_janela->nosEmOrdem()) {
            if (item->text(0) == texto) {
                return item;
            }
        }
        ADD_FAILURE() << "no node " << texto.toStdString();
        return nullptr;
    }

    RegistroFormularios m_registro;
    std::unique_ptr<TFMPrincipal> m_janela;
};

TEST_F(JanelaRendimentosPJ, TreeChangeAsksAboutTaxWithheldWithoutIncome) {
    // Only these two forms are registered, and the window builds each through its factory when its
    // node is clicked.
    m_registro.registrar(TFMRendPJ::Classe, [] { return new TFMRendPJ; });
    m_registro.registrar(TFMRendPjDependentes::Classe, [] { return new TFMRendPjDependentes; });
    m_janela = std::make_unique<TFMPrincipal>(&m_registro);
    m_janela->show();
    m_janela->activateWindow();
    // The window must be active before focus is checked below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_janela.get()));
    const IdDeclaracao id = criarDeclaracao(apoio::CpfA, u"JOSE DA SILVA"_s);
    m_janela->SelecionarDeclaracao(id);

    QTreeWidgetItem* noTitular = no(u"pelo Titular"_s);
    m_janela->clicarNo(noTitular);
    auto* form = qobject_cast<TFMRendPJ*>(m_janela->fichaAtual());
    ASSERT_NE(form, nullptr);
    // Typing 80 over the selected text puts tax withheld on a record whose income is empty.
    form->edImpostoRetido->setFocus();
    form->edImpostoRetido->selectAll();
    QTest::keyClicks(form->edImpostoRetido, u"80"_s);

    // No keeps the titular form shown, the tree on its node, focus on the income and the typed 80
    // in the record.
    m_dialogos->responder(BotaoDialogo::Nao);
    m_janela->clicarNo(no(u"pelos Dependentes"_s));
    EXPECT_EQ(m_dialogos->mensagens().last(), kPerguntaImposto);
    EXPECT_EQ(m_janela->fichaAtual(), form);
    EXPECT_EQ(m_janela->arvore()->currentItem(), noTitular);
    EXPECT_EQ(QApplication::focusWidget(), form->edRendimento);
    EXPECT_DOUBLE_EQ(form->atual()->impostoRetidoFonte(), 80);

    // Yes lets the tree change go through; the record, read back through the facade, is stored
    // with its 80.
    m_dialogos->responder(BotaoDialogo::Sim);
    m_janela->clicarNo(no(u"pelos Dependentes"_s));
    EXPECT_NE(qobject_cast<TFMRendPjDependentes*>(m_janela->fichaAtual()), nullptr);
    const auto salvos =
        FabricaZORB::obterFachada()->ficha<FichaRendPJTitular>().recuperar(id, Ordenacao::Arquivo);
    ASSERT_EQ(salvos->quantidade(), 1);
    EXPECT_DOUBLE_EQ(salvos->primeiro()->impostoRetidoFonte(), 80);
}

// Every field name of the check leads to its control, at the pendência's record.
struct CasoPendencia {
    bool dependentes;
    // Holds the address of the Campo constant; PrintTo dereferences it to name each case.
    const QString* campo;
    const char* controle;
};

// Gives gtest a readable name for each parameter in its output.
void PrintTo(const CasoPendencia& c, std::ostream* os) {
    *os << (c.dependentes ? "dependentes: " : "titular: ") << c.campo->toStdString();
}

using Campo = FichaRendPJComum::Campo;

// Each field of the titular form, then each of the dependents' form with the dependent's CPF
// first, paired with the objectName of the control that must get focus.
const CasoPendencia kCasosPendencia[] = {
    {false, &Campo::NomeFontePagadora, "edNomeFontePagadora"},
    {false, &Campo::CGCCPF, "edCGCCPF"},
    {false, &Campo::Rendimento, "edRendimento"},
    {false, &Campo::PrevidenciaOficial, "edPrevidenciaOficial"},
    {false, &Campo::ImpostoRetido, "edImpostoRetido"},
    {false, &Campo::DecimoTerceiro, "edDecimoTerceiro"},
    {true, &Campo::CpfDependente, "edCpfDependente"},
    {true, &Campo::NomeFontePagadora, "edNomeFontePagadora"},
    {true, &Campo::CGCCPF, "edCGCCPF"},
    {true, &Campo::Rendimento, "edRendimento"},
    {true, &Campo::PrevidenciaOficial, "edPrevidenciaOficial"},
    {true, &Campo::ImpostoRetido, "edImpostoRetido"},
    {true, &Campo::DecimoTerceiro, "edDecimoTerceiro"},
};

class PendenciaRendimentosPJ : public RendimentosPJ, public ::testing::WithParamInterface<CasoPendencia> {};

TEST_P(PendenciaRendimentosPJ, PendenciaOpensItsRecordAtItsField) {
    const CasoPendencia& c = GetParam();
    std::unique_ptr<TFichaLista> form;
    QString ficha;
    // Two records, so that opening record 2 is told apart from opening the first.
    for (const QString& nome : {u"Primeira"_s, u"Segunda"_s}) {
        auto r = c.dependentes ? FichaRendPJDependentes::novoItem() : FichaRendPJTitular::novoItem();
        r->setNomeFontePagadora(nome);
        if (c.dependentes) {
            m_fachada->ficha<FichaRendPJDependentes>().incluir(m_id, r);
        } else {
            m_fachada->ficha<FichaRendPJTitular>().incluir(m_id, r);
        }
    }
    if (c.dependentes) {
        form = std::make_unique<TFMRendPjDependentes>();
        ficha = FichaRendPJDependentes::Nome;
    } else {
        form = std::make_unique<TFMRendPJ>();
        ficha = FichaRendPJTitular::Nome;
    }
    // The pendência names record 2 of this ficha and the case's field; the form is opened through
    // it rather than with ativar.
    form->AtivarPendencia(m_host, m_id, Pendencia(true, 2, u"mensagem"_s, *c.campo, ficha));
    // Lets the focus changes queued by the activation take effect before focus is checked.
    QApplication::processEvents();
    EXPECT_EQ(form->rotuloCabecalho()->text(), u"Dados da Fonte Pagadora de nº 2"_s);
    // Looked up by objectName because the form is held through its base class.
    EXPECT_EQ(form->findChild<QLineEdit*>(u"edNomeFontePagadora"_s)->text(), u"Segunda"_s);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.controle));
    form->Desativar();
}

INSTANTIATE_TEST_SUITE_P(Campos, PendenciaRendimentosPJ, ::testing::ValuesIn(kCasosPendencia));

TEST_F(RendimentosPJ, EveryPendenciaOfTheCheckReachesAControl) {
    // Statements that make the check name every field: a blank dependent's CPF, a missing name, an
    // invalid number, no values, negative values.
    const auto rend = [](bool dependente, const QString& nome, const QString& cgccpf, double valor) {
        auto r = dependente ? FichaRendPJDependentes::novoItem() : FichaRendPJTitular::novoItem();
        r->setNomeFontePagadora(nome);
        r->setCGCCPF(cgccpf);
        r->setRedimentoPJ(valor);
        r->setPrevidenciaOficial(valor);
        r->setImpostoRetidoFonte(valor);
        r->setDecimoTerceiro(valor);
        return r;
    };
    for (bool dependente : {false, true}) {
        const auto incluir = [&](const std::shared_ptr<RendPJ>& r) {
            if (dependente) {
                m_fachada->ficha<FichaRendPJDependentes>().incluir(m_id, r);
            } else {
                m_fachada->ficha<FichaRendPJTitular>().incluir(m_id, r);
            }
        };
        // Each ficha gets a statement with no name and zero values, and one with an invalid number
        // and every value -1.
        incluir(rend(dependente, {}, kCnpjA, 0));
        incluir(rend(dependente, u"Empresa"_s, u"123"_s, -1));
    }
    ListaPendencias lista;
    // One check covers both fichas; each pendência names its ficha and field.
    m_fachada->rendPJ().verificar(m_id, lista);
    QSet<QString> campos;
    for (const Pendencia& p : lista) {
        SCOPED_TRACE((p.ficha + u": "_s + p.campo).toStdString());
        std::unique_ptr<TFichaComCampos> form;
        // Each pendência opens a form of its own ficha; any other ficha name fails the test.
        if (p.ficha == FichaRendPJDependentes::Nome) {
            form = std::make_unique<TFMRendPjDependentes>();
        } else {
            ASSERT_EQ(p.ficha, FichaRendPJTitular::Nome);
            form = std::make_unique<TFMRendPJ>();
        }
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        // controlePendencia must map the field name to a control, and the activation must focus
        // that control.
        ASSERT_NE(form->controlePendencia(p.campo), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), form->controlePendencia(p.campo));
        form->Desativar();
        campos.insert(p.campo);
    }
    // Seven distinct field names: the six shared fields plus the dependent's CPF, as in the
    // parameter table.
    EXPECT_EQ(campos.size(), 7);
}

TEST_F(RendimentosPJ, NoticeOfTheFirstLoadIsShownOncePerForm) {
    titular = ativar<TFMRendPJ>();
    // The first activation shows one dialog, of the information kind: the notice.
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Informacao);
    EXPECT_EQ(mensagens(), QStringList{kAvisoComprovantes});
    titular->Desativar();
    // Activating the same instance again adds no notice.
    titular->Ativar(m_host, m_id);
    EXPECT_EQ(mensagens().size(), 1);
    // Another form instance tells it again.
    titular = ativar<TFMRendPJ>();
    EXPECT_EQ(mensagens(), (QStringList{kAvisoComprovantes, kAvisoComprovantes}));
}

} // namespace
