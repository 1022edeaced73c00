#pragma once
// A data folder of its own for each store test, with helpers to read, damage and compare files.

#include "store/RepositorioZORBXML.h"
#include "store/FerramentasXML.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ambiente {

inline const QString CpfA = QStringLiteral("11144477735");
inline const QString CpfB = QStringLiteral("52998224725");
inline const QString CpfMinima = QStringLiteral("12345678909");

inline QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        return QByteArray("<sem arquivo>");
    }
    return f.readAll();
}

inline void escrever(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

// Copies a fixture folder (tests/store/dados/<nome>) into the destination.
inline void copiarFixture(const QString& nome, const QString& destino) {
    const QString origem = QStringLiteral(ZORB_TEST_DATA_DIR "/") + nome;
    QDirIterator it(origem, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString relativo = QDir(origem).relativeFilePath(arquivo);
        escrever(destino + u'/' + relativo, ler(arquivo));
    }
}

// Every file under the folder with its content.
inline QMap<QString, QByteArray> retrato(const QString& pasta) {
    QMap<QString, QByteArray> r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        r.insert(QDir(pasta).relativeFilePath(arquivo), ler(arquivo));
    }
    return r;
}

inline IdDeclaracao id(const QString& cpf, bool completa = true, const QString& nome = QStringLiteral("Fulano de Tal")) {
    IdDeclaracao i(cpf);
    i.setCPF(cpf);
    i.setNome(nome);
    i.setCompleta(completa);
    return i;
}

// The message of the store error the call raises; empty when it raises nothing.
inline QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ERepositorioXMLError& e) {
        return e.mensagem();
    }
    return QString();
}

inline std::vector<std::string> nomesFilhos(const pugi::xml_node& pai) {
    std::vector<std::string> r;
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            r.emplace_back(FerramentasXML::nomeLocal(n.name()));
        }
    }
    return r;
}

inline pugi::xml_node raizDoArquivo(pugi::xml_document& d, const QString& caminho) {
    EXPECT_TRUE(FerramentasXML::analisar(d, ler(caminho)).ok()) << caminho.toStdString();
    return d.document_element();
}

class Ambiente : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_pasta.isValid()); }

    QString dados() const { return m_pasta.path() + QStringLiteral("/Dados/"); }
    QString raizTemporaria() const { return m_pasta.path(); }
    QString dec(const QString& cpf) const { return dados() + cpf + QStringLiteral("/DEC") + cpf + QStringLiteral(".xml"); }
    QString gc(const QString& cpf) const { return dados() + cpf + QStringLiteral("/GC") + cpf + QStringLiteral(".xml"); }
    QString vc(const QString& cpf) const { return dados() + cpf + QStringLiteral("/VC") + cpf + QStringLiteral(".xml"); }
    QString indice() const { return dados() + QStringLiteral("declaracoes.xml"); }

    std::shared_ptr<RepositorioZORBXML> novoRepositorio() { return std::make_shared<RepositorioZORBXML>(dados()); }

    // A declaration created and saved by a store of its own, closed again.
    void criarDeclaracao(const IdDeclaracao& i) {
        auto rep = novoRepositorio();
        rep->recuperarDeclaracao(i);
        rep->salvarDeclaracao(i);
    }

    QStringList identificadoresListados(RepositorioZORBXML& rep) {
        QStringList r;
        const auto lista = rep.listarIdDeclaracoes();
        for (const auto& i : *lista) {
            r.append(i->identificador());
        }
        return r;
    }

    QTemporaryDir m_pasta;
};

} // namespace ambiente
