// Program start: one copy at a time, the regional formats, the handler of unexpected exceptions.
#include "AmbienteJanela.h"

#include "ui/principal/FormatosRegionais.h"
#include "ui/principal/InstanciaUnica.h"
#include "ui/principal/TratadorExcecoes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

TEST(InstanciaUnica, SegundaCopiaEDetectadaEPedeAPrimeiraParaVirAFrente) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    auto primeira = std::make_unique<InstanciaUnica>(QStringLiteral("ZORB2003-teste"), pasta.path());
    ASSERT_EQ(primeira->iniciar(), InstanciaUnica::Resultado::Primeira);
    EXPECT_EQ(primeira->falhas(), 0);
    QSignalSpy pedidos(primeira.get(), &InstanciaUnica::ativacaoPedida);

    InstanciaUnica segunda(QStringLiteral("ZORB2003-teste"), pasta.path());
    EXPECT_EQ(segunda.iniciar(), InstanciaUnica::Resultado::OutraEmExecucao);
    EXPECT_TRUE(pedidos.count() > 0 || pedidos.wait(2000));

    // Once the first copy ends, a new copy is the first again.
    primeira.reset();
    InstanciaUnica terceira(QStringLiteral("ZORB2003-teste"), pasta.path());
    EXPECT_EQ(terceira.iniciar(), InstanciaUnica::Resultado::Primeira);
}

TEST(FormatosRegionais, ValemQualquerQueSejaALocalidadeDoSistema) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FormatosRegionais::aplicar();
    const QLocale local;
    EXPECT_EQ(local.toString(1234567.891, 'f', 2), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(local.toDouble(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(FormatosRegionais::moeda(1234.5), QStringLiteral("R$1.234,50"));
    EXPECT_EQ(FormatosRegionais::moeda(-3), QStringLiteral("(R$3,00)"));
    EXPECT_EQ(FormatosRegionais::moeda(0), QStringLiteral("R$0,00"));
    EXPECT_EQ(FormatosRegionais::data(QDate(2003, 4, 30)), QStringLiteral("30/04/2003"));
    EXPECT_EQ(local.toString(QDate(2003, 4, 30), FormatosRegionais::kFormatoData), QStringLiteral("30/04/2003"));
}

class TratamentoDeExcecoes : public AmbienteJanela {
protected:
    void TearDown() override {
        TratadorExcecoes::instalar(nullptr);
        AmbienteJanela::TearDown();
    }
    int m_fechamentos = 0;
    int m_encerramentos = 0;
    void instalar() {
        TratadorExcecoes::instalar(TratadorExcecoes::tratadorDoPrograma([this] { ++m_fechamentos; },
                                                                       [this] { ++m_encerramentos; }));
    }
};

TEST_F(TratamentoDeExcecoes, SemTratadorInstaladoAExcecaoSegue) {
    EXPECT_THROW(TratadorExcecoes::tratar(std::make_exception_ptr(EErroZorb(QStringLiteral("x")))), EErroZorb);
}

TEST_F(TratamentoDeExcecoes, ErroDoRepositorioFechaADeclaracaoEAvisa) {
    instalar();
    TratadorExcecoes::tratar(std::make_exception_ptr(ERepositorioXMLError(QStringLiteral("Erro ao gravar a declaração"))));
    EXPECT_EQ(m_dialogos->mensagens(),
              (QStringList{QStringLiteral("Erro ao gravar a declaração."), QStringLiteral("A declaração atual foi fechada.")}));
    EXPECT_EQ(m_dialogos->dialogos()[0].tipo, TipoDialogo::Erro);
    EXPECT_EQ(m_dialogos->dialogos()[1].tipo, TipoDialogo::Aviso);
    EXPECT_EQ(m_fechamentos, 1);
    EXPECT_EQ(m_encerramentos, 0);
}

TEST_F(TratamentoDeExcecoes, ErroDeArquivoDeTabelaEncerraOPrograma) {
    instalar();
    TratadorExcecoes::tratar(std::make_exception_ptr(EInOutBasesError(QStringLiteral("UFs"))));
    EXPECT_EQ(m_dialogos->mensagens(), (QStringList{QStringLiteral("Arquivo corrompido: UFs.")}));
    EXPECT_EQ(m_encerramentos, 1);
    EXPECT_EQ(m_fechamentos, 0);
}

TEST_F(TratamentoDeExcecoes, OutraExcecaoSoEMostradaQuandoAConfiguracaoPede) {
    instalar();
    TratadorExcecoes::tratar(std::make_exception_ptr(std::runtime_error("falha inesperada")));
    EXPECT_TRUE(m_dialogos->dialogos().empty());

    escreverIni(QStringLiteral("[Excecao]\r\nStatus=1\r\n"));
    TratadorExcecoes::tratar(std::make_exception_ptr(std::runtime_error("falha inesperada")));
    EXPECT_EQ(m_dialogos->mensagens(),
              (QStringList{QStringLiteral("Mensagem de exceção não tratada :\r--> falha inesperada.")}));
}
