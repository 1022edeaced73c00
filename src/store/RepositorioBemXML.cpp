#include "store/RepositorioBemXML.h"

#include "store/FabricasXML.h"

namespace {

RepositorioBemXML::Configuracao configuracaoSecao() {
    RepositorioBemXML::Configuracao c;
    c.secao = RepositorioBemXML::Secao;
    c.elementoSecao = "Bens";
    c.ancora = "Pagamentos";
    c.descritor = &FabricasXML::bem();
    c.omitirVazios = true;
    c.vazio = &RepositorioBemXML::vazio;
    c.textos = TextosRepositorioLista{
        .carregando = QStringLiteral("Erro carregando cache local de Bens"),
        .mudarOrdenacao = QStringLiteral("Erro ao mudar índice de ordenação de Bens"),
        .recuperando = QStringLiteral("Erro recuperando cache local de Bens"),
        .incluir = QStringLiteral("Erro ao Incluir Bem no repositório"),
        .excluirAntes = QStringLiteral("Excluir Bens antes de Recuperar Bens"),
        .atualizarAntes = QStringLiteral("Atualizar Bens antes de Recuperar Bens"),
        .salvando = QStringLiteral("Erro salvando Bens"),
        .salvarAntes = QStringLiteral("Salvar Bens antes de Recuperar Bens"),
    };
    return c;
}

} // namespace

RepositorioBemXML::RepositorioBemXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio)
    : RepositorioListaXML(repositorio, configuracaoSecao()) {}

bool RepositorioBemXML::vazio(const Bem& bem) {
    return bem.codigo().isEmpty() && bem.discriminacao().isEmpty() && bem.codigoPais() == 0 &&
           bem.valorAnoAnterior() == 0 && bem.valorAnoAtual() == 0;
}
