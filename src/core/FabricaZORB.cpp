#include "core/FabricaZORB.h"

#include "core/FachadaZORB.h"
#include "model/ControladorIdentificacao.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "util/TIni.h"

namespace {

std::shared_ptr<FachadaZORB>& fachadaDoPrograma() {
    static std::shared_ptr<FachadaZORB> fachada;
    return fachada;
}

std::shared_ptr<FachadaZORB> montar() {
    const std::shared_ptr<TIni> ini = TIni::obter();

    // Stores.
    auto repositorioTabelas = std::make_shared<RepositorioTabelasArquivo>(ini->PastaTabelas());

    // Registries.
    std::shared_ptr<CadastroTabelas> tabelas = CadastroTabelas::criar(repositorioTabelas);

    // Controllers, handed to the facade.
    auto fachada = std::make_shared<FachadaZORB>();
    fachada->setControladorIdentificacao(std::make_shared<ControladorIdentificacao>(tabelas));
    return fachada;
}

} // namespace

std::shared_ptr<FachadaZORB> FabricaZORB::obterFachada() {
    std::shared_ptr<FachadaZORB>& fachada = fachadaDoPrograma();
    if (!fachada) {
        fachada = montar();
    }
    return fachada;
}

void FabricaZORB::descartarFachada() { fachadaDoPrograma().reset(); }
