#include "store/RepositorioContribuinteXML.h"

#include "store/SecoesXML.h"

RepositorioContribuinteXML::RepositorioContribuinteXML(
    const std::shared_ptr<IRepositorioZORBXML>& repositorio)
    : RepositorioEntidadeXML(repositorio, SecoesXML::entidade<FichaContribuinte>()) {}

bool RepositorioContribuinteXML::existe(const IdDeclaracao& id) {
    const QString& recuperando = configuracao().textos.recuperando;
    const auto rep = repositorio(recuperando);
    return comErroRepositorio(recuperando, [&] {
        if (!rep->ehDeclaracaoAberta(id)) {
            rep->abrirArquivos(id);
        }
        return static_cast<bool>(FerramentasXML::filho(elementoPai(*rep), FerramentasXML::nomeLocal(elemento())));
    });
}
