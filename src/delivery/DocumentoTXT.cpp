/*
 * Keeps the lines of one file in memory and moves them between disk, bytes and records. Reading
 * goes through bytesDoArquivo, then lerConteudo, which splits on line feeds and decodes each line
 * from Windows-1252. Writing goes through conteudo, which encodes each line and ends it with CRLF,
 * then hands the bytes to GravacaoSegura with the .BAK path. Every pass over the lines calls
 * avancar once per line. m_modificado is set by appends and by normalizar, and is cleared only
 * after a successful write.
 */
#include "delivery/DocumentoTXT.h"

#include "util/Cp1252.h"
#include "util/Excecoes.h"
#include "util/GravacaoSegura.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

DocumentoTXT::DocumentoTXT(int familia, Progresso progresso, QString caminho)
    : m_familia(familia), m_caminho(std::move(caminho)), m_progresso(std::move(progresso)) {}

std::optional<QByteArray> DocumentoTXT::bytesDoArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() > TamanhoMaximo) {
        return std::nullopt;
    }
    // Reading one byte past the limit catches a file that grew after the size check.
    QByteArray bytes = arquivo.read(TamanhoMaximo + 1);
    if (arquivo.error() != QFileDevice::NoError || bytes.size() > TamanhoMaximo) {
        return std::nullopt;
    }
    return bytes;
}

void DocumentoTXT::lerArquivo() {
    const std::optional<QByteArray> bytes = bytesDoArquivo(m_caminho);
    if (!bytes) {
        throw EInvalido(QStringLiteral("Arquivo de leitura inválido - ") + m_caminho);
    }
    lerConteudo(*bytes);
}

void DocumentoTXT::lerConteudo(const QByteArray& bytes) {
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? bytes.size() : fim + 1;
        if (fim < 0) {
            fim = bytes.size();
        }
        qsizetype tamanho = fim - inicio;
        // The carriage return is removed only from a line that ended in a line feed: "A\r\nB\r"
        // gives "A" and "B\r". The bytes "A\n" give the single line "A", and "\n" gives one empty
        // line.
        if (fim < bytes.size() && tamanho > 0 && bytes.at(fim - 1) == '\r') {
            --tamanho;
        }
        m_linhas.append(Cp1252::decodificar(bytes.constData() + inicio, tamanho));
        avancar();
        inicio = proximo;
    }
}

QByteArray DocumentoTXT::conteudo() const {
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& linha : m_linhas) {
        // The reserve is an estimate of one byte per character plus the two line-end bytes.
        total += linha.size() + 2;
    }
    bytes.reserve(total);
    for (const QString& linha : m_linhas) {
        Cp1252::acrescentar(bytes, linha);
        bytes += "\r\n";
        avancar();
    }
    return bytes;
}

QString DocumentoTXT::caminhoBak(const QString& caminho) {
    const QFileInfo info(caminho);
    const QString nome = info.fileName();
    // lastIndexOf keeps inner dots. "a.b.txt" gives "a.b.BAK", and a name with no dot such as
    // "DECL" gives "DECL.BAK", both in the same directory.
    const qsizetype ponto = nome.lastIndexOf(u'.');
    const QString base = ponto < 0 ? nome : nome.left(ponto);
    return info.dir().filePath(base + QStringLiteral(".BAK"));
}

void DocumentoTXT::gravarArquivo() {
    try {
        GravacaoSegura::gravar(m_caminho, conteudo(), caminhoBak(m_caminho));
    } catch (const EInOutError&) {
        throw EInOutError(QStringLiteral("Erro ao gravar arquivo - ") + m_caminho);
    }
    m_modificado = false;
}

QStringList DocumentoTXT::linhasDoTipo(const QString& codigo) const {
    QStringList encontradas;
    for (const QString& linha : m_linhas) {
        // This is a prefix match, so the code "2" would also take the lines of "21" to "28".
        if (linha.startsWith(codigo)) {
            encontradas.append(linha);
        }
    }
    return encontradas;
}

ListaRegistros DocumentoTXT::registrosDoTipo(const QString& codigo) const {
    return linhasParaRegistros(linhasDoTipo(codigo), m_familia, codigo);
}

void DocumentoTXT::acrescentarLinhas(const QStringList& linhas) {
    m_linhas.append(linhas);
    m_modificado = true;
}

void DocumentoTXT::normalizar() {
    for (QString& linha : m_linhas) {
        linha = textoParaTXT(linha);
        avancar();
    }
    m_modificado = true;
}

// The base hooks give no lines and no records; subclasses supply the layouts.
QStringList DocumentoTXT::registrosParaLinhas(ListaRegistros /*registros*/) { return {}; }

ListaRegistros DocumentoTXT::linhasParaRegistros(const QStringList& /*linhas*/, int /*familia*/,
                                                 const QString& /*codigo*/) const {
    return {};
}
