#include "GeradorTabelas.h"

#include "tables/ArquivoTabela.h"
#include "tables/TDefRepositorios.h"
#include "util/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

namespace GeradorTabelas {

namespace {

QList<Definicao> montarDefinicoes() {
    QList<Definicao> lista;
    // The layouts are the program's own: the same definitions the table store reads with.
    const TDefRepositorios layouts;
    for (int i = 0; i < layouts.quantidade(); ++i) {
        const DefinicaoTabela& layout = layouts.definicao(static_cast<TDefRepositorios::Tabela>(i));
        Definicao def;
        def.nome = layout.nome;
        def.larguras = layout.larguras;
        if (def.nome == QStringLiteral("OcupPrincipal2")) {
            def.camposCodigo = 2;
        }
        if (def.nome == QStringLiteral("UFs")) {
            def.codigoNumerico = false;
        }
        lista.append(def);
    }
    return lista;
}

bool somenteDigitos(const QString& texto) {
    for (QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

bool somenteMaiusculas(const QString& texto) {
    for (QChar c : texto) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return false;
        }
    }
    return true;
}

// The first character the table file cannot hold as it is: a control character (it would
// corrupt the record, or a row could pass for the trailer) or one without a Windows-1252 byte
// (it would become a blank). -1 when there is none.
qsizetype primeiroCaractereInvalido(const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto.at(i).unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || !Cp1252::representavel(texto.at(i))) {
            return i;
        }
    }
    return -1;
}

QString descreverCaractere(QChar c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
}

// Checks the fields of one row; returns the first problem, or an empty text.
QString verificarCampos(const Definicao& def, const QStringList& campos) {
    if (campos.size() != def.larguras.size()) {
        return QStringLiteral("%1 campos separados por TAB; a tabela %2 tem %3")
            .arg(campos.size())
            .arg(def.nome)
            .arg(def.larguras.size());
    }
    for (qsizetype i = 0; i < campos.size(); ++i) {
        const QString& campo = campos.at(i);
        const int largura = def.larguras.at(i);
        const QString nomeCampo = i < def.camposCodigo
                                      ? (def.camposCodigo > 1 && i == 0 ? QStringLiteral("o código do grupo")
                                                                        : QStringLiteral("o código"))
                                      : QStringLiteral("o campo %1").arg(i + 1);
        if (campo.isEmpty()) {
            return QStringLiteral("%1 está vazio").arg(nomeCampo);
        }
        if (campo.front().isSpace() || campo.back().isSpace()) {
            return QStringLiteral("%1 começa ou termina com espaço: \"%2\"").arg(nomeCampo, campo);
        }
        const qsizetype invalido = primeiroCaractereInvalido(campo);
        if (invalido >= 0) {
            return QStringLiteral("%1 tem um caractere que o arquivo da tabela não comporta (%2, posição %3)")
                .arg(nomeCampo, descreverCaractere(campo.at(invalido)))
                .arg(invalido + 1);
        }
        if (i < def.camposCodigo) {
            if (campo.size() != largura) {
                return QStringLiteral("%1 \"%2\" deve ter exatamente %3 caracteres").arg(nomeCampo, campo).arg(largura);
            }
            if (def.codigoNumerico && !somenteDigitos(campo)) {
                return QStringLiteral("%1 \"%2\" deve ter somente dígitos").arg(nomeCampo, campo);
            }
            if (!def.codigoNumerico && !somenteMaiusculas(campo)) {
                return QStringLiteral("%1 \"%2\" deve ter somente letras maiúsculas").arg(nomeCampo, campo);
            }
        } else if (campo.size() > largura) {
            return QStringLiteral("%1 tem %2 caracteres e cabe no máximo %3; abrevie o texto: \"%4\"")
                .arg(nomeCampo)
                .arg(campo.size())
                .arg(largura)
                .arg(campo);
        }
    }
    return {};
}

} // namespace

QString Problema::texto() const {
    return linha > 0 ? QStringLiteral("%1:%2: %3").arg(arquivo).arg(linha).arg(mensagem)
                     : QStringLiteral("%1: %2").arg(arquivo, mensagem);
}

const QList<Definicao>& definicoes() {
    static const QList<Definicao> lista = montarDefinicoes();
    return lista;
}

const Definicao* definicao(const QString& nome) {
    for (const Definicao& def : definicoes()) {
        if (def.nome == nome) {
            return &def;
        }
    }
    return nullptr;
}

Fonte lerFonte(const Definicao& def, const QByteArray& conteudo, const QString& arquivo,
               QList<Problema>& problemas) {
    Fonte fonte;
    QStringDecoder decodificador(QStringDecoder::Utf8);
    QString texto = decodificador(conteudo);
    if (decodificador.hasError()) {
        problemas.append({arquivo, 0, QStringLiteral("o arquivo não está em UTF-8")});
        return fonte;
    }
    if (texto.startsWith(QChar(0xFEFF))) {
        texto.remove(0, 1);
    }

    // Key of a row for the repetition check: the code, or group and code for the occupations.
    QMap<QString, int> vistos;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QString linha = linhas.at(n);
        if (linha.endsWith(QLatin1Char('\r'))) {
            linha.chop(1);
        }
        const int numero = static_cast<int>(n + 1);
        if (linha.startsWith(QLatin1Char('#')) || linha.trimmed().isEmpty()) {
            continue;
        }
        const QStringList campos = linha.split(QLatin1Char('\t'));
        const QString erro = verificarCampos(def, campos);
        if (!erro.isEmpty()) {
            problemas.append({arquivo, numero, erro});
            continue;
        }
        const QString chave = campos.mid(0, def.camposCodigo).join(QLatin1Char('\t'));
        const auto anterior = vistos.constFind(chave);
        if (anterior != vistos.constEnd()) {
            const QString quem = def.camposCodigo > 1
                                     ? QStringLiteral("o código \"%1\" já aparece no grupo \"%2\"")
                                           .arg(campos.at(def.camposCodigo - 1), campos.first())
                                     : QStringLiteral("o código \"%1\" já aparece").arg(campos.first());
            problemas.append({arquivo, numero, QStringLiteral("%1 na linha %2").arg(quem).arg(anterior.value())});
            continue;
        }
        vistos.insert(chave, numero);
        fonte.linhas.append(campos);
        fonte.numerosLinha.append(numero);
    }
    return fonte;
}

void verificarGrupos(const Fonte& grupos, const QString& arquivoGrupos, const Fonte& ocupacoes,
                     const QString& arquivoOcupacoes, QList<Problema>& problemas) {
    QSet<QString> codigos;
    for (const QStringList& grupo : grupos.linhas) {
        codigos.insert(grupo.first());
    }
    for (qsizetype i = 0; i < ocupacoes.linhas.size(); ++i) {
        const QString& grupo = ocupacoes.linhas.at(i).first();
        if (!codigos.contains(grupo)) {
            problemas.append({arquivoOcupacoes, ocupacoes.numerosLinha.at(i),
                              QStringLiteral("o grupo \"%1\" não existe em %2").arg(grupo, arquivoGrupos)});
        }
    }
}

Resultado gerar(const QString& pastaFontes) {
    Resultado resultado;
    const QDir pasta(pastaFontes);
    QMap<QString, Fonte> fontes;
    QMap<QString, QString> caminhos;
    for (const Definicao& def : definicoes()) {
        const QString caminho = pasta.filePath(def.nome + QStringLiteral(".tsv"));
        caminhos.insert(def.nome, caminho);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            resultado.problemas.append({caminho, 0, QStringLiteral("não foi possível ler o arquivo: %1")
                                                        .arg(arquivo.errorString())});
            continue;
        }
        fontes.insert(def.nome, lerFonte(def, arquivo.readAll(), caminho, resultado.problemas));
    }

    const QString grupos = QStringLiteral("OcupPrincipal1");
    const QString ocupacoes = QStringLiteral("OcupPrincipal2");
    if (fontes.contains(grupos) && fontes.contains(ocupacoes)) {
        verificarGrupos(fontes.value(grupos), caminhos.value(grupos), fontes.value(ocupacoes),
                        caminhos.value(ocupacoes), resultado.problemas);
    }
    if (!resultado.problemas.isEmpty()) {
        return resultado;
    }

    for (const Definicao& def : definicoes()) {
        resultado.arquivos.insert(def.nome + QStringLiteral(".txt"),
                                  ArquivoTabela::montar(def.larguras, fontes.value(def.nome).linhas));
    }
    return resultado;
}

} // namespace GeradorTabelas
