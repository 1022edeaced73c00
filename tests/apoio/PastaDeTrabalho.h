#pragma once
// A test fixture with a working folder of its own, whose facade is the run's.

#include "apoio/PastaInicio.h"
#include "fachada/FabricaZORB.h"
#include "util/TIni.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary start folder with the shipped code tables, and the facade of the run built over it.
class PastaDeTrabalho : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_pasta.isValid());
        apoio::copiarTabelas(m_pasta.path());
        FabricaZORB::descartarFachada();
        TIni::definirPastaInicio(m_pasta.path());
    }
    void TearDown() override { FabricaZORB::descartarFachada(); }

    QString caminho(const QString& relativo) const { return m_pasta.filePath(relativo); }

    QTemporaryDir m_pasta;
};
