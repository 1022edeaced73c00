// The desktop program: one copy at a time, the opening window, then the main window.
#include "fachada/FabricaZORB.h"
#include "ui/dialogos/DialogosQt.h"
#include "ui/dialogos/FigurasZORB.h"
#include "ui/fichas/RegistroFormularios.h"
#include "ui/principal/AplicacaoZORB.h"
#include "ui/principal/FormatosRegionais.h"
#include "ui/principal/InstanciaUnica.h"
#include "ui/principal/TFMPrincipal.h"
#include "ui/principal/TfmAvisoTeste.h"
#include "ui/principal/TratadorExcecoes.h"
#include "util/TIni.h"
#include "util/TMsgErro.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

int main(int argc, char** argv) {
    // The start folder is where the settings file, the data and the tables are looked for.
    TIni::definirPastaInicio(QDir::currentPath());

    AplicacaoZORB aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZORB2003"));
    // No display name: the toolkit would append it to every caption, and the captions are the
    // program's own ("ZORB2003 111.444.777-35 JOSE DA SILVA", "Abrir declaração").
    QApplication::setQuitOnLastWindowClosed(true);
    FormatosRegionais::aplicar();
    // The toolkit's own dialogs (choosing a file) in Portuguese, when its translations are installed.
    QTranslator traducaoToolkit;
    if (traducaoToolkit.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                             QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traducaoToolkit);
    }

    InstanciaUnica instancia;
    if (instancia.iniciar() == InstanciaUnica::Resultado::OutraEmExecucao) {
        return 0;
    }

    const QString icone = QFileInfo(QCoreApplication::applicationFilePath()).absoluteDir().filePath(
        QStringLiteral("tvl.ico"));
    QApplication::setWindowIcon(QFileInfo::exists(icone) ? QIcon(icone) : FigurasZORB::iconePrograma());

    TMsgErro::instalarDialogos(std::make_shared<DialogosQt>());

    const QStringList argumentos = QCoreApplication::arguments();
    if (!argumentos.contains(QStringLiteral("--sem-abertura"))) {
        try {
            TfmAvisoTeste abertura;
            abertura.exec();
        } catch (...) {
            // The opening window is a courtesy: the program starts without it.
        }
    }

    registrarFormulariosDoPrograma(RegistroFormularios::instancia());
    int resultado = 0;
    std::unique_ptr<TFMPrincipal> criada;
    try {
        criada = std::make_unique<TFMPrincipal>();
    } catch (const std::exception& e) {
        // The index or the settings could not be read: nothing to show but the reason.
        TMsgErro::MostrarErro(u"%s", {QString::fromUtf8(e.what())});
        return 1;
    }
    {
        TFMPrincipal& janela = *criada;
        TratadorExcecoes::instalar(TratadorExcecoes::tratadorDoPrograma([&janela] { janela.fecharAposErro(); },
                                                                       [&janela] { janela.encerrarSemPerguntar(); }));
        QObject::connect(&instancia, &InstanciaUnica::ativacaoPedida, &janela, &TFMPrincipal::trazerParaFrente);
        janela.show();
        resultado = QApplication::exec();
        TratadorExcecoes::instalar(nullptr);
    }
    criada.reset();
    FabricaZORB::descartarFachada();
    return resultado;
}
