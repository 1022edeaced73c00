/*
 * Implements the output choice for prints: the PDF file name, the printer-or-PDF decision for
 * direct prints, and the closing of an output with its error shown. The file chooser is a
 * std::function kept in a function-local static, and while it is empty the system save dialog is
 * used.
 */
#include "ui/impressao/EscolhaSaida.h"

#include "reports/DestinoImpressao.h"
#include "reports/SaidaImpressao.h"
#include "util/TMsgErro.h"

#include <QDir>
#include <QFileDialog>

namespace EscolhaSaida {

namespace {

EscolherArquivo& escolhaInstalada() {
    static EscolherArquivo escolha;
    return escolha;
}

// The test ignores case: "Recibo.PDF" is kept, "recibo" becomes "recibo.pdf".
QString comExtensao(const QString& arquivo) {
    return arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? arquivo : arquivo + QStringLiteral(".pdf");
}

} // namespace

void instalarEscolha(EscolherArquivo escolher) { escolhaInstalada() = std::move(escolher); }

std::optional<QString> escolherPdf(QWidget* pai, const QString& sugestao) {
    QString nome = sugestao;
    // Slashes become dashes so the suggestion is not read as folders: "Darf 1/2" becomes "Darf
    // 1-2.pdf".
    nome.replace(u'/', u'-');
    nome = comExtensao(nome);
    if (const EscolherArquivo& escolher = escolhaInstalada()) {
        const std::optional<QString> escolhido = escolher(pai, nome);
        // An installed chooser giving none, or a name of only spaces, counts as giving up.
        return escolhido && !escolhido->trimmed().isEmpty() ? std::optional<QString>(comExtensao(*escolhido))
                                                            : std::nullopt;
    }
    const QString arquivo = QFileDialog::getSaveFileName(pai, QStringLiteral("Gravar impressão em PDF"),
                                                         QDir::home().filePath(nome),
                                                         QStringLiteral("Arquivo PDF (*.pdf)"));
    if (arquivo.isEmpty()) {
        return std::nullopt;
    }
    return comExtensao(arquivo);
}

// A default printer is used without asking. Without one the user must answer Sim to the PDF offer,
// and then still name a file; a No or a cancelled chooser gives null.
std::unique_ptr<SaidaImpressao> saidaDireta(QWidget* pai, const QString& sugestao) {
    if (DestinoImpressao::haImpressoraPadrao()) {
        return std::make_unique<SaidaImpressora>();
    }
    if (TMsgErro::Confirmar(SemImpressora) != BotaoDialogo::Sim) {
        return nullptr;
    }
    if (const std::optional<QString> arquivo = escolherPdf(pai, sugestao)) {
        return std::make_unique<SaidaPdf>(*arquivo);
    }
    return nullptr;
}

bool concluir(SaidaImpressao& saida, bool impresso) {
    // The output is concluded first even when the print failed, so it is always closed. Example:
    // impresso false with a successful conclusion still shows the error, using the fallback text
    // when the output reports none.
    const bool concluido = saida.concluir();
    if (impresso && concluido) {
        return true;
    }
    QString erro = saida.erro();
    if (erro.isEmpty()) {
        erro = QStringLiteral("A impressão não pôde ser concluída.");
    }
    TMsgErro::MostrarErro(QStringLiteral("Não foi possível imprimir. ") + erro);
    return false;
}

} // namespace EscolhaSaida
