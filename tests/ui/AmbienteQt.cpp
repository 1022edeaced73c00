// The widget tests need one QApplication for the whole test program, built before any test runs
// (the offscreen platform is set by CTest; it is forced here too so a bare run works anywhere).
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class AmbienteQt : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char nome[] = "testes_ui";
        static char* argv[] = {nome, nullptr};
        if (QApplication::instance() == nullptr) {
            m_app = new QApplication(argc, argv);
        }
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

const auto* const registro = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

} // namespace
