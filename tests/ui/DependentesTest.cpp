// The dependents ficha: its records over the list protocol, the checks of its fields, the
// declaration's counts of dependents and alimony beneficiaries with education expenses, the
// deduction total and the positioning at its pendências.
#include "AmbienteFicha.h"

#include "model/DeclaracaoCompleta.h"
#include "model/Ordenacao.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/formularios/TFMDependentes.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

class Dependentes : public AmbienteFicha {
protected:
    // The form is released before the base teardown runs, so it is destroyed while the environment
    // it was activated against is still in place.
    void TearDown() override {
        form.reset();
        AmbienteFicha::TearDown();
    }

    // Stores dependents straight through the facade, bypassing the form, in the order given; each
    // gets the same birth date and one salvar call writes them all at the end.
    void gravarDependentes(const QList<std::pair<QString, QString>>& dependentes) {
        for (const auto& [codigo, nome] : dependentes) {
            auto d = std::make_shared<Dependente>();
            d->setCodigo(codigo);
            d->setNome(nome);
            // A fixed valid date keeps birth dates out of the declaration check, so in the last
            // test only the blank name and the count are reported.
            d->setDataNascimento(QDate(2000, 1, 1));
            m_fachada->dependentes().incluir(m_id, d);
        }
        m_fachada->dependentes().salvar(m_id);
    }

    // Fills the record shown as the user does, field by field with Tab.
    void preencher(const QString& codigo, const QString& nome, const QString& data, const QString& cpf) {
        // Each Tab leaves the field, which is when the form checks the typed text and stores it in
        // the current record.
        digitar(form->cbCodigo, codigo);
        tab(form->cbCodigo);
        digitar(form->edNome, nome);
        tab(form->edNome);
        digitar(form->edDataNascimento, data);
        tab(form->edDataNascimento);
        digitar(form->edCPF, cpf);
        tab(form->edCPF);
    }

    // The dependents of the saved file: (code, name, birth date, CPF) as written.
    QList<QStringList> dependentesGravados() {
        QList<QStringList> r;
        // The file is read anew on each call, so the result shows only what has been saved so far,
        // not what the form holds in memory.
        const auto doc = lerDEC();
        const pugi::xml_node secao = elemento(doc, "Dependentes");
        // Children are taken in document order, so the list order is the order of the records in
        // the file.
        for (pugi::xml_node n = secao.first_child(); n; n = n.next_sibling()) {
            r << QStringList{atributo(n, "Codigo"), atributo(n, "Nome"), atributo(n, "DataNascimento"),
                             atributo(n, "CPF")};
        }
        return r;
    }
    // The counts as the saved file has them.
    std::pair<QString, QString> quantidadesGravadas() {
        // Returns (dependents count, alimony beneficiaries count) as the text of the two
        // attributes of the Completa element.
        const auto doc = lerDEC();
        const pugi::xml_node completa = elemento(doc, "Completa");
        return {atributo(completa, "InstrucaoDependentes"), atributo(completa, "InstrucaoAlimentandos")};
    }

    // Owned by the fixture; tests fill it through ativar or make_unique, and TearDown drops it.
    std::unique_ptr<TFMDependentes> form;
};

TEST_F(Dependentes, TextsOfTheListForm) {
    form = ativar<TFMDependentes>();
    EXPECT_EQ(form->Titulo(), u"Dependentes"_s);
    EXPECT_EQ(form->contextoAjuda(), 6501);
    EXPECT_EQ(form->navegador()->Hints(),
              (QStringList{u"Primeiro dependente"_s, u"Dependente anterior"_s, u"Próximo dependente"_s,
                           u"Último dependente"_s, u"Novo dependente"_s, u"Excluir dependente"_s}));
    EXPECT_EQ(form->configuracao().cabecalho.trimmed(), u"Dados do Dependente n°"_s);
    // The record number label starts at 1 even when no dependent exists, because the form shows a
    // blank record.
    EXPECT_EQ(form->rotuloNumero()->text(), u"1"_s);
    // Neither ordering nor search.
    EXPECT_EQ(form->botaoOrdemCodigo(), nullptr);
    EXPECT_EQ(form->campoPesquisa(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    EXPECT_EQ(form->edInstrucaoDependentes->text(), u"0"_s);
    // Amounts are shown with a comma as the decimal separator and a dot between thousands.
    EXPECT_EQ(form->lbDeducao->text(), u"0,00"_s);
}

TEST_F(Dependentes, TypedDependentsAreStoredWithTheirDeductionAndDeleted) {
    form = ativar<TFMDependentes>();
    // Code 21 fills its description, the CPF gets its mask and one dependent gives a deduction of
    // 1.272,00.
    preencher(u"21"_s, u"MARIA DA SILVA"_s, u"15031995"_s, u"52998224725"_s);
    EXPECT_EQ(form->lbDescricaoCodigo->text(), u"Filho(a) ou enteado(a), até 21 anos"_s);
    EXPECT_EQ(form->edCPF->text(), u"529.982.247-25"_s);
    EXPECT_EQ(form->lbDeducao->text(), u"1.272,00"_s);

    // Inserting writes the shown record to the file before moving to the new blank record, number
    // 2.
    form->clicar(TNavigateBtn::nbInsert);
    EXPECT_EQ(form->rotuloNumero()->text(), u"2"_s);
    // The typed digits 15031995 are stored as 15/03/1995, while the CPF is stored without its
    // mask.
    EXPECT_EQ(dependentesGravados(),
              (QList<QStringList>{{u"21"_s, u"MARIA DA SILVA"_s, u"15/03/1995"_s, u"52998224725"_s}}));
    // The blank new record is no dependent.
    EXPECT_EQ(form->lbDeducao->text(), u"1.272,00"_s);

    // The CPF is not checked; a date typed and erased down to its mask is no date.
    digitar(form->cbCodigo, u"41"_s);
    tab(form->cbCodigo);
    digitar(form->edNome, u"JOSE DA SILVA"_s);
    tab(form->edNome);
    digitar(form->edDataNascimento, u"01012001"_s);
    tab(form->edDataNascimento);
    EXPECT_EQ(form->atual()->dataNascimento(), QDate(2001, 1, 1));
    // Clearing the text and pressing Backspace leaves only the mask, which the next assertion
    // checks.
    digitar(form->edDataNascimento, QString());
    QTest::keyClick(form->edDataNascimento, Qt::Key_Backspace);
    EXPECT_EQ(form->edDataNascimento->displayText(), u"__/__/____"_s);
    tab(form->edDataNascimento);
    EXPECT_EQ(form->atual()->dataNascimento(), DataNula());
    digitar(form->edCPF, u"12345678900"_s);
    tab(form->edCPF);
    // Two dependents give 2 × 1.272,00 = 2.544,00; the record without a date and with an unchecked
    // CPF still counts.
    EXPECT_EQ(form->lbDeducao->text(), u"2.544,00"_s);
    // Moving to the first record also saves the second, as the file read below shows.
    form->clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(form->edNome->text(), u"MARIA DA SILVA"_s);
    EXPECT_EQ(form->edDataNascimento->text(), u"15/03/1995"_s);
    EXPECT_EQ(dependentesGravados(),
              (QList<QStringList>{{u"21"_s, u"MARIA DA SILVA"_s, u"15/03/1995"_s, u"52998224725"_s},
                                  {u"41"_s, u"JOSE DA SILVA"_s, QString(), u"12345678900"_s}}));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();

    // The answer is queued before the click, because the confirmation dialog is raised during the
    // delete.
    m_dialogos->responder(BotaoDialogo::Sim);
    form->clicar(TNavigateBtn::nbDelete);
    EXPECT_EQ(m_dialogos->dialogos().back().mensagem, u"Deseja excluir este dependente?"_s);
    // After deleting the first record the form shows the remaining one, and the deduction drops
    // back to one dependent's share.
    EXPECT_EQ(form->edNome->text(), u"JOSE DA SILVA"_s);
    EXPECT_EQ(form->lbDeducao->text(), u"1.272,00"_s);
    // Deactivating writes the remaining records, so the file keeps only the second dependent.
    form->Desativar();
    EXPECT_EQ(dependentesGravados(),
              (QList<QStringList>{{u"41"_s, u"JOSE DA SILVA"_s, QString(), u"12345678900"_s}}));
}

TEST_F(Dependentes, RefusedFieldsKeepTheFocus) {
    struct Caso {
        const char* nome;
        // A null member pointer selects cbCodigo; the other cases name their QLineEdit here.
        QLineEdit* TFMDependentes::*campo;
        QString texto;
        QString mensagem;
    };
    const Caso casos[] = {
        {"code not in the table", nullptr, u"99"_s, u"Código de dependente em branco ou inválido."_s},
        {"name with digits", &TFMDependentes::edNome, u"MARIA 2"_s, u"Nome não pode ter números."_s},
        {"date that is no date", &TFMDependentes::edDataNascimento, u"31022001"_s, u"Data inválida."_s},
    };
    form = ativar<TFMDependentes>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget* campo = c.campo != nullptr ? static_cast<QWidget*>(form.get()->*c.campo) : form->cbCodigo;
        // Counting the dialogs before typing lets the check below require exactly one new dialog
        // per case.
        const auto antes = m_dialogos->dialogos().size();
        digitar(campo, c.texto);
        tab(campo);
        ASSERT_EQ(m_dialogos->dialogos().size(), antes + 1);
        EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Erro);
        EXPECT_EQ(m_dialogos->dialogos().back().mensagem, c.mensagem);
        EXPECT_EQ(QApplication::focusWidget(), campo);
        // A refused value is never stored: the record stays empty.
        EXPECT_TRUE(form->atual()->vazio());
        // Escape gives the typing up, and the field can be left.
        QTest::keyClick(campo, Qt::Key_Escape);
        tab(campo);
    }
    // After the refused code 99, no description is shown.
    EXPECT_EQ(form->lbDescricaoCodigo->text(), QString());

    // A code typed and erased again is a blank code: refused too.
    digitar(form->cbCodigo, u"11"_s);
    tab(form->cbCodigo);
    EXPECT_EQ(form->atual()->codigo(), u"11"_s);
    // Typing 1 and erasing it leaves the code field blank.
    digitar(form->cbCodigo, u"1"_s);
    QTest::keyClick(form->cbCodigo, Qt::Key_Backspace);
    tab(form->cbCodigo);
    EXPECT_EQ(mensagens().last(), u"Código de dependente em branco ou inválido."_s);
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    // The refused blank leaves the earlier accepted code 11 in the record.
    EXPECT_EQ(form->atual()->codigo(), u"11"_s);
    // A name erased is not checked on leaving: the declaration check reports the missing name.
    QTest::keyClick(form->cbCodigo, Qt::Key_Escape);
    digitar(form->edNome, u"ANA SOUZA"_s);
    tab(form->edNome);
    EXPECT_EQ(form->atual()->nome(), u"ANA SOUZA"_s);
    // The dialog count is taken here to show that leaving the blank name raises no dialog at all.
    const auto antes = m_dialogos->dialogos().size();
    digitar(form->edNome, QString());
    QTest::keyClick(form->edNome, Qt::Key_Backspace);
    tab(form->edNome);
    EXPECT_TRUE(form->atual()->nome().isEmpty());
    EXPECT_NE(QApplication::focusWidget(), form->edNome);
    EXPECT_EQ(m_dialogos->dialogos().size(), antes);
}

TEST_F(Dependentes, CountsAreStoredInTheDeclaration) {
    struct Caso {
        const char* nome;
        QString texto;
        QString mostrado;
        QString gravado;
    };
    const Caso casos[] = {
        {"a count", u"2"_s, u"2"_s, u"2"_s},
        {"not a number", u"abc"_s, u"0"_s, u"0"_s},
        {"three digits at most", u"1234"_s, u"123"_s, u"123"_s},
        {"blank", u" "_s, u"0"_s, u"0"_s},
    };
    form = ativar<TFMDependentes>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both count fields get the same text, so the file must hold the same value twice.
        for (QLineEdit* campo : {form->edInstrucaoAlimentandos, form->edInstrucaoDependentes}) {
            digitar(campo, c.texto);
            tab(campo);
            EXPECT_EQ(campo->text(), c.mostrado);
        }
        EXPECT_EQ(quantidadesGravadas(), std::make_pair(c.gravado, c.gravado));
        // The facade holds the number as well; the stored text "0" converts to 0.
        EXPECT_EQ(m_fachada->instrucaoAlimentandos(m_id), c.gravado.toInt());
    }
    // Only warnings of the count above the dependents listed (none here) were shown.
    for (const DialogoGravado& d : m_dialogos->dialogos()) {
        EXPECT_EQ(d.tipo, TipoDialogo::Aviso);
    }
    // No blank record was stored on the way.
    form->Desativar();
    // Although the form always shows a record, the blank one is not stored, so the list is empty.
    EXPECT_EQ(m_fachada->dependentes().recuperar(m_id, Ordenacao::Arquivo)->quantidade(), 0);
}

TEST_F(Dependentes, CountAboveTheDependentsListedIsWarnedAndKept) {
    gravarDependentes({{u"21"_s, u"MARIA DA SILVA"_s}, {u"22"_s, u"PEDRO DA SILVA"_s}});
    form = ativar<TFMDependentes>();
    // Two stored dependents give 2 × 1.272,00 = 2.544,00.
    EXPECT_EQ(form->lbDeducao->text(), u"2.544,00"_s);
    digitar(form->edInstrucaoDependentes, u"2"_s);
    tab(form->edInstrucaoDependentes);
    // A count equal to the number of dependents listed raises no message.
    EXPECT_TRUE(mensagens().isEmpty());

    digitar(form->edInstrucaoDependentes, u"3"_s);
    tab(form->edInstrucaoDependentes);
    // Three is above the two listed: one warning, the focus moves on and 3 is stored anyway.
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Aviso);
    EXPECT_EQ(m_dialogos->dialogos()[0].mensagem,
              u"Quantidade de dependentes com despesas de instrução maior que a quantidade relacionada."_s);
    EXPECT_NE(QApplication::focusWidget(), form->edInstrucaoDependentes);
    EXPECT_EQ(quantidadesGravadas().first, u"3"_s);

    // The alimony count is not compared with the dependents.
    digitar(form->edInstrucaoAlimentandos, u"5"_s);
    tab(form->edInstrucaoAlimentandos);
    EXPECT_EQ(m_dialogos->dialogos().size(), 2u);
    // Both counts are stored independently: 3 dependents and 5 alimony beneficiaries.
    EXPECT_EQ(quantidadesGravadas(), std::make_pair(u"3"_s, u"5"_s));
}

// One pendência case: campo is the field name as a pendência carries it, controle is the
// objectName that must receive the focus, and item is the 1-based record number.
struct CasoPendencia {
    const char16_t* campo;
    const char* controle;
    int item;
    // The record shown: its name (empty for the counts, which are below every record).
    const char16_t* nome;
};

// Lets gtest print a case by its field name alone in failure messages.
void PrintTo(const CasoPendencia& c, std::ostream* os) {
    *os << QString::fromUtf16(c.campo).toStdString();
}

class PendenciaDependentes : public Dependentes, public ::testing::WithParamInterface<CasoPendencia> {};

// Items 1 and 2 refer to MARIA and PEDRO in the order gravarDependentes stores them; item 0 marks
// the two counts.
const CasoPendencia kPendencias[] = {
    {u"Código do Dependente", "cbCodigo", 2, u"PEDRO DA SILVA"},
    {u"Nome do Dependente", "edNome", 1, u"MARIA DA SILVA"},
    {u"Data de Nascimento", "edDataNascimento", 2, u"PEDRO DA SILVA"},
    {u"Quantidade de alimentandos", "edInstrucaoAlimentandos", 0, u""},
    {u"Quantidade de dependentes com despesa de instrução", "edInstrucaoDependentes", 0, u""},
};

TEST_P(PendenciaDependentes, FocusGoesToThePendenciasRecordAndField) {
    const CasoPendencia& c = GetParam();
    gravarDependentes({{u"21"_s, u"MARIA DA SILVA"_s}, {u"22"_s, u"PEDRO DA SILVA"_s}});
    // The form is built and activated through AtivarPendencia instead of ativar, so it opens at
    // the pendência's record and field.
    form = std::make_unique<TFMDependentes>();
    form->AtivarPendencia(
        m_host, m_id,
        Pendencia(true, c.item, u"mensagem"_s, QString::fromUtf16(c.campo), FichaDependentes::Nome));
    // Pending events are processed before the focus is read.
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.controle));
    // The counts are not tied to a record, so the record shown is checked only for item 1 or 2.
    if (c.item > 0) {
        EXPECT_EQ(form->edNome->text(), QString::fromUtf16(c.nome));
        EXPECT_EQ(form->rotuloNumero()->text(), QString::number(c.item));
    }
    EXPECT_TRUE(mensagens().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campos, PendenciaDependentes, ::testing::ValuesIn(kPendencias));

TEST_F(Dependentes, PendenciasOfTheDeclarationCheckReachTheirFields) {
    // A dependent with a blank name, and a count of 4 against the one dependent listed, give the
    // declaration check two pendências for this ficha.
    gravarDependentes({{u"21"_s, QString()}});
    m_fachada->setInstrucaoDependentes(m_id, 4);
    ListaPendencias lista;
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    int vistas = 0;
    for (const Pendencia& p : lista) {
        // Pendências of other fichas are not opened here.
        if (p.ficha != FichaDependentes::Nome) {
            continue;
        }
        // A fresh form for each pendência, so every one starts from its own activation.
        form = std::make_unique<TFMDependentes>();
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        // controlePendencia maps the pendência's field name to its widget; a null result means the
        // field cannot be reached.
        ASSERT_NE(form->controlePendencia(p.campo), nullptr) << p.campo.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form->controlePendencia(p.campo)) << p.campo.toStdString();
        form.reset();
        ++vistas;
    }
    // The missing name and the count above the one dependent.
    EXPECT_EQ(vistas, 2);
}

} // namespace
