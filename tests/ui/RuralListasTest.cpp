// The rural list forms: the section each one shows follows the tree node (what was typed stays in
// the section it was typed in), the property's fields checked when left, the country of the assets
// abroad, the income abroad with its results, the opening notice once per activation, the texts of
// the four forms, and every issue of their checks reaching its record and field.
#include "AmbienteFicha.h"
#include "JanelasGravadas.h"

#include "model/Ordenacao.h"
#include "model/rural/SecaoAR.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/formularios/TFMReceitasDespesasExteriorAR.h"
#include "ui/formularios/TfmBensAR.h"
#include "ui/formularios/TfmDividasAR.h"
#include "ui/formularios/TfmIdentificacaoAR.h"
#include "ui/formularios/TfrAvisoAberturaAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Tests that drive the rural list forms through their Qt widgets and then compare three things:
// what the widgets show, what the facade's model holds, and what the saved declaration file
// contains. The RuralListas fixture installs a fresh JanelasGravadas recorder as the modal-window
// handler for each test. This lets the opening notices be counted by the window class name held in
// kAviso, and their titles and texts be read. Helpers activate a form in a section, type into a
// field and leave it, read a section's items back from the saved file, and find a control's grid
// column.
const char* const kAviso = "TfrAvisoAberturaAR";

class RuralListas : public AmbienteFicha {
protected:
    void SetUp() override {
        AmbienteFicha::SetUp();
        // A new recorder per test means every notice count starts at zero in each test.
        m_janelas = std::make_shared<JanelasGravadas>();
        JanelasModais::instalar(m_janelas);
    }
    void TearDown() override {
        // Uninstalling before the base teardown leaves no recorder installed once this test's
        // recorder is released.
        JanelasModais::instalar(nullptr);
        AmbienteFicha::TearDown();
    }

    // A form of one section, placed and activated as the main window does for a node under
    // "Brasil" or "Exterior".
    template <class F> std::unique_ptr<F> ativarEm(bool exterior) {
        auto form = std::make_unique<F>();
        // The place is set before activation because the title, the visible fields and the records
        // loaded all follow it, as the section tests check.
        form->DefinirLocalizacao(SecaoAR::pais(exterior));
        form->Ativar(m_host, m_id);
        // Runs the queued events, such as showing and focusing, so that visibility and focus
        // checks see the activated state.
        QApplication::processEvents();
        return form;
    }

    // Types into a field and leaves it with a click outside the form (Tab in the last field would go
    // on to the next record). An empty text erases what the field holds.
    void preencher(QWidget* campo, const QString& texto) {
        // An empty text cannot be typed, so "1" is typed and then erased with Backspace. This
        // leaves the field edited but blank, so leaving it still runs its check.
        digitar(campo, texto.isEmpty() ? u"1"_s : texto);
        if (texto.isEmpty()) {
            QTest::keyClick(campo, Qt::Key_Backspace);
        }
        // Clicking on m_fora takes the focus away, which triggers the field's leave check and
        // storage.
        QTest::mouseClick(m_fora, Qt::LeftButton);
    }

    // The items of a list in a rural section of the saved file: the attribute of each.
    QStringList gravados(bool exterior, const char* item, const char* atributoItem) {
        QStringList r;
        // The file is read again on each call, so the result reflects only what has been written
        // at that moment.
        const auto doc = lerDEC();
        const pugi::xml_node secao =
            elemento(doc, exterior ? "ATIVIDADERURAL_EXTERIOR" : "ATIVIDADERURAL_BRASIL");
        // A section missing from the file yields an empty list, as when nothing has been stored
        // for it.
        if (!secao) {
            return r;
        }
        // local-name() matches the item element whatever its namespace prefix, and ".//" finds it
        // at any depth below the section. Results come in document order.
        for (const pugi::xpath_node n : secao.select_nodes(
                 pugi::xpath_query((std::string(".//*[local-name()='") + item + "']").c_str()))) {
            // An item that lacks the attribute still adds one entry. The TVL check before the
            // first switch expects exactly one empty string for a property whose TVL was not yet
            // stored.
            r << atributo(n.node(), atributoItem);
        }
        return r;
    }

    // The column of a control in its form's grid.
    static int coluna(QWidget* controle) {
        // The control's parent is expected to lay its children out in a QGridLayout. Row and span
        // are read only because getItemPosition requires them.
        auto* grade = qobject_cast<QGridLayout*>(controle->parentWidget()->layout());
        int linha = 0;
        int col = 0;
        int linhas = 0;
        int colunas = 0;
        grade->getItemPosition(grade->indexOf(controle), &linha, &col, &linhas, &colunas);
        return col;
    }

    // Held as a shared pointer, the same recorder is both installed in JanelasModais and queried
    // by the tests.
    std::shared_ptr<JanelasGravadas> m_janelas;
};

// ---------------------------------------------------------------------------------------------
// The section of the node

struct TrocaDeSecao {
    // Printed by PrintTo as the parameter's name in gtest output.
    const char* nome;
    // Shows the form for the node under "Brasil" or "Exterior".
    std::function<void(TfmIdentificacaoAR&, QWidget* host, const IdDeclaracao&, const QString& local)> trocar;
    // Notices shown by the three switches.
    int avisosDepois;
};

// gtest calls this to describe a parameter value in failure messages, so a failing case shows
// which switch was used.
void PrintTo(const TrocaDeSecao& t, std::ostream* os) {
    *os << t.nome;
}

// Runs each test once per entry of kTrocas.
class SecaoDoNo : public RuralListas, public ::testing::WithParamInterface<TrocaDeSecao> {};

const TrocaDeSecao kTrocas[] = {
    // What the main window does on a click at the other node: the focused field stored, the form
    // left, told its new place and activated again.
    {"pelo outro no da arvore",
     [](TfmIdentificacaoAR& form, QWidget* host, const IdDeclaracao& id, const QString& local) {
         // Stores the field still being typed, the TVL in the first switch, before the form is
         // left. The assertion fails the switch if that store is refused.
         ASSERT_TRUE(form.confirmarCampoAtual());
         form.Desativar();
         form.DefinirLocalizacao(local);
         // Each Ativar is a new activation, so each switch of this kind shows one more opening
         // notice; three switches give the 3 in this entry.
         form.Ativar(host, id);
     },
     3},
    // The form loaded for the other section without being left first.
    {"recarregado sem sair",
     [](TfmIdentificacaoAR& form, QWidget*, const IdDeclaracao& id, const QString& local) {
         // Reloading without Desativar and Ativar is no new activation, so no notice follows and
         // avisosDepois is 0.
         form.DefinirLocalizacao(local);
         form.Carregar(id);
     },
     0},
};

TEST_P(SecaoDoNo, EachSectionKeepsWhatWasTypedInIt) {
    const TrocaDeSecao& troca = GetParam();
    auto form = ativarEm<TfmIdentificacaoAR>(false);
    EXPECT_EQ(form->Titulo(), u"Dados e Identificação do Imóvel Explorado - Brasil"_s);
    // The first activation shows exactly one notice, and it is the first recorded window.
    ASSERT_EQ(m_janelas->quantas(kAviso), 1);
    EXPECT_EQ(m_janelas->janelas()[0].titulo, u"ZORB2003"_s);
    EXPECT_TRUE(m_janelas->janelas()[0].textos.contains(u"DEMONSTRATIVO DA ATIVIDADE RURAL"_s));
    EXPECT_TRUE(
        m_janelas->janelas()[0].textos.contains(u"Preencha este demonstrativo, caso se enquadre em qualquer "
                                                u"uma das condições a seguir:\na) apurou resultado "
                                                u"positivo da atividade rural, em qualquer montante, se "
                                                u"tiver rendimentos de outras atividades e estiver "
                                                u"obrigado a apresentar a Declaração de Ajuste Anual;\nb) o "
                                                u"montante de sua participação nas receitas brutas "
                                                u"das unidades rurais exploradas individualmente, em "
                                                u"parceria ou em condomínio, em 2002, foi superior a "
                                                u"R$63.480,00, caso tenha exclusivamente receitas de "
                                                u"atividade rural;\nc) deseja compensar prejuízo de anos "
                                                u"anteriores e/ou do próprio ano de 2002.\n\nPara "
                                                u"informações sobre atividade rural no Exterior, selecione a "
                                                u"opção Atividade Rural Exterior"_s));
    EXPECT_TRUE(form->edNumeroTVL->isVisible());
    // In Brazil the area sits in column 3. Abroad, with the TVL hidden, it takes the TVL's column
    // instead.
    EXPECT_EQ(coluna(form->edArea), 3);

    // A property typed in Brazil: each field left stores the ficha; the last one is still being typed.
    preencher(form->cbCodigo, u"10"_s);
    preencher(form->edNome, u"Sítio Boa Vista"_s);
    // Leaving the name stores the Brazil property in the file before anything else happens.
    EXPECT_EQ(gravados(false, "IdAR", "NomeImovel"), QStringList{u"Sítio Boa Vista"_s});
    // Typed but not left, so the TVL is not in the file yet, and the record is still pending.
    digitar(form->edNumeroTVL, u"12345679"_s);
    ASSERT_TRUE(form->novoPendente());
    EXPECT_EQ(gravados(false, "IdAR", "NumeroTVL"), QStringList{QString()});

    // The switch must store the pending TVL in Brazil, the section where it was typed, not abroad.
    troca.trocar(*form, m_host, m_id, SecaoAR::Exterior);
    EXPECT_EQ(form->Titulo(), u"Dados e Identificação do Imóvel Explorado - Exterior"_s);
    EXPECT_FALSE(form->edNumeroTVL->isVisible());
    EXPECT_FALSE(form->lbNumeroTVL->isVisible());
    EXPECT_EQ(coluna(form->edArea), coluna(form->edNumeroTVL));
    // Abroad is empty: a blank record of its own.
    EXPECT_EQ(form->colecao()->quantidade(), 1);
    EXPECT_TRUE(form->novoPendente());
    EXPECT_TRUE(form->edNome->text().isEmpty());
    EXPECT_EQ(form->atual()->pais(), SecaoAR::Exterior);
    // The Brazilian property was stored where it was typed.
    EXPECT_EQ(gravados(false, "IdAR", "NomeImovel"), QStringList{u"Sítio Boa Vista"_s});
    EXPECT_EQ(gravados(false, "IdAR", "Pais"), QStringList{u"Brasil"_s});
    EXPECT_EQ(gravados(false, "IdAR", "NumeroTVL"), QStringList{u"12345679"_s});
    EXPECT_TRUE(gravados(true, "IdAR", "NomeImovel").isEmpty());
    // The facade's abroad list already counts one record, while the file holds no abroad property
    // name.
    EXPECT_EQ(m_fachada->identificacaoAR().exterior().recuperar(m_id, Ordenacao::Arquivo)->quantidade(), 1);

    preencher(form->cbCodigo, u"15"_s);
    preencher(form->edNome, u"Estancia del Sur"_s);
    // Switching back reloads the Brazil record, including the TVL stored by the first switch, and
    // stores the abroad property under "Exterior".
    troca.trocar(*form, m_host, m_id, SecaoAR::Brasil);
    EXPECT_EQ(form->Titulo(), u"Dados e Identificação do Imóvel Explorado - Brasil"_s);
    EXPECT_TRUE(form->edNumeroTVL->isVisible());
    EXPECT_EQ(coluna(form->edArea), 3);
    EXPECT_EQ(form->colecao()->quantidade(), 1);
    EXPECT_EQ(form->edNome->text(), u"Sítio Boa Vista"_s);
    EXPECT_EQ(form->edNumeroTVL->text(), u"12345679"_s);
    EXPECT_EQ(gravados(true, "IdAR", "NomeImovel"), QStringList{u"Estancia del Sur"_s});
    EXPECT_EQ(gravados(true, "IdAR", "Pais"), QStringList{u"Exterior"_s});
    EXPECT_EQ(gravados(false, "IdAR", "NomeImovel"), QStringList{u"Sítio Boa Vista"_s});

    // A new record never filled is not left behind in the section it was inserted in.
    form->clicar(TNavigateBtn::nbInsert);
    ASSERT_TRUE(form->novoPendente());
    troca.trocar(*form, m_host, m_id, SecaoAR::Exterior);
    EXPECT_EQ(m_fachada->identificacaoAR().brasil().recuperar(m_id, Ordenacao::Arquivo)->quantidade(), 1);
    EXPECT_EQ(form->colecao()->quantidade(), 1);
    EXPECT_EQ(form->edNome->text(), u"Estancia del Sur"_s);

    // One notice per activation, pointing to the other section.
    ASSERT_EQ(m_janelas->quantas(kAviso), 1 + troca.avisosDepois);
    if (troca.avisosDepois > 0) {
        EXPECT_TRUE(m_janelas->janelas()[1].textos.last().endsWith(
            u"Para informações sobre atividade rural no Brasil, selecione a opção Atividade Rural Brasil"_s));
        EXPECT_TRUE(m_janelas->janelas()[2].textos.last().endsWith(u"Atividade Rural Exterior"_s));
    }
    // No error message may have been raised along the way.
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Trocas, SecaoDoNo, ::testing::ValuesIn(kTrocas));

TEST_F(RuralListas, NoticeOncePerActivationAndNotForAPendingIssue) {
    // The first Ativar shows one notice. The extra Carregar, the activation for a pending issue
    // (item 1, field Nome, Brazil property ficha) and the Desativar calls add none. Only the later
    // plain Ativar raises the count to 2.
    TfmIdentificacaoAR form;
    form.Ativar(m_host, m_id);
    form.Carregar(m_id);
    EXPECT_EQ(m_janelas->quantas(kAviso), 1);
    form.Desativar();
    form.AtivarPendencia(
        m_host, m_id,
        Pendencia(true, 1, u"m"_s, FichaIdentificacaoAR::Campo::Nome, FichaIdentificacaoAR::nome(false)));
    EXPECT_EQ(m_janelas->quantas(kAviso), 1);
    form.Desativar();
    form.Ativar(m_host, m_id);
    EXPECT_EQ(m_janelas->quantas(kAviso), 2);
}

// ---------------------------------------------------------------------------------------------
// The property's fields

TEST_F(RuralListas, PropertyFieldsAreCheckedWhenLeft) {
    using I = IdentificacaoAR;
    // Each lambda reads one stored field as text. Numbers go through QString::number, so an area
    // of 1234.5 reads with a dot even though it was typed with a comma.
    const auto nome = [](const I& i) { return i.nomeImovel(); };
    const auto local = [](const I& i) { return i.localizacaoImovel(); };
    const auto area = [](const I& i) { return QString::number(i.area()); };
    const auto tvl = [](const I& i) { return i.numeroTVL(); };
    const auto participacao = [](const I& i) { return QString::number(i.participacao()); };
    const auto condicao = [](const I& i) { return i.condicaoExploracao(); };
    const auto codigo = [](const I& i) { return i.codigo(); };
    // Sixty characters typed into the location, of which the stored value keeps 55.
    const QString local60(60, u'L');
    auto form = ativarEm<TfmIdentificacaoAR>(false);
    // The controls as fields of the table.
    struct Campos {
        QWidget* codigo;
        QWidget* nome;
        QWidget* local;
        QWidget* area;
        QWidget* tvl;
        QWidget* participacao;
        QWidget* condicao;
    } c{form->cbCodigo,    form->edNome,         form->edLocalizacao, form->edArea,
        form->edNumeroTVL, form->edParticipacao, form->cbCondicao};
    // One check of a field on leaving. An empty mensagem means no dialog may appear, and then tipo
    // is not looked at. guardado reads the model after leaving, and esperado is the value it must
    // hold.
    struct Caso {
        const char* nome;
        QString codigo;
        QWidget* campo;
        QString digitado;
        QString mensagem;
        TipoDialogo tipo;
        std::function<QString(const I&)> guardado;
        QString esperado;
    };
    const TipoDialogo erro = TipoDialogo::Erro;
    const TipoDialogo aviso = TipoDialogo::Aviso;
    // Refused values, the errors, leave the old value in place: "Antigo", area 7, code 10,
    // participation 50, condition 2. Warnings keep what was typed, for example a blank name under
    // code 13 or a TVL of 12345678. A blank location under code 15, or a blank condition, shows
    // nothing and is stored blank.
    const Caso casos[] = {
        {"nome obrigatorio", u"10"_s, c.nome, u""_s,
         u"Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel."_s, erro, nome,
         u"Antigo"_s},
        {"localizacao obrigatoria", u"11"_s, c.local, u""_s,
         u"Para códigos 10,11 ou 12, é obrigatória a informação de localização do imóvel."_s, erro, local,
         u"Antigo"_s},
        {"area obrigatoria", u"12"_s, c.area, u"0"_s,
         u"Para códigos 10,11 ou 12, é obrigatória a informação da área do imóvel."_s, erro, area, u"7"_s},
        {"nome avisado", u"13"_s, c.nome, u""_s, u"Nome do imóvel não informado."_s, aviso, nome, u""_s},
        {"localizacao dispensada", u"15"_s, c.local, u""_s, QString(), aviso, local, u""_s},
        {"localizacao cortada no tamanho do arquivo", u"10"_s, c.local, local60, QString(), aviso, local,
         QString(55, u'L')},
        {"area com decimais", u"10"_s, c.area, u"1234,5"_s, QString(), aviso, area, u"1234.5"_s},
        {"TVL com digito errado", u"10"_s, c.tvl, u"12345678"_s, u"Número do imóvel na TVL inválido."_s,
         aviso, tvl, u"12345678"_s},
        {"TVL valido", u"10"_s, c.tvl, u"12345679"_s, QString(), aviso, tvl, u"12345679"_s},
        // The mask takes no letter: seven digits are kept, with the warning.
        {"TVL com letra", u"10"_s, c.tvl, u"1234567x"_s, u"Número do imóvel na TVL inválido."_s, aviso, tvl,
         u"1234567"_s},
        {"atividade fora da tabela", u"10"_s, c.codigo, u"77"_s, u"Código da Atividade Rural inválido."_s,
         erro, codigo, u"10"_s},
        {"participacao acima de 100", u"10"_s, c.participacao, u"100,01"_s,
         u"Percentual de participação não pode ser maior que 100,00."_s, erro, participacao, u"50"_s},
        {"condicao que nao cabe na participacao", u"10"_s, c.condicao, u"1"_s,
         u"Para proprietário único ou posseiro, o percentual de participação é sempre 100%."_s, erro,
         condicao, u"2"_s},
        {"condicao fora da tabela", u"10"_s, c.condicao, u"8"_s, u"Condição da Exploração inválida."_s, erro,
         condicao, u"2"_s},
        {"condicao em branco", u"10"_s, c.condicao, u""_s, QString(), aviso, condicao, u""_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A property with every field filled, of the case's activity.
        I& imovel = *form->atual();
        // Every case starts from the same fully filled property with the case's activity code,
        // since the required-field errors depend on codes 10, 11 and 12.
        imovel.setCodigo(caso.codigo);
        imovel.setNomeImovel(u"Antigo"_s);
        imovel.setLocalizacaoImovel(u"Antigo"_s);
        imovel.setArea(7);
        imovel.setParticipacao(50);
        imovel.setCondicaoExploracao(u"2"_s);
        imovel.setNumeroTVL(u"12345679"_s);
        // Copies the reset model values into the widgets, so each case edits from the same
        // starting text.
        form->campos().carregar();
        // Dialogs are counted from this point, so that only the dialog raised by this case's field
        // is checked.
        const auto antes = m_dialogos->dialogos().size();

        preencher(caso.campo, caso.digitado);
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(m_dialogos->dialogos().size(), antes) << mensagens().join(u'\n').toStdString();
        } else {
            ASSERT_EQ(m_dialogos->dialogos().size(), antes + 1);
            EXPECT_EQ(m_dialogos->dialogos().back().mensagem, caso.mensagem);
            EXPECT_EQ(m_dialogos->dialogos().back().tipo, caso.tipo);
        }
        // A refused value keeps the cursor in its field.
        if (!caso.mensagem.isEmpty() && caso.tipo == erro) {
            // A combo's focus may sit in its inner editor, hence the ancestor test besides
            // hasFocus.
            EXPECT_TRUE(caso.campo->hasFocus() || caso.campo->isAncestorOf(QApplication::focusWidget()));
        }
        EXPECT_EQ(caso.guardado(*form->atual()), caso.esperado);
        // Reloading and clicking outside clears a refused value and its focus before the next
        // case.
        form->campos().carregar();
        QTest::mouseClick(m_fora, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The invalid activity is named beside its field.
    preencher(form->cbCodigo, u"77"_s);
    // The invalid code is also written in the description label beside the code field.
    EXPECT_EQ(form->lbDescricaoCodigo->text(), u"Código da Atividade Rural inválido."_s);
    form->campos().carregar();
    QTest::mouseClick(m_fora, Qt::LeftButton);

    // Tab in the condition, the last field, goes on to a new property.
    digitar(form->cbCondicao, u"2"_s);
    // Tab in the last field stores condition 2 on the first property and opens property 2, with
    // the focus on its code.
    tab(form->cbCondicao);
    EXPECT_EQ(form->rotuloNumero()->text(), u"2"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    EXPECT_EQ(gravados(false, "IdAR", "CondicaoExploracao"), QStringList{u"2"_s});

    // A new property typed into and erased again is blank: it stays the record shown and is stored
    // once it holds something.
    preencher(form->edNome, u"x"_s);
    preencher(form->edNome, u""_s);
    // The record typed into and erased stays current at position 1, the record numbered 2. Only
    // after code 15 is typed does the file list both properties, coded 10 and 15.
    EXPECT_EQ(form->colecao()->posicao(form->atual()), 1);
    preencher(form->cbCodigo, u"15"_s);
    EXPECT_EQ(gravados(false, "IdAR", "Codigo"), (QStringList{u"10"_s, u"15"_s}));
}

// ---------------------------------------------------------------------------------------------
// Assets, debts and the income abroad

TEST_F(RuralListas, AssetCountryOnlyAbroadWithThreeDigits) {
    auto form = ativarEm<TfmBensAR>(false);
    EXPECT_EQ(form->Titulo(), u"Bens da Atividade Rural - Brasil"_s);
    // The country field exists only abroad, so it is hidden in Brazil.
    EXPECT_FALSE(form->cbPais->isVisible());
    preencher(form->cbCodigo, u"16"_s);
    EXPECT_EQ(form->lbDescricaoCodigo->text(),
              u"Trator, veículo de carga, utilitário rural, embarcação, aeronave de uso agrícola"_s);
    preencher(form->edValor, u"80000"_s);
    // Code 20 is refused with a message. carregar then puts the stored code 16 back into the
    // widgets before a new asset is inserted.
    preencher(form->cbCodigo, u"20"_s);
    EXPECT_EQ(mensagens().last(), u"Código de bem inválido."_s);
    form->campos().carregar();
    form->clicar(TNavigateBtn::nbInsert);
    preencher(form->cbCodigo, u"15"_s);
    preencher(form->edValor, u"1500,25"_s);
    // The total adds both Brazil assets, 80000 + 1500,25, and shows the sum in Brazilian format as
    // 81.500,25.
    EXPECT_EQ(form->lbTotal->text(), u"81.500,25"_s);

    form->Desativar();
    form->DefinirLocalizacao(SecaoAR::Exterior);
    form->Ativar(m_host, m_id);
    EXPECT_EQ(form->Titulo(), u"Bens da Atividade Rural - Exterior"_s);
    EXPECT_TRUE(form->cbPais->isVisible());
    // The abroad total counts only abroad assets, none yet, so it shows 0,00.
    EXPECT_EQ(form->lbTotal->text(), u"0,00"_s);
    preencher(form->cbCodigo, u"11"_s);
    preencher(form->edValor, u"999"_s);
    preencher(form->cbPais, u"23"_s);
    // Country 23 is shown padded to three digits as "023" and is stored as the number 23.
    EXPECT_EQ(form->cbPais->currentText(), u"023"_s);
    EXPECT_EQ(form->lbDescricaoPais->text(), u"Alemanha"_s);
    EXPECT_EQ(form->atual()->paisBem(), 23);
    // Country 999 is refused: the label and a message say so, and the model keeps 23.
    preencher(form->cbPais, u"999"_s);
    EXPECT_EQ(mensagens().last(), u"Código inválido de país."_s);
    EXPECT_EQ(form->lbDescricaoPais->text(), u"Código inválido de país"_s);
    EXPECT_EQ(form->atual()->paisBem(), 23);
    form->campos().carregar();
    form->Desativar();

    // Values are written to the file as typed, comma included, and country codes without padding.
    EXPECT_EQ(gravados(false, "BemAR", "Codigo"), (QStringList{u"16"_s, u"15"_s}));
    EXPECT_EQ(gravados(false, "BemAR", "ValorAnoAtual"), (QStringList{u"80000"_s, u"1500,25"_s}));
    EXPECT_EQ(gravados(true, "BemAR", "PaisBem"), QStringList{u"23"_s});
    // Exactly two messages were raised: the invalid asset code and the invalid country.
    EXPECT_EQ(mensagens().size(), 2);
}

TEST_F(RuralListas, IncomeAbroadResultsAndTotalInDollars) {
    // This form has only the abroad section, so it is activated without a place.
    auto form = ativar<TFMReceitasDespesasExteriorAR>();
    EXPECT_EQ(form->Titulo(), u"Receitas e Despesas - Exterior"_s);
    EXPECT_EQ(form->rotuloCabecalho()->text(), u"Dados de Receita e Despesa no Exterior n° "_s);
    EXPECT_EQ(form->rotuloNumero()->text(), u"1"_s);
    preencher(form->cbPais, u"23"_s);
    preencher(form->edReceita, u"1000"_s);
    preencher(form->edDespesa, u"1500,5"_s);
    // The result is receita minus despesa: 1000 - 1500,5 = -500,50.
    EXPECT_EQ(form->lbResultado->text(), u"-500,50"_s);
    // A loss abroad is typed with its sign.
    preencher(form->edResultadoDolar, u"-300,5"_s);
    EXPECT_EQ(form->edResultadoDolar->text(), u"-300,50"_s);
    // With one country, the dollar total equals its result, -300,50.
    EXPECT_EQ(form->lbTotalResultadoDolar->text(), u"-300,50"_s);

    // Tab in the result in dollars, the last field, goes on to a new country.
    form->edResultadoDolar->setFocus(Qt::MouseFocusReason);
    tab(form->edResultadoDolar);
    EXPECT_EQ(form->rotuloNumero()->text(), u"2"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->cbPais);
    // The new country starts blank, so its result shows 0,00.
    EXPECT_TRUE(form->lbResultado->text() == u"0,00"_s);
    preencher(form->cbPais, u"999"_s);
    // This form's invalid-country message differs in wording from the one in the assets form.
    EXPECT_EQ(mensagens().last(), u"Código de pais inválido."_s);
    form->campos().carregar();
    preencher(form->cbPais, u"105"_s);
    preencher(form->edReceita, u"2000"_s);
    preencher(form->edResultadoDolar, u"1000"_s);
    // 2000 of income and no expense give 2.000,00. The dollar total becomes -300,50 + 1000 =
    // 699,50.
    EXPECT_EQ(form->lbResultado->text(), u"2.000,00"_s);
    EXPECT_EQ(form->lbTotalResultadoDolar->text(), u"699,50"_s);

    // Going back to the first country recomputes its result, -500,50, from the stored values.
    form->clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(form->lbResultado->text(), u"-500,50"_s);
    EXPECT_EQ(gravados(true, "RDAR", "ResultadoDolar"), (QStringList{u"-300,5"_s, u"1000"_s}));
    EXPECT_EQ(gravados(true, "RDAR", "CodigoPais"), (QStringList{u"23"_s, u"105"_s}));
    // Only the invalid country raised a message.
    EXPECT_EQ(mensagens().size(), 1);
}

// The texts of the four list forms.
TEST_F(RuralListas, TextsOfTheListForms) {
    // The fixed texts one list form must show: title, help context, the navigator hints in button
    // order, the delete question, and the code-order button with its search label.
    struct Textos {
        std::function<std::unique_ptr<TFichaLista>()> criar;
        QString titulo;
        int ajuda;
        QStringList hints;
        QString pergunta;
        // Empty: no ordering.
        QString ordemCodigo;
        QString rotuloPesquisa;
    };
    const Textos casos[] = {
        {[] { return std::make_unique<TfmIdentificacaoAR>(); },
         u"Dados e Identificação do Imóvel Explorado - Brasil"_s,
         17501,
         {u"Primeiro imóvel"_s, u"Imóvel anterior"_s, u"Próximo imóvel"_s, u"Último imóvel"_s,
          u"Novo imóvel"_s, u"Excluir imóvel"_s},
         u"Deseja excluir este Imovel?"_s,
         u"Código do Imóvel"_s,
         u"código do imóvel:"_s},
        {[] { return std::make_unique<TfmBensAR>(); },
         u"Bens da Atividade Rural - Brasil"_s,
         9506,
         {u"Primeiro bem"_s, u"Bem anterior"_s, u"Próximo bem"_s, u"Último bem"_s, u"Incluir bem"_s,
          u"Excluir bem"_s},
         u"Deseja excluir este bem?"_s,
         u"Código do Bem"_s,
         u"Código do bem:"_s},
        {[] { return std::make_unique<TfmDividasAR>(); },
         u"Dívidas Vinculadas à Atividade Rural - Brasil"_s,
         9507,
         {u"Primeira dívida"_s, u"Dívida anterior"_s, u"Dívida posterior"_s, u"Último dívida "_s,
          u"Incluir dívida "_s, u"Excluir dívida "_s},
         u"Deseja excluir esta dívida?"_s,
         QString(),
         QString()},
        {[] { return std::make_unique<TFMReceitasDespesasExteriorAR>(); },
         u"Receitas e Despesas - Exterior"_s,
         14002,
         {u"Primeiro país"_s, u"País anterior"_s, u"Próximo país"_s, u"Último país"_s, u"Novo país"_s,
          u"Excluir país"_s},
         u"Deseja excluir os dados deste país?"_s,
         QString(),
         QString()},
    };
    for (const Textos& t : casos) {
        SCOPED_TRACE(t.titulo.toStdString());
        // Each form is created with no place set, so the titles expected are those of Brazil,
        // apart from the abroad-only income form.
        std::unique_ptr<TFichaLista> form = t.criar();
        form->Ativar(m_host, m_id);
        EXPECT_EQ(form->Titulo(), t.titulo);
        EXPECT_EQ(form->contextoAjuda(), t.ajuda);
        EXPECT_EQ(form->navegador()->Hints(), t.hints);
        EXPECT_EQ(form->configuracao().perguntaExclusao, t.pergunta);
        // Forms without a code ordering have no code-order button at all, and their item button
        // and search label are not checked.
        if (t.ordemCodigo.isEmpty()) {
            EXPECT_EQ(form->botaoOrdemCodigo(), nullptr);
        } else {
            ASSERT_NE(form->botaoOrdemCodigo(), nullptr);
            EXPECT_EQ(form->botaoOrdemItem()->text(), u"N° do Item"_s);
            EXPECT_EQ(form->botaoOrdemCodigo()->text(), t.ordemCodigo);
            EXPECT_EQ(form->configuracao().rotuloPesquisaCodigo, t.rotuloPesquisa);
        }
        form->Desativar();
    }
    // The debts form is then activated abroad to check its title and the labels of its three
    // amounts.
    auto dividas = ativarEm<TfmDividasAR>(true);
    EXPECT_EQ(dividas->Titulo(), u"Dívidas Vinculadas à Atividade Rural - Exterior"_s);
    EXPECT_EQ(dividas->lbContraidaAnoAnterior->text(), u"Contraídas até 2001 R$:"_s);
    EXPECT_EQ(dividas->lbContraidaAnoAtual->text(), u"Contraídas em 2002 R$:"_s);
    EXPECT_EQ(dividas->lbPagaAnoAtual->text(), u"Efetivamente Pagas em  2002 R$:"_s);
    // On activation the focus lands on the debt's description.
    EXPECT_EQ(QApplication::focusWidget(), dividas->mmDiscriminacao);
}

// ---------------------------------------------------------------------------------------------
// Pending issues

TEST_F(RuralListas, EveryIssueOfTheChecksReachesItsRecordAndField) {
    // Brazil: a sound property, then one whose every field fails; abroad: one without an activity.
    {
        // Brazil gets a sound property next to one with code 10 but no name, location or area, a
        // participation of 150, condition 8 and a TVL of 12345678. Abroad gets a property with no
        // activity code, so the property fields' issues fall across both sections.
        auto& brasil = m_fachada->identificacaoAR().brasil();
        auto bom = brasil.novoItem();
        bom->setCodigo(u"10"_s);
        bom->setNomeImovel(u"Bom"_s);
        bom->setLocalizacaoImovel(u"Estrada"_s);
        bom->setArea(10);
        bom->setParticipacao(100);
        bom->setCondicaoExploracao(u"1"_s);
        bom->setNumeroTVL(u"12345679"_s);
        brasil.incluir(m_id, bom);
        auto ruim = brasil.novoItem();
        ruim->setCodigo(u"10"_s);
        ruim->setParticipacao(150);
        ruim->setCondicaoExploracao(u"8"_s);
        ruim->setNumeroTVL(u"12345678"_s);
        brasil.incluir(m_id, ruim);
        auto& exterior = m_fachada->identificacaoAR().exterior();
        auto semAtividade = exterior.novoItem();
        semAtividade->setNomeImovel(u"Sem atividade"_s);
        exterior.incluir(m_id, semAtividade);

        // An abroad asset with code 77, country 999, value -1 and no description.
        auto& bens = m_fachada->bensAR().exterior();
        auto bem = bens.novoItem();
        bem->setCodigo(u"77"_s);
        bem->setPaisBem(999);
        bem->setValorAnoAtual(-1);
        bens.incluir(m_id, bem);

        // A blank debt followed by one with three negative amounts.
        auto& dividas = m_fachada->dividasAR().brasil();
        dividas.incluir(m_id, dividas.novoItem());
        auto divida = dividas.novoItem();
        divida->setContraidaAnoAnterior(-1);
        divida->setContraidaAnoAtual(-2);
        divida->setPagaAnoAtual(-3);
        dividas.incluir(m_id, divida);

        // An income line with country 999, negative income and expense, and a dollar result of
        // 1e14.
        auto linha = std::make_shared<ReceitaDespesaExteriorAR>();
        linha->setCodigoPais(999);
        linha->setReceitaBrutaTotal(-1);
        linha->setDespesaCusteioInvestimento(-1);
        linha->setResultadoDolar(1e14);
        m_fachada->receitasDespesasExteriorAR().incluir(m_id, linha);
    }
    ListaPendencias lista;
    // The declaration's check fills lista with every issue, across all its fichas.
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);

    TfmIdentificacaoAR imoveis;
    TfmBensAR bens;
    TfmDividasAR dividas;
    TFMReceitasDespesasExteriorAR receitas;
    // The form of each ficha's name, and its section.
    std::map<QString, std::pair<TFichaLista*, bool>> formularios;
    for (const bool exterior : {false, true}) {
        formularios[FichaIdentificacaoAR::nome(exterior)] = {&imoveis, exterior};
        formularios[FichaBensAR::nome(exterior)] = {&bens, exterior};
        formularios[FichaDividasAR::nome(exterior)] = {&dividas, exterior};
    }
    formularios[FichaReceitasDespesasExteriorAR::Nome] = {&receitas, true};

    std::map<QString, std::set<QString>> alcancados;
    for (const Pendencia& p : lista) {
        const auto f = formularios.find(p.ficha);
        // Issues of fichas other than these four are not part of this test.
        if (f == formularios.end()) {
            continue;
        }
        SCOPED_TRACE((p.ficha + u" / "_s + p.campo + u" / "_s + QString::number(p.item)).toStdString());
        auto [form, exterior] = f->second;
        // The section is set before activating for the issue, because the issue's record and field
        // exist only in that section.
        form->DefinirLocalizacao(SecaoAR::pais(exterior));
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        // The form's title must equal the issue's ficha name, and its shown number must equal the
        // issue's item.
        EXPECT_EQ(form->Titulo(), p.ficha);
        EXPECT_EQ(form->rotuloNumero()->text(), QString::number(p.item));
        // The control for the issue's field must exist, be visible and have the focus.
        QWidget* controle = form->controlePendencia(p.campo);
        ASSERT_NE(controle, nullptr);
        EXPECT_TRUE(controle->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), controle);
        // Fields reached are collected by the form's objectName, which the checks below expect to
        // equal each form's Classe.
        alcancados[f->second.first->objectName()].insert(p.campo);
        form->Desativar();
    }
    using CI = FichaIdentificacaoAR::Campo;
    using CB = FichaBensAR::Campo;
    using CD = FichaDividasAR::Campo;
    using CR = FichaReceitasDespesasExteriorAR::Campo;
    // Each field listed must have been reached by at least one issue.
    EXPECT_EQ(alcancados[TfmIdentificacaoAR::Classe],
              (std::set<QString>{CI::Codigo, CI::Nome, CI::Localizacao, CI::Area, CI::Participacao,
                                 CI::Condicao, CI::NumeroTVL}));
    EXPECT_EQ(alcancados[TfmBensAR::Classe],
              (std::set<QString>{CB::Codigo, CB::Pais, CB::Discriminacao, CB::Valor}));
    EXPECT_EQ(alcancados[TfmDividasAR::Classe],
              (std::set<QString>{CD::Discriminacao, CD::ContraidaAnoAnterior, CD::ContraidaAnoAtual,
                                 CD::PagaAnoAtual}));
    EXPECT_EQ(alcancados[TFMReceitasDespesasExteriorAR::Classe],
              (std::set<QString>{CR::Pais, CR::Receita, CR::Despesa, CR::ResultadoDolar}));
    // Activations for pending issues never show the opening notice.
    EXPECT_EQ(m_janelas->quantas(kAviso), 0);

    // A field the form does not know.
    try {
        // A field the form cannot map must throw EErroZorb naming the field. ADD_FAILURE catches
        // the case where nothing is thrown.
        bens.AtivarPendencia(m_host, m_id,
                             Pendencia(true, 1, u"m"_s, u"Campo que não existe"_s, FichaBensAR::nome(false)));
        ADD_FAILURE() << "sem erro";
    } catch (const EErroZorb& e) {
        EXPECT_EQ(e.mensagem(),
                  u"O campo pendente especificado não foi tratado pela ficha: Campo que não existe"_s);
    }
    // Nothing in this test may have raised a message.
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
}

} // namespace
