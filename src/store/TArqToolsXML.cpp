#include "store/TArqToolsXML.h"

#include "core/IdDeclaracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TArqToolsXML::TArqToolsXML(const QString& pastaDados) : m_pastaDados(QDir::fromNativeSeparators(pastaDados)) {
    if (!m_pastaDados.endsWith(u'/')) {
        m_pastaDados.append(u'/');
    }
}

QString TArqToolsXML::caminhoIndice() const { return m_pastaDados + QStringLiteral("declaracoes.xml"); }

std::optional<QString> TArqToolsXML::pastaDeclaracao(const QString& identificador) const {
    if (!IdDeclaracao::identificadorSeguro(identificador)) {
        return std::nullopt;
    }
    return m_pastaDados + identificador + u'/';
}

std::optional<QString> TArqToolsXML::caminho(const QString& prefixo, const QString& identificador) const {
    const auto pasta = pastaDeclaracao(identificador);
    if (!pasta) {
        return std::nullopt;
    }
    return *pasta + prefixo + identificador + QStringLiteral(".xml");
}

std::optional<QString> TArqToolsXML::caminhoDeclaracao(const QString& identificador) const {
    return caminho(QStringLiteral("DEC"), identificador);
}

std::optional<QString> TArqToolsXML::caminhoGanhosCapital(const QString& identificador) const {
    return caminho(QStringLiteral("GC"), identificador);
}

std::optional<QString> TArqToolsXML::caminhoVariacaoCambial(const QString& identificador) const {
    return caminho(QStringLiteral("VC"), identificador);
}

std::optional<QString> TArqToolsXML::seExistir(const std::optional<QString>& caminho) {
    if (caminho && QFileInfo(*caminho).isFile()) {
        return caminho;
    }
    return std::nullopt;
}

QStringList TArqToolsXML::identificadoresComDeclaracao() const {
    QStringList ids;
    const QDir pasta(m_pastaDados);
    const QStringList nomes = pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& nome : nomes) {
        if (seExistir(caminhoDeclaracao(nome))) {
            ids.append(nome);
        }
    }
    return ids;
}

void TArqToolsXML::excluirArquivos(const QString& identificador) const {
    const auto pasta = pastaDeclaracao(identificador);
    if (!pasta) {
        return;
    }
    for (const auto& c : {caminhoDeclaracao(identificador), caminhoGanhosCapital(identificador),
                          caminhoVariacaoCambial(identificador)}) {
        QFile::remove(*c);
        QFile::remove(*c + QStringLiteral(".BAK"));
    }
    // rmdir removes only an empty folder: one holding other files stays.
    QDir().rmdir(*pasta);
}
