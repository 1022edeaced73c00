// The estate executor's ficha and the spouse's: fields stored when left, the CPF check of the
// executor and its pendências; when the spouse ficha can be filled, what it says when it cannot,
// the layout after the spouse's model, and amounts that are zeroed only when the user says so.
#include "AmbienteFicha.h"

#include "model/CadastroConjuges.h"
#include "model/Contribuinte.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/formularios/TfmConjuge.h"
#include "ui/formularios/TfmInventariante.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// A CPF the ficha accepts. It is shown as 529.982.247-25 and stored as the eleven digits.
const QString kCpfValido = u"52998224725"_s;

// ---------------------------------------------------------------------------------------------------
// Estate executor

class Inventariante_ : public AmbienteFicha {
protected:
    // The form goes first, while the environment it was activated in still exists.
    void TearDown() override {
        form.reset();
        AmbienteFicha::TearDown();
    }

    // The executor as the saved file has it: CPF, name, address.
    QStringList gravado() {
        // Reads the saved DEC file back as XML, so each value checked is what reached disk, not
        // what the ficha holds.
        const auto doc = lerDEC();
        const pugi::xml_node i = elemento(doc, "Inventariante");
        return {atributo(i, "CPFInventariante"), atributo(i, "NomeInventariante"),
                atributo(i, "EndInventariante")};
    }

    // Created by ativar or directly for pendências, and reset in TearDown.
    std::unique_ptr<TfmInventariante> form;
};

TEST_F(Inventariante_, EachFieldIsStoredWhenLeft) {
    // ativar puts the focus on the CPF field first.
    form = ativar<TfmInventariante>();
    EXPECT_EQ(form->Titulo(), u"Espólio"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->edCPF);
    // Walking an empty ficha with Tab holds nobody and stores nothing.
    for (int i = 0; i < 3; ++i) {
        tab(QApplication::focusWidget());
    }
    EXPECT_TRUE(mensagens().isEmpty());

    digitar(form->edCPF, kCpfValido);
    // Leaving the field both formats the CPF on screen and writes it to the file unformatted,
    // before the name and address are typed.
    tab(form->edCPF);
    EXPECT_EQ(form->edCPF->text(), u"529.982.247-25"_s);
    EXPECT_EQ(gravado(), (QStringList{kCpfValido, QString(), QString()}));
    digitar(form->edNome, u"MARIA DA SILVA"_s);
    tab(form->edNome);
    EXPECT_EQ(gravado(), (QStringList{kCpfValido, u"MARIA DA SILVA"_s, QString()}));
    digitar(form->edEndereco, u"RUA DAS FLORES 10"_s);
    tab(form->edEndereco);
    EXPECT_EQ(gravado(), (QStringList{kCpfValido, u"MARIA DA SILVA"_s, u"RUA DAS FLORES 10"_s}));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Inventariante_, RefusedCpfOrNameKeepsTheFocusAndABlankOnePasses) {
    form = ativar<TfmInventariante>();
    // campo is a pointer to member, so one loop runs over different fields of the same form.
    struct Caso {
        const char* nome;
        QLineEdit* TfmInventariante::*campo;
        QString texto;
        QString mensagem;
    };
    // The first case differs from kCpfValido in its last digit only.
    const Caso casos[] = {
        {"wrong check digits", &TfmInventariante::edCPF, u"52998224724"_s,
         u"Número de inscrição no CPF inválido."_s},
        {"short", &TfmInventariante::edCPF, u"123"_s, u"Número de inscrição no CPF inválido."_s},
        {"name of a single word", &TfmInventariante::edNome, u"MARIA"_s, u"Nome tem menos de 2 partes."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Picks this case's field out of the live form.
        QLineEdit* campo = form.get()->*c.campo;
        digitar(campo, c.texto);
        tab(campo);
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Erro);
        EXPECT_EQ(mensagens().last(), c.mensagem);
        EXPECT_EQ(QApplication::focusWidget(), campo);
        // A refused value does not reach the model: the executor is still empty.
        EXPECT_TRUE(m_fachada->inventariantes().recuperar(m_id)->vazio());
        // Erased, the field can be left: a blank CPF or name is reported by the declaration check.
        digitar(campo, QString());
        QTest::keyClick(campo, Qt::Key_Backspace);
        const auto antes = m_dialogos->dialogos().size();
        tab(campo);
        // Leaving a blank field adds no dialog and moves the focus away.
        EXPECT_EQ(m_dialogos->dialogos().size(), antes);
        EXPECT_NE(QApplication::focusWidget(), campo);
    }
}

// A pendência field name and the objectName of the control the focus must land on.
struct CasoPendencia {
    const char16_t* campo;
    const char* controle;
};

// Lets gtest print a case by its field name.
void PrintTo(const CasoPendencia& c, std::ostream* os) {
    *os << QString::fromUtf16(c.campo).toStdString();
}

class PendenciaInventariante : public Inventariante_, public ::testing::WithParamInterface<CasoPendencia> {};

// Two different pendência names both lead to edCPF.
const CasoPendencia kPendenciasInventariante[] = {
    {u"N.º do CPF do Inventariante", "edCPF"},
    {u"Nome do Inventariante", "edNome"},
    {u"O CPF do Inventariante não pode ser o mesmo do Contribuinte", "edCPF"},
};

TEST_P(PendenciaInventariante, FocusGoesToThePendenciasField) {
    const CasoPendencia& c = GetParam();
    form = std::make_unique<TfmInventariante>();
    // Focus starts elsewhere, so that the pendência is what puts it in the field.
    form->AtivarPendencia(
        m_host, m_id,
        Pendencia(true, 0, u"mensagem"_s, QString::fromUtf16(c.campo), FichaInventariante::Nome));
    // processEvents lets the focus change take effect before it is read.
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.controle));
    EXPECT_EQ(form->ControleInicial()->objectName(), QString::fromLatin1(c.controle));
}

INSTANTIATE_TEST_SUITE_P(Campos, PendenciaInventariante, ::testing::ValuesIn(kPendenciasInventariante));

TEST_F(Inventariante_, PendenciasOfTheDeclarationCheckReachTheirFields) {
    // Only the address is filled, so the first check reports the blank CPF and name.
    auto inventariante = m_fachada->inventariantes().recuperar(m_id);
    inventariante->setEndInventariante(u"RUA DAS FLORES 10"_s);
    ListaPendencias lista;
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    // The second check runs with the CPF set to Cpf. Its pendências are appended to the same list,
    // so both runs are searched below.
    inventariante->setCPFInventariante(Cpf);
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    QStringList campos;
    for (const Pendencia& p : lista) {
        // Only pendências of this ficha count. Each gets a fresh form and must put the focus on
        // controlePendencia(p.campo).
        if (p.ficha != FichaInventariante::Nome) {
            continue;
        }
        campos << p.campo;
        form = std::make_unique<TfmInventariante>();
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form->controlePendencia(p.campo)) << p.campo.toStdString();
        form.reset();
    }
    // Among them, the CPF and name pendências must both have been raised.
    EXPECT_TRUE(campos.contains(FichaInventariante::Campo::CPF));
    EXPECT_TRUE(campos.contains(FichaInventariante::Campo::NomeInventariante));
}

// ---------------------------------------------------------------------------------------------------
// Spouse

class Conjuge_ : public AmbienteFicha {
protected:
    void TearDown() override {
        form.reset();
        AmbienteFicha::TearDown();
    }

    // Dereferences the registry's result, so a spouse record must exist for m_id.
    Conjuge& conjuge() { return *m_fachada->conjuges().recuperar(m_id); }

    // The spouse's CPF given with the taxpayer and the answer to the joint-declaration question.
    void preparar(const QString& cpf, RespostaSN conjunta) {
        // The spouse CPF is set on the Conjuge record but saved through the taxpayers' registry.
        // The joint answer is saved with the declaration.
        conjuge().setCPF(cpf);
        m_fachada->contribuintes().salvar(m_id);
        m_fachada->recuperarDeclaracao(m_id)->setDeclaracaoConjunta(conjunta);
        m_fachada->salvarDeclaracao(m_id);
    }
    // Writes the amounts straight through the registry, not the ficha, so a ficha activated later
    // meets them already saved.
    void gravarValores(RespostaSN bensComuns, Moeda base, Moeda retido, Moeda carne, Moeda isentos,
                       Moeda exclusivos) {
        Conjuge& c = conjuge();
        c.setBensComunsInformados(bensComuns);
        c.setBaseCalculo(base);
        c.setImpostoRetidoFonte(retido);
        c.setCarneLeao(carne);
        c.setRendIsentos(isentos);
        c.setRendTribExclusiva(exclusivos);
        m_fachada->conjuges().salvar(m_id);
    }

    // The spouse's amounts and answers as the saved file has them.
    QStringList gravado() {
        // Seven values in a fixed order: the five amounts at 0 to 4, the common-assets answer at 5
        // and the model answer at 6. The tests slice this with mid().
        const auto doc = lerDEC();
        const pugi::xml_node c = elemento(doc, "Conjuge");
        QStringList r;
        for (const char* nome : {"BaseCalculo", "ImpostoRetidoFonte", "CarneLeao", "RendIsentos",
                                 "RendTribExclusiva", "BensComunsInformados", "EhSimplificada"}) {
            r << atributo(c, nome);
        }
        return r;
    }

    // A click on the button's indicator, as the user clicks an answer (the middle of a wide button
    // may fall beyond its text, where a click does nothing).
    static void clicar(QAbstractButton* botao) {
        // x = 6 is near the left edge, where the radio indicator sits, and y is the vertical
        // middle.
        QTest::mouseClick(botao, Qt::LeftButton, Qt::NoModifier, QPoint(6, botao->height() / 2));
    }

    std::unique_ptr<TfmConjuge> form;
};

TEST_F(Conjuge_, FichaThatCannotBeFilledSaysWhyAndIsDisabled) {
    struct Caso {
        const char* nome;
        QString cpf;
        RespostaSN conjunta;
        QString informacao;
    };
    // The first three cases (blank CPF, refused CPF, joint question unanswered) all give
    // FaltamDados. Only a joint declaration gives the two texts joined by a blank line.
    const QString faltam = FichaConjuge::FaltamDados;
    const QString conjunta = FichaConjuge::QuandoPreencher + u"\n\n"_s + FichaConjuge::DeclaracaoConjunta;
    const Caso casos[] = {
        {"no spouse CPF", QString(), RespostaSN::Nao, faltam},
        {"spouse CPF refused", u"12345678900"_s, RespostaSN::Nao, faltam},
        {"joint question unanswered", kCpfValido, RespostaSN::NaoRespondida, faltam},
        {"joint declaration", kCpfValido, RespostaSN::Sim, conjunta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case overwrites the previous setup on the same declaration and deactivates its form
        // before dropping it.
        preparar(c.cpf, c.conjunta);
        form = ativar<TfmConjuge>();
        EXPECT_EQ(form->lbInformacao->text(), c.informacao);
        EXPECT_TRUE(form->lbInformacao->isVisible());
        EXPECT_FALSE(form->pnConjuge->isEnabled());
        EXPECT_FALSE(form->rbBensComunsSim->isEnabled());
        EXPECT_FALSE(form->edBaseCalculo->isEnabled());
        form->Desativar();
        form.reset();
    }
    // Zero amounts: nothing to ask.
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
}

TEST_F(Conjuge_, StoredAmountsOfADisabledFichaGoOnlyWhenTheUserSaysSo) {
    preparar(kCpfValido, RespostaSN::Sim);
    // The amounts are 1000, 300, 200, 50 and 25, with common assets Sim. mid(0, 6) compares them
    // together with the S.
    gravarValores(RespostaSN::Sim, 1000, 300, 200, 50, 25);
    const QStringList valores{u"1000"_s, u"300"_s, u"200"_s, u"50"_s, u"25"_s, u"S"_s};
    ASSERT_EQ(gravado().mid(0, 6), valores);

    // Nao is answered ahead of activation. The ficha asks ZerarValores once, stays disabled and
    // shows 1000 as 1.000,00, and Desativar leaves both file and record unchanged.
    m_dialogos->responder(BotaoDialogo::Nao);
    form = ativar<TfmConjuge>();
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, FichaConjuge::ZerarValores);
    EXPECT_FALSE(form->pnConjuge->isEnabled());
    EXPECT_EQ(form->edBaseCalculo->text(), u"1.000,00"_s);
    form->Desativar();
    EXPECT_EQ(gravado().mid(0, 6), valores);
    EXPECT_DOUBLE_EQ(conjuge().baseCalculo(), 1000);

    // After the Sim answer, the zeros are in the file right after activation, before Desativar.
    m_dialogos->responder(BotaoDialogo::Sim);
    form = ativar<TfmConjuge>();
    EXPECT_EQ(form->edBaseCalculo->text(), u"0,00"_s);
    EXPECT_EQ(gravado().mid(0, 5), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    form->Desativar();
    // Zeroed amounts are not asked about again.
    form = ativar<TfmConjuge>();
    // Two dialogs in all, the Nao and the Sim; the third activation asks nothing.
    EXPECT_EQ(m_dialogos->dialogos().size(), 2u);
}

TEST_F(Conjuge_, CommonAssetsAndTheSpousesModelLayTheAmountsOut) {
    preparar(kCpfValido, RespostaSN::Nao);
    // With joint Nao and a valid CPF, the panel is enabled and lbCPF shows the formatted CPF.
    form = ativar<TfmConjuge>();
    EXPECT_EQ(form->Titulo(), u"Informações do Cônjuge"_s);
    EXPECT_TRUE(form->pnConjuge->isEnabled());
    EXPECT_EQ(form->lbCPF->text(), u"529.982.247-25"_s);
    // Unanswered: nothing to fill yet.
    EXPECT_EQ(form->lbInformacao->text(), FichaConjuge::SemBensComuns);
    EXPECT_FALSE(form->rbSimplificadaSim->isEnabled());
    EXPECT_FALSE(form->edBaseCalculo->isEnabled());
    EXPECT_FALSE(form->lbResultado->isEnabled());

    // The answer reaches the record on the click, and the amounts unlock.
    clicar(form->rbBensComunsSim);
    EXPECT_EQ(conjuge().bensComunsInformados(), RespostaSN::Sim);
    EXPECT_FALSE(form->lbInformacao->isVisible());
    EXPECT_TRUE(form->rbSimplificadaSim->isEnabled());
    EXPECT_TRUE(form->edBaseCalculo->isEnabled());
    EXPECT_TRUE(form->lbResultado->isEnabled());
    // The data folder holds no declaration of the spouse: nothing to import.
    EXPECT_FALSE(form->btImportar->isEnabled());

    struct Layout {
        RespostaSN modelo;
        QRadioButton* TfmConjuge::*botao;
        QStringList rotulos;
        bool carneLeao;
    };
    // Carnê-leão is visible in the simplified layout only, and the label wording differs between
    // the two models.
    const Layout layouts[] = {
        {RespostaSN::Sim,
         &TfmConjuge::rbSimplificadaSim,
         {u"Base de Cálculo do Imposto Devido"_s, u"Imposto Retido na Fonte"_s,
          u"Carnê-leão e Imposto Complementar"_s, u"Rendimentos Isentos e Não-tributáveis"_s,
          u"Rendimentos Sujeitos à Tributação Exclusiva (Inclusive 13° Salário)"_s},
         true},
        {RespostaSN::Nao,
         &TfmConjuge::rbSimplificadaNao,
         {u"Base de Cálculo"_s, u"Total do Imposto Pago"_s, u"Carnê-leão e Imposto Complementar"_s,
          u"Rendimentos Isentos e Não-Tributáveis"_s, u"Rendimentos Sujeitos à Tributação Exclusiva"_s},
         false},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(static_cast<int>(l.modelo));
        // The model answer reaches the record on the click, before any Desativar.
        clicar(form.get()->*l.botao);
        EXPECT_EQ(conjuge().ehSimplificada(), l.modelo);
        EXPECT_EQ((QStringList{form->lbBaseCalculo->text(), form->lbImpostoRetido->text(),
                               form->lbCarneLeao->text(), form->lbRendIsentos->text(),
                               form->lbRendTribExclusiva->text()}),
                  l.rotulos);
        EXPECT_EQ(form->edCarneLeao->isVisible(), l.carneLeao);
        EXPECT_EQ(form->lbCarneLeao->isVisible(), l.carneLeao);
    }
    EXPECT_TRUE(mensagens().isEmpty());
    form->Desativar();
    // The last click in the loop was the complete model, so the file holds S for common assets and
    // N for simplified.
    EXPECT_EQ(gravado().mid(5), (QStringList{u"S"_s, u"N"_s}));
}

TEST_F(Conjuge_, AmountsAreStoredWhenLeftAndGiveTheResult) {
    preparar(kCpfValido, RespostaSN::Nao);
    form = ativar<TfmConjuge>();
    clicar(form->rbBensComunsSim);
    clicar(form->rbSimplificadaSim);
    // Typed with a decimal comma. Each field is left with Tab, which stores it.
    const std::pair<QLineEdit*, QString> digitados[] = {
        {form->edBaseCalculo, u"1000"_s},        {form->edImpostoRetido, u"300"_s},
        {form->edCarneLeao, u"200"_s},           {form->edRendIsentos, u"50,5"_s},
        {form->edRendTribExclusiva, u"25,25"_s},
    };
    for (const auto& [campo, texto] : digitados) {
        digitar(campo, texto);
        tab(campo);
    }
    // Each one is in the file as soon as it is left.
    EXPECT_EQ(gravado(), (QStringList{u"1000"_s, u"300"_s, u"200"_s, u"50,5"_s, u"25,25"_s, u"S"_s, u"S"_s}));
    // 1000 - 300 - 200 + 50,50 + 25,25, as the spouse registry computes it.
    EXPECT_EQ(form->lbResultado->text(), u"575,75"_s);
    // The complete model leaves the monthly tax out.
    clicar(form->rbSimplificadaNao);
    // 775,75 is 575,75 plus the 200 of carnê-leão, which the now-hidden field still holds.
    EXPECT_EQ(form->lbResultado->text(), u"775,75"_s);
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Conjuge_, NoCommonAssetsZeroesTheAmountsOnlyWhenConfirmed) {
    preparar(kCpfValido, RespostaSN::Nao);
    // Common assets are already Sim with amounts 1000 and 300, so activation itself asks nothing.
    gravarValores(RespostaSN::Sim, 1000, 300, 0, 0, 0);
    form = ativar<TfmConjuge>();
    EXPECT_TRUE(mensagens().isEmpty());

    // No: the answer goes back to "Sim" and the amounts stay.
    m_dialogos->responder(BotaoDialogo::Nao);
    // The Nao reply undoes the click: the radio returns to Sim, the fields stay enabled, and the
    // file keeps 1000, 300 and S.
    clicar(form->rbBensComunsNao);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem, FichaConjuge::ZerarValores);
    EXPECT_TRUE(form->rbBensComunsSim->isChecked());
    EXPECT_TRUE(form->edBaseCalculo->isEnabled());
    EXPECT_EQ(gravado().mid(0, 2), (QStringList{u"1000"_s, u"300"_s}));
    EXPECT_EQ(gravado()[5], u"S"_s);

    // Yes: the amounts are zeroed and "Não" is kept.
    m_dialogos->responder(BotaoDialogo::Sim);
    // The Sim reply zeroes the amounts on screen and in the file, writes N and shows
    // SemBensComuns.
    clicar(form->rbBensComunsNao);
    EXPECT_TRUE(form->rbBensComunsNao->isChecked());
    EXPECT_FALSE(form->edBaseCalculo->isEnabled());
    EXPECT_EQ(form->edBaseCalculo->text(), u"0,00"_s);
    EXPECT_EQ(form->lbInformacao->text(), FichaConjuge::SemBensComuns);
    EXPECT_EQ(gravado().mid(0, 2), (QStringList{u"0"_s, u"0"_s}));
    EXPECT_EQ(gravado()[5], u"N"_s);
    // Zero amounts need no question.
    clicar(form->rbBensComunsSim);
    clicar(form->rbBensComunsNao);
    // Still 2: with the amounts now zero, switching Sim then Nao asks nothing.
    EXPECT_EQ(m_dialogos->dialogos().size(), 2u);
}

} // namespace

// The spouse's own declaration in the data folder: "Sim" to the common assets offers its figures,
// read without closing the open declaration, whose typed data stay.
TEST_F(Conjuge_, FiguresComeFromTheSpousesOwnDeclaration) {
    // A simplified declaration for the spouse's CPF, whose identifier is the CPF itself.
    IdDeclaracao doConjuge;
    doConjuge.setCPF(kCpfValido);
    doConjuge.setIdentificador(kCpfValido);
    doConjuge.setNome(u"MARIA DA SILVA"_s);
    doConjuge.setCompleta(false);
    // The taxpayer's declaration is closed so the spouse's can be opened and saved; m_id's is
    // reopened at the end of the setup.
    m_fachada->fecharDeclaracao();
    m_fachada->recuperarDeclaracao(doConjuge);
    m_fachada->salvarDeclaracao(doConjuge);
    auto demais = m_fachada->rendImpostoPago().recuperar(doConjuge);
    // 30000 of taxable income, 250 of complementary tax and 700 exempt. These are later read back
    // as base 24000, carnê-leão 250 and exempt 700.
    demais->setRendTribPFImpPago(30000);
    demais->setImpComplementarPFImpPago(250);
    demais->setRendTribIsenNTribPFImpPago(700);
    m_fachada->rendImpostoPago().salvar(doConjuge);
    m_fachada->fecharDeclaracao();
    m_fachada->recuperarDeclaracao(m_id);

    preparar(kCpfValido, RespostaSN::Nao);
    form = ativar<TfmConjuge>();
    // The Sim is queued for PerguntaImportar, the first message after the common-assets click.
    m_dialogos->responder(BotaoDialogo::Sim);
    clicar(form->rbBensComunsSim);
    EXPECT_EQ(mensagens().value(0), TfmConjuge::PerguntaImportar);
    // The spouse's declaration is simplified, so the model answer becomes Sim.
    EXPECT_EQ(conjuge().ehSimplificada(), RespostaSN::Sim);
    EXPECT_DOUBLE_EQ(conjuge().baseCalculo(), 24000);
    EXPECT_DOUBLE_EQ(conjuge().carneLeao(), 250);
    EXPECT_DOUBLE_EQ(conjuge().rendIsentos(), 700);
    EXPECT_EQ(form->edBaseCalculo->text(), u"24.000,00"_s);
    EXPECT_TRUE(form->rbSimplificadaSim->isChecked());
    // btImportar is enabled now that a spouse declaration exists in the folder, unlike in
    // CommonAssetsAndTheSpousesModelLayTheAmountsOut.
    EXPECT_TRUE(form->btImportar->isEnabled());
    // The open declaration is still this one, and its file has the figures.
    EXPECT_EQ(gravado().value(0), u"24000"_s);
    // The imported figures are already saved in the taxpayer's file, and the open declaration is
    // still m_id's.
    EXPECT_EQ(m_fachada->recuperarDeclaracao(m_id)->id().cpf(), m_id.cpf());
}
