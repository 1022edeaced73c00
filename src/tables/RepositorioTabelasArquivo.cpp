#include "tables/RepositorioTabelasArquivo.h"

#include "tables/ArquivoTabela.h"
#include "tables/ColecaoElementosTabela.h"
#include "tables/ColecaoRepresentacao.h"
#include "tables/ElementoTabela.h"
#include "tables/ElementoTabelaComposite.h"
#include "util/Excecoes.h"
#include "util/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <exception>
#include <optional>
#include <utility>

namespace {

using Tabela = TDefRepositorios::Tabela;

// The bytes of a table file, or nothing when it is missing, not a plain file, too large or unreadable.
std::optional<QByteArray> lerArquivo(const QString& caminho) {
    const QFileInfo info(caminho);
    if (!info.isFile() || info.size() > RepositorioTabelasArquivo::kTamanhoMaximoArquivo) {
        return std::nullopt;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray bytes = arquivo.read(RepositorioTabelasArquivo::kTamanhoMaximoArquivo + 1);
    if (arquivo.error() != QFileDevice::NoError || bytes.size() > RepositorioTabelasArquivo::kTamanhoMaximoArquivo) {
        return std::nullopt;
    }
    return bytes;
}

QString campo(const QStringList& campos, qsizetype i) { return i < campos.size() ? campos[i] : QString(); }

std::shared_ptr<const ElementoTabela> criarLinha(Tabela tabela, const QStringList& campos) {
    switch (tabela) {
    case Tabela::Representacoes:
        return std::make_shared<const Representacao>(campo(campos, 0), campo(campos, 1), campo(campos, 2),
                                                     campo(campos, 3));
    case Tabela::OcupPrincipal2:
        return std::make_shared<const OcupacaoPrincipalNivel2>(campo(campos, 0), campo(campos, 1), campo(campos, 2));
    default:
        return std::make_shared<const ElementoTabela>(campo(campos, 0), campo(campos, 1));
    }
}

} // namespace

RepositorioTabelasArquivo::RepositorioTabelasArquivo(const QString& pastaTabelas) : m_arqTools(pastaTabelas) {}

RepositorioTabelasArquivo::~RepositorioTabelasArquivo() = default;

void RepositorioTabelasArquivo::definirIgnorarChecksum(bool ignorar) { m_ignorarChecksum = ignorar; }

bool RepositorioTabelasArquivo::ignorarChecksum() const { return m_ignorarChecksum; }

RepositorioTabelasArquivo::DadosTabela& RepositorioTabelasArquivo::dados(Tabela tabela) {
    return m_tabelas.at(static_cast<std::size_t>(tabela));
}

void RepositorioTabelasArquivo::carregar(Tabela tabela) {
    DadosTabela& d = dados(tabela);
    if (d.estado != Estado::NaoCarregada) {
        return;
    }
    // The list exists from now on, whatever the outcome; the file is never read again.
    d.linhas = std::make_shared<ListaElementosTabela>();
    d.estado = Estado::Recusada;

    const DefinicaoTabela& definicao = m_definicoes.definicao(tabela);
    const QString caminho = m_arqTools.caminhoTabela(definicao.nome);
    const std::optional<QByteArray> bytes = lerArquivo(caminho);
    bool valido = false;
    if (bytes) {
        ArquivoTabela::Leitura leitura = ArquivoTabela::ler(*bytes, definicao.larguras);
        valido = leitura.valido;
        if (valido || m_ignorarChecksum) {
            d.linhas->reserve(static_cast<std::size_t>(leitura.linhas.size()));
            for (const QStringList& campos : leitura.linhas) {
                d.linhas->push_back(criarLinha(tabela, campos));
            }
        }
    }
    if (valido || m_ignorarChecksum) {
        // A file that could not be read at all keeps its table empty and refused even while the check
        // is ignored, so that a save never replaces it by an empty one.
        d.estado = bytes || !QFileInfo::exists(caminho) ? Estado::Carregada : Estado::Recusada;
        return;
    }
    throw EInOutBasesError(QStringLiteral("Erro de checksum ao ler o arquivo %1").arg(QDir::toNativeSeparators(caminho)));
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperar(Tabela tabela) {
    carregar(tabela);
    return std::make_shared<ColecaoElementosTabela>(dados(tabela).linhas);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarGruposOcupacao() {
    if (!m_ocupacaoPrincipal) {
        // Both levels are loaded, each at most once; the composite is built from what they hold and
        // kept, and the first failure is then raised.
        std::exception_ptr falha;
        for (const Tabela nivel : {Tabela::OcupPrincipal1, Tabela::OcupPrincipal2}) {
            try {
                carregar(nivel);
            } catch (const EInOutBasesError&) {
                if (!falha) {
                    falha = std::current_exception();
                }
            }
        }
        const ListaElementosTabela& grupos = *dados(Tabela::OcupPrincipal1).linhas;
        const ListaElementosTabela& ocupacoes = *dados(Tabela::OcupPrincipal2).linhas;
        // The occupations of each group code, in file order.
        QHash<QString, std::shared_ptr<ListaElementosTabela>> porGrupo;
        for (const auto& grupo : grupos) {
            if (!porGrupo.contains(grupo->codigo())) {
                porGrupo.insert(grupo->codigo(), std::make_shared<ListaElementosTabela>());
            }
        }
        for (const auto& linha : ocupacoes) {
            const auto ocupacao = std::static_pointer_cast<const OcupacaoPrincipalNivel2>(linha);
            const auto lista = porGrupo.constFind(ocupacao->codigoGrupo());
            // An occupation whose group is not in the first level is left out.
            if (lista != porGrupo.constEnd()) {
                (*lista)->push_back(std::make_shared<const ElementoTabela>(ocupacao->codigo(), ocupacao->descricao()));
            }
        }
        auto composite = std::make_shared<ListaElementosTabela>();
        composite->reserve(grupos.size());
        for (const auto& grupo : grupos) {
            composite->push_back(std::make_shared<const ElementoTabelaComposite>(grupo->codigo(), grupo->descricao(),
                                                                                 porGrupo.value(grupo->codigo())));
        }
        m_ocupacaoPrincipal = std::move(composite);
        if (falha) {
            std::rethrow_exception(falha);
        }
    }
    for (const auto& elemento : *m_ocupacaoPrincipal) {
        std::static_pointer_cast<const ElementoTabelaComposite>(elemento)->subtabela()->definirPosicao(0);
    }
    return std::make_shared<ColecaoElementosTabela>(m_ocupacaoPrincipal);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarListaRepresentacoes() {
    carregar(Tabela::Representacoes);
    return std::make_shared<ColecaoRepresentacao>(dados(Tabela::Representacoes).linhas);
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::recuperarTabela(TabelaCodigo tabela) {
    if (tabela == TabelaCodigo::OcupacaoPrincipal) {
        return recuperarGruposOcupacao();
    }
    if (tabela == TabelaCodigo::Representacoes) {
        return recuperarListaRepresentacoes();
    }
    // The file of every other table, which holds plain code and description rows.
    static constexpr std::pair<TabelaCodigo, Tabela> kArquivos[] = {
        {TabelaCodigo::NaturezaOcupacao, Tabela::NaturezaOcupacao},
        {TabelaCodigo::UFs, Tabela::UFs},
        {TabelaCodigo::Paises, Tabela::Paises},
        {TabelaCodigo::Dependencias, Tabela::Dependencias},
        {TabelaCodigo::TipoBens, Tabela::TipoBens},
        {TabelaCodigo::TipoBensAR, Tabela::TipoBensAR},
        {TabelaCodigo::TipoDivida, Tabela::TipoDivida},
        {TabelaCodigo::TipoPagamentos, Tabela::TipoPagamentos},
        {TabelaCodigo::TipoAtividadesRurais, Tabela::TipoAtividadesRurais},
        {TabelaCodigo::CondicoesExploracao, Tabela::CondicoesExploracao},
        {TabelaCodigo::Bancos, Tabela::Bancos},
    };
    for (const auto& [codigo, arquivo] : kArquivos) {
        if (codigo == tabela) {
            return recuperar(arquivo);
        }
    }
    throw EInOutBasesError(QStringLiteral("Tabela desconhecida"));
}

void RepositorioTabelasArquivo::exigirCarregada(Tabela tabela) {
    if (dados(tabela).estado != Estado::Carregada) {
        throw ERepositorioError(QStringLiteral("Chamada de método ínvalido em repositório (%1)")
                                    .arg(QStringLiteral("salvarTabelas antes de recuperarTabelas")));
    }
}

void RepositorioTabelasArquivo::salvar(Tabela tabela) {
    exigirCarregada(tabela);
    const DefinicaoTabela& definicao = m_definicoes.definicao(tabela);
    QList<QStringList> linhas;
    linhas.reserve(static_cast<qsizetype>(dados(tabela).linhas->size()));
    for (const auto& elemento : *dados(tabela).linhas) {
        linhas.append(elemento->campos());
    }
    GravacaoSegura::gravar(m_arqTools.caminhoTabela(definicao.nome), ArquivoTabela::montar(definicao.larguras, linhas));
}

void RepositorioTabelasArquivo::salvarUFs() { salvar(Tabela::UFs); }
void RepositorioTabelasArquivo::salvarNaturezaOcupacao() { salvar(Tabela::NaturezaOcupacao); }
void RepositorioTabelasArquivo::salvarRepresentacoes() { salvar(Tabela::Representacoes); }
void RepositorioTabelasArquivo::salvarDependencias() { salvar(Tabela::Dependencias); }
void RepositorioTabelasArquivo::salvarTipoBens() { salvar(Tabela::TipoBens); }
void RepositorioTabelasArquivo::salvarTipoDivida() { salvar(Tabela::TipoDivida); }

void RepositorioTabelasArquivo::salvarOcupacaoPrincipal() {
    // Both levels are checked first, so that a refusal writes neither file.
    exigirCarregada(Tabela::OcupPrincipal1);
    exigirCarregada(Tabela::OcupPrincipal2);
    salvar(Tabela::OcupPrincipal1);
    salvar(Tabela::OcupPrincipal2);
}
