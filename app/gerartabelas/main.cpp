// gerartabelas: builds the shipped code-table files from their human-readable sources.
//
//   gerartabelas PASTA_FONTES PASTA_SAIDA               writes PASTA_SAIDA/<Nome>.txt for the 14 tables
//   gerartabelas --verificar PASTA_FONTES PASTA_SAIDA   exits non-zero when those files are not what
//                                                       the sources give
#include "GeradorTabelas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int kSaidaOk = 0;
constexpr int kSaidaFontesInvalidas = 1;
constexpr int kSaidaDesatualizada = 2;
constexpr int kSaidaGravacao = 3;
constexpr int kSaidaUso = 64;

void mostrarUso(FILE* destino) {
    QTextStream(destino) << QStringLiteral(
        "Uso: gerartabelas [--verificar] PASTA_FONTES PASTA_SAIDA\n"
        "\n"
        "Lê as fontes das tabelas de códigos (PASTA_FONTES/<Nome>.tsv, UTF-8, campos separados por TAB)\n"
        "e grava os arquivos das tabelas (PASTA_SAIDA/<Nome>.txt) que o programa lê.\n"
        "\n"
        "  --verificar   não grava nada; termina com erro se algum arquivo de PASTA_SAIDA difere\n"
        "                do que as fontes geram\n");
}

bool lerArquivo(const QString& caminho, QByteArray& conteudo) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return false;
    }
    conteudo = arquivo.readAll();
    return true;
}

int verificar(const GeradorTabelas::Resultado& resultado, const QDir& saida, QTextStream& erro) {
    int desatualizados = 0;
    for (auto it = resultado.arquivos.constBegin(); it != resultado.arquivos.constEnd(); ++it) {
        const QString caminho = saida.filePath(it.key());
        QByteArray atual;
        if (!lerArquivo(caminho, atual)) {
            erro << QStringLiteral("%1: falta o arquivo\n").arg(caminho);
            ++desatualizados;
        } else if (atual != it.value()) {
            erro << QStringLiteral("%1: difere do que as fontes geram\n").arg(caminho);
            ++desatualizados;
        }
    }
    if (desatualizados > 0) {
        erro << QStringLiteral("gerartabelas: %1 arquivo(s) desatualizado(s); gere-os de novo (alvo \"tabelas\")\n")
                    .arg(desatualizados);
        return kSaidaDesatualizada;
    }
    QTextStream(stdout) << QStringLiteral("gerartabelas: os %1 arquivos de %2 correspondem às fontes\n")
                               .arg(resultado.arquivos.size())
                               .arg(QDir::toNativeSeparators(saida.path()));
    return kSaidaOk;
}

int gravar(const GeradorTabelas::Resultado& resultado, const QDir& saida, QTextStream& erro) {
    if (!saida.exists() && !QDir().mkpath(saida.path())) {
        erro << QStringLiteral("%1: não foi possível criar a pasta\n").arg(saida.path());
        return kSaidaGravacao;
    }
    int gravados = 0;
    for (auto it = resultado.arquivos.constBegin(); it != resultado.arquivos.constEnd(); ++it) {
        const QString caminho = saida.filePath(it.key());
        QByteArray atual;
        if (lerArquivo(caminho, atual) && atual == it.value()) {
            continue;
        }
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(it.value()) != it.value().size() ||
            !arquivo.commit()) {
            erro << QStringLiteral("%1: erro de gravação: %2\n").arg(caminho, arquivo.errorString());
            return kSaidaGravacao;
        }
        ++gravados;
    }
    QTextStream(stdout) << QStringLiteral("gerartabelas: %1 arquivo(s) gravado(s), %2 sem alteração, em %3\n")
                               .arg(gravados)
                               .arg(resultado.arquivos.size() - gravados)
                               .arg(QDir::toNativeSeparators(saida.path()));
    return kSaidaOk;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        mostrarUso(stdout);
        return kSaidaOk;
    }
    const bool somenteVerificar = args.removeAll(QStringLiteral("--verificar")) > 0;
    if (args.size() != 2 || args.first().startsWith(QLatin1Char('-')) || args.last().startsWith(QLatin1Char('-'))) {
        mostrarUso(stderr);
        return kSaidaUso;
    }

    QTextStream erro(stderr);
    const GeradorTabelas::Resultado resultado = GeradorTabelas::gerar(args.at(0));
    if (!resultado.problemas.isEmpty()) {
        for (const GeradorTabelas::Problema& problema : resultado.problemas) {
            erro << problema.texto() << QLatin1Char('\n');
        }
        erro << QStringLiteral("gerartabelas: %1 problema(s) nas fontes; nenhum arquivo foi %2\n")
                    .arg(resultado.problemas.size())
                    .arg(somenteVerificar ? QStringLiteral("verificado") : QStringLiteral("gravado"));
        return kSaidaFontesInvalidas;
    }

    const QDir saida(args.at(1));
    return somenteVerificar ? verificar(resultado, saida, erro) : gravar(resultado, saida, erro);
}
