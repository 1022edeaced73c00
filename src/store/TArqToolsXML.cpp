#include "store/TArqToolsXML.h"

#include "base/IdDeclaracao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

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

std::vector<TArqToolsXML::PastaDeclaracao> TArqToolsXML::pastasComDeclaracao() const {
    std::vector<PastaDeclaracao> pastas;
#ifdef Q_OS_UNIX
    // Done at every start of the program, over as many folders as there are declarations: one pass
    // over the entries of the data folder, and one look at the declaration file of each name that is
    // an identifier, relative to the open folder.
    DIR* dados = opendir(QFile::encodeName(m_pastaDados).constData());
    if (!dados) {
        return pastas;
    }
    while (const dirent* entrada = readdir(dados)) {
        const char* nome = entrada->d_name;
        if (std::strlen(nome) != 11 || !std::all_of(nome, nome + 11, [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        if (entrada->d_type != DT_DIR && entrada->d_type != DT_LNK && entrada->d_type != DT_UNKNOWN) {
            continue;
        }
        char relativo[32]; // "<11 digits>/DEC<11 digits>.xml"
        char* p = relativo;
        p = std::copy_n(nome, 11, p);
        p = std::copy_n("/DEC", 4, p);
        p = std::copy_n(nome, 11, p);
        std::copy_n(".xml", 5, p); // with its terminating zero
        struct stat situacao;
        if (fstatat(dirfd(dados), relativo, &situacao, 0) == 0 && S_ISREG(situacao.st_mode)) {
            pastas.push_back({QString::fromLatin1(nome, 11),
                              static_cast<qint64>(situacao.st_mtim.tv_sec) * 1000000000 + situacao.st_mtim.tv_nsec});
        }
    }
    closedir(dados);
#else
    QDirIterator entradas(m_pastaDados, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (entradas.hasNext()) {
        const QString nome = entradas.nextFileInfo().fileName();
        if (const auto caminho = seExistir(caminhoDeclaracao(nome))) {
            pastas.push_back({nome, modificacao(*caminho)});
        }
    }
#endif
    std::sort(pastas.begin(), pastas.end(),
              [](const PastaDeclaracao& a, const PastaDeclaracao& b) { return a.identificador < b.identificador; });
    return pastas;
}

QStringList TArqToolsXML::identificadoresComDeclaracao() const {
    QStringList ids;
    for (const PastaDeclaracao& p : pastasComDeclaracao()) {
        ids.append(p.identificador);
    }
    return ids;
}

qint64 TArqToolsXML::modificacao(const QString& caminho) {
#ifdef Q_OS_UNIX
    struct stat situacao;
    if (::stat(QFile::encodeName(caminho).constData(), &situacao) != 0) {
        return 0;
    }
    return static_cast<qint64>(situacao.st_mtim.tv_sec) * 1000000000 + situacao.st_mtim.tv_nsec;
#else
    const QFileInfo info(caminho);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() * 1000000 : 0;
#endif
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
