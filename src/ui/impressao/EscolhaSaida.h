#pragma once
// Where a print from the window goes: the default printer, or a PDF file the user names. The lists
// print straight to the default printer; with no printer installed the user is told so and offered a
// PDF file instead. The file chooser can be replaced (the tests answer it themselves).

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class SaidaImpressao;

namespace EscolhaSaida {

inline const QString NenhumaImpressora = QStringLiteral("Não há impressora instalada neste computador.");
inline const QString SemImpressora = QStringLiteral(
    "Não há impressora instalada neste computador. Deseja gravar a impressão em um arquivo PDF?");

using EscolherArquivo = std::function<std::optional<QString>(QWidget* pai, const QString& sugestao)>;
// Replaces the file chooser; an empty function puts the system's save dialog back.
void instalarEscolha(EscolherArquivo escolher);

// The PDF file to write, asked with `sugestao` (a file name) proposed in the user's home folder; none
// when the user gives up. ".pdf" is added to a name without it.
std::optional<QString> escolherPdf(QWidget* pai, const QString& sugestao);

// The output of a print sent straight to the printer: the default printer; with none installed, the
// offer of a PDF file. Null when the user gives up.
std::unique_ptr<SaidaImpressao> saidaDireta(QWidget* pai, const QString& sugestao);

// Ends a print: true when everything printed and the output was concluded; otherwise the error is
// shown and false returned.
bool concluir(SaidaImpressao& saida, bool impresso);

} // namespace EscolhaSaida
