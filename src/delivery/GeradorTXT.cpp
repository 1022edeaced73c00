/*
 * Names, checks and writes the delivery file or backup copy of a declaration. `preparar` runs the
 * shared checks: the folder first, then the CPF. It throws `EInvalido` before anything is written,
 * and only then does a `RepositorioDeclaracaoCentralTXT` write the file at the path it returns.
 */
#include "delivery/GeradorTXT.h"

#include "base/IdDeclaracao.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "fachada/FachadaZORB.h"
#include "util/Excecoes.h"
#include "util/Validador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

GeradorTXT::GeradorTXT(FachadaZORB& fachada, DocumentoTXT::Progresso progresso)
    : m_fachada(fachada), m_progresso(std::move(progresso)) {}

QString GeradorTXT::comSeparador(const QString& pasta) {
    // Only '/' counts as a separator: "a/b" becomes "a/b/" and "a/b/" stays as it is.
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

QString GeradorTXT::nomeArquivo(const IdDeclaracao& id, const QString& pasta, bool copia) {
    // Any answer other than Sim gives "ORIGI.".
    const QString tipo = id.retificadora() == RespostaSN::Sim ? QStringLiteral("RETIF.") : QStringLiteral("ORIGI.");
    return comSeparador(pasta) + id.cpf() + QStringLiteral("-ZORB-2003-2002-") + tipo +
           (copia ? QStringLiteral("DBK") : QStringLiteral("DEC"));
}

int GeradorTXT::testarGravacao(const QString& pasta) {
    const QFileInfo info(pasta);
    // A path that exists but is a file also gives 3.
    if (!info.exists() || !info.isDir()) {
        return 3;
    }
    QFile teste(QDir(pasta).filePath(QStringLiteral("TEste.tst")));
    // Failing to open, or writing fewer than one byte, gives 5.
    if (!teste.open(QIODevice::WriteOnly) || teste.write("0") != 1) {
        return 5;
    }
    teste.close();
    // A test file that cannot be deleted also counts as unwritable.
    return teste.remove() ? 0 : 5;
}

QString GeradorTXT::preparar(const IdDeclaracao& id, const QString& pasta, bool copia) const {
    const QString caminho = nomeArquivo(id, pasta, copia);
    const int codigo = testarGravacao(pasta);
    // The folder check comes first, so a missing folder is reported even when the CPF is invalid
    // too.
    if (codigo == 3) {
        throw EInvalido(QStringLiteral("Pasta de gravação não encontrada: ") + comSeparador(pasta) + u'.');
    }
    if (codigo != 0) {
        throw EInvalido(QStringLiteral("Meio magnético com defeito ou protegido contra gravação!"));
    }
    try {
        // The validator's exception is replaced by one that names this declaration's CPF.
        Validador::verificarCPF(id.cpf());
    } catch (const EInvalido&) {
        throw EInvalido(QStringLiteral("CPF da Identificacao da Declaracao inválido: ") + id.cpf());
    }
    return caminho;
}

QString GeradorTXT::gerar(IdDeclaracao& id, const QString& pasta) {
    const QString caminho = preparar(id, pasta, false);
    RepositorioDeclaracaoCentralTXT repositorio(FamiliaTXT::Declaracao, m_progresso, caminho);
    // `gravarEntrega` receives the non-const `id`.
    repositorio.gravarEntrega(m_fachada, id);
    return caminho;
}

QString GeradorTXT::gerarCopia(const IdDeclaracao& id, const QString& pasta) {
    const QString caminho = preparar(id, pasta, true);
    RepositorioDeclaracaoCentralTXT repositorio(FamiliaTXT::Declaracao, m_progresso, caminho);
    // The backup copy is written from the full declaration, not only its identity.
    const auto declaracao = m_fachada.recuperarDeclaracao(id);
    repositorio.gravarCopia(m_fachada, *declaracao);
    return caminho;
}
