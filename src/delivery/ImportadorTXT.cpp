/*
 * Reads a declaration back from a delivery file in two calls. `identificacao` reads the header and
 * keeps the repository that read it. `restaurar` reuses that repository when the path matches, or
 * opens a new one, and always leaves none kept afterwards.
 */
#include "delivery/ImportadorTXT.h"

#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "util/Excecoes.h"

#include <QFileInfo>

namespace {

// The same file, however its path is written.
bool mesmoArquivo(const QString& a, const QString& b) {
    // Comparing absolute paths makes a relative and an absolute spelling of one file equal.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

ImportadorTXT::ImportadorTXT(FachadaZORB& fachada, DocumentoTXT::Progresso progresso)
    : m_fachada(fachada), m_progresso(std::move(progresso)) {}

ImportadorTXT::~ImportadorTXT() = default;

IdDeclaracao ImportadorTXT::identificacao(const QString& caminho) {
    // Any repository kept from an earlier call is dropped first, so a failure below leaves none
    // kept.
    m_repositorio.reset();
    auto repositorio =
        std::make_unique<RepositorioDeclaracaoCentralTXT>(FamiliaTXT::Declaracao, m_progresso, caminho);
    const IdDeclaracao id = repositorio->identificacao();
    // The identifier read becomes the declaration's folder: nothing else than a CPF's digits.
    if (!IdDeclaracao::identificadorSeguro(id.identificador())) {
        throw EInvalido(QStringLiteral("CPF da Identificacao da Declaracao inválido: ") + id.cpf());
    }
    m_repositorio = std::move(repositorio);
    return id;
}

void ImportadorTXT::restaurar(const QString& caminho, const IdDeclaracao& id) {
    // Moved out of the member, so the member is empty afterwards even if `restaurar` throws.
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> repositorio = std::move(m_repositorio);
    if (!repositorio || !mesmoArquivo(repositorio->caminho(), caminho)) {
        repositorio =
            std::make_unique<RepositorioDeclaracaoCentralTXT>(FamiliaTXT::Declaracao, m_progresso, caminho);
        // A new repository reads the header before restoring. The identity read here is discarded,
        // not checked again.
        repositorio->identificacao();
    }
    repositorio->restaurar(m_fachada, id);
}
