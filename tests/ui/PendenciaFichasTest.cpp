// A pending issue opens its ficha at its record and puts the cursor in its field; a field name the
// form does not know raises the program's error and still leaves the form loaded on screen.
#include "AmbienteFicha.h"

#include "model/Contribuinte.h"
#include "ui/formularios/TFMContribuinte.h"
#include "ui/formularios/TFmInformacoesObrigatorias.h"

namespace {

struct CasoCampo {
    const char16_t* campo;
    const char* controle;
    // Only reachable with an address abroad.
    bool exterior = false;
};

void PrintTo(const CasoCampo& c, std::ostream* os) { *os << QString::fromUtf16(c.campo).toStdString(); }

class PendenciaContribuinte : public AmbienteFicha, public ::testing::WithParamInterface<CasoCampo> {};

const CasoCampo kCamposContribuinte[] = {
    {u"Data de Nascimento", "edDataNascimento"},
    {u"Nome do Contribuinte", "edNome"},
    {u"CPF do Cônjuge", "edCPFConjuge"},
    {u"Título Eleitoral", "edTituloEleitoral"},
    {u"Código de Natureza da Ocupação", "cbNaturezaOcupacao"},
    {u"Código de Ocupação Principal", "edOcupacaoPrincipal"},
    {u"Nome do Logradouro", "edLogradouro"},
    {u"UF", "cbUF"},
    {u"CEP", "edCEP"},
    {u"Município", "edCidade"},
    {u"Cod. EX", "btCodigoExterior", true},
};

TEST_P(PendenciaContribuinte, FocusGoesToTheIssuesField) {
    const CasoCampo& c = GetParam();
    if (c.exterior) {
        m_fachada->contribuintes().recuperar(m_id)->endereco().setTipoEndereco(Endereco::Exterior);
    }
    TFMContribuinte form;
    form.AtivarPendencia(
        m_host, m_id,
        Pendencia(true, 0, QStringLiteral("mensagem"), QString::fromUtf16(c.campo), FichaContribuinte::Nome));
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.controle));
    EXPECT_EQ(form.ControleInicial()->objectName(), QString::fromLatin1(c.controle));
    EXPECT_TRUE(mensagens().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campos, PendenciaContribuinte, ::testing::ValuesIn(kCamposContribuinte));

class PendenciaFicha : public AmbienteFicha {};

TEST_F(PendenciaFicha, UnknownFieldRaisesAndLeavesTheFormShown) {
    TFMContribuinte form;
    try {
        form.AtivarPendencia(m_host, m_id,
                             Pendencia(true, 0, QStringLiteral("m"), QStringLiteral("Campo que não existe"),
                                       FichaContribuinte::Nome));
        FAIL() << "sem erro";
    } catch (const EErroZorb& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O campo pendente especificado não foi tratado pela ficha: "
                                               "Campo que não existe"));
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.edNome->text(), Nome);
}

TEST_F(PendenciaFicha, IssuesOfANewDeclarationReachTheirFields) {
    // The issues the declaration check lists for the two identification fichas of a new declaration.
    ListaPendencias lista;
    m_fachada->recuperarDeclaracao(m_id)->verificar(lista);
    int vistas = 0;
    for (const Pendencia& p : lista) {
        std::unique_ptr<TFichaComCampos> form;
        if (p.ficha == FichaContribuinte::Nome) {
            form = std::make_unique<TFMContribuinte>();
        } else if (p.ficha == FichaInformacoesObrigatorias::Nome) {
            form = std::make_unique<TFmInformacoesObrigatorias>();
        } else {
            continue;
        }
        form->AtivarPendencia(m_host, m_id, p);
        QApplication::processEvents();
        ASSERT_NE(form->controlePendencia(p.campo), nullptr) << p.campo.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), form->controlePendencia(p.campo)) << p.campo.toStdString();
        form->Desativar();
        ++vistas;
    }
    EXPECT_GE(vistas, 8);
    // Leaving the questions unanswered says so each time the questions' form is left.
    for (const QString& m : mensagens()) {
        EXPECT_EQ(m, QStringLiteral("As 3 perguntas desta ficha devem ser respondidas."));
    }
}

} // namespace
