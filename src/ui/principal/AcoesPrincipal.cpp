#include "ui/principal/AcoesPrincipal.h"

#include "ui/dialogos/FigurasZORB.h"

#include <QIcon>

#include <iterator>

namespace {

using enum AcaoPrincipal;

QIcon iconeVerificarPendencias() {
    return FigurasZORB::iconePendencia(0);
}

constexpr DefinicaoAcao kAcoes[] = {
    // "Declaração"
    {.acao = Nova,
     .nome = u"miNova",
     .texto = u"&Nova...",
     .atalho = Qt::CTRL | Qt::Key_N,
     .dica = u"Nova",
     .tema = u"document-new",
     .padrao = QStyle::SP_FileIcon,
     .disponivel = true},
    {.acao = Abrir,
     .nome = u"miAbrir",
     .texto = u"&Abrir...",
     .atalho = Qt::CTRL | Qt::Key_A,
     .dica = u"Abrir",
     .tema = u"document-open",
     .padrao = QStyle::SP_DialogOpenButton,
     .disponivel = true},
    {.acao = Fechar,
     .nome = u"miFechar",
     .texto = u"&Fechar...",
     .dica = u"Fechar",
     .tema = u"document-close",
     .padrao = QStyle::SP_DialogCloseButton,
     .disponivel = true},
    {.acao = Excluir, .nome = u"miExcluir", .texto = u"&Excluir...", .disponivel = true},
    {.acao = ConfigurarImpressora,
     .nome = u"miConfigurarImpr",
     .texto = u"&Configurar impressora ...",
     .disponivel = true},
    {.acao = Imprimir,
     .nome = u"miImprimir",
     .texto = u"&Imprimir ...",
     .dica = u"Imprimir",
     .tema = u"document-print",
     .padrao = QStyle::SP_FileDialogContentsView,
     .disponivel = true},
    {.acao = ImprimirDeclaracao,
     .nome = u"miPrintDeclaracao",
     .texto = u"&Declaração",
     .atalho = Qt::CTRL | Qt::Key_P,
     .disponivel = true},
    {.acao = ImprimirRecibo, .nome = u"miPrintRecibo", .texto = u"Reci&bo"},
    {.acao = ImprimirDarf, .nome = u"miPrintDarf", .texto = u"Dar&f", .disponivel = true},
    {.acao = ImprimirDarfBarras, .nome = u"miPrintDarfBarras", .texto = u"Darf com código de barras",
     .disponivel = true},
    {.acao = ImportarExercicioAnterior,
     .nome = u"miImportarExercAnterior",
     .texto = u"Importar dados da declaração de 2002",
     .atalho = Qt::CTRL | Qt::Key_M},
    {.acao = VerificarPendencias,
     .nome = u"miPendencias",
     .texto = u"&Verificar pendências ...",
     .dica = u"Verificar pendências (F5)",
     .figura = iconeVerificarPendencias,
     .disponivel = true},
    {.acao = GravarParaEntrega,
     .nome = u"miPreparar",
     .texto = u"&Gravar declaração para entrega à TVL...",
     .atalho = Qt::CTRL | Qt::Key_G,
     .dica = u"Gravar declaração para entrega à TVL",
     .tema = u"media-floppy",
     .padrao = QStyle::SP_DriveFDIcon,
     .disponivel = true},
    {.acao = TransmitirInternet,
     .nome = u"MiInternet",
     .texto = u"&Transmitir via Internet",
     .atalho = Qt::CTRL | Qt::Key_I,
     .dica = u"Transmitir via Internet",
     .tema = u"network-transmit",
     .padrao = QStyle::SP_DriveNetIcon},
    {.acao = Sair,
     .nome = u"Sairdoprograma1",
     .texto = u"&Sair do programa",
     .atalho = Qt::ALT | Qt::Key_F4,
     .disponivel = true},

    // "Preenchimento"
    {.acao = IrCompleta, .nome = u"miCompleta", .texto = u"Declaração &Completa", .disponivel = true},
    {.acao = IrSimplificada,
     .nome = u"miSimplificada",
     .texto = u"Declaração &Simplificada",
     .disponivel = true},
    {.acao = IrResumo, .nome = u"miResumo", .texto = u"Resumo da &Declaração", .disponivel = true},
    {.acao = IrRuralBrasil,
     .nome = u"miRuralBrasil",
     .texto = u"Propriedades no &Brasil",
     .disponivel = true},
    {.acao = IrRuralExterior,
     .nome = u"miRuralExterior",
     .texto = u"Propriedades no &Exterior",
     .disponivel = true},
    {.acao = IrGanhosCapital, .nome = u"miGC", .texto = u"&Ganhos de Capital", .disponivel = true},
    {.acao = IrGanhosCapitalMoedaEstrangeira,
     .nome = u"miGCME",
     .texto = u"Ganhos de Capital - Moeda &Estrangeira",
     .disponivel = true},
    {.acao = IrRendaVariavel, .nome = u"MiRendaVar", .texto = u"Renda &Variável", .disponivel = true},
    {.acao = ComprovanteRendimentos,
     .nome = u"ComprovantedeRendimentos1",
     .texto = u"&Preencher via assistente Comprovante de Rendimentos"},
    {.acao = ImportarCarneLeao, .nome = u"miCarneLeao", .texto = u"Importar dados de Carnê-&Leão 2002"},
    {.acao = ImportarGanhosCapital,
     .nome = u"miImportarGC",
     .texto = u"&Importar dados de Dadoda da Zuvizir 2002"},
    {.acao = ImportarMoedaEstrangeira,
     .nome = u"miImportarME",
     .texto = u"Importar dados de Ganhos de Capital &Rovoz Ozizuvododi 2002"},

    // "Ferramentas"
    {.acao = Converter,
     .nome = u"miConverter",
     .texto = u"Converter declaração para Simplificada",
     .disponivel = true},
    {.acao = Calculadora,
     .nome = u"miCalculadora",
     .texto = u"&Calculadora",
     .dica = u"Calculadora",
     .tema = u"accessories-calculator",
     .padrao = QStyle::SP_ComputerIcon,
     .disponivel = true},
    {.acao = GravarCopia,
     .nome = u"miGravar",
     .texto = u"&Gravar ...",
     .atalho = Qt::CTRL | Qt::Key_B,
     .dica = u"Gravar cópia de segurança",
     .tema = u"document-save",
     .padrao = QStyle::SP_DialogSaveButton},
    {.acao = RestaurarCopia,
     .nome = u"miRestaurar",
     .texto = u"&Restaurar...",
     .atalho = Qt::CTRL | Qt::Key_T,
     .dica = u"Restaurar cópia de segurança",
     .tema = u"document-revert",
     .padrao = QStyle::SP_BrowserReload},
    {.acao = MostrarArvore,
     .nome = u"miMostrarTreeView",
     .texto = u"Mostrar relação de fichas",
     .dica = u"Mostrar relação de fichas",
     .tema = u"view-list-tree",
     .padrao = QStyle::SP_FileDialogListView,
     .disponivel = true,
     .marcavel = true,
     .marcada = true},
    {.acao = MostrarPendencias,
     .nome = u"miMostrarPendencia",
     .texto = u"Mostrar pendências nesta janela",
     .dica = u"Mostrar pendências nesta janela",
     .tema = u"view-split-top-bottom",
     .padrao = QStyle::SP_FileDialogInfoView,
     .disponivel = true,
     .marcavel = true,
     .visivel = false},

    // "Ajuda"
    {.acao = AjudaConteudo, .nome = u"miHelpConteudo", .texto = u"&Conteúdo"},
    {.acao = Tutorial,
     .nome = u"Tutorial1",
     .texto = u"&Tutorial",
     .dica = u"Tutorial",
     .tema = u"media-playback-start",
     .padrao = QStyle::SP_MediaPlay},
    {.acao = AjudaInstrucoes, .nome = u"miHelpInstrucoes", .texto = u"&Instruções de preenchimento"},
    {.acao = ComoFazer, .nome = u"Comofazerpara2", .texto = u"Como &fazer para"},
    {.acao = PerguntasFrequentes, .nome = u"Perguntasmaisfreq1", .texto = u"Perguntas mais &freqüentes"},
    {.acao = BuscaPalavraChave,
     .nome = u"Buscaporpalavrachave1",
     .texto = u"&Busca por palavra-chave",
     .dica = u"Busca por palavra chave",
     .tema = u"edit-find",
     .padrao = QStyle::SP_FileDialogDetailedView},
    {.acao = ImprimirInstrucoes, .nome = u"miImprimirInstrucoes", .texto = u"Instruções de preenchimento"},
    {.acao = ImprimirComoFazer, .nome = u"miImprimirComoFazer", .texto = u"Como fazer para"},
    {.acao = ImprimirPerguntas,
     .nome = u"miImprimirPerguntas",
     .texto = u"Perguntas mais freqüentes sobre o programa ZORB2003"},
    {.acao = ImprimirTodoAjuda, .nome = u"miImprimirTodo", .texto = u"Todo o ajuda", .visivel = false},
    {.acao = OutrosProgramas, .nome = u"miOutros", .texto = u"&Programas de ZORB disponibilizados pela TVL"},
    {.acao = OitentaAnos,
     .nome = u"N80abisdeimpostoderenda1",
     .texto = u"&80 anos de imposto de renda",
     .dica = u"80 anos Imposto de Renda",
     .tema = u"help-about",
     .padrao = QStyle::SP_MessageBoxInformation},
    {.acao = Sobre, .nome = u"miSobre", .texto = u"Sobre o ZORB2003", .disponivel = true},
    {.acao = Ajuda,
     .nome = u"tbAjuda",
     .texto = u"Ajuda",
     .dica = u"Ajuda",
     .tema = u"help-contents",
     .padrao = QStyle::SP_DialogHelpButton},

    // Navigation buttons
    {.acao = FichaAnterior,
     .nome = u"tbAnterior",
     .texto = u"Ficha anterior",
     .dica = u"Ficha anterior",
     .tema = u"go-previous",
     .padrao = QStyle::SP_ArrowBack,
     .disponivel = true},
    {.acao = ProximaFicha,
     .nome = u"tbProximo",
     .texto = u"Próxima ficha",
     .dica = u"Próxima ficha",
     .tema = u"go-next",
     .padrao = QStyle::SP_ArrowForward,
     .disponivel = true},
};

constexpr bool linhasNaOrdemDasAcoes() {
    for (std::size_t i = 0; i < std::size(kAcoes); ++i) {
        if (indiceAcao(kAcoes[i].acao) != i) {
            return false;
        }
    }
    return true;
}

static_assert(std::size(kAcoes) == kQuantidadeAcoes, "one row for each command");
static_assert(linhasNaOrdemDasAcoes(), "rows in the order of AcaoPrincipal");

} // namespace

namespace AcoesPrincipal {

std::span<const DefinicaoAcao> todas() {
    return kAcoes;
}

const DefinicaoAcao& definicao(AcaoPrincipal acao) {
    return kAcoes[indiceAcao(acao)];
}

} // namespace AcoesPrincipal
