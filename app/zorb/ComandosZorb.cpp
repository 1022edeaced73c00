#include "ComandosZorb.h"

#include "ErrosZorb.h"
#include "SaidaZorb.h"

#include "check/Pendencia.h"
#include "delivery/FluxoGravacao.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "fachada/ConsultaFichas.h"
#include "fachada/Conversao.h"
#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "fachada/NovaDeclaracao.h"
#include "model/ClasseNumeroRecibo.h"
#include "model/ConstantesAno.h"
#include "model/Declaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "reports/DadosDarf.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/QuadrosImpressao.h"
#include "reports/SaidaImpressao.h"
#include "reports/SrVisible.h"
#include "tables/ElementoTabelaComposite.h"
#include "util/CatalogoMensagens.h"
#include "util/Excecoes.h"
#include "util/NumeroDecimal.h"
#include "util/TClasseStr.h"
#include "util/TIni.h"
#include "util/TMsgErro.h"
#include "util/Validador.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

// ---------------------------------------------------------------------------------------------
// Context

FachadaZORB& ContextoZorb::fachada() {
    if (!m_fachada) {
        m_fachada = FabricaZORB::obterFachada();
    }
    return *m_fachada;
}

QString ContextoZorb::pastaDados() const {
    return TIni::obter()->PastaDados();
}

bool ContextoZorb::existePastaDados() const {
    return QFileInfo(pastaDados()).isDir();
}

void ContextoZorb::exigirPastaDados() const {
    if (!existePastaDados()) {
        throw ERecusaZorb(QStringLiteral("a pasta de dados não existe: ") + pastaDados());
    }
}

namespace {

// The declaration of the CPF given on the command line (with or without its mask).
std::shared_ptr<IdDeclaracao> identidadeDoCPF(FachadaZORB& fachada, const QString& cpf) {
    auto id = fachada.procurarIdDeclaracao(TClasseStr::removerMascara(cpf.trimmed()));
    if (!id) {
        throw ERecusaZorb(QStringLiteral("não existe declaração para este CPF: ") + cpf);
    }
    return id;
}

QString textoResposta(RespostaSN resposta) {
    switch (resposta) {
    case RespostaSN::Sim:
        return QStringLiteral("S");
    case RespostaSN::Nao:
        return QStringLiteral("N");
    default:
        return QStringLiteral("-");
    }
}

// ---------------------------------------------------------------------------------------------
// listar

int listar(ContextoZorb& contexto, const ArgumentosComando&) {
    // No data folder: no declaration, and a listing creates nothing.
    if (!contexto.existePastaDados()) {
        return 0;
    }
    const auto lista = contexto.fachada().listarIdDeclaracoes();
    for (const auto& id : *lista) {
        contexto.saida().registro({
            id->identificador(),
            id->nome(),
            id->completa() ? QStringLiteral("completa") : QStringLiteral("simplificada"),
            id->gerada() ? QStringLiteral("gravada") : QStringLiteral("nao-gravada"),
            textoResposta(id->retificadora()),
        });
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// nova

int nova(ContextoZorb& contexto, const ArgumentosComando& args) {
    const bool completa = args.tem(QStringLiteral("--completa"));
    if (completa == args.tem(QStringLiteral("--simplificada"))) {
        throw EUsoZorb(completa ? QStringLiteral("escolha um só modelo: --completa ou --simplificada")
                                : QStringLiteral("falta o modelo: --completa ou --simplificada"),
                       QStringLiteral("nova"));
    }
    const QString& cpf = args.posicionais[0];
    const QString& nome = args.posicionais[1];
    FachadaZORB& fachada = contexto.fachada();

    // The new-declaration dialog's steps, each refusal shown as the dialog shows it: an invalid CPF as
    // an error, any other refusal of the CPF under "Atenção"; an estate name as a warning, any other
    // refusal of the name as an error.
    try {
        NovaDeclaracao::conferirCPF(fachada, cpf);
    } catch (const EErroZorb& e) {
        TMsgErro::MostrarErro(e.mensagem());
        return 1;
    } catch (const EAvisoZorb& e) {
        TMsgErro::MostrarAtencao(e.mensagem());
        return 1;
    }
    try {
        NovaDeclaracao::conferirNome(nome);
    } catch (const EAvisoZorb& e) {
        TMsgErro::MostrarAviso(e.mensagem());
        return 1;
    } catch (const EErroZorb& e) {
        TMsgErro::MostrarErro(e.mensagem());
        return 1;
    }
    const IdDeclaracao id = NovaDeclaracao::criar(fachada, cpf, nome, completa);
    fachada.fecharDeclaracao();
    contexto.saida().registro({id.identificador()});
    return 0;
}

// ---------------------------------------------------------------------------------------------
// excluir

int excluir(ContextoZorb& contexto, const ArgumentosComando& args) {
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    const QString& cpf = args.posicionais[0];
    const auto id = identidadeDoCPF(fachada, cpf);
    if (!args.tem(QStringLiteral("--forcar"))) {
        // A declaration that cannot be opened may still be repaired: it goes only when asked twice.
        try {
            fachada.recuperarDeclaracao(*id);
            fachada.fecharDeclaracao();
        } catch (const ERepositorioXMLError& e) {
            TMsgErro::MostrarErro(e.mensagem());
            throw ERecusaZorb(QStringLiteral("a declaração deste CPF não pode ser aberta e não foi excluída; "
                                             "para excluí-la assim mesmo, use --forcar: ") +
                              cpf);
        }
    }
    fachada.excluirDeclaracao(*id);
    if (fachada.existeDeclaracao(*id)) {
        throw ERecusaZorb(QStringLiteral("o arquivo da declaração deste CPF não pôde ser apagado: ") + cpf);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// pendencias

// One pending issue as the tool writes it: ERRO|AVISO, ficha, field, item, message.
QStringList camposPendencia(const Pendencia& p) {
    return {p.erro ? QStringLiteral("ERRO") : QStringLiteral("AVISO"), p.ficha, p.campo, QString::number(p.item),
            TMsgErro::FmtMsgErr(p.mensagem)};
}

int pendencias(ContextoZorb& contexto, const ArgumentosComando& args) {
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    const auto id = identidadeDoCPF(fachada, args.posicionais[0]);
    TClasseStr::registrarLog(QStringLiteral("Verificando pendências de ") + id->cpf());
    ListaPendencias lista;
    fachada.recuperarDeclaracao(*id)->verificar(lista);
    fachada.fecharDeclaracao();
    // Written only after the whole check: a check that fails leaves no partial list behind.
    for (const Pendencia& p : lista) {
        contexto.saida().registro(camposPendencia(p));
    }
    return classificarPendencias(lista);
}

// ---------------------------------------------------------------------------------------------
// mostrar

int mostrar(ContextoZorb& contexto, const ArgumentosComando& args) {
    const QString& ficha = args.posicionais[1];
    if (!ConsultaFichas::nomes().contains(ficha, Qt::CaseInsensitive)) {
        throw EUsoZorb(QStringLiteral("ficha desconhecida: ") + ficha, QStringLiteral("mostrar"));
    }
    if (args.tem(QStringLiteral("--exterior")) && !ConsultaFichas::ehRural(ficha)) {
        throw EUsoZorb(QStringLiteral("--exterior vale só para as fichas da atividade rural"),
                       QStringLiteral("mostrar"));
    }
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    const auto id = identidadeDoCPF(fachada, args.posicionais[0]);
    // The declaration is opened as a whole first, so that a damaged one is reported, never shown empty.
    fachada.recuperarDeclaracao(*id);
    const auto linhas = ConsultaFichas::linhas(fachada, *id, ficha, args.tem(QStringLiteral("--exterior")));
    fachada.fecharDeclaracao();
    for (const QStringList& linha : *linhas) {
        contexto.saida().registro(linha);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// renda-variavel

int rendaVariavel(ContextoZorb& contexto, const ArgumentosComando& args) {
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    const auto id = identidadeDoCPF(fachada, args.posicionais[0]);
    // The declaration is opened as a whole first, so that a damaged one is reported, never computed.
    fachada.recuperarDeclaracao(*id);
    CadastroRendaVariavel& renda = fachada.rendaVariavel();
    QList<QStringList> linhas;
    for (int mes = 1; mes <= ConstantesAno::MesesAno; ++mes) {
        linhas.append({
            QString::number(mes),
            SaidaZorb::valor(renda.baseCalculo(*id, mes, TipoOperacao::Comuns)),
            SaidaZorb::valor(renda.baseCalculo(*id, mes, TipoOperacao::DayTrade)),
            SaidaZorb::valor(renda.prejuizoACompensarMes(*id, mes, TipoOperacao::Comuns)),
            SaidaZorb::valor(renda.prejuizoACompensarMes(*id, mes, TipoOperacao::DayTrade)),
            SaidaZorb::valor(renda.totalImpostoDevido(*id, mes)),
            SaidaZorb::valor(renda.irFonteMesesAnteriores(*id, mes)),
            SaidaZorb::valor(renda.irFonteACompensar(*id, mes)),
            SaidaZorb::valor(renda.impostoAPagar(*id, mes)),
        });
    }
    fachada.fecharDeclaracao();
    for (const QStringList& linha : linhas) {
        contexto.saida().registro(linha);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// rural

int rural(ContextoZorb& contexto, const ArgumentosComando& args) {
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    const auto id = identidadeDoCPF(fachada, args.posicionais[0]);
    // The declaration is opened as a whole first, so that a damaged one is reported, never computed.
    fachada.recuperarDeclaracao(*id);
    const auto apuracao = fachada.resultadoAR().secao(args.tem(QStringLiteral("--exterior"))).apuracao(*id);
    fachada.fecharDeclaracao();
    for (const LinhaApuracaoAR& linha : apuracao) {
        contexto.saida().registro({linha.numero, linha.legenda, SaidaZorb::valor(linha.valor)});
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// transportes

int transportes(ContextoZorb& contexto, const ArgumentosComando& args) {
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    const auto id = identidadeDoCPF(fachada, args.posicionais[0]);
    // The declaration is opened as a whole first, so that a damaged one is reported, never computed.
    fachada.recuperarDeclaracao(*id);
    CalculosTransporte transporte;
    transporte.id = *id;
    const bool simplificada = fachada.preencherTransporte(transporte);
    fachada.fecharDeclaracao();
    if (!simplificada) {
        TMsgErro::MostrarErro(
            QStringLiteral("A declaração é completa: os valores dos demonstrativos vão para as "
                           "fichas de rendimentos isentos e de tributação exclusiva "
                           "(zorb mostrar CPF RendimentosIsento, RendTribExclusiva)."));
        return 1;
    }
    for (const auto& [nome, valor] : transporte.linhas()) {
        contexto.saida().registro({nome, SaidaZorb::valor(valor)});
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// resumo, comparar, quotas, conta, converter

// The declaration of the CPF, opened as a whole, so that a damaged one is reported, never computed.
std::shared_ptr<Declaracao> declaracaoDoCPF(ContextoZorb& contexto, const QString& cpf,
                                             std::shared_ptr<IdDeclaracao>* identidade = nullptr) {
    contexto.exigirPastaDados();
    FachadaZORB& fachada = contexto.fachada();
    auto id = identidadeDoCPF(fachada, cpf);
    auto declaracao = fachada.recuperarDeclaracao(*id);
    if (identidade != nullptr) {
        *identidade = std::move(id);
    }
    return declaracao;
}

void escreverLinhas(ContextoZorb& contexto, const LinhasResumo& linhas) {
    for (const auto& [nome, valor] : linhas) {
        contexto.saida().registro({nome, SaidaZorb::valor(valor)});
    }
}

void escreverQuotas(ContextoZorb& contexto, const Declaracao& declaracao) {
    contexto.saida().registro({QStringLiteral("numeroQuotas"), QString::number(declaracao.numeroQuotasEfetivo())});
    contexto.saida().registro({QStringLiteral("valorQuota"), SaidaZorb::valor(declaracao.valorQuota())});
}

int resumo(ContextoZorb& contexto, const ArgumentosComando& args) {
    const auto declaracao = declaracaoDoCPF(contexto, args.posicionais[0]);
    FachadaZORB& fachada = contexto.fachada();
    if (declaracao->completa()) {
        CalculosResumoCompleta completa;
        completa.id = declaracao->id();
        fachada.preencherResumoCompleta(completa);
        escreverLinhas(contexto, completa.linhas());
    } else {
        CalculosResumoSimples simples;
        simples.id = declaracao->id();
        fachada.preencherResumoSimplificada(simples);
        escreverLinhas(contexto, simples.linhas());
        CalculosTransporte transporte;
        transporte.id = declaracao->id();
        fachada.preencherTransporte(transporte);
        escreverLinhas(contexto, transporte.linhas());
    }
    contexto.saida().registro({QStringLiteral("saldo"), SaidaZorb::valor(declaracao->saldo())});
    contexto.saida().registro({QStringLiteral("maximoQuotas"), QString::number(declaracao->maximoQuotas())});
    escreverQuotas(contexto, *declaracao);
    fachada.fecharDeclaracao();
    return 0;
}

int comparar(ContextoZorb& contexto, const ArgumentosComando& args) {
    const auto declaracao = declaracaoDoCPF(contexto, args.posicionais[0]);
    const auto comparacao = contexto.fachada().compararModelos(declaracao->id());
    contexto.fachada().fecharDeclaracao();
    if (!comparacao) {
        throw ERecusaZorb(QStringLiteral("a declaração já é simplificada: não há modelos a comparar"));
    }
    const auto linha = [&](const QString& modelo, const ResultadoModelo& r) {
        contexto.saida().registro({modelo, SaidaZorb::valor(r.restituir), SaidaZorb::valor(r.pagar)});
    };
    linha(QStringLiteral("completa"), comparacao->completa);
    linha(QStringLiteral("simplificada"), comparacao->simplificada);
    contexto.saida().registro({QStringLiteral("mais-favoravel"), comparacao->simplificadaMaisFavoravel
                                                                     ? QStringLiteral("simplificada")
                                                                     : QStringLiteral("completa")});
    return 0;
}

int quotas(ContextoZorb& contexto, const ArgumentosComando& args) {
    bool numero = false;
    const int escolhidas = args.posicionais[1].trimmed().toInt(&numero);
    if (!numero) {
        throw EUsoZorb(QStringLiteral("o número de quotas deve ser um inteiro: ") + args.posicionais[1],
                       QStringLiteral("quotas"));
    }
    const auto declaracao = declaracaoDoCPF(contexto, args.posicionais[0]);
    if (declaracao->saldo() <= 0) {
        throw ERecusaZorb(QStringLiteral("a declaração não tem saldo de imposto a pagar"));
    }
    if (declaracao->escolherNumeroQuotas(escolhidas)) {
        TMsgErro::MostrarAviso(CatalogoMensagens::LimiteQuotas);
    }
    contexto.fachada().salvarDeclaracao(declaracao->id());
    escreverQuotas(contexto, *declaracao);
    contexto.fachada().fecharDeclaracao();
    return 0;
}

int conta(ContextoZorb& contexto, const ArgumentosComando& args) {
    const auto declaracao = declaracaoDoCPF(contexto, args.posicionais[0]);
    if (declaracao->impostoARestituir() <= 0) {
        throw ERecusaZorb(QStringLiteral("a declaração não tem imposto a restituir"));
    }
    if (declaracao->restituicaoNoExterior()) {
        // The refund of a taxpayer abroad goes to the fixed account, whatever was given.
        declaracao->definirContaRestituicaoExterior();
        contexto.fachada().salvarDeclaracao(declaracao->id());
        contexto.fachada().fecharDeclaracao();
        TMsgErro::MostrarInformacao(CatalogoMensagens::RestituicaoExterior);
        return 1;
    }
    InformacoesBancarias informada;
    informada.setCodigoBanco(args.posicionais[1].trimmed());
    informada.setCodigoAgencia(args.posicionais[2].trimmed());
    informada.setDVAgencia(args.posicionais[3].trimmed());
    informada.setContaCorrente(args.posicionais[4].trimmed());
    informada.setDVContaCorrente(args.posicionais[5].trimmed());
    InformacoesBancarias::validarRestituicao(informada);
    declaracao->informacoesBancarias() = informada;
    contexto.fachada().salvarDeclaracao(declaracao->id());
    contexto.fachada().fecharDeclaracao();
    return 0;
}

// The dialogs of a command whose options answer some questions. An answer given by an option is
// taken without showing the question; an answer the command gives in the option's absence (the one
// that changes nothing) is shown with the question, on standard error. Every other dialog goes to the
// dialogs installed before.
struct RespostaComando {
    QString pergunta;
    BotaoDialogo resposta;
    bool mostrar;
};

class DialogosRespondidos : public IDialogos {
public:
    DialogosRespondidos(std::shared_ptr<IDialogos> anteriores, QList<RespostaComando> respostas)
        : m_anteriores(std::move(anteriores)), m_respostas(std::move(respostas)) {}

    BotaoDialogo mostrarDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                BotoesDialogo botoes, TipoDialogo tipo) override {
        for (const RespostaComando& r : m_respostas) {
            if (r.pergunta == mensagem) {
                if (r.mostrar) {
                    m_anteriores->mostrarDialogo(mensagem, titulo, contextoAjuda, botoes, tipo);
                }
                return r.resposta;
            }
        }
        return m_anteriores->mostrarDialogo(mensagem, titulo, contextoAjuda, botoes, tipo);
    }

private:
    std::shared_ptr<IDialogos> m_anteriores;
    QList<RespostaComando> m_respostas;
};

int converter(ContextoZorb& contexto, const ArgumentosComando& args) {
    std::shared_ptr<IdDeclaracao> id;
    declaracaoDoCPF(contexto, args.posicionais[0], &id);
    // The command is the confirmation; a question that may forbid the change is answered by its
    // option, and without it the question is shown (on standard error) and answered so that nothing
    // changes.
    const bool continuar = args.tem(QStringLiteral("--continuar"));
    const bool semCompensar = args.tem(QStringLiteral("--sem-compensar"));
    const QList<RespostaComando> respostas{
        {TMsgErro::FmtMsgErr(Conversao::PerguntaConfirmacao), BotaoDialogo::Ok, false},
        {TMsgErro::FmtMsgErr(Conversao::PerguntaRetificadora), continuar ? BotaoDialogo::Sim : BotaoDialogo::Nao,
         !continuar},
        {TMsgErro::FmtMsgErr(Conversao::PerguntaPrejuizoRural), semCompensar ? BotaoDialogo::Nao : BotaoDialogo::Sim,
         !semCompensar},
    };
    const auto anteriores = TMsgErro::dialogosInstalados();
    TMsgErro::instalarDialogos(std::make_shared<DialogosRespondidos>(anteriores, respostas));
    struct Restaurar {
        std::shared_ptr<IDialogos> dialogos;
        ~Restaurar() { TMsgErro::instalarDialogos(dialogos); }
    } restaurar{anteriores};

    Conversao conversao(contexto.fachada());
    if (!conversao.conversaoPermitida(id) || !conversao.converterDeclaracao(id)) {
        return 1;
    }
    contexto.saida().registro({id->identificador(),
                               id->completa() ? QStringLiteral("completa") : QStringLiteral("simplificada")});
    return 0;
}

// ---------------------------------------------------------------------------------------------
// gravar, verificar-arquivo

// The writing flow without dialogs: a declaration written before is written again; the comparison of
// models is told, never acted on; a refund needs the account given by "zorb conta"; warnings are
// told and the file written; blocking errors are told and nothing is written (exit 2).
class EtapasGravacaoZorb : public IEtapasGravacao, public IConfirmacaoModelo {
public:
    explicit EtapasGravacaoZorb(ContextoZorb& contexto) : m_contexto(contexto) {}

    bool gravarNovamente(const IdDeclaracao& /*id*/) override { return true; }
    IConfirmacaoModelo& confirmacaoModelo() override { return *this; }
    bool transferirParaSimplificada(const ComparacaoModelos& comparacao) override {
        m_contexto.saida().mensagem(
            QStringLiteral("o modelo simplificado é mais favorável: a restituir %1, a pagar %2 (completo: a "
                           "restituir %3, a pagar %4); use \"zorb converter\" para trocar de modelo")
                .arg(SaidaZorb::valor(comparacao.simplificada.restituir), SaidaZorb::valor(comparacao.simplificada.pagar),
                     SaidaZorb::valor(comparacao.completa.restituir), SaidaZorb::valor(comparacao.completa.pagar)));
        return false;
    }
    bool dadosRestituicao(const std::shared_ptr<Declaracao>& declaracao) override {
        try {
            InformacoesBancarias::validarRestituicao(declaracao->informacoesBancarias());
            return true;
        } catch (const Excecao& e) {
            m_contexto.saida().mensagem(e.mensagem() + QStringLiteral(" (informe a conta com \"zorb conta\")"));
            return false;
        }
    }
    void quotasImposto(const std::shared_ptr<Declaracao>& /*declaracao*/) override {}
    bool pendencias(const IdDeclaracao& /*id*/, const ListaPendencias& lista, int classificacao) override {
        for (const Pendencia& p : lista) {
            m_contexto.saida().mensagem(camposPendencia(p).join(u'\t'));
        }
        m_errosImpeditivos = classificacao == 2;
        return !m_errosImpeditivos;
    }
    void pastaPadrao(const QString& /*pasta*/) override {}
    void gravada(const IdDeclaracao& /*id*/, const QString& caminho) override {
        m_contexto.saida().registro({QDir::toNativeSeparators(caminho)});
    }

    bool errosImpeditivos() const { return m_errosImpeditivos; }

private:
    ContextoZorb& m_contexto;
    bool m_errosImpeditivos = false;
};

int gravar(ContextoZorb& contexto, const ArgumentosComando& args) {
    std::shared_ptr<IdDeclaracao> id;
    declaracaoDoCPF(contexto, args.posicionais[0], &id);
    const std::optional<QString> destino = args.valor(QStringLiteral("--destino"));
    const QString pasta = destino ? QFileInfo(*destino).absoluteFilePath() : FluxoGravacao::pastaGravadas();
    EtapasGravacaoZorb etapas(contexto);
    const std::optional<QString> caminho = FluxoGravacao(contexto.fachada(), etapas).gravar(id, pasta, !destino);
    contexto.fachada().fecharDeclaracao();
    if (!caminho) {
        if (etapas.errosImpeditivos()) {
            contexto.saida().mensagem(QStringLiteral("A declaração não será gravada por existirem erros impeditivos."));
            return 2;
        }
        return 1;
    }
    return 0;
}

int verificarArquivo(ContextoZorb& contexto, const ArgumentosComando& args) {
    RepositorioDeclaracaoCentralTXT repositorio(FamiliaTXT::Declaracao, {}, QFileInfo(args.posicionais[0]).absoluteFilePath());
    repositorio.verificarArquivo();
    const IdDeclaracao id = repositorio.identificacao();
    contexto.saida().registro({id.cpf(), id.nome(), ClasseNumeroRecibo::completar(repositorio.nrHash())});
    return 0;
}

// ---------------------------------------------------------------------------------------------
// imprimir

const QString FalhaDarfCodigoBarras = QStringLiteral("Não foi possivel imprimir o Darf com código de barras");

// What `imprimir` prints, one of them per call.
enum class Impressao { Toda, Partes, Demonstrativos, Darf, DarfBarras, Lista, Pendencias };

Impressao impressaoPedida(const ArgumentosComando& args) {
    QList<std::pair<QString, Impressao>> pedidas;
    for (const auto& [opcao, qual] : {std::pair{QStringLiteral("--partes"), Impressao::Partes},
                                      std::pair{QStringLiteral("--demonstrativos"), Impressao::Demonstrativos},
                                      std::pair{QStringLiteral("--darf"), Impressao::Darf},
                                      std::pair{QStringLiteral("--darf-barras"), Impressao::DarfBarras},
                                      std::pair{QStringLiteral("--lista"), Impressao::Lista},
                                      std::pair{QStringLiteral("--pendencias"), Impressao::Pendencias}}) {
        if (args.tem(opcao) || args.valor(opcao).has_value()) {
            pedidas.append({opcao, qual});
        }
    }
    if (pedidas.size() > 1) {
        throw EUsoZorb(QStringLiteral("escolha uma só impressão: ") + pedidas[0].first + QStringLiteral(" ou ") +
                           pedidas[1].first,
                       QStringLiteral("imprimir"));
    }
    return pedidas.isEmpty() ? Impressao::Toda : pedidas.front().second;
}

// The quotas of `--darf N|todas`, every one taken before anything is painted, so a refusal (nothing to
// pay, a quota below the minimum, a quota the balance does not have) writes nothing.
std::vector<DadosDarf> darfsPedidos(FachadaZORB& fachada, const IdDeclaracao& id, const Declaracao& declaracao,
                                    const QString& quotas) {
    const bool todas = quotas.trimmed().compare(QStringLiteral("todas"), Qt::CaseInsensitive) == 0;
    int quota = 1;
    if (!todas) {
        bool numero = false;
        quota = quotas.trimmed().toInt(&numero);
        if (!numero) {
            throw EUsoZorb(QStringLiteral("a quota deve ser um número ou todas: ") + quotas, QStringLiteral("imprimir"));
        }
    }
    std::vector<DadosDarf> darfs{DadosDarf::daDeclaracao(fachada, id, quota)};
    if (todas) {
        for (int outra = 2; outra <= declaracao.numeroQuotasEfetivo(); ++outra) {
            darfs.push_back(DadosDarf::daDeclaracao(fachada, id, outra));
        }
    }
    return darfs;
}

// The parts of `--partes A,B,...` for the declaration's model: the selection of the declaration's
// sections and the statements named.
struct PartesPedidas {
    QStringList daDeclaracao;
    QList<Demonstrativos::Tipo> demonstrativos;
};

PartesPedidas partesPedidas(const QString& lista, bool completa) {
    PartesPedidas partes;
    const QStringList conhecidas = QuadrosImpressao::chaves(completa);
    const QStringList pedidas = lista.split(u',', Qt::SkipEmptyParts);
    if (pedidas.isEmpty()) {
        throw EUsoZorb(QStringLiteral("falta a lista de partes: --partes ") + conhecidas.join(u','),
                       QStringLiteral("imprimir"));
    }
    for (const QString& bruta : pedidas) {
        const QString chave = bruta.trimmed().toLower();
        if (!conhecidas.contains(chave)) {
            const QStringList doOutro = QuadrosImpressao::chaves(!completa);
            if (doOutro.contains(chave)) {
                throw ERecusaZorb(QStringLiteral("a parte ") + chave + QStringLiteral(" não existe na declaração ") +
                                  (completa ? QStringLiteral("completa") : QStringLiteral("simplificada")));
            }
            throw EUsoZorb(QStringLiteral("parte desconhecida: ") + chave + QStringLiteral(" (conhecidas: ") +
                               conhecidas.join(u',') + u')',
                           QStringLiteral("imprimir"));
        }
        bool demonstrativo = false;
        for (const DemonstrativoEscolhido& d : QuadrosImpressao::demonstrativos()) {
            if (d.chave == chave) {
                demonstrativo = true;
                if (!partes.demonstrativos.contains(d.tipo)) {
                    partes.demonstrativos << d.tipo;
                }
            }
        }
        if (!demonstrativo && !partes.daDeclaracao.contains(chave)) {
            partes.daDeclaracao << chave;
        }
    }
    // The statements print in their own order, whatever the order asked.
    std::sort(partes.demonstrativos.begin(), partes.demonstrativos.end(), [](auto a, auto b) {
        const auto posicao = [](Demonstrativos::Tipo t) {
            return std::find(std::begin(ImpressaoDeclaracao::OrdemDemonstrativos),
                             std::end(ImpressaoDeclaracao::OrdemDemonstrativos), t) -
                   std::begin(ImpressaoDeclaracao::OrdemDemonstrativos);
        };
        return posicao(a) < posicao(b);
    });
    return partes;
}

int imprimir(ContextoZorb& contexto, const ArgumentosComando& args) {
    const std::optional<QString> pdf = args.valor(QStringLiteral("--pdf"));
    if (!pdf || pdf->trimmed().isEmpty()) {
        throw EUsoZorb(QStringLiteral("falta o arquivo: --pdf ARQUIVO"), QStringLiteral("imprimir"));
    }
    const Impressao qual = impressaoPedida(args);
    if (qual == Impressao::Lista) {
        if (!args.posicionais.isEmpty()) {
            throw EUsoZorb(QStringLiteral("--lista imprime todas as declarações: não se dá o CPF"),
                           QStringLiteral("imprimir"));
        }
    } else if (args.posicionais.isEmpty()) {
        throw EUsoZorb(QStringLiteral("falta o CPF"), QStringLiteral("imprimir"));
    }
    const QString arquivo = QFileInfo(*pdf).absoluteFilePath();
    if (!QFileInfo(QFileInfo(arquivo).absolutePath()).isDir()) {
        throw ERecusaZorb(QStringLiteral("a pasta do arquivo não existe: ") +
                          QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()));
    }

    // Only read: declarations are opened and closed without being saved. The PDF is written when it is
    // whole, through the safe write.
    SaidaPdf saida(arquivo);
    bool impresso = true;
    if (qual == Impressao::Lista) {
        QList<IdDeclaracao> ids;
        if (contexto.existePastaDados()) {
            const auto indice = contexto.fachada().listarIdDeclaracoes();
            for (const auto& id : *indice) {
                ids << *id;
            }
        }
        impresso = ImpressaoDeclaracao::imprimirListaDeclaracoes(saida, ids);
    } else {
        std::shared_ptr<IdDeclaracao> id;
        const auto declaracao = declaracaoDoCPF(contexto, args.posicionais[0], &id);
        FachadaZORB& fachada = contexto.fachada();
        switch (qual) {
        case Impressao::Toda:
            impresso = ImpressaoDeclaracao::imprimirTudo(saida, fachada, *id);
            break;
        case Impressao::Partes: {
            const PartesPedidas partes = partesPedidas(*args.valor(QStringLiteral("--partes")), id->completa());
            if (!partes.daDeclaracao.isEmpty()) {
                const SrVisible selecao = QuadrosImpressao::selecao(id->completa(), partes.daDeclaracao);
                impresso = ImpressaoDeclaracao::imprimirDeclaracao(saida, fachada, *id, &selecao);
            }
            for (const Demonstrativos::Tipo tipo : partes.demonstrativos) {
                if (impresso) {
                    impresso = ImpressaoDeclaracao::imprimirDemonstrativo(saida, fachada, *id, tipo) !=
                               ImpressaoDeclaracao::Resultado::Falhou;
                }
            }
            if (impresso && saida.documentos() == 0) {
                throw ERecusaZorb(QStringLiteral("a declaração não tem os demonstrativos pedidos"));
            }
            break;
        }
        case Impressao::Demonstrativos:
            for (const Demonstrativos::Tipo tipo : ImpressaoDeclaracao::OrdemDemonstrativos) {
                if (impresso) {
                    impresso = ImpressaoDeclaracao::imprimirDemonstrativo(saida, fachada, *id, tipo) !=
                               ImpressaoDeclaracao::Resultado::Falhou;
                }
            }
            if (impresso && saida.documentos() == 0) {
                throw ERecusaZorb(QStringLiteral("a declaração não tem demonstrativos a imprimir"));
            }
            break;
        case Impressao::Darf:
            impresso = ImpressaoDeclaracao::imprimirDarfs(
                saida, darfsPedidos(fachada, *id, *declaracao, *args.valor(QStringLiteral("--darf"))));
            break;
        case Impressao::DarfBarras: {
            const DadosDarf darf = DadosDarf::daDeclaracao(fachada, *id, 1);
            if (!ImpressaoDeclaracao::imprimirDarfCodigoBarras(saida, darf)) {
                fachada.fecharDeclaracao();
                TMsgErro::MostrarErro(FalhaDarfCodigoBarras);
                return 1;
            }
            break;
        }
        case Impressao::Pendencias: {
            ListaPendencias lista;
            declaracao->verificar(lista);
            impresso = ImpressaoDeclaracao::imprimirPendencias(saida, id->cpfFormatado(), lista);
            break;
        }
        case Impressao::Lista:
            break;
        }
        fachada.fecharDeclaracao();
    }
    if (!saida.concluir() || !impresso) {
        throw ERecusaZorb(QStringLiteral("não foi possível escrever o PDF em ") + QDir::toNativeSeparators(arquivo) +
                          (saida.erro().isEmpty() ? QString() : QStringLiteral(": ") + saida.erro()));
    }
    contexto.saida().registro({QDir::toNativeSeparators(arquivo)});
    return 0;
}

// ---------------------------------------------------------------------------------------------
// tabela

enum class FormaTabela { Linhas, Grupos, Ocupacoes };

struct TabelaZorb {
    const char16_t* nome;
    TabelaCodigo tabela;
    FormaTabela forma;
};

const TabelaZorb kTabelas[] = {
    {u"Paises", TabelaCodigo::Paises, FormaTabela::Linhas},
    {u"UFs", TabelaCodigo::UFs, FormaTabela::Linhas},
    {u"NaturezaOcupacao", TabelaCodigo::NaturezaOcupacao, FormaTabela::Linhas},
    {u"Representacoes", TabelaCodigo::Representacoes, FormaTabela::Linhas},
    {u"OcupPrincipal1", TabelaCodigo::OcupacaoPrincipal, FormaTabela::Grupos},
    {u"OcupPrincipal2", TabelaCodigo::OcupacaoPrincipal, FormaTabela::Ocupacoes},
    {u"OcupPrincipal", TabelaCodigo::OcupacaoPrincipal, FormaTabela::Ocupacoes},
    {u"Dependencias", TabelaCodigo::Dependencias, FormaTabela::Linhas},
    {u"TipoBens", TabelaCodigo::TipoBens, FormaTabela::Linhas},
    {u"TipoBensAR", TabelaCodigo::TipoBensAR, FormaTabela::Linhas},
    {u"TipoDivida", TabelaCodigo::TipoDivida, FormaTabela::Linhas},
    {u"TipoPagamentos", TabelaCodigo::TipoPagamentos, FormaTabela::Linhas},
    {u"TipoAtividadesRurais", TabelaCodigo::TipoAtividadesRurais, FormaTabela::Linhas},
    {u"CondicoesExploracao", TabelaCodigo::CondicoesExploracao, FormaTabela::Linhas},
    {u"Bancos", TabelaCodigo::Bancos, FormaTabela::Linhas},
};

int tabela(ContextoZorb& contexto, const ArgumentosComando& args) {
    const QString& nome = args.posicionais[0];
    const TabelaZorb* escolhida = nullptr;
    for (const TabelaZorb& t : kTabelas) {
        if (nome.compare(QStringView(t.nome), Qt::CaseInsensitive) == 0) {
            escolhida = &t;
            break;
        }
    }
    if (!escolhida) {
        throw EUsoZorb(QStringLiteral("tabela desconhecida: ") + nome, QStringLiteral("tabela"));
    }

    const std::shared_ptr<IIteratorTabela> linhas = contexto.fachada().recuperarTabela(escolhida->tabela);
    SaidaZorb& saida = contexto.saida();
    while (linhas->temProximo()) {
        const auto linha = linhas->proximo();
        if (escolhida->forma == FormaTabela::Linhas) {
            saida.registro(linha->campos());
            continue;
        }
        if (escolhida->forma == FormaTabela::Grupos) {
            saida.registro({linha->codigo(), linha->descricao()});
            continue;
        }
        const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(linha.get());
        if (!grupo || !grupo->subtabela()) {
            continue;
        }
        // The group's list, not its shared cursor.
        if (const auto ocupacoes = grupo->subtabela()->lista()) {
            for (const auto& ocupacao : *ocupacoes) {
                saida.registro({grupo->codigo(), ocupacao->codigo(), ocupacao->descricao()});
            }
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// validar

// "1234,56", "-5", "0,5": digits with an optional sign and decimal comma, as the program shows amounts.
double valorDigitado(const QString& texto) {
    static const QRegularExpression formato(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    const QString limpo = texto.trimmed();
    if (formato.match(limpo).hasMatch()) {
        if (const auto valor = NumeroDecimal::textoParaNumero(limpo)) {
            return *valor;
        }
    }
    throw ERecusaZorb(QStringLiteral("valor não numérico: ") + texto +
                      QStringLiteral(" (escreva-o como 1234,56)"));
}

struct ValidacaoZorb {
    const char16_t* tipo;
    void (*conferir)(const QString& valor);
};

// Each value is given to its check in the form the program's fields store it: CPF, CNPJ, CEP and
// receipt number without their mask, the voter registration number completed with zeros.
const ValidacaoZorb kValidacoes[] = {
    {u"cpf", [](const QString& v) { Validador::verificarCPF(TClasseStr::removerMascara(v)); }},
    {u"cnpj", [](const QString& v) { Validador::verificarCNPJ(TClasseStr::removerMascara(v)); }},
    {u"titulo", [](const QString& v) { Validador::verificarTituloEleitor(TClasseStr::completarZeros13(v)); }},
    {u"nome", [](const QString& v) { Validador::verificarNome(v); }},
    {u"data", [](const QString& v) { Validador::verificarData(v); }},
    {u"valor", [](const QString& v) { Validador::verificarValor(valorDigitado(v)); }},
    {u"recibo", [](const QString& v) { ClasseNumeroRecibo::validar(TClasseStr::removerMascara(v)); }},
    {u"cep", [](const QString& v) { Validador::verificarCEP(TClasseStr::removerMascara(v)); }},
    {u"ddd", [](const QString& v) { Validador::verificarDDD(v); }},
};

int validar(ContextoZorb& contexto, const ArgumentosComando& args) {
    const QString& tipo = args.posicionais[0];
    for (const ValidacaoZorb& v : kValidacoes) {
        if (tipo.compare(QStringView(v.tipo), Qt::CaseInsensitive) == 0) {
            v.conferir(args.posicionais[1]); // a refusal reaches the tool as the check raised it
            contexto.saida().registro({QStringLiteral("ok")});
            return 0;
        }
    }
    throw EUsoZorb(QStringLiteral("tipo desconhecido: ") + tipo, QStringLiteral("validar"));
}

// ---------------------------------------------------------------------------------------------
// The table of commands

QString juntar(const QStringList& nomes) {
    return nomes.join(QStringLiteral(", "));
}

} // namespace

namespace ComandosZorb {

QStringList nomesTabelas() {
    QStringList nomes;
    for (const TabelaZorb& t : kTabelas) {
        nomes.append(QString::fromUtf16(t.nome));
    }
    return nomes;
}

QStringList tiposValidacao() {
    QStringList tipos;
    for (const ValidacaoZorb& v : kValidacoes) {
        tipos.append(QString::fromUtf16(v.tipo));
    }
    return tipos;
}

const std::vector<ComandoZorb>& todos() {
    static const std::vector<ComandoZorb> comandos = {
        {QStringLiteral("listar"),
         QStringLiteral("listar"),
         QStringLiteral("lista as declarações"),
         QStringLiteral(
             "Uma linha por declaração, na ordem do índice:\n"
             "  CPF<TAB>Nome<TAB>completa|simplificada<TAB>gravada|nao-gravada<TAB>S|N|-\n"
             "O último campo é a resposta a \"Esta declaração é retificadora\" (- quando não respondida).\n"
             "Sem a pasta de dados, não lista nada e não a cria.\n"),
         {},
         0,
         0,
         &listar},
        {QStringLiteral("nova"),
         QStringLiteral("nova CPF NOME (--completa|--simplificada)"),
         QStringLiteral("cria uma declaração e escreve o seu CPF"),
         QStringLiteral(
             "Cria a declaração do CPF (com ou sem pontos e hífen) em nome de NOME, do modelo completo\n"
             "ou simplificado, como o diálogo \"Nova declaração\": confere o CPF, recusa um CPF que já\n"
             "tem declaração e confere o nome. Escreve o CPF com os seus 11 dígitos.\n"
             "A pasta de dados é criada se ainda não existir.\n"),
         {QStringLiteral("--completa"), QStringLiteral("--simplificada")},
         2,
         2,
         &nova},
        {QStringLiteral("excluir"),
         QStringLiteral("excluir CPF [--forcar]"),
         QStringLiteral("exclui a declaração de um CPF"),
         QStringLiteral("Exclui a declaração do CPF: a sua entrada no índice e os seus arquivos.\n"
                        "Uma declaração danificada (que não pode ser aberta) só é excluída com --forcar.\n"),
         {QStringLiteral("--forcar")},
         1,
         1,
         &excluir},
        {QStringLiteral("pendencias"),
         QStringLiteral("pendencias CPF"),
         QStringLiteral("verifica a declaração e lista as suas pendências"),
         QStringLiteral("Verifica a declaração inteira. Uma linha por pendência, na ordem da verificação:\n"
                        "  ERRO|AVISO<TAB>ficha<TAB>campo<TAB>item<TAB>mensagem\n"
                        "Código de saída: 0 sem pendências, 1 somente avisos, 2 ao menos um erro.\n"
                        "Quando a declaração não pode ser verificada, nada é listado, a mensagem vai para a\n"
                        "saída de erros e o código de saída é 1.\n"),
         {},
         1,
         1,
         &pendencias},
        {QStringLiteral("mostrar"),
         QStringLiteral("mostrar CPF FICHA [--exterior]"),
         QStringLiteral("mostra o que uma ficha da declaração guarda"),
         QStringLiteral(
             "Uma linha por item guardado na ficha (uma só para as fichas de um registro), sem cabeçalho,\n"
             "com os campos na ordem dos atributos do elemento do item no arquivo da declaração.\n"
             "Valores como 1234,56; inteiros sem separador; datas dd/mm/aaaa (vazias quando não\n"
             "informadas); true/false; textos como estão (TAB e quebras de linha viram brancos).\n"
             "RendsPJ lista os rendimentos do titular e depois os dos dependentes, que têm ainda\n"
             "EhDependente e CpfBeneficiario. RendsPF e RendaVariaveis têm sempre os doze meses.\n"
             "RendimentosIsento e RendTribExclusiva têm, depois da linha dos valores informados, uma\n"
             "linha de totais e uma linha por dependente (CPF, rendimento). Totais de RendimentosIsento:\n"
             "ganhos de capital informados, ganhos de capital transportados, parcela isenta da atividade\n"
             "rural, rendimentos dos dependentes, total. Totais de RendTribExclusiva: 13º salário do\n"
             "titular, ganhos de capital, ganhos em moeda estrangeira (bens e espécie), renda variável,\n"
             "dependentes (13º salário e lista), subtotal, total.\n"
             "RendaVariaveis traz, depois dos atributos do mês, os 13 mercados das operações comuns\n"
             "(GCComuns) e os 13 das operações day-trade (GCDayTrade).\n"
             "As fichas da atividade rural (IdsAR, RebanhosAR, BensAR, DividasAR, RDsAR, ResultadoAR)\n"
             "são as do Brasil, ou as do exterior com --exterior. RebanhosAR tem sempre as cinco espécies;\n"
             "RDsAR do Brasil, os doze meses; RDsAR do exterior, um país por linha.\n"
             "Os demonstrativos importados têm os nomes dos seus próprios arquivos: ganhos de capital\n"
             "BensImoveis, BensMoveis, BensParticipacao e os totais TransportesTolv; moeda estrangeira\n"
             "REAIS, ESTRANGEIRAS, MISTAS, ESPECIES e os totais TransportesVC. A linha de um item traz\n"
             "os seus atributos e os dos registros que ele contém um só (identificação e apurações de\n"
             "uma operação mista), sem as listas (parcelas, reduções, vendas).\n"
             "FICHA é o nome da seção no arquivo, em maiúsculas ou minúsculas: ") +
             juntar(ConsultaFichas::nomes()) + QStringLiteral(".\n"),
         {QStringLiteral("--exterior")},
         2,
         2,
         &mostrar},
        {QStringLiteral("renda-variavel"),
         QStringLiteral("renda-variavel CPF"),
         QStringLiteral("mostra o demonstrativo de renda variável apurado mês a mês"),
         QStringLiteral(
             "Uma linha por mês, de 1 a 12, com o que o demonstrativo de renda variável apura:\n"
             "  mês<TAB>base comuns<TAB>base day-trade<TAB>prejuízo a compensar comuns<TAB>\n"
             "  prejuízo a compensar day-trade<TAB>imposto devido<TAB>IR fonte meses anteriores<TAB>\n"
             "  IR fonte a compensar<TAB>imposto a pagar\n"
             "Valores como 1234,56, truncados nos centavos. O imposto devido soma as duas operações.\n"
             "Não altera a declaração.\n"),
         {},
         1,
         1,
         &rendaVariavel},
        {QStringLiteral("rural"),
         QStringLiteral("rural CPF [--exterior]"),
         QStringLiteral("mostra a apuração do resultado da atividade rural"),
         QStringLiteral(
             "Uma linha por linha da ficha \"Apuração do Resultado\" do Brasil (ou do exterior com\n"
             "--exterior), na ordem da ficha: número<TAB>legenda<TAB>valor.\n"
             "Brasil: 01 a 11, da receita bruta ao resultado não-tributável. Exterior: 01 a 10, do\n"
             "resultado em dólares ao resultado não-tributável, os demais em reais.\n"
             "Valores como 1234,56 (com - quando negativos), truncados nos centavos. Não altera a "
             "declaração.\n"),
         {QStringLiteral("--exterior")},
         1,
         1,
         &rural},
        {QStringLiteral("transportes"),
         QStringLiteral("transportes CPF"),
         QStringLiteral("mostra os valores que a declaração simplificada transporta dos demonstrativos"),
         QStringLiteral(
             "Uma linha por linha da ficha de transportes da declaração simplificada, na ordem da ficha:\n"
             "nome<TAB>valor, de tributavelAtividadeRural (01) a subtotalExclusivos. Valores como 1234,56.\n"
             "Uma declaração completa leva esses valores às fichas de rendimentos isentos e de tributação\n"
             "exclusiva: o comando diz isso na saída de erros e termina com 1. Não altera a declaração.\n"),
         {},
         1,
         1,
         &transportes},
        {QStringLiteral("resumo"),
         QStringLiteral("resumo CPF"),
         QStringLiteral("mostra o cálculo do imposto da declaração"),
         QStringLiteral(
             "Uma linha por linha do resumo do modelo da declaração, nome<TAB>valor, na ordem do resumo:\n"
             "completa: de rendimentosPJTitular a impostoPagoRendaVariavel; simplificada: de\n"
             "rendimentosPJTitular a totalExclusivos, e depois as linhas dos transportes. Por fim saldo\n"
             "(positivo a pagar, negativo a restituir), maximoQuotas, numeroQuotas (as quotas pagas: as\n"
             "escolhidas, no máximo maximoQuotas) e valorQuota. Valores como 1234,56. Não altera a "
             "declaração.\n"),
         {},
         1,
         1,
         &resumo},
        {QStringLiteral("comparar"),
         QStringLiteral("comparar CPF"),
         QStringLiteral("compara os dois modelos numa declaração completa"),
         QStringLiteral(
             "Para uma declaração completa, o que cada modelo dá:\n"
             "  completa<TAB>a restituir<TAB>a pagar\n"
             "  simplificada<TAB>a restituir<TAB>a pagar\n"
             "  mais-favoravel<TAB>completa|simplificada\n"
             "A simplificada só é a mais favorável quando dá estritamente mais. Nada é convertido.\n"),
         {},
         1,
         1,
         &comparar},
        {QStringLiteral("converter"),
         QStringLiteral("converter CPF [--continuar] [--sem-compensar]"),
         QStringLiteral("troca o modelo da declaração (completa <-> simplificada)"),
         QStringLiteral(
             "Troca o modelo da declaração; o próprio comando é a confirmação. Escreve CPF<TAB>modelo novo.\n"
             "Uma declaração retificadora só é convertida com --continuar; uma completa com prejuízo da\n"
             "atividade rural, só com --sem-compensar (o prejuízo deixa de ser compensado). Sem a opção, a\n"
             "pergunta vai para a saída de erros, nada muda e o código de saída é 1.\n"
             "A declaração convertida deve ser gravada para entrega de novo.\n"),
         {QStringLiteral("--continuar"), QStringLiteral("--sem-compensar")},
         1,
         1,
         &converter},
        {QStringLiteral("quotas"),
         QStringLiteral("quotas CPF N"),
         QStringLiteral("escolhe o número de quotas do imposto a pagar"),
         QStringLiteral(
             "Guarda o número de quotas do saldo a pagar, como as telas de resumo: 0 ou menos vira 1, mais\n"
             "que o permitido vira o máximo (com a mensagem na saída de erros). Escreve numeroQuotas e\n"
             "valorQuota. Uma declaração sem saldo a pagar é recusada (código 1).\n"),
         {},
         2,
         2,
         &quotas},
        {QStringLiteral("conta"),
         QStringLiteral("conta CPF BANCO AGENCIA DV_AGENCIA CONTA DV_CONTA"),
         QStringLiteral("guarda a conta bancária da restituição"),
         QStringLiteral(
             "Guarda a conta para a restituição, conferida como no diálogo \"Dados da Restituição\": o\n"
             "banco com 3 dígitos, da tabela de bancos; agência até 5, DV 1; conta até 13, DV até 2.\n"
             "Recusa (código 1) uma declaração sem imposto a restituir; para um contribuinte que mora no\n"
             "exterior a conta é a fixa do Banco do Brasil em Nova York, guardada com o aviso (código 1).\n"
             "Use \"\" para um DV vazio.\n"),
         {},
         6,
         6,
         &conta},
        {QStringLiteral("gravar"),
         QStringLiteral("gravar CPF [--destino DIR]"),
         QStringLiteral("grava o arquivo de entrega da declaração"),
         QStringLiteral(
             "Grava a declaração para entrega, como o diálogo \"Gravação de Declaração\", sem perguntas:\n"
             "uma declaração já gravada é gravada de novo (o arquivo anterior fica com a extensão .BAK);\n"
             "quando o modelo simplificado é mais favorável, isso é dito na saída de erros e nada é\n"
             "convertido; uma restituição precisa da conta informada com \"zorb conta\" (salvo endereço no\n"
             "exterior). Pendências: os avisos vão para a saída de erros e a declaração é gravada; com\n"
             "erros impeditivos, as pendências vão para a saída de erros, nada é gravado e o código de\n"
             "saída é 2. A última linha da saída é o caminho do arquivo gravado.\n"
             "Pasta: DIR (que deve existir), ou GRAVADAS na pasta de início, criada se faltar.\n"),
         {QStringLiteral("--destino=")},
         1,
         1,
         &gravar},
        {QStringLiteral("imprimir"),
         QStringLiteral("imprimir [CPF] --pdf ARQUIVO [--partes LISTA|--demonstrativos|--darf N|--darf-barras|"
                        "--pendencias|--lista]"),
         QStringLiteral("imprime a declaração, os demonstrativos, o Darf ou as listas num arquivo PDF"),
         QStringLiteral(
             "Escreve em ARQUIVO (PDF, A4) o que o diálogo de impressão imprime:\n"
             "  (nada)             toda a declaração do CPF e os seus demonstrativos (atividade rural no\n"
             "                     Brasil e no exterior, renda variável), cada um só quando há dados\n"
             "  --partes LISTA     as partes dadas, separadas por vírgulas: identificacao, outras, rendpj,\n"
             "                     rendpj-dependentes, rendpf, isentos, exclusivos, imposto-pago,\n"
             "                     dependentes, pagamentos (completa), demais, transportes (simplificada),\n"
             "                     bens, dividas, conjuge, espolio, resumo, e os demonstrativos\n"
             "                     renda-variavel, rural-brasil, rural-exterior\n"
             "  --demonstrativos   só os demonstrativos que a declaração tem\n"
             "  --darf N           o Darf simples da quota N (uma página com as duas vias)\n"
             "  --darf todas       o Darf simples de cada quota, uma página por quota\n"
             "  --darf-barras      o Darf com código de barras da primeira quota (ou da quota única)\n"
             "  --pendencias       a relação das pendências da declaração\n"
             "  --lista            a relação das declarações (sem CPF)\n"
             "Recusa (código 1, a mensagem na saída de erros, nenhum arquivo escrito) um Darf de declaração\n"
             "sem imposto a pagar, uma quota abaixo do valor mínimo do Darf ou que a declaração não tem, uma\n"
             "parte que o modelo da declaração não tem, e demonstrativos que a declaração não tem.\n"
             "O arquivo só aparece quando está completo (um arquivo anterior com o mesmo nome é substituído);\n"
             "a sua pasta deve existir. Escreve o caminho do arquivo. Não altera a declaração.\n"
             "Não precisa de tela: usa sempre a plataforma offscreen do Qt.\n"),
         {QStringLiteral("--pdf="), QStringLiteral("--darf="), QStringLiteral("--darf-barras"),
          QStringLiteral("--partes="), QStringLiteral("--demonstrativos"), QStringLiteral("--pendencias"),
          QStringLiteral("--lista")},
         0,
         1,
         &imprimir},
        {QStringLiteral("verificar-arquivo"),
         QStringLiteral("verificar-arquivo ARQUIVO"),
         QStringLiteral("confere um arquivo de entrega"),
         QStringLiteral(
             "Lê um arquivo de entrega e confere o controle de cada linha, as quantidades do registro T9,\n"
             "o hash do arquivo, o bloco do recibo e o cabeçalho (que depende também do nome do arquivo).\n"
             "Escreve CPF<TAB>nome<TAB>número do recibo; na primeira falha, a sua mensagem vai para a\n"
             "saída de erros e o código de saída é 1. Não altera nada.\n"),
         {},
         1,
         1,
         &verificarArquivo},
        {QStringLiteral("tabela"),
         QStringLiteral("tabela NOME"),
         QStringLiteral("lista uma tabela de códigos"),
         QStringLiteral("Lista as linhas da tabela de códigos NOME: codigo<TAB>descricao.\n"
                        "  Representacoes: codigo<TAB>cidade<TAB>pais<TAB>representacao\n"
                        "  OcupPrincipal1 (os grupos): codigo<TAB>descricao\n"
                        "  OcupPrincipal2 ou OcupPrincipal (as ocupações): grupo<TAB>codigo<TAB>descricao\n"
                        "Tabelas: ") +
             juntar(nomesTabelas()) + QStringLiteral(".\n"),
         {},
         1,
         1,
         &tabela},
        {QStringLiteral("validar"),
         QStringLiteral("validar TIPO VALOR"),
         QStringLiteral("confere um valor"),
         QStringLiteral(
             "Confere VALOR como o programa o confere e escreve ok; quando o valor é recusado, escreve\n"
             "a mensagem do programa na saída de erros e termina com 1.\n"
             "TIPO: ") +
             juntar(tiposValidacao()) +
             QStringLiteral(
                 ".\n"
                 "Datas como dd/mm/aaaa, valores como 1234,56. CPF, CNPJ, CEP e recibo podem ter pontos,\n"
                 "barras e hífens; o título de eleitor é completado com zeros à esquerda.\n"),
         {},
         2,
         2,
         &validar},
    };
    return comandos;
}

const ComandoZorb* procurar(const QString& nome) {
    for (const ComandoZorb& c : todos()) {
        if (c.nome == nome) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace ComandosZorb
