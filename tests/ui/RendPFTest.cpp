// The monthly income from individuals and abroad: typed cells are stored month by month, the
// dependents column takes only multiples of the monthly deduction, and each pending issue reaches its
// month and column.
#include "AmbienteFicha.h"

#include "model/FichaRendPF.h"
#include "ui/formularios/TfmRendPF.h"

namespace {

class FichaRendPFTest : public AmbienteFicha {
protected:
    // Selects the cell, types the text and presses Enter, as the user does.
    static void digitarCelula(TfmRendPF& form, int mes, int coluna, const QString& texto) {
        TGradeMensal* grade = form.grade();
        ASSERT_TRUE(grade->posicionar(mes, coluna));
        QTest::keyClicks(grade, texto);
        QTest::keyClick(grade->editorAberto() ? static_cast<QWidget*>(grade->editorAberto()) : grade, Qt::Key_Return);
    }

    // The saved month's attribute.
    QString valorSalvo(int mes, const char* atributoMes) const {
        const auto doc = lerDEC();
        for (pugi::xml_node n = elemento(doc, "RendsPF").first_child(); n; n = n.next_sibling()) {
            if (atributo(n, "Mes") == QString::number(mes)) {
                return atributo(n, atributoMes);
            }
        }
        return QStringLiteral("<sem mês>");
    }
};

TEST_F(FichaRendPFTest, TypedCellsAreStoredAndTotalled) {
    auto form = ativar<TfmRendPF>();
    EXPECT_EQ(form->grade()->texto(1, 0), QStringLiteral("Jan"));
    digitarCelula(*form, 1, 1, QStringLiteral("1500,50"));
    digitarCelula(*form, 3, 1, QStringLiteral("100"));
    digitarCelula(*form, 12, 7, QStringLiteral("12,34"));
    digitarCelula(*form, 2, 4, QStringLiteral("212"));
    EXPECT_EQ(form->grade()->texto(TGradeMensal::LinhaTotal, 1), QStringLiteral("1.600,50"));
    form->Desativar();
    EXPECT_EQ(valorSalvo(1, "RendPF"), QStringLiteral("1500,5"));
    EXPECT_EQ(valorSalvo(3, "RendPF"), QStringLiteral("100"));
    EXPECT_EQ(valorSalvo(12, "CarneLeao"), QStringLiteral("12,34"));
    EXPECT_EQ(valorSalvo(2, "DeducaoDependentes"), QStringLiteral("212"));
    // every month is in the file
    EXPECT_EQ(valorSalvo(7, "RendPF"), QStringLiteral("0"));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_TRUE(m_fachada->rendPF().fichaPreenchida(m_id));
}

TEST_F(FichaRendPFTest, DependentsColumnRefusesAValueThatIsNotAMultipleOf106) {
    auto form = ativar<TfmRendPF>();
    digitarCelula(*form, 5, 4, QStringLiteral("150"));
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("O valor mensal para cada dependente é R$106,00. Corrija o valor informado.")});
    EXPECT_EQ(form->grade()->mesAtual(), 5);
    EXPECT_EQ(form->grade()->colunaAtual(), 4);
    EXPECT_FALSE(form->confirmarCampoAtual());
    // a new declaration's file holds the twelve months at zero, and nothing was stored since
    EXPECT_EQ(valorSalvo(5, "DeducaoDependentes"), QStringLiteral("0"));
}

struct CasoColuna {
    const QString* campo;
    int coluna;
};

class PendenciaRendPF : public FichaRendPFTest, public ::testing::WithParamInterface<CasoColuna> {};

TEST_P(PendenciaRendPF, IssueSelectsItsMonthAndColumn) {
    TfmRendPF form;
    form.AtivarPendencia(m_host, m_id, Pendencia(true, 9, QStringLiteral("m"), *GetParam().campo, FichaRendPF::Nome));
    QApplication::processEvents();
    EXPECT_EQ(form.grade()->mesAtual(), 9);
    EXPECT_EQ(form.grade()->colunaAtual(), GetParam().coluna);
    EXPECT_EQ(QApplication::focusWidget(), form.grade());
}

const CasoColuna kColunas[] = {
    {&FichaRendPF::Campo::RendPF, 1},      {&FichaRendPF::Campo::RendExterior, 2},
    {&FichaRendPF::Campo::PrevidenciaOficial, 3}, {&FichaRendPF::Campo::Dependentes, 4},
    {&FichaRendPF::Campo::Pensao, 5},      {&FichaRendPF::Campo::LivroCaixa, 6},
    {&FichaRendPF::Campo::CarneLeao, 7},
};

INSTANTIATE_TEST_SUITE_P(Colunas, PendenciaRendPF, ::testing::ValuesIn(kColunas));

TEST_F(FichaRendPFTest, IssuesOfTheCheckReachTheGridAndAnUnknownFieldIsRefused) {
    auto mes = TabelaMensal::linhaDoMes(*m_fachada->rendPF().recuperar(m_id, 0), 4);
    mes->setDeducaoDependentes(100);
    mes->setLivroCaixa(50);
    ListaPendencias lista;
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    int vistas = 0;
    for (const Pendencia& p : lista) {
        if (p.ficha != FichaRendPF::Nome) {
            continue;
        }
        TfmRendPF form;
        form.AtivarPendencia(m_host, m_id, p);
        EXPECT_EQ(form.grade()->mesAtual(), p.item);
        ++vistas;
    }
    EXPECT_EQ(vistas, 2); // the dependents value and the professional-expenses limit
    TfmRendPF form;
    EXPECT_THROW(form.AtivarPendencia(m_host, m_id, Pendencia(true, 1, QStringLiteral("m"), QStringLiteral("X"),
                                                              FichaRendPF::Nome)),
                 EErroZorb);
}

} // namespace
