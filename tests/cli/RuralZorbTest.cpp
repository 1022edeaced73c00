// `zorb rural` and `zorb mostrar ... --exterior` on a declaration whose rural sections were written
// by hand into its file: the lines of the result of each section as a hand computation gives them,
// the fichas of the section asked for, the issues in the order of the check, and nothing written.
#include "AmbienteFerramenta.h"

#include <pugixml.hpp>

using namespace ferramenta;

namespace {

class RuralZorb : public AmbienteFerramenta {
protected:
    // The declaration created by the tool, its rural sections replaced by the given ones.
    void trocarSecoes(const QString& cpf, const QString& brasil, const QString& exterior) const {
        // QFile::encodeName gives the path in the local 8-bit encoding that pugixml's load_file
        // and save_file expect.
        const QByteArray caminho = QFile::encodeName(dec(cpf));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(caminho.constData()));
        pugi::xml_node raiz = doc.document_element();
        // Both sections are swapped in one load and one save, so the file is rewritten only once
        // and the tool never sees a half-changed declaration.
        for (const auto& [nome, secao] : {std::pair{"ATIVIDADERURAL_BRASIL", brasil},
                                          std::pair{"ATIVIDADERURAL_EXTERIOR", exterior}}) {
            // A failed ASSERT in this void helper returns from the helper only, so the calling
            // test goes on with the file as it was left.
            pugi::xml_node velha = raiz.child(nome);
            ASSERT_TRUE(velha);
            const QByteArray nova = secao.toUtf8();
            pugi::xml_document fragmento;
            ASSERT_TRUE(fragmento.load_buffer(nova.constData(), static_cast<std::size_t>(nova.size())));
            // Inserting the copy after the old node and then removing the old one keeps the new
            // section at the same place among its siblings; the fragment's xmlns attribute is
            // copied with it.
            raiz.insert_copy_after(fragmento.document_element(), velha);
            raiz.remove_child(velha);
        }
        // The file is written back in place, so every later run of the tool in the test reads the
        // hand-written sections.
        ASSERT_TRUE(doc.save_file(caminho.constData()));
    }
};

// Brazil: 100 000,00 of revenue and 60 000,00 of expenses over two months, a loss of 5 000,00 from
// earlier years, 1 000,00 received for future delivery; abroad a loss of 1 000,00 dollars in one
// country and a gain of 200,50 in another, and an invalid property abroad.
const QString kBrasil = QStringLiteral(
    "<ATIVIDADERURAL_BRASIL xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<IdsAR><IdAR Pais=\"Brasil\" Codigo=\"11\" NomeImovel=\"Fazenda\" LocalizacaoImovel=\"GO\" Area=\"10\" "
    "Participacao=\"100\" CondicaoExploracao=\"1\" NumeroTVL=\"12345678\"/></IdsAR>"
    "<RDsAR><RDAR Mes=\"3\" ReceitaBrutaMensal=\"70000\" DespesaCusteioInvestimento=\"20000\"/>"
    "<RDAR Mes=\"9\" ReceitaBrutaMensal=\"30000\" DespesaCusteioInvestimento=\"40000\"/></RDsAR>"
    "<ResultadoAR PrejuizoExercicioAnterior=\"5000\" ReceitaRecebidaAnoAtualVendaEntregaFutura=\"1000\"/>"
    "</ATIVIDADERURAL_BRASIL>");
const QString kExterior = QStringLiteral(
    "<ATIVIDADERURAL_EXTERIOR xmlns=\"http://www.tvl.gov.br/declaracao\">"
    "<IdsAR><IdAR Pais=\"Exterior\" Codigo=\"13\" Participacao=\"100\" CondicaoExploracao=\"1\"/></IdsAR>"
    "<RDsAR><RDAR CodigoPais=\"249\" ReceitaBrutaTotal=\"500\" DespesaCusteioInvestimento=\"1500\" "
    "ResultadoDolar=\"-1000\"/>"
    "<RDAR CodigoPais=\"105\" ReceitaBrutaTotal=\"900\" DespesaCusteioInvestimento=\"100\" "
    "ResultadoDolar=\"200,5\"/></RDsAR>"
    "</ATIVIDADERURAL_EXTERIOR>");

// The snapshot is taken after the declaration is set up, so any file the two commands create or
// change shows up as a difference at the end.
TEST_F(RuralZorb, PrintsTheLinesOfTheResultOfEachSectionAndWritesNothing) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    trocarSecoes(CpfB, kBrasil, kExterior);
    envelhecer();
    const Retrato antes = retrato(pasta(), Detalhe::Tudo);

    // Without --exterior the command works on ATIVIDADERURAL_BRASIL: months 3 and 9 give 70 000 +
    // 30 000 = 100 000,00 of revenue and 20 000 + 40 000 = 60 000,00 of expenses.
    const Resultado brasil = zorb({QStringLiteral("rural"), CpfB});
    ASSERT_EQ(brasil.codigo, 0) << brasil.erros.toStdString();
    // R1 40 000,00, after the loss 35 000,00 against 20 000,00 arbitrated: 20 000,00 taxed, and
    // 40 000,00 + 1 000,00 − 20 000,00 not taxed.
    EXPECT_EQ(brasil.linhas(),
              (QStringList{
                  QStringLiteral("01\tReceita Bruta Total\t100000,00"),
                  QStringLiteral("02\tDespesas de Custeio e Investimento\t60000,00"),
                  QStringLiteral("03\tResultado I\t40000,00"),
                  QStringLiteral("04\tPrejuízo de Exercício Anterior\t5000,00"),
                  QStringLiteral("05\tResultado Após Compensação do Prejuízo\t35000,00"),
                  QStringLiteral("06\tOpção pelo Arbitramento Sobre a Receita Bruta\t20000,00"),
                  QStringLiteral("07\tResultado Tributável\t20000,00"),
                  QStringLiteral("08\tPrejuízo a Compensar\t0,00"),
                  QStringLiteral("09\tReceita Recebida em 2002 por Conta de Venda para Entrega Futura\t1000,00"),
                  QStringLiteral("10\tValor do Adiantamento até 2001 Referente a Produtos Entregues em 2002 (Linha 9 "
                                 "do Demonstrativo de Atividade Rural do Exercício de 2002)\t0,00"),
                  QStringLiteral("11\tResultado Não-Tributável\t21000,00"),
              }));

    // --exterior switches the same command to ATIVIDADERURAL_EXTERIOR, which has its own ten
    // lines, in dollars first and then in reais.
    const Resultado exterior = zorb({QStringLiteral("rural"), CpfB, QStringLiteral("--exterior")});
    ASSERT_EQ(exterior.codigo, 0) << exterior.erros.toStdString();
    const QStringList linhas = exterior.linhas();
    ASSERT_EQ(linhas.size(), 10);
    // −799,50 dollars × 3,5325 = −2 824,23 (−2 824,233... cut to the cent).
    EXPECT_EQ(linhas[0], QStringLiteral("01\tResultado I - US$\t-799,50"));
    EXPECT_EQ(linhas[1], QStringLiteral("02\tResultado I - R$ (Linha 01 Multiplicada por 3,5325)\t-2824,23"));
    EXPECT_EQ(linhas[5], QStringLiteral("06\tResultado Tributável - R$\t-2824,23"));
    // A negative taxable result of −2 824,23 leaves a loss to carry of the same amount, shown
    // positive, and the non-taxed result stays at 0,00.
    EXPECT_EQ(linhas[6], QStringLiteral("07\tPrejuízo a Compensar - R$\t2824,23"));
    EXPECT_EQ(linhas[9], QStringLiteral("10\tResultado Não-Tributável - R$\t0,00"));

    EXPECT_EQ(retrato(pasta(), Detalhe::Tudo), antes);
}

// The section name is matched without regard to case ("IdsAR", "rdsar", "RDsAR"), and --exterior
// picks which rural section the ficha is read from.
TEST_F(RuralZorb, ShowsTheFichasOfTheSectionAskedFor) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    trocarSecoes(CpfB, kBrasil, kExterior);
    const Resultado brasil = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("IdsAR")});
    ASSERT_EQ(brasil.codigo, 0) << brasil.erros.toStdString();
    // Area and Participacao are typed as decimals, so 10 and 100 print with two decimals while the
    // codes print as typed.
    EXPECT_EQ(brasil.linhas(), QStringList{QStringLiteral("Brasil\t11\tFazenda\tGO\t10,00\t100,00\t1\t12345678")});
    // Abroad, RDsAR has one line per country in the order of the file, with no month column.
    const Resultado paises = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("rdsar"), QStringLiteral("--exterior")});
    EXPECT_EQ(paises.linhas(), (QStringList{QStringLiteral("249\t500,00\t1500,00\t-1000,00"),
                                            QStringLiteral("105\t900,00\t100,00\t200,50")}));
    // In Brazil, RDsAR is listed month by month: all 12 months appear, including the ten absent
    // from the file, and month 3 is at index 2.
    const Resultado meses = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("RDsAR")});
    ASSERT_EQ(meses.linhas().size(), 12);
    EXPECT_EQ(meses.linhas()[2], QStringLiteral("3\t70000,00\t20000,00"));
    // The exterior section replaced by kExterior has no RebanhosAR, yet five lines are printed;
    // the last one starts with "Exterior" and 5, followed by zeros.
    const Resultado rebanho = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("RebanhosAR"), QStringLiteral("--exterior")});
    ASSERT_EQ(rebanho.linhas().size(), 5);
    EXPECT_EQ(rebanho.linhas()[4], QStringLiteral("Exterior\t5\t0,00\t0,00\t0,00\t0,00\t0,00"));

    // A ficha that is not a rural one, asked for with --exterior, is refused with exit code 64, as
    // for wrong usage.
    const Resultado recusa = zorb({QStringLiteral("mostrar"), CpfB, QStringLiteral("Bens"), QStringLiteral("--exterior")});
    EXPECT_EQ(recusa.codigo, 64);
}

// The property numbers come from the sections: NumeroTVL 12345678 in Brazil, and name, location
// and area absent abroad.
TEST_F(RuralZorb, PendingIssuesListTheRuralFichasFirstInTheirOrder) {
    criar(CpfB, QStringLiteral("JOSE DA SILVA"), true);
    trocarSecoes(CpfB, kBrasil, kExterior);
    const Resultado r = zorb({QStringLiteral("pendencias"), CpfB});
    // Exit code 2 goes with a successful run that found pending issues.
    ASSERT_EQ(r.codigo, 2) << r.erros.toStdString();
    const QStringList linhas = r.linhas();
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("AVISO\tDados e Identificação do Imóvel Explorado - Brasil\tNúmero do Imóvel na "
                                        "TVL\t1\tNúmero do imóvel na TVL inválido."));
    EXPECT_EQ(linhas[1], QStringLiteral("AVISO\tDados e Identificação do Imóvel Explorado - Exterior\tNome do "
                                        "Imóvel\t1\tNome do imóvel não informado."));
    EXPECT_EQ(linhas[2], QStringLiteral("AVISO\tDados e Identificação do Imóvel Explorado - Exterior\tLocalização do "
                                        "Imóvel\t1\tLocalização do imóvel não informada."));
    EXPECT_EQ(linhas[3], QStringLiteral("AVISO\tDados e Identificação do Imóvel Explorado - Exterior\tÁrea do "
                                        "Imóvel\t1\tÁrea do imóvel não informada."));
    EXPECT_TRUE(linhas[4].contains(QStringLiteral("Identificação do Contribuinte"))) << linhas[4].toStdString();
}

} // namespace
