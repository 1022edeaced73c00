#pragma once
// The commands of the main window, one row each: the object name that scripts and tests find the
// command by, its caption, shortcut, tool tip and icon, whether this version carries it out, and
// whether it is a toggle and is shown. The window creates its actions, menus and tool bar from here.

#include <QKeyCombination>
#include <QStyle>

#include <cstddef>
#include <span>

class QIcon;

// Every command of the main window. The rows of AcoesPrincipal::todas() follow this order.
enum class AcaoPrincipal : int {
    // "Declaração"
    Nova,
    Abrir,
    Fechar,
    Excluir,
    ConfigurarImpressora,
    Imprimir,
    ImprimirDeclaracao,
    ImprimirRecibo,
    ImprimirDarf,
    ImprimirDarfBarras,
    ImportarExercicioAnterior,
    VerificarPendencias,
    GravarParaEntrega,
    TransmitirInternet,
    Sair,
    // "Preenchimento"
    IrCompleta,
    IrSimplificada,
    IrResumo,
    IrRuralBrasil,
    IrRuralExterior,
    IrGanhosCapital,
    IrGanhosCapitalMoedaEstrangeira,
    IrRendaVariavel,
    ComprovanteRendimentos,
    ImportarCarneLeao,
    ImportarGanhosCapital,
    ImportarMoedaEstrangeira,
    // "Ferramentas"
    Converter,
    Calculadora,
    GravarCopia,
    RestaurarCopia,
    MostrarArvore,
    MostrarPendencias,
    // "Ajuda"
    AjudaConteudo,
    Tutorial,
    AjudaInstrucoes,
    ComoFazer,
    PerguntasFrequentes,
    BuscaPalavraChave,
    ImprimirInstrucoes,
    ImprimirComoFazer,
    ImprimirPerguntas,
    ImprimirTodoAjuda,
    OutrosProgramas,
    OitentaAnos,
    Sobre,
    Ajuda,
    // Navigation buttons
    FichaAnterior,
    ProximaFicha,
};

inline constexpr std::size_t kQuantidadeAcoes = static_cast<std::size_t>(AcaoPrincipal::ProximaFicha) + 1;

constexpr std::size_t indiceAcao(AcaoPrincipal acao) {
    return static_cast<std::size_t>(acao);
}

struct DefinicaoAcao {
    AcaoPrincipal acao;
    const char16_t* nome;  // object name
    const char16_t* texto; // caption, with its accelerator
    QKeyCombination atalho = QKeyCombination::fromCombined(0);
    const char16_t* dica = nullptr;                        // tool tip; none leaves Qt's caption-based one
    const char16_t* tema = nullptr;                        // icon theme name; none: no themed icon
    QStyle::StandardPixmap padrao = QStyle::SP_CustomBase; // the style's icon where the theme has none
    QIcon (*figura)() = nullptr; // the program's own picture instead of a themed icon
    bool disponivel = false;     // carried out by this version; otherwise always disabled
    bool marcavel = false;
    bool marcada = false;
    bool visivel = true;
};

namespace AcoesPrincipal {

// Every row, in the order of AcaoPrincipal.
std::span<const DefinicaoAcao> todas();
const DefinicaoAcao& definicao(AcaoPrincipal acao);

// The status tip of the commands this version does not carry out.
inline constexpr char16_t kIndisponivel[] = u"Função ainda não disponível nesta versão.";

} // namespace AcoesPrincipal
