#include "store/RepositorioDividaXML.h"

#include "store/FabricasXML.h"

namespace {

RepositorioDividaXML::Configuracao configuracaoSecao() {
    RepositorioDividaXML::Configuracao c;
    c.secao = RepositorioDividaXML::Secao;
    c.elementoSecao = "Dividas";
    c.ancora = "Bens";
    c.descritor = &FabricasXML::divida();
    c.omitirVazios = true;
    c.vazio = &RepositorioDividaXML::vazio;
    c.textos = TextosRepositorioLista{
        .carregando = QStringLiteral("Erro carregando cache local de Dividas"),
        .mudarOrdenacao = QStringLiteral("Erro ao mudar índice de ordenação de Dividas"),
        .recuperando = QStringLiteral("Erro recuperando cache local de Dividas"),
        .incluir = QStringLiteral("Erro ao Incluir Divida no repositório"),
        .excluirAntes = QStringLiteral("Excluir Dividas antes de Recuperar Dividas"),
        .atualizarAntes = QStringLiteral("Atualizar Dividas antes de Recuperar Dividas"),
        .salvando = QStringLiteral("Erro salvando Dividas"),
        .salvarAntes = QStringLiteral("Salvar Dividas antes de Recuperar Dividas"),
    };
    return c;
}

} // namespace

RepositorioDividaXML::RepositorioDividaXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio)
    : RepositorioListaXML(repositorio, configuracaoSecao()) {}

bool RepositorioDividaXML::vazio(const Divida& divida) {
    return divida.codigo().isEmpty() && divida.discriminacao().isEmpty() && divida.valorAnoAnterior() == 0 &&
           divida.valorAnoAtual() == 0;
}
