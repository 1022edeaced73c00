// The commands of the main window as the window builds them from its table: each found by its own
// object name, and those this version does not carry out never enabled, whatever the window's state.
#include "AmbienteJanela.h"

#include "ui/fichas/RegistroFormularios.h"
#include "ui/principal/AcoesPrincipal.h"
#include "ui/principal/TFMPrincipal.h"

#include <QAction>
#include <QSet>

class AcoesDaJanela : public AmbienteJanela {
protected:
    // Every command is the window's action of its name; the unavailable ones are disabled.
    void conferir(const TFMPrincipal& janela, const char* estado) {
        for (const DefinicaoAcao& d : AcoesPrincipal::todas()) {
            const QString nome = QString::fromUtf16(d.nome);
            const QAction* a = janela.acao(nome);
            ASSERT_NE(a, nullptr) << nome.toStdString();
            EXPECT_EQ(a->objectName(), nome);
            if (!d.disponivel) {
                EXPECT_FALSE(a->isEnabled()) << nome.toStdString() << " " << estado;
                EXPECT_EQ(a->statusTip(), QStringLiteral("Função ainda não disponível nesta versão."))
                    << nome.toStdString();
            }
        }
    }
};

TEST_F(AcoesDaJanela, CadaComandoPeloSeuNomeEOsIndisponiveisNuncaHabilitados) {
    QSet<QString> nomes;
    for (const DefinicaoAcao& d : AcoesPrincipal::todas()) {
        EXPECT_FALSE(nomes.contains(QString::fromUtf16(d.nome)))
            << "repeated " << QString::fromUtf16(d.nome).toStdString();
        nomes.insert(QString::fromUtf16(d.nome));
    }

    RegistroFormularios registro;
    TFMPrincipal janela(&registro);
    conferir(janela, "sem declaração");
    EXPECT_EQ(janela.acao(QStringLiteral("naoExiste")), nullptr);

    // A stored declaration turns on the commands of the index; an open one those of the declaration.
    const IdDeclaracao id = criarDeclaracao(QStringLiteral("11111111111"), QStringLiteral("JOSE DA SILVA"));
    janela.atualizarAtivacao();
    conferir(janela, "com declaração no índice");
    janela.SelecionarDeclaracao(id);
    ASSERT_TRUE(janela.declaracaoAberta());
    conferir(janela, "com declaração aberta");
    janela.SelecionarDeclaracao(std::nullopt);
}
