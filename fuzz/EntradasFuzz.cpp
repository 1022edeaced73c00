#include "EntradasFuzz.h"

#include "base/IdDeclaracao.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/DocumentoControlBin.h"
#include "delivery/LayoutsTXT.h"
#include "model/Bem.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/Divida.h"
#include "model/Ordenacao.h"
#include "store/ErroRepositorioXML.h"
#include "store/FerramentasXML.h"
#include "store/FormatoXML.h"
#include "store/CadastrosXML.h"
#include "store/RepositorioZORBXML.h"
#include "store/SecoesXML.h"
#include "tables/ArquivoTabela.h"
#include "tables/TDefRepositorios.h"
#include "util/Excecoes.h"
#include "util/TIni.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// A broken promise: the fuzzer keeps the input, the regression test fails.
[[noreturn]] void quebra(const char* promessa) {
    std::fprintf(stderr, "promessa quebrada: %s\n", promessa);
    std::abort();
}

void exigir(bool condicao, const char* promessa) {
    if (!condicao) {
        quebra(promessa);
    }
}

QByteArray bytes(const std::uint8_t* dados, std::size_t tamanho) {
    return QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
}

// A folder of its own for the whole run of a target.
const QString& pastaTemporaria() {
    static QTemporaryDir pasta;
    static const QString caminho = pasta.path();
    return caminho;
}

bool temControle(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 0x20) {
            return true;
        }
    }
    return false;
}

IdDeclaracao identidade(const QString& cpf) {
    IdDeclaracao id(cpf);
    id.setCPF(cpf);
    id.setNome(QStringLiteral("FULANO DE TAL"));
    id.setCompleta(true);
    return id;
}

const QString kCpfA = QStringLiteral("11144477735");
const QString kCpfB = QStringLiteral("52998224725");

} // namespace

namespace EntradasFuzz {

void tabela(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 1) {
        return;
    }
    static const TDefRepositorios definicoes;
    const DefinicaoTabela& d =
        definicoes.definicao(static_cast<TDefRepositorios::Tabela>(dados[0] % TDefRepositorios::kQuantidade));
    const ArquivoTabela::Leitura leitura = ArquivoTabela::ler(bytes(dados + 1, tamanho - 1), d.larguras);
    bool semControle = true;
    for (const QStringList& campos : leitura.linhas) {
        exigir(campos.size() == d.larguras.size(), "uma linha tem um campo por largura");
        for (qsizetype i = 0; i < campos.size(); ++i) {
            exigir(campos[i].size() <= d.larguras[i], "um campo cabe na sua largura");
            exigir(!campos[i].endsWith(u' '), "um campo vem sem brancos à direita");
            semControle = semControle && !temControle(campos[i]);
        }
    }
    if (leitura.valido) {
        // What was read, written by the program, reads back whole and the same.
        const ArquivoTabela::Leitura outra = ArquivoTabela::ler(ArquivoTabela::montar(d.larguras, leitura.linhas), d.larguras);
        exigir(outra.valido, "uma tabela gravada pelo programa é lida de volta");
        exigir(outra.linhas.size() == leitura.linhas.size(), "as mesmas linhas");
        if (semControle) {
            exigir(outra.linhas == leitura.linhas, "os mesmos campos");
        }
    }
}

void ini(const std::uint8_t* dados, std::size_t tamanho) {
    static const bool inicio = [] {
        TIni::definirPastaInicio(pastaTemporaria());
        return true;
    }();
    (void)inicio;
    const QByteArray conteudo = bytes(dados, tamanho);
    const TIni::Leitura antes = TIni::lerTexto(conteudo);
    exigir(antes.pastaDados.endsWith(u'/') && antes.pastaTabelas.endsWith(u'/') && antes.pastaAplicacao.endsWith(u'/'),
           "toda pasta termina com a barra");
    for (const bool valor : {true, false}) {
        const TIni::Leitura depois = TIni::lerTexto(TIni::comPreferencia(conteudo, u"OrdPorCPF", valor));
        exigir(depois.ordenarPorCPF == valor, "a preferência gravada é a lida");
        exigir(depois.ordemDescendente == antes.ordemDescendente && depois.pendenciasNaJanela == antes.pendenciasNaJanela &&
                   depois.gravarLog == antes.gravarLog && depois.exibirExcecao == antes.exibirExcecao &&
                   depois.pastaDados == antes.pastaDados && depois.pastaTabelas == antes.pastaTabelas &&
                   depois.pastaAplicacao == antes.pastaAplicacao,
               "gravar uma preferência não muda as outras");
    }
}

void declaracao(const std::uint8_t* dados, std::size_t tamanho) {
    struct Lojas {
        std::shared_ptr<RepositorioZORBXML> repositorio;
        CadastrosDeclaracao cadastros;
    };
    static Lojas* lojas = [] {
        auto* l = new Lojas;
        l->repositorio = std::make_shared<RepositorioZORBXML>(pastaTemporaria() + QStringLiteral("/declaracao"));
        l->cadastros = CadastrosXML::criar(l->repositorio);
        return l;
    }();
    static const QByteArray ganhos = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GanhosCapital xmlns=\"x\"/>\n";
    static const QByteArray variacao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VariacaoCambial xmlns=\"x\"/>\n";
    const IdDeclaracao id = identidade(kCpfA);
    try {
        lojas->repositorio->recuperarDeclaracaoDeMemoria(id, bytes(dados, tamanho), ganhos, variacao);
    } catch (const ERepositorioXMLError&) {
        exigir(!lojas->repositorio->declaracaoAberta(), "depois de um erro nenhuma declaração fica aberta");
        return;
    }
    // Every ficha of both models is read and written back into the document (no file: nothing was
    // opened from one).
    try {
        lojas->cadastros.percorrer([&](auto&& etapa, ModeloFicha) {
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(etapa)>, EtapaPropria>) {
                IFichaDeclaracao& ficha = etapa;
                ficha.carregar(id);
                ficha.salvar(id);
            }
        });
    } catch (const ERepositorioXMLError&) {
        return;
    }
    pugi::xml_document relido;
    exigir(FerramentasXML::analisar(relido, FerramentasXML::serializar(lojas->repositorio->documentoDeclaracao())).ok(),
           "o documento escrito é XML bem formado");
    lojas->repositorio->fecharDeclaracao();
}

namespace {

// One statement file from the bytes, the other files empty: every list and the totals of both
// statements read and written back; the written documents stay well formed.
void demonstrativo(const std::uint8_t* dados, std::size_t tamanho, bool variacaoCambial) {
    struct Lojas {
        std::shared_ptr<RepositorioZORBXML> repositorio;
        CadastrosDeclaracao cadastros;
    };
    static Lojas* lojas = [] {
        auto* l = new Lojas;
        l->repositorio = std::make_shared<RepositorioZORBXML>(pastaTemporaria() + QStringLiteral("/demonstrativo"));
        l->cadastros = CadastrosXML::criar(l->repositorio);
        return l;
    }();
    static const QByteArray declaracaoVazia =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao xmlns=\"x\"/>\n";
    static const QByteArray ganhosVazio = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GanhosCapital xmlns=\"x\"/>\n";
    static const QByteArray variacaoVazia =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VariacaoCambial xmlns=\"x\"/>\n";
    const IdDeclaracao id = identidade(kCpfA);
    const QByteArray arquivo = bytes(dados, tamanho);
    try {
        lojas->repositorio->recuperarDeclaracaoDeMemoria(id, declaracaoVazia, variacaoCambial ? ganhosVazio : arquivo,
                                                         variacaoCambial ? arquivo : variacaoVazia);
    } catch (const ERepositorioXMLError&) {
        exigir(!lojas->repositorio->declaracaoAberta(), "depois de um erro nenhuma declaração fica aberta");
        return;
    }
    try {
        CadastroGanhosCapital& ganhos = *lojas->cadastros.ganhosCapital;
        CadastroVariacaoCambial& cambial = *lojas->cadastros.variacaoCambial;
        ganhos.carregar(id);
        cambial.carregar(id);
        const bool tinhaGanhos = ganhos.possuiDados(id);
        const bool tinhaVariacao = cambial.possuiDados(id);
        const TransportesGanhoCapital totaisGanhos = ganhos.transportesGanhoCapital(id);
        const TransportesVariacaoCambial totaisVariacao = cambial.transportesVariacaoCambial(id);
        ganhos.salvar(id);
        cambial.salvar(id);
        exigir(ganhos.possuiDados(id) == tinhaGanhos && cambial.possuiDados(id) == tinhaVariacao,
               "gravar o demonstrativo não muda se ele tem itens");
        exigir(ganhos.transportesGanhoCapital(id) == totaisGanhos, "os totais lidos são os gravados");
        exigir(cambial.transportesVariacaoCambial(id) == totaisVariacao, "os totais lidos são os gravados");
    } catch (const ERepositorioXMLError&) {
        return;
    }
    for (pugi::xml_document* documento :
         {&lojas->repositorio->documentoGanhosCapital(), &lojas->repositorio->documentoVariacaoCambial()}) {
        pugi::xml_document relido;
        exigir(FerramentasXML::analisar(relido, FerramentasXML::serializar(*documento)).ok(),
               "o documento escrito é XML bem formado");
    }
    lojas->repositorio->fecharDeclaracao();
}

} // namespace

void ganhos(const std::uint8_t* dados, std::size_t tamanho) { demonstrativo(dados, tamanho, false); }
void variacao(const std::uint8_t* dados, std::size_t tamanho) { demonstrativo(dados, tamanho, true); }

void indice(const std::uint8_t* dados, std::size_t tamanho) {
    static std::shared_ptr<RepositorioZORBXML> repositorio = [] {
        const QString pasta = pastaTemporaria() + QStringLiteral("/indice");
        for (const QString& cpf : {kCpfA, kCpfB}) {
            RepositorioZORBXML r(pasta);
            r.recuperarDeclaracao(identidade(cpf));
            r.salvarDeclaracao(identidade(cpf));
        }
        return std::make_shared<RepositorioZORBXML>(pasta);
    }();
    try {
        repositorio->sincronizarIndiceDeMemoria(bytes(dados, tamanho));
    } catch (const ERepositorioXMLError&) {
        return;
    }
    // The index lists the two declarations of the folder, each once, and nothing else.
    QSet<QString> vistos;
    const auto lista = repositorio->listarIdDeclaracoes();
    for (const auto& id : *lista) {
        exigir(id->identificador() == kCpfA || id->identificador() == kCpfB, "só as pastas que existem");
        exigir(!vistos.contains(id->identificador()), "cada declaração uma vez");
        vistos.insert(id->identificador());
    }
    exigir(vistos.size() == 2, "toda pasta com declaração está no índice");
    exigir(repositorio->procurarIdDeclaracao(kCpfA) != nullptr, "a declaração é achada");
}

void valores(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    if (const auto v = FormatoXML::lerNumero(texto)) {
        exigir(std::isfinite(*v), "um número lido é finito");
        const std::string escrito = FormatoXML::escreverNumero(*v);
        const auto relido = FormatoXML::lerNumero(escrito);
        exigir(relido.has_value(), "um número escrito é lido");
        exigir(FormatoXML::escreverNumero(*relido) == escrito, "escrever o que se leu dá o mesmo texto");
    }
    if (tamanho >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, dados, sizeof x);
        const std::string escrito = FormatoXML::escreverNumero(x);
        const auto relido = FormatoXML::lerNumero(escrito);
        exigir(relido.has_value(), "todo número escrito é lido");
        exigir(FormatoXML::escreverNumero(*relido) == escrito, "e escrito de novo dá o mesmo texto");
    }
    if (const auto i = FormatoXML::lerInteiro(texto)) {
        exigir(FormatoXML::lerInteiro(FormatoXML::escreverInteiro(*i)) == i, "um inteiro volta igual");
    }
    if (const auto d = FormatoXML::lerData(texto)) {
        exigir(d->isValid(), "uma data lida é válida");
        const std::string escrita = FormatoXML::escreverData(*d);
        exigir(escrita.empty() ? *d == DataNula() : FormatoXML::lerData(escrita) == d, "uma data volta igual");
    }
    const RespostaSN r = FormatoXML::lerResposta(texto);
    exigir(FormatoXML::lerResposta(FormatoXML::escreverResposta(r)) == r, "uma resposta volta igual");
    (void)FormatoXML::lerBooleano(texto);
}

void entrega(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArray arquivo = bytes(dados, tamanho);
    DocumentoAjusteTXT documento(FamiliaTXT::Declaracao, {},
                                 QStringLiteral("/x/12345678909-ZORB-2003-2002-ORIGI.DEC"));
    documento.lerConteudo(arquivo);
    // Lines ended by CR LF read back as the same bytes.
    bool soCrLf = arquivo.isEmpty() || arquivo.endsWith("\r\n");
    for (qsizetype i = 0; soCrLf && i < arquivo.size(); ++i) {
        if (arquivo.at(i) == '\n' && (i == 0 || arquivo.at(i - 1) != '\r')) {
            soCrLf = false;
        }
    }
    if (soCrLf) {
        exigir(documento.conteudo() == arquivo, "um arquivo de linhas CR LF relido dá os mesmos bytes");
    }
    // Every check and every record reader: each either passes or refuses with its message.
    const auto tentar = [](auto&& passo) {
        try {
            passo();
        } catch (const Excecao&) {
        }
    };
    tentar([&] { documento.verificarLinhas(); });
    tentar([&] { documento.verificarTotais(); });
    tentar([&] {
        const auto cabecalho = documento.cabecalho();
        IdDeclaracao id;
        id.setCPF(cabecalho->campo(QStringLiteral("NR_CPF")).comoTexto());
        documento.verificarCabecalho(id);
        documento.verificarRecibo(id);
    });
    for (const QString& codigo : LayoutsTXT::codigosContados()) {
        tentar([&] { (void)documento.registrosDoTipo(codigo); });
    }
    for (const char* codigo : {"T9", "HR", "DR", "R9"}) {
        tentar([&] { (void)documento.registrosDoTipo(QString::fromLatin1(codigo)); });
    }
    // The same bytes as a receipt and as the control file "CONTROL.BIN".
    DocumentoAjusteTXT recibo(FamiliaTXT::Recibo, {}, QStringLiteral("/x/12345678.REC"));
    recibo.lerConteudo(arquivo);
    tentar([&] {
        const ListaRegistros rc = recibo.registrosDoTipo(QStringLiteral("RC"));
        for (const auto& registro : rc) {
            registro->conferirAssinatura(QStringLiteral("0123456789"));
        }
    });
    DocumentoControlBin controle(QStringLiteral("/x/CONTROL.BIN"));
    tentar([&] {
        controle.lerConteudo(arquivo);
        (void)controle.assinaturaConfere(QStringLiteral("0123456789"));
    });
}

Entrada porNome(std::string_view alvo) {
    if (alvo == "tabela") {
        return tabela;
    }
    if (alvo == "ini") {
        return ini;
    }
    if (alvo == "declaracao") {
        return declaracao;
    }
    if (alvo == "ganhos") {
        return ganhos;
    }
    if (alvo == "variacao") {
        return variacao;
    }
    if (alvo == "indice") {
        return indice;
    }
    if (alvo == "valores") {
        return valores;
    }
    if (alvo == "entrega") {
        return entrega;
    }
    return nullptr;
}

} // namespace EntradasFuzz
