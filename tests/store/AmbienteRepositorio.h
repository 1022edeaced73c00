#pragma once
// A data folder of its own for each store test; the helpers to read, damage and compare files come
// from the support folder.

#include "apoio/Arquivos.h"
#include "apoio/Identidades.h"
#include "apoio/XML.h"
#include "store/FerramentasXML.h"
#include "store/RepositorioZORBXML.h"
#include "util/Excecoes.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace ambiente {

using namespace apoio;

inline IdDeclaracao id(const QString& cpf, bool completa = true, const QString& nome = QStringLiteral("Fulano de Tal")) {
    return identidade(cpf, nome, completa);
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
