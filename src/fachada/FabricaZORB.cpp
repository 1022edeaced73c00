#include "fachada/FabricaZORB.h"

#include "fachada/FachadaZORB.h"
#include "model/CalculosResumo.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "store/CadastrosXML.h"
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

    // The main XML store, and the code tables.
    auto repositorio = std::make_shared<RepositorioZORBXML>(ini->PastaDados());
    std::shared_ptr<CadastroTabelas> tabelas =
        CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(ini->PastaTabelas()));

    // One registry per ficha, over its section store.
    CadastrosDeclaracao cadastros = CadastrosXML::criar(repositorio);

    // The store hands the registries to every declaration it builds; the facade's families are them.
    repositorio->definirCadastros(cadastros);
    return std::make_shared<FachadaZORB>(repositorio, std::move(cadastros), std::move(tabelas));
}

} // namespace

std::shared_ptr<FachadaZORB> FabricaZORB::obterFachada() {
    std::shared_ptr<FachadaZORB>& fachada = fachadaDoPrograma();
    if (!fachada) {
        fachada = montar();
    }
    return fachada;
}

bool FabricaZORB::importarDeclaracaoConjuge(const IdDeclaracao& conjuge, Conjuge& destino) {
    auto repositorio = std::make_shared<RepositorioZORBXML>(TIni::obter()->PastaDados());
    CadastrosDeclaracao cadastros = CadastrosXML::criar(repositorio);
    repositorio->definirCadastros(cadastros);
    // Opening a declaration without files would create them: only one on disk is read.
    if (!repositorio->existeDeclaracao(conjuge)) {
        return false;
    }
    const std::shared_ptr<Declaracao> declaracao = repositorio->recuperarDeclaracao(conjuge);
    if (const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(declaracao.get())) {
        CalculosResumoCompleta resumo;
        resumo.preencher(*completa);
        preencherConjuge(destino, resumo);
    } else if (const auto* simplificada = dynamic_cast<const DeclaracaoSimplificada*>(declaracao.get())) {
        CalculosResumoSimples resumo;
        resumo.preencher(*simplificada);
        preencherConjuge(destino, resumo);
    }
    repositorio->fecharDeclaracao();
    return true;
}

void FabricaZORB::descartarFachada() {
    fachadaDoPrograma().reset();
}
