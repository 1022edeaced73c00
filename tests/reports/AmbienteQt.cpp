// The printouts paint with QtGui: one QGuiApplication for the whole test program, built before any
// test runs (CTest sets the offscreen platform; it is forced here too so a bare run works anywhere).
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class AmbienteQt : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char nome[] = "testes_reports";
        static char* argv[] = {nome, nullptr};
        if (QGuiApplication::instance() == nullptr) {
            m_app = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto* const registro = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

} // namespace
