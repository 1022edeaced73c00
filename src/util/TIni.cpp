#include "util/TIni.h"

#include "util/Cp1252.h"
#include "util/GravacaoSegura.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <exception>
#include <optional>
#include <vector>

namespace {

// A settings file this large is not a settings file: it is neither read nor rewritten.
constexpr qint64 kTamanhoMaximo = 1024 * 1024;

const QByteArray& bomUtf8() {
    static const QByteArray bom("\xEF\xBB\xBF");
    return bom;
}

// One line of the file: its bytes as they are (for rewriting) and its text (for reading).
struct Linha {
    QByteArray bruto; // without the line end
    QByteArray fim;   // "\r\n", "\n" or empty on an unterminated last line
    QString texto;
};

enum class TipoLinha { Secao, Chave, Outra };

struct Analise {
    TipoLinha tipo = TipoLinha::Outra;
    QString nome; // section or key name
    QString valor;
};

// The profile format: "[section]" lines, "key=value" lines, ";" comments; names and values trimmed,
// a value in matching quotes loses them.
Analise analisar(const QString& texto) {
    const QString linha = texto.trimmed();
    Analise a;
    if (linha.startsWith(u'[')) {
        const qsizetype fecha = linha.indexOf(u']');
        a.tipo = TipoLinha::Secao;
        a.nome = (fecha < 0 ? linha.mid(1) : linha.mid(1, fecha - 1)).trimmed();
        return a;
    }
    if (linha.startsWith(u';')) {
        return a;
    }
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 0) {
        return a;
    }
    a.tipo = TipoLinha::Chave;
    a.nome = linha.left(igual).trimmed();
    a.valor = linha.mid(igual + 1).trimmed();
    if (a.valor.size() >= 2 && (a.valor.front() == u'"' || a.valor.front() == u'\'') &&
        a.valor.back() == a.valor.front()) {
        a.valor = a.valor.mid(1, a.valor.size() - 2);
    }
    return a;
}

bool mesmoNome(const QString& a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

struct Perfil {
    QByteArray bom;
    std::vector<Linha> linhas;

    // The line end the file already uses; CR LF for a new file.
    QByteArray fimDeLinha() const {
        for (const Linha& l : linhas) {
            if (!l.fim.isEmpty()) {
                return l.fim;
            }
        }
        return QByteArrayLiteral("\r\n");
    }

    // Index of the header of the first section of that name.
    std::optional<std::size_t> secao(QStringView nome) const {
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const Analise a = analisar(linhas[i].texto);
            if (a.tipo == TipoLinha::Secao && mesmoNome(a.nome, nome)) {
                return i;
            }
        }
        return std::nullopt;
    }

    // Index of the first line of that key inside the section whose header is at inicio, and the
    // index of the section's last non-blank line.
    struct Posicao {
        std::optional<std::size_t> chave;
        std::size_t ultimaNaoBranca;
    };
    Posicao chave(std::size_t inicio, QStringView nome) const {
        Posicao p{std::nullopt, inicio};
        for (std::size_t i = inicio + 1; i < linhas.size(); ++i) {
            const Analise a = analisar(linhas[i].texto);
            if (a.tipo == TipoLinha::Secao) {
                break;
            }
            if (!p.chave && a.tipo == TipoLinha::Chave && mesmoNome(a.nome, nome)) {
                p.chave = i;
            }
            if (!linhas[i].texto.trimmed().isEmpty()) {
                p.ultimaNaoBranca = i;
            }
        }
        return p;
    }

    std::optional<QString> valor(QStringView nomeSecao, QStringView nomeChave) const {
        const std::optional<std::size_t> s = secao(nomeSecao);
        if (!s) {
            return std::nullopt;
        }
        const Posicao p = chave(*s, nomeChave);
        if (!p.chave) {
            return std::nullopt;
        }
        return analisar(linhas[*p.chave].texto).valor;
    }

    // Sets key=valor, keeping every other line byte for byte. The new lines are ASCII, the same
    // bytes in UTF-8 and in Windows-1252.
    void gravar(QStringView nomeSecao, QStringView nomeChave, QStringView valor) {
        const QByteArray fim = fimDeLinha();
        const QByteArray linhaNova = (nomeChave.toString() + u'=' + valor.toString()).toUtf8();
        const auto inserir = [&](std::size_t posicao, const QByteArray& bruto) {
            if (posicao > 0 && linhas[posicao - 1].fim.isEmpty()) {
                linhas[posicao - 1].fim = fim;
            }
            linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(posicao),
                          Linha{bruto, fim, QString::fromUtf8(bruto)});
        };
        const std::optional<std::size_t> s = secao(nomeSecao);
        if (!s) {
            inserir(linhas.size(), (u'[' + nomeSecao.toString() + u']').toUtf8());
            inserir(linhas.size(), linhaNova);
            return;
        }
        const Posicao p = chave(*s, nomeChave);
        if (p.chave) {
            Linha& l = linhas[*p.chave];
            l.bruto = linhaNova;
            l.texto = QString::fromUtf8(linhaNova);
            return;
        }
        inserir(p.ultimaNaoBranca + 1, linhaNova);
    }

    QByteArray conteudo() const {
        QByteArray saida = bom;
        for (const Linha& l : linhas) {
            saida += l.bruto;
            saida += l.fim;
        }
        return saida;
    }
};

// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise; a UTF-8 byte-order mark is set aside.
Perfil lerPerfil(const QByteArray& conteudo) {
    Perfil p;
    QByteArrayView resto(conteudo);
    if (resto.startsWith(QByteArrayView(bomUtf8()))) {
        p.bom = bomUtf8();
        resto = resto.sliced(bomUtf8().size());
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decodificado = utf8.decode(resto); // the conversion runs here, setting hasError()
    const bool emUtf8 = !utf8.hasError();
    Q_UNUSED(decodificado);

    qsizetype inicio = 0;
    while (inicio < resto.size()) {
        qsizetype quebra = resto.indexOf('\n', inicio);
        Linha l;
        if (quebra < 0) {
            l.bruto = resto.sliced(inicio).toByteArray();
            inicio = resto.size();
        } else {
            qsizetype fimTexto = quebra;
            if (fimTexto > inicio && resto[fimTexto - 1] == '\r') {
                --fimTexto;
            }
            l.bruto = resto.sliced(inicio, fimTexto - inicio).toByteArray();
            l.fim = resto.sliced(fimTexto, quebra + 1 - fimTexto).toByteArray();
            inicio = quebra + 1;
        }
        l.texto = emUtf8 ? QString::fromUtf8(l.bruto) : Cp1252::decodificar(l.bruto);
        p.linhas.push_back(std::move(l));
    }
    return p;
}

enum class Estado { Lido, Ausente, Ilegivel };

// A file that exists but cannot be read whole is Ilegivel: it gives the defaults and is never rewritten.
Estado lerArquivo(const QString& caminho, QByteArray& conteudo) {
    const QFileInfo info(caminho);
    if (!info.exists() && !info.isSymLink()) {
        return Estado::Ausente;
    }
    if (!info.isFile() || info.size() > kTamanhoMaximo) {
        return Estado::Ilegivel;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return Estado::Ilegivel;
    }
    conteudo = arquivo.read(kTamanhoMaximo + 1);
    if (arquivo.error() != QFileDevice::NoError || conteudo.size() > kTamanhoMaximo) {
        return Estado::Ilegivel;
    }
    return Estado::Lido;
}

std::optional<QString> lerValor(const QString& caminho, QStringView secao, QStringView chave) {
    QByteArray conteudo;
    if (lerArquivo(caminho, conteudo) != Estado::Lido) {
        return std::nullopt;
    }
    return lerPerfil(conteudo).valor(secao, chave);
}

bool digitosHexadecimais(QStringView s) {
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))) {
            return false;
        }
    }
    return true;
}

bool digitosDecimais(QStringView s) {
    for (QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9') {
            return false;
        }
    }
    return true;
}

// An integer in decimal (with an optional sign) or in hexadecimal after "0x"; true when it is not zero.
// Anything else is false. Only the digits are looked at, so no value is too long.
bool booleano(const std::optional<QString>& valor) {
    if (!valor) {
        return false;
    }
    QStringView v(*valor);
    QStringView digitos;
    if (v.startsWith(u"0x", Qt::CaseInsensitive)) {
        digitos = v.sliced(2);
        if (digitos.isEmpty() || !digitosHexadecimais(digitos)) {
            return false;
        }
    } else {
        digitos = (v.startsWith(u'-') || v.startsWith(u'+')) ? v.sliced(1) : v;
        if (digitos.isEmpty() || !digitosDecimais(digitos)) {
            return false;
        }
    }
    for (QChar c : digitos) {
        if (c != u'0') {
            return true;
        }
    }
    return false;
}

QString& pastaInicioGuardada() {
    static QString pasta;
    return pasta;
}

std::weak_ptr<TIni>& instanciaAtual() {
    static std::weak_ptr<TIni> instancia;
    return instancia;
}

QString juntar(const QString& base, const QString& nome) {
    return base.endsWith(u'/') ? base + nome : base + u'/' + nome;
}

QString comSeparador(const QString& pasta) { return pasta.endsWith(u'/') ? pasta : pasta + u'/'; }

// A folder of the settings: backslashes become "/", a relative value is taken from the start folder,
// and the result ends with "/". Empty or missing keeps the default.
QString pasta(const std::optional<QString>& valor, const QString& padrao) {
    if (!valor || valor->isEmpty()) {
        return padrao;
    }
    QString v = *valor;
    v.replace(u'\\', u'/');
    // A leading ':' would name a Qt resource for QDir; here it is just a relative name.
    const bool absoluta = QDir::isAbsolutePath(v) && !v.startsWith(u':');
    return comSeparador(absoluta ? v : juntar(TIni::pastaInicio(), v));
}

} // namespace

struct TIni::Dados {
    QString arquivo;
    bool exibirExcecao = false;
    QString pastaAplicacao;
    QString pastaDados;
    QString pastaTabelas;
};

TIni::TIni(std::unique_ptr<Dados> dados) : m_dados(std::move(dados)) {}

TIni::~TIni() = default;

void TIni::definirPastaInicio(const QString& pasta) { pastaInicioGuardada() = QDir(pasta).absolutePath(); }

QString TIni::pastaInicio() {
    QString& pasta = pastaInicioGuardada();
    if (pasta.isEmpty()) {
        pasta = QDir::currentPath();
    }
    return pasta;
}

TIni::Leitura TIni::lerTexto(const QByteArray& conteudo) {
    const Perfil perfil = lerPerfil(conteudo);
    const QString inicio = pastaInicio();
    Leitura l;
    l.exibirExcecao = booleano(perfil.valor(u"Excecao", u"Status"));
    l.pastaAplicacao = pasta(perfil.valor(u"DirAplicacao", u"Dir"), comSeparador(inicio));
    l.pastaDados = pasta(perfil.valor(u"DirDados", u"Dir"), juntar(inicio, QStringLiteral("Dados/")));
    l.pastaTabelas = pasta(perfil.valor(u"DirTabBases", u"Dir"), juntar(inicio, QStringLiteral("TabelasBase/")));
    l.ordenarPorCPF = booleano(perfil.valor(u"Preferencias", u"OrdPorCPF"));
    l.ordemDescendente = booleano(perfil.valor(u"Preferencias", u"OrdDescendente"));
    l.pendenciasNaJanela = booleano(perfil.valor(u"Preferencias", u"PendenciaAberta"));
    l.gravarLog = booleano(perfil.valor(u"Preferencias", u"EfetuarLog"));
    return l;
}

QByteArray TIni::comPreferencia(const QByteArray& conteudo, QStringView chave, bool valor) {
    Perfil perfil = lerPerfil(conteudo);
    perfil.gravar(u"Preferencias", chave, valor ? u"1" : u"0");
    return perfil.conteudo();
}

std::shared_ptr<TIni> TIni::obter() {
    if (std::shared_ptr<TIni> viva = instanciaAtual().lock()) {
        return viva;
    }
    auto dados = std::make_unique<Dados>();
    const QString inicio = pastaInicio();
    dados->arquivo = juntar(inicio, QStringLiteral("ZORB2003.INI"));

    QByteArray conteudo;
    if (lerArquivo(dados->arquivo, conteudo) != Estado::Lido) {
        conteudo.clear();
    }
    const Leitura leitura = lerTexto(conteudo);
    dados->exibirExcecao = leitura.exibirExcecao;
    dados->pastaAplicacao = leitura.pastaAplicacao;
    dados->pastaDados = leitura.pastaDados;
    dados->pastaTabelas = leitura.pastaTabelas;

    // The constructor is private; a local class of a member may call it, and make_shared builds that.
    struct Construtivel : TIni {
        explicit Construtivel(std::unique_ptr<Dados> d) : TIni(std::move(d)) {}
    };
    std::shared_ptr<TIni> nova = std::make_shared<Construtivel>(std::move(dados));
    instanciaAtual() = nova;
    return nova;
}

QString TIni::arquivo() const { return m_dados->arquivo; }

bool TIni::ExibirExcecao() const { return m_dados->exibirExcecao; }

QString TIni::PastaAplicacao() const { return m_dados->pastaAplicacao; }

QString TIni::PastaDados() const { return m_dados->pastaDados; }

QString TIni::PastaTabelas() const { return m_dados->pastaTabelas; }

bool TIni::OrdenarPorCPF() const { return booleano(lerValor(m_dados->arquivo, u"Preferencias", u"OrdPorCPF")); }

bool TIni::OrdemDescendente() const {
    return booleano(lerValor(m_dados->arquivo, u"Preferencias", u"OrdDescendente"));
}

bool TIni::PendenciasNaJanela() const {
    return booleano(lerValor(m_dados->arquivo, u"Preferencias", u"PendenciaAberta"));
}

bool TIni::GravarLog() const { return booleano(lerValor(m_dados->arquivo, u"Preferencias", u"EfetuarLog")); }

void TIni::GravarOrdenarPorCPF(bool valor) const { gravarPreferencia(u"OrdPorCPF", valor); }

void TIni::GravarOrdemDescendente(bool valor) const { gravarPreferencia(u"OrdDescendente", valor); }

void TIni::gravarPreferencia(QStringView chave, bool valor) const {
    QByteArray conteudo;
    const Estado estado = lerArquivo(m_dados->arquivo, conteudo);
    if (estado == Estado::Ilegivel) {
        return; // what cannot be read is never replaced
    }
    try {
        GravacaoSegura::gravar(m_dados->arquivo, comPreferencia(estado == Estado::Lido ? conteudo : QByteArray(),
                                                                chave, valor));
    } catch (const std::exception&) {
        // A preference that cannot be written is simply not kept.
    }
}
