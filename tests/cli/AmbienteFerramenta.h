#pragma once
// Runs the built `zorb` program on a temporary working folder prepared as scripts/preparar-pasta
// prepares one (settings file, the shipped code tables, an empty data folder), and compares the
// folder before and after (snapshots with every folder and modification time).

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "apoio/Arquivos.h"
#include "apoio/GeradorDeclaracoes.h"
#include "apoio/Identidades.h"
#include "apoio/PastaInicio.h"
#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "util/TIni.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <ostream>

namespace ferramenta {

using namespace apoio;

struct Resultado {
    int codigo = -1;
    QString saida;
    QString erros;

    QStringList linhas() const { return saida.split(u'\n', Qt::SkipEmptyParts); }
};

inline void PrintTo(const Resultado& r, std::ostream* os) {
    *os << "exit " << r.codigo << ", stdout \"" << r.saida.toStdString() << "\", stderr \""
        << r.erros.toStdString() << '"';
}

// The income section of a declaration: 30000,00 from one company with the given tax withheld (the
// complete model owes 3173,10 on it), for substituirSecoes.
inline QString rendimentos(const QString& imposto) {
    return QStringLiteral("<RendsPJ><Titular><RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"Empresa A\" "
                          "RedimentoPJ=\"30000\" ImpostoRetidoFonte=\"") +
           imposto +
           QStringLiteral("\" DecimoTerceiro=\"0\" PrevidenciaOficial=\"0\"/></Titular><Dependente/></RendsPJ>");
}

class AmbienteFerramenta : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_pasta.isValid());
        prepararPasta(pasta());
    }
    void TearDown() override { FabricaZORB::descartarFachada(); }

    static QString tituloValido() { return GeradorDeclaracoes::tituloValido(); }

    // Fills in this process, through the facade, everything a new declaration lacks except the voter
    // registration number, which is given.
    void preencher(const QString& cpf, const QString& titulo) {
        FabricaZORB::descartarFachada();
        TIni::definirPastaInicio(pasta());
        auto f = FabricaZORB::obterFachada();
        const auto id = f->procurarIdDeclaracao(cpf);
        ASSERT_TRUE(id);
        GeradorDeclaracoes::preencherSemPendencias(*f, *id, titulo);
        FabricaZORB::descartarFachada();
    }

    QString caminho(const QString& relativo) const { return m_pasta.filePath(relativo); }
    QString pasta() const { return m_pasta.path(); }
    QString dec(const QString& cpf) const { return caminho(QStringLiteral("Dados/%1/DEC%1.xml").arg(cpf)); }

    // The tool run in the working folder (its start folder by default), with standard output to a
    // file when one is given.
    static Resultado executarEm(const QString& pastaAtual, const QStringList& argumentos,
                                const QString& arquivoSaida = QString()) {
        QProcess processo;
        processo.setWorkingDirectory(pastaAtual);
        if (!arquivoSaida.isEmpty()) {
            processo.setStandardOutputFile(arquivoSaida);
        }
        processo.start(QStringLiteral(ZORB_BINARIO), argumentos);
        processo.closeWriteChannel();
        Resultado r;
        if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "zorb did not finish normally: " << argumentos.join(u' ').toStdString();
            processo.kill();
            processo.waitForFinished();
            return r;
        }
        r.codigo = processo.exitCode();
        r.saida = QString::fromUtf8(processo.readAllStandardOutput());
        r.erros = QString::fromUtf8(processo.readAllStandardError());
        return r;
    }

    Resultado zorb(const QStringList& argumentos) const { return executarEm(pasta(), argumentos); }

    // A declaration created by the tool.
    void criar(const QString& cpf, const QString& nome, bool completa) const {
        const Resultado r =
            zorb({QStringLiteral("nova"), cpf, nome,
                  completa ? QStringLiteral("--completa") : QStringLiteral("--simplificada")});
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    }

    // The declaration file of the CPF with each top-level element of `secoes` put in place of the
    // root's elements of the same name (or added), as a store would hold them.
    void substituirSecoes(const QString& cpf, const QString& secoes) const {
        const QByteArray caminho = QFile::encodeName(dec(cpf));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(caminho.constData()));
        pugi::xml_node raiz = doc.document_element();
        pugi::xml_document novas;
        const QByteArray texto = QStringLiteral("<r>%1</r>").arg(secoes).toUtf8();
        ASSERT_TRUE(novas.load_buffer(texto.constData(), static_cast<std::size_t>(texto.size())));
        for (pugi::xml_node nova : novas.document_element().children()) {
            while (pugi::xml_node velha = raiz.child(nova.name())) {
                raiz.remove_child(velha);
            }
            raiz.append_copy(nova);
        }
        ASSERT_TRUE(doc.save_file(caminho.constData()));
    }

    // Backup copies gone and every file dated in the past, so that any write shows in a snapshot.
    void envelhecer() const {
        const QDateTime antigo = QDateTime::currentDateTime().addDays(-2);
        QDirIterator it(pasta(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = it.next();
            if (arquivo.endsWith(QStringLiteral(".BAK"))) {
                QFile::remove(arquivo);
                continue;
            }
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(antigo, QFileDevice::FileModificationTime));
        }
    }

    QTemporaryDir m_pasta;
};

} // namespace ferramenta
