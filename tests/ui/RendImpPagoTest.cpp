// The simplified model's other income and tax paid: each line is stored when left, the dependents'
// lines come from the list of amounts by dependent, and every issue of the ficha reaches a field.
#include "AmbienteFicha.h"
#include "DialogoModal.h"

#include "ui/formularios/TFmBeneficiarioValor.h"
#include "ui/formularios/TfmLucrosDependentes.h"
#include "ui/formularios/TfmRendImpPago.h"

#include <QPushButton>

namespace {

class RendImpPago : public AmbienteFicha {
protected:
    void SetUp() override {
        AmbienteFicha::SetUp();
        m_fachada->fecharDeclaracao();
        m_id.setCPF(QStringLiteral("52998224725"));
        m_id.setIdentificador(m_id.cpf());
        m_id.setCompleta(false);
        m_fachada->recuperarDeclaracao(m_id);
        m_fachada->salvarDeclaracao(m_id);
    }

    pugi::xml_document lerDECSimplificada() const {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(QFile::encodeName(caminho(QStringLiteral("Dados/52998224725/DEC52998224725.xml")))
                                      .constData()));
        return doc;
    }
};

TEST_F(RendImpPago, LinesAreStoredAndTheDependentsListGivesItsTotal) {
    auto form = ativar<TfmRendImpPago>();
    const std::pair<QLineEdit*, QString> linhas[] = {
        {form->edRendTribPF, QStringLiteral("1000")},        {form->edImpComplementar, QStringLiteral("20,5")},
        {form->edIsentosTitular, QStringLiteral("30")},       {form->edDecimoTerceiroTitular, QStringLiteral("40")},
        {form->edExclusivosTitular, QStringLiteral("50")},    {form->edDecimoTerceiroDependentes, QStringLiteral("60")},
    };
    for (const auto& [campo, texto] : linhas) {
        digitar(campo, texto);
        tab(campo);
    }
    // Line 04: one dependent's exempt income through the list.
    quandoAparecer<TfmLucrosDependentes>([](TfmLucrosDependentes* janela) {
        quandoAparecer<TFmBeneficiarioValor>([](TFmBeneficiarioValor* linha) {
            linha->carregar(RendimentoDependente(QStringLiteral("11144477735"), 123.45));
            linha->confirmar();
        });
        janela->adicionar();
        janela->confirmar();
    });
    form->btIsentosDependentes->click();
    EXPECT_EQ(form->edIsentosDependentes->text(), QStringLiteral("123,45"));
    form->Desativar();

    const auto doc = lerDECSimplificada();
    const pugi::xml_node r = elemento(doc, "RendImpostoPago");
    EXPECT_EQ(atributo(r, "RendTribPFImpPago"), QStringLiteral("1000"));
    EXPECT_EQ(atributo(r, "ImpComplementarPFImpPago"), QStringLiteral("20,5"));
    EXPECT_EQ(atributo(r, "RendTribIsenNTribPFImpPago"), QStringLiteral("30"));
    EXPECT_EQ(atributo(r, "RendTribExcl13Titular"), QStringLiteral("40"));
    EXPECT_EQ(atributo(r, "RendTribExclPFImpPago"), QStringLiteral("50"));
    EXPECT_EQ(atributo(r, "RendTribExcl13Dependentes"), QStringLiteral("60"));
    const pugi::xml_node isento = elemento(elemento(r, "IsentosDependente"), "RendDependente");
    EXPECT_EQ(atributo(isento, "CPF"), QStringLiteral("11144477735"));
    EXPECT_EQ(atributo(isento, "Rendimento"), QStringLiteral("123,45"));
    EXPECT_TRUE(mensagens().isEmpty());
}

// The form opens with the focus on its first line; what is typed at once goes into it, not after its
// "0,00" where the money field would refuse it.
TEST_F(RendImpPago, TypingRightAfterOpeningGoesIntoTheFirstLine) {
    auto form = ativar<TfmRendImpPago>();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->edRendTribPF);
    QTest::keyClicks(form->edRendTribPF, QStringLiteral("1200"));
    tab(form->edRendTribPF);
    EXPECT_EQ(form->edRendTribPF->text(), QStringLiteral("1.200,00"));
    EXPECT_EQ(m_fachada->rendImpostoPago().recuperar(m_id)->rendTribPFImpPago(), 1200);
}

TEST_F(RendImpPago, EveryIssueOfTheFichaReachesAField) {
    auto registro = m_fachada->rendImpostoPago().recuperar(m_id);
    registro->setRendTribPFImpPago(-1);
    registro->setRendTribExcl13Dependentes(-1);
    registro->setIsentosDependente({RendimentoDependente(QString(), 1)});
    registro->setExclusivosDependente({RendimentoDependente(QString(), 1)});
    ListaPendencias lista;
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    int vistas = 0;
    for (const Pendencia& p : lista) {
        if (p.ficha != FichaRendImpostoPago::Nome) {
            continue;
        }
        TfmRendImpPago form;
        form.AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        ASSERT_NE(form.controlePendencia(p.campo), nullptr) << p.campo.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form.controlePendencia(p.campo)) << p.campo.toStdString();
        form.Desativar();
        ++vistas;
    }
    EXPECT_EQ(vistas, 4);
}

} // namespace
