// The payments and donations ficha: the notice at each load, its fields (the code with its warning,
// the beneficiary's number, the reimbursed part enabled by the code), the windows of the private
// pension and incentive limits, and the positioning at its pending issues.
#include "AmbienteFicha.h"
#include "DialogoModal.h"
#include "JanelasGravadas.h"

#include "model/Ordenacao.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/formularios/TfmPagtos.h"
#include "ui/formularios/TfrAvisoPagtos.h"
#include "ui/formularios/TfrPagamentosQuadro17_8_7.h"
#include "ui/formularios/TfrPagamentosQuadro17_8_8.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// A CNPJ the form takes without any message (see
// `TypedPaymentIsStoredWithItsNumberShownFormatted`). It is used as every payer and beneficiary
// number, so any number warning in a test comes only from what that test types.
const QString kCnpj = u"11222333000181"_s;
// Class names of the windows. `quantas` counts the recorded windows of a given class.
const char* const kQuadroPrevidencia = "TfrPagamentosQuadro17_8_7";
const char* const kQuadroIncentivo = "TfrPagamentosQuadro17_8_8";
const char* const kAviso = "TfrAvisoPagtos";

class Pagamentos : public AmbienteFicha {
protected:
    void SetUp() override {
        AmbienteFicha::SetUp();
        // The recorder replaces the modal windows. Each window shown is recorded, with its class,
        // title and texts, instead of waiting for a user.
        m_janelas = std::make_shared<JanelasGravadas>();
        // The table of each limit window, as it was shown.
        m_janelas->aoExibir = [this](QDialog& janela) {
            // Other windows, such as the notice, are only recorded, with nothing copied here.
            if (auto* quadro = qobject_cast<TfrQuadroLimite*>(&janela)) {
                m_quadros.append(quadro->quadro());
                m_demonstrativos.append(quadro->lbDemonstrativo->text());
            }
        };
        JanelasModais::instalar(m_janelas);
    }
    void TearDown() override {
        // The form is destroyed first, so it never outlives the recorder or the environment that
        // the base `TearDown` clears.
        form.reset();
        JanelasModais::instalar(nullptr);
        AmbienteFicha::TearDown();
    }

    // Taxable income of the holder from a legal entity.
    void gravarRendimento(double valor) {
        // `incluir` followed by `salvar`, the same pair `gravarPagamento` uses, stores the item
        // before the form is opened.
        auto r = FichaRendPJTitular::novoItem();
        r->setCGCCPF(kCnpj);
        r->setNomeFontePagadora(u"Empresa"_s);
        r->setRedimentoPJ(valor);
        m_fachada->rendPJ().titular().incluir(m_id, r);
        m_fachada->rendPJ().titular().salvar(m_id);
    }
    // `dedutivel` defaults to 0 and `nome` to "Escola"; the saved-file expectations of later tests
    // rely on both.
    void gravarPagamento(const QString& codigo, double pago, double dedutivel = 0, const QString& nome = u"Escola"_s) {
        auto p = FichaPagamentos::novoItem(m_id);
        p->setCodigo(codigo);
        p->setNome(nome);
        p->setNIBeneficiario(kCnpj);
        p->setValorPago(pago);
        p->setValorDedutivel(dedutivel);
        m_fachada->pagamentos().incluir(m_id, p);
        m_fachada->pagamentos().salvar(m_id);
    }

    // Types a field and leaves it by clicking outside the form (Tab in the last field of a record
    // would go on to the next one).
    void preencherCampo(QWidget* campo, const QString& texto) {
        digitar(campo, texto);
        QTest::mouseClick(m_fora, Qt::LeftButton);
    }
    // Fills the four fields one at a time, each left by a click outside, so each field's own check
    // runs before the next field is typed.
    void preencher(const QString& codigo, const QString& nome, const QString& numero, const QString& pago) {
        preencherCampo(form->cbCodigo, codigo);
        preencherCampo(form->edNome, nome);
        preencherCampo(form->edNIBeneficiario, numero);
        preencherCampo(form->edValorPago, pago);
    }

    // The payments of the saved file: (code, name, number, paid, reimbursed) as written.
    QList<QStringList> pagamentosGravados() {
        // Reads the saved DEC file rather than the collection, so the tests compare what was
        // written. Values are attribute strings, such as "1500,5" with a comma and no trailing
        // zero.
        QList<QStringList> r;
        const auto doc = lerDEC();
        const pugi::xml_node secao = elemento(doc, "Pagamentos");
        // One row per child of the `Pagamentos` element, in file order.
        for (pugi::xml_node n = secao.first_child(); n; n = n.next_sibling()) {
            r << QStringList{atributo(n, "Codigo"), atributo(n, "Nome"), atributo(n, "NIBeneficiario"),
                             atributo(n, "ValorPago"), atributo(n, "ValorDedutivel")};
        }
        return r;
    }

    std::shared_ptr<JanelasGravadas> m_janelas;
    // One entry per limit window shown, holding that window's (label, value) rows.
    QList<QList<QPair<QString, QString>>> m_quadros;
    QStringList m_demonstrativos;
    std::unique_ptr<TfmPagtos> form;
};

TEST_F(Pagamentos, TextsOfTheListForm) {
    form = ativar<TfmPagtos>();
    EXPECT_EQ(form->Titulo(), u"Pagamentos e Doações Efetuados"_s);
    EXPECT_EQ(form->contextoAjuda(), 7001);
    EXPECT_EQ(form->navegador()->Hints(),
              (QStringList{u"Primeiro pagamento"_s, u"Pagamento anterior"_s, u"Próximo pagamento"_s,
                           u"Último pagamento"_s, u"Novo pagamento"_s, u"Excluir pagamento"_s}));
    EXPECT_EQ(form->configuracao().perguntaExclusao, u"Deseja excluir este pagamento?"_s);
    EXPECT_EQ(form->rotuloCabecalho()->text(), u"Dados do Pagamento de n° "_s);
    ASSERT_NE(form->botaoOrdemCodigo(), nullptr);
    EXPECT_EQ(form->botaoOrdemItem()->text(), u"N° do Item"_s);
    EXPECT_EQ(form->botaoOrdemCodigo()->text(), u"Código do Pagamento"_s);
    EXPECT_EQ(form->configuracao().rotuloPesquisaCodigo, u"código do pagamento:"_s);
    EXPECT_EQ(QApplication::focusWidget(), form->cbCodigo);
    // Right after activation the code box has focus and offers ten entries.
    EXPECT_EQ(form->cbCodigo->count(), 10);
}

TEST_F(Pagamentos, NoticeAtEveryLoadButNotAtAPendingIssue) {
    form = ativar<TfmPagtos>();
    // The first activation shows exactly one window, the notice.
    ASSERT_EQ(m_janelas->janelas().size(), 1u);
    const JanelaGravada& aviso = m_janelas->janelas()[0];
    EXPECT_EQ(aviso.classe, QString::fromLatin1(kAviso));
    EXPECT_EQ(aviso.titulo, u"ZORB2003"_s);
    EXPECT_TRUE(aviso.textos.contains(u"PAGAMENTOS E DOAÇÕES EFETUADOS"_s));
    EXPECT_TRUE(aviso.textos.contains(
        u"     Relacione nesta ficha todos os pagamentos e doações efetuados a pessoas físicas tais como: \na)pensão "
        u"alimentícia;\nb)aluguéis;\nc)despesas com instrução;\nd)despesas médicas;\ne)pagamentos a profissionais "
        u"autônomos, mesmo que estas despesas não constituam deduções. \n\n     Relacione também todos os pagamentos "
        u"efetuados a pessoas jurídicas, desde que constituam dedução.(Decreto-lei nº 2.396/87, Art. 13, §§ 1º e 2º)."_s));
    form->Desativar();
    form->Ativar(m_host, m_id);
    // Reactivating shows the notice again, so the count reaches 2. Opening at a pending issue
    // afterwards leaves it at 2, and no message box appears.
    EXPECT_EQ(m_janelas->quantas(kAviso), 2);
    form->Desativar();
    form->AtivarPendencia(m_host, m_id,
                          Pendencia(false, 1, u"m"_s, FichaPagamentos::Campo::NomeBeneficiario, FichaPagamentos::Nome));
    EXPECT_EQ(m_janelas->quantas(kAviso), 2);
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Pagamentos, NoticeIsAModalWindowClosedByItsOKButton) {
    // Removing the recorder lets the real modal notice appear. The handler checks the notice, then
    // closes it with its OK button so activation can go on.
    JanelasModais::instalar(nullptr);
    bool visto = false;
    quandoAparecer<TfrAvisoPagtos>([&visto](TfrAvisoPagtos* aviso) {
        visto = aviso->isModal() && aviso->btOK->text() == u"&OK"_s;
        aviso->btOK->click();
    });
    form = ativar<TfmPagtos>();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(form->isVisible());
    // Once the notice is closed the form is visible, and its collection holds one record even
    // though nothing was stored.
    EXPECT_EQ(form->colecao()->quantidade(), 1);
}

TEST_F(Pagamentos, TypedPaymentIsStoredWithItsNumberShownFormatted) {
    form = ativar<TfmPagtos>();
    preencher(u"03"_s, u"Clínica Boa Saúde"_s, kCnpj, u"1500,5"_s);
    // Code 03 fills the description label.
    EXPECT_EQ(form->lbDescricaoCodigo->text(), u"Despesas médicas - médicos, dentistas e demais profissionais de saúde"_s);
    EXPECT_EQ(form->edNIBeneficiario->text(), u"11.222.333/0001-81"_s);
    // Entering the field shows the digits only.
    form->edNIBeneficiario->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->edNIBeneficiario->text(), kCnpj);
    // `lbTotalPago` shows the amount paid, "1.500,50", even after a reimbursed part of 100 is
    // typed.
    preencherCampo(form->edValorDedutivel, u"100"_s);
    EXPECT_EQ(form->lbTotalPago->text(), u"1.500,50"_s);
    // Moving to a new record writes the typed one, and the file then holds it exactly as typed.
    form->clicar(TNavigateBtn::nbInsert);
    EXPECT_EQ(pagamentosGravados(),
              (QList<QStringList>{{u"03"_s, u"Clínica Boa Saúde"_s, kCnpj, u"1500,5"_s, u"100"_s}}));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
}

TEST_F(Pagamentos, FieldRefusalsAndWarnings) {
    form = ativar<TfmPagtos>();
    // Code 11 is refused. The label and a message both say so, and the stored code stays empty;
    // code 01 is then taken.
    preencherCampo(form->cbCodigo, u"11"_s);
    EXPECT_EQ(form->lbDescricaoCodigo->text(), u"Código de pagamentos e doações em branco ou inválido"_s);
    EXPECT_EQ(mensagens().last(), u"Código de pagamentos e doações em branco ou inválido."_s);
    EXPECT_TRUE(form->atual()->codigo().isEmpty());
    preencherCampo(form->cbCodigo, u"01"_s);
    EXPECT_EQ(form->atual()->codigo(), u"01"_s);

    // The declarant's own CPF is refused; a number that is no CPF nor CNPJ is kept with a warning.
    preencherCampo(form->edNIBeneficiario, Cpf);
    EXPECT_EQ(mensagens().last(), u"Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante."_s);
    EXPECT_TRUE(form->atual()->niBeneficiario().isEmpty());
    // "123" is neither a CPF nor a CNPJ. It raises a warning dialog of type `Aviso` but is stored
    // anyway.
    preencherCampo(form->edNIBeneficiario, u"123"_s);
    EXPECT_EQ(m_dialogos->dialogos().back().tipo, TipoDialogo::Aviso);
    EXPECT_EQ(mensagens().last(), u"Número de inscrição no CNPJ/CPF inválido."_s);
    EXPECT_EQ(form->atual()->niBeneficiario(), u"123"_s);

    // The reimbursed part is never more than the amount paid.
    preencherCampo(form->edValorPago, u"100"_s);
    preencherCampo(form->edValorDedutivel, u"100,01"_s);
    // The refused 100,01 leaves the stored value at 0 and keeps focus in the field, so it must be
    // corrected there.
    EXPECT_EQ(mensagens().last(), u"Valor Reembolsado ou Parcela Não Dedutível maior que valor pago."_s);
    EXPECT_EQ(form->atual()->valorDedutivel(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form->edValorDedutivel);
}

TEST_F(Pagamentos, ReimbursedPartFollowsTheCode) {
    form = ativar<TfmPagtos>();
    preencher(u"01"_s, u"Escola"_s, kCnpj, u"1000"_s);
    // Code 01 enables the reimbursed field, and its value is stored.
    ASSERT_TRUE(form->edValorDedutivel->isEnabled());
    preencherCampo(form->edValorDedutivel, u"250"_s);
    EXPECT_EQ(form->atual()->valorDedutivel(), 250);

    // Switching to code 06 disables and clears the field and zeroes the stored value, which
    // `Desativar` writes as "0".
    preencherCampo(form->cbCodigo, u"06"_s);
    EXPECT_FALSE(form->edValorDedutivel->isEnabled());
    EXPECT_TRUE(form->edValorDedutivel->text().isEmpty());
    EXPECT_EQ(form->atual()->valorDedutivel(), 0);
    form->Desativar();
    EXPECT_EQ(pagamentosGravados(), (QList<QStringList>{{u"06"_s, u"Escola"_s, kCnpj, u"1000"_s, u"0"_s}}));

    // Back to a code that takes it: enabled, showing the zero kept.
    form->Ativar(m_host, m_id);
    preencherCampo(form->cbCodigo, u"09"_s);
    EXPECT_TRUE(form->edValorDedutivel->isEnabled());
    EXPECT_EQ(form->edValorDedutivel->text(), u"0,00"_s);
}

TEST_F(Pagamentos, StoredReimbursedPartOfACodeWithoutOneIsZeroedWhenShown) {
    // A reimbursed part of 40 stored under code 07 is zeroed when the record is shown. That marks
    // the form changed, so `Desativar` writes "0".
    gravarPagamento(u"07"_s, 500, 40);
    form = ativar<TfmPagtos>();
    EXPECT_FALSE(form->edValorDedutivel->isEnabled());
    EXPECT_TRUE(form->edValorDedutivel->text().isEmpty());
    EXPECT_EQ(form->atual()->valorDedutivel(), 0);
    EXPECT_TRUE(form->Alterado());
    form->Desativar();
    EXPECT_EQ(pagamentosGravados(), (QList<QStringList>{{u"07"_s, u"Escola"_s, kCnpj, u"500"_s, u"0"_s}}));
}

TEST_F(Pagamentos, CodeOfDonationsToTheFundsWarnsOfWhatIsDeductible) {
    form = ativar<TfmPagtos>();
    // Choosing 08 shows one "Atenção" dialog with the notice text.
    preencherCampo(form->cbCodigo, u"08"_s);
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    EXPECT_EQ(m_dialogos->dialogos()[0].titulo, u"Atenção"_s);
    EXPECT_EQ(mensagens()[0],
              u"Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. Somente aquelas "
              u"contribuições feitas diretamente aos fundos controlados pelos Conselhos Municipais, Estaduais e "
              u"Nacional dos Direitos da Criança e do Adolescente poderão ser deduzidas na Declaração de Ajuste Anual, "
              u"observado o limite de 6% (para o total das deduções, incluindo também as doações de incentivo à "
              u"cultura e de incentivo às atividades audiovisuais, se houver) do imposto apurado."_s);
    EXPECT_EQ(form->atual()->codigo(), u"08"_s);
    // Choosing 09 afterwards adds no message, so the notice comes with 08 only.
    preencherCampo(form->cbCodigo, u"09"_s);
    EXPECT_EQ(mensagens().size(), 1);
}

TEST_F(Pagamentos, PensionWindowOnceForEachExitAboveTheLimitNeverWithin) {
    // An income of 20000 gives a limit of 12%, which is 2400. The stored code 07 item of 400
    // counts in the total along with each code 06 amount.
    gravarRendimento(20000);
    gravarPagamento(u"07"_s, 400);
    form = ativar<TfmPagtos>();
    form->clicar(TNavigateBtn::nbInsert);
    preencher(u"06"_s, u"Previdência S.A."_s, kCnpj, u"2000"_s);
    // 2000 + 400 is exactly 12% of 20000.
    EXPECT_EQ(m_janelas->quantas(kQuadroPrevidencia), 0);

    // 2600 + 400 = 3000, which is over the 2400 limit, so exactly one window appears with its text
    // and five rows.
    preencherCampo(form->edValorPago, u"2600"_s);
    ASSERT_EQ(m_janelas->quantas(kQuadroPrevidencia), 1);
    EXPECT_EQ(m_janelas->janelas().back().titulo, u"Limite de Contribuição à Previdência Privada e FAPI"_s);
    EXPECT_EQ(m_demonstrativos.last(),
              u"     De acordo com os dados de sua declaração, o total de deduções é R$ 3.000,00 e o limite legal é R$ "
              u"2.400,00, conforme o demonstrativo abaixo."_s);
    EXPECT_EQ(m_quadros.last(), (QList<QPair<QString, QString>>{
                                    {u"Contribuição à Previdência Privada"_s, u"2.600,00"_s},
                                    {u"FAPI"_s, u"400,00"_s},
                                    {u"Total"_s, u"3.000,00"_s},
                                    {u"Rendimento Tributável"_s, u"20.000,00"_s},
                                    {u"12% do rendimento tributável"_s, u"2.400,00"_s},
                                }));

    // Passing through the field without a change shows nothing; a change left by a command shows it once.
    form->edValorPago->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(m_fora, Qt::LeftButton);
    EXPECT_EQ(m_janelas->quantas(kQuadroPrevidencia), 1);
    // The new amount is typed without leaving the field. `nbFirst` then leaves the record, which
    // runs the check: a second window appears.
    digitar(form->edValorPago, u"2700"_s);
    form->clicar(TNavigateBtn::nbFirst);
    EXPECT_EQ(m_janelas->quantas(kQuadroPrevidencia), 2);
    // The ficha keeps the amount paid.
    EXPECT_EQ(pagamentosGravados().last()[3], u"2700"_s);
    // Neither code here ever opens the incentive window.
    EXPECT_EQ(m_janelas->quantas(kQuadroIncentivo), 0);
}

TEST_F(Pagamentos, IncentiveWindowWithTheTaxOfTheTable) {
    // Base 30000: table tax 3173.10, its 6% 190.38.
    gravarRendimento(30000);
    form = ativar<TfmPagtos>();
    // 200 is over the limit of 190.38, so the incentive window appears once, with the code 09
    // amount in the culture row.
    preencher(u"09"_s, u"Projeto Cultural"_s, kCnpj, u"200"_s);
    EXPECT_EQ(m_janelas->quantas(kQuadroIncentivo), 1);
    EXPECT_EQ(m_quadros.last(), (QList<QPair<QString, QString>>{
                                    {u"1 - Estatuto da Criança"_s, u"0,00"_s},
                                    {u"2 - Incentivo à Cultura"_s, u"200,00"_s},
                                    {u"3 -Incentivo à Atividade Audiovisual"_s, u"0,00"_s},
                                    {u"Total(1+2+3)"_s, u"200,00"_s},
                                    {u"Imposto"_s, u"3.173,10"_s},
                                    {u"6% do imposto"_s, u"190,38"_s},
                                }));
    EXPECT_EQ(m_janelas->janelas().back().titulo, u"Limite de Dedução de Incentivo"_s);
    // The reimbursed part brings it within the limit: no window.
    preencherCampo(form->edValorDedutivel, u"9,62"_s);
    EXPECT_EQ(m_janelas->quantas(kQuadroIncentivo), 1);
    // Worked numbers: 200 − 9.62 = 190.38, equal to the limit, so no window appears. 200 − 9.61 =
    // 190.39, one cent over, so the window appears again.
    preencherCampo(form->edValorDedutivel, u"9,61"_s);
    EXPECT_EQ(m_janelas->quantas(kQuadroIncentivo), 2);
    EXPECT_EQ(m_janelas->quantas(kQuadroPrevidencia), 0);
}

// The pending-issue field names and the control each leads to.
struct CasoPendencia {
    // `campo` points to one of the static field names in `FichaPagamentos::Campo`. `controle` is
    // the `objectName` that should get focus.
    const QString* campo;
    const char* controle;
};

// Lets gtest name each parameter by its field name instead of printing the struct's raw bytes.
void PrintTo(const CasoPendencia& c, std::ostream* os) { *os << c.campo->toStdString(); }

using Campo = FichaPagamentos::Campo;

const CasoPendencia kCasosPendencia[] = {
    {&Campo::Codigo, "cbCodigo"},
    {&Campo::NIBeneficiario, "edNIBeneficiario"},
    {&Campo::NomeBeneficiario, "edNome"},
    {&Campo::ValorPago, "edValorPago"},
    {&Campo::ValorDedutivel, "edValorDedutivel"},
};

// Combines the fixture with the parameter, so each field runs with the same setup and teardown.
class PendenciaPagamentos : public Pagamentos, public ::testing::WithParamInterface<CasoPendencia> {};

TEST_P(PendenciaPagamentos, PendenciaOpensItsRecordAtItsField) {
    gravarPagamento(u"01"_s, 10, 0, u"Primeira"_s);
    gravarPagamento(u"02"_s, 20, 0, u"Segunda"_s);
    form = std::make_unique<TfmPagtos>();
    // The second record is named, and the checks that follow expect its number and name on screen.
    // `processEvents` runs pending events before the focus is read.
    form->AtivarPendencia(m_host, m_id, Pendencia(true, 2, u"mensagem"_s, *GetParam().campo, FichaPagamentos::Nome));
    QApplication::processEvents();
    EXPECT_EQ(form->rotuloNumero()->text(), u"2"_s);
    EXPECT_EQ(form->edNome->text(), u"Segunda"_s);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(GetParam().controle));
}

INSTANTIATE_TEST_SUITE_P(Campos, PendenciaPagamentos, ::testing::ValuesIn(kCasosPendencia));

TEST_F(Pagamentos, EveryPendenciaOfTheCheckReachesAControl) {
    // An unknown code, a missing name, an invalid number, nothing paid, a reimbursed part above the
    // amount paid and negative values.
    gravarPagamento(u"99"_s, 0, 0, QString());
    // A second record, included without `salvar`, with an invalid number and negative values.
    // Together with the "99" record it supplies the issues the comment above lists.
    auto invalido = FichaPagamentos::novoItem(m_id);
    invalido->setCodigo(u"01"_s);
    invalido->setNome(u"Escola"_s);
    invalido->setNIBeneficiario(u"123"_s);
    invalido->setValorPago(-5);
    invalido->setValorDedutivel(-1);
    m_fachada->pagamentos().incluir(m_id, invalido);
    ListaPendencias lista;
    m_fachada->pagamentos().verificar(m_id, lista);
    QSet<QString> campos;
    form = std::make_unique<TfmPagtos>();
    // Each issue is opened on the same form, and `Desativar` runs after each one so the next
    // `AtivarPendencia` starts from a closed form.
    for (const Pendencia& p : lista) {
        SCOPED_TRACE(p.campo.toStdString());
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        ASSERT_NE(form->controlePendencia(p.campo), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), form->controlePendencia(p.campo));
        form->Desativar();
        campos.insert(p.campo);
    }
    // The issues must name five distinct fields, as many as `kCasosPendencia` lists.
    EXPECT_EQ(campos.size(), 5);
}

TEST_F(Pagamentos, SearchByCodeInTheCodeOrdering) {
    gravarPagamento(u"05"_s, 10, 0, u"Primeira"_s);
    gravarPagamento(u"01"_s, 20, 0, u"Segunda"_s);
    form = ativar<TfmPagtos>();
    // Switching to the code ordering keeps the current record, "Primeira", on screen and shows the
    // search box. In that order the collection's first record is code 01.
    form->botaoOrdemCodigo()->click();
    EXPECT_EQ(form->edNome->text(), u"Primeira"_s);
    EXPECT_TRUE(form->caixaPesquisaCodigo()->isVisible());
    EXPECT_EQ(form->colecao()->primeiro()->codigo(), u"01"_s);
    // Typing 01 moves to the matching record, "Segunda". Typing 07, which no record has, gives the
    // "não encontrado" message.
    digitar(form->caixaPesquisaCodigo(), u"01"_s);
    EXPECT_EQ(form->edNome->text(), u"Segunda"_s);
    digitar(form->caixaPesquisaCodigo(), u"07"_s);
    EXPECT_EQ(mensagens().last(), u"Pagamento com código 07 não encontrado."_s);
}

} // namespace
