#include "store/RepositorioContribuinteXML.h"

#include "store/FabricasXML.h"

namespace {

const QString kRecuperando = QStringLiteral("Erro recuperando cache local de Contribuinte");

RepositorioContribuinteXML::Configuracao configuracaoSecao() {
    RepositorioContribuinteXML::Configuracao c;
    c.secao = RepositorioContribuinteXML::Secao;
    c.ancora = "IdDeclaracao";
    c.descritor = &FabricasXML::contribuinte();
    c.textos = TextosRepositorioEntidade{
        .recuperando = kRecuperando,
        .salvando = QStringLiteral("Erro salvando Contribuinte"),
        .salvarAntes = QStringLiteral("Salvar Contribuinte antes de Recuperar Contribuinte"),
    };
    return c;
}

} // namespace

RepositorioContribuinteXML::RepositorioContribuinteXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio)
    : RepositorioEntidadeXML(repositorio, configuracaoSecao()) {}

bool RepositorioContribuinteXML::existe(const IdDeclaracao& id) {
    const auto rep = repositorio(kRecuperando);
    return comErroRepositorio(kRecuperando, [&] {
        if (!rep->ehDeclaracaoAberta(id)) {
            rep->abrirArquivos(id);
        }
        return static_cast<bool>(FerramentasXML::filho(elementoPai(*rep), FerramentasXML::nomeLocal(elemento())));
    });
}
