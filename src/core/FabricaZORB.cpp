#include "core/FabricaZORB.h"

#include "core/CadastroDeclaracoes.h"
#include "core/ControladorDeclaracao.h"
#include "core/FachadaZORB.h"
#include "model/CadastroBens.h"
#include "model/CadastroConjuges.h"
#include "model/CadastroContribuintes.h"
#include "model/CadastroDividas.h"
#include "model/ControladorBens.h"
#include "model/ControladorConjuge.h"
#include "model/ControladorDividas.h"
#include "model/ControladorIdentificacao.h"
#include "store/RepositorioBemXML.h"
#include "store/RepositorioConjugeXML.h"
#include "store/RepositorioContribuinteXML.h"
#include "store/RepositorioDividaXML.h"
#include "store/RepositorioZORBXML.h"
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

    // 1. The main XML store and its declaration-store interface.
    auto repositorio = std::make_shared<RepositorioZORBXML>(ini->PastaDados());
    const std::shared_ptr<IRepositorioDeclaracao> repositorioDeclaracao = repositorio;

    // 2. The per-entity stores over it.
    auto repositorioContribuinte = std::make_shared<RepositorioContribuinteXML>(repositorio);
    auto repositorioConjuge = std::make_shared<RepositorioConjugeXML>(repositorio, repositorioContribuinte);
    auto repositorioTabelas = std::make_shared<RepositorioTabelasArquivo>(ini->PastaTabelas());
    auto repositorioBens = std::make_shared<RepositorioBemXML>(repositorio);
    auto repositorioDividas = std::make_shared<RepositorioDividaXML>(repositorio);

    // 3. One registry over each store.
    auto contribuintes = std::make_shared<CadastroContribuintes>(repositorioContribuinte);
    std::shared_ptr<CadastroTabelas> tabelas = CadastroTabelas::criar(repositorioTabelas);
    auto conjuges = std::make_shared<CadastroConjuges>(repositorioConjuge);
    auto declaracoes = std::make_shared<CadastroDeclaracoes>(repositorioDeclaracao);
    auto bens = std::make_shared<CadastroBens>(repositorioBens);
    auto dividas = std::make_shared<CadastroDividas>(repositorioDividas);

    // 4. The controllers over their registries.
    auto identificacao = std::make_shared<ControladorIdentificacao>(contribuintes, tabelas);
    auto conjuge = std::make_shared<ControladorConjuge>(conjuges);
    auto declaracao = std::make_shared<ControladorDeclaracao>(declaracoes);
    auto controladorBens = std::make_shared<ControladorBens>(bens);
    auto controladorDividas = std::make_shared<ControladorDividas>(dividas);

    // 5. The main store receives every registry, so an opened declaration reaches all its fichas.
    repositorio->setCadastroContribuintes(contribuintes);
    repositorio->setCadastroConjuges(conjuges);
    repositorio->setCadastroBens(bens);
    repositorio->setCadastroDividas(dividas);

    // 6. Each controller handed to the facade.
    auto fachada = std::make_shared<FachadaZORB>();
    fachada->setControladorIdentificacao(identificacao);
    fachada->setControladorConjuge(conjuge);
    fachada->setControladorDeclaracao(declaracao);
    fachada->setControladorBens(controladorBens);
    fachada->setControladorDividas(controladorDividas);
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
