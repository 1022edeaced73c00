#pragma once
// The working folder of a printout test: the program's start folder with its facade, and the tests
// skipped on a machine without pdftotext (package poppler-utils), which reads the printouts back.

#include "apoio/LeituraImpressos.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"

#include <gtest/gtest.h>

#include <memory>

class AmbienteImpressos : public PastaDeTrabalho {
protected:
    void SetUp() override {
        PastaDeTrabalho::SetUp();
        if (apoio::programa(QStringLiteral("pdftotext")).isEmpty()) {
            GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
        }
        f = FabricaZORB::obterFachada();
    }

    std::shared_ptr<FachadaZORB> f;
};
