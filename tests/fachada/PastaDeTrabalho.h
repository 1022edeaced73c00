/*
 * Gives each test a fresh temporary start folder holding copies of the shipped *.txt code tables
 * under TabelasBase, and points TIni at it before the test body runs.
 * FabricaZORB::descartarFachada is called before the folder is switched and again in TearDown.
 */
#pragma once
// A temporary start folder with the shipped code tables, and the facade of the run built over it.

#include "fachada/FabricaZORB.h"
#include "util/TIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PastaDeTrabalho : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body.
        ASSERT_TRUE(m_pasta.isValid());
        prepararPasta(m_pasta.path());
    }
    void TearDown() override { FabricaZORB::descartarFachada(); }

    static void prepararPasta(const QString& pasta) {
        const QDir origem(QStringLiteral(ZORB_SOURCE_DIR "/data/TabelasBase"));
        QDir().mkpath(pasta + QStringLiteral("/TabelasBase"));
        for (const QString& nome : origem.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile::copy(origem.filePath(nome), pasta + QStringLiteral("/TabelasBase/") + nome);
        }
        FabricaZORB::descartarFachada();
        TIni::definirPastaInicio(pasta);
    }

    QString caminho(const QString& relativo) const { return m_pasta.filePath(relativo); }

    QTemporaryDir m_pasta;
};
