// The variable-income statement: it opens on January after its notice, a gain or a loss is typed
// with its sign and stored when the field is left, the months follow one another with what each
// carries, the carried-in fields are typed in January only, and every issue of the check reaches its
// month and field.
#include "AmbienteFicha.h"

#include "model/FichaRendaVariavel.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/formularios/TFMRendaVariavel.h"

#include <QLabel>
#include <QSet>
#include <QToolButton>

namespace {

using enum Mercado;
// Short names for the two kinds of operation, used to pick fields and computed values.
constexpr TipoOperacao kComuns = TipoOperacao::Comuns;
constexpr TipoOperacao kDayTrade = TipoOperacao::DayTrade;

class FichaRendaVariavelTest : public AmbienteFicha {
protected:
    // The month as the registry holds it now.
    RendaVariavel& mesGuardado(int mes) {
        // Recovers the registry in its current state and returns that month's row, so reads see
        // what the form has stored so far rather than the saved file.
        return *TabelaMensal::linhaDoMes(*m_fachada->rendaVariavel().recuperar(m_id, Ordenacao::Atual), mes);
    }

    // Types into the field and leaves it with Tab.
    static void informar(QLineEdit* campo, const QString& texto) {
        digitar(campo, texto);
        // Leaving the field with Tab is what stores the typed value.
        tab(campo);
    }
};

TEST_F(FichaRendaVariavelTest, OpensOnJanuaryAfterItsNotice) {
    auto form = ativar<TFMRendaVariavel>();
    // The notice is the only dialog on first activation, with a single Ok button and paragraphs
    // separated by "\r\r".
    ASSERT_EQ(m_dialogos->dialogos().size(), 1u);
    const DialogoGravado& aviso = m_dialogos->dialogos().front();
    EXPECT_EQ(aviso.titulo, QStringLiteral("ZORB2003"));
    EXPECT_EQ(aviso.botoes, BotoesDialogo(BotaoDialogo::Ok));
    EXPECT_EQ(aviso.mensagem,
              QStringLiteral(
                  "DEMONSTRATIVO DE RENDA VARIÁVEL\r\r"
                  "Este demonstrativo deve ser preenchido pelo contribuinte pessoa física, residente ou domiciliado "
                  "no Brasil, que durante o ano-calendário de 2002 efetuou no Brasil:\r\r"
                  "a) alienação de ações no mercado à vista em bolsa de valores;\r\r"
                  "b) alienação de ouro, ativo financeiro, no mercado disponível ou à vista em bolsa de mercadorias, "
                  "de futuro ou diretamente junto a instituições financeiras;\r\r"
                  "c) operações nos mercados a termo, de opções e futuro, realizadas em bolsa de valores, de "
                  "mercadorias e de futuros, com qualquer ativo;\r\r"
                  "d) operações realizadas em mercados de liquidação futura, fora de bolsa, inclusive com opções "
                  "flexíveis."));
    EXPECT_EQ(form->Titulo(), QStringLiteral("Demonstrativo de Renda Variável"));
    // The form opens on month 1 with its button checked and focus on the first market field of
    // ordinary operations.
    EXPECT_EQ(form->mesAtual(), 1);
    EXPECT_EQ(form->cabecalho()->text(), QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - JANEIRO"));
    EXPECT_TRUE(form->botaoMes(1)->isChecked());
    QStringList botoes;
    for (int mes = 1; mes <= 12; ++mes) {
        botoes << form->botaoMes(mes)->text();
    }
    EXPECT_EQ(botoes, QStringList({QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"),
                                   QStringLiteral("ABR"), QStringLiteral("MAI"), QStringLiteral("JUN"),
                                   QStringLiteral("JUL"), QStringLiteral("AGO"), QStringLiteral("SET"),
                                   QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ")}));
    EXPECT_EQ(QApplication::focusWidget(), form->campoMercado(kComuns, MercVistaAcoes));
    // The day-trade rate is shown as 20%.
    EXPECT_EQ(form->calculadas(kDayTrade).aliquota->text(), QStringLiteral("20%"));
}

TEST_F(FichaRendaVariavelTest, SignedLossIsStoredAndCarriedIntoFebruary) {
    auto form = ativar<TFMRendaVariavel>();
    QLineEdit* acoes = form->campoMercado(kComuns, MercVistaAcoes);
    // A loss is typed with its minus, and the field keeps the sign once left.
    informar(acoes, QStringLiteral("-1.000,00"));
    EXPECT_EQ(acoes->text(), QStringLiteral("-1.000,00"));
    EXPECT_EQ(mesGuardado(1).gcComuns().valor(MercVistaAcoes), -1000);
    // A result of -1000 gives a loss of 1.000,00 shown without sign and a base of 0,00.
    EXPECT_EQ(form->calculadas(kComuns).resultado->text(), QStringLiteral("-1.000,00"));
    EXPECT_EQ(form->calculadas(kComuns).prejuizo->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(form->calculadas(kComuns).base->text(), QStringLiteral("0,00"));

    // February: the loss comes in, and a gain of 3 000,00 leaves a base of 2 000,00.
    form->botaoMes(2)->click();
    EXPECT_EQ(form->mesAtual(), 2);
    EXPECT_EQ(form->cabecalho()->text(), QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - FEVEREIRO"));
    // The same field now shows February's own value.
    EXPECT_EQ(acoes->text(), QStringLiteral("0,00"));
    // January's loss arrives as February's carried-in negative result.
    EXPECT_EQ(form->campoResultadoNegativo(kComuns)->text(), QStringLiteral("1.000,00"));
    informar(form->campoMercado(kComuns, MercOpcoesAcoes), QStringLiteral("3000"));
    informar(form->campoIRFonteDayTradeMes(), QStringLiteral("150"));
    // 3000 gained less the 1000 carried in leaves a base of 2000; the expected tax 400 is 20% of
    // it, 400 - 150 withheld leaves 250 to pay, and nothing remains to offset.
    EXPECT_EQ(form->calculadas(kComuns).base->text(), QStringLiteral("2.000,00"));
    EXPECT_EQ(form->calculadas(kComuns).imposto->text(), QStringLiteral("400,00"));
    EXPECT_EQ(form->totalImpostoDevido()->text(), QStringLiteral("400,00"));
    EXPECT_EQ(form->impostoAPagar()->text(), QStringLiteral("250,00"));
    EXPECT_EQ(form->irFonteACompensar()->text(), QStringLiteral("0,00"));

    form->Desativar();
    // The saved file lists months as RendaVariavel elements, January first and February as its
    // next sibling.
    const auto doc = lerDEC();
    const pugi::xml_node janeiro = elemento(elemento(doc, "RendaVariaveis"), "RendaVariavel");
    EXPECT_EQ(atributo(janeiro, "Mes"), QStringLiteral("1"));
    EXPECT_EQ(atributo(elemento(janeiro, "GCComuns"), "MercVistaAcoes"), QStringLiteral("-1000"));
    const pugi::xml_node fevereiro = janeiro.next_sibling();
    EXPECT_EQ(atributo(fevereiro, "IRFonteDayTradeMes"), QStringLiteral("150"));
    EXPECT_EQ(atributo(elemento(fevereiro, "GCComuns"), "MercOpcoesAcoes"), QStringLiteral("3000"));
    // Only the notice, since no value was refused.
    EXPECT_EQ(mensagens().size(), 1) << "only the notice";
}

TEST_F(FichaRendaVariavelTest, CarriedInFieldsAreTypedInJanuaryOnly) {
    auto form = ativar<TFMRendaVariavel>();
    QLineEdit* negativoComuns = form->campoResultadoNegativo(kComuns);
    QLineEdit* negativoDayTrade = form->campoResultadoNegativo(kDayTrade);
    QLineEdit* irAnteriores = form->campoIRFonteMesesAnteriores();
    // In January the carried-in fields take typing and focus.
    for (QLineEdit* campo : {negativoComuns, negativoDayTrade, irAnteriores}) {
        EXPECT_FALSE(campo->isReadOnly()) << campo->objectName().toStdString();
        EXPECT_EQ(campo->focusPolicy(), Qt::StrongFocus) << campo->objectName().toStdString();
    }
    // -500 carried in plus a 200 gain leaves a loss of 300; with no tax due, the 20 withheld
    // earlier stays as 20,00 to offset.
    informar(negativoComuns, QStringLiteral("-500"));
    informar(irAnteriores, QStringLiteral("20"));
    informar(form->campoMercado(kComuns, MercFuturoOutros), QStringLiteral("200"));
    EXPECT_EQ(mesGuardado(1).resultNegAteMesAnteriorOpComuns(), -500);
    EXPECT_EQ(mesGuardado(1).irFonteDayTradeAnteriorJaneiro(), 20);
    EXPECT_EQ(form->calculadas(kComuns).prejuizo->text(), QStringLiteral("300,00"));
    EXPECT_EQ(form->irFonteACompensar()->text(), QStringLiteral("20,00"));

    // mostrarMes returns whether the month was shown.
    ASSERT_TRUE(form->mostrarMes(3));
    EXPECT_EQ(form->cabecalho()->text(), QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - MARÇO"));
    // Outside January the same fields are read-only, take no focus and are painted with a base
    // colour unlike that of the editable tax-paid field.
    for (QLineEdit* campo : {negativoComuns, negativoDayTrade, irAnteriores}) {
        EXPECT_TRUE(campo->isReadOnly()) << campo->objectName().toStdString();
        EXPECT_EQ(campo->focusPolicy(), Qt::NoFocus) << campo->objectName().toStdString();
        EXPECT_NE(campo->palette().color(QPalette::Base), form->campoImpostoPago()->palette().color(QPalette::Base));
    }
    // What February carried into March.
    EXPECT_EQ(negativoComuns->text(), QStringLiteral("300,00"));
    EXPECT_EQ(negativoDayTrade->text(), QStringLiteral("0,00"));
    EXPECT_EQ(irAnteriores->text(), QStringLiteral("20,00"));
    // Leaving March stores nothing into its own carried-in values.
    form->Desativar();
    // The carried-in values shown in March are not stored into March's row, which keeps 0.
    EXPECT_EQ(mesGuardado(3).resultNegAteMesAnteriorOpComuns(), 0);
    EXPECT_EQ(mesGuardado(3).irFonteDayTradeAnteriorJaneiro(), 0);

    // Back in January they are typed again, with what was typed.
    form->Ativar(m_host, m_id);
    EXPECT_EQ(form->mesAtual(), 1);
    EXPECT_FALSE(negativoComuns->isReadOnly());
    EXPECT_EQ(negativoComuns->text(), QStringLiteral("-500,00"));
}

TEST_F(FichaRendaVariavelTest, ARefusedValueKeepsTheMonth) {
    auto form = ativar<TFMRendaVariavel>();
    QLineEdit* juros = form->campoMercado(kDayTrade, MercFuturoJuros);
    // Thirteen digits are more than the field holds.
    digitar(juros, QStringLiteral("1234567890123"));
    // The refusal comes when the month is changed; message 0 is the notice, so the error is
    // message 1.
    form->botaoMes(6)->click();
    EXPECT_EQ(mensagens().value(1), QStringLiteral("Valor informado excede o tamanho do campo."));
    EXPECT_EQ(form->mesAtual(), 1);
    EXPECT_TRUE(form->botaoMes(1)->isChecked());
    // Nothing was stored for January.
    EXPECT_EQ(mesGuardado(1).gcDayTrade().valor(MercFuturoJuros), 0);

    // Corrected, the month changes and the value is January's.
    digitar(juros, QStringLiteral("-12,5"));
    // The corrected value is stored for January on leaving it, and the field then shows June's own
    // 0,00.
    form->botaoMes(6)->click();
    EXPECT_EQ(form->mesAtual(), 6);
    EXPECT_TRUE(form->botaoMes(6)->isChecked());
    EXPECT_EQ(mesGuardado(1).gcDayTrade().valor(MercFuturoJuros), -12.5);
    EXPECT_EQ(juros->text(), QStringLiteral("0,00"));
}

// ---- pending issues ----

struct CasoPendencia {
    // nome names the case in gtest output; tipo and mercado pick the expected field for the
    // carried-in and market cases.
    const char* nome;
    int mes;
    QString campo;
    QString ficha;
    TipoOperacao tipo;
    Mercado mercado;
};

void PrintTo(const CasoPendencia& c, std::ostream* os) { *os << c.nome; }

class PendenciaRendaVariavel : public FichaRendaVariavelTest, public ::testing::WithParamInterface<CasoPendencia> {};

TEST_P(PendenciaRendaVariavel, IssueShowsItsMonthAndFocusesItsField) {
    const CasoPendencia& c = GetParam();
    TFMRendaVariavel form;
    // Opens straight on the pendência's month and field, without ativar.
    form.AtivarPendencia(m_host, m_id, Pendencia(true, c.mes, QStringLiteral("m"), c.campo, c.ficha));
    QApplication::processEvents();
    EXPECT_EQ(form.mesAtual(), c.mes);
    EXPECT_TRUE(form.botaoMes(c.mes)->isChecked());
    QWidget* esperado = nullptr;
    // Field names map to controls: the two single fields by constant, the carried-in result by a
    // suffix both operation kinds share, and the rest by operation kind and market.
    if (c.campo == FichaRendaVariavel::Campo::IRFonteDayTradeMes) {
        esperado = form.campoIRFonteDayTradeMes();
    } else if (c.campo == FichaRendaVariavel::Campo::ImpostoPago) {
        esperado = form.campoImpostoPago();
    } else if (c.campo.endsWith(QStringLiteral("Resultado Negativo até Mês Anterior"))) {
        esperado = form.campoResultadoNegativo(c.tipo);
    } else {
        esperado = form.campoMercado(c.tipo, c.mercado);
    }
    // Both ControleInicial and the focused widget must be the expected field.
    EXPECT_EQ(form.ControleInicial(), esperado);
    EXPECT_EQ(QApplication::focusWidget(), esperado);
    // Opening through a pendência shows no notice, so no message is recorded.
    EXPECT_TRUE(mensagens().isEmpty()) << "no notice when going to an issue";
}

const QString kFicha = QStringLiteral("Demonstrativo de Renda Variável");

INSTANTIATE_TEST_SUITE_P(
    Campos, PendenciaRendaVariavel,
    ::testing::Values(
        CasoPendencia{"DayTradeMarketOfMay", 5, QStringLiteral("Operações Day-Trade - Mercado Futuro - Juros"), kFicha,
                      kDayTrade, MercFuturoJuros},
        CasoPendencia{"GoldOutsideExchange", 8,
                      QStringLiteral("Operações Comuns - Mercado à vista - Ouro At. Fin. Fora Bolsa"), kFicha, kComuns,
                      MercVistaOuroFora},
        CasoPendencia{"WithholdingOfDecember", 12, QStringLiteral("IR Fonte de Day-Trade no Mês"), kFicha, kComuns,
                      MercVistaAcoes},
        CasoPendencia{"TaxPaid", 2, QStringLiteral("Imposto Pago"), kFicha, kComuns, MercVistaAcoes},
        CasoPendencia{"CarriedInLoss", 1, QStringLiteral("Operações Day-Trade - Resultado Negativo até Mês Anterior"),
                      QStringLiteral("Operações Day-Trade"), kDayTrade, MercVistaAcoes}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FichaRendaVariavelTest, EveryIssueOfTheCheckReachesAField) {
    RendaVariavel& janeiro = mesGuardado(1);
    // The same value goes into every field of January's row, and the check is expected to report
    // 30 issues for it.
    janeiro.setIRFonteDayTradeMes(0.005);
    janeiro.setImpostoPago(0.005);
    for (const TipoOperacao tipo : TiposOperacao) {
        janeiro.setResultNegAteMesAnterior(tipo, 0.005);
        for (const DadosMercado& m : Mercados) {
            janeiro.ganhos(tipo).setValor(m.mercado, 0.005);
        }
    }
    ListaPendencias lista;
    m_fachada->rendaVariavel().verificar(m_id, lista);
    ASSERT_EQ(lista.size(), 30);
    TFMRendaVariavel form;
    QSet<QWidget*> campos;
    for (const Pendencia& p : lista) {
        SCOPED_TRACE(p.campo.toStdString());
        form.AtivarPendencia(m_host, m_id, p);
        // Every issue must lead to a line edit, and no two issues to the same one.
        ASSERT_NE(form.ControleInicial(), nullptr);
        EXPECT_NE(qobject_cast<QLineEdit*>(form.ControleInicial()), nullptr);
        campos.insert(form.ControleInicial());
    }
    EXPECT_EQ(campos.size(), 30) << "each issue its own field";
}

TEST_F(FichaRendaVariavelTest, UnknownFieldRaisesAndLeavesTheFormShown) {
    TFMRendaVariavel form;
    try {
        // A field the form does not know throws EErroZorb carrying the field's name.
        form.AtivarPendencia(m_host, m_id, Pendencia(true, 4, QStringLiteral("m"), QStringLiteral("Campo que não existe"), kFicha));
        FAIL() << "sem erro";
    } catch (const EErroZorb& e) {
        EXPECT_EQ(e.mensagem(),
                  QStringLiteral("O campo pendente especificado não foi tratado pela ficha: Campo que não existe"));
    }
    // After the throw the form is still shown and already on month 4.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.mesAtual(), 4);
}

} // namespace
