#include "util/CatalogoMensagens.h"
#include "util/DialogosGravados.h"
#include "util/DialogosSaidaErro.h"
#include "util/TMsgErro.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kInvalido = QStringLiteral("Argumento de formatação da função FmtMsgErr inválido");

// ---- FmtMsgErr ----------------------------------------------------------------------------------

struct CasoFmt {
    const char* nome;
    QString mensagem;
    ArgsMsg argumentos;
    QString esperado;
};

void PrintTo(const CasoFmt& caso, std::ostream* os) { *os << caso.nome; }

class FmtMsgErrTest : public ::testing::TestWithParam<CasoFmt> {};

TEST_P(FmtMsgErrTest, Formats) {
    const CasoFmt& caso = GetParam();
    EXPECT_EQ(TMsgErro::FmtMsgErr(caso.mensagem, caso.argumentos), caso.esperado);
}

const CasoFmt kCasosEstrutura[] = {
    {"integer and caret ending", u"Dados da Fonte Pagadora de nº %d^"_s, {3}, u"Dados da Fonte Pagadora de nº 3"_s},
    {"full stop appended", u"Código de pagamentos e doações em branco ou inválido"_s, {},
     u"Código de pagamentos e doações em branco ou inválido."_s},
    {"question trimmed, no full stop", u"  \t Deseja sair do programa?  \r\n"_s, {}, u"Deseja sair do programa?"_s},
    {"%l is a line break", u"Linha um%lLinha dois"_s, {}, u"Linha um\rLinha dois."_s},
    {"%l at both ends is trimmed", u"%lTexto%l"_s, {}, u"Texto."_s},
    {"%l with arguments", u"Mensagem de exceção não tratada :%l--> %s"_s, {u"Falha geral"_s},
     u"Mensagem de exceção não tratada :\r--> Falha geral."_s},
    {"leading carriage return trimmed", u"\rO valor foi zerado."_s, {}, u"O valor foi zerado."_s},
    {"exclamation stays", u"Atenção!"_s, {}, u"Atenção!"_s},
    {"colon stays", u"Campos:"_s, {}, u"Campos:"_s},
    {"full stop stays", u"Fim."_s, {}, u"Fim."_s},
    {"caret removed", u"Título^"_s, {}, u"Título"_s},
    {"caret alone", u"^"_s, {}, QString()},
    {"caret only at the very end", u"a^b"_s, {}, u"a^b."_s},
    {"empty stays empty", QString(), {}, QString()},
    {"blanks become empty", u" \r\n\t "_s, {}, QString()},
    {"ending after the arguments", u"Pergunta %s"_s, {u"sair?"_s}, u"Pergunta sair?"_s},
    {"full stop after an argument", u"Arquivo %s"_s, {u"a.txt"_s}, u"Arquivo a.txt."_s},
    {"argument ending with caret", u"Valor %s"_s, {u"x^"_s}, u"Valor x"_s},
};
INSTANTIATE_TEST_SUITE_P(Estrutura, FmtMsgErrTest, ::testing::ValuesIn(kCasosEstrutura));

const CasoFmt kCasosConversao[] = {
    {"text", u"Erro de escrita no arquivo %s"_s, {u"/tmp/a b/c.DEC"_s}, u"Erro de escrita no arquivo /tmp/a b/c.DEC."_s},
    {"several", u"Tamanho da linha (%d) diferente do tamanho do registro %s (%d)"_s, {120, u"R01"_s, 118},
     u"Tamanho da linha (120) diferente do tamanho do registro R01 (118)."_s},
    {"percent sign", u"Desconto de %d%%"_s, {20}, u"Desconto de 20%."_s},
    {"percent as argument", u"observado o limite de 6%s do imposto"_s, {u"%"_s}, u"observado o limite de 6% do imposto."_s},
    {"%%l is a percent and a letter", u"Taxa %d%%l"_s, {5}, u"Taxa 5%l."_s},
    {"negative integer", u"%d"_s, {-5}, u"-5."_s},
    {"largest negative", u"%d"_s, {std::numeric_limits<qint64>::min()}, u"-9223372036854775808."_s},
    {"unsigned narrow integer", u"%d"_s, {4000000000u}, u"4000000000."_s},
    {"width", u"[%5d]"_s, {42}, u"[   42]."_s},
    {"left-justified", u"[%-4s]"_s, {u"ab"_s}, u"[ab  ]."_s},
    {"width smaller than text", u"[%2s]"_s, {u"abcd"_s}, u"[abcd]."_s},
    {"integer precision", u"%.3d"_s, {7}, u"007."_s},
    {"negative integer precision", u"%.3d"_s, {-7}, u"-007."_s},
    {"text precision", u"%.1s"_s, {u"abc"_s}, u"a."_s},
    {"hexadecimal", u"%x"_s, {255}, u"FF."_s},
    {"fixed point, two decimals by default", u"%f"_s, {2.5}, u"2,50."_s},
    {"fixed point with precision", u"Taxa %.2f"_s, {3.14159}, u"Taxa 3,14."_s},
    {"fixed point, no decimals", u"%.0f"_s, {2.4}, u"2."_s},
    {"upper-case conversion", u"%S e %D"_s, {u"a"_s, 1}, u"a e 1."_s},
    {"QChar argument", u"drive %s:"_s, {QChar(u'A')}, u"drive A:"_s},
};
INSTANTIATE_TEST_SUITE_P(Conversoes, FmtMsgErrTest, ::testing::ValuesIn(kCasosConversao));

// Text typed by the user never becomes a format, and formats that do not fit give the catalogue text.
const CasoFmt kCasosHostis[] = {
    {"user text without arguments is shown as typed", u"%s%s%n"_s, {}, u"%s%s%n."_s},
    {"lone percent without arguments", u"Aumento de 10%"_s, {}, u"Aumento de 10%."_s},
    {"double percent without arguments", u"100%%"_s, {}, u"100%."_s},
    {"argument texts are inserted verbatim", u"Nome: %s"_s, {u"%s%s%n"_s}, u"Nome: %s%s%n."_s},
    {"an argument %l is not a line break", u"Nome: %s"_s, {u"a%lb"_s}, u"Nome: a%lb."_s},
    {"an argument %d is not filled", u"%s e %d"_s, {u"%d"_s, 1}, u"%d e 1."_s},
    {"%n in the message", u"%s%s%n"_s, {u"a"_s, u"b"_s}, kInvalido},
    {"%d given a text", u"Fonte %d"_s, {u"três"_s}, kInvalido},
    {"%d given a real", u"%d"_s, {1.5}, kInvalido},
    {"%s given an integer", u"%s"_s, {3}, kInvalido},
    {"%f given an integer", u"%f"_s, {3}, kInvalido},
    {"too few arguments", u"%s e %s"_s, {u"a"_s}, kInvalido},
    {"too many arguments", u"%s"_s, {u"a"_s, u"b"_s}, kInvalido},
    {"arguments and no conversion", u"Sem conversão"_s, {1}, kInvalido},
    {"percent at the end", u"Aumento de %d%"_s, {10}, kInvalido},
    {"percent at the end after trimming", u"%d %  "_s, {10}, kInvalido},
    {"flag and nothing else", u"%d %-"_s, {10}, kInvalido},
    {"unknown conversion", u"%q"_s, {1}, kInvalido},
    {"index form not supported", u"%0:s"_s, {u"a"_s}, kInvalido},
    {"huge width", u"%999999999d"_s, {1}, kInvalido},
    {"huge precision", u"%.99999999999999999999f"_s, {1.0}, kInvalido},
};
INSTANTIATE_TEST_SUITE_P(Hostis, FmtMsgErrTest, ::testing::ValuesIn(kCasosHostis));

TEST(CatalogoMensagens, LineBreaksAndBlanksAreThoseOfTheTexts) {
    // A real carriage return, not a backslash and a letter.
    EXPECT_EQ(CatalogoMensagens::PrejuizoZeradoLinha8.front(), QChar(u'\r'));
    EXPECT_EQ(CatalogoMensagens::PrejuizoZeradoLinha7.front(), QChar(u'\r'));
    EXPECT_EQ(CatalogoMensagens::SemConexaoInternet.count(QChar(u'\r')), 1);
    EXPECT_FALSE(CatalogoMensagens::SemConexaoInternet.contains(u'\\'));

    const QString tela = TMsgErro::FmtMsgErr(CatalogoMensagens::ConfiguracaoTela, {u"ZORB2003"_s});
    EXPECT_TRUE(tela.startsWith(u"Para utilizar o programa ZORB2003, é aconselhável"));
    EXPECT_TRUE(tela.contains(u"fontes pequenas.  Caso queira"));
    EXPECT_TRUE(tela.contains(u"botão Ajuda.\rSe desejar"));
    EXPECT_TRUE(tela.endsWith(u"para fontes pequenas."));

    EXPECT_EQ(TMsgErro::FmtMsgErr(CatalogoMensagens::DadosFontePagadora, {12}), u"Dados da Fonte Pagadora de nº 12"_s);
    EXPECT_EQ(TMsgErro::FmtMsgErr(CatalogoMensagens::GravacaoConcluida), u"Gravação concluída com sucesso."_s);
}

// ---- the dialogs --------------------------------------------------------------------------------

class DialogosTest : public ::testing::Test {
protected:
    void SetUp() override { TMsgErro::instalarDialogos(m_gravados); }
    void TearDown() override { TMsgErro::instalarDialogos(nullptr); }

    std::shared_ptr<DialogosGravados> m_gravados = std::make_shared<DialogosGravados>();
};

struct CasoDialogo {
    const char* nome;
    std::function<BotaoDialogo(QStringView, const ArgsMsg&)> mostrar;
    TipoDialogo tipo;
    QString legenda;
    QStringList botoes;
    BotaoDialogo roteiro; // Nenhum: nothing scripted
};

// The four dialogs that only inform return nothing; the table reads them as answering Nenhum.
template <void (*Mostrar)(QStringView, const ArgsMsg&)>
BotaoDialogo semResposta(QStringView mensagem, const ArgsMsg& argumentos) {
    Mostrar(mensagem, argumentos);
    return BotaoDialogo::Nenhum;
}

const CasoDialogo kDialogos[] = {
    {"MostrarErro", &semResposta<&TMsgErro::MostrarErro>, TipoDialogo::Erro, u"Erro"_s, {u"Ok"_s},
     BotaoDialogo::Nenhum},
    {"MostrarAviso", &semResposta<&TMsgErro::MostrarAviso>, TipoDialogo::Aviso, u"Aviso"_s, {u"Ok"_s},
     BotaoDialogo::Nenhum},
    {"MostrarInformacao", &semResposta<&TMsgErro::MostrarInformacao>, TipoDialogo::Informacao, u"Informação"_s,
     {u"Ok"_s}, BotaoDialogo::Nenhum},
    {"Confirmar", &TMsgErro::Confirmar, TipoDialogo::Confirmacao, u"Confirmação"_s, {u"&Sim"_s, u"&Não"_s},
     BotaoDialogo::Sim},
    {"MostrarAtencao", &semResposta<&TMsgErro::MostrarAtencao>, TipoDialogo::Aviso, u"Atenção"_s, {u"Ok"_s},
     BotaoDialogo::Nenhum},
    {"ConfirmarOkCancelar", &TMsgErro::ConfirmarOkCancelar, TipoDialogo::Informacao, u"Informação"_s,
     {u"Ok"_s, u"Cancelar"_s}, BotaoDialogo::Ok},
};

TEST_F(DialogosTest, SixDialogsHaveTheirCaptionsButtonsAndFormattedText) {
    for (const CasoDialogo& caso : kDialogos) {
        SCOPED_TRACE(caso.nome);
        if (caso.roteiro != BotaoDialogo::Nenhum) {
            m_gravados->responder(caso.roteiro);
        }
        EXPECT_EQ(caso.mostrar(u"  Fonte %d de %s^  ", {3, u"João"_s}), caso.roteiro);
        const DialogoGravado& d = m_gravados->dialogos().back();
        EXPECT_EQ(d.tipo, caso.tipo);
        EXPECT_EQ(d.titulo, caso.legenda);
        EXPECT_EQ(Dialogos::rotulosBotoes(d.botoes), caso.botoes);
        EXPECT_EQ(d.contextoAjuda, 0);
        EXPECT_EQ(d.mensagem, u"Fonte 3 de João"_s);
    }
    EXPECT_EQ(m_gravados->dialogos().size(), std::size(kDialogos));
    EXPECT_EQ(m_gravados->respostasRestantes(), 0);
    EXPECT_FALSE(m_gravados->houveInesperado());
}

TEST_F(DialogosTest, QuestionsReturnTheScriptedAnswer) {
    const struct {
        const char* nome;
        std::function<BotaoDialogo()> perguntar;
        BotaoDialogo resposta;
    } casos[] = {
        {"Confirmar Sim", [] { return TMsgErro::Confirmar(u"Deseja fechar?"); }, BotaoDialogo::Sim},
        {"Confirmar Não", [] { return TMsgErro::Confirmar(u"Deseja fechar?"); }, BotaoDialogo::Nao},
        {"Ok", [] { return TMsgErro::ConfirmarOkCancelar(u"Continuar?"); }, BotaoDialogo::Ok},
        {"Cancelar", [] { return TMsgErro::ConfirmarOkCancelar(u"Continuar?"); }, BotaoDialogo::Cancelar},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_gravados->responder(caso.resposta);
        EXPECT_EQ(caso.perguntar(), caso.resposta);
        EXPECT_EQ(m_gravados->dialogos().back().resposta, caso.resposta);
    }
    EXPECT_EQ(m_gravados->respostasRestantes(), 0);
    EXPECT_FALSE(m_gravados->houveInesperado());
}

TEST_F(DialogosTest, NoticesNeedNoScriptAndLeaveItAlone) {
    m_gravados->responder(BotaoDialogo::Sim);
    TMsgErro::MostrarErro(u"Data inválida");
    TMsgErro::MostrarAtencao(u"Valor %s", {u"alto"_s});
    EXPECT_EQ(m_gravados->respostasRestantes(), 1);
    EXPECT_EQ(m_gravados->mensagens(), (QStringList{u"Data inválida."_s, u"Valor alto."_s}));
    EXPECT_EQ(TMsgErro::Confirmar(u"Sair?"), BotaoDialogo::Sim);
}

TEST_F(DialogosTest, UnexpectedQuestionIsRaised) {
    EXPECT_THROW(TMsgErro::Confirmar(u"Deseja sair do programa?"), EDialogoInesperado);
    EXPECT_TRUE(m_gravados->houveInesperado());
    ASSERT_EQ(m_gravados->dialogos().size(), 1u);
    EXPECT_EQ(m_gravados->dialogos()[0].mensagem, u"Deseja sair do programa?"_s);

    // A scripted answer that is not a button of the question is a fault of the test too.
    m_gravados->responder(BotaoDialogo::Sim);
    EXPECT_THROW(TMsgErro::ConfirmarOkCancelar(u"Continuar?"), EDialogoInesperado);
    EXPECT_EQ(m_gravados->inesperados().size(), 2);
}

TEST(DialogosGravados, NotingModeAnswersNegativelyAndKeepsAFlag) {
    const auto gravados = std::make_shared<DialogosGravados>(DialogosGravados::Inesperado::Anotar);
    TMsgErro::instalarDialogos(gravados);
    EXPECT_EQ(TMsgErro::Confirmar(u"Sair?"), BotaoDialogo::Nao);
    EXPECT_EQ(TMsgErro::ConfirmarOkCancelar(u"Continuar?"), BotaoDialogo::Cancelar);
    TMsgErro::instalarDialogos(nullptr);
    EXPECT_TRUE(gravados->houveInesperado());
    EXPECT_EQ(gravados->inesperados().size(), 2);
    EXPECT_EQ(gravados->dialogos().size(), 2u);
}

TEST_F(DialogosTest, DialogCoreShowsTextAsItIsAndDefaultsTheCaption) {
    const struct {
        TipoDialogo tipo;
        QString legenda;
    } casos[] = {{TipoDialogo::Aviso, u"Aviso"_s},
                 {TipoDialogo::Erro, u"Erro"_s},
                 {TipoDialogo::Informacao, u"Informação"_s},
                 {TipoDialogo::Confirmacao, u"Confirmação"_s},
                 {TipoDialogo::Personalizado, u"ZORB2003"_s}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda.toStdString());
        TMsgErro::MostrarDialogo(u" 100%% %s ", QStringView(), 7, BotaoDialogo::Ok | BotaoDialogo::Ajuda, caso.tipo);
        const DialogoGravado& d = m_gravados->dialogos().back();
        EXPECT_EQ(d.titulo, caso.legenda);
        EXPECT_EQ(d.mensagem, u" 100%% %s "_s);
        EXPECT_EQ(d.contextoAjuda, 7);
        EXPECT_EQ(d.resposta, BotaoDialogo::Ok);
        EXPECT_EQ(Dialogos::rotulosBotoes(d.botoes), (QStringList{u"Ok"_s, u"&Ajuda"_s}));
    }
    TMsgErro::MostrarDialogo(u"x", u"Impressão", 0, BotaoDialogo::Ok, TipoDialogo::Aviso);
    EXPECT_EQ(m_gravados->dialogos().back().titulo, u"Impressão"_s);
}

// A window implementation may return a button the question did not offer (the dialog closed with
// the window's own close box, a help button): that is never a "yes".
class DialogosFixos : public IDialogos {
public:
    explicit DialogosFixos(BotaoDialogo resposta) : m_resposta(resposta) {}
    BotaoDialogo mostrarDialogo(const QString&, const QString&, int, BotoesDialogo, TipoDialogo) override {
        return m_resposta;
    }

private:
    BotaoDialogo m_resposta;
};

TEST(TMsgErroDialogos, AnswerOutsideTheButtonsCountsAsNegative) {
    for (BotaoDialogo estranho : {BotaoDialogo::Nenhum, BotaoDialogo::Ajuda, BotaoDialogo::Ok, BotaoDialogo::Cancelar}) {
        TMsgErro::instalarDialogos(std::make_shared<DialogosFixos>(estranho));
        EXPECT_EQ(TMsgErro::Confirmar(u"Sair?"), BotaoDialogo::Nao);
    }
    for (BotaoDialogo estranho : {BotaoDialogo::Nenhum, BotaoDialogo::Ajuda, BotaoDialogo::Sim, BotaoDialogo::Nao}) {
        TMsgErro::instalarDialogos(std::make_shared<DialogosFixos>(estranho));
        EXPECT_EQ(TMsgErro::ConfirmarOkCancelar(u"Continuar?"), BotaoDialogo::Cancelar);
    }
    TMsgErro::instalarDialogos(nullptr);
}

// ---- standard error -----------------------------------------------------------------------------

TEST(DialogosSaidaErro, WritesOneUtf8LineAndAnswersNegatively) {
    std::ostringstream saida;
    DialogosSaidaErro dialogos(saida);
    const struct {
        BotoesDialogo botoes;
        BotaoDialogo resposta;
    } casos[] = {{BotaoDialogo::Ok, BotaoDialogo::Ok},
                 {BotaoDialogo::Sim | BotaoDialogo::Nao, BotaoDialogo::Nao},
                 {BotaoDialogo::Ok | BotaoDialogo::Cancelar, BotaoDialogo::Cancelar},
                 {BotaoDialogo::Ok | BotaoDialogo::Ajuda, BotaoDialogo::Ok}};
    for (const auto& caso : casos) {
        EXPECT_EQ(dialogos.mostrarDialogo(u"Linha um\rLinha dois\r\nfim"_s, u"Informação"_s, 0, caso.botoes,
                                          TipoDialogo::Informacao),
                  caso.resposta);
    }
    std::string esperado;
    for (int i = 0; i < 4; ++i) {
        esperado += "Informa\xC3\xA7\xC3\xA3o: Linha um Linha dois  fim\n";
    }
    EXPECT_EQ(saida.str(), esperado);
}

TEST(TMsgErroDialogos, WithNothingInstalledMessagesGoToStandardError) {
    TMsgErro::instalarDialogos(nullptr);
    ::testing::internal::CaptureStderr();
    TMsgErro::MostrarErro(u"Data inválida");
    const BotaoDialogo resposta = TMsgErro::Confirmar(u"Deseja sair do programa?");
    const std::string escrito = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(resposta, BotaoDialogo::Nao);
    EXPECT_EQ(escrito, "Erro: Data inv\xC3\xA1lida.\nConfirma\xC3\xA7\xC3\xA3o: Deseja sair do programa?\n");
}

} // namespace
