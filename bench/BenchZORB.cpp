// The measured operations of the program, each beside its floor (the least work the operation must
// do on this machine), measured in the same run with the repetitions interleaved at random:
//
//   abrir    open a declaration and read its assets        | read the DEC bytes and parse them with pugixml
//   salvar   change one asset and save the ficha            | write as many bytes once through GravacaoSegura
//   listar   start the command-line tool, list the index    | start a bare program linking the same libraries
//   tabelas  load every code table                          | read the same table files
//   resumo   the complete summary and the comparison with   | one pass reading the values of every
//            the simplified model, on a declaration with n  | item of those lists
//            items in every list the tax reads              |
//   gravar   the delivery file of a declaration with n      | write the same bytes once through
//            assets (and n debts)                           | GravacaoSegura, plus one CRC-32 pass
//   imprimir the whole declaration with n assets (and n     | draw the rows' texts (code,
//            debts) printed into a PDF file                 | description, two amounts) at fixed
//                                                           | places, 60 rows a page, into a PDF
//                                                           | written through GravacaoSegura
//
// Google Benchmark's own report goes to stderr; stdout gets one line per operation and size:
// bench<TAB>operation<TAB>items<TAB>program_ms<TAB>floor_ms<TAB>ratio (medians of the repetitions).
// Sizes: declarations of n assets and n debts (abrir, salvar), indexes of n declarations (listar),
// tables of n rows in all or, as items 0 (shown as their row count), the shipped tables (tabelas).
// salvar changes one asset and saves again and again on the open declaration, as a user editing a
// ficha does: the first save after opening writes every item, the later ones only what changed.

#include "apoio/GeradorDeclaracoes.h"
#include "apoio/PastaInicio.h"

#include "delivery/GeradorTXT.h"
#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/CalculosResumo.h"
#include "model/Declaracao.h"
#include "model/Divida.h"
#include "model/Pagamento.h"
#include "model/RendPJ.h"
#include "reports/DestinoImpressao.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/SaidaImpressao.h"
#include "model/Ordenacao.h"
#include "tables/ArquivoTabela.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/TDefRepositorios.h"
#include "util/GravacaoSegura.h"
#include "util/HashAdaptor.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

extern char** environ;

namespace {

constexpr int kTamanhos[] = {100, 1000, 10000};

QString raizDados() {
    const QString env = qEnvironmentVariable("ZORB_BENCH_DADOS");
    return env.isEmpty() ? QStringLiteral(ZORB_BENCH_DADOS) : env;
}

QByteArray lerTudo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + caminho.toStdString());
    }
    return f.readAll();
}

// ---------------------------------------------------------------------------------------------
// A declaration with n assets and n debts, made anew in each run.

struct Grande {
    QString pasta;
    IdDeclaracao id;
    QString dec;
};

// The same with n income statements of the holder (and a quarter as many of the dependents) in place
// of the assets and debts.
const Grande& grande(int n, bool rendimentos = false) {
    static std::map<std::pair<int, bool>, Grande> feitas;
    auto p = feitas.find({n, rendimentos});
    if (p != feitas.end()) {
        return p->second;
    }
    Grande g;
    g.pasta = raizDados() + (rendimentos ? QStringLiteral("/rendimentos-%1") : QStringLiteral("/declaracao-%1")).arg(n);
    QDir(g.pasta).removeRecursively();
    apoio::prepararPasta(g.pasta);
    g.id = rendimentos ? GeradorDeclaracoes::gerar(GeradorDeclaracoes::fachadaEm(g.pasta), 1, 0, 0, n)
                       : GeradorDeclaracoes::gerar(GeradorDeclaracoes::fachadaEm(g.pasta), 1, n, n);
    g.dec = g.pasta + QStringLiteral("/Dados/%1/DEC%1.xml").arg(g.id.identificador());
    return feitas.emplace(std::pair{n, rendimentos}, g).first->second;
}

void abrirPrograma(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    for (auto _ : estado) {
        f.fecharDeclaracao();
        auto declaracao = f.recuperarDeclaracao(g.id);
        auto bens = f.bens().recuperar(g.id, Ordenacao::Arquivo);
        if (bens->quantidade() != estado.range(0)) {
            estado.SkipWithError("wrong number of assets read");
            break;
        }
        benchmark::DoNotOptimize(declaracao.get());
    }
    f.fecharDeclaracao();
}

void abrirPiso(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        const QByteArray bytes = lerTudo(g.dec);
        pugi::xml_document documento;
        const pugi::xml_parse_result r = documento.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                                               pugi::parse_default, pugi::encoding_utf8);
        if (!r) {
            estado.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(documento.first_child());
    }
}

void salvarPrograma(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    auto bens = f.bens().recuperar(g.id, Ordenacao::Arquivo);
    int vez = 0;
    for (auto _ : estado) {
        auto bem = bens->item(vez % bens->quantidade());
        bem->setValorAnoAtual(1000.0 + vez++);
        f.bens().atualizar(g.id, bem);
        f.bens().salvar(g.id);
    }
    f.fecharDeclaracao();
}

void salvarPiso(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    const QByteArray bytes = lerTudo(g.dec);
    const QString caminho = g.pasta + QStringLiteral("/piso-salvar.xml");
    GravacaoSegura::gravar(caminho, bytes);
    for (auto _ : estado) {
        GravacaoSegura::gravar(caminho, bytes);
    }
}

// The same operations over the income statements: opening reads the holder's statements, saving
// changes one and stores the ficha.

void abrirRendimentosPrograma(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)), true);
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    for (auto _ : estado) {
        f.fecharDeclaracao();
        auto declaracao = f.recuperarDeclaracao(g.id);
        auto rendimentos = f.rendPJ().titular().recuperar(g.id, Ordenacao::Arquivo);
        if (rendimentos->quantidade() != estado.range(0)) {
            estado.SkipWithError("wrong number of statements read");
            break;
        }
        benchmark::DoNotOptimize(declaracao.get());
    }
    f.fecharDeclaracao();
}

void abrirRendimentosPiso(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)), true);
    for (auto _ : estado) {
        const QByteArray bytes = lerTudo(g.dec);
        pugi::xml_document documento;
        if (!documento.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()), pugi::parse_default,
                                   pugi::encoding_utf8)) {
            estado.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(documento.first_child());
    }
}

void salvarRendimentosPrograma(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)), true);
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    auto& titular = f.rendPJ().titular();
    auto rendimentos = titular.recuperar(g.id, Ordenacao::Arquivo);
    int vez = 0;
    for (auto _ : estado) {
        auto r = rendimentos->item(vez % rendimentos->quantidade());
        r->setRedimentoPJ(30000.0 + vez++);
        titular.atualizar(g.id, r);
        titular.salvar(g.id);
    }
    f.fecharDeclaracao();
}

void salvarRendimentosPiso(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)), true);
    const QByteArray bytes = lerTudo(g.dec);
    const QString caminho = g.pasta + QStringLiteral("/piso-salvar.xml");
    GravacaoSegura::gravar(caminho, bytes);
    for (auto _ : estado) {
        GravacaoSegura::gravar(caminho, bytes);
    }
}

// ---------------------------------------------------------------------------------------------
// Starting the command-line tool over an index of n declarations. The folders are kept between
// runs: a folder is reused when its mark is there. Up to 1,000 declarations are created through the
// facade one by one; beyond that (creating each rewrites the whole index) the rest are copies of
// the first under new identities, which the store takes into its index at its next start.

QString programa(const char* nome) { return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(nome); }

constexpr int kCriadasPelaFachada = 1000;

const QString& pastaIndice(int n) {
    static std::map<int, QString> feitas;
    auto p = feitas.find(n);
    if (p != feitas.end()) {
        return p->second;
    }
    const QString pasta = raizDados() + QStringLiteral("/indice-%1").arg(n);
    const QString marca = pasta + QStringLiteral("/pronta");
    if (!QFileInfo::exists(marca)) {
        QDir(pasta).removeRecursively();
        apoio::prepararPasta(pasta);
        FachadaZORB& f = GeradorDeclaracoes::fachadaEm(pasta);
        const int criadas = std::min(n, kCriadasPelaFachada);
        for (int i = 0; i < criadas; ++i) {
            GeradorDeclaracoes::criar(f, 1000 + i);
        }
        FabricaZORB::descartarFachada();
        for (int i = criadas; i < n; ++i) {
            GeradorDeclaracoes::copiar(pasta + QStringLiteral("/Dados"), GeradorDeclaracoes::identidade(1000), 1000 + i);
        }
        // The store's start takes the copies into the index.
        GeradorDeclaracoes::fachadaEm(pasta);
        FabricaZORB::descartarFachada();
        QFile(marca).open(QIODevice::WriteOnly);
    }
    return feitas.emplace(n, pasta).first->second;
}

// Runs the program with its output thrown away and waits for it; false when it fails.
bool executar(const QString& caminho, const QStringList& argumentos) {
    std::vector<QByteArray> textos;
    textos.push_back(QFile::encodeName(caminho));
    for (const QString& a : argumentos) {
        textos.push_back(QFile::encodeName(a));
    }
    std::vector<char*> argv;
    for (QByteArray& t : textos) {
        argv.push_back(t.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) {
        return false;
    }
    int situacao = 0;
    if (waitpid(pid, &situacao, 0) != pid) {
        return false;
    }
    return WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0;
}

void listarPrograma(benchmark::State& estado) {
    const QString& pasta = pastaIndice(static_cast<int>(estado.range(0)));
    const QString zorb = QStringLiteral(ZORB_PROGRAMA_ZORB);
    for (auto _ : estado) {
        if (!executar(zorb, {QStringLiteral("--pasta"), pasta, QStringLiteral("listar")})) {
            estado.SkipWithError("zorb listar failed");
            break;
        }
    }
}

void listarPiso(benchmark::State& estado) {
    pastaIndice(static_cast<int>(estado.range(0)));
    const QString vazio = programa("bench_vazio");
    for (auto _ : estado) {
        if (!executar(vazio, {})) {
            estado.SkipWithError("bench_vazio failed");
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Loading the code tables: the shipped ones (items 0 stands for them) and tables of n rows in all,
// written by the program's own table writer.

using Tabela = TDefRepositorios::Tabela;

const QString& pastaTabelas(int n) {
    static std::map<int, QString> feitas;
    auto p = feitas.find(n);
    if (p != feitas.end()) {
        return p->second;
    }
    QString pasta;
    if (n == 0) {
        pasta = QStringLiteral(ZORB_SOURCE_DIR "/data/TabelasBase/");
    } else {
        pasta = raizDados() + QStringLiteral("/tabelas-%1/").arg(n);
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        const TDefRepositorios definicoes;
        const int porTabela = n / TDefRepositorios::kQuantidade;
        for (int t = 0; t < TDefRepositorios::kQuantidade; ++t) {
            const DefinicaoTabela& d = definicoes.definicao(static_cast<Tabela>(t));
            const int linhas = t == 0 ? n - porTabela * (TDefRepositorios::kQuantidade - 1) : porTabela;
            QList<QStringList> conteudo;
            for (int i = 0; i < linhas; ++i) {
                QStringList campos;
                for (qsizetype c = 0; c < d.larguras.size(); ++c) {
                    const int largura = d.larguras[c];
                    campos << (c == 0 || (c == 1 && d.nome == QStringLiteral("OcupPrincipal2"))
                                   ? QString::number(i % 100).rightJustified(largura, u'0').right(largura)
                                   : QStringLiteral("Descrição número %1 da tabela %2 com acentuação")
                                         .arg(i)
                                         .arg(d.nome)
                                         .left(largura));
                }
                conteudo << campos;
            }
            QFile f(pasta + d.nome + QStringLiteral(".txt"));
            if (!f.open(QIODevice::WriteOnly) || f.write(ArquivoTabela::montar(d.larguras, conteudo)) < 0) {
                throw std::runtime_error("cannot write the tables");
            }
        }
    }
    return feitas.emplace(n, pasta).first->second;
}

int linhasDasTabelas(const QString& pasta) {
    RepositorioTabelasArquivo r(pasta);
    int total = 0;
    for (const auto& t :
         {r.recuperarTabela(TabelaCodigo::Paises), r.recuperarTabela(TabelaCodigo::UFs),
          r.recuperarTabela(TabelaCodigo::NaturezaOcupacao), r.recuperarTabela(TabelaCodigo::Representacoes),
          r.recuperarTabela(TabelaCodigo::Dependencias), r.recuperarTabela(TabelaCodigo::TipoBens),
          r.recuperarTabela(TabelaCodigo::TipoBensAR), r.recuperarTabela(TabelaCodigo::TipoDivida),
          r.recuperarTabela(TabelaCodigo::TipoPagamentos),
          r.recuperarTabela(TabelaCodigo::TipoAtividadesRurais),
          r.recuperarTabela(TabelaCodigo::CondicoesExploracao), r.recuperarTabela(TabelaCodigo::Bancos)}) {
        total += t->quantidade();
    }
    // The two levels of the main occupations are files of their own.
    const TDefRepositorios d;
    for (const Tabela t : {Tabela::OcupPrincipal1, Tabela::OcupPrincipal2}) {
        total += static_cast<int>(ArquivoTabela::ler(lerTudo(pasta + d.definicao(t).nome + QStringLiteral(".txt")),
                                                     d.definicao(t).larguras)
                                      .linhas.size());
    }
    return total;
}

void tabelasPrograma(benchmark::State& estado) {
    const QString& pasta = pastaTabelas(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        RepositorioTabelasArquivo r(pasta);
        int total = 0;
        for (const auto& t :
             {r.recuperarTabela(TabelaCodigo::Paises), r.recuperarTabela(TabelaCodigo::UFs),
              r.recuperarTabela(TabelaCodigo::NaturezaOcupacao),
              r.recuperarTabela(TabelaCodigo::Representacoes),
              r.recuperarTabela(TabelaCodigo::OcupacaoPrincipal),
              r.recuperarTabela(TabelaCodigo::Dependencias), r.recuperarTabela(TabelaCodigo::TipoBens),
              r.recuperarTabela(TabelaCodigo::TipoBensAR), r.recuperarTabela(TabelaCodigo::TipoDivida),
              r.recuperarTabela(TabelaCodigo::TipoPagamentos),
              r.recuperarTabela(TabelaCodigo::TipoAtividadesRurais),
              r.recuperarTabela(TabelaCodigo::CondicoesExploracao),
              r.recuperarTabela(TabelaCodigo::Bancos)}) {
            total += t->quantidade();
        }
        benchmark::DoNotOptimize(total);
    }
}

void tabelasPiso(benchmark::State& estado) {
    const QString& pasta = pastaTabelas(static_cast<int>(estado.range(0)));
    const TDefRepositorios definicoes;
    QStringList caminhos;
    for (int t = 0; t < TDefRepositorios::kQuantidade; ++t) {
        caminhos << pasta + definicoes.definicao(static_cast<Tabela>(t)).nome + QStringLiteral(".txt");
    }
    for (auto _ : estado) {
        qsizetype total = 0;
        for (const QString& c : caminhos) {
            total += lerTudo(c).size();
        }
        benchmark::DoNotOptimize(total);
    }
}

// ---------------------------------------------------------------------------------------------
// The report: Google Benchmark's console output on stderr, the table on stdout.

class Relatorio : public benchmark::BenchmarkReporter {
public:
    Relatorio() {
        m_console.SetOutputStream(&std::cerr);
        m_console.SetErrorStream(&std::cerr);
    }

    bool ReportContext(const Context& contexto) override { return m_console.ReportContext(contexto); }

    void ReportRuns(const std::vector<Run>& runs) override {
        m_console.ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) {
                m_erros = true;
                continue;
            }
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !mediana) {
                continue;
            }
            // "operation/variant" and the size.
            const std::string& nome = r.run_name.function_name;
            const auto barra = nome.find('/');
            const std::string operacao = nome.substr(0, barra);
            const std::string variante = nome.substr(barra + 1);
            const int itens = std::stoi(r.run_name.args);
            const double ms = r.GetAdjustedRealTime(); // the benchmarks are in milliseconds
            Medida& m = m_medidas[{ordem(operacao), operacao, itens}];
            double& destino = variante == "programa" ? m.programa : m.piso;
            bool& daMediana = variante == "programa" ? m.programaMediana : m.pisoMediana;
            if (mediana || !daMediana) {
                destino = ms;
                daMediana = mediana;
            }
        }
    }

    void Finalize() override {
        m_console.Finalize();
        for (const auto& [chave, m] : m_medidas) {
            const auto& [o, operacao, itens] = chave;
            (void)o;
            int mostrados = itens;
            if (operacao == "tabelas" && itens == 0) {
                mostrados = linhasDasTabelas(pastaTabelas(0));
            }
            std::printf("bench\t%s\t%d\t%.3f\t%.3f\t%.2f\n", operacao.c_str(), mostrados, m.programa, m.piso,
                        m.piso > 0 ? m.programa / m.piso : 0.0);
        }
        std::fflush(stdout);
    }

    bool erros() const { return m_erros; }

private:
    struct Medida {
        double programa = 0;
        double piso = 0;
        bool programaMediana = false;
        bool pisoMediana = false;
    };
    static int ordem(const std::string& operacao) {
        const char* ordem[] = {"abrir", "salvar", "abrir_rendimentos", "salvar_rendimentos", "listar", "tabelas"};
        for (int i = 0; i < 4; ++i) {
            if (operacao == ordem[i]) {
                return i;
            }
        }
        return 4;
    }

    benchmark::ConsoleReporter m_console;
    std::map<std::tuple<int, std::string, int>, Medida> m_medidas;
    bool m_erros = false;
};

// ---------------------------------------------------------------------------------------------
// The tax of a declaration with n items in every list the tax reads, the declaration open.

const Grande& cheia(int n) {
    static std::map<int, Grande> feitas;
    auto p = feitas.find(n);
    if (p != feitas.end()) {
        return p->second;
    }
    Grande g;
    g.pasta = raizDados() + QStringLiteral("/cheia-%1").arg(n);
    QDir(g.pasta).removeRecursively();
    apoio::prepararPasta(g.pasta);
    g.id = GeradorDeclaracoes::gerarCheia(GeradorDeclaracoes::fachadaEm(g.pasta), 1, n);
    g.dec = g.pasta + QStringLiteral("/Dados/%1/DEC%1.xml").arg(g.id.identificador());
    return feitas.emplace(n, g).first->second;
}

void resumoPrograma(benchmark::State& estado) {
    const Grande& g = cheia(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    const auto declaracao = f.recuperarDeclaracao(g.id);
    for (auto _ : estado) {
        // One computation, as a window that shows the summary and the comparison of models asks it.
        const Declaracao::CalculoUnico calculo(*declaracao);
        CalculosResumoCompleta resumo;
        resumo.id = g.id;
        if (!f.preencherResumoCompleta(resumo)) {
            estado.SkipWithError("not a complete declaration");
            break;
        }
        const auto comparacao = f.compararModelos(g.id);
        benchmark::DoNotOptimize(resumo.impostoAPagar);
        benchmark::DoNotOptimize(comparacao->simplificada.pagar);
    }
    f.fecharDeclaracao();
}

void resumoPiso(benchmark::State& estado) {
    const Grande& g = cheia(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    f.recuperarDeclaracao(g.id);
    for (auto _ : estado) {
        long double soma = 0;
        for (const auto& r : *f.rendPJ().titular().recuperar(g.id, Ordenacao::Atual)) {
            soma += r->redimentoPJ() + r->impostoRetidoFonte() + r->previdenciaOficial() + r->decimoTerceiro();
        }
        for (const auto& r : *f.rendPJ().dependentes().recuperar(g.id, Ordenacao::Atual)) {
            soma += r->redimentoPJ() + r->impostoRetidoFonte() + r->previdenciaOficial() + r->decimoTerceiro();
        }
        for (const auto& m : *f.rendPF().recuperar(g.id, Ordenacao::Atual)) {
            soma += m->rendPF() + m->rendExterior() + m->previdenciaOficial() + m->livroCaixa() + m->carneLeao();
        }
        for (const auto& p : *f.pagamentos().recuperar(g.id, Ordenacao::Atual)) {
            soma += p->valorPago() - p->valorDedutivel() + p->codigo().size();
        }
        for (const auto& d : *f.dependentes().recuperar(g.id, Ordenacao::Atual)) {
            soma += d->codigo().size();
        }
        for (const auto& b : *f.bens().recuperar(g.id, Ordenacao::Atual)) {
            soma += b->valorAnoAnterior() + b->valorAnoAtual();
        }
        for (const auto& d : *f.dividas().recuperar(g.id, Ordenacao::Atual)) {
            soma += d->valorAnoAnterior() + d->valorAnoAtual();
        }
        benchmark::DoNotOptimize(soma);
    }
    f.fecharDeclaracao();
}

// ---------------------------------------------------------------------------------------------
// The delivery file of a declaration with n assets and n debts.

QString pastaEntrega(const Grande& g) {
    const QString pasta = g.pasta + QStringLiteral("/GRAVADAS");
    QDir().mkpath(pasta);
    return pasta;
}

void gravarPrograma(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    IdDeclaracao id = g.id;
    const QString pasta = pastaEntrega(g);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(GeradorTXT(f).gerar(id, pasta));
    }
}

void gravarPiso(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    IdDeclaracao id = g.id;
    QFile escrito(GeradorTXT(f).gerar(id, pastaEntrega(g)));
    if (!escrito.open(QIODevice::ReadOnly)) {
        estado.SkipWithError("no delivery file");
        return;
    }
    const QByteArray bytes = escrito.readAll();
    const QString caminho = g.pasta + QStringLiteral("/piso.DEC");
    for (auto _ : estado) {
        GravacaoSegura::gravar(caminho, bytes, g.pasta + QStringLiteral("/piso.BAK"));
        benchmark::DoNotOptimize(HashAdaptor::crc32(bytes.constData(), bytes.size(), 0));
    }
}

// ---------------------------------------------------------------------------------------------
// The whole declaration with n assets and n debts printed into a PDF file.

void imprimirPrograma(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    const QString caminho = g.pasta + QStringLiteral("/declaracao.pdf");
    for (auto _ : estado) {
        SaidaPdf saida(caminho);
        const bool impresso = ImpressaoDeclaracao::imprimirTudo(saida, f, g.id);
        if (!saida.concluir() || !impresso) {
            estado.SkipWithError("the declaration did not print");
            return;
        }
        f.fecharDeclaracao();
    }
}

void imprimirPiso(benchmark::State& estado) {
    const Grande& g = grande(static_cast<int>(estado.range(0)));
    FachadaZORB& f = GeradorDeclaracoes::fachadaEm(g.pasta);
    // The rows' texts, read once: the floor only draws them.
    QList<QStringList> linhas;
    f.recuperarDeclaracao(g.id);
    for (const auto& b : *f.bens().recuperar(g.id, Ordenacao::Atual)) {
        linhas.append({b->codigo(), b->discriminacao(), QString::number(b->valorAnoAnterior(), 'f', 2),
                       QString::number(b->valorAnoAtual(), 'f', 2)});
    }
    for (const auto& d : *f.dividas().recuperar(g.id, Ordenacao::Atual)) {
        linhas.append({d->codigo(), d->discriminacao(), QString::number(d->valorAnoAnterior(), 'f', 2),
                       QString::number(d->valorAnoAtual(), 'f', 2)});
    }
    f.fecharDeclaracao();
    const QString caminho = g.pasta + QStringLiteral("/piso.pdf");
    constexpr int LinhasPorPagina = 60;
    for (auto _ : estado) {
        QBuffer memoria;
        memoria.open(QIODevice::WriteOnly);
        {
            QPdfWriter escritor(&memoria);
            escritor.setResolution(DestinoImpressao::ResolucaoPdf);
            escritor.setPageSize(QPageSize(QPageSize::A4));
            QPainter pintor(&escritor);
            pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
            const int alturaLinha = escritor.height() / (LinhasPorPagina + 2);
            const int largura = escritor.width();
            for (qsizetype i = 0; i < linhas.size(); ++i) {
                if (i > 0 && i % LinhasPorPagina == 0) {
                    escritor.newPage();
                }
                const int y = static_cast<int>(i % LinhasPorPagina + 1) * alturaLinha;
                const QStringList& l = linhas[i];
                pintor.drawText(QRect(0, y, largura / 10, alturaLinha), 0, l[0]);
                pintor.drawText(QRect(largura / 10, y, largura / 2, alturaLinha), Qt::TextWordWrap, l[1]);
                pintor.drawText(QRect(largura * 6 / 10, y, largura / 5, alturaLinha), Qt::AlignRight, l[2]);
                pintor.drawText(QRect(largura * 8 / 10, y, largura / 5, alturaLinha), Qt::AlignRight, l[3]);
            }
        }
        GravacaoSegura::gravar(caminho, memoria.data(), false);
    }
}

void registrar(const char* nome, void (*funcao)(benchmark::State&), std::initializer_list<int> tamanhos) {
    auto* b = benchmark::RegisterBenchmark(nome, funcao);
    for (int n : tamanhos) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char* argv[]) {
    // The printouts paint with QtGui: the off-screen platform, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir().mkpath(raizDados());

    registrar("abrir/programa", abrirPrograma, {100, 1000, 10000});
    registrar("abrir/piso", abrirPiso, {100, 1000, 10000});
    registrar("salvar/programa", salvarPrograma, {100, 1000, 10000});
    registrar("salvar/piso", salvarPiso, {100, 1000, 10000});
    registrar("abrir_rendimentos/programa", abrirRendimentosPrograma, {100, 1000});
    registrar("abrir_rendimentos/piso", abrirRendimentosPiso, {100, 1000});
    registrar("salvar_rendimentos/programa", salvarRendimentosPrograma, {100, 1000});
    registrar("salvar_rendimentos/piso", salvarRendimentosPiso, {100, 1000});
    registrar("listar/programa", listarPrograma, {100, 1000, 10000});
    registrar("listar/piso", listarPiso, {100, 1000, 10000});
    registrar("tabelas/programa", tabelasPrograma, {0, 1000, 10000});
    registrar("tabelas/piso", tabelasPiso, {0, 1000, 10000});
    registrar("resumo/programa", resumoPrograma, {100, 1000});
    registrar("resumo/piso", resumoPiso, {100, 1000});
    registrar("gravar/programa", gravarPrograma, {1000, 10000});
    registrar("gravar/piso", gravarPiso, {1000, 10000});
    registrar("imprimir/programa", imprimirPrograma, {100, 1000});
    registrar("imprimir/piso", imprimirPiso, {100, 1000});
    (void)kTamanhos;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 64;
    }
    Relatorio relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    FabricaZORB::descartarFachada();
    return relatorio.erros() ? 1 : 0;
}
